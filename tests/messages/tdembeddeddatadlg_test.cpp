#include "resource.h"
#include "tdapptitle.h"
#include "tdcfgmessage.h"
#include "tdembeddeddatadlg.h"
#include "tdguitest.h"
#include "tdmodalscript.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>

namespace {

const std::string kNoRoom = "There is no enough room for your selection at the current position";

// What the page hands to EditField.
struct Input {
    uint16_t wField = 0;
    int nMsgAddress = 32;
    int nFieldPos = 5;
    int nRoom = 15;
    bool bGlobalPassword = true;
    int nGlobalPassword = 1234;
    bool bMsgAck = false;
};

// Runs EditField with a script that drives the open dialog; the script must
// close it (a dialog left open fails the test and is closed with -1).
class EmbeddedDataDlgTest : public CTdGuiTest {
protected:
    int Run(const Input& in, const std::function<void()>& fnAct) {
        m_script.OnDialog([&](QDialog& dlg) {
            QTimer::singleShot(0, &dlg, [&] {
                QtOf(dlg)->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(QtOf(dlg)));
                fnAct();
                if (QtOf(dlg)->isVisible()) {
                    ADD_FAILURE() << "the script left the dialog open";
                    QtOf(dlg)->done(-1);
                }
            });
            return QtOf(dlg)->exec();
        });
        m_wField = in.wField;
        return m_dlg.EditField(m_wField, {in.nMsgAddress, in.nFieldPos, in.nRoom,
                                          in.bGlobalPassword, in.nGlobalPassword, in.bMsgAck});
    }

    // The open dialog is the top window, which the driver works.
    static CTdTestDriver& Driver() { return GetTdTestDriver(); }
    static bool Visible(int nId) { return Driver().IsVisible(nId); }
    static bool Checked(int nId) { return Driver().IsChecked(nId); }
    static std::string Text(int nId) { return Driver().GetText(nId); }
    static std::string DigitsText() { return Driver().GetText(IDC_ED_DIGITS); }
    // Whether the dialog is still open: its OK button shows only then.
    static bool IsOpen() { return Driver().IsVisible(IDC_ED_OK); }
    static void Click(int nId) {
        ASSERT_TRUE(Visible(nId)) << nId;
        EXPECT_TRUE(Driver().ClickControl(nId)) << nId;
    }
    // Replaces the digits as the user would: the focus on the edit, its
    // text selected by keys, deleted and typed anew.
    static void TypeDigits(const char* pszText) {
        ASSERT_TRUE(Driver().FocusControl(IDC_ED_DIGITS));
        Driver().PressKey(ETdKey::Home);
        Driver().PressKey(ETdKey::End, TDMOD_SHIFT);
        Driver().PressKey(ETdKey::Backspace);
        Driver().TypeText(pszText);
    }
    static void Key(ETdKey eKey, unsigned nModifiers = 0) { Driver().PressKey(eKey, nModifiers); }
    static int FocusId() { return Driver().GetFocusId(); }

    CTdModalScript m_script;
    CTdEmbeddedDataDlg m_dlg;
    uint16_t m_wField = 0;
};

// The room check counts 2 bytes for None, 4 for Word and 6 for Double Word.
// A refusal keeps the dialog open, so that a shorter format can be chosen.
TEST_F(EmbeddedDataDlgTest, RoomCheckRefusesWhatDoesNotFitAndStaysOpen) {
    struct Case {
        int nRoom;
        uint16_t wField;
        int nFormatId;
        bool bFits;
    };
    const Case aCases[] = {
        {1, 0x0000, IDC_ED_NONE, false},  {1, 0x0000, IDC_ED_WORD, false},
        {1, 0x0000, IDC_ED_DWORD, false}, {3, 0x0000, IDC_ED_NONE, true},
        {3, 0x0000, IDC_ED_WORD, false},  {3, 0x0000, IDC_ED_DWORD, false},
        {4, 0x0010, IDC_ED_DWORD, false}, {4, 0x0010, IDC_ED_WORD, true},
        {4, 0x0010, IDC_ED_NONE, true},   {6, 0x0000, IDC_ED_DWORD, true},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << "room " << c.nRoom << ", radio " << c.nFormatId);
        const size_t nBoxesBefore = m_script.GetBoxes().size();
        bool bOpenAfterOk = false;
        const int nResult = Run({.wField = c.wField, .nRoom = c.nRoom}, [&] {
            Click(c.nFormatId);
            Click(IDC_ED_OK);
            bOpenAfterOk = IsOpen();
            if (bOpenAfterOk)
                Click(IDC_ED_CANCEL);
        });
        EXPECT_EQ(nResult, c.bFits ? TDIDC_OK : TDIDC_CANCEL);
        EXPECT_EQ(bOpenAfterOk, !c.bFits);
        const auto& aBoxes = m_script.GetBoxes();
        ASSERT_EQ(aBoxes.size(), nBoxesBefore + (c.bFits ? 0 : 1));
        if (!c.bFits) {
            EXPECT_EQ(aBoxes.back().strText, kNoRoom);
            EXPECT_EQ(aBoxes.back().strCaption, GetTdAppTitle());
            EXPECT_EQ(aBoxes.back().nType, TDMB_OK | TDMB_ICONSTOP);
        }
    }
}

