/*
 * Tests the byte rules of a 40-byte message made of two 20-byte rows, in which a control byte
 * followed by a format byte opens a field whose length comes from the format byte's high nibble.
 * The format tables are checked first. Next comes LocateField's answer for a position, which
 * PlaceField, RemoveField and the row edits build on. Bit 0 of the control bytes is then checked
 * through CTdCfgData's acknowledgement flag. Finally, messages a file could bring are run through
 * every operation inside guard bytes, and WriteAwl must label a message's bytes by the same field
 * walk.
 */
#include "tdcfgcomments.h"
#include "tdcfgmessage.h"
#include "tdcfgsink.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Message = std::array<uint8_t, kMessageBytes>;

// A message from text: '.' stands for 0x00, every other character for itself.
Message MakeMessage(const std::string& strRow1, const std::string& strRow2 = "") {
    Message msg;
    // Bytes the strings don't reach stay spaces, so MakeMessage("") is an all-space message, and
    // characters past kRowBytes are dropped rather than spilling into the next row.
    msg.fill(0x20);
    for (size_t i = 0; i < strRow1.size() && i < kRowBytes; ++i)
        msg[i] = strRow1[i] == '.' ? 0 : static_cast<uint8_t>(strRow1[i]);
    for (size_t i = 0; i < strRow2.size() && i < kRowBytes; ++i)
        msg[kRowBytes + i] = strRow2[i] == '.' ? 0 : static_cast<uint8_t>(strRow2[i]);
    return msg;
}

// Writes the raw bytes from byte p on; each caller keeps p plus the list's size within the 40
// bytes.
void PutField(Message& msg, int p, std::initializer_list<uint8_t> ab) {
    std::memcpy(msg.data() + p, ab.begin(), ab.size());
}

TEST(FieldLength, FollowsTheHighNibbleOnly) {
    // By format code 0..15: no value, signed word, signed double word,
    // unsigned word, unsigned double word, real, then the codes without a
    // format, which take the most room.
    constexpr int kWant[16] = {2, 4, 6, 4, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6};
    // Every low nibble is tried with each code, so a length that depended on the digits would
    // fail; 0x2F has code 2 and must give 6, the same as 0x20.
    for (int nCode = 0; nCode < 16; ++nCode) {
        for (int nDigits = 0; nDigits < 16; ++nDigits) {
            const auto nFormat = static_cast<uint8_t>(nCode * 16 + nDigits);
            EXPECT_EQ(FieldLength(nFormat), kWant[nCode]) << int{nFormat};
        }
    }
}

// The format table: codes 0..5 in order, each with the writer's comment,
// and the codes 6..15 without a format.
TEST(FieldFormats, TableByCode) {
    const auto aFormats = GetFieldFormats();
    ASSERT_EQ(aFormats.size(), 6U);
    const char* const apszComments[] = {
        "No Data;",       "Signed Word;",          "Signed Double Word;",
        "Unsigned Word;", "Unsigned Double Word;", "Real Double Word;"};
    for (int nCode = 0; nCode < 16; ++nCode) {
        const CTdCfgFieldFormat* pFormat = FindFieldFormat(nCode);
        // Only codes 0..5 have a table entry; 6..15 get null here although FieldLength still gives
        // them six bytes.
        ASSERT_EQ(pFormat != nullptr, nCode < 6) << nCode;
        if (!pFormat)
            continue;
        // The pointer must equal the address of entry n in what GetFieldFormats returns, and that
        // entry must carry code n.
        EXPECT_EQ(pFormat, &aFormats[static_cast<size_t>(nCode)]);
        EXPECT_EQ(pFormat->m_nCode, nCode);
        EXPECT_EQ(FieldValueBytes(static_cast<uint8_t>(nCode << 4)), pFormat->m_nValueBytes);
        EXPECT_EQ(LoadCommentTemplate(pFormat->m_nCommentId), apszComments[nCode]);
    }
}

