#pragma once

#include <QString>

class QDialog;

// Message box types, combined as buttons | icon.
enum : unsigned {
    TDMB_OK = 0x00,
    TDMB_YESNO = 0x04,
    TDMB_ICONSTOP = 0x10,
    TDMB_ICONQUESTION = 0x20,
    TDMB_ICONEXCLAMATION = 0x30,
    TDMB_BUTTONMASK = 0x0F,
    TDMB_ICONMASK = 0xF0,
};

// Answers of a message box.
enum : int {
    TDID_OK = 1,
    TDID_CANCEL = 2,
    TDID_YES = 6,
    TDID_NO = 7,
};

// One message box as the program asks for it.
struct CTdMsgBoxRequest {
    QString strText;
    QString strCaption;
    unsigned nType; // TDMB_* buttons | icon
};

// Every message box and every modal dialog of the program passes through the
// installed handler. The application uses the default one, which runs real
// Qt windows; tests install one that answers from a script and records what
// was asked.
class CTdModalHandler {
public:
    virtual ~CTdModalHandler() = default;
    // Shows the box and returns TDID_OK, TDID_YES or TDID_NO.
    virtual int RunMessageBox(const CTdMsgBoxRequest& request) = 0;
    // Runs dlg modally and returns its result code.
    virtual int RunDialog(QDialog& dlg) = 0;
};

// Installs pHandler (null restores the default); returns the previous one
// (null when the default was in force).
CTdModalHandler* SetTdModalHandler(CTdModalHandler* pHandler);

// Message box with the application title as caption.
int TdMessageBox(const QString& strText, unsigned nType);

// Message box with its own caption.
int TdMessageBox(const QString& strText, const QString& strCaption, unsigned nType);

// Runs dlg modally through the installed handler and returns its result.
int TdRunModal(QDialog& dlg);
