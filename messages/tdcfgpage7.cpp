#include "tdcfgpage7.h"

#include "dlgtemplate.h"
#include "resource.h"
#include "tdaccessible.h"
#include "tdcfgaddress.h"
#include "tdcfgformat.h"
#include "tdcfglatin1.h"
#include "tdcfgruns.h"
#include "tdcfgsavedlg.h"
#include "tdcfgtext.h"
#include "tdclipboard.h"
#include "tdddx.h"
#include "tdembeddeddatadlg.h"
#include "tdmodal.h"
#include "tdpagekeys.h"
#include "tdresources.h"
#include "tdtranslation.h"
#include "tdwizardsheet.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// What a screen reader calls the format of a field's value, by the format
// code in the high nibble of its format byte; a code without a value, or
// without a format, has no data.
std::string FieldFormatName(uint8_t nFormat) {
    const CTdCfgFieldFormat* pFormat = FindFieldFormat(GetFormatCode(nFormat));
    if (!pFormat)
        pFormat = FindFieldFormat(0);
    return TranslateTd("CTdCfgPage7", pFormat->m_pszEditorName);
}

// The Latin-1 bytes of UTF-8 text up to its first character above U+00FF
// (or its first byte that is no UTF-8), which no cell can hold.
std::string LeadingLatin1(const std::string& strText) {
    std::string strLatin1;
    CTdCfgUtf8Error error;
    if (!Utf8ToLatin1(strText, &strLatin1, &error))
        Utf8ToLatin1(std::string_view(strText).substr(0, error.m_nOffset), &strLatin1);
    return strLatin1;
}

} // namespace

CTdCfgPage7::CTdCfgPage7(CTdCfgData& data, bool bNoFileArg)
    : CTdCfgPage(IDD_PAGE7, data, bNoFileArg) {
    std::memset(m_abMsg, kBlank, sizeof m_abMsg);
    for (int k = 0; k < kMessageBytes; ++k)
        UseCharCell(IDC_P7_CELLS[k], k, *this);
}

void CTdCfgPage7::OnInitPage() {
    for (int k = 0; k < kMessageBytes; ++k) {
        m_aCells[k] = GetCharCell(IDC_P7_CELLS[k]);
        // A screen reader tells where the cursor is; the cell's text is its character.
        m_aCells[k]->SetName(
            FillTdText(TranslateTd("CTdCfgPage7", TD_TR("CTdCfgPage7", "Row %1, column %2")),
                       {std::to_string(k / kRowBytes + 1), std::to_string(k % kRowBytes + 1)}));
    }
    OnClicked(IDC_P7_EMBEDDED, [this] { OnEmbeddedData(); });
    OnClicked(IDC_P7_PREVIOUS, [this] { OnPreviousMessage(); });
    OnClicked(IDC_P7_NEXT, [this] { OnNextMessage(); });
    // A cell hands these keys over itself; these serve the page's buttons
    // and a field's read-only cells, whose edit does not claim the keys.
    SetTdPageHistoryKeys(*this, [this](ETdEditCommand eCommand) {
        if (eCommand == ETdEditCommand::Undo)
            Undo();
        else
            Redo();
    });
}

void CTdCfgPage7::DoDataExchange(CTdDataExchange& dx) {
    TdDdxText(dx, IDC_P7_ENABLE_BIT, m_strEnableBit);
    TdDdxText(dx, IDC_P7_MSG_ADDRESS, m_strMsgAddress);
    TdDdxText(dx, IDC_P7_MODE, m_strMode);
}

bool CTdCfgPage7::OnSetActive() {
    GetSheet()->SetWizardButtons(TDWIZB_BACK | TDWIZB_FINISH);
    DiscardStaleHistory();
    ShowMessage();
    return CTdCfgPage::OnSetActive();
}

bool CTdCfgPage7::OnKillActive() {
    if (!CTdCfgPage::OnKillActive())
        return false;
    SaveMessage();
    const CTdCfgData& data = GetData();
    m_nLeftMsgCount = data.m_nMsgCount;
    m_nLeftMsgChars = data.m_nMsgChars;
    std::memcpy(m_abLeftAck, data.m_abMsgAck, sizeof m_abLeftAck);
    std::memcpy(m_abLeftText, data.m_abMsgText, sizeof m_abLeftText);
    return true;
}

