#pragma once

#include "tdcfgdata.h"

#include <cstdint>
#include <span>
#include <string_view>

// The byte rules of one message: a byte from 0x20 up is a character, a byte
// below 0x20 opens an embedded data field (control byte, format byte, 0, 2 or
// 4 data bytes) that lies inside one row.
//
// Every operation walks a message row by row, and a field never reaches past
// the end of its row: a field that a file brings in crossing from row 1 into
// row 2, or past the last byte, ends with its row, and a control byte in the
// last byte of a row is a field of that one byte (its missing format byte
// counts as 0). Such a field is shown, located, replaced and removed like any
// other, so a damaged message can be repaired in the editor; no operation
// reads or writes outside the message.

using TdMessage = std::span<uint8_t, kMessageBytes>;
using TdConstMessage = std::span<const uint8_t, kMessageBytes>;
using TdRow = std::span<uint8_t, kRowBytes>;
using TdConstRow = std::span<const uint8_t, kRowBytes>;

// First control byte value that is a character instead.
constexpr uint8_t kFirstChar = 0x20;
// The bits of a control byte. Bit 0: the user must acknowledge the message.
constexpr uint8_t kCtrlAck = 0x01;
// Bit 1: set by the display when the user acknowledged (the PLC clears it).
constexpr int kAckNotifyBit = 1;
constexpr uint8_t kCtrlAckNotify = 1u << kAckNotifyBit;
// Bit 2: set by the display when the user edited the value (the PLC clears it).
constexpr int kEditNotifyBit = 2;
constexpr uint8_t kCtrlEditNotify = 1u << kEditNotifyBit;
// Bit 3: editing the value asks for the menu password.
constexpr uint8_t kCtrlPassword = 0x08;
// Bit 4: the user may edit the value.
constexpr uint8_t kCtrlEdit = 0x10;

// The head word of a field, as the editor handles it: control byte * 256 +
// format byte.
constexpr uint16_t MakeFieldHead(uint8_t nControl, uint8_t nFormat) {
    return static_cast<uint16_t>(nControl << 8 | nFormat);
}
// Control byte (0..255) of head word wHead.
constexpr uint8_t GetHeadControl(uint16_t wHead) {
    return static_cast<uint8_t>(wHead >> 8);
}
// Format byte (0..255) of head word wHead.
constexpr uint8_t GetHeadFormat(uint16_t wHead) {
    return static_cast<uint8_t>(wHead & 0xFF);
}

// Row r (0 or 1) of a message: bytes 20 * r to 20 * r + 19.
TdRow GetMessageRow(TdMessage msg, int r);
TdConstRow GetConstMessageRow(TdConstMessage msg, int r);

// One format of an embedded field: its code, the high nibble of the format
// byte, and what the code means wherever a field is written or shown.
struct CTdCfgFieldFormat {
    int m_nCode;                   // 0..5
    std::string_view m_strName;    // "signed word": the name in tdcfg's documents and output
    std::string_view m_strPlcType; // "INT": the PLC data type of the value; empty without one
    int m_nValueBytes;             // bytes of the value behind the format byte: 0, 2 or 4
    int m_nCommentId;              // string id of the writer's comment on the format byte
    // "Signed Word": the name the message editor gives a field's cells for a
    // screen reader, translated in the editor's context "CTdCfgPage7".
    const char* m_pszEditorName;
};

// Most digits right of the decimal point (0..7) that a field's format byte,
// in its low nibble, may ask for.
constexpr int kMaxFieldDigits = 7;

// Format code (0..15) of format byte nFormat: its high nibble.
constexpr int GetFormatCode(uint8_t nFormat) {
    return nFormat >> 4;
}
// Digits right of the decimal point (0..15) that format byte nFormat asks for: its low nibble.
constexpr int GetFormatDigits(uint8_t nFormat) {
    return nFormat & 0x0F;
}
// Format byte of code nCode (0..15) with nDigits (0..15) digits.
constexpr uint8_t MakeFormatByte(int nCode, int nDigits) {
    return static_cast<uint8_t>((nCode & 0x0F) << 4 | (nDigits & 0x0F));
}

