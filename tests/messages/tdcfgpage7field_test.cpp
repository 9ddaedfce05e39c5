#include "page7fixture.h"
#include "resource.h"
#include "tdmodalscript.h"

#include <string>

namespace {

const std::string kNoRoom = "There is no enough room for your selection at the current position";

// The dialog is the top window while a script runs, so the driver works it.
bool Checked(int nId) {
    return GetTdTestDriver().IsChecked(nId);
}

void SetDigits(const char* pszDigits) {
    EXPECT_TRUE(GetTdTestDriver().SetEditText(IDC_ED_DIGITS, pszDigits));
}

// A field is placed at the cursor, changed and removed with the cursor on
// any of its cells; the dialog gets the field, its place, the room and the
// message's addresses, and the page applies what it composes.
TEST_F(Page7Test, PlacesChangesAndRemovesTheFieldUnderTheCursor) {
    CTdModalScript script;
    Open([](CTdCfgData& d) {
        d.m_bPassword = true;
        d.m_nPassword = 42;
        SetMsg(d, 0, Msg("Temp      degC", "Setpoint"));
    });

    ScriptFieldDialog(script, [](CTdEmbeddedDataDlg& dlg) {
        EXPECT_EQ(dlg.m_wField, 0);
        EXPECT_EQ(dlg.m_nFieldPos, 5);
        EXPECT_EQ(dlg.m_nRoom, 15);
        EXPECT_EQ(dlg.m_nMsgAddress, 32);
        EXPECT_TRUE(dlg.m_bGlobalPassword);
        EXPECT_EQ(dlg.m_nGlobalPassword, 42);
        EXPECT_FALSE(Checked(IDC_ED_ACK));
        ClickIn(dlg, IDC_ED_WORD);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_ED_ADDRESS), "DBW39");
        ClickIn(dlg, IDC_ED_EDIT);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_ED_EDITBIT), "DBX37.2");
        SetDigits("1");
        ClickIn(dlg, IDC_ED_OK);
    });
    EmbeddedDataAt(5);
    const std::string strWord = Msg(std::string("Temp \x10\x11~~ degC"), "Setpoint");
    EXPECT_EQ(Readable(Shown()), Readable(strWord));
    for (int k = 4; k <= 9; ++k) {
        const bool bField = k >= 5 && k <= 8;
        EXPECT_EQ(Driver().IsReadOnly(CellId(k)), bField) << k;
        EXPECT_EQ(Driver().GetText(CellId(k)).empty(), bField) << k;
    }

    // From a cell inside it, the field opens as it is and becomes a double word.
    ScriptFieldDialog(script, [](CTdEmbeddedDataDlg& dlg) {
        EXPECT_EQ(dlg.m_wField, 0x1011);
        EXPECT_EQ(dlg.m_nFieldPos, 5);
        EXPECT_EQ(dlg.m_nRoom, 15);
        EXPECT_TRUE(Checked(IDC_ED_WORD));
        EXPECT_TRUE(Checked(IDC_ED_EDIT));
        EXPECT_EQ(Driver().GetText(IDC_ED_DIGITS), "1");
        ClickIn(dlg, IDC_ED_DWORD);
        ClickIn(dlg, IDC_ED_UNSIGNED);
        ClickIn(dlg, IDC_ED_OK);
    });
    EmbeddedDataAt(7);
    EXPECT_EQ(Readable(Shown()), Readable(Msg(std::string("Temp \x10\x41~~~~egC"), "Setpoint")));

    // Cancel changes nothing, Delete with the cursor on text changes nothing.
    ScriptFieldDialog(script, [](CTdEmbeddedDataDlg& dlg) {
        ClickIn(dlg, IDC_ED_NONE);
        ClickIn(dlg, IDC_ED_CANCEL);
    });
    EmbeddedDataAt(10);
    ScriptFieldDialog(script, [](CTdEmbeddedDataDlg& dlg) {
        EXPECT_EQ(dlg.m_wField, 0);
        EXPECT_EQ(dlg.m_nFieldPos, 0);
        ClickIn(dlg, IDC_ED_DELETE);
    });
    EmbeddedDataAt(0);
    EXPECT_EQ(Readable(Shown()), Readable(Msg(std::string("Temp \x10\x41~~~~egC"), "Setpoint")));

    // Delete on the field's last cell blanks the whole field.
    ScriptFieldDialog(script, [](CTdEmbeddedDataDlg& dlg) { ClickIn(dlg, IDC_ED_DELETE); });
    EmbeddedDataAt(10);
    EXPECT_EQ(Readable(Shown()), Readable(Msg("Temp       egC", "Setpoint")));
    EXPECT_FALSE(Driver().IsReadOnly(CellId(10)));
    EXPECT_EQ(script.GetDialogCount(), 5);
    EXPECT_TRUE(script.GetBoxes().empty());

    // A field in row 2 has its addresses counted from the message's start.
    ScriptFieldDialog(script, [](CTdEmbeddedDataDlg& dlg) {
        EXPECT_EQ(dlg.m_nFieldPos, 30);
        EXPECT_EQ(dlg.m_nRoom, 10);
        ClickIn(dlg, IDC_ED_DWORD);
        ClickIn(dlg, IDC_ED_REAL);
        SetDigits("2");
        ClickIn(dlg, IDC_ED_OK);
    });
    EmbeddedDataAt(30);
    EXPECT_EQ(Readable(Shown()),
              Readable(Msg("Temp       egC", std::string("Setpoint  \x00\x52~~~~", 16))));
}

