#pragma once

#include <string>
#include <vector>

// Asks for a file to read, or the name of a new one, through the modal seam.
// Patterns match regardless of case. The filter at nAllFiles (from 0; -1 for
// none) lists every file, with an extension or without, whatever its pattern
// says. The chosen path in native form; empty when the user cancelled.
std::string AskTdOpenFileName(const std::vector<std::string>& astrFilters, int nAllFiles);
