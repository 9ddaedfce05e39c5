#include "tdembeddeddatadlg.h"

#include "dlgtemplate.h"
#include "resource.h"
#include "tdaccessible.h"
#include "tdcfgaddress.h"
#include "tdcfgformat.h"
#include "tdcfgmessage.h"
#include "tdcfgtrmark.h"
#include "tdddx.h"
#include "tdmodal.h"
#include "tdtranslation.h"

#include <algorithm>

namespace {

// Data formats (radio group IDC_ED_NONE) and display formats (radio group IDC_ED_SIGNED).
enum : int { kDataNone = 0, kDataWord = 1, kDataDWord = 2 };
enum : int { kDisplaySigned = 0, kDisplayUnsigned = 1, kDisplayReal = 2 };

// The hidden address box names a double word while None is checked.
constexpr int kNoneValueBytes = 4;

// Fewest digits right of the decimal point; the most is the model's kMaxFieldDigits.
constexpr int kMinDigits = 0;

// The format codes (high nibble of the format byte) and the choice of the
// two radio groups that stands for each; code 0 is None.
struct CFormatChoice {
    int nCode;
    int nDataFormat;
    int nDisplayFormat;
};
constexpr CFormatChoice kFormatChoices[] = {
    {1, kDataWord, kDisplaySigned},   {2, kDataDWord, kDisplaySigned},
    {3, kDataWord, kDisplayUnsigned}, {4, kDataDWord, kDisplayUnsigned},
    {5, kDataDWord, kDisplayReal},
};

// Format code of a data and display format; 0 for None.
int FormatCode(int nDataFormat, int nDisplayFormat) {
    // A choice the table lacks (Real on a word, or nothing checked) counts
    // as unsigned on a word and as signed on a double word.
    if (nDataFormat == kDataWord && nDisplayFormat != kDisplaySigned)
        nDisplayFormat = kDisplayUnsigned;
    if (nDataFormat == kDataDWord && nDisplayFormat != kDisplayUnsigned &&
        nDisplayFormat != kDisplayReal)
        nDisplayFormat = kDisplaySigned;
    for (const CFormatChoice& choice : kFormatChoices) {
        if (choice.nDataFormat == nDataFormat && choice.nDisplayFormat == nDisplayFormat)
            return choice.nCode;
    }
    return 0;
}

} // namespace

CTdEmbeddedDataDlg::CTdEmbeddedDataDlg(const CTdDlgBase* pOwner)
    : CTdDialog(FindDlgTemplate(IDD_EMBEDDED_DATA), pOwner) {}

int CTdEmbeddedDataDlg::EditField(uint16_t& wField, const CTdEmbeddedFieldContext& ctx) {
    m_wField = wField;
    m_nMsgAddress = ctx.m_nMsgAddress;
    m_nFieldPos = ctx.m_nFieldPos;
    m_nRoom = ctx.m_nRoom;
    m_bGlobalPassword = ctx.m_bGlobalPassword;
    m_nGlobalPassword = ctx.m_nGlobalPassword;
    m_bMsgAckIn = ctx.m_bMsgAck;
    const int nResult = DoModal();
    m_wField = ComposeField();
    wField = m_wField;
    return nResult;
}

uint16_t CTdEmbeddedDataDlg::ComposeField() const {
    unsigned nControl = 0;
    if (m_bEdit)
        nControl |= kCtrlEdit;
    if (m_bAck)
        nControl |= kCtrlAck;
    if (m_bEditPassword)
        nControl |= kCtrlPassword;
    const int nCode = FormatCode(m_nDataFormat, m_nDisplayFormat);
    // OK refuses digits outside 0..7; after Cancel or Delete they may still be
    // out of range, and must not spill into the format code.
    const uint8_t nFormat =
        nCode == 0 ? 0 : MakeFormatByte(nCode, std::clamp(m_nDigits, kMinDigits, kMaxFieldDigits));
    return MakeFieldHead(static_cast<uint8_t>(nControl), nFormat);
}

void CTdEmbeddedDataDlg::DoDataExchange(CTdDataExchange& dx) {
    TdDdxCheck(dx, IDC_ED_EDIT, m_bEdit);
    TdDdxCheck(dx, IDC_ED_ACK, m_bAck);
    TdDdxRadio(dx, IDC_ED_NONE, m_nDataFormat);
    TdDdxRadio(dx, IDC_ED_SIGNED, m_nDisplayFormat);
    TdDdxText(dx, IDC_ED_ADDRESS, m_strDataAddress);
    TdDdxText(dx, IDC_ED_EDITBIT, m_strEditBit);
    TdDdxCheck(dx, IDC_ED_EDIT_PASSWORD, m_bEditPassword);
    TdDdxText(dx, IDC_ED_PASSWORD, m_strPassword);
    // Last, so that digits that are no integer stop nothing else from being
    // taken: every rule still sees the boxes as they are.
    TdDdxText(dx, IDC_ED_DIGITS, m_nDigits);
}

