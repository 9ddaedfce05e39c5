#include "tdcfgfiles.h"

#include "tdcfgfilereplace.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Paths are UTF-8 on every system; a narrow string would be read in the
// Windows code page.
std::filesystem::path PathOf(const std::string& strUtf8) {
    return std::filesystem::path(std::u8string(strUtf8.begin(), strUtf8.end()));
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
    std::ostringstream text;
    if (IsStandardStream(strPath)) {
        errno = 0;
        // An empty input sets failbit on the copy; only a failed read counts.
        if (in.peek() != std::char_traits<char>::eof())
            text << in.rdbuf();
        if (in.bad()) {
            *pstrError = "tdcfg: " + InputName(strPath) + ": " +
                         (errno != 0 ? std::strerror(errno) : "read error");
            return false;
        }
        *pText = text.str();
        return true;
    }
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
    errno = 0;
    if (file.peek() != std::char_traits<char>::eof())
        text << file.rdbuf();
    if (file.bad()) {
        *pstrError =
            "tdcfg: " + strPath + ": " + (errno != 0 ? std::strerror(errno) : "read error");
        return false;
    }
    *pText = text.str();
    return true;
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

bool IsSameFile(const std::string& strA, const std::string& strB) {
    std::error_code ec;
    return std::filesystem::equivalent(PathOf(strA), PathOf(strB), ec) && !ec;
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