// Every format of the model's table, the one tdcfg names and the writer
// comments: the dialog opens with it, takes exactly its length of room,
// shows its value as a word or double word, and hands it back unchanged.
TEST_F(EmbeddedDataDlgTest, EveryFormatOfTheTableAgreesWithTheDialog) {
    for (const CTdCfgFieldFormat& f : GetFieldFormats()) {
        SCOPED_TRACE(std::string(f.m_strName));
        const auto wField = static_cast<uint16_t>(0x1000 | f.m_nCode << 4 | (f.m_nCode ? 2 : 0));
        const int nLength = FieldLength(static_cast<uint8_t>(wField & 0xFF));
        EXPECT_EQ(nLength, 2 + f.m_nValueBytes);
        EXPECT_EQ(f.m_strPlcType.empty(), f.m_nValueBytes == 0);
        for (const int nRoom : {nLength, nLength - 1}) {
            std::string strAddress;
            bool bAddressShown = false;
            const int nResult = Run({.wField = wField, .nRoom = nRoom}, [&] {
                bAddressShown = Visible(IDC_ED_ADDRESS);
                strAddress = Text(IDC_ED_ADDRESS);
                Click(IDC_ED_OK);
                if (IsOpen())
                    Click(IDC_ED_CANCEL);
            });
            EXPECT_EQ(bAddressShown, f.m_nValueBytes > 0);
            if (f.m_nValueBytes > 0) {
                EXPECT_TRUE(strAddress.starts_with(f.m_nValueBytes == 2 ? "DBW" : "DBD"))
                    << strAddress;
            }
            if (nRoom == nLength) {
                EXPECT_EQ(nResult, TDIDC_OK);
                EXPECT_EQ(m_wField, wField);
            } else {
                EXPECT_EQ(nResult, TDIDC_CANCEL);
                EXPECT_EQ(m_script.GetLastText(), kNoRoom);
            }
        }
    }
}

// A Word field between two others (room 4): Double Word is refused, then None
// is accepted in the same session.
TEST_F(EmbeddedDataDlgTest, RefusedFormatCanBeShortenedBeforeOk) {
    const int nResult = Run({.wField = 0x1013, .nRoom = 4}, [&] {
        Click(IDC_ED_DWORD);
        Click(IDC_ED_OK);
        Click(IDC_ED_NONE);
        Click(IDC_ED_OK);
    });
    EXPECT_EQ(nResult, TDIDC_OK);
    EXPECT_EQ(m_script.GetLastText(), kNoRoom);
    EXPECT_EQ(m_wField, 0x1000);
}

