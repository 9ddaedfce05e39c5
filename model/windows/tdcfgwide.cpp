/*
 * Converts between UTF-8 and UTF-16 with MultiByteToWideChar and WideCharToMultiByte, each called
 * twice: once for the length, once to fill the buffer. It also turns a Windows error code into a
 * UTF-8 text.
 */
#include "tdcfgwide.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

bool ConvertUtf8ToWide(std::string_view strUtf8, std::wstring* pstrWide) {
    pstrWide->clear();
    if (strUtf8.empty())
        return true;
    // An embedded NUL would cut the path short at the wide API, and sizes beyond int range cannot
    // be passed to the call, so both are refused.
    if (strUtf8.find('\0') != std::string_view::npos || strUtf8.size() > 0x7FFFFFFF)
        return false;
    const int nBytes = static_cast<int>(strUtf8.size());
    const int nChars =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, strUtf8.data(), nBytes, nullptr, 0);
    if (nChars <= 0)
        return false;
    pstrWide->resize(static_cast<size_t>(nChars));
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, strUtf8.data(), nBytes,
                               pstrWide->data(), nChars) == nChars;
}

std::string ConvertWideToUtf8(std::wstring_view strWide) {
    if (strWide.empty() || strWide.size() > 0x7FFFFFFF)
        return {};
    const int nChars = static_cast<int>(strWide.size());
    // A lone surrogate becomes U+FFFD, as the system shows it too.
    const int nBytes =
        WideCharToMultiByte(CP_UTF8, 0, strWide.data(), nChars, nullptr, 0, nullptr, nullptr);
    if (nBytes <= 0)
        return {};
    std::string strUtf8(static_cast<size_t>(nBytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, strWide.data(), nChars, strUtf8.data(), nBytes, nullptr,
                        nullptr);
    return strUtf8;
}

std::string DescribeWindowsError(unsigned long nError) {
    wchar_t* pszText = nullptr;
    const DWORD nLength = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, nError, 0, reinterpret_cast<wchar_t*>(&pszText), 0, nullptr);
    // The returned length excludes the terminator; with no system text for the code, the number is
    // shown instead, such as "error 5".
    std::wstring strText(pszText ? pszText : L"", pszText ? nLength : 0);
    if (pszText)
        LocalFree(pszText);
    // The system's texts end with a full stop and a line end.
    while (!strText.empty() && (strText.back() == L'\r' || strText.back() == L'\n' ||
                                strText.back() == L' ' || strText.back() == L'.'))
        strText.pop_back();
    if (strText.empty())
        return "error " + std::to_string(nError);
    return ConvertWideToUtf8(strText);
}
