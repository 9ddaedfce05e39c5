/*
 * Windows helpers for the file system. They open a file for reading by a UTF-8 path and tell
 * whether a path names the file behind standard input. They also return the program arguments as
 * UTF-8 and switch the standard streams to binary. Paths go through ConvertUtf8ToWide so that any
 * name reaches the wide-character API.
 */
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

std::FILE* OpenFileForReading(const std::string& strPath, ETdCfgOpenMode eMode,
                              bool* pbNotRegular) {
    if (pbNotRegular)
        *pbNotRegular = false;
    std::wstring strWide;
    // A name that does not convert sets errno to EINVAL, so callers that report errno still get a
    // reason.
    if (!ConvertUtf8ToWide(strPath, &strWide)) {
        errno = EINVAL;
        return nullptr;
    }
    std::FILE* pFile = _wfopen(strWide.c_str(), L"rb");
    // Opening a device or a pipe does not wait here; reading it would.
    if (pFile && eMode == ETdCfgOpenMode::RegularFileOnly &&
        GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(pFile)))) != FILE_TYPE_DISK) {
        std::fclose(pFile);
        if (pbNotRegular)
            *pbNotRegular = true;
        return nullptr;
    }
    return pFile;
}

bool IsStandardInputFile(const std::string& strPath) {
    HANDLE hIn = GetStdHandle(STD_INPUT_HANDLE);
    BY_HANDLE_FILE_INFORMATION infoIn{};
    // Only a disk file on standard input can match; a console, pipe or missing handle gives false.
    if (hIn == INVALID_HANDLE_VALUE || hIn == nullptr || GetFileType(hIn) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(hIn, &infoIn))
        return false;
    std::wstring strWide;
    if (!ConvertUtf8ToWide(strPath, &strWide))
        return false;
    HANDLE h =
        CreateFileW(strWide.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool bInfo = GetFileInformationByHandle(h, &info) != 0;
    CloseHandle(h);
    // Both handles name the same file when the volume serial and both halves of the file index
    // agree, so a different spelling of the path still matches.
    return bInfo && info.dwVolumeSerialNumber == infoIn.dwVolumeSerialNumber &&
           info.nFileIndexHigh == infoIn.nFileIndexHigh &&
           info.nFileIndexLow == infoIn.nFileIndexLow;
}

std::vector<std::string> GetProgramArguments(int argc, char** argv) {
    int nArgs = 0;
    // The wide command line is parsed again so that arguments outside the ANSI code page survive;
    // if that fails, argv is used as given.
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
    // Buffered output is flushed first so that text written before the switch is not mixed into
    // the binary stream.
    std::fflush(stdout);
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
}
