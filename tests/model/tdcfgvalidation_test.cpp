// The one judgement of a configuration read from a file: each problem with
// its place and its sentence, and nothing for what the wizard writes.

#include "tdcfgvalidation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One problem a case expects: message is a zero-based index, -1 for settings and layout problems,
// and column is a zero-based byte index, while the sentence counts from 1.
struct Expected {
    ETdCfgProblemPlace ePlace;
    int nMessage;
    int nColumn;
    const char* pszText; // as Describe() gives it
};

TEST(ValidateConfig, NamesEachProblemWhereItLies) {
    struct Case {
        const char* pszName;
        void (*pfnBreak)(CTdCfgData&);
        std::vector<Expected> aWant;
    } const aCases[] = {
        {"the defaults", [](CTdCfgData&) {}, {}},
        {"data block 0",
         [](CTdCfgData& d) { d.m_nDbNumber = 0; },
         {{ETdCfgProblemPlace::Settings, -1, 0, "data block number 0 is not 1..65535"}}},
        {"data block 65536",
         [](CTdCfgData& d) { d.m_nDbNumber = 65536; },
         {{ETdCfgProblemPlace::Settings, -1, 0, "data block number 65536 is not 1..65535"}}},
        {"data block 65535", [](CTdCfgData& d) { d.m_nDbNumber = 65535; }, {}},
        {"language",
         [](CTdCfgData& d) { d.m_nLanguage = 6; },
         {{ETdCfgProblemPlace::Settings, -1, 0, "language index 6 is not 0..5"}}},
        {"overlap",
         [](CTdCfgData& d) { d.m_nEnableStart = 9; },
         {{ETdCfgProblemPlace::Layout, -1, 0, "layout: enable flags overlap the parameter block"}}},
        {"field cut by its row's end",
         [](CTdCfgData& d) {
             // Forty characters make two 20-byte rows, so bytes 18 and 19 are the last two of row
             // 1; the problem's column is 18, shown as column 19.
             d.m_nMsgChars = 40;
             d.m_abMsgText[0][18] = 0x10; // a signed word needs 4 bytes, 2 are left
             d.m_abMsgText[0][19] = 0x10;
         },
         {{ETdCfgProblemPlace::Message, 0, 18,
           "message 1: the field at row 1, column 19 is cut by the end of its row"}}},
        {"format code 6",
         [](CTdCfgData& d) {
             // The expected sentences take the format code from the format byte's high half (0x60
             // gives 6) and the digit count from its low half (0x18 gives 8, 0x17 gives 7).
             d.m_abMsgText[0][0] = 0x10;
             d.m_abMsgText[0][1] = 0x60;
         },
         {{ETdCfgProblemPlace::Message, 0, 0,
           "message 1: the field at row 1, column 1 has format code 6, which names no format"}}},
        {"8 digits",
         [](CTdCfgData& d) {
             d.m_abMsgText[0][0] = 0x10;
             d.m_abMsgText[0][1] = 0x18;
         },
         {{ETdCfgProblemPlace::Message, 0, 0,
           "message 1: the field at row 1, column 1 has 8 digits, more than 7"}}},
        {"7 digits",
         [](CTdCfgData& d) {
             d.m_abMsgText[0][0] = 0x10;
             d.m_abMsgText[0][1] = 0x17;
         },
         {}},
        {"a message beyond the count is not judged",
         [](CTdCfgData& d) {
             // Message 2 holds a format code that would be reported, yet the expected list is
             // empty, because only messages within the count are judged.
             d.m_abMsgText[1][0] = 0x10;
             d.m_abMsgText[1][1] = 0x60;
         },
         {}},
        {"settings first, then the messages",
         [](CTdCfgData& d) {
             // A settings problem and a message problem together must come back in this order:
             // settings first, then the message.
             d.m_nDbNumber = 0;
             d.m_abMsgText[0][5] = 0x10;
             d.m_abMsgText[0][6] = 0x60;
         },
         {{ETdCfgProblemPlace::Settings, -1, 0, "data block number 0 is not 1..65535"},
          {ETdCfgProblemPlace::Message, 0, 5,
           "message 1: the field at row 1, column 6 has format code 6, which names no format"}}},
    };
    // Each case starts from a default record and breaks only what its function changes; the
    // default record alone must give no problem.
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CTdCfgData d;
        c.pfnBreak(d);
        const std::vector<CTdCfgProblem> aGot = ValidateConfig(d);
        // ASSERT stops the case before the loop below could index aWant past its end.
        ASSERT_EQ(aGot.size(), c.aWant.size());
        for (size_t i = 0; i < aGot.size(); ++i) {
            EXPECT_EQ(aGot[i].m_ePlace, c.aWant[i].ePlace);
            EXPECT_EQ(aGot[i].m_nMessage, c.aWant[i].nMessage);
            EXPECT_EQ(aGot[i].m_nColumn, c.aWant[i].nColumn);
            EXPECT_EQ(aGot[i].Describe(), c.aWant[i].pszText);
        }
    }
}

} // namespace
