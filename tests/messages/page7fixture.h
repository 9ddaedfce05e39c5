#pragma once

#include "resource.h"
#include "tdcfgpage7.h"
#include "tdembeddeddatadlg.h"
#include "tdqtcharcell.h"
#include "wizardfixture.h"

#include <functional>
#include <string>
#include <string_view>

// The wizard opened straight on the message editor, with the record as a
// test sets it up, and helpers that drive the grid from the keyboard.
class CTdModalScript;

class Page7Test : public WizardTest {
protected:
    // Starts the wizard, lets fnSetUp change the record (three 40-character
    // messages by default) and shows page 7.
    CTdCfgPage7& Open(const std::function<void(CTdCfgData&)>& fnSetUp = {});
    CTdCfgPage7& Page() const { return m_pWizard->m_page7; }
    CTdCfgData& Data() const { return m_pWizard->m_data; }
    // The widget of character cell nIndex.
    QLineEdit* Cell(int nIndex) const { return GetTdQtCellWidget(Page().GetCell(nIndex)); }

    // Sends keys through the driver to the focus control: characters
    // (Latin-1 bytes) as typed, and <L>, <R>, <B>, <D>, <I> for Left, Right,
    // Backspace, Delete and Insert.
    static void Press(std::string_view strKeys);
    // One typed character, any Unicode code point below 0x10000.
    static void TypeKey(char16_t ch);
    // Clicks cell nIndex, which puts the cursor there.
    static void ClickCell(int nIndex);
    // The control id of cell nIndex (0..39, row 1 first).
    static int CellId(int nIndex) { return IDC_P7_CELLS[nIndex]; }
    // The cell with the keyboard focus (the cursor), or -1 for none.
    static int FocusCell();
    // The working copy of the message on screen as 40 bytes.
    std::string Shown() const;
    // Message i of the record as 40 bytes.
    std::string Saved(int i) const;

    // Scripts the next Embedded Data dialog: fnAct gets it open, sets its
    // controls and clicks its buttons, and must close it.
    static void ScriptFieldDialog(CTdModalScript& script,
                                  const std::function<void(CTdEmbeddedDataDlg&)>& fnAct);
    // Clicks a visible control of the dialog.
    static void ClickIn(CTdEmbeddedDataDlg& dlg, int nId);
    // Gives the wizard back its activation after a dialog, as a window
    // manager would; the offscreen platform has none.
    void Reactivate() const;
    // Clicks "Embedded data..." with the cursor on cell nIndex.
    void EmbeddedDataAt(int nIndex);
};

// 40 message bytes: two rows, each padded with spaces to 20; '~' stands for
// a 0x00 byte, so that field data bytes can be written inline.
std::string Msg(std::string_view strRow1, std::string_view strRow2 = {});
// Puts the 40 bytes of Msg into message i of the record.
void SetMsg(CTdCfgData& data, int i, const std::string& strMsg);
// A character as UTF-8, as the driver reads a control's text.
std::string Utf8Of(char16_t ch);
// What a cell shows for message byte b (Latin-1), as UTF-8.
inline std::string CellTextOf(unsigned char b) {
    return Utf8Of(b);
}
// Message bytes printed readably, for failure output.
std::string Readable(const std::string& strMsg);
