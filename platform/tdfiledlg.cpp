/*
 * Asks, through the modal seam, for a file to open; the result is empty whenever TdAskFile returns
 * false.
 */
#include "tdfiledlg.h"

#include "tdmodal.h"

std::string AskTdOpenFileName(const std::vector<std::string>& astrFilters, int nAllFiles) {
    CTdFileRequest request;
    request.astrFilters = astrFilters;
    request.nAllFiles = nAllFiles;
    std::string strPath;
    if (!TdAskFile(request, strPath))
        return {};
    return strPath;
}
