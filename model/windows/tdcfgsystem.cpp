#include "tdcfgsystem.h"

#include "tdcfgwide.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

std::FILE* OpenFileForReading(const std::string& strPath) {
    std::wstring strWide;
    if (!ConvertUtf8ToWide(strPath, &strWide)) {
        errno = EINVAL;
        return nullptr;
    }
    return _wfopen(strWide.c_str(), L"rb");
}

std::vector<std::string> GetProgramArguments(int argc, char** argv) {
    int nArgs = 0;
    wchar_t** apszWide = CommandLineToArgvW(GetCommandLineW(), &nArgs);
    if (!apszWide)
        return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> astrArgs;
    astrArgs.reserve(static_cast<size_t>(nArgs));
    for (int i = 0; i < nArgs; ++i)
        astrArgs.push_back(ConvertWideToUtf8(apszWide[i]));
    LocalFree(apszWide);
    return astrArgs;
}

void SetBinaryStandardStreams() {
    std::fflush(stdout);
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}