void CTdEmbeddedDataDlg::OnInitDialog() {
    if (!m_bHandlersConnected) {
        // A dialog run again keeps its handlers; connecting twice would step twice.
        m_bHandlersConnected = true;
        OnClicked(IDC_ED_EDIT, [this] { ApplyEditRule(); });
        for (const int nId : {IDC_ED_NONE, IDC_ED_WORD, IDC_ED_DWORD})
            OnClicked(nId, [this] { ApplyFormatRule(); });
        OnClicked(IDC_ED_EDIT_PASSWORD, [this] { ApplyPasswordRule(); });
        OnSpinDelta(IDC_ED_DIGITS_SPIN, [this](int nDelta) { OnDeltaposDigits(nDelta); });
        OnClicked(IDC_ED_DELETE, [this] { EndDialog(IDC_ED_DELETE); });
        // Each value is read with its caption.
        TieTdCaption(*this, IDC_ED_EDITBIT_LABEL, IDC_ED_EDITBIT);
        TieTdCaption(*this, IDC_ED_PASSWORD_LABEL, IDC_ED_PASSWORD);
        TieTdCaption(*this, IDC_ED_ADDRESS_LABEL, IDC_ED_ADDRESS);
    }

    const uint8_t nControl = GetHeadControl(m_wField);
    const uint8_t nFormat = GetHeadFormat(m_wField);
    m_bEdit = (nControl & kCtrlEdit) ? 1 : 0;
    // Without password protection a field cannot ask for the password.
    m_bEditPassword = (m_bGlobalPassword && (nControl & kCtrlPassword)) ? 1 : 0;
    m_bAck = m_bMsgAckIn ? 1 : 0;
    // An unknown code shows as None.
    m_nDataFormat = kDataNone;
    m_nDisplayFormat = kDisplaySigned;
    for (const CFormatChoice& choice : kFormatChoices) {
        if (choice.nCode == GetFormatCode(nFormat)) {
            m_nDataFormat = choice.nDataFormat;
            m_nDisplayFormat = choice.nDisplayFormat;
        }
    }
    m_nDigits = GetFormatDigits(nFormat);
    m_strPassword = FormatPassword(m_nGlobalPassword);
    UpdateDataAddress();
    const CTdCfgBitAddress edit = GetFieldAddressesAt(m_nMsgAddress, m_nFieldPos, nFormat).m_edit;
    m_strEditBit = FormatBitAddress(edit.m_nByte, edit.m_nBit);
    UpdateData(false);
    ApplyEditRule();
    ApplyFormatRule();
    ApplyPasswordRule();
}

void CTdEmbeddedDataDlg::OnOK() {
    const uint8_t nFormat = MakeFormatByte(FormatCode(m_nDataFormat, m_nDisplayFormat), 0);
    if (FieldLength(nFormat) > m_nRoom) {
        TdMessageBox(
            TranslateTd(
                "CTdEmbeddedDataDlg",
                TD_TR("CTdEmbeddedDataDlg",
                      "There is no enough room for your selection at the current position")),
            TDMB_OK | TDMB_ICONSTOP);
        return;
    }
    if (!UpdateData(true))
        return;
    // The format byte keeps the digits in its low nibble next to the code.
    CTdDataExchange dx(*this, true);
    TdDdxText(dx, IDC_ED_DIGITS, m_nDigits);
    TdDdvMinMaxInt(dx, m_nDigits, kMinDigits, kMaxFieldDigits);
    if (dx.HasFailed())
        return;
    EndDialog(TDIDC_OK);
}

void CTdEmbeddedDataDlg::ApplyEditRule() {
    m_bEdit = IsDlgButtonChecked(IDC_ED_EDIT) ? 1 : 0;
    // The password box keeps its state while hidden.
    ShowDlgItem(IDC_ED_EDIT_PASSWORD, m_bEdit != 0);
    EnableDlgItem(IDC_ED_EDIT_PASSWORD, m_bGlobalPassword);
    ShowDlgItem(IDC_ED_EDITBIT_LABEL, m_bEdit != 0);
    ShowDlgItem(IDC_ED_EDITBIT, m_bEdit != 0);
}

void CTdEmbeddedDataDlg::ApplyFormatRule() {
    UpdateData(true);
    ShowDlgItem(IDC_ED_ADDRESS_LABEL, m_nDataFormat > kDataNone);
    ShowDlgItem(IDC_ED_ADDRESS, m_nDataFormat > kDataNone);
    // Only a double word holds a real.
    if (m_nDisplayFormat == kDisplayReal && m_nDataFormat != kDataDWord)
        m_nDisplayFormat = kDisplaySigned;
    ShowDlgItem(IDC_ED_REAL, m_nDataFormat == kDataDWord);
    UpdateDataAddress();
    UpdateData(false);
}

void CTdEmbeddedDataDlg::ApplyPasswordRule() {
    m_bEditPassword = IsDlgButtonChecked(IDC_ED_EDIT_PASSWORD) ? 1 : 0;
    ShowDlgItem(IDC_ED_PASSWORD_LABEL, m_bEditPassword != 0);
    ShowDlgItem(IDC_ED_PASSWORD, m_bEditPassword != 0);
}

void CTdEmbeddedDataDlg::OnDeltaposDigits(int nDelta) {
    // Digits that are no integer are reported; the number last taken is used.
    UpdateData(true);
    // The spin reports up as a negative step; a typed extreme must not overflow.
    const long long nDigits = static_cast<long long>(m_nDigits) - nDelta;
    m_nDigits = static_cast<int>(std::clamp<long long>(nDigits, kMinDigits, kMaxFieldDigits));
    UpdateData(false);
}

void CTdEmbeddedDataDlg::UpdateDataAddress() {
    // The format as the radio groups stand; its digits move no address.
    const uint8_t nFormat = MakeFormatByte(FormatCode(m_nDataFormat, m_nDisplayFormat), 0);
    const CTdCfgFieldAddresses a = GetFieldAddressesAt(m_nMsgAddress, m_nFieldPos, nFormat);
    m_strDataAddress =
        FormatValueAddress(a.m_nValue, a.m_nValueBytes != 0 ? a.m_nValueBytes : kNoneValueBytes);
}