void CTdCfgPage7::DiscardStaleHistory() {
    // The steps name messages by index and hold their whole bytes: once the
    // messages may have gone or been replaced, undoing one would bring back
    // text that belongs to no message the user now sees.
    const CTdCfgData& data = GetData();
    if (data.m_nMsgCount != m_nLeftMsgCount || data.m_nMsgChars != m_nLeftMsgChars ||
        std::memcmp(m_abLeftAck, data.m_abMsgAck, sizeof m_abLeftAck) != 0 ||
        std::memcmp(m_abLeftText, data.m_abMsgText, sizeof m_abLeftText) != 0)
        m_history.Clear();
}

bool CTdCfgPage7::OnWizardFinish() {
    if (!UpdateData(true))
        return false;
    // The message on screen counts even if the user never stepped away from it.
    SaveMessage();
    CTdCfgData& data = GetData();
    // A failed write is shown with its reason: without it the user cannot
    // tell a write-protected folder from a device or a full disk. Closing
    // would throw the configuration away, and with a file argument page 1
    // offers no other file: a save dialog does, until a write succeeds or
    // the user cancels and stays here.
    const std::string strDestination = data.m_strFileName;
    CTdCfgText reason;
    while (!data.WriteAwlFile(&reason)) {
        std::string strText = LoadTdText(IDS_CANNOT_CREATE);
        if (!reason.IsEmpty())
            strText += '\n' + TranslateTdText(reason);
        TdMessageBox(strText, TDMB_OK | TDMB_ICONSTOP);
        std::string strOther;
        if (!AskTdCfgSavePath(data.m_strFileName, strOther)) {
            data.m_strFileName = strDestination;
            return false;
        }
        data.m_strFileName = strOther;
    }
    TdMessageBox(
        FillTdText(TranslateTd("CTdCfgPage7",
                               TD_TR("CTdCfgPage7", "The file %1 was created successfully!")),
                   {data.m_strFileName}),
        kTdCaption, TDMB_OK);
    return true;
}

std::string CTdCfgPage7::GetModeText() const {
    // The indicator of the template's text, in the language in force.
    return m_bInsert ? TranslateTd("CTdCfgPage7", TD_TR("CTdCfgPage7", "INS"))
                     : TranslateTd("CTdCfgPage7", TD_TR("CTdCfgPage7", "OVR"));
}

int CTdCfgPage7::GetCellCount() const {
    return GetData().m_nMsgChars == kRowBytes ? kRowBytes : kMessageBytes;
}

int CTdCfgPage7::GetMsgCount() const {
    return std::clamp(GetData().m_nMsgCount, 1, kMaxMessages);
}

void CTdCfgPage7::ShowMessage() {
    const CTdCfgData& data = GetData();
    const int nCount = GetMsgCount();
    // The count may have been lowered on an earlier page: the last message
    // then stands in for the one left behind.
    m_nCurMsg = std::clamp(m_nCurMsg, 0, nCount - 1);

    SetDlgItemText(IDC_P7_GROUP, FormatTdText(IDS_MSG_TITLE, {m_nCurMsg + 1, data.m_nMsgCount}));
    SetDlgItemText(IDC_P7_INTRO, FormatTdText(IDS_MSG_INTRO, {data.m_nMsgCount}));
    m_strMsgAddress = FormatByteAddress(data.GetMsgAddress(m_nCurMsg));
    const CTdCfgBitAddress enable = GetEnableAddress(data, m_nCurMsg);
    m_strEnableBit = FormatBitAddress(enable.m_nByte, enable.m_nBit);
    m_strMode = GetModeText();
    EnableDlgItem(IDC_P7_PREVIOUS, m_nCurMsg > 0);
    EnableDlgItem(IDC_P7_NEXT, m_nCurMsg + 1 < nCount);
    LoadMessage();
    UpdateData(false);
    AnnounceContext();
}

