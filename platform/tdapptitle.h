#pragma once

#include <string>

// The application title: the executable's file name without its extension.
// It is the caption of every message box the program raises.
std::string GetTdAppTitle();
