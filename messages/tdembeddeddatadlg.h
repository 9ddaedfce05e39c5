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

// The Embedded Data dialog (template 131): describes one embedded data field
// of a message, shows the data-block addresses that belong to it and refuses
// a field that does not fit the room at its place. It never touches the
// message; EditField gives the composed field head word back to the caller.
class CTdEmbeddedDataDlg : public CTdDialog {
public:
    explicit CTdEmbeddedDataDlg(QWidget* pParent = nullptr);

    // Runs the dialog for the field head word wField (control byte * 256 +
    // format byte, 0 for a new field) at the place ctx gives. Returns 1
    // (OK), 2 (Cancel) or 1038 (Delete); wField always receives the head
    // word composed from the dialog's last values.
    int EditField(uint16_t& wField, const CTdEmbeddedFieldContext& ctx);

    // The head word of the members: control byte * 256 + format byte.
    uint16_t ComposeField() const;

    int m_bEdit = 0;                // check box 1037, control bit 4
    int m_bAck = 0;                 // check box 1036, control bit 0
    int m_nDataFormat = 0;          // radio group 1033: 0 None, 1 Word, 2 Double Word
    int m_nDisplayFormat = 0;       // radio group 1051: 0 Signed, 1 Unsigned, 2 Real
    int m_nDigits = 0;              // edit 1039, digits right of the decimal point (0..7)
    std::string m_strDataAddress;   // static 1048, the value's address, e.g. "DBW39"
    std::string m_strEditBit;       // static 1046, the edit notification bit, e.g. "DBX37.2"
    int m_bEditPassword = 0;        // check box 1041, control bit 3
    std::string m_strPassword;      // static 1050, the global password as four digits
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