void CTdCfgPage7::LoadMessage() {
    const CTdCfgData& data = GetData();
    std::memcpy(m_abMsg, data.m_abMsgText[m_nCurMsg], kMessageBytes);
    m_bMsgAck = data.m_abMsgAck[m_nCurMsg] != 0;
    ++m_nWordEnds;
    const int nCells = GetCellCount();
    for (int k = 0; k < kMessageBytes; ++k)
        m_aCells[k]->SetVisible(k < nCells);
    MoveCursorTo(0);
    RefreshGrid();
}

void CTdCfgPage7::SaveMessage() {
    CTdCfgData& data = GetData();
    std::memcpy(data.m_abMsgText[m_nCurMsg], m_abMsg, kMessageBytes);
    data.m_abMsgAck[m_nCurMsg] = m_bMsgAck ? 1 : 0;
}

void CTdCfgPage7::RefreshGrid() {
    // One walk of the message gives its characters and fields. Only cells
    // whose content or state changed are touched, so a keystroke costs a few
    // widget updates rather than forty.
    for (const CTdCfgRun& run : SplitMessageRuns(TdConstMessage(m_abMsg), kMessageBytes)) {
        const int nFirst = run.m_nRow * kRowBytes + run.m_nColumn;
        // A field's blank cells tell their value's format.
        const std::string strFormat = run.m_bField ? FieldFormatName(run.m_nFormat) : std::string();
        for (int i = 0; i < run.m_nLength; ++i) {
            CTdCharCell* pCell = m_aCells[nFirst + i];
            pCell->SetReadOnly(run.m_bField);
            // A byte from 0x80 up shows as its Latin-1 character.
            pCell->ShowChar(run.m_bField ? 0 : char16_t(static_cast<uint8_t>(run.m_strText[i])));
            pCell->ShowFormatName(strFormat);
        }
    }
}

bool CTdCfgPage7::ToMessageByte(char32_t ch, uint8_t& nByte) const {
    // DEL (0x7F) is no character the display shows, and on some systems the
    // Delete key carries it as its text: refused, typed or pasted.
    constexpr char32_t kLastByte = 0xFF;
    if (ch <= kLastByte && IsTypeableByte(static_cast<uint8_t>(ch), GetData().m_nCharSet)) {
        nByte = static_cast<uint8_t>(ch);
        return true;
    }
    return false;
}

bool CTdCfgPage7::TypeAt(int nIndex, uint8_t nByte) {
    return TypeChar(GetMessageRow(TdMessage(m_abMsg), nIndex / kRowBytes), nIndex % kRowBytes,
                    nByte, m_bInsert);
}

void CTdCfgPage7::MoveCursorTo(int nIndex) {
    OnCellFocus(nIndex);
    m_aCells[nIndex]->SetFocus();
}

void CTdCfgPage7::OnCellFocus(int nIndex) {
    // Only the cursor's cell is a tab stop, so Tab leaves the grid in one
    // step and brings the user back to the cell last used.
    m_aCells[m_nCurCell]->SetTabStop(false);
    m_nCurCell = nIndex;
    m_aCells[m_nCurCell]->SetTabStop(true);
}

void CTdCfgPage7::OnCellText(int nIndex, const std::string& strText) {
    OnCellFocus(nIndex);
    const CTdCfgMsgState before = GetState();
    PasteText(strText);
    RecordChange(TdMsgChange::Typing, before);
}

CTdCfgMsgState CTdCfgPage7::GetState() const {
    CTdCfgMsgState state;
    std::memcpy(state.m_abMsg.data(), m_abMsg, kMessageBytes);
    state.m_bAck = m_bMsgAck;
    state.m_nCell = m_nCurCell;
    state.m_nWordEnds = m_nWordEnds;
    return state;
}

void CTdCfgPage7::RecordChange(TdMsgChange eKind, const CTdCfgMsgState& before) {
    m_history.Record({m_nCurMsg, eKind, before, GetState()});
}

void CTdCfgPage7::Undo() {
    ++m_nWordEnds;
    if (const CTdCfgMsgStep* pStep = m_history.Undo())
        RestoreMessage(pStep->m_nMsg, pStep->m_before);
}

