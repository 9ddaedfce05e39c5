#pragma once

#include "tdaccessible.h"

#include <functional>

class QAccessibleEvent;
class QLabel;
class QLineEdit;
class QString;
class QWidget;

// What screen readers are told beyond Qt's own accessible interfaces, for
// the way Orca and the AT-SPI bridge of Qt 6 read them:
// - every edit gives its whole text as one attribute run, so that a reader
//   that builds the current line from the runs reads the character under
//   the cursor and the whole number;
// - an edit with a spin attached is a spin box with a value, and says so
//   after every step (NotifyTdValueChanged);
// - a drop-down list has a text holding its current entry, named by its
//   label, and tells every change of its entry as a text and a value change;
// - a value label tied to its caption is read as "Caption: value";
// - a page is a named panel, whose name a reader speaks on entering it;
// - an edit taking the focus tells the focus before its caret and
//   selection, so that the reader does not follow the caret silently.
// Idempotent; the builder calls it before it creates the first control.
void InstallTdAccessibility();

// Tells screen readers that the number in pEdit changed, on the edit and
// on its spin if either holds the focus.
void NotifyTdValueChanged(QLineEdit* pEdit);

// The spin pSpin steps pEdit: the edit is then a spin box with a value.
void MarkTdNumberEdit(QLineEdit* pEdit, QWidget* pSpin);

// pValue shows the value that pCaption names: read as "Caption: value",
// with pCaption as its label. (By control ids: tdaccessible.h.)
void TieTdCaption(QLabel* pCaption, QLabel* pValue);

// Has screen readers speak strText at once, as a notification shown in
// pHost's window; nothing is shown on screen.
void AnnounceTd(QWidget* pHost, const QString& strText);

// Every event the wizard sends to screen readers itself passes to fnWatch
// first, also where no screen reader listens (Qt then sends nothing); an
// empty function stops watching. For tests.
void WatchTdAccessibleEvents(std::function<void(QAccessibleEvent&)> fnWatch);
