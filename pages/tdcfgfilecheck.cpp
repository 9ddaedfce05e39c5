#include "tdcfgfilecheck.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

bool TdCfgPathExists(const std::string& strPath) {
    std::error_code ec;
    return !strPath.empty() && std::filesystem::exists(std::filesystem::path(strPath), ec);
}

bool TestTdCfgFileCreatable(const std::string& strPath) {
    if (strPath.empty())
        return false;
    // Exclusive creation: the file deleted below is certainly the one made
    // here, never someone else's that turned up since the existence test.
    std::FILE* pFile = std::fopen(strPath.c_str(), "wx");
    if (!pFile)
        return errno == EEXIST;
    std::fclose(pFile);
    std::remove(strPath.c_str());
    return true;
}
