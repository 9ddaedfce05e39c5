// The file replace on Windows: a temporary file beside the destination,
// flushed and moved over it with MoveFileExW. m_nFd is the C runtime's
// descriptor of the temporary file, which owns its handle.

#include "tdcfgfilereplace.h"

#include "tdcfgtrmark.h"
#include "tdcfgwide.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <random>
#include <string_view>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>

namespace {

// Temporary names tried before giving up.
constexpr int kMaxTempNames = 100;

size_t LastSeparator(const std::string& strPath) {
    return strPath.find_last_of("/\\");
}

// The path up to and with its last separator, or empty for a bare name.
std::string DirectoryPrefixOf(const std::string& strPath) {
    const size_t nSep = LastSeparator(strPath);
    if (nSep != std::string::npos)
        return strPath.substr(0, nSep + 1);
    // "C:name" lies in the current directory of drive C.
    if (strPath.size() >= 2 && strPath[1] == ':')
        return strPath.substr(0, 2);
    return {};
}

// Whether the system takes strPath for a device by its name alone (CON, NUL,
// COM1, also in a folder or with an extension): its full path is then
// \\.\ and the device. Some, such as CON, cannot be opened to be asked.
bool IsDeviceName(const std::wstring& strPath) {
    wchar_t szFull[MAX_PATH];
    const DWORD n = GetFullPathNameW(strPath.c_str(), MAX_PATH, szFull, nullptr);
    return n > 4 && n < MAX_PATH && std::wstring_view(szFull, 4) == L"\\\\.\\";
}

HANDLE HandleOf(int nFd) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(nFd));
}

// The attributes that a replaced file carries over; the archive bit is set
// anyway, since the file has changed.
constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The old file's access list, to be given to the new one: a file created
// beside it would take the folder's inherited list, wider than a narrowed one.
class CAccessList {
public:
    CAccessList() = default;
    ~CAccessList() {
        if (m_pDescriptor)
            LocalFree(m_pDescriptor);
    }
    CAccessList(const CAccessList&) = delete;
    CAccessList& operator=(const CAccessList&) = delete;

    // Reads the list of an open file (opened with READ_CONTROL).
    void Read(HANDLE h) {
        if (GetSecurityInfo(h, SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                            &m_pDacl, nullptr, &m_pDescriptor) != ERROR_SUCCESS) {
            m_pDacl = nullptr;
            m_pDescriptor = nullptr;
        }
    }
    // Gives it to the file h (opened with WRITE_DAC); the system's error or 0.
    DWORD Apply(HANDLE h) const {
        if (!m_pDacl)
            return ERROR_SUCCESS;
        SECURITY_DESCRIPTOR_CONTROL nControl = 0;
        DWORD nRevision = 0;
        GetSecurityDescriptorControl(m_pDescriptor, &nControl, &nRevision);
        // A list cut off from the folder's stays cut off; one that inherits
        // takes the folder's entries afresh.
        const SECURITY_INFORMATION nInfo =
            DACL_SECURITY_INFORMATION |
            ((nControl & SE_DACL_PROTECTED) ? PROTECTED_DACL_SECURITY_INFORMATION
                                            : UNPROTECTED_DACL_SECURITY_INFORMATION);
        return SetSecurityInfo(h, SE_FILE_OBJECT, nInfo, nullptr, nullptr, m_pDacl, nullptr);
    }

private:
    PACL m_pDacl = nullptr;
    PSECURITY_DESCRIPTOR m_pDescriptor = nullptr;
};

} // namespace

CTdCfgFileReplace::CTdCfgFileReplace(std::string strPath) : m_strPath(std::move(strPath)) {}

CTdCfgFileReplace::~CTdCfgFileReplace() {
    Discard();
}

// nErrno is a Windows error code here, from GetLastError.
bool CTdCfgFileReplace::Fail(const char* pszWhat, int nErrno) {
    m_error = {pszWhat,
               {m_strTemp.empty() ? m_strTarget : m_strTemp,
                DescribeWindowsError(static_cast<unsigned long>(nErrno))}};
    Discard();
    return false;
}

