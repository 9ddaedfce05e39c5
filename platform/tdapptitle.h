#pragma once

#include <QString>

// The application title: the executable's file name without its extension.
// It is the caption of every message box the program raises.
QString GetTdAppTitle();
