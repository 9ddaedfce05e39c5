#pragma once

#include "tdkeys.h"

class QKeyEvent;

// A key event of Qt in our codes, with the platform's edit command it matches.
CTdKeyEvent ToTdKeyEvent(const QKeyEvent& event);