// The dialog opens with the field's formats, digits and flags, and with
// exactly the controls that these call for.
TEST_F(EmbeddedDataDlgTest, OpensWithTheFieldOfTheHeadWord) {
    struct Case {
        uint16_t wField;
        bool bGlobalPassword;
        bool bMsgAck;
        int nDataId;
        int nDisplayId;
        const char* pszDigits;
        bool bEdit;
        bool bPassword;
    };
    const Case aCases[] = {
        {0x0000, true, false, IDC_ED_NONE, IDC_ED_SIGNED, "0", false, false},
        {0x0000, true, true, IDC_ED_NONE, IDC_ED_SIGNED, "0", false, false},
        {0x0011, true, false, IDC_ED_WORD, IDC_ED_SIGNED, "1", false, false},
        {0x1027, true, true, IDC_ED_DWORD, IDC_ED_SIGNED, "7", true, false},
        {0x1830, true, false, IDC_ED_WORD, IDC_ED_UNSIGNED, "0", true, true},
        {0x0845, false, false, IDC_ED_DWORD, IDC_ED_UNSIGNED, "5", false, false},
        {0x0052, true, false, IDC_ED_DWORD, IDC_ED_REAL, "2", false, false},
        // Format codes the dialog does not know open as None.
        {0x0063, true, false, IDC_ED_NONE, IDC_ED_SIGNED, "3", false, false},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << "head word 0x" << std::hex << c.wField);
        Run({.wField = c.wField, .bGlobalPassword = c.bGlobalPassword, .bMsgAck = c.bMsgAck}, [&] {
            EXPECT_TRUE(Checked(c.nDataId));
            EXPECT_TRUE(Checked(c.nDisplayId));
            EXPECT_EQ(Visible(IDC_ED_REAL), c.nDataId == IDC_ED_DWORD);
            EXPECT_EQ(Visible(IDC_ED_ADDRESS), c.nDataId != IDC_ED_NONE);
            EXPECT_EQ(Visible(IDC_ED_ADDRESS_LABEL), c.nDataId != IDC_ED_NONE);
            EXPECT_EQ(DigitsText(), c.pszDigits);
            EXPECT_EQ(Checked(IDC_ED_ACK), c.bMsgAck);
            EXPECT_EQ(Checked(IDC_ED_EDIT), c.bEdit);
            for (int nId : {IDC_ED_EDIT_PASSWORD, IDC_ED_EDITBIT, IDC_ED_EDITBIT_LABEL})
                EXPECT_EQ(Visible(nId), c.bEdit) << nId;
            EXPECT_EQ(Checked(IDC_ED_EDIT_PASSWORD), c.bPassword);
            EXPECT_EQ(Driver().IsEnabled(IDC_ED_EDIT_PASSWORD), c.bGlobalPassword);
            EXPECT_EQ(Visible(IDC_ED_PASSWORD), c.bPassword);
            EXPECT_EQ(Visible(IDC_ED_PASSWORD_LABEL), c.bPassword);
            // The first tab stop, OK, has the focus.
            EXPECT_EQ(FocusId(), IDC_ED_OK);
            Click(IDC_ED_CANCEL);
        });
    }
}

// Addresses of a field at position 5 of a message at byte 32: the edit bit
// at the control byte, the value behind the format byte.
TEST_F(EmbeddedDataDlgTest, ShowsTheAddressesOfTheField) {
    Run({.wField = 0x1000, .nMsgAddress = 32, .nFieldPos = 5}, [&] {
        EXPECT_EQ(Text(IDC_ED_EDITBIT), "DBX37.2");
        Click(IDC_ED_WORD);
        EXPECT_TRUE(Visible(IDC_ED_ADDRESS));
        EXPECT_EQ(Text(IDC_ED_ADDRESS), "DBW39");
        Click(IDC_ED_DWORD);
        EXPECT_EQ(Text(IDC_ED_ADDRESS), "DBD39");
        Click(IDC_ED_NONE);
        EXPECT_FALSE(Visible(IDC_ED_ADDRESS));
        EXPECT_FALSE(Visible(IDC_ED_ADDRESS_LABEL));
        Click(IDC_ED_CANCEL);
    });
    Run({.wField = 0x0053, .nMsgAddress = 100, .nFieldPos = 34}, [&] {
        EXPECT_EQ(Text(IDC_ED_ADDRESS), "DBD136");
        Click(IDC_ED_CANCEL);
    });
}

// The password is shown with four digits, leading zeros included.
TEST_F(EmbeddedDataDlgTest, ShowsThePasswordAsFourDigits) {
    const std::pair<int, const char*> aCases[] = {{0, "0000"},   {7, "0007"},    {42, "0042"},
                                                  {999, "0999"}, {1000, "1000"}, {9999, "9999"}};
    for (const auto& [nPassword, pszCase] : aCases) {
        const char* pszShown = pszCase;
        Run({.wField = 0x1830, .nGlobalPassword = nPassword}, [&] {
            EXPECT_TRUE(Visible(IDC_ED_PASSWORD));
            EXPECT_EQ(Text(IDC_ED_PASSWORD), pszShown);
            Click(IDC_ED_CANCEL);
        });
    }
}

