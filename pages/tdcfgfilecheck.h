#pragma once

#include <string>

// True when the file system has an entry under strPath (a file, a folder or
// anything else).
bool TdCfgPathExists(const std::string& strPath);

// Tests that a file can be created under strPath, where nothing was found:
// creates it and deletes it again, so that no file is left behind. A file
// that appears there in the meantime is left alone and counts as creatable,
// since the writer will replace it.
bool TestTdCfgFileCreatable(const std::string& strPath);
