#pragma once

#include "dlgtemplate.h"

#include <functional>
#include <vector>

class QWidget;

// A control made from one template entry.
struct CTdBuiltControl {
    const CtlTemplate* pTemplate;
    QWidget* pWidget;
};

// Lets a dialog supply its own widget class for a control (a subclassed
// edit, for instance); returns null to get the standard widget.
using CTdControlFactory = std::function<QWidget*(const CtlTemplate& ctl, QWidget* pParent)>;

// Creates the controls of dlg as children of pHost, in template order, placed
// by dialog units of pHost's font (set to the template's font here). Each
// control gets its id as object name; a label directly in front of edits and
// lists (a spin's edit included) becomes their buddy, which names them; a
// radio group's buttons get the text in front of the group (a label's or a
// frame's) as accessible description; runs of radio buttons from a group
// start form one exclusive group; the tab order follows the template order of
// the tab stops. pHost is resized to the template's size.
std::vector<CTdBuiltControl> BuildTdControls(QWidget* pHost, const DlgTemplate& dlg,
                                             const CTdControlFactory& factory = {});
