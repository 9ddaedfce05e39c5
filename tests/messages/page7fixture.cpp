/*
 * Implements the Page7Test helpers, which open the wizard on the message editor and drive it
 * through the test driver, and free functions that build, store and print 40-byte messages. Open
 * fills in the record and then shows the page. Press, TypeKey and ClickCell send input to
 * whichever control holds the focus. Shown and Saved read back the on-screen working copy and the
 * stored record so tests can compare them. ScriptFieldDialog runs the Embedded Data dialog
 * modally, and EmbeddedDataAt opens it and then gives activation back to the wizard so later keys
 * reach it.
 */
#include "page7fixture.h"

#include "resource.h"
#include "tdmodalscript.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstring>

// The defaults are written before fnSetUp runs, so a test can override any of them. The page is
// activated only afterwards, once the record is final. Index 6 is the seventh page, counting from
// zero.
CTdCfgPage7& Page7Test::Open(const std::function<void(CTdCfgData&)>& fnSetUp) {
    CTdCfgWizard& wizard = Start();
    wizard.m_data.m_nMsgChars = 40;
    wizard.m_data.m_nMsgCount = 3;
    wizard.m_data.m_strFileName = PathOf("out.awl");
    if (fnSetUp)
        fnSetUp(wizard.m_data);
    wizard.SetActivePage(6);
    ProcessTdEvents();
    return wizard.m_page7;
}

void Page7Test::Press(std::string_view strKeys) {
    static const struct {
        std::string_view strToken;
        ETdKey eKey;
    } kTokens[] = {{"<L>", ETdKey::Left},
                   {"<R>", ETdKey::Right},
                   {"<B>", ETdKey::Backspace},
                   {"<D>", ETdKey::Delete},
                   {"<I>", ETdKey::Insert}};
    // Each position is first tried against the tokens and only then typed as one character. For
    // example, "a<B>" types 'a' and then presses Backspace, while a '<' that starts no token is
    // typed as itself.
    while (!strKeys.empty()) {
        bool bToken = false;
        for (const auto& token : kTokens) {
            if (strKeys.starts_with(token.strToken)) {
                Driver().PressKey(token.eKey);
                strKeys.remove_prefix(token.strToken.size());
                bToken = true;
                break;
            }
        }
        if (!bToken) {
            // The cast to unsigned char keeps bytes 0x80..0xFF as Latin-1 code points rather than
            // negative values, so byte 0xE9 is typed as U+00E9.
            TypeKey(static_cast<unsigned char>(strKeys.front()));
            strKeys.remove_prefix(1);
        }
    }
}

void Page7Test::TypeKey(char16_t ch) {
    // ASSERT returns from this void function on failure, so no text is sent when no control has
    // the focus.
    ASSERT_NE(Driver().GetFocusId(), -1) << "no control has the focus";
    Driver().TypeText(Utf8Of(ch));
}

void Page7Test::ClickCell(int nIndex) {
    EXPECT_TRUE(Driver().ClickControl(CellId(nIndex))) << "cell " << nIndex;
}

int Page7Test::FocusCell() {
    const int nId = Driver().GetFocusId();
    // This is a linear search over the cell ids. It returns -1 when the focus is on a control that
    // is not a cell, such as a button.
    for (int k = 0; k < kMessageBytes; ++k) {
        if (CellId(k) == nId)
            return k;
    }
    return -1;
}

std::string Page7Test::Shown() const {
    const TdConstMessage msg = Page().GetWorkingMessage();
    return std::string(msg.begin(), msg.end());
}

std::string Page7Test::Saved(int i) const {
    // The string is built with an explicit length so that 0x00 field bytes are kept rather than
    // ending the string.
    return std::string(reinterpret_cast<const char*>(Data().m_abMsgText[i]), kMessageBytes);
}