// Every refusal of the room check: the dialog says so and stays open; the
// message changes only when a format that fits is chosen.
TEST_F(Page7Test, RoomCheckRefusalsLeaveTheMessageUnchanged) {
    struct Case {
        const char* pszName;
        std::string strRow1, strRow2;
        int nCursor;
        int nRoom;
        std::vector<int> anRefused; // format radios refused, in this order
        int nFits;                  // then this one is accepted, or 0 to cancel
        std::string strWant1, strWant2;
    };
    const std::string kTwoFields = std::string("\x10\x11~~~~abc"); // word, then a no-data field
    const Case aCases[] = {
        {"LastColumnOfRow1",
         "abc",
         "",
         19,
         1,
         {IDC_ED_NONE, IDC_ED_WORD, IDC_ED_DWORD},
         0,
         "abc",
         ""},
        {"LastColumnOfRow2",
         "",
         "xyz",
         39,
         1,
         {IDC_ED_DWORD, IDC_ED_WORD, IDC_ED_NONE},
         0,
         "",
         "xyz"},
        {"RoomThreeBeforeAField",
         std::string("abcdefghijkl~~"),
         "",
         9,
         3,
         {IDC_ED_WORD, IDC_ED_DWORD},
         IDC_ED_NONE,
         std::string("abcdefghi~~l~~"),
         ""},
        {"RoomThreeAtRow2End",
         "",
         "",
         37,
         3,
         {IDC_ED_DWORD, IDC_ED_WORD},
         IDC_ED_NONE,
         "",
         std::string(17, ' ') + "~~"},
        {"WordFollowedByAField",
         kTwoFields,
         "",
         2,
         4,
         {IDC_ED_DWORD},
         IDC_ED_NONE,
         std::string("\x10~  ~~abc"),
         ""},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszName);
        CTdModalScript script;
        Open([&](CTdCfgData& d) { SetMsg(d, 0, Msg(c.strRow1, c.strRow2)); });
        bool bOpenAfterRefusals = true;
        ScriptFieldDialog(script, [&](CTdEmbeddedDataDlg& dlg) {
            EXPECT_EQ(dlg.m_nRoom, c.nRoom);
            for (const int nFormat : c.anRefused) {
                ClickIn(dlg, nFormat);
                ClickIn(dlg, IDC_ED_OK);
                // The dialog's own button is there only while it is open.
                bOpenAfterRefusals = bOpenAfterRefusals && Driver().IsVisible(IDC_ED_OK);
            }
            ClickIn(dlg, c.nFits ? c.nFits : IDC_ED_CANCEL);
            if (c.nFits)
                ClickIn(dlg, IDC_ED_OK);
        });
        EmbeddedDataAt(c.nCursor);
        EXPECT_TRUE(bOpenAfterRefusals);
        ASSERT_EQ(script.GetBoxes().size(), c.anRefused.size());
        for (const CTdMsgBoxRequest& box : script.GetBoxes())
            EXPECT_EQ(box.strText, kNoRoom);
        EXPECT_EQ(Readable(Shown()), Readable(Msg(c.strWant1, c.strWant2)));
        m_pWizard.reset();
    }
}

// The acknowledgement box starts as the message has it, and what OK gives
// goes into every field of the message and, on leaving, into the record.
TEST_F(Page7Test, AcknowledgementFlagSpansTheMessage) {
    CTdModalScript script;
    Open([](CTdCfgData& d) {
        SetMsg(d, 0, Msg("~~abc", std::string("\x10\x31~~")));
        d.m_abMsgAck[0] = 0;
        SetMsg(d, 1, Msg("xyz"));
        d.m_abMsgAck[1] = 1;
    });
    ScriptFieldDialog(script, [](CTdEmbeddedDataDlg& dlg) {
        EXPECT_FALSE(Checked(IDC_ED_ACK));
        ClickIn(dlg, IDC_ED_ACK);
        ClickIn(dlg, IDC_ED_OK);
    });
    EmbeddedDataAt(10);
    EXPECT_EQ(Readable(Shown()), Readable(Msg("\x01~abc     \x01~", std::string("\x11\x31~~"))));
    EXPECT_TRUE(Driver().ClickControl(IDC_P7_NEXT));
    EXPECT_EQ(Data().m_abMsgAck[0], 1);

    // A message without fields keeps its flag for the first field placed.
    ScriptFieldDialog(script, [](CTdEmbeddedDataDlg& dlg) {
        EXPECT_TRUE(Checked(IDC_ED_ACK));
        ClickIn(dlg, IDC_ED_CANCEL);
    });
    EmbeddedDataAt(0);
    EXPECT_EQ(Data().m_abMsgAck[1], 1);
}