// The format byte's two nibbles, taken apart and put together again.
TEST(FieldFormats, FormatByteIsCodeAndDigits) {
    for (int f = 0; f < 256; ++f) {
        const auto nFormat = static_cast<uint8_t>(f);
        EXPECT_EQ(GetFormatCode(nFormat), f >> 4);
        EXPECT_EQ(GetFormatDigits(nFormat), f & 0x0F);
        // Joining the two nibbles again must give back every one of the 256 bytes, so
        // MakeFormatByte puts the code high and the digits low.
        EXPECT_EQ(MakeFormatByte(GetFormatCode(nFormat), GetFormatDigits(nFormat)), nFormat);
    }
}

// One LocateField question: a message, a byte position p counted from 0 across both rows, and the
// whole expected answer.
struct LocateCase {
    const char* pszName;
    Message msg;
    int p;
    // Filled in the order found, start, length, head, room; the head holds the control byte high
    // and the format byte low, as 0x1011 for bytes 0x10 0x11.
    CTdCfgFieldLocation want;
};

// Two four-byte fields at 0 and 4 with nothing between; the second opens with control byte 0x00
// and format 0x30, code 3.
Message TwoFieldsBackToBack() {
    Message msg = MakeMessage("", "");
    PutField(msg, 0, {0x10, 0x11, 0, 0});
    PutField(msg, 4, {0x00, 0x30, 0, 0});
    return msg;
}

// Text "abcde", a four-byte code-1 field at 5..8, then 'x' to the end of row 1.
Message SignedWordAt5() {
    Message msg = MakeMessage("abcde....xxxxxxxxxxx");
    PutField(msg, 5, {0x11, 0x11, 0, 0});
    return msg;
}

// Control bytes alone in the last column of each row, with no room behind them for a format byte.
Message ControlByteInLastColumns() {
    Message msg = MakeMessage("xxxxxxxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxxxxx");
    msg[19] = 0x11;
    msg[39] = 0x01;
    return msg;
}

// Format 0x21 makes this a six-byte field, but starting at 18 only two of its bytes fit in row 1;
// row 2 begins with "abc".
Message FieldCrossingIntoRow2() {
    Message msg = MakeMessage("xxxxxxxxxxxxxxxxxx", "abc");
    PutField(msg, 18, {0x10, 0x21});
    return msg;
}

// Room counts from the answer's start to the next field or the row's end: it is 3 from column 2 up
// to the field at 5, but 15 from that field's start to column 20, since the text behind a field
// doesn't stop it. A control byte in the last column reads as a one-byte field with format half 0.
// A field crossing rows is cut to its row, and positions outside 0..39 give no field and no room.
const LocateCase kLocateCases[] = {
    {"PlainRow", MakeMessage("01234567890123456789"), 5, {false, 5, 0, 0, 15}},
    {"InsideASignedWord", SignedWordAt5(), 7, {true, 5, 4, 0x1111, 15}},
    {"InFrontOfAField", SignedWordAt5(), 2, {false, 2, 0, 0, 3}},
    {"FirstOfTwoFieldsBackToBack", TwoFieldsBackToBack(), 1, {true, 0, 4, 0x1011, 4}},
    {"SecondOfTwoFieldsBackToBack", TwoFieldsBackToBack(), 4, {true, 4, 4, 0x0030, 16}},
    {"RowTwoCountsFromByte20", TwoFieldsBackToBack(), 25, {false, 25, 0, 0, 15}},
    {"ControlByteInTheLastColumnIsAOneByteField",
     ControlByteInLastColumns(),
     19,
     {true, 19, 1, 0x1100, 1}},
    {"ControlByteInTheLastByte", ControlByteInLastColumns(), 39, {true, 39, 1, 0x0100, 1}},
    {"FieldCrossingRowsEndsWithItsRow", FieldCrossingIntoRow2(), 19, {true, 18, 2, 0x1021, 2}},
    {"RowTwoOfACrossingFieldIsText", FieldCrossingIntoRow2(), 20, {false, 20, 0, 0, 20}},
    {"OutsideTheMessage", MakeMessage(""), 40, {false, 40, 0, 0, 0}},
    {"NegativePosition", MakeMessage(""), -1, {false, -1, 0, 0, 0}},
};