bool CTdCfgFileReplace::Open() {
    m_error = {};
    if (m_strPath.empty()) {
        m_error = {TD_TR("TdCfgReasons", "no file name"), {}};
        return false;
    }
    // A link is replaced by the file, as Explorer's own saving does.
    m_strTarget = m_strPath;
    std::wstring strTarget;
    if (!ConvertUtf8ToWide(m_strTarget, &strTarget))
        return Fail(TD_TR("TdCfgReasons", "cannot use the file name '%1': %2"),
                    ERROR_NO_UNICODE_TRANSLATION);

    // A device (NUL, CON, COM1) is not a file: the file system calls it
    // missing, and moving onto it would fail only after writing. Ask the
    // handle what it is before anything is written.
    bool bRegular = !IsDeviceName(strTarget);
    const auto OpenOld = [&](DWORD nAccess) {
        return CreateFileW(strTarget.c_str(), nAccess,
                           FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    };
    // READ_CONTROL for the access list; a file that denies even that is
    // asked without it.
    HANDLE hOld = bRegular ? OpenOld(READ_CONTROL) : INVALID_HANDLE_VALUE;
    if (bRegular && hOld == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED)
        hOld = OpenOld(0);
    BY_HANDLE_FILE_INFORMATION info{};
    bool bInfo = false;
    CAccessList acl;
    if (hOld != INVALID_HANDLE_VALUE) {
        bRegular = GetFileType(hOld) == FILE_TYPE_DISK;
        bInfo = bRegular && GetFileInformationByHandle(hOld, &info);
        if (bInfo && !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            acl.Read(hOld);
        CloseHandle(hOld);
    }
    if (!bRegular) {
        m_error = {TD_TR("TdCfgReasons", "cannot replace '%1': not a regular file"), {m_strTarget}};
        return false;
    }
    if (bInfo && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return Fail(TD_TR("TdCfgReasons", "cannot replace a directory '%1': %2"), ERROR_DIRECTORY);
    // Moving would get round a read-only file; refuse it as opening it for
    // writing would.
    if (bInfo && (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY))
        return Fail(TD_TR("TdCfgReasons", "cannot write to '%1': %2"), ERROR_ACCESS_DENIED);
    // So would an access list that denies writing; asked before anything is
    // written. A file held open by another program is no refusal here: the
    // move reports it.
    if (bInfo) {
        HANDLE hWrite = OpenOld(FILE_WRITE_DATA);
        if (hWrite == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED)
            return Fail(TD_TR("TdCfgReasons", "cannot write to '%1': %2"), ERROR_ACCESS_DENIED);
        if (hWrite != INVALID_HANDLE_VALUE)
            CloseHandle(hWrite);
    }

    std::random_device random;
    // Short, so that a destination with the longest name the file system
    // takes can be written.
    const std::string strStem = DirectoryPrefixOf(m_strTarget) + ".tdwizard-";
    for (int i = 0; i < kMaxTempNames; ++i) {
        char szSuffix[16];
        std::snprintf(szSuffix, sizeof szSuffix, "%06x", random() & 0xFFFFFFu);
        const std::string strTemp = strStem + szSuffix;
        std::wstring strWide;
        if (!ConvertUtf8ToWide(strTemp, &strWide))
            return Fail(TD_TR("TdCfgReasons", "cannot use the file name '%1': %2"),
                        ERROR_NO_UNICODE_TRANSLATION);
        HANDLE h = CreateFileW(strWide.c_str(), GENERIC_WRITE | WRITE_DAC, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE) {
            const DWORD nError = GetLastError();
            if (nError == ERROR_FILE_EXISTS || nError == ERROR_ALREADY_EXISTS)
                continue;
            return Fail(TD_TR("TdCfgReasons", "cannot create a temporary file beside '%1': %2"),
                        static_cast<int>(nError));
        }
        m_strTemp = strTemp;
        m_nFd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_WRONLY | _O_BINARY);
        if (m_nFd < 0) {
            CloseHandle(h);
            return Fail(TD_TR("TdCfgReasons", "cannot create a temporary file beside '%1': %2"),
                        ERROR_TOO_MANY_OPEN_FILES);
        }
        // The new file is what the old one was: hidden or a system file,
        // and open to whom the old one was open, no wider.
        if (bInfo) {
            if (const DWORD nError = acl.Apply(h); nError != ERROR_SUCCESS)
                return Fail(TD_TR("TdCfgReasons", "cannot keep the access list of '%1': %2"),
                            static_cast<int>(nError));
            if ((info.dwFileAttributes & kKeptAttributes) != 0 &&
                !SetFileAttributesW(strWide.c_str(), (info.dwFileAttributes & kKeptAttributes) |
                                                         FILE_ATTRIBUTE_ARCHIVE))
                return Fail(TD_TR("TdCfgReasons", "cannot keep the attributes of '%1': %2"),
                            static_cast<int>(GetLastError()));
        }
        return true;
    }
    return Fail(TD_TR("TdCfgReasons", "cannot create a temporary file beside '%1': %2"),
                ERROR_FILE_EXISTS);
}

bool CTdCfgFileReplace::Write(std::string_view strText) {
    if (m_nFd < 0)
        return false;
    const char* p = strText.data();
    size_t nLeft = strText.size();
    while (nLeft > 0) {
        const DWORD nChunk = nLeft > 0x40000000 ? 0x40000000 : static_cast<DWORD>(nLeft);
        DWORD nWritten = 0;
        if (!WriteFile(HandleOf(m_nFd), p, nChunk, &nWritten, nullptr))
            return Fail(TD_TR("TdCfgReasons", "cannot write '%1': %2"),
                        static_cast<int>(GetLastError()));
        p += nWritten;
        nLeft -= nWritten;
    }
    return true;
}

bool CTdCfgFileReplace::Commit() {
    if (m_nFd < 0)
        return false;
    // The text must be on disk before the move makes it the file, so that a
    // power cut leaves either the old file or the new one, never an empty one.
    if (!FlushFileBuffers(HandleOf(m_nFd)))
        return Fail(TD_TR("TdCfgReasons", "cannot flush '%1': %2"),
                    static_cast<int>(GetLastError()));
    const int nFd = m_nFd;
    m_nFd = -1;
    if (_close(nFd) != 0)
        return Fail(TD_TR("TdCfgReasons", "cannot close '%1': %2"), ERROR_WRITE_FAULT);
    std::wstring strTemp;
    std::wstring strTarget;
    ConvertUtf8ToWide(m_strTemp, &strTemp);
    ConvertUtf8ToWide(m_strTarget, &strTarget);
    if (!MoveFileExW(strTemp.c_str(), strTarget.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        // The temporary name means nothing to the user; the destination does.
        const DWORD nError = GetLastError();
        Discard();
        m_error = {TD_TR("TdCfgReasons", "cannot rename over '%1': %2"),
                   {m_strTarget, DescribeWindowsError(nError)}};
        return false;
    }
    m_strTemp.clear();
    return true;
}

void CTdCfgFileReplace::Discard() {
    if (m_nFd >= 0) {
        _close(m_nFd);
        m_nFd = -1;
    }
    if (!m_strTemp.empty()) {
        std::wstring strTemp;
        if (ConvertUtf8ToWide(m_strTemp, &strTemp))
            DeleteFileW(strTemp.c_str());
        m_strTemp.clear();
    }
}