// Real belongs to Double Word only: choosing Word moves the display format to
// Signed and hides Real; Double Word shows Real again but keeps Signed.
TEST_F(EmbeddedDataDlgTest, RealIsOfferedForDoubleWordOnly) {
    const int nResult = Run({.wField = 0x0052}, [&] {
        ASSERT_TRUE(Visible(IDC_ED_REAL));
        Click(IDC_ED_WORD);
        EXPECT_FALSE(Visible(IDC_ED_REAL));
        EXPECT_TRUE(Checked(IDC_ED_SIGNED));
        EXPECT_FALSE(Checked(IDC_ED_REAL));
        Click(IDC_ED_DWORD);
        EXPECT_TRUE(Visible(IDC_ED_REAL));
        EXPECT_TRUE(Checked(IDC_ED_SIGNED));
        Click(IDC_ED_OK);
    });
    EXPECT_EQ(nResult, TDIDC_OK);
    EXPECT_EQ(m_wField, 0x0022);
}

// Without password protection the password box cannot be ticked and starts
// clear, so even a field that asked for the password is composed without.
TEST_F(EmbeddedDataDlgTest, GlobalPasswordOffDisablesThePasswordBox) {
    const int nResult = Run({.wField = 0x1811, .bGlobalPassword = false}, [&] {
        EXPECT_TRUE(Visible(IDC_ED_EDIT_PASSWORD));
        EXPECT_FALSE(Driver().IsEnabled(IDC_ED_EDIT_PASSWORD));
        EXPECT_FALSE(Checked(IDC_ED_EDIT_PASSWORD));
        EXPECT_FALSE(Visible(IDC_ED_PASSWORD));
        Click(IDC_ED_EDIT_PASSWORD);
        EXPECT_FALSE(Checked(IDC_ED_EDIT_PASSWORD));
        Click(IDC_ED_OK);
    });
    EXPECT_EQ(nResult, TDIDC_OK);
    EXPECT_EQ(m_wField, 0x1011);
}

// Clearing "User is allowed to edit this data" hides the password box but
// keeps it ticked, and leaves the password shown: the field is composed with
// the password bit and without the edit bit.
TEST_F(EmbeddedDataDlgTest, PasswordBoxKeepsItsStateWhileHidden) {
    const int nResult = Run({.nGlobalPassword = 42}, [&] {
        EXPECT_FALSE(Visible(IDC_ED_EDIT_PASSWORD));
        EXPECT_FALSE(Visible(IDC_ED_PASSWORD_LABEL));
        Click(IDC_ED_EDIT);
        EXPECT_TRUE(Visible(IDC_ED_EDIT_PASSWORD));
        EXPECT_TRUE(Visible(IDC_ED_EDITBIT));
        EXPECT_FALSE(Visible(IDC_ED_PASSWORD));
        Click(IDC_ED_EDIT_PASSWORD);
        EXPECT_TRUE(Visible(IDC_ED_PASSWORD_LABEL));
        EXPECT_TRUE(Visible(IDC_ED_PASSWORD));
        EXPECT_EQ(Text(IDC_ED_PASSWORD), "0042");
        Click(IDC_ED_EDIT);
        EXPECT_FALSE(Visible(IDC_ED_EDIT_PASSWORD));
        EXPECT_TRUE(Checked(IDC_ED_EDIT_PASSWORD));
        EXPECT_FALSE(Visible(IDC_ED_EDITBIT));
        EXPECT_FALSE(Visible(IDC_ED_EDITBIT_LABEL));
        EXPECT_TRUE(Visible(IDC_ED_PASSWORD_LABEL));
        EXPECT_TRUE(Visible(IDC_ED_PASSWORD));
        Click(IDC_ED_OK);
    });
    EXPECT_EQ(nResult, TDIDC_OK);
    EXPECT_EQ(m_wField, 0x0800);
}

