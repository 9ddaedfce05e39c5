#include "tdcfgpage7.h"

#include "dlgtemplate.h"
#include "resource.h"
#include "tdaccessible.h"
#include "tdcfgaddress.h"
#include "tdcfgformat.h"
#include "tdcfgsavedlg.h"
#include "tdcharedit.h"
#include "tdddx.h"
#include "tdembeddeddatadlg.h"
#include "tdmodal.h"
#include "tdqtaccessible.h"
#include "tdqtwindow.h"
#include "tdresources.h"
#include "tdtranslation.h"
#include "tdwizardsheet.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QShortcut>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// What a screen reader calls the format of a field's value, by the format
// code in the high nibble of its format byte; a code without a value, or
// without a format, has no data.
QString FieldFormatName(uint8_t nFormat) {
    static const char* const kNames[] = {
        QT_TRANSLATE_NOOP("CTdCfgPage7", "No Data"),
        QT_TRANSLATE_NOOP("CTdCfgPage7", "Signed Word"),
        QT_TRANSLATE_NOOP("CTdCfgPage7", "Signed Double Word"),
        QT_TRANSLATE_NOOP("CTdCfgPage7", "Unsigned Word"),
        QT_TRANSLATE_NOOP("CTdCfgPage7", "Unsigned Double Word"),
        QT_TRANSLATE_NOOP("CTdCfgPage7", "Real Double Word"),
    };
    const auto nCode = static_cast<unsigned>(GetFormatCode(nFormat));
    return QCoreApplication::translate("CTdCfgPage7",
                                       kNames[nCode < std::size(kNames) ? nCode : 0]);
}

} // namespace

CTdCfgPage7::CTdCfgPage7(CTdCfgData& data, bool bNoFileArg)
    : CTdCfgPage(IDD_PAGE7, data, bNoFileArg) {
    std::memset(m_abMsg, kBlank, sizeof m_abMsg);
    GetWindow().SetControlFactory([this](const CtlTemplate& ctl, QWidget* pParent) {
        return CreateCustomControl(ctl, pParent);
    });
}

QWidget* CTdCfgPage7::CreateCustomControl(const CtlTemplate& ctl, QWidget* pParent) {
    const auto* pId = std::find(std::begin(IDC_P7_CELLS), std::end(IDC_P7_CELLS), ctl.nId);
    if (ctl.eKind != CtlKind::Edit || pId == std::end(IDC_P7_CELLS))
        return nullptr;
    const int nIndex = static_cast<int>(pId - std::begin(IDC_P7_CELLS));
    auto* pCell = new CTdCharEdit(pParent);
    pCell->m_nIndex = nIndex;
    pCell->m_pPage = this;
    // A screen reader tells where the cursor is; the cell's text is its character.
    pCell->setAccessibleName(QCoreApplication::translate("CTdCfgPage7", "Row %1, column %2")
                                 .arg(nIndex / kRowBytes + 1)
                                 .arg(nIndex % kRowBytes + 1));
    m_aCells[nIndex] = pCell;
    return pCell;
}

