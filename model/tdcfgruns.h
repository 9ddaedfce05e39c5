#pragma once

#include "tdcfgmessage.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A message seen as what a person reads: per row, runs of characters and
// embedded fields, one after the other from column 0.

struct CTdCfgRun {
    int m_nRow = 0;                // 0 or 1
    int m_nColumn = 0;             // 0..19, first column of the run in its row
    bool m_bField = false;         // an embedded field rather than characters
    std::string m_strText;         // characters: their bytes, each 0x20..0xFF
    uint8_t m_nControl = 0;        // field: control byte, below 0x20
    uint8_t m_nFormat = 0;         // field: format byte
    std::vector<uint8_t> m_abData; // field: the bytes behind the format byte
    int m_nLength = 0;             // bytes in the row: the characters, or the field's bytes

    // A field has all FieldLength bytes inside its row; false for one that a
    // file brought in reaching past the row end, which is cut there.
    bool IsWhole() const;
};

// The runs of the first nChars (20 or 40) bytes of a message, row by row,
// walked as the editor walks them. Characters and fields alternate as they
// come; together the runs cover every byte exactly once.
std::vector<CTdCfgRun> SplitMessageRuns(TdConstMessage msg, int nChars);

enum class ETdCfgRunFault {
    BadRow,       // the row is not 0 (20 characters) or 0..1 (40), or comes before the last run's
    NotCharacter, // a byte of the text is below 0x20
    BadControl,   // the control byte is not below 0x20
    TooMuchData,  // more data bytes than the field's length leaves
    NoRoom        // the run does not fit into the rest of its row
};

// Why ComposeMessageRuns refused.
struct CTdCfgRunError {
    size_t m_nRun = 0; // index of the offending run
    ETdCfgRunFault m_eFault = ETdCfgRunFault::BadRow;
    int m_nColumn = 0; // where the run would start in its row
    int m_nLength = 0; // bytes it needs

    // A short sentence, such as "needs 6 bytes from column 16 of row 1, which has 4".
    std::string Describe() const;
};

// Lays the runs out end to end from column 0 of their rows (m_nColumn is
// not used), a field with FieldLength of its format byte and its data bytes
// (missing ones 0), and fills the rest of every row with blanks. All 40
// bytes are written; in 20-character mode row 2 is blank. On false the
// message is left as it was and *pError (when given) says why.
bool ComposeMessageRuns(std::span<const CTdCfgRun> runs, TdMessage msg, int nChars,
                        CTdCfgRunError* pError = nullptr);
