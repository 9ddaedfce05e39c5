#pragma once

// What the operating systems do differently, apart from CTdCfgFileReplace.
// Each has one implementation for POSIX (posix/) and one for Windows
// (windows/), chosen when the program is built. Paths and arguments are
// UTF-8 on every system.

#include <cstdio>
#include <string>
#include <vector>

// Which files a read opens.
enum class ETdCfgOpenMode {
    // Whatever the path names, a pipe too, as cat reads it (tdcfg reads
    // process substitution, <(git show HEAD:a.awl)).
    AnyFile,
    // Only a regular file: a pipe, a socket or a device is refused without
    // being opened, so that a read never blocks (the wizard).
    RegularFileOnly
};

// Opens the file at strPath to read its bytes as they are (no line-end
// translation); null when it cannot be opened, errno telling why, or, with
// RegularFileOnly, when it is no regular file (*pbNotRegular true).
std::FILE* OpenFileForReading(const std::string& strPath,
                              ETdCfgOpenMode eMode = ETdCfgOpenMode::AnyFile,
                              bool* pbNotRegular = nullptr);

// True when strPath names the regular file that standard input reads (as
// "< file" gives it), so that a command does not replace its own input.
bool IsStandardInputFile(const std::string& strPath);

// The program's arguments in UTF-8, its own name first. On Windows they are
// taken from the wide command line, since argv comes in the ANSI code page.
std::vector<std::string> GetProgramArguments(int argc, char** argv);

// Puts standard input and output into binary mode, so that CR LF is written
// and read as it is.
void SetBinaryStandardStreams();
