// Reading a record from an AWL file: the checks of the whole text before
// the reader sees it, and the file read into memory within the reader's limit.

#include "tdcfgdata.h"
#include "tdcfgreader.h"
#include "tdcfgreadresult.h"
#include "tdcfgsystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Deleter that lets unique_ptr close the stream on every return path below.
struct CFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

bool CTdCfgData::ReadAwl(std::string_view strText, CTdCfgReadResult* pResult) {
    CTdCfgReadResult result;
    bool bOk;
    // A text over the limit, or one holding a zero byte, is refused before the reader parses
    // anything.
    if (strText.size() > kMaxInputBytes) {
        result.m_eStatus = ETdCfgReadStatus::TooLarge;
        bOk = false;
    } else if (!strText.empty() && std::memchr(strText.data(), 0, strText.size())) {
        result.m_eStatus = ETdCfgReadStatus::NotText;
        bOk = false;
    } else {
        bOk = ReadAwlText(*this, strText, result);
    }
    // Every failure, including these two early checks, resets the record to its defaults and sets
    // m_nPasswordWord to -1.
    if (!bOk) {
        SetDefaults();
        result.m_nPasswordWord = -1;
    }
    if (pResult)
        *pResult = std::move(result);
    return bOk;
}

bool CTdCfgData::ReadAwlFile(const std::string& strPath, CTdCfgReadResult* pResult,
                             ETdCfgOpenMode eMode) {
    CTdCfgReadResult result;
    bool bNotRegular = false;
    std::unique_ptr<std::FILE, CFileCloser> file(OpenFileForReading(strPath, eMode, &bNotRegular));
    if (!file) {
        result.m_eStatus =
            bNotRegular ? ETdCfgReadStatus::NotRegularFile : ETdCfgReadStatus::CannotOpen;
        // errno is kept only when the open itself failed; a file refused as not regular carries no
        // error number.
        result.m_nErrno = bNotRegular ? 0 : errno;
        if (pResult)
            *pResult = std::move(result);
        return false;
    }
    // Never more than one byte past the limit is held, whatever the file.
    size_t nHint = size_t{64} * 1024;
    // The size is only a hint for the first buffer, so a stream that cannot seek still reads up to
    // the limit. Example: a 10000-byte file gets max(65536, 10001) = 65536. The +1 leaves room, so
    // a file that fits is read without a grow.
    if (std::fseek(file.get(), 0, SEEK_END) == 0) {
        long nSize = std::ftell(file.get());
        if (nSize >= 0)
            nHint = std::max(nHint, static_cast<size_t>(nSize) + 1);
        std::rewind(file.get());
    }
    // Filled by fread alone, without clearing it first.
    size_t nCap = std::min(nHint, kMaxInputBytes + 1);
    std::unique_ptr<char[]> pText(new char[nCap]);
    size_t nText = 0;
    for (;;) {
        // A full buffer doubles, capped at kMaxInputBytes+1. A buffer full at that cap means the
        // text is over the limit, and ReadAwl refuses it as too large.
        if (nText == nCap) {
            if (nCap > kMaxInputBytes)
                break;
            const size_t nNewCap = std::min(2 * nCap, kMaxInputBytes + 1);
            std::unique_ptr<char[]> pNew(new char[nNewCap]);
            std::memcpy(pNew.get(), pText.get(), nText);
            pText = std::move(pNew);
            nCap = nNewCap;
        }
        const size_t nGot = std::fread(pText.get() + nText, 1, nCap - nText, file.get());
        nText += nGot;
        // A short read ends the loop; ferror below tells a read error apart from the end of the
        // file.
        if (nGot == 0 || std::feof(file.get()))
            break;
    }
    if (std::ferror(file.get())) {
        result.m_nErrno = errno;
        SetDefaults();
        result.m_eStatus = ETdCfgReadStatus::ReadError;
        if (pResult)
            *pResult = std::move(result);
        return false;
    }
    // ReadAwl applies the size and zero-byte checks and fills pResult.
    return ReadAwl(std::string_view(pText.get(), nText), pResult);
}