void CTdCfgPage7::Redo() {
    ++m_nWordEnds;
    if (const CTdCfgMsgStep* pStep = m_history.Redo())
        RestoreMessage(pStep->m_nMsg, pStep->m_after);
}

void CTdCfgPage7::RestoreMessage(int nMsg, const CTdCfgMsgState& state) {
    // The history is discarded whenever the count changes, so the message
    // is always one the page can show.
    if (nMsg >= GetMsgCount())
        return;
    if (nMsg != m_nCurMsg) {
        SaveMessage();
        m_nCurMsg = nMsg;
        ShowMessage();
    }
    std::memcpy(m_abMsg, state.m_abMsg.data(), kMessageBytes);
    m_bMsgAck = state.m_bAck;
    MoveCursorTo(std::min(state.m_nCell, GetCellCount() - 1));
    RefreshGrid();
}

void CTdCfgPage7::PasteText(const std::string& strText) {
    const int nLast = GetCellCount() - 1;
    int k = m_nCurCell;
    bool bTyped = false;
    for (const char c : LeadingLatin1(strText)) {
        uint8_t nByte = 0;
        if (!ToMessageByte(static_cast<uint8_t>(c), nByte))
            break;
        bTyped = true;
        if (!TypeAt(k, nByte) || k == nLast)
            break;
        ++k;
    }
    // A character that typing drops never reaches the grid.
    if (!bTyped)
        return;
    if (k != m_nCurCell)
        MoveCursorTo(k);
    RefreshGrid();
}

std::string CTdCfgPage7::GetMessageText() const {
    const int nCells = GetCellCount();
    std::string strLatin1;
    strLatin1.reserve(nCells);
    const TdConstMessage msg(m_abMsg);
    for (int k = 0; k < nCells; ++k) {
        const bool bField = IsInField(GetConstMessageRow(msg, k / kRowBytes), k % kRowBytes);
        strLatin1 += static_cast<char>(bField ? kBlank : m_abMsg[k]);
    }
    return Latin1ToUtf8(strLatin1);
}

void CTdCfgPage7::OnCellBackspace(int nIndex) {
    OnCellFocus(nIndex);
    const CTdCfgMsgState before = GetState();
    if (BackspaceChar(GetMessageRow(TdMessage(m_abMsg), nIndex / kRowBytes), nIndex % kRowBytes))
        OnCellMoveLeft(nIndex);
    RefreshGrid();
    RecordChange(TdMsgChange::Backspace, before);
}

void CTdCfgPage7::OnCellDelete(int nIndex) {
    OnCellFocus(nIndex);
    const CTdCfgMsgState before = GetState();
    DeleteChar(GetMessageRow(TdMessage(m_abMsg), nIndex / kRowBytes), nIndex % kRowBytes);
    RefreshGrid();
    RecordChange(TdMsgChange::Delete, before);
}

void CTdCfgPage7::OnCellMoveLeft(int nIndex) {
    ++m_nWordEnds;
    if (nIndex > 0)
        MoveCursorTo(nIndex - 1);
}

void CTdCfgPage7::OnCellMoveRight(int nIndex) {
    ++m_nWordEnds;
    if (nIndex < GetCellCount() - 1)
        MoveCursorTo(nIndex + 1);
}

void CTdCfgPage7::OnCellPaste(int nIndex) {
    OnCellFocus(nIndex);
    const CTdCfgMsgState before = GetState();
    PasteText(GetTdClipboardText());
    RecordChange(TdMsgChange::Paste, before);
}

void CTdCfgPage7::OnCellCopy() const {
    SetTdClipboardText(GetMessageText());
}

void CTdCfgPage7::OnToggleInsert() {
    ++m_nWordEnds;
    m_bInsert = !m_bInsert;
    m_strMode = GetModeText();
    SetDlgItemText(IDC_P7_MODE, m_strMode);
    AnnounceContext();
    // The focus stays on the cell: the new mode is announced.
    AnnounceTdText(*this, m_aCells[m_nCurCell]->GetDescription());
}

