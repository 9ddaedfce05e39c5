#pragma once

#include "tdkeys.h"

#include <functional>

class CTdPage;

// Undo and redo for a whole page: fnCommand gets ETdEditCommand::Undo or
// Redo for the keys GetTdHistoryCommand names, pressed while a control of
// the page has the focus that does not take them itself (a button, a
// read-only edit). Call once, from OnInitPage.
void SetTdPageHistoryKeys(CTdPage& page, const std::function<void(ETdEditCommand)>& fnCommand);
