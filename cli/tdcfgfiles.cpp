#include "tdcfgfiles.h"

#include "tdcfgfilereplace.h"
#include "tdcfgreadresult.h"
#include "tdcfgsystem.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

namespace {

// Paths are UTF-8 on every system; a narrow string would be read in the
// Windows code page.
std::filesystem::path PathOf(const std::string& strUtf8) {
    return std::filesystem::path(std::u8string(strUtf8.begin(), strUtf8.end()));
}

// Reads in until its end, refusing more than the readers take while it
// reads, so that an endless or huge input never is held whole.
bool ReadStream(std::istream& in, const std::string& strName, std::string* pText,
                std::string* pstrError) {
    std::string strText;
    std::vector<char> aChunk(size_t{64} * 1024);
    int nErrno = 0;
    while (strText.size() <= kMaxInputBytes) {
        errno = 0;
        in.read(aChunk.data(), static_cast<std::streamsize>(aChunk.size()));
        nErrno = errno;
        strText.append(aChunk.data(), static_cast<size_t>(in.gcount()));
        if (!in)
            break;
    }
    // std::cin reads through C's stdin, which keeps a read error (a
    // directory, a closed descriptor) to itself: the stream sees an end.
    if (in.bad() || (&in == &std::cin && std::ferror(stdin))) {
        *pstrError =
            "tdcfg: " + strName + ": " + (nErrno != 0 ? std::strerror(nErrno) : "read error");
        return false;
    }
    if (strText.size() > kMaxInputBytes) {
        CTdCfgReadResult result;
        result.m_eStatus = ETdCfgReadStatus::TooLarge;
        *pstrError = "tdcfg: " + strName + ": " + result.Describe();
        return false;
    }
    *pText = std::move(strText);
    return true;
}

} // namespace

bool IsStandardStream(const std::string& strPath) {
    return strPath == "-";
}

std::string InputName(const std::string& strPath) {
    return IsStandardStream(strPath) ? "(standard input)" : strPath;
}

bool ReadInputFile(const std::string& strPath, std::istream& in, std::string* pText,
                   std::string* pstrError) {
    if (IsStandardStream(strPath))
        return ReadStream(in, InputName(strPath), pText, pstrError);
    // A directory opens as a stream, and then reads as nothing.
    std::error_code ec;
    if (std::filesystem::is_directory(PathOf(strPath), ec)) {
        *pstrError = "tdcfg: " + strPath + ": " + std::strerror(EISDIR);
        return false;
    }
    std::ifstream file(PathOf(strPath), std::ios::binary);
    if (!file) {
        *pstrError = "tdcfg: " + strPath + ": " + std::strerror(errno);
        return false;
    }
    return ReadStream(file, strPath, pText, pstrError);
}

bool WriteOutputFile(const std::string& strPath, const std::string& strText, std::ostream& out,
                     std::ostream& err) {
    if (IsStandardStream(strPath)) {
        out << strText;
        return true;
    }
    CTdCfgFileReplace file(strPath);
    if (!file.Open() || !file.Write(strText) || !file.Commit()) {
        err << "tdcfg: " << file.GetError() << '\n';
        return false;
    }
    return true;
}

bool IsSameFile(const std::string& strInput, const std::string& strOutput) {
    if (IsStandardStream(strOutput))
        return false;
    if (IsStandardStream(strInput))
        return IsStandardInputFile(strOutput);
    // Also for a descriptor named by path (/dev/stdout): the system follows
    // it to the file that it has open, even a deleted one.
    std::error_code ec;
    return std::filesystem::equivalent(PathOf(strInput), PathOf(strOutput), ec) && !ec;
}

int FinishOutput(int nStatus, std::ostream& out, std::ostream& err) {
    // A stream that failed earlier keeps the reason of that failure in errno.
    if (out) {
        errno = 0;
        out.flush();
        if (out)
            return nStatus;
    }
    const int nErrno = errno;
    err << "tdcfg: cannot write standard output: "
        << (nErrno != 0 ? std::strerror(nErrno) : "write error") << '\n';
    return 1;
}
