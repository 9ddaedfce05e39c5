#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Asks for a file to read, or the name of a new one, in Qt's own file
// dialog (the same on every platform, and scriptable in tests), run through
// the modal seam. Patterns match regardless of case. The filter at
// nAllFiles (from 0; -1 for none) lists every file, with an extension or
// without, whatever its pattern says. The chosen path in native form;
// empty when the user cancelled.
QString AskTdOpenFileName(QWidget* pParent, const QStringList& astrFilters, int nAllFiles);
