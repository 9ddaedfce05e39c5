#include "tdcfgsystem.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::FILE* OpenFileForReading(const std::string& strPath, ETdCfgOpenMode eMode,
                              bool* pbNotRegular) {
    if (pbNotRegular)
        *pbNotRegular = false;
    if (eMode == ETdCfgOpenMode::AnyFile)
        return std::fopen(strPath.c_str(), "rb");
    // Opening a pipe for reading waits for a writer; asked first, it is
    // never opened. The descriptor is asked again, since the path may name
    // another file by the time it is opened; O_NONBLOCK keeps that open
    // from waiting too.
    struct stat st;
    if (stat(strPath.c_str(), &st) != 0)
        return nullptr;
    if (!S_ISREG(st.st_mode)) {
        if (pbNotRegular)
            *pbNotRegular = true;
        return nullptr;
    }
    const int nFd = open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (nFd < 0)
        return nullptr;
    if (fstat(nFd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(nFd);
        if (pbNotRegular)
            *pbNotRegular = true;
        return nullptr;
    }
    std::FILE* pFile = fdopen(nFd, "rb");
    if (!pFile) {
        const int nErrno = errno;
        close(nFd);
        errno = nErrno;
    }
    return pFile;
}

bool IsStandardInputFile(const std::string& strPath) {
    struct stat stIn;
    struct stat stPath;
    return fstat(STDIN_FILENO, &stIn) == 0 && S_ISREG(stIn.st_mode) &&
           stat(strPath.c_str(), &stPath) == 0 && stPath.st_dev == stIn.st_dev &&
           stPath.st_ino == stIn.st_ino;
}

std::vector<std::string> GetProgramArguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

void SetBinaryStandardStreams() {
    // POSIX streams never translate line ends.
}
