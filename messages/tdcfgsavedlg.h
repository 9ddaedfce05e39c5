#pragma once

#include <string>

// Asks where to save the configuration after strFailed could not be written:
// a save dialog for AWL files, opened in the folder of strFailed where that
// folder exists. Before an existing file is replaced the user is asked; No
// opens the dialog again. True with the chosen path in strPath; false when
// the user cancelled.
bool AskTdCfgSavePath(const std::string& strFailed, std::string& strPath);
