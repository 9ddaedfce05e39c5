#include "tdcfgfilereplace.h"

#include "tdcfgtrmark.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Longest chain of symbolic links that is followed, as the kernel does.
constexpr int kMaxLinks = 40;
// Longest link text read, well past any path the system takes.
constexpr size_t kMaxLinkText = size_t{1} << 20;
// The temporary file's name beside the destination: short, so that a
// destination with the longest name the file system takes can be written.
constexpr const char* kTempName = ".tdwizard-XXXXXX";

std::string DirectoryOf(const std::string& strPath) {
    size_t nSlash = strPath.rfind('/');
    if (nSlash == std::string::npos)
        return ".";
    if (nSlash == 0)
        return "/";
    return strPath.substr(0, nSlash);
}

std::string BaseNameOf(const std::string& strPath) {
    size_t nSlash = strPath.rfind('/');
    return nSlash == std::string::npos ? strPath : strPath.substr(nSlash + 1);
}

// The text of the link at strPath, read whole: the buffer grows until the
// text fits, since the size a link reports can be wrong (the links of
// /proc report 64 whatever they hold).
bool ReadLink(const std::string& strPath, std::string& strText, int& nErrno) {
    std::vector<char> aBuf(256);
    for (;;) {
        const ssize_t n = readlink(strPath.c_str(), aBuf.data(), aBuf.size());
        if (n < 0) {
            nErrno = errno;
            return false;
        }
        if (static_cast<size_t>(n) < aBuf.size()) {
            strText.assign(aBuf.data(), static_cast<size_t>(n));
            return true;
        }
        if (aBuf.size() >= kMaxLinkText) {
            nErrno = ENAMETOOLONG;
            return false;
        }
        aBuf.resize(aBuf.size() * 2);
    }
}

bool SkipPrefix(std::string_view& str, std::string_view strPrefix) {
    if (!str.starts_with(strPrefix))
        return false;
    str.remove_prefix(strPrefix.size());
    return true;
}

// A decimal number of 1 to 9 digits at the start of str, taken off it.
bool SkipNumber(std::string_view& str, long* pnValue) {
    size_t n = 0;
    long nValue = 0;
    while (n < str.size() && n < 10 && str[n] >= '0' && str[n] <= '9')
        nValue = nValue * 10 + (str[n++] - '0');
    if (n == 0 || n > 9)
        return false;
    str.remove_prefix(n);
    *pnValue = nValue;
    return true;
}

// Whether strPath is an entry of a descriptor folder: /proc/PID/fd/N (also
// reached as /proc/self/fd, /dev/fd or /proc/PID/task/TID/fd) or a /dev/fd
// of its own, as some systems have. *pnPid is the process (0 for /dev/fd,
// which is always the caller's), *pnFd the descriptor.
bool IsDescriptorEntry(const std::string& strPath, long* pnPid, int* pnFd) {
    const std::string strName = BaseNameOf(strPath);
    if (strName.empty() || strName.size() > 9 ||
        strName.find_first_not_of("0123456789") != std::string::npos)
        return false;
    char* pszDir = realpath(DirectoryOf(strPath).c_str(), nullptr);
    if (!pszDir)
        return false;
    const std::string strDir = pszDir;
    std::free(pszDir);
    long nPid = 0;
    if (strDir != "/dev/fd") {
        // "/proc/" PID "/fd", or "/proc/" PID "/task/" TID "/fd"
        std::string_view strRest(strDir);
        long nTask = 0;
        if (!SkipPrefix(strRest, "/proc/") || !SkipNumber(strRest, &nPid) ||
            (SkipPrefix(strRest, "/task/") && !SkipNumber(strRest, &nTask)) || strRest != "/fd")
            return false;
    }
    *pnPid = nPid;
    *pnFd = std::atoi(strName.c_str());
    return true;
}

// Where following the links of a destination ended.
enum class ELinkEnd {
    File,          // a path that is no link: the file to replace or create
    OwnDescriptor, // one of this process's open descriptors
    OtherProcess,  // a descriptor of another process
    Failed         // a link that cannot be read, or too many of them
};

