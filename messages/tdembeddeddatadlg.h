#pragma once

#include "tddialog.h"

#include <cstdint>
#include <string>

// Where a field lies and what its message allows: what the dialog needs to
// know besides the field itself.
struct CTdEmbeddedFieldContext {
    int m_nMsgAddress = 0;          // data-block byte of the message's first byte
    int m_nFieldPos = 0;            // field or cursor position in the message (0..39)
    int m_nRoom = 0;                // bytes free for a field at that position
    bool m_bGlobalPassword = false; // password protection is on
    int m_nGlobalPassword = 0;      // the global password (0..9999)
    bool m_bMsgAck = false;         // the message's acknowledgement flag
};

// The Embedded Data dialog (template IDD_EMBEDDED_DATA): describes one embedded data field
// of a message, shows the data-block addresses that belong to it and refuses
// a field that does not fit the room at its place. It never touches the
// message; EditField gives the composed field head word back to the caller.
class CTdEmbeddedDataDlg : public CTdDialog {
public:
    // pOwner: the page the dialog belongs to (see CTdDialog).
    explicit CTdEmbeddedDataDlg(const CTdDlgBase* pOwner = nullptr);

    // Runs the dialog for the field head word wField (control byte * 256 +
    // format byte, 0 for a new field) at the place ctx gives. Returns
    // TDIDC_OK, TDIDC_CANCEL or IDC_ED_DELETE; wField always receives the head
    // word composed from the dialog's last values.
    int EditField(uint16_t& wField, const CTdEmbeddedFieldContext& ctx);

    // The head word of the members: control byte * 256 + format byte.
    uint16_t ComposeField() const;

    int m_bEdit = 0;              // check box IDC_ED_EDIT, control bit kCtrlEdit
    int m_bAck = 0;               // check box IDC_ED_ACK, control bit kCtrlAck
    int m_nDataFormat = 0;        // radio group IDC_ED_NONE: 0 None, 1 Word, 2 Double Word
    int m_nDisplayFormat = 0;     // radio group IDC_ED_SIGNED: 0 Signed, 1 Unsigned, 2 Real
    int m_nDigits = 0;            // edit IDC_ED_DIGITS, digits right of the decimal point (0..7)
    std::string m_strDataAddress; // static IDC_ED_ADDRESS, the value's address, e.g. "DBW39"
    std::string m_strEditBit;  // static IDC_ED_EDITBIT, the edit notification bit, e.g. "DBX37.2"
    int m_bEditPassword = 0;   // check box IDC_ED_EDIT_PASSWORD, control bit kCtrlPassword
    std::string m_strPassword; // static IDC_ED_PASSWORD, the global password as four digits
    bool m_bGlobalPassword = false; // input: password protection is on
    bool m_bMsgAckIn = false;       // input: the message's acknowledgement flag
    int m_nGlobalPassword = 0;      // input: the global password (0..9999)
    int m_nMsgAddress = 0;          // input: data-block byte of the message's first byte
    int m_nFieldPos = 0;            // input: field or cursor position in the message (0..39)
    int m_nRoom = 0;                // input: bytes free for a field at that position
    uint16_t m_wField = 0;          // input and output: the field head word

protected:
    void DoDataExchange(CTdDataExchange& dx) override;
    void OnInitDialog() override;
    void OnOK() override;

private:
    void ApplyEditRule();
    void ApplyFormatRule();
    void ApplyPasswordRule();
    void OnDeltaposDigits(int nDelta);
    void UpdateDataAddress();

    bool m_bHandlersConnected = false;
};