void CTdCfgPage7::OnEmbeddedData() {
    const CTdCfgData& data = GetData();
    const CTdCfgMsgState before = GetState();
    const TdMessage msg(m_abMsg);
    const CTdCfgFieldLocation loc = LocateField(msg, m_nCurCell);
    uint16_t wField = loc.m_wHead;
    CTdEmbeddedDataDlg dlg(this);
    // The dialog refuses a field longer than the room, so PlaceField never
    // runs over the next field or the row's end.
    const CTdEmbeddedFieldContext ctx{data.GetMsgAddress(m_nCurMsg),
                                      loc.m_nStart,
                                      loc.m_nRoom,
                                      data.m_bPassword,
                                      data.m_nPassword,
                                      m_bMsgAck};
    const int nResult = dlg.EditField(wField, ctx);
    if (nResult == TDIDC_OK)
        m_bMsgAck = PlaceField(msg, loc.m_nStart, loc.m_nLength, wField) != 0;
    else if (nResult == IDC_ED_DELETE && loc.m_bFound)
        RemoveField(msg, loc.m_nStart, loc.m_nLength);
    RefreshGrid();
    RecordChange(TdMsgChange::Field, before);
    ++m_nWordEnds;
}

void CTdCfgPage7::OnPreviousMessage() {
    SaveMessage();
    if (m_nCurMsg > 0) {
        // The focus moving to the first cell reads its description; a
        // focus that stays there hears the new message announced.
        const bool bFocusStays = m_aCells[0]->HasFocus();
        --m_nCurMsg;
        ShowMessage();
        if (bFocusStays)
            AnnounceTdText(*this, m_aCells[m_nCurCell]->GetDescription());
    }
}

void CTdCfgPage7::OnNextMessage() {
    SaveMessage();
    if (m_nCurMsg + 1 < GetMsgCount()) {
        // The focus moving to the first cell reads its description; a
        // focus that stays there hears the new message announced.
        const bool bFocusStays = m_aCells[0]->HasFocus();
        ++m_nCurMsg;
        ShowMessage();
        if (bFocusStays)
            AnnounceTdText(*this, m_aCells[m_nCurCell]->GetDescription());
    }
}

void CTdCfgPage7::OnStepMessageKey(int nStep) {
    if (!IsDlgItemEnabled(nStep < 0 ? IDC_P7_PREVIOUS : IDC_P7_NEXT))
        return;
    if (nStep < 0)
        OnPreviousMessage();
    else
        OnNextMessage();
}

bool CTdCfgPage7::TakeGridKey(const CTdKeyEvent& key) {
    if (!key.bAutoRepeat) {
        m_gridKey = key;
        m_bGridKeyHeld = true;
        return true;
    }
    return m_bGridKeyHeld && key.IsSameKey(m_gridKey);
}

void CTdCfgPage7::ReleaseGridKey(const CTdKeyEvent* pKey) {
    if (!pKey || (!pKey->bAutoRepeat && m_bGridKeyHeld && pKey->IsSameKey(m_gridKey)))
        m_bGridKeyHeld = false;
}