// The head word composed on OK from every format and flag the dialog offers.
TEST_F(EmbeddedDataDlgTest, ComposesTheHeadWordFromFormatAndFlags) {
    struct Case {
        int nDataId;
        int nDisplayId;
        const char* pszDigits;
        bool bAck;
        bool bEdit;
        bool bPassword;
        uint16_t wExpected;
    };
    const Case aCases[] = {
        {IDC_ED_NONE, IDC_ED_SIGNED, "0", false, false, false, 0x0000},
        // None has no digits, whatever the edit says.
        {IDC_ED_NONE, IDC_ED_UNSIGNED, "3", true, false, false, 0x0100},
        {IDC_ED_WORD, IDC_ED_SIGNED, "1", false, false, false, 0x0011},
        {IDC_ED_WORD, IDC_ED_UNSIGNED, "0", false, true, false, 0x1030},
        {IDC_ED_DWORD, IDC_ED_SIGNED, "7", true, false, false, 0x0127},
        {IDC_ED_DWORD, IDC_ED_UNSIGNED, "2", false, true, true, 0x1842},
        {IDC_ED_DWORD, IDC_ED_REAL, "3", true, true, true, 0x1953},
        {IDC_ED_WORD, IDC_ED_UNSIGNED, "5", true, true, true, 0x1935},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << "expected 0x" << std::hex << c.wExpected);
        // Each box starts the other way, so that every one is really set.
        const uint16_t wStart = c.bEdit ? 0x0000 : 0x1800;
        const int nResult = Run({.wField = wStart, .bMsgAck = !c.bAck}, [&] {
            Click(c.nDataId);
            Click(c.nDisplayId);
            TypeDigits(c.pszDigits);
            Click(IDC_ED_ACK);
            Click(IDC_ED_EDIT);
            if (c.bPassword != Checked(IDC_ED_EDIT_PASSWORD)) {
                if (!c.bEdit)
                    Click(IDC_ED_EDIT);
                Click(IDC_ED_EDIT_PASSWORD);
                if (!c.bEdit)
                    Click(IDC_ED_EDIT);
            }
            Click(IDC_ED_OK);
        });
        EXPECT_EQ(nResult, TDIDC_OK);
        EXPECT_EQ(m_wField, c.wExpected);
    }
}

// OK without a change gives the field back as it came.
TEST_F(EmbeddedDataDlgTest, OkWithoutChangeKeepsTheField) {
    for (const uint16_t wField : {0x0000, 0x0011, 0x1035, 0x0127, 0x1842, 0x1953, 0x0800}) {
        Run({.wField = wField, .bMsgAck = (wField & 0x0100) != 0}, [&] { Click(IDC_ED_OK); });
        EXPECT_EQ(m_wField, wField) << std::hex << wField;
    }
}

// Delete and Cancel end the dialog with their results; the head word still
// comes back composed, so an unchanged field comes back unchanged.
TEST_F(EmbeddedDataDlgTest, DeleteAndCancelEndWithTheirResults) {
    EXPECT_EQ(Run({.wField = 0x1035}, [&] { Click(IDC_ED_DELETE); }), IDC_ED_DELETE);
    EXPECT_EQ(m_wField, 0x1035);
    EXPECT_EQ(Run({.wField = 0x1035}, [&] { Click(IDC_ED_CANCEL); }), TDIDC_CANCEL);
    EXPECT_EQ(m_wField, 0x1035);
    // A new field at the last column of a row: Delete needs no room.
    EXPECT_EQ(Run({.nRoom = 1}, [&] { Click(IDC_ED_DELETE); }), IDC_ED_DELETE);
    EXPECT_TRUE(m_script.GetBoxes().empty());
}

// The spin steps the digits within 0 to 7, up raising them, whatever was typed.
TEST_F(EmbeddedDataDlgTest, SpinStepsTheDigitsWithinZeroToSeven) {
    const int nResult = Run({.wField = 0x0016}, [&] {
        EXPECT_TRUE(Driver().ClickSpinArrow(IDC_ED_DIGITS_SPIN, -1));
        EXPECT_EQ(DigitsText(), "7");
        ASSERT_TRUE(Driver().FocusControl(IDC_ED_DIGITS));
        Key(ETdKey::Up);
        EXPECT_EQ(DigitsText(), "7");
        TypeDigits("1");
        Key(ETdKey::Down);
        EXPECT_EQ(DigitsText(), "0");
        Key(ETdKey::Down);
        EXPECT_EQ(DigitsText(), "0");
        // Typed values outside the range are brought into it by a step.
        for (const char* pszTyped : {"12", "2147483647"}) {
            TypeDigits(pszTyped);
            Key(ETdKey::Down);
            EXPECT_EQ(DigitsText(), "7") << pszTyped;
        }
        for (const char* pszTyped : {"-5", "-2147483648"}) {
            TypeDigits(pszTyped);
            Key(ETdKey::Up);
            EXPECT_EQ(DigitsText(), "0") << pszTyped;
        }
        Key(ETdKey::Up);
        Key(ETdKey::Up);
        Click(IDC_ED_OK);
    });
    EXPECT_EQ(nResult, TDIDC_OK);
    EXPECT_EQ(m_wField, 0x0012);
    // Run again, the dialog steps once per key, not once per run.
    Run({.wField = 0x0013}, [&] {
        ASSERT_TRUE(Driver().FocusControl(IDC_ED_DIGITS));
        Key(ETdKey::Up);
        EXPECT_EQ(DigitsText(), "4");
        Click(IDC_ED_CANCEL);
    });
    EXPECT_TRUE(m_script.GetBoxes().empty());
}

