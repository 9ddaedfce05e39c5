#pragma once

#include "tdcfgsink.h"

#include <string>

// A sink that replaces a file as one step: the text goes to a temporary file
// in the destination's directory, which is renamed over the destination by
// Commit once every byte has been written and the file closed. Until then the
// old file stays as it was; a failed or abandoned replacement removes the
// temporary file. A destination that exists but is not a regular file (a
// device such as NUL, a pipe, a socket, a directory) is refused and left as it
// is. On POSIX systems a destination that is a symbolic link has its target
// replaced and stays a link. One implementation per system, in posix/ and
// windows/; paths are UTF-8 on both.
class CTdCfgFileReplace : public CTdCfgSink {
public:
    explicit CTdCfgFileReplace(std::string strPath);
    ~CTdCfgFileReplace() override;
    CTdCfgFileReplace(const CTdCfgFileReplace&) = delete;
    CTdCfgFileReplace& operator=(const CTdCfgFileReplace&) = delete;

    // Creates the temporary file; false when it cannot be created.
    bool Open();
    bool Write(std::string_view strText) override;
    // Closes the temporary file and renames it over the destination.
    bool Commit();
    // Drops the temporary file; the destination is untouched.
    void Discard();

    // What failed, with the system's reason; empty while nothing failed.
    const std::string& GetError() const { return m_strError; }

private:
    bool Fail(const char* pszWhat, int nErrno);

    std::string m_strPath;
    std::string m_strTarget;
    std::string m_strTemp;
    std::string m_strError;
    // The temporary file's descriptor (the C runtime's on Windows), or -1.
    int m_nFd = -1;
};