// A damaged field from a file (a control byte in a row's last byte, a field
// cut off by the row's end) is found under the cursor and can be deleted.
TEST_F(Page7Test, DamagedFieldsCanBeDeleted) {
    struct Case {
        std::string strMsg;
        int nCursor;
        int nStart, nRoom;
        std::string strWant;
    };
    const Case aCases[] = {
        {Msg(std::string(19, 'a') + "\x10", "bcd"), 19, 19, 1, Msg(std::string(19, 'a'), "bcd")},
        {Msg(std::string(18, 'a') + "\x01\x20", "bcd"), 19, 18, 2,
         Msg(std::string(18, 'a'), "bcd")},
        {Msg("x", std::string("\x11\xF7~~~~yz")), 23, 20, 20, Msg("x", "      yz")},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(Readable(c.strMsg));
        CTdModalScript script;
        Open([&](CTdCfgData& d) { SetMsg(d, 0, c.strMsg); });
        ScriptFieldDialog(script, [&](CTdEmbeddedDataDlg& dlg) {
            EXPECT_EQ(dlg.m_nFieldPos, c.nStart);
            EXPECT_EQ(dlg.m_nRoom, c.nRoom);
            ClickIn(dlg, IDC_ED_DELETE);
        });
        EmbeddedDataAt(c.nCursor);
        EXPECT_EQ(Readable(Shown()), Readable(c.strWant));
        m_pWizard.reset();
    }
}

// From the keyboard: Tab reaches "Embedded data..." in one step, and the
// dialog acts on the cell under the cursor.
TEST_F(Page7Test, EmbeddedDataFromTheKeyboard) {
    CTdModalScript script;
    Open();
    ClickCell(0);
    Press("ab<R><R>");
    Driver().PressKey(ETdKey::Tab);
    ASSERT_EQ(Driver().GetFocusId(), IDC_P7_EMBEDDED);
    ScriptFieldDialog(script, [](CTdEmbeddedDataDlg& dlg) {
        EXPECT_EQ(dlg.m_nFieldPos, 4);
        ClickIn(dlg, IDC_ED_OK);
    });
    Driver().PressKey(ETdKey::Space);
    Reactivate();
    EXPECT_EQ(Readable(Shown()), Readable(Msg("ab  ~~")));
    Driver().PressKey(ETdKey::Tab, TDMOD_SHIFT);
    EXPECT_EQ(FocusCell(), 4);
}

// The typical run: German, Latin 1, password 4711, M10, three 40-character
// messages with a signed word field of one decimal digit in the second,
// typed on the page and written by Finish without stepping off message 3.
TEST_F(Page7Test, FinishWritesTheTypicalRun) {
    CTdModalScript script;
    const std::string strPath = PathOf("typical.awl");
    CTdCfgPage7& page = Open([&](CTdCfgData& d) {
        d.m_nLanguage = 1;
        d.m_nCharSet = 0;
        d.m_bPassword = true;
        d.m_nPassword = 4711;
        d.m_nFKeyByte = 10;
        d.m_nEnableStart = 14;
        d.m_strFileName = strPath;
    });
    ClickCell(0);
    Press("Pump 1 running<R><R><R><R><R><R>Level OK");
    EXPECT_TRUE(Driver().ClickControl(IDC_P7_NEXT));
    Press("Temp ");
    ScriptFieldDialog(script, [](CTdEmbeddedDataDlg& dlg) {
        ClickIn(dlg, IDC_ED_WORD);
        ClickIn(dlg, IDC_ED_EDIT);
        SetDigits("1");
        ClickIn(dlg, IDC_ED_OK);
    });
    Driver().PressKey(ETdKey::Tab);
    Driver().PressKey(ETdKey::Space);
    Reactivate();
    Driver().PressKey(ETdKey::Tab, TDMOD_SHIFT);
    ASSERT_EQ(page.GetCurCell(), 5);
    Press("<R><R><R><R> degC");
    ClickCell(20);
    Press("Setpoint reached");
    EXPECT_TRUE(Driver().ClickControl(IDC_P7_NEXT));
    Press("Check filter");
    ClickCell(20);
    Press("Press F1 to ack");

    Finish();
    EXPECT_EQ(Driver().GetActivePage(), -1);
    ASSERT_EQ(script.GetBoxes().size(), 1u);
    EXPECT_EQ(script.GetLastText().toStdString(),
              "The file " + strPath + " was created successfully!");
    EXPECT_EQ(script.GetBoxes()[0].strCaption, "Dispomat");
    EXPECT_EQ(script.GetBoxes()[0].nType, unsigned(TDMB_OK));
    EXPECT_EQ(ReadText(strPath), ReadText(TDWIZARD_TEST_DATA "/typical.awl"));
}

} // namespace