// The six formats, by code 0..5.
std::span<const CTdCfgFieldFormat> GetFieldFormats();
// The format of code nCode (0..15); null for the codes 6..15 that have no format.
const CTdCfgFieldFormat* FindFieldFormat(int nCode);

// Length in bytes (2, 4 or 6) of a field with format byte nFormat: code 0
// gives 2, codes 1 and 3 give 4, every other code (2, 4, 5 and 6..15) gives 6.
int FieldLength(uint8_t nFormat);

// Bytes of the value (0, 2 or 4) that a field with format byte nFormat
// carries behind its format byte: 2 for codes 1 and 3, 4 for codes 2, 4 and
// 5, none for code 0 and the codes 6..15 that have no format.
int FieldValueBytes(uint8_t nFormat);

// End (exclusive, 1..20) of the field whose control byte is at column c
// (0..19) of the row: its FieldLength bytes, cut at the row end. Every walk
// of a row steps over a field by this.
int GetFieldEnd(TdConstRow row, int c);

// True when column c (0..19) of the row lies inside a field.
bool IsInField(TdConstRow row, int c);

// What LocateField finds at a position of a message.
struct CTdCfgFieldLocation {
    bool m_bFound = false; // a field covers the position
    int m_nStart = 0;      // first byte of the field, or the position itself (0..39)
    int m_nLength = 0;     // bytes of the field inside its row, 0 when not found
    uint16_t m_wHead = 0;  // control byte * 256 + format byte, 0 when not found
    int m_nRoom = 0; // bytes a field placed at m_nStart may take, up to the next field or row end
};

// The field at position p (0..39) of a message, or the room for one there.
CTdCfgFieldLocation LocateField(TdConstMessage msg, int p);

// Blanks nOldLength bytes from nStart (0..39), then writes the field wHead
// (control byte * 256 + format byte) there, followed by zero data bytes, and
// gives every field of the message bit 0 of the new control byte. The caller
// checks the room first; nothing is written past the row of nStart. Returns
// the message's acknowledgement flag, 0 or 1.
int PlaceField(TdMessage msg, int nStart, int nOldLength, uint16_t wHead);

// Blanks nLength bytes of a field from nStart (0..39), within its row.
void RemoveField(TdMessage msg, int nStart, int nLength);

// True when some field among the first nBytes (0..40) bytes of the message has bit 0 set.
bool HasMessageAck(TdConstMessage msg, int nBytes = kMessageBytes);

// Sets (bAck) or clears bit 0 of every control byte of the message.
void SetMessageAckBits(TdMessage msg, bool bAck);

// Two rules say which bytes may stand as characters in a message, and they
// differ on purpose. A file may hold any byte from 0x20 up: the PLC project
// may have put it there, so the reader and import accept it and a round trip
// keeps it. A person may type or paste only what the display shows as the
// character typed: 0x20..0x7E always, and 0xA0..0xFF with the Latin-1 sets;
// DEL (0x7F) and 0x80..0x9F never.

// True when byte ch may stand as a character in a message read from a file or imported.
constexpr bool IsFileCharacter(uint8_t ch) {
    return ch >= kFirstChar;
}

// True when a person may type or paste byte ch into a message whose
// character-set code is nCharSet (0..4 or 256).
bool IsTypeableByte(uint8_t ch, int nCharSet);

// Puts character ch (0x20..0xFF) at column c (0..19): overwriting, or
// inserting and moving the rest of the row right. False when refused.
bool TypeChar(TdRow row, int c, uint8_t ch, bool bInsert);

// Removes the byte left of column c (1..19) and closes the gap. False when refused.
bool BackspaceChar(TdRow row, int c);

// Removes the byte at column c (0..19) and closes the gap. False when refused.
bool DeleteChar(TdRow row, int c);
