#include "tdcfgfilereplace.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Longest chain of symbolic links that is followed, as the kernel does.
constexpr int kMaxLinks = 40;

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

// Follows symbolic links at the last component of strPath, so that the file
// they lead to is replaced rather than the link. A dangling link leads to the
// path where the new file is created.
bool FollowLinks(const std::string& strPath, std::string& strTarget, int& nErrno) {
    strTarget = strPath;
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat st;
        if (lstat(strTarget.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        std::vector<char> aBuf(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n = readlink(strTarget.c_str(), aBuf.data(), aBuf.size());
        if (n < 0) {
            nErrno = errno;
            return false;
        }
        std::string strLink(aBuf.data(), static_cast<size_t>(n));
        // An absolute link text replaces the path; a relative one is read
        // from the link's own folder.
        if (!strLink.empty() && strLink[0] == '/')
            strTarget = strLink;
        else
            strTarget = DirectoryOf(strTarget).append(1, '/').append(strLink);
    }
    nErrno = ELOOP;
    return false;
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

mode_t NewFileMode() {
    mode_t nMask = umask(0);
    umask(nMask);
    return 0666 & ~nMask;
}

} // namespace

CTdCfgFileReplace::CTdCfgFileReplace(std::string strPath) : m_strPath(std::move(strPath)) {}

CTdCfgFileReplace::~CTdCfgFileReplace() {
    Discard();
}

bool CTdCfgFileReplace::Fail(const char* pszWhat, int nErrno) {
    m_strError = std::string(pszWhat) + " '" + (m_strTemp.empty() ? m_strTarget : m_strTemp) +
                 "': " + std::strerror(nErrno);
    Discard();
    return false;
}

bool CTdCfgFileReplace::Open() {
    m_strError.clear();
    if (m_strPath.empty()) {
        m_strError = "no file name";
        return false;
    }
    int nErrno = 0;
    if (!FollowLinks(m_strPath, m_strTarget, nErrno))
        return Fail("cannot follow the link", nErrno);

    struct stat stOld;
    bool bExists = stat(m_strTarget.c_str(), &stOld) == 0;
    if (bExists && S_ISDIR(stOld.st_mode))
        return Fail("cannot replace a directory", EISDIR);
    // A device, a pipe or a socket would be replaced by a plain file.
    if (bExists && !S_ISREG(stOld.st_mode)) {
        m_strError = "cannot replace '" + m_strTarget + "': not a regular file";
        return false;
    }
    // Renaming would get round a write-protected file; refuse it as opening
    // it for writing would.
    if (bExists && access(m_strTarget.c_str(), W_OK) != 0)
        return Fail("cannot write to", errno);

    std::string strTemplate = DirectoryOf(m_strTarget) + "/." + BaseNameOf(m_strTarget) + ".XXXXXX";
    std::vector<char> aName(strTemplate.begin(), strTemplate.end());
    aName.push_back('\0');
    m_nFd = mkstemp(aName.data());
    if (m_nFd < 0)
        return Fail("cannot create a temporary file beside", errno);
    m_strTemp = aName.data();

    // mkstemp creates the file for its owner only; give it the mode the old
    // file had, or the one a newly created file would get.
    if (bExists) {
        if (fchown(m_nFd, stOld.st_uid, stOld.st_gid) != 0) {
            // Only the owner's own files can be handed over; keep ours then.
        }
        if (fchmod(m_nFd, stOld.st_mode & 07777) != 0)
            return Fail("cannot set the mode of", errno);
    } else if (fchmod(m_nFd, NewFileMode()) != 0) {
        return Fail("cannot set the mode of", errno);
    }
    return true;
}

bool CTdCfgFileReplace::Write(std::string_view strText) {
    if (m_nFd < 0)
        return false;
    const char* p = strText.data();
    size_t nLeft = strText.size();
    while (nLeft > 0) {
        ssize_t n = ::write(m_nFd, p, nLeft);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Fail("cannot write", errno);
        }
        p += n;
        nLeft -= static_cast<size_t>(n);
    }
    return true;
}

bool CTdCfgFileReplace::Commit() {
    if (m_nFd < 0)
        return false;
    // The text must be on disk before the rename makes it the file, so that a
    // power cut leaves either the old file or the new one, never an empty one.
    if (::fsync(m_nFd) != 0)
        return Fail("cannot flush", errno);
    int nFd = m_nFd;
    m_nFd = -1;
    if (::close(nFd) != 0)
        return Fail("cannot close", errno);
    if (::rename(m_strTemp.c_str(), m_strTarget.c_str()) != 0)
        return Fail("cannot rename over the destination", errno);
    m_strTemp.clear();
    SyncDirectory(DirectoryOf(m_strTarget));
    return true;
}

void CTdCfgFileReplace::Discard() {
    if (m_nFd >= 0) {
        ::close(m_nFd);
        m_nFd = -1;
    }
    if (!m_strTemp.empty()) {
        ::unlink(m_strTemp.c_str());
        m_strTemp.clear();
    }
}