// Follows symbolic links at the last component of strPath, so that the file
// they lead to is replaced rather than the link. A dangling link leads to the
// path where the new file is created. A link that names an open descriptor
// ends the walk with *pnFd: its text is no path that could be replaced.
ELinkEnd FollowLinks(const std::string& strPath, std::string& strTarget, int* pnFd, int& nErrno) {
    strTarget = strPath;
    for (int i = 0; i < kMaxLinks; ++i) {
        long nPid = 0;
        if (IsDescriptorEntry(strTarget, &nPid, pnFd))
            return nPid == 0 || nPid == static_cast<long>(getpid()) ? ELinkEnd::OwnDescriptor
                                                                    : ELinkEnd::OtherProcess;
        struct stat st;
        if (lstat(strTarget.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return ELinkEnd::File;
        std::string strLink;
        if (!ReadLink(strTarget, strLink, nErrno))
            return ELinkEnd::Failed;
        // An absolute link text replaces the path; a relative one is read
        // from the link's own folder.
        if (!strLink.empty() && strLink[0] == '/')
            strTarget = strLink;
        else
            strTarget = DirectoryOf(strTarget).append(1, '/').append(strLink);
    }
    nErrno = ELOOP;
    return ELinkEnd::Failed;
}

// Copies what is left to read from nFrom to nTo; false with errno set when
// a read or a write fails.
bool CopyFile(int nFrom, int nTo) {
    std::vector<char> aBuf(size_t{64} * 1024);
    for (;;) {
        const ssize_t nRead = ::read(nFrom, aBuf.data(), aBuf.size());
        if (nRead < 0 && errno == EINTR)
            continue;
        if (nRead <= 0)
            return nRead == 0;
        for (ssize_t nDone = 0; nDone < nRead;) {
            const ssize_t n = ::write(nTo, aBuf.data() + nDone, static_cast<size_t>(nRead - nDone));
            if (n < 0 && errno != EINTR)
                return false;
            nDone += n > 0 ? n : 0;
        }
    }
}

// Makes a rename in strDir durable. Best effort: the rename has already
// replaced the file, so a folder that cannot be flushed is no failure.
void SyncDirectory(const std::string& strDir) {
    int nFd = ::open(strDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nFd < 0)
        return;
    if (::fsync(nFd) != 0) {
        // Some file systems cannot flush a folder; the data is on disk.
    }
    ::close(nFd);
}

// The umask can only be read by setting it; done once while the program
// starts, before any thread could create a file under the changed mask.
mode_t ReadUmask() {
    const mode_t nMask = umask(0);
    umask(nMask);
    return nMask;
}
const mode_t g_nUmask = ReadUmask();

mode_t NewFileMode() {
    return 0666 & ~g_nUmask;
}

} // namespace

CTdCfgFileReplace::CTdCfgFileReplace(std::string strPath) : m_strPath(std::move(strPath)) {}

CTdCfgFileReplace::~CTdCfgFileReplace() {
    Discard();
}

bool CTdCfgFileReplace::Fail(const char* pszWhat, int nErrno) {
    m_error = {pszWhat, {m_strTemp.empty() ? m_strTarget : m_strTemp, std::strerror(nErrno)}};
    Discard();
    return false;
}

bool CTdCfgFileReplace::Open() {
    m_error = {};
    if (m_strPath.empty()) {
        m_error = {TD_TR("TdCfgReasons", "no file name"), {}};
        return false;
    }
    int nErrno = 0;
    int nFd = -1;
    switch (FollowLinks(m_strPath, m_strTarget, &nFd, nErrno)) {
    case ELinkEnd::Failed:
        return Fail(TD_TR("TdCfgReasons", "cannot follow the link '%1': %2"), nErrno);
    case ELinkEnd::OtherProcess:
        m_error = {TD_TR("TdCfgReasons", "cannot write to '%1': a descriptor of another process"),
                   {m_strTarget}};
        return false;
    case ELinkEnd::OwnDescriptor:
        m_nStreamFd = nFd;
        break;
    case ELinkEnd::File:
        break;
    }
    // One of our own descriptors (/dev/stdout, /dev/fd/3) is written as it
    // is, as "-" writes standard output: replacing the file it leads to by
    // name would miss a deleted file, truncate an appended one and, with a
    // descriptor link's text taken for a path, hit an unrelated file.
    if (m_nStreamFd >= 0) {
        const int nFlags = fcntl(m_nStreamFd, F_GETFL);
        if (nFlags < 0 || (nFlags & O_ACCMODE) == O_RDONLY) {
            const int nErrno = nFlags < 0 ? errno : EBADF;
            m_nStreamFd = -1;
            return Fail(TD_TR("TdCfgReasons", "cannot write to '%1': %2"), nErrno);
        }
        return true;
    }

    struct stat stOld;
    bool bExists = stat(m_strTarget.c_str(), &stOld) == 0;
    if (bExists && S_ISDIR(stOld.st_mode))
        return Fail(TD_TR("TdCfgReasons", "cannot replace a directory '%1': %2"), EISDIR);
    // A device, a pipe or a socket would be replaced by a plain file.
    if (bExists && !S_ISREG(stOld.st_mode)) {
        m_error = {TD_TR("TdCfgReasons", "cannot replace '%1': not a regular file"), {m_strTarget}};
        return false;
    }
    // Renaming would get round a write-protected file; refuse it as opening
    // it for writing would.
    if (bExists && access(m_strTarget.c_str(), W_OK) != 0)
        return Fail(TD_TR("TdCfgReasons", "cannot write to '%1': %2"), errno);

    std::string strTemplate = DirectoryOf(m_strTarget) + "/" + kTempName;
    std::vector<char> aName(strTemplate.begin(), strTemplate.end());
    aName.push_back('\0');
    // Not inherited by a program that another thread starts meanwhile.
    m_nFd = mkostemp(aName.data(), O_CLOEXEC);
    if (m_nFd < 0)
        return Fail(TD_TR("TdCfgReasons", "cannot create a temporary file beside '%1': %2"), errno);
    m_strTemp = aName.data();

    // mkstemp creates the file for its owner only; give it the mode the old
    // file had, or the one a newly created file would get.
    if (bExists) {
        // Only the owner's own files can be handed over. Where the new file
        // could not have the old one's owner and group, or the old file has
        // other names that a rename would leave behind, it is written in
        // place instead, with its old bytes kept aside until that is done.
        if (fchown(m_nFd, stOld.st_uid, stOld.st_gid) != 0 || stOld.st_nlink > 1)
            return OpenInPlace();
        if (fchmod(m_nFd, stOld.st_mode & 07777) != 0)
            return Fail(TD_TR("TdCfgReasons", "cannot set the mode of '%1': %2"), errno);
    } else if (fchmod(m_nFd, NewFileMode()) != 0) {
        return Fail(TD_TR("TdCfgReasons", "cannot set the mode of '%1': %2"), errno);
    }
    return true;
}

bool CTdCfgFileReplace::OpenInPlace() {
    // The temporary file, readable by us only, becomes the copy of the old
    // bytes, flushed before the first byte of the file is overwritten.
    const int nOld = ::open(m_strTarget.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (nOld < 0)
        return Fail(TD_TR("TdCfgReasons", "cannot read '%1': %2"), errno);
    const bool bCopied = CopyFile(nOld, m_nFd);
    const int nErrno = errno;
    ::close(nOld);
    if (!bCopied)
        return Fail(TD_TR("TdCfgReasons", "cannot keep a copy of '%1': %2"), nErrno);
    if (::fsync(m_nFd) != 0)
        return Fail(TD_TR("TdCfgReasons", "cannot keep a copy of '%1': %2"), errno);
    m_nBackupFd = m_nFd;
    m_strBackup = m_strTemp;
    m_strTemp.clear();
    m_nFd = ::open(m_strTarget.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (m_nFd < 0)
        return Fail(TD_TR("TdCfgReasons", "cannot write to '%1': %2"), errno);
    return true;
}

bool CTdCfgFileReplace::RestoreBackup() {
    const int nFd = ::open(m_strTarget.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    if (nFd < 0)
        return false;
    const bool bOk = ::lseek(m_nBackupFd, 0, SEEK_SET) == 0 && CopyFile(m_nBackupFd, nFd) &&
                     ::ftruncate(nFd, ::lseek(nFd, 0, SEEK_CUR)) == 0 && ::fsync(nFd) == 0;
    return ::close(nFd) == 0 && bOk;
}

bool CTdCfgFileReplace::Write(std::string_view strText) {
    // From here on a failure has the old bytes to put back.
    if (m_nBackupFd >= 0)
        m_bTargetWritten = true;
    const int nFd = m_nStreamFd >= 0 ? m_nStreamFd : m_nFd;
    if (nFd < 0)
        return false;
    const char* p = strText.data();
    size_t nLeft = strText.size();
    while (nLeft > 0) {
        ssize_t n = ::write(nFd, p, nLeft);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Fail(TD_TR("TdCfgReasons", "cannot write '%1': %2"), errno);
        }
        p += n;
        nLeft -= static_cast<size_t>(n);
    }
    return true;
}

bool CTdCfgFileReplace::Commit() {
    // A descriptor of the process has had every byte; it stays open.
    if (m_nStreamFd >= 0) {
        m_nStreamFd = -1;
        return true;
    }
    if (m_nFd < 0)
        return false;
    if (m_nBackupFd >= 0) {
        // Written in place: the file ends where the text does, and the copy
        // of the old bytes goes once the text is on disk.
        m_bTargetWritten = true;
        const off_t nEnd = ::lseek(m_nFd, 0, SEEK_CUR);
        if (nEnd < 0 || ::ftruncate(m_nFd, nEnd) != 0)
            return Fail(TD_TR("TdCfgReasons", "cannot write '%1': %2"), errno);
        if (::fsync(m_nFd) != 0)
            return Fail(TD_TR("TdCfgReasons", "cannot flush '%1': %2"), errno);
        const int nFd = m_nFd;
        m_nFd = -1;
        if (::close(nFd) != 0)
            return Fail(TD_TR("TdCfgReasons", "cannot close '%1': %2"), errno);
        ::close(m_nBackupFd);
        m_nBackupFd = -1;
        ::unlink(m_strBackup.c_str());
        m_strBackup.clear();
        m_bTargetWritten = false;
        return true;
    }
    // The text must be on disk before the rename makes it the file, so that a
    // power cut leaves either the old file or the new one, never an empty one.
    if (::fsync(m_nFd) != 0)
        return Fail(TD_TR("TdCfgReasons", "cannot flush '%1': %2"), errno);
    int nFd = m_nFd;
    m_nFd = -1;
    if (::close(nFd) != 0)
        return Fail(TD_TR("TdCfgReasons", "cannot close '%1': %2"), errno);
    if (::rename(m_strTemp.c_str(), m_strTarget.c_str()) != 0) {
        // The temporary name means nothing to the user; the destination does.
        const int nErrno = errno;
        Discard();
        m_error = {TD_TR("TdCfgReasons", "cannot rename over '%1': %2"),
                   {m_strTarget, std::strerror(nErrno)}};
        return false;
    }
    m_strTemp.clear();
    SyncDirectory(DirectoryOf(m_strTarget));
    return true;
}

void CTdCfgFileReplace::Discard() {
    m_nStreamFd = -1;
    if (m_nFd >= 0) {
        ::close(m_nFd);
        m_nFd = -1;
    }
    if (m_nBackupFd >= 0) {
        // A file written in part gets its old bytes back; where even that
        // fails, the copy stays and the message says where it is.
        const bool bRestored = !m_bTargetWritten || RestoreBackup();
        ::close(m_nBackupFd);
        m_nBackupFd = -1;
        m_bTargetWritten = false;
        if (bRestored)
            ::unlink(m_strBackup.c_str());
        else
            m_error.m_aMore.push_back(
                {TD_TR("TdCfgReasons", "its old text is kept in '%1'"), {m_strBackup}});
        m_strBackup.clear();
    }
    if (!m_strTemp.empty()) {
        ::unlink(m_strTemp.c_str());
        m_strTemp.clear();
    }
}
