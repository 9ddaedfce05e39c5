#pragma once

#include "tdcfgsystem.h"
#include "tdcfgtext.h"
#include "tdcfgtrmark.h"

#include <cstdint>
#include <string>
#include <string_view>

class CTdCfgSink;
struct CTdCfgReadResult;

// Number of message buffers in a record.
constexpr int kMaxMessages = 80;
// Bytes in one message buffer: two rows of kRowBytes.
constexpr int kMessageBytes = 40;
// Bytes in one row of a message.
constexpr int kRowBytes = 20;
// A message is 20 characters (one row) or 40 (both rows); m_nMsgChars holds which.

// Highest value of a 16-bit word of the data block: the last byte a start
// may name, and the highest password the block can hold.
constexpr int kMaxWordValue = 0xFFFF;
// Highest function-key byte number n of Mn: the parameter block holds it in one byte.
constexpr int kMaxFKeyByte = 0xFF;
// The blank character: what an empty message and a removed field hold.
constexpr uint8_t kBlank = 0x20;
// How a message count %1 outside 1..kMaxMessages is refused, by the reader
// and by the record's own check.
constexpr const char* kMsgCountNotInRange = TD_TR("TdCfgReasons", "message count %1 is not 1..80");

// The complete configuration of one text display: menu settings, where the
// display finds its data inside the PLC data block, and the bytes of up to
// 80 messages. A plain value record shared by every wizard page.
class CTdCfgData {
public:
    CTdCfgData();

    int m_nLanguage;                  // menu language, index 0..5 into the language table
    int m_nCharSet;                   // character set code: 0, 1, 2, 3, 4 or 256
    int m_bTimeOfDayMenu;             // 0 or 1
    int m_bForceMenu;                 // 0 or 1
    bool m_bPassword;                 // the 4-digit password protects the menus
    int m_nPassword;                  // 0..9999 as typed, up to 65535 from a file
    int m_nFKeyByte;                  // bit-memory byte number n of Mn for the function keys
    int m_nUpdateRate;                // update interval code 0..15
    int m_nMsgChars;                  // 20 or 40 characters per message
    int m_nMsgCount;                  // 1..80 configured messages
    int m_nBlockStart;                // byte address of the parameter block
    bool m_bBlockPointer = false;     // a pointer word VW0 holding m_nBlockStart is written
    int m_nEnableStart;               // byte address of the enable-flag region
    int m_nMsgStart;                  // byte address of message 1
    uint8_t m_abMsgAck[kMaxMessages]; // 0 or 1 per message
    uint8_t m_abMsgText[kMaxMessages][kMessageBytes]; // message bytes
    int m_nDbNumber;                                  // n of DATA_BLOCK DB n
    std::string m_strFileName;                        // path of the AWL file to write

    // Resets every field to its default; m_bBlockPointer is left as it is.
    void SetDefaults();

    // True when the parameter block carries a character-set word (code not 3 or 4).
    bool HasCharSetWord() const;
    // True when the parameter block carries a password word.
    bool HasPasswordWord() const;
    // Parameter block length in bytes: 10, 12 or 14.
    int GetBlockLength() const;
    // Byte address where the parameter block is written: m_nBlockStart, or 2
    // when a pointer word needs bytes 0 and 1.
    int GetBlockAddress() const;
    // Bytes in the enable-flag region: one bit per configured message, rounded up.
    int GetEnableBytes() const;
    // Byte address of the enable bit of message v (0-based).
    int GetEnableByte(int v) const;
    // Bit number 0..7 of the enable bit of message v (0-based): message 0 has bit 7.
    int GetEnableBit(int v) const;
    // Byte address of the first byte of message v (0-based).
    int GetMsgAddress(int v) const;
    // Bytes in the message region: m_nMsgCount messages of m_nMsgChars bytes.
    // Wide, so that a record not yet checked cannot overflow it.
    long long GetMsgAreaBytes() const;

    // Checks what the writer relies on: values inside their tables and byte
    // ranges, non-negative addresses and three regions that do not overlap.
    // On false, *pstrReason (when given) says what is wrong.
    bool IsWritable(std::string* pstrReason = nullptr) const;

    // Stores bAck as the acknowledgement flag of message i (0..79) and copies
    // it into bit 0 of every control byte of that message.
    void SetMessageAck(int i, bool bAck);
    // True when some embedded field of message i (0..79) has bit 0 of its control byte set.
    bool GetMessageAck(int i) const;

    // Fills the record from an AWL file that WriteAwlFile wrote. False when
    // the file is not such a file: the record then holds the defaults, or is
    // unchanged when the file could not be opened. pResult (when given) says
    // what failed and on which line. eMode says whether a pipe or a device is
    // read or refused unopened.
    bool ReadAwlFile(const std::string& strPath, CTdCfgReadResult* pResult = nullptr,
                     ETdCfgOpenMode eMode = ETdCfgOpenMode::AnyFile);

    // The same for the text of such a file, already in memory.
    bool ReadAwl(std::string_view strText, CTdCfgReadResult* pResult = nullptr);

    // Writes the whole AWL text to sink. False when the record is not
    // writable or the sink refused a write.
    bool WriteAwl(CTdCfgSink& sink) const;

    // Writes the AWL file to m_strFileName, replacing an existing file only
    // once the new one is complete. On failure returns false, leaves the old
    // file intact and puts what failed into *pstrReason (when given).
    bool WriteAwlFile(CTdCfgText* pReason = nullptr) const;
    // The same, with the reason filled in English.
    bool WriteAwlFile(std::string* pstrReason) const;
};
