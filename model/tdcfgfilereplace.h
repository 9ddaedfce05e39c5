#pragma once

#include "tdcfgsink.h"
#include "tdcfgtext.h"

#include <string>

// A sink that replaces a file as one step: the text goes to a temporary file
// in the destination's directory, which is renamed over the destination by
// Commit once every byte has been written and the file closed. Until then the
// old file stays as it was; a failed or abandoned replacement removes the
// temporary file. A destination that exists but is not a regular file (a
// device such as NUL, a pipe, a socket, a directory) is refused and left as it
// is. On POSIX systems a destination that is a symbolic link has its target
// replaced and stays a link; a path that names one of the process's own open
// descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N) is written through
// that descriptor, neither replaced nor truncated, and one of another
// process's descriptors is refused. Where a rename would lose what the old
// file had (its owner or group, which only the owner can hand on, or its
// other hard links), the file is written in place instead: a copy of its
// old bytes is kept beside it until the text is on disk, and put back when
// the write fails. One implementation per system, in posix/ and windows/;
// paths are UTF-8 on both.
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

    // What failed, with the system's reason, as a reason template with its
    // arguments; empty while nothing failed.
    const CTdCfgText& GetErrorText() const { return m_error; }
    // The same, filled in English.
    std::string GetError() const { return m_error.Fill(); }

private:
    // pszWhat: a reason template, %1 the file and %2 the system's reason.
    bool Fail(const char* pszWhat, int nErrno);
    // POSIX: turns the temporary file into the copy of the old bytes and
    // opens the destination to be written in place.
    bool OpenInPlace();
    // POSIX: writes the copy back over the destination; false when that fails.
    bool RestoreBackup();

    std::string m_strPath;
    std::string m_strTarget;
    std::string m_strTemp;
    CTdCfgText m_error;
    // The temporary file's descriptor (the C runtime's on Windows), or -1.
    int m_nFd = -1;
    // The process's own descriptor that the destination names, written
    // through and left open; -1 for a file that is replaced.
    int m_nStreamFd = -1;
    // Written in place: the copy of the old bytes, its descriptor (or -1),
    // and whether the destination has been written to since.
    std::string m_strBackup;
    int m_nBackupFd = -1;
    bool m_bTargetWritten = false;
};