// Digits outside 0 to 7, and text that is no integer, are refused on OK with
// the focus on the edit; the dialog stays open until they are put right.
TEST_F(EmbeddedDataDlgTest, OkRefusesDigitsOutsideTheRange) {
    const std::pair<const char*, const char*> aCases[] = {
        {"8", "Please enter an integer between 0 and 7."},
        {"-1", "Please enter an integer between 0 and 7."},
        {"15", "Please enter an integer between 0 and 7."},
        {"2x", "Please enter an integer."},
        {"", "Please enter an integer."},
    };
    for (const auto& [pszCase, strMessage] : aCases) {
        const char* pszTyped = pszCase;
        SCOPED_TRACE(pszTyped);
        const size_t nBoxesBefore = m_script.GetBoxes().size();
        const int nResult = Run({.wField = 0x0011}, [&] {
            TypeDigits(pszTyped);
            Click(IDC_ED_OK);
            EXPECT_TRUE(IsOpen());
            EXPECT_EQ(FocusId(), IDC_ED_DIGITS);
            EXPECT_EQ(Driver().GetSelectedText(IDC_ED_DIGITS), DigitsText());
            Driver().TypeText("4");
            Click(IDC_ED_OK);
        });
        EXPECT_EQ(nResult, TDIDC_OK);
        EXPECT_EQ(m_wField, 0x0014);
        ASSERT_EQ(m_script.GetBoxes().size(), nBoxesBefore + 1);
        EXPECT_EQ(m_script.GetLastText(), strMessage);
        EXPECT_EQ(m_script.GetBoxes().back().nType & TDMB_BUTTONMASK, TDMB_OK);
    }
}

// Digits that are no integer are reported whenever a rule takes the values,
// yet the boxes are still taken, and the format rule shows the last digits
// taken again.
TEST_F(EmbeddedDataDlgTest, DigitsThatAreNoIntegerHoldUpNoRule) {
    const int nResult = Run({.wField = 0x0013}, [&] {
        TypeDigits("x");
        Click(IDC_ED_DWORD);
        EXPECT_EQ(m_script.GetLastText(), "Please enter an integer.");
        EXPECT_TRUE(Visible(IDC_ED_REAL));
        EXPECT_EQ(Text(IDC_ED_ADDRESS), "DBD39");
        EXPECT_EQ(DigitsText(), "3");
        Click(IDC_ED_OK);
    });
    EXPECT_EQ(nResult, TDIDC_OK);
    EXPECT_EQ(m_wField, 0x0023);
}

// A field read from a file may carry more than 7 digits: it opens as it is,
// and Cancel gives back a head word whose format code is still the field's.
TEST_F(EmbeddedDataDlgTest, DigitsOutOfRangeNeverSpillIntoTheFormatCode) {
    EXPECT_EQ(Run({.wField = 0x001F},
                  [&] {
                      EXPECT_EQ(DigitsText(), "15");
                      Click(IDC_ED_CANCEL);
                  }),
              TDIDC_CANCEL);
    EXPECT_EQ(m_wField >> 4, 0x001);
}

