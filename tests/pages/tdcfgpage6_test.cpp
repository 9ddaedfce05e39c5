/*
 * Tests page 6 of the configuration wizard, where the user places three regions inside the data
 * block: the parameter block, the message enable flags and the message definitions. Each test
 * starts the wizard on that page with a record built by Layout. It then drives the edits, spins
 * and wizard buttons, and reads back the page texts, the active page, the focus and the wizard's
 * record. A CTdModalScript in scope collects every message box the page raises and hands out the
 * answers queued with Answer. An answer must therefore be queued before the Next, Back or key
 * press that brings up its box. Tests that loop reset m_pWizard after each case so the next start
 * gets a new wizard.
 */
#include "pagefixture.h"
#include "resource.h"
#include "tdmodalscript.h"
#include "tdqtspin.h"
#include "tdqtwindow.h"
#include "tdspin.h"

#include <optional>
#include <random>
#include <string>

namespace {

// Index of page 6 among the pages, counted from 0.
constexpr int kPage6 = 5;

// Exact texts the page's message boxes must show; the past-end message is built per case instead,
// since its upper bound depends on the region's length.
const char kOverlap[] = "Overlapping addresses";
const char kAskPointer[] = "Place block offset at DBW0?";
const char kRange[] = "Please enter an integer between 0 and 65535.";
const char kInteger[] = "Please enter an integer.";

// A record with the sizes that decide the layout and the three starts.
CTdCfgData Layout(int nCharSet, bool bPassword, int nMsgCount, int nMsgChars, int nBlock,
                  int nEnable, int nMsg) {
    // Only these seven fields are set; every other field keeps the CTdCfgData default.
    CTdCfgData data;
    data.m_nCharSet = nCharSet;
    data.m_bPassword = bPassword;
    data.m_nMsgCount = nMsgCount;
    data.m_nMsgChars = nMsgChars;
    data.m_nBlockStart = nBlock;
    data.m_nEnableStart = nEnable;
    data.m_nMsgStart = nMsg;
    return data;
}

class Page6Test : public PageTest {
protected:
    // Shorthand for the driver's text of any control, used here for the labels and intros.
    static std::string Text(int nId) { return Driver().GetText(nId); }
    // Types into the three edits in the order block, flags, messages, replacing what they held;
    // the page reads them in the reverse order when leaving, and that order decides which fault is
    // reported.
    static void TypeLayout(const char* pszBlock, const char* pszEnable, const char* pszMsg) {
        TypeOver(IDC_P6_BLOCK, pszBlock);
        TypeOver(IDC_P6_ENABLE, pszEnable);
        TypeOver(IDC_P6_MSG, pszMsg);
    }
};

TEST_F(Page6Test, ShowsTheSizesOfTheRegions) {
    CTdModalScript script;
    CTdCfgWizard& wizard = StartOnPage(6, Taking(Layout(0, false, 1, 20, 0, 12, 32)));
    // With character set 0 and no password the parameter block is 14 bytes, and the label and
    // intro quote that size.
    EXPECT_EQ(Text(IDC_P6_BLOCK_LABEL), "Starting byte for 14 byte parameter block");
    EXPECT_EQ(Text(IDC_P6_BLOCK_INTRO),
              "You have to define the offset inside the data block DB1, where the 14 byte "
              "parameter definition will be located. Usually it is placed at offset 0 (DBB0).");
    // One message needs one byte of enable flags, and 1 × 20 characters give the 20 bytes of
    // message definitions checked next.
    EXPECT_EQ(Text(IDC_P6_ENABLE_INTRO),
              "You have configured 1 message(s) requiring 1 byte(s) for message enable flags.\n"
              "You have to define the offset in the data block, where the message enable flags "
              "will be located.");
    EXPECT_EQ(Text(IDC_P6_MSG_INTRO),
              "You have configured 1 message(s) requiring 20 byte(s) for the message "
              "definitions.\nYou have to define the offset in the data block, where the messsage "
              "definitions will be located.\n");
    EXPECT_EQ(Driver().GetText(IDC_P6_BLOCK), "0");
    // The record's flags start 12 lies below the 14-byte block size, so the edit shows it moved to
    // 0 + 14 = 14; the message start 32 is shown as it is.
    EXPECT_EQ(Driver().GetText(IDC_P6_ENABLE), "14");
    EXPECT_EQ(Driver().GetText(IDC_P6_MSG), "32");
    // A middle page: back and next are enabled, finish is not.
    EXPECT_TRUE(Driver().IsWizardButtonEnabled("back"));
    EXPECT_TRUE(Driver().IsWizardButtonEnabled("next"));
    EXPECT_FALSE(Driver().IsWizardButtonEnabled("finish"));
    // Showing the page moves nothing in the record.
    EXPECT_EQ(wizard.m_data.m_nEnableStart, 12);
    // The block at 0: no question, and the moved flags are stored.
    wizard.m_data.m_bBlockPointer = true;
    // Leaving stores the edits, so the moved flags start reaches the record only now; with the
    // block at 0 no pointer question comes, and the pointer set just before is cleared.
    Next();
    EXPECT_EQ(Driver().GetActivePage(), kPage6 + 1);
    EXPECT_TRUE(script.GetBoxes().empty());
    EXPECT_EQ(wizard.m_data.m_nBlockStart, 0);
    EXPECT_EQ(wizard.m_data.m_nEnableStart, 14);
    EXPECT_EQ(wizard.m_data.m_nMsgStart, 32);
    EXPECT_FALSE(wizard.m_data.m_bBlockPointer);
}

// The texts follow character set, password, count, size and data block on
// every visit; flags that start below the block size move behind the block.
TEST_F(Page6Test, ActivationFollowsTheRecord) {
    // One row per record: the inputs, then the expected block size, flag bytes and shown flags
    // start. The rows show character sets 3 and 4 giving 10 bytes, or 12 with a password, and the
    // other sets giving 14. Flag bytes are the message count divided by 8 and rounded up, so 9
    // messages need 2 and 17 need 3.
    struct Case {
        int nCharSet;
        bool bPassword;
        int nMsgCount;
        int nMsgChars;
        int nDbNumber;
        int nBlock;
        int nEnable;
        int nBlockSize;
        int nEnableBytes;
        const char* pszEnableShown;
    } const aCases[] = {
        {3, false, 1, 20, 1, 0, 12, 10, 1, "12"},   {3, true, 1, 20, 1, 0, 12, 12, 1, "12"},
        {4, true, 80, 40, 7, 0, 14, 12, 10, "14"},  {4, false, 8, 20, 2, 0, 9, 10, 1, "10"},
        {256, false, 9, 20, 32, 0, 5, 14, 2, "14"}, {1, true, 16, 40, 1, 50, 20, 14, 2, "20"},
        {2, false, 3, 40, 1, 50, 3, 14, 1, "64"},   {0, false, 17, 20, 1, 0, 13, 14, 3, "14"},
        {3, false, 1, 20, 1, 100, 10, 10, 1, "10"}, {3, false, 1, 20, 1, 100, -4, 10, 1, "110"},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(std::to_string(c.nCharSet) + " " + std::to_string(c.nEnable));
        CTdModalScript script;
        // The message start 500 lies behind every region in the table and must come back
        // unchanged.
        CTdCfgData data =
            Layout(c.nCharSet, c.bPassword, c.nMsgCount, c.nMsgChars, c.nBlock, c.nEnable, 500);
        // The data block number shows up in the block intro right after DB.
        data.m_nDbNumber = c.nDbNumber;
        StartOnPage(6, Taking(data));
        const std::string strSize = std::to_string(c.nBlockSize);
        const std::string strCount = std::to_string(c.nMsgCount);
        EXPECT_EQ(Text(IDC_P6_BLOCK_LABEL),
                  "Starting byte for " + strSize + " byte parameter block");
        EXPECT_TRUE(Text(IDC_P6_BLOCK_INTRO)
                        .starts_with("You have to define the offset inside the data block DB" +
                                     std::to_string(c.nDbNumber) + ", where the " + strSize +
                                     " byte parameter"));
        EXPECT_TRUE(Text(IDC_P6_ENABLE_INTRO)
                        .starts_with("You have configured " + strCount + " message(s) requiring " +
                                     std::to_string(c.nEnableBytes) +
                                     " byte(s) for message enable flags.\n"));
        // Message definition bytes are count times characters, for example 80 × 40 = 3200.
        EXPECT_TRUE(Text(IDC_P6_MSG_INTRO)
                        .starts_with("You have configured " + strCount + " message(s) requiring " +
                                     std::to_string(c.nMsgCount * c.nMsgChars) +
                                     " byte(s) for the message definitions.\n"));
        EXPECT_EQ(Driver().GetText(IDC_P6_BLOCK), std::to_string(c.nBlock));
        // Flags move only when their start is below the block size, not below the block's end:
        // with a 14-byte block at 50, a start of 20 stays while 3 becomes 50 + 14 = 64, and -4
        // with a 10-byte block at 100 becomes 110.
        EXPECT_EQ(Driver().GetText(IDC_P6_ENABLE), c.pszEnableShown);
        EXPECT_EQ(Driver().GetText(IDC_P6_MSG), "500");
        // Drops this row's wizard so the next StartOnPage begins with a new one.
        m_pWizard.reset();
    }
}

// How a leave must end; every value but Pass is a refusal with one error box.
enum class Outcome {
    Pass,
    Overlap,
    Range,   // a start outside 0 to 65535
    PastEnd, // a region reaching past byte 65535
    Integer,
};

// One leave to try: the sizes that fix the region lengths, the three texts typed into the edits
// and the expected result. The password is off in every row, so character set 0 gives a 14-byte
// block and set 3 a 10-byte one.
struct LeaveCase {
    const char* pszWhat;
    int nCharSet;
    int nMsgCount;
    int nMsgChars;
    const char* pszBlock;
    const char* pszEnable;
    const char* pszMsg;
    std::optional<int> nAnswer; // answer to the pointer question, when it is asked
    Outcome eOutcome;
    int nFocusId;      // control with the focus after a refusal
    int nMaxStart = 0; // with PastEnd: the highest start the region allows
};

// Every check of leaving, by Next and by Back alike: a refused layout keeps
// the user on the page with one message (after the question, when the pointer
// word is what collides) and the record as it was; an accepted one is stored
// and is one the writer can lay out.
TEST_F(Page6Test, LeavingChecksTheLayout) {
    constexpr int kEnable = IDC_P6_ENABLE;
    // With 16 messages the flags take 2 bytes, so flags at 30 fit before messages at 32 while
    // flags at 31 reach byte 32. The pointer word takes bytes 0 and 1, so with it a block, flags
    // or messages start of 0 or 1 collides, while a block or messages at 2 fit. A past-end row's
    // highest start is 65536 less the region length: 65526 for a 10-byte block, 62336 for 3200
    // message bytes, 65534 for 2 flag bytes.
    const LeaveCase aCases[] = {
        {"flags inside the block", 0, 1, 20, "0", "12", "32", {}, Outcome::Overlap, kEnable},
        {"80 messages of 40 behind flags", 0, 80, 40, "0", "14", "32", {}, Outcome::Pass, 0},
        {"flags 30 and 31 before messages", 0, 16, 20, "0", "30", "32", {}, Outcome::Pass, 0},
        {"flags 31 and 32 into messages",
         0,
         16,
         20,
         "0",
         "31",
         "32",
         {},
         Outcome::Overlap,
         kEnable},
        {"block and messages share a byte",
         0,
         1,
         20,
         "0",
         "100",
         "10",
         {},
         Outcome::Overlap,
         kEnable},
        {"block wholly inside messages",
         0,
         80,
         40,
         "100",
         "4000",
         "0",
         {},
         Outcome::Overlap,
         kEnable},
        {"flags wholly inside messages", 0, 8, 20, "0", "50", "40", {}, Outcome::Overlap, kEnable},
        {"block at 100, pointer", 0, 1, 20, "100", "14", "32", TDID_YES, Outcome::Pass, 0},
        {"block at 100, no pointer", 0, 1, 20, "100", "14", "32", TDID_NO, Outcome::Pass, 0},
        {"messages in front of the block", 0, 1, 20, "100", "14", "20", TDID_YES, Outcome::Pass, 0},
        {"flags behind the messages", 3, 1, 20, "0", "200", "14", {}, Outcome::Pass, 0},
        {"block at 2, pointer", 3, 1, 20, "2", "20", "40", TDID_YES, Outcome::Pass, 0},
        {"block at 1, no pointer", 3, 1, 20, "1", "20", "40", TDID_NO, Outcome::Pass, 0},
        {"block at 1, pointer", 3, 1, 20, "1", "20", "40", TDID_YES, Outcome::Overlap, kEnable},
        {"flags at 0, pointer", 3, 1, 20, "100", "0", "40", TDID_YES, Outcome::Overlap, kEnable},
        {"flags at 0, no pointer", 3, 1, 20, "100", "0", "40", TDID_NO, Outcome::Pass, 0},
        {"flags at 1, pointer", 3, 1, 20, "100", "1", "40", TDID_YES, Outcome::Overlap, kEnable},
        {"messages at 0, pointer", 3, 1, 20, "100", "50", "0", TDID_YES, Outcome::Overlap, kEnable},
        {"messages at 2, pointer", 3, 1, 20, "100", "50", "2", TDID_YES, Outcome::Pass, 0},
        {"block ends at the last byte", 3, 1, 20, "65526", "65524", "0", TDID_NO, Outcome::Pass, 0},
        {"messages end at the last byte", 0, 1, 20, "0", "14", "65516", {}, Outcome::Pass, 0},
        {"block ends past the last byte",
         3,
         1,
         20,
         "65527",
         "14",
         "32",
         {},
         Outcome::PastEnd,
         IDC_P6_BLOCK,
         65526},
        {"80 messages of 40 end past it",
         0,
         80,
         40,
         "0",
         "14",
         "62337",
         {},
         Outcome::PastEnd,
         IDC_P6_MSG,
         62336},
        {"16 flags end past it",
         0,
         16,
         20,
         "0",
         "65535",
         "32",
         {},
         Outcome::PastEnd,
         kEnable,
         65534},
        {"negative message start", 0, 1, 20, "0", "14", "-1", {}, Outcome::Range, IDC_P6_MSG},
        {"flags beyond a word", 0, 1, 20, "0", "65536", "32", {}, Outcome::Range, kEnable},
        {"block beyond a word", 0, 1, 20, "70000", "14", "32", {}, Outcome::Range, IDC_P6_BLOCK},
        {"most negative block",
         0,
         1,
         20,
         "-2147483648",
         "14",
         "32",
         {},
         Outcome::Range,
         IDC_P6_BLOCK},
        {"negative block, flags", 0, 1, 20, "-14", "0", "32", {}, Outcome::Range, IDC_P6_BLOCK},
        {"messages no integer", 0, 1, 20, "0", "14", "abc", {}, Outcome::Integer, IDC_P6_MSG},
        {"empty flags", 0, 1, 20, "0", "", "32", {}, Outcome::Integer, kEnable},
        // The edits are read in the order messages, flags, block; a text that
        // is no integer is found before any offset out of range.
        {"two offsets out of range", 0, 1, 20, "70000", "14", "-1", {}, Outcome::Range, IDC_P6_MSG},
        {"no integer after a range fault",
         0,
         1,
         20,
         "x",
         "14",
         "-1",
         {},
         Outcome::Integer,
         IDC_P6_BLOCK},
        {"no integer and a range fault",
         0,
         1,
         20,
         "0",
         "x",
         "99999",
         {},
         Outcome::Integer,
         kEnable},
    };
    // Next and Back run the same checks, so every row is tried both ways.
    for (bool bBack : {false, true}) {
        for (const LeaveCase& c : aCases) {
            SCOPED_TRACE(std::string(c.pszWhat) + (bBack ? ", back" : ", next"));
            // A record layout that every case changes, with the pointer set.
            CTdCfgData data = Layout(c.nCharSet, false, c.nMsgCount, c.nMsgChars, 5000, 6000, 7000);
            data.m_bBlockPointer = true;
            CTdModalScript script;
            CTdCfgWizard& wizard = StartOnPage(6, Taking(data));
            TypeLayout(c.pszBlock, c.pszEnable, c.pszMsg);
            // Queued before the leave because the question comes up during Next or Back. Rows
            // without an answer, such as the block wholly inside messages, show that range,
            // past-end and overlap faults among the regions are refused before any question.
            if (c.nAnswer)
                script.Answer(*c.nAnswer);
            if (bBack)
                Back();
            else
                Next();
            const std::vector<CTdMsgBoxRequest>& aBoxes = script.GetBoxes();
            size_t nBox = 0;
            // An expected question is the first box, yes/no with a stop icon, and any error box
            // follows it.
            if (c.nAnswer) {
                ASSERT_GE(aBoxes.size(), 1u);
                EXPECT_EQ(aBoxes[0].strText, kAskPointer);
                EXPECT_EQ(aBoxes[0].nType, TDMB_YESNO | TDMB_ICONSTOP);
                nBox = 1;
            }
            const CTdCfgData& result = wizard.m_data;
            if (c.eOutcome == Outcome::Pass) {
                EXPECT_EQ(aBoxes.size(), nBox);
                EXPECT_EQ(Driver().GetActivePage(), bBack ? kPage6 - 1 : kPage6 + 1);
                // Accepted texts are stored as typed; stoi reads the same integers the page took.
                EXPECT_EQ(result.m_nBlockStart, std::stoi(c.pszBlock));
                EXPECT_EQ(result.m_nEnableStart, std::stoi(c.pszEnable));
                EXPECT_EQ(result.m_nMsgStart, std::stoi(c.pszMsg));
                // Only a yes sets the pointer; a block at 0 asks nothing and clears the pointer
                // the record started with.
                EXPECT_EQ(result.m_bBlockPointer, c.nAnswer == TDID_YES);
                std::string strReason;
                // Every accepted layout must also pass the writer's IsWritable check; the reason
                // string tells why if not.
                EXPECT_TRUE(result.IsWritable(&strReason)) << strReason;
            } else {
                // Exactly one box beyond the question: the error.
                ASSERT_EQ(aBoxes.size(), nBox + 1);
                const CTdMsgBoxRequest& box = aBoxes[nBox];
                switch (c.eOutcome) {
                case Outcome::Overlap:
                    EXPECT_EQ(box.strText, kOverlap);
                    EXPECT_EQ(box.nType, TDMB_OK | TDMB_ICONSTOP);
                    break;
                case Outcome::Range:
                    EXPECT_EQ(box.strText, kRange);
                    break;
                case Outcome::PastEnd:
                    EXPECT_EQ(box.strText, "Please enter an integer between 0 and " +
                                               std::to_string(c.nMaxStart) + ".");
                    break;
                // Outcome::Integer is the only value that reaches here.
                default:
                    EXPECT_EQ(box.strText, kInteger);
                }
                // A refusal stays on page 6 with the focus in the edit the row names; in every
                // overlap row that is the flags edit, whichever regions collide.
                EXPECT_EQ(Driver().GetActivePage(), kPage6);
                EXPECT_EQ(Driver().GetFocusId(), c.nFocusId);
                // Nothing typed reaches the record, and the pointer set at the start stays set
                // even after a yes.
                EXPECT_EQ(result.m_nBlockStart, 5000);
                EXPECT_EQ(result.m_nEnableStart, 6000);
                EXPECT_EQ(result.m_nMsgStart, 7000);
                EXPECT_TRUE(result.m_bBlockPointer);
            }
            m_pWizard.reset();
        }
    }
}

// The question comes on every successful leave while the block does not
// start at 0, and the last answer counts; a block at 0 clears the pointer.
TEST_F(Page6Test, EveryLeaveAsksForThePointerAgain) {
    CTdModalScript script;
    // Block at 100 with character set 3, so every successful leave of page 6 asks the question.
    CTdCfgWizard& wizard = StartOnPage(6, Taking(Layout(3, false, 1, 20, 100, 14, 32)));
    script.Answer(TDID_YES);
    Next();
    ASSERT_EQ(Driver().GetActivePage(), kPage6 + 1);
    EXPECT_TRUE(wizard.m_data.m_bBlockPointer);
    // Back from page 7 returns to page 6, whose edits show the stored block start.
    Back();
    EXPECT_EQ(Driver().GetText(IDC_P6_BLOCK), "100");
    script.Answer(TDID_NO);
    // Leaving by Back asks too, and this no clears the pointer stored by the earlier yes.
    Back();
    ASSERT_EQ(Driver().GetActivePage(), kPage6 - 1);
    EXPECT_FALSE(wizard.m_data.m_bBlockPointer);
    // This Next only enters page 6; the question belongs to leaving it, so the answer is queued
    // afterwards.
    Next();
    script.Answer(TDID_YES);
    Next();
    EXPECT_TRUE(wizard.m_data.m_bBlockPointer);
    // Three questions so far, one per leave of page 6.
    EXPECT_EQ(script.GetBoxes().size(), 3u);
    Back();
    // With the block moved to 0 the next leave asks nothing and clears the pointer again.
    TypeOver(IDC_P6_BLOCK, "0");
    Next();
    EXPECT_EQ(script.GetBoxes().size(), 3u);
    EXPECT_EQ(Driver().GetActivePage(), kPage6 + 1);
    EXPECT_FALSE(wizard.m_data.m_bBlockPointer);
    EXPECT_EQ(wizard.m_data.m_nBlockStart, 0);
}

// One step: the text typed first, the step the spin reports and the text the edit must show after
// it.
struct SpinCase {
    const char* pszTyped;
    int nDelta; // as the spin reports it: -1 the up arrow, +1 the down arrow
    const char* pszShown;
};

// The block spin stops at 0 and never on byte 1; the other two stop only at
// 0. Spinning never reports a range: only leaving does.
TEST_F(Page6Test, SpinsStepTheOffsets) {
    // From 0 one step up shows 2 because byte 1 is skipped, and from 4 three steps down would
    // reach 1 and show 0. Steps stop at 0 from below but not at 65535 from above, and 2147483647
    // stays as it is on a step up.
    const SpinCase aBlockCases[] = {
        {"0", -1, "2"},           {"2", +1, "0"},
        {"0", +1, "0"},           {"2", -1, "3"},
        {"1", -1, "2"},           {"1", +1, "0"},
        {"3", +1, "2"},           {"-5", -1, "0"},
        {"-1", -2, "3"},          {"3", +2, "0"},
        {"0", -5, "5"},           {"65535", -1, "65536"},
        {"4", +3, "0"},           {"2147483647", -1, "2147483647"},
        {"-2147483648", +1, "0"},
    };
    // No byte is skipped here: 0 up one shows 1. -3 up one shows 0, not 1, so a negative text is
    // stepped first and then raised to 0.
    const SpinCase aOffsetCases[] = {
        {"0", +1, "0"},
        {"1", +1, "0"},
        {"0", -1, "1"},
        {"2", +1, "1"},
        {"70000", -1, "70001"},
        {"-3", -1, "0"},
        {"2147483647", -1, "2147483647"},
        {"10", +4, "6"},
    };
    CTdModalScript script;
    // Each row types its own text before stepping, so the record's starts matter little here.
    CTdCfgWizard& wizard = StartOnPage(6, Taking(Layout(3, false, 1, 20, 0, 14, 32)));
    auto Step = [&](int nSpinId, int nEditId, const SpinCase& c) {
        TypeOver(nEditId, c.pszTyped);
        // The spin is fetched from the page so a step larger than one can be sent as its deltaPos
        // signal.
        auto* pSpin = GetTdQtDlgItemAs<CTdSpin>(wizard.m_page6, nSpinId);
        if (c.nDelta == -1 || c.nDelta == 1)
            ClickSpin(nSpinId, c.nDelta);
        else
            // A larger step, as while an arrow is held: the driver has no
            // verb for it, so the spin reports it directly.
            emit pSpin->deltaPos(c.nDelta);
        EXPECT_EQ(Driver().GetText(nEditId), c.pszShown)
            << nEditId << ": " << c.pszTyped << " " << c.nDelta;
    };
    for (const SpinCase& c : aBlockCases)
        Step(IDC_P6_BLOCK_SPIN, IDC_P6_BLOCK, c);
    // The flags and messages spins share the rows, each stepping its own edit.
    for (const SpinCase& c : aOffsetCases) {
        Step(IDC_P6_ENABLE_SPIN, IDC_P6_ENABLE, c);
        Step(IDC_P6_MSG_SPIN, IDC_P6_MSG, c);
    }
    // No step raised a box, even for texts outside 0 to 65535.
    EXPECT_TRUE(script.GetBoxes().empty());

    // A step shows the other offsets as taken and leaves them alone.
    TypeLayout(" 1 ", "20", "40");
    ClickSpin(IDC_P6_ENABLE_SPIN, -1);
    EXPECT_EQ(Driver().GetText(IDC_P6_BLOCK), "1");
    EXPECT_EQ(Driver().GetText(IDC_P6_ENABLE), "21");
    EXPECT_EQ(Driver().GetText(IDC_P6_MSG), "40");
    // No integer in the messages edit, read first: the message, and the
    // step applies to the flags start last taken, 21, not to the typed 30.
    TypeLayout("1", "30", "abc");
    ClickSpin(IDC_P6_ENABLE_SPIN, -1);
    EXPECT_EQ(script.GetLastText(), kInteger);
    EXPECT_EQ(Driver().GetText(IDC_P6_ENABLE), "22");
    // The messages edit gets back 40, the value last taken, in place of abc.
    EXPECT_EQ(Driver().GetText(IDC_P6_MSG), "40");
    // The only box of the whole test.
    EXPECT_EQ(script.GetBoxes().size(), 1u);
}

// From the keyboard: Tab goes through block, flags and messages in that
// order, Up and Down in each edit step it, Enter presses Next.
TEST_F(Page6Test, WorksFromTheKeyboard) {
    CTdModalScript script;
    CTdCfgWizard& wizard = StartOnPage(6, Taking(Layout(3, false, 1, 20, 0, 14, 32)));
    // The focus starts in the block edit when the page is shown.
    ASSERT_EQ(Driver().GetFocusId(), IDC_P6_BLOCK);
    // Up in the edit acts as the spin's up arrow, so 0 skips byte 1 and shows 2.
    Driver().PressKey(ETdKey::Up);
    EXPECT_EQ(Driver().GetText(IDC_P6_BLOCK), "2");
    Driver().PressKey(ETdKey::Tab);
    ASSERT_EQ(Driver().GetFocusId(), IDC_P6_ENABLE);
    // Two steps down take the flags from 14 to 12, right behind the 10-byte block at bytes 2 to
    // 11.
    Driver().PressKey(ETdKey::Down);
    Driver().PressKey(ETdKey::Down);
    EXPECT_EQ(Driver().GetText(IDC_P6_ENABLE), "12");
    Driver().PressKey(ETdKey::Tab);
    ASSERT_EQ(Driver().GetFocusId(), IDC_P6_MSG);
    Driver().PressKey(ETdKey::Up);
    EXPECT_EQ(Driver().GetText(IDC_P6_MSG), "33");
    // Shift+Tab walks the order backwards.
    Driver().PressKey(ETdKey::Tab, TDMOD_SHIFT);
    EXPECT_EQ(Driver().GetFocusId(), IDC_P6_ENABLE);
    // The block at 2 makes leaving ask the question, so its answer is queued before Enter.
    script.Answer(TDID_YES);
    Driver().PressKey(ETdKey::Enter);
    EXPECT_EQ(Driver().GetActivePage(), kPage6 + 1);
    EXPECT_EQ(script.GetLastText(), kAskPointer);
    EXPECT_EQ(wizard.m_data.m_nBlockStart, 2);
    EXPECT_EQ(wizard.m_data.m_nEnableStart, 12);
    EXPECT_EQ(wizard.m_data.m_nMsgStart, 33);
    EXPECT_TRUE(wizard.m_data.m_bBlockPointer);
}

// Over random layouts and sizes, the page accepts exactly the layouts that
// the writer can lay out, with the pointer word as answered.
TEST_F(Page6Test, AcceptsExactlyTheWritableLayouts) {
    // A fixed seed, so every run tries the same 300 layouts.
    std::mt19937 rng(6);
    auto Pick = [&rng](int nLow, int nHigh) {
        return std::uniform_int_distribution<int>(nLow, nHigh)(rng);
    };
    // Offsets are mostly 0 to 150, where regions collide often; one in ten is negative and one in
    // ten lies around 65535, so the range and past-end checks come up.
    auto PickOffset = [&] {
        switch (Pick(0, 9)) {
        case 0:
            return Pick(-3, -1);
        case 1:
            return Pick(65530, 65540);
        default:
            return Pick(0, 150);
        }
    };
    CTdModalScript script;
    CTdCfgWizard& wizard = StartOnPage(6);
    int nAccepted = 0;
    // One wizard serves all rounds. Sizes are changed in its record while page 6 is shown, and the
    // leave must judge the layout by these sizes.
    for (int i = 0; i < 300; ++i) {
        CTdCfgData& data = wizard.m_data;
        // Half the rounds use character set 3, giving a 10- or 12-byte block by password, the rest
        // sets 0 to 2, giving 14.
        data.m_nCharSet = Pick(0, 1) ? 3 : Pick(0, 2);
        data.m_bPassword = Pick(0, 1);
        data.m_nMsgCount = Pick(1, 12);
        data.m_nMsgChars = Pick(0, 1) ? 20 : 40;
        // The record as the previous round left it, which a refusal must keep.
        const CTdCfgData before = data;
        CTdCfgData expected = data;
        expected.m_nBlockStart = PickOffset();
        expected.m_nEnableStart = PickOffset();
        expected.m_nMsgStart = PickOffset();
        const bool bYes = Pick(0, 1);
        // Only a yes with the block beyond 0 sets the pointer, since a block at 0 asks nothing and
        // clears it.
        expected.m_bBlockPointer = bYes && expected.m_nBlockStart > 0;
        TypeLayout(std::to_string(expected.m_nBlockStart).c_str(),
                   std::to_string(expected.m_nEnableStart).c_str(),
                   std::to_string(expected.m_nMsgStart).c_str());
        const size_t nBoxesBefore = script.GetBoxes().size();
        // One answer per round, taken by the first box that comes up, be it the question or an
        // error.
        script.Answer(bYes ? TDID_YES : TDID_NO);
        Next();
        // The writer's own check on the intended layout is the reference the page must match.
        const bool bWritable = expected.IsWritable();
        SCOPED_TRACE(i);
        // The page moves on exactly when the layout is writable; a failure prints the layout and
        // sizes of its round.
        ASSERT_EQ(Driver().GetActivePage() == kPage6 + 1, bWritable)
            << expected.m_nBlockStart << " " << expected.m_nEnableStart << " "
            << expected.m_nMsgStart << " pointer " << bYes << " size " << data.GetBlockLength()
            << " count " << data.m_nMsgCount << " chars " << data.m_nMsgChars;
        if (bWritable) {
            ++nAccepted;
            EXPECT_EQ(data.m_nBlockStart, expected.m_nBlockStart);
            EXPECT_EQ(data.m_nEnableStart, expected.m_nEnableStart);
            EXPECT_EQ(data.m_nMsgStart, expected.m_nMsgStart);
            EXPECT_EQ(data.m_bBlockPointer, expected.m_bBlockPointer);
            // Back to page 6 for the next round.
            Back();
        } else {
            EXPECT_EQ(data.m_nBlockStart, before.m_nBlockStart);
            EXPECT_EQ(data.m_nEnableStart, before.m_nEnableStart);
            EXPECT_EQ(data.m_nMsgStart, before.m_nMsgStart);
            EXPECT_EQ(data.m_bBlockPointer, before.m_bBlockPointer);
        }
        // Every box takes the scripted answer; a leave without any box
        // (block at 0, accepted) leaves it unused.
        if (script.GetBoxes().size() == nBoxesBefore)
            script.RunMessageBox({"unused", {}, TDMB_YESNO});
        // Each round must end on page 6 again.
        ASSERT_EQ(Driver().GetActivePage(), kPage6);
    }
    // Both outcomes came up often enough to mean something.
    EXPECT_GT(nAccepted, 20);
    EXPECT_LT(nAccepted, 280);
}

} // namespace
