#pragma once

#include <string>
#include <vector>

class CTdDialog;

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

// One message box as the program asks for it; texts in UTF-8.
struct CTdMsgBoxRequest {
    std::string strText;
    std::string strCaption;
    unsigned nType; // TDMB_* buttons | icon
};

// One question for a file, as the program asks for it.
struct CTdFileRequest {
    // A file to read (or a new name for one), or a name to save under.
    bool bSave = false;
    // Filters as "Name (*.ext *.ext2)", in the order offered; UTF-8.
    std::vector<std::string> astrFilters;
    // The filter at nAllFiles (from 0; -1 for none) lists every file, with
    // an extension or without, whatever its pattern says.
    int nAllFiles = -1;
    // Added to a name typed without one when saving ("awl"); empty for none.
    std::string strDefaultSuffix;
    // The folder the dialog opens in, and the name it offers there; empty
    // for the platform's choice.
    std::string strFolder;
    std::string strName;
};

// Every message box, file question and modal dialog of the program passes
// through the installed handler. The application uses the backend's, which
// runs real windows; tests install one that answers from a script and
// records what was asked.
class CTdModalHandler {
public:
    virtual ~CTdModalHandler() = default;
    // Shows the box and returns TDID_OK, TDID_YES or TDID_NO.
    virtual int RunMessageBox(const CTdMsgBoxRequest& request) = 0;
    // Asks for a file; true with the chosen path (native form) in strPath,
    // false when the user cancelled. Patterns match regardless of case; a
    // save dialog never asks itself before replacing a file (the program
    // does that through its own boxes).
    virtual bool RunFileRequest(const CTdFileRequest& request, std::string& strPath) = 0;
    // Runs dlg modally and returns its result code.
    virtual int RunDialog(CTdDialog& dlg) = 0;
};

// Installs pHandler (null restores the backend's); returns the previous one
// (null when the backend's was in force).
CTdModalHandler* SetTdModalHandler(CTdModalHandler* pHandler);

// Message box with the application title as caption.
int TdMessageBox(const std::string& strText, unsigned nType);

// Message box with its own caption.
int TdMessageBox(const std::string& strText, const std::string& strCaption, unsigned nType);

// Asks for a file through the installed handler.
bool TdAskFile(const CTdFileRequest& request, std::string& strPath);

// Runs dlg modally through the installed handler and returns its result.
int TdRunModal(CTdDialog& dlg);