class LocateFieldTest : public testing::TestWithParam<LocateCase> {};

TEST_P(LocateFieldTest, FindsFieldAndRoom) {
    const LocateCase& c = GetParam();
    CTdCfgFieldLocation got = LocateField(c.msg, c.p);
    EXPECT_EQ(got.m_bFound, c.want.m_bFound);
    EXPECT_EQ(got.m_nStart, c.want.m_nStart);
    EXPECT_EQ(got.m_nLength, c.want.m_nLength);
    EXPECT_EQ(got.m_wHead, c.want.m_wHead);
    EXPECT_EQ(got.m_nRoom, c.want.m_nRoom);
}

INSTANTIATE_TEST_SUITE_P(Cases, LocateFieldTest, testing::ValuesIn(kLocateCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST(PlaceField, RealFieldInRowTwo) {
    Message msg = MakeMessage("");
    // Arguments are the message, the field's start, the length it had before (0 for a new field)
    // and the head; a code-5 head gets six bytes with its four value bytes zeroed.
    EXPECT_EQ(PlaceField(msg, 30, 0, 0x1052), 0);
    Message want = MakeMessage("", "          ");
    PutField(want, 30, {0x10, 0x52, 0, 0, 0, 0});
    EXPECT_EQ(msg, want);
}

TEST(PlaceField, GivesEveryFieldTheNewAcknowledgementBit) {
    Message msg = MakeMessage("");
    PutField(msg, 0, {0x11, 0x10, 0, 0});
    PutField(msg, 22, {0x19, 0x00});
    // A head whose control byte lacks bit 0 clears bit 0 in every control byte: 0x11 becomes 0x10
    // at 0, and 0x19 becomes 0x18 at 22.
    EXPECT_EQ(PlaceField(msg, 10, 0, 0x1000), 0);
    EXPECT_EQ(msg[0], 0x10);
    EXPECT_EQ(msg[10], 0x10);
    EXPECT_EQ(msg[22], 0x18);
    // Replacing the two-byte field at 10 with control byte 0x01 sets bit 0 everywhere again, and
    // this call returns 1 where the first returned 0.
    EXPECT_EQ(PlaceField(msg, 10, 2, 0x0100), 1);
    EXPECT_EQ(msg[0], 0x11);
    EXPECT_EQ(msg[22], 0x19);
}

TEST(PlaceField, ShorterFieldLeavesSpacesBehind) {
    Message msg = MakeMessage("abc");
    PutField(msg, 3, {0x10, 0x40, 1, 2, 3, 4});
    // The old field took six bytes (format 0x40, code 4) and the new code-0 head takes two, so
    // bytes 5..8 go back to spaces instead of keeping old value bytes.
    PlaceField(msg, 3, 6, 0x1000);
    Message want = MakeMessage("abc..");
    want[3] = 0x10;
    EXPECT_EQ(msg, want);
}

TEST(PlaceField, NeverWritesPastTheRowOfItsStart) {
    Message msg = MakeMessage("", "xyz");
    // A six-byte code-5 field at 17 has only columns 17..19 left, so it is cut to three bytes.
    PlaceField(msg, 17, 0, 0x1050);
    EXPECT_EQ(msg[17], 0x10);
    EXPECT_EQ(msg[18], 0x50);
    EXPECT_EQ(msg[19], 0x00);
    EXPECT_EQ(msg[20], 'x');
    // A control value with a character's bits still gives a control byte.
    PlaceField(msg, 0, 0, 0x4100);
    // The control value 0x41, the letter 'A', is stored as 0x01.
    EXPECT_EQ(msg[0], 0x01);
}

TEST(RemoveField, BlanksOnlyItsRow) {
    Message msg = FieldCrossingIntoRow2();
    CTdCfgFieldLocation loc = LocateField(msg, 18);
    // The field at 18 is said to be six bytes long, yet only bytes 18 and 19 turn into spaces.
    RemoveField(msg, loc.m_nStart, 6);
    EXPECT_EQ(msg, MakeMessage("xxxxxxxxxxxxxxxxxx  ", "abc"));
}

// One edit on row 1: the starting text, byte patches that put a field head into the row, the
// operation and its column, whether it is accepted, and the row expected afterwards.
struct EditCase {
    const char* pszName;
    const char* pszRow; // '.' is 0x00
    // Column and byte pairs written over the row after MakeMessage; the expected row gets the same
    // patches, shifted by the field's move.
    std::initializer_list<std::pair<int, uint8_t>> aPatch;
    enum { Type, Insert, Backspace, Delete } eOp;
    int c;
    bool bAccepted;
    const char* pszWant; // the row afterwards; '.' is 0x00
};

// Row "ab" + signed word field 0x10 0x10 0 0 at columns 2..5 + "cdef...".
constexpr std::initializer_list<std::pair<int, uint8_t>> kWordAt2 = {{2, 0x10}, {3, 0x10}};
// A double word field at columns 14..19.
constexpr std::initializer_list<std::pair<int, uint8_t>> kDwordAt14 = {{14, 0x10}, {15, 0x20}};

// Insert drops the byte pushed off column 19 and is refused when the last column lies in a field.
// Backspace removes the byte left of its column and pads column 19 with a space. Delete removes
// the byte at its column. Edits that would change a field's own bytes, as in the Inside and Behind
// cases, are refused and leave the row unchanged.
const EditCase kEditCases[] = {
    {"OverwriteText", "abcdef", {}, EditCase::Type, 1, true, "aXcdef"},
    {"OverwriteInsideAField", "ab..cdef", kWordAt2, EditCase::Type, 3, false, "ab..cdef"},
    {"InsertShiftsAndDropsTheLastByte",
     "abcdefghijklmnopqrst",
     {},
     EditCase::Insert,
     1,
     true,
     "aXbcdefghijklmnopqrs"},
    {"InsertAtAFieldMovesItRight", "ab..cdef", kWordAt2, EditCase::Insert, 2, true, "abX..cdef"},
    {"InsertInsideAField", "ab..cdef", kWordAt2, EditCase::Insert, 3, false, "ab..cdef"},
    {"InsertWhenTheLastColumnIsAField", "abcdefghijklmn......", kDwordAt14, EditCase::Insert, 0,
     false, "abcdefghijklmn......"},
    {"BackspaceAtColumn0", "abc", {}, EditCase::Backspace, 0, false, "abc"},
    {"BackspaceClosesTheGap",
     "abcdefghijklmnopqrst",
     {},
     EditCase::Backspace,
     3,
     true,
     "abdefghijklmnopqrst "},
    {"BackspaceMovesAFieldLeft", "ab..cdef", kWordAt2, EditCase::Backspace, 1, true, "b..cdef"},
    {"BackspaceBehindAField", "ab..cdef", kWordAt2, EditCase::Backspace, 6, false, "ab..cdef"},
    {"DeleteClosesTheGap", "abcdef", {}, EditCase::Delete, 0, true, "bcdef"},
    {"DeleteInsideAField", "ab..cdef", kWordAt2, EditCase::Delete, 2, false, "ab..cdef"},
    {"DeleteInFrontOfAFieldMovesIt", "ab..cdef", kWordAt2, EditCase::Delete, 1, true, "a..cdef"},
    {"ColumnOutsideTheRow", "abc", {}, EditCase::Delete, 20, false, "abc"},
};

class EditTest : public testing::TestWithParam<EditCase> {};

// Writes each patch nShift columns further on; a patch moved below column 0 is skipped.
Message PatchedRow(const char* pszRow, std::initializer_list<std::pair<int, uint8_t>> aPatch,
                   int nShift) {
    Message msg = MakeMessage(pszRow);
    for (auto [c, b] : aPatch) {
        const int nAt = c + nShift;
        if (nAt >= 0)
            msg[static_cast<size_t>(nAt)] = b;
    }
    return msg;
}

TEST_P(EditTest, AppliesTheRowRules) {
    const EditCase& c = GetParam();
    Message msg = PatchedRow(c.pszRow, c.aPatch, 0);
    // The row view writes through into msg, which is why msg itself is compared afterwards.
    TdRow row = GetMessageRow(msg, 0);
    bool bGot = false;
    switch (c.eOp) {
    case EditCase::Type:
        bGot = TypeChar(row, c.c, 'X', false);
        break;
    case EditCase::Insert:
        bGot = TypeChar(row, c.c, 'X', true);
        break;
    case EditCase::Backspace:
        bGot = BackspaceChar(row, c.c);
        break;
    case EditCase::Delete:
        bGot = DeleteChar(row, c.c);
        break;
    }
    EXPECT_EQ(bGot, c.bAccepted);
    // The field bytes of the expectation sit where the field went.
    int nShift = 0;
    // An accepted edit moves the field: insert pushes it one column right, while backspace and
    // delete pull it one column left.
    if (c.bAccepted && c.aPatch.size() != 0)
        nShift = c.eOp == EditCase::Insert ? 1 : -1;
    EXPECT_EQ(msg, PatchedRow(c.pszWant, c.aPatch, nShift));
}

INSTANTIATE_TEST_SUITE_P(Cases, EditTest, testing::ValuesIn(kEditCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

TEST(EditRow, BackspaceInRowTwoLeavesRowOneAlone) {
    Message msg = MakeMessage("abcdefghijklmnopqrst", "uvwxyzABCDEFGHIJKLMN");
    // Column 10 of row 2 is byte 30, so backspace removes byte 29 ('D') and pads the row's end;
    // column 0 has nothing to its left and is refused.
    EXPECT_TRUE(BackspaceChar(GetMessageRow(msg, 1), 10));
    EXPECT_FALSE(BackspaceChar(GetMessageRow(msg, 1), 0));
    EXPECT_EQ(msg, MakeMessage("abcdefghijklmnopqrst", "uvwxyzABCEFGHIJKLMN "));
    // Typing never makes a control byte.
    EXPECT_FALSE(TypeChar(GetMessageRow(msg, 0), 3, 0x1F, false));
    EXPECT_FALSE(TypeChar(GetMessageRow(msg, 0), 3, 0x00, true));
    EXPECT_EQ(msg[3], 'd');
}

TEST(MessageAck, FollowsTheControlBytes) {
    CTdCfgData d;
    EXPECT_FALSE(d.GetMessageAck(3));
    // With no field in the message only the stored flag changes, and GetMessageAck still answers
    // false, so the answer follows the fields' control bytes.
    d.SetMessageAck(3, true);
    EXPECT_EQ(d.m_abMsgAck[3], 1);
    EXPECT_EQ(Message(std::to_array(d.m_abMsgText[3])), MakeMessage(""));
    EXPECT_FALSE(d.GetMessageAck(3));

    const uint8_t aField[] = {0x10, 0x00};
    std::memcpy(d.m_abMsgText[3] + 2, aField, 2);
    // A lone control byte 0x09 followed by format 0x00 makes a second field that already has bit 0
    // set.
    d.m_abMsgText[3][36] = 0x09;
    d.m_abMsgText[3][37] = 0x00;
    // Bit 0 is set on both control bytes: 0x10 becomes 0x11 and 0x09 stays. Clearing later takes
    // 0x09 to 0x08 and resets the stored flag.
    d.SetMessageAck(3, true);
    EXPECT_EQ(d.m_abMsgText[3][2], 0x11);
    EXPECT_EQ(d.m_abMsgText[3][3], 0x00); // a format byte is no control byte
    EXPECT_EQ(d.m_abMsgText[3][36], 0x09);
    EXPECT_TRUE(d.GetMessageAck(3));
    d.SetMessageAck(3, false);
    EXPECT_EQ(d.m_abMsgText[3][2], 0x10);
    EXPECT_EQ(d.m_abMsgText[3][36], 0x08);
    EXPECT_EQ(d.m_abMsgAck[3], 0);
    EXPECT_FALSE(d.GetMessageAck(3));
    // Indexes outside the record are ignored.
    d.SetMessageAck(80, true);
    EXPECT_FALSE(d.GetMessageAck(-1));
}

// Messages that a file may bring: every operation at every position keeps
// to the 40 bytes, and the walk never lets a field reach into the next row.
TEST(HostileMessage, EveryOperationStaysInsideTheMessage) {
    // Control bytes in last columns, a field crossing rows, zeros in all but each row's last
    // column, alternating 0x1F and high-nibble-F bytes, and fields of codes 6 and 15 overrunning
    // their row and the message's end.
    const Message aHostile[] = {
        ControlByteInLastColumns(),
        FieldCrossingIntoRow2(),
        MakeMessage("...................", "..................."),
        [] {
            Message m;
            for (int k = 0; k < kMessageBytes; ++k)
                m[k] = static_cast<uint8_t>(k % 2 ? 0xF0 + k % 16 : 0x1F);
            return m;
        }(),
        [] {
            Message m = MakeMessage("xxxxxxxxxxxxxx", "xxxxxxxxxxxxxxxx");
            PutField(m, 16, {0x01, 0x60, 0x01});
            PutField(m, 36, {0x1F, 0xFF, 0x00, 0x00});
            return m;
        }(),
    };
    // 0xA5 bytes on both sides of the 40-byte view; a write outside it changes one of them and
    // fails the ASSERTs below.
    constexpr size_t kGuard = 8;
    for (const Message& hostile : aHostile) {
        for (int p = -1; p <= kMessageBytes; ++p) {
            for (int nOp = 0; nOp < 9; ++nOp) {
                std::array<uint8_t, kMessageBytes + 2 * kGuard> ab;
                ab.fill(0xA5);
                std::memcpy(ab.data() + kGuard, hostile.data(), kMessageBytes);
                TdMessage msg(ab.data() + kGuard, kMessageBytes);
                // p = -1 gives column -1 of row 0 and p = 40 gives column 20 of row 1, so the row
                // edits also see columns just outside.
                const int r = p >= kRowBytes ? 1 : 0;
                const int c = p - r * kRowBytes;
                CTdCfgFieldLocation loc = LocateField(msg, p);
                // A found field must start in p's own row, end inside it, and contain p's column.
                if (loc.m_bFound) {
                    EXPECT_EQ(loc.m_nStart / kRowBytes, r);
                    EXPECT_LE(loc.m_nStart % kRowBytes + loc.m_nLength, kRowBytes);
                    EXPECT_TRUE(IsInField(GetMessageRow(msg, r), c));
                }
                switch (nOp) {
                case 0:
                    PlaceField(msg, loc.m_nStart, loc.m_nLength, 0x1150);
                    break;
                case 1:
                    RemoveField(msg, loc.m_nStart, loc.m_nLength);
                    break;
                case 2:
                    TypeChar(GetMessageRow(msg, r), c, 'X', false);
                    break;
                case 3:
                    TypeChar(GetMessageRow(msg, r), c, 'X', true);
                    break;
                case 4:
                    BackspaceChar(GetMessageRow(msg, r), c);
                    break;
                case 5:
                    DeleteChar(GetMessageRow(msg, r), c);
                    break;
                case 6:
                    SetMessageAckBits(msg, true);
                    break;
                case 7:
                    PlaceField(msg, p, 99, 0x1F20);
                    break;
                case 8:
                    RemoveField(msg, p, 99);
                    break;
                }
                for (size_t i = 0; i < kGuard; ++i) {
                    ASSERT_EQ(ab[i], 0xA5) << "op " << nOp << " at " << p;
                    ASSERT_EQ(ab[kGuard + kMessageBytes + i], 0xA5) << "op " << nOp << " at " << p;
                }
                // Whatever happened, the rows can still be walked from column 0.
                for (int q = 0; q < kMessageBytes; ++q) {
                    CTdCfgFieldLocation after = LocateField(msg, q);
                    ASSERT_LE(after.m_nStart % kRowBytes + after.m_nLength, kRowBytes);
                }
            }
        }
    }
}

// The writer labels a message's bytes by the same walk: a field crossing
// into row 2 ends with row 1, a field of an unknown format code keeps its
// six bytes (none of them read as a control byte), and a control byte in
// the last byte stands alone.
TEST(HostileMessage, WriterLabelsFieldsByTheSameWalk) {
    CTdCfgData d;
    // With 40 characters both rows are written; message byte k is declared as VB(32 + k), as byte
    // 18 at VB50.
    d.m_nMsgChars = 40;
    Message msg = MakeMessage("", "");
    PutField(msg, 18, {0x11, 0x21});
    PutField(msg, 20, {0x10, 0x00});
    // Format 0xF3 makes this a six-byte field at 30..35, so the 0x1F at 34 is a value byte.
    PutField(msg, 30, {0x05, 0xF3, 0x01, 0x02, 0x1F, 0x00});
    msg[39] = 0x01;
    std::memcpy(d.m_abMsgText[0], msg.data(), kMessageBytes);
    CTdCfgStringSink sink;
    ASSERT_TRUE(d.WriteAwl(sink));
    std::vector<std::string> aLines;
    std::istringstream in(sink.m_strText);
    for (std::string s; std::getline(in, s);)
        aLines.push_back(s.substr(0, s.find('\r')));
    auto Decl = [&](int a) {
        std::string strStart = "    VB" + std::to_string(a) + " : ";
        for (const std::string& s : aLines) {
            // rfind from position 0 matches only at the line's start; "missing" means no line
            // declares the byte.
            if (s.rfind(strStart, 0) == 0)
                return s.substr(strStart.size());
        }
        return std::string("missing");
    };
    // Labelled bytes get two hex digits and a comment, as 11 here, while plain bytes get neither,
    // as 1 at VB64 and 0 at VB67.
    EXPECT_EQ(Decl(50), "BYTE  := B#16#11;  //Edit Notification DBX50.2;Acknowledgement "
                        "Notification DBX50.1;No Password;");
    EXPECT_EQ(Decl(51), "BYTE  := B#16#21;  //Signed Double Word;1 Digits to the right of the "
                        "decimal;");
    EXPECT_EQ(Decl(52), "BYTE  := B#16#10;  //Edit Notification DBX52.2;No Acknowledgement;No "
                        "Password;");
    EXPECT_EQ(Decl(53), "BYTE  := B#16#00;  //No Data;0 Digits to the right of the decimal;");
    // The unknown code 15 takes code 0's comment plus its digits.
    EXPECT_EQ(Decl(63), "BYTE  := B#16#f3;  //No Data;3 Digits to the right of the decimal;");
    EXPECT_EQ(Decl(64), "BYTE  := B#16#1;");
    EXPECT_EQ(Decl(66), "BYTE  := B#16#1f;");
    EXPECT_EQ(Decl(67), "BYTE  := B#16#0;");
    EXPECT_EQ(Decl(68), "BYTE  := B#16#20;");
    EXPECT_EQ(Decl(71), "BYTE  := B#16#01;  //No Edit;Acknowledgement Notification DBX71.1;No "
                        "Password;");
    EXPECT_EQ(Decl(72), "missing");
}

} // namespace