void Page7Test::ScriptFieldDialog(CTdModalScript& script,
                                  const std::function<void(CTdEmbeddedDataDlg&)>& fnAct) {
    // The singleShot with zero delay runs only once exec has entered its event loop, so fnAct sees
    // the dialog open. If fnAct leaves the dialog open, a failure is recorded and done(-1) ends
    // exec so the test cannot hang. A failed cast is reported, and fnAct is then skipped.
    script.OnTdDialog([fnAct](CTdDialog& dlg) {
        auto* pDlg = dynamic_cast<CTdEmbeddedDataDlg*>(&dlg);
        EXPECT_NE(pDlg, nullptr);
        QTimer::singleShot(0, QtOf(dlg), [pDlg, fnAct] {
            if (pDlg)
                fnAct(*pDlg);
            if (pDlg && QtOf(*pDlg)->isVisible()) {
                ADD_FAILURE() << "the script left the dialog open";
                QtOf(*pDlg)->done(-1);
            }
        });
        return QtOf(dlg)->exec();
    });
}

void Page7Test::ClickIn(CTdEmbeddedDataDlg& dlg, int nId) {
    // The dialog is the top window, which the driver works.
    ASSERT_NE(GetTdQtDlgItem(dlg, nId), nullptr) << nId;
    ASSERT_TRUE(Driver().IsVisible(nId)) << nId;
    EXPECT_TRUE(Driver().ClickControl(nId)) << nId;
}

void Page7Test::Reactivate() const {
    QtOf(*m_pWizard)->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(QtOf(*m_pWizard)));
}

void Page7Test::EmbeddedDataAt(int nIndex) {
    // Clicking the cell first sets the cursor that the dialog opens at. Reactivate runs after the
    // dialog closes so that driver input reaches the wizard again.
    ClickCell(nIndex);
    EXPECT_TRUE(Driver().ClickControl(IDC_P7_EMBEDDED));
    Reactivate();
}

std::string Utf8Of(char16_t ch) {
    std::string str;
    // This encodes a code point below 0x10000 in one to three bytes. For example, 0xE9 becomes C3
    // A9, and 0x20AC becomes E2 82 AC.
    if (ch < 0x80) {
        str += static_cast<char>(ch);
    } else if (ch < 0x800) {
        str += static_cast<char>(0xC0 | (ch >> 6));
        str += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        str += static_cast<char>(0xE0 | (ch >> 12));
        str += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        str += static_cast<char>(0x80 | (ch & 0x3F));
    }
    return str;
}

std::string Msg(std::string_view strRow1, std::string_view strRow2) {
    // Each row is cut at kRowBytes, and row 2 starts at byte kRowBytes. For example, Msg("ab~")
    // gives 'a', 'b', 0x00 followed by spaces to kMessageBytes.
    std::string strMsg(kMessageBytes, ' ');
    for (size_t i = 0; i < strRow1.size() && i < kRowBytes; ++i)
        strMsg[i] = strRow1[i] == '~' ? '\0' : strRow1[i];
    for (size_t i = 0; i < strRow2.size() && i < kRowBytes; ++i)
        strMsg[kRowBytes + i] = strRow2[i] == '~' ? '\0' : strRow2[i];
    return strMsg;
}

void SetMsg(CTdCfgData& data, int i, const std::string& strMsg) {
    // kMessageBytes bytes are copied, so strMsg must be at least that long, as Msg's result is.
    std::memcpy(data.m_abMsgText[i], strMsg.data(), kMessageBytes);
}

std::string Readable(const std::string& strMsg) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string strOut;
    for (size_t i = 0; i < strMsg.size(); ++i) {
        const auto b = static_cast<unsigned char>(strMsg[i]);
        // A '|' marks where row 2 begins. Bytes outside printable ASCII appear as two hex digits
        // in angle brackets, so 0x00 prints as "<00>" and 0x10 as "<10>".
        if (i == kRowBytes)
            strOut += '|';
        if (b >= 0x20 && b < 0x7F) {
            strOut += static_cast<char>(b);
        } else {
            strOut += '<';
            strOut += kHex[b >> 4];
            strOut += kHex[b & 15];
            strOut += '>';
        }
    }
    return strOut;
}