ITdCharCellEvents::EKeyResult CTdCfgPage7::OnCellKey(int nIndex, const CTdKeyEvent& key) {
    if (!TakeGridKey(key))
        return EKeyResult::Taken;
    const bool bCtrl = key.HasCtrl();
    const bool bAlt = key.HasAlt();
    const bool bShift = key.HasShift();
    const bool bCharKey = key.chKey != 0;
    // Insert is the screen reader's own key; Ctrl+I switches the mode too.
    if (bCtrl && !bAlt && !bShift && key.chKey == U'I') {
        OnToggleInsert();
        return EKeyResult::Taken;
    }
    // Clipboard keys first: Shift+Insert pastes rather than toggling the mode.
    if ((bCtrl && key.chKey == U'V') || (bShift && key.eKey == ETdKey::Insert)) {
        OnCellPaste(nIndex);
        return EKeyResult::Taken;
    }
    if (bCtrl && (key.chKey == U'C' || key.eKey == ETdKey::Insert)) {
        OnCellCopy();
        return EKeyResult::Taken;
    }
    // The edit's own undo would bypass the message rules: the page's history
    // takes these keys.
    switch (GetTdHistoryCommand(key)) {
    case ETdEditCommand::Redo:
        Redo();
        return EKeyResult::Taken;
    case ETdEditCommand::Undo:
        Undo();
        return EKeyResult::Taken;
    default:
        break;
    }
    switch (key.eKey) {
    case ETdKey::Backspace:
        OnCellBackspace(nIndex);
        return EKeyResult::Taken;
    case ETdKey::Delete:
        OnCellDelete(nIndex);
        return EKeyResult::Taken;
    case ETdKey::Left:
        OnCellMoveLeft(nIndex);
        return EKeyResult::Taken;
    case ETdKey::Right:
        OnCellMoveRight(nIndex);
        return EKeyResult::Taken;
    case ETdKey::Insert:
        OnToggleInsert();
        return EKeyResult::Taken;
    case ETdKey::PageUp:
    case ETdKey::PageDown:
        if (key.nModifiers == 0) {
            OnStepMessageKey(key.eKey == ETdKey::PageUp ? -1 : +1);
            return EKeyResult::Taken;
        }
        break;
    default:
        break;
    }
    // Ctrl with a character key is a shortcut (undo, cut, select all...),
    // never text, and Alt with one belongs to the dialog; Ctrl+Alt is AltGr
    // on some systems and does type.
    if (bCtrl != bAlt && bCharKey)
        return bAlt ? EKeyResult::Pass : EKeyResult::Taken;
    // Typing takes exactly what paste takes.
    const std::string strTyped = LeadingLatin1(key.strText);
    uint8_t nByte = 0;
    if (!strTyped.empty() && ToMessageByte(static_cast<uint8_t>(strTyped[0]), nByte)) {
        OnCellText(nIndex, key.strText);
        return EKeyResult::Taken;
    }
    // Dedicated keys of some keyboards.
    switch (key.eCommand) {
    case ETdEditCommand::Paste:
        OnCellPaste(nIndex);
        return EKeyResult::Taken;
    case ETdEditCommand::Copy:
        OnCellCopy();
        return EKeyResult::Taken;
    case ETdEditCommand::Cut:
        return EKeyResult::Taken;
    default:
        break;
    }
    // Enter, Escape, Home, End and the like work as in any edit; control
    // characters without a key of their own are dropped.
    if (!key.strText.empty() && key.eKey != ETdKey::Enter && key.eKey != ETdKey::Escape &&
        key.eKey != ETdKey::Tab && key.eKey != ETdKey::Backtab)
        return EKeyResult::Taken;
    return EKeyResult::Default;
}

void CTdCfgPage7::OnCellKeyRelease(int, const CTdKeyEvent& key) {
    ReleaseGridKey(&key);
}

void CTdCfgPage7::OnCellFocusOut(int, bool bToCell) {
    // A key pressed from now on starts outside the grid, unless the focus
    // only moved on to another cell.
    if (!bToCell)
        ReleaseGridKey(nullptr);
}

void CTdCfgPage7::OnCellStrayClick(int) {
    // A right or middle click leaves the cursor where it was.
    MoveCursorTo(m_nCurCell);
}

std::string CTdCfgPage7::GetModeName() const {
    return m_bInsert ? TranslateTd("CTdCfgPage7", TD_TR("CTdCfgPage7", "Insert"))
                     : TranslateTd("CTdCfgPage7", TD_TR("CTdCfgPage7", "Overwrite"));
}

void CTdCfgPage7::AnnounceContext() {
    // The screen shows "INS" and "OVR", which a screen reader would spell.
    NameTdDlgItem(*this, IDC_P7_MODE, GetModeName());
    // A reader speaks a change of the focused cell's description: on
    // entering the page, on every step to another message and on switching
    // the mode, the user hears where the message stands.
    const std::string strContext = FillTdText(
        TranslateTd("CTdCfgPage7", TD_TR("CTdCfgPage7", "%1, %2, enable bit %3, %4")),
        {TrimTdText(GetDlgItemText(IDC_P7_GROUP)), m_strMsgAddress, m_strEnableBit, GetModeName()});
    m_aCells[m_nCurCell]->ShowContext(strContext);
}