void CTdCfgPage7::OnInitPage() {
    OnClicked(IDC_P7_EMBEDDED, [this] { OnEmbeddedData(); });
    OnClicked(IDC_P7_PREVIOUS, [this] { OnPreviousMessage(); });
    OnClicked(IDC_P7_NEXT, [this] { OnNextMessage(); });
    // A cell hands these keys over itself; these serve the page's buttons
    // and a field's read-only cells, whose edit does not claim the keys.
    // The platform's keys plus Ctrl+Z, and Ctrl+Y and Ctrl+Shift+Z, each once.
    const auto fnKeys = [](QKeySequence::StandardKey eKey,
                           std::initializer_list<QKeySequence> aMore) {
        QList<QKeySequence> aKeys = QKeySequence::keyBindings(eKey);
        for (const QKeySequence& key : aMore) {
            if (!aKeys.contains(key))
                aKeys.append(key);
        }
        return aKeys;
    };
    QWidget* pPage = GetTdQtWidget(*this);
    auto* pUndo = new QShortcut(pPage);
    pUndo->setKeys(fnKeys(QKeySequence::Undo, {QKeySequence(Qt::CTRL | Qt::Key_Z)}));
    auto* pRedo = new QShortcut(pPage);
    pRedo->setKeys(fnKeys(QKeySequence::Redo, {QKeySequence(Qt::CTRL | Qt::Key_Y),
                                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
    for (QShortcut* pShortcut : {pUndo, pRedo})
        pShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(pUndo, &QShortcut::activated, pPage, [this] { Undo(); });
    QObject::connect(pRedo, &QShortcut::activated, pPage, [this] { Redo(); });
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
        m_history.clear();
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
    TdMessageBox(QCoreApplication::translate("CTdCfgPage7", "The file %1 was created successfully!")
                     .arg(QString::fromStdString(data.m_strFileName))
                     .toStdString(),
                 kTdCaption, TDMB_OK);
    return true;
}

std::string CTdCfgPage7::GetModeText() const {
    // The indicator of the template's text, in the language in force.
    return (m_bInsert ? QCoreApplication::translate("CTdCfgPage7", "INS")
                      : QCoreApplication::translate("CTdCfgPage7", "OVR"))
        .toStdString();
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
    m_bWordOpen = false;
    const int nCells = GetCellCount();
    for (int k = 0; k < kMessageBytes; ++k)
        m_aCells[k]->setVisible(k < nCells);
    MoveCursorTo(0);
    RefreshGrid();
}

void CTdCfgPage7::SaveMessage() {
    CTdCfgData& data = GetData();
    std::memcpy(data.m_abMsgText[m_nCurMsg], m_abMsg, kMessageBytes);
    data.m_abMsgAck[m_nCurMsg] = m_bMsgAck ? 1 : 0;
}

void CTdCfgPage7::RefreshGrid() {
    // Only cells whose content or state changed are touched, so a keystroke
    // costs a few widget updates rather than forty.
    const TdConstMessage msg(m_abMsg);
    for (int r = 0; r < 2; ++r) {
        const TdConstRow row = GetConstMessageRow(msg, r);
        for (int c = 0; c < kRowBytes; ++c) {
            const int k = r * kRowBytes + c;
            CTdCharEdit* pCell = m_aCells[k];
            const bool bField = IsInField(row, c);
            pCell->SetReadOnly(bField);
            // A byte from 0x80 up shows as its Latin-1 character.
            pCell->ShowChar(bField ? 0 : char16_t(row[c]));
            // A field's blank cells tell their value's format.
            pCell->ShowFormatName(
                bField ? FieldFormatName(GetHeadFormat(LocateField(msg, k).m_wHead)) : QString());
        }
    }
}

bool CTdCfgPage7::ToMessageByte(QChar ch, uint8_t& nByte) const {
    const char16_t u = ch.unicode();
    // DEL (0x7F) is no character the display shows, and on some systems the
    // Delete key carries it as its text: refused, typed or pasted.
    constexpr char16_t kLastByte = 0xFF;
    if (u <= kLastByte && IsTypeableByte(static_cast<uint8_t>(u), GetData().m_nCharSet)) {
        nByte = static_cast<uint8_t>(u);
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
    m_aCells[nIndex]->setFocus(Qt::OtherFocusReason);
}

void CTdCfgPage7::OnCellFocus(int nIndex) {
    // Only the cursor's cell is a tab stop, so Tab leaves the grid in one
    // step and brings the user back to the cell last used.
    m_aCells[m_nCurCell]->setFocusPolicy(Qt::ClickFocus);
    m_nCurCell = nIndex;
    m_aCells[m_nCurCell]->setFocusPolicy(Qt::StrongFocus);
}

void CTdCfgPage7::OnCellText(int nIndex, const QString& strText) {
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
    return state;
}

void CTdCfgPage7::RecordChange(TdMsgChange eKind, const CTdCfgMsgState& before) {
    const CTdCfgMsgState after = GetState();
    const bool bChanged = !after.IsSameMessage(before);
    const bool bTyping = eKind == TdMsgChange::Typing;
    // A refused key changes nothing and leaves the word as it was; a
    // character typed over its own self changes nothing either, but the word
    // goes on behind it, so the step still joins the word and is dropped if
    // it cannot.
    if (!bChanged && !(bTyping && m_bWordOpen))
        return;
    auto* pStep = new CTdCfgMsgUndo(*this, m_nCurMsg, eKind, bTyping && m_bWordOpen, before, after);
    pStep->setObsolete(!bChanged);
    m_history.push(pStep);
    m_bWordOpen = bTyping;
}

void CTdCfgPage7::Undo() {
    m_bWordOpen = false;
    m_history.undo();
}

void CTdCfgPage7::Redo() {
    m_bWordOpen = false;
    m_history.redo();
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
    m_bWordOpen = false;
}

void CTdCfgPage7::PasteText(const QString& strText) {
    const int nLast = GetCellCount() - 1;
    int k = m_nCurCell;
    bool bTyped = false;
    for (const QChar ch : strText) {
        uint8_t nByte = 0;
        if (!ToMessageByte(ch, nByte))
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

QString CTdCfgPage7::GetMessageText() const {
    const int nCells = GetCellCount();
    QString strText;
    strText.reserve(nCells);
    const TdConstMessage msg(m_abMsg);
    for (int k = 0; k < nCells; ++k) {
        const bool bField = IsInField(GetConstMessageRow(msg, k / kRowBytes), k % kRowBytes);
        strText += bField ? QChar(u' ') : QChar(char16_t(m_abMsg[k]));
    }
    return strText;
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
    m_bWordOpen = false;
    if (nIndex > 0)
        MoveCursorTo(nIndex - 1);
}

void CTdCfgPage7::OnCellMoveRight(int nIndex) {
    m_bWordOpen = false;
    if (nIndex < GetCellCount() - 1)
        MoveCursorTo(nIndex + 1);
}

void CTdCfgPage7::OnCellPaste(int nIndex) {
    OnCellFocus(nIndex);
    const CTdCfgMsgState before = GetState();
    PasteText(QGuiApplication::clipboard()->text());
    RecordChange(TdMsgChange::Paste, before);
}

void CTdCfgPage7::OnCellCopy() const {
    QGuiApplication::clipboard()->setText(GetMessageText());
}

void CTdCfgPage7::OnToggleInsert() {
    m_bWordOpen = false;
    m_bInsert = !m_bInsert;
    m_strMode = GetModeText();
    SetDlgItemText(IDC_P7_MODE, m_strMode);
    AnnounceContext();
    // The focus stays on the cell: the new mode is announced.
    AnnounceTd(GetTdQtWidget(*this), m_aCells[m_nCurCell]->accessibleDescription());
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
    m_bWordOpen = false;
}

void CTdCfgPage7::OnPreviousMessage() {
    SaveMessage();
    if (m_nCurMsg > 0) {
        // The focus moving to the first cell reads its description; a
        // focus that stays there hears the new message announced.
        const bool bFocusStays = m_aCells[0]->hasFocus();
        --m_nCurMsg;
        ShowMessage();
        if (bFocusStays)
            AnnounceTd(GetTdQtWidget(*this), m_aCells[m_nCurCell]->accessibleDescription());
    }
}

void CTdCfgPage7::OnNextMessage() {
    SaveMessage();
    if (m_nCurMsg + 1 < GetMsgCount()) {
        // The focus moving to the first cell reads its description; a
        // focus that stays there hears the new message announced.
        const bool bFocusStays = m_aCells[0]->hasFocus();
        ++m_nCurMsg;
        ShowMessage();
        if (bFocusStays)
            AnnounceTd(GetTdQtWidget(*this), m_aCells[m_nCurCell]->accessibleDescription());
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

bool CTdCfgPage7::TakeGridKey(const QKeyEvent& key) {
    if (!key.isAutoRepeat()) {
        m_nGridKey = key.key();
        return true;
    }
    return key.key() == m_nGridKey;
}

void CTdCfgPage7::ReleaseGridKey(const QKeyEvent* pKey) {
    if (!pKey || (!pKey->isAutoRepeat() && pKey->key() == m_nGridKey))
        m_nGridKey = 0;
}

QString CTdCfgPage7::GetModeName() const {
    return m_bInsert ? QCoreApplication::translate("CTdCfgPage7", "Insert")
                     : QCoreApplication::translate("CTdCfgPage7", "Overwrite");
}

void CTdCfgPage7::AnnounceContext() {
    // The screen shows "INS" and "OVR", which a screen reader would spell.
    if (QWidget* pMode = GetTdQtDlgItem(*this, IDC_P7_MODE))
        pMode->setAccessibleName(GetModeName());
    // A reader speaks a change of the focused cell's description: on
    // entering the page, on every step to another message and on switching
    // the mode, the user hears where the message stands.
    const QString strContext =
        QCoreApplication::translate("CTdCfgPage7", "%1, %2, enable bit %3, %4")
            .arg(QString::fromStdString(GetDlgItemText(IDC_P7_GROUP)).trimmed(),
                 QString::fromStdString(m_strMsgAddress), QString::fromStdString(m_strEnableBit),
                 GetModeName());
    m_aCells[m_nCurCell]->ShowContext(strContext);
}