// Every control can be reached and set from the keyboard: Tab in template
// order, each radio group one stop whose arrows choose, Space for the boxes,
// Up and Down in the digits, Enter for OK.
TEST_F(EmbeddedDataDlgTest, KeyboardReachesAndSetsEveryControl) {
    const int nResult = Run({.nGlobalPassword = 7}, [&] {
        ASSERT_EQ(FocusId(), IDC_ED_OK);
        Key(ETdKey::Tab);
        EXPECT_EQ(FocusId(), IDC_ED_CANCEL);
        Key(ETdKey::Tab);
        EXPECT_EQ(FocusId(), IDC_ED_SIGNED);
        Key(ETdKey::Tab);
        EXPECT_EQ(FocusId(), IDC_ED_NONE);
        Key(ETdKey::Down);
        Key(ETdKey::Down);
        EXPECT_EQ(FocusId(), IDC_ED_DWORD);
        EXPECT_TRUE(Checked(IDC_ED_DWORD));
        EXPECT_TRUE(Visible(IDC_ED_REAL));
        EXPECT_EQ(Text(IDC_ED_ADDRESS), "DBD39");
        // Back to the display format, which Real has now joined.
        Key(ETdKey::Tab, TDMOD_SHIFT);
        EXPECT_EQ(FocusId(), IDC_ED_SIGNED);
        Key(ETdKey::Down);
        Key(ETdKey::Down);
        EXPECT_TRUE(Checked(IDC_ED_REAL));
        Key(ETdKey::Tab);
        EXPECT_EQ(FocusId(), IDC_ED_DWORD);
        Key(ETdKey::Tab);
        EXPECT_EQ(FocusId(), IDC_ED_DIGITS);
        Key(ETdKey::Up);
        Key(ETdKey::Up);
        Key(ETdKey::Up);
        Key(ETdKey::Down);
        EXPECT_EQ(DigitsText(), "2");
        Key(ETdKey::Tab);
        EXPECT_EQ(FocusId(), IDC_ED_ACK);
        Key(ETdKey::Space);
        Key(ETdKey::Tab);
        EXPECT_EQ(FocusId(), IDC_ED_EDIT);
        Key(ETdKey::Space);
        EXPECT_TRUE(Visible(IDC_ED_EDIT_PASSWORD));
        Key(ETdKey::Tab);
        EXPECT_EQ(FocusId(), IDC_ED_EDIT_PASSWORD);
        Key(ETdKey::Space);
        EXPECT_TRUE(Visible(IDC_ED_PASSWORD));
        EXPECT_EQ(Text(IDC_ED_PASSWORD), "0007");
        Key(ETdKey::Tab);
        EXPECT_EQ(FocusId(), IDC_ED_DELETE);
        Key(ETdKey::Tab);
        EXPECT_EQ(FocusId(), IDC_ED_OK);
        // Enter from a check box presses the default button, OK.
        Key(ETdKey::Tab, TDMOD_SHIFT);
        Key(ETdKey::Tab, TDMOD_SHIFT);
        EXPECT_EQ(FocusId(), IDC_ED_EDIT_PASSWORD);
        Key(ETdKey::Enter);
    });
    EXPECT_EQ(nResult, TDIDC_OK);
    EXPECT_EQ(m_wField, 0x1952);
}

// Tab enters a radio group at its chosen button, also after the format rule
// has hidden the one that had been chosen.
TEST_F(EmbeddedDataDlgTest, TabEntersARadioGroupAtItsChosenButton) {
    const int nResult = Run({.wField = 0x0052}, [&] {
        Key(ETdKey::Tab);
        Key(ETdKey::Tab);
        EXPECT_EQ(FocusId(), IDC_ED_REAL);
        Key(ETdKey::Tab);
        EXPECT_EQ(FocusId(), IDC_ED_DWORD);
        Key(ETdKey::Up);
        EXPECT_TRUE(Checked(IDC_ED_WORD));
        EXPECT_FALSE(Visible(IDC_ED_REAL));
        Key(ETdKey::Tab, TDMOD_SHIFT);
        EXPECT_EQ(FocusId(), IDC_ED_SIGNED);
        Key(ETdKey::Down);
        EXPECT_TRUE(Checked(IDC_ED_UNSIGNED));
        Key(ETdKey::Enter);
    });
    EXPECT_EQ(nResult, TDIDC_OK);
    EXPECT_EQ(m_wField, 0x0032);
}

// In the digits edit, Enter is OK and Escape is Cancel.
TEST_F(EmbeddedDataDlgTest, EnterAndEscapeWorkFromTheDigits) {
    for (const auto& [eCaseKey, nExpected] :
         {std::pair{ETdKey::Enter, TDIDC_OK}, std::pair{ETdKey::Escape, TDIDC_CANCEL}}) {
        const ETdKey eKey = eCaseKey;
        const int nResult = Run({.wField = 0x0011}, [&] {
            TypeDigits("3");
            Key(eKey);
        });
        EXPECT_EQ(nResult, nExpected);
        EXPECT_EQ(m_wField, eKey == ETdKey::Enter ? 0x0013 : 0x0011);
    }
}

} // namespace
