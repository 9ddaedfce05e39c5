#pragma once

#include "tdcfgtext.h"

#include <cstddef>
#include <string>

// The largest input read, in bytes (16 MiB), AWL or JSON: no file the writer
// produces for a data block of 64 KiB comes near it. Larger input is refused
// while it is read, before it is held whole.
constexpr std::size_t kMaxInputBytes = std::size_t{16} << 20;

// Why a read of an AWL file failed.
enum class ETdCfgReadStatus {
    Ok,
    CannotOpen,     // the file could not be opened; the record is unchanged
    NotRegularFile, // a pipe, a socket or a device, refused unopened; the record is unchanged
    ReadError,      // opened, but reading it failed
    TooLarge,       // larger than any file the writer produces
    NotText,        // a NUL byte, which no text holds
    NoHeader,       // no line with "DATA_BLOCK DB"
    NoDbNumber,     // no decimal number after "DB" in the header line
    NoBegin,        // no "BEGIN" line
    MissingByte,    // the file ends before the line of a byte that is searched for
    NoValue,        // a byte's line has no "#" followed by a hexadecimal number
    BadLanguage,    // the language nibble gives no index 0..5
    BadMsgCount,    // the message count is not 1..80
    BadCharSet,     // the character-set word holds an unknown code
    MessageTooShort // the file ends inside a message or right after its last byte
};

// What a read of an AWL file found: the status and, on failure, the line
// (counted from 1) where reading stopped and what was expected there.
struct CTdCfgReadResult {
    ETdCfgReadStatus m_eStatus = ETdCfgReadStatus::Ok;
    int m_nLine = 0; // 1-based line number, 0 when the failure belongs to no line
    // The reason with what was searched for or found wrong, such as "a byte
    // is missing (%1)" with "VB4"; empty where the description says it all.
    CTdCfgText m_what;
    // The password word as the file holds it (0..65535), also when the
    // password is off and the word is there only for the character-set word
    // (the record then keeps its own password); -1 when the file has none.
    int m_nPasswordWord = -1;
    // The system's error number when the file could not be opened or read; 0 otherwise.
    int m_nErrno = 0;

    bool IsOk() const { return m_eStatus == ETdCfgReadStatus::Ok; }
    // A short English description of the status, a reason template
    // without placeholders.
    const char* Describe() const;
    // The reason, said once, as a template with its arguments: the system's
    // reason for a file that cannot be read, or the description with what
    // was searched for or found wrong where the description does not
    // already name it.
    CTdCfgText GetReason() const;
    // The same, filled in English.
    std::string DescribeWithWhat() const;
};
