#pragma once

#include "tdmodal.h"

#include <QString>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QDialog;

// Answers message boxes and file requests and runs modal dialogs from a
// script, and records every box and file request that was asked for.
// Installs itself for its lifetime.
class CTdModalScript : public CTdModalHandler {
public:
    CTdModalScript();
    ~CTdModalScript() override;

    // The answer to the next message box (TDID_YES, TDID_NO, TDID_OK). Boxes
    // with only OK are answered OK when nothing was scripted.
    void Answer(int nAnswer) { m_anAnswers.push_back(nAnswer); }
    // What the next modal dialog does: the function gets the dialog's Qt
    // window (with its controls built) and returns its result.
    void OnDialog(std::function<int(QDialog&)> fnRun);
    // The same with the dialog itself.
    void OnTdDialog(std::function<int(CTdDialog&)> fnRun) {
        m_afnDialogs.push_back(std::move(fnRun));
    }
    // The answer to the next file request: the path chosen, or cancelled
    // when fnAnswer returns an empty path. The function sees the request.
    void OnFileRequest(std::function<std::string(const CTdFileRequest&)> fnAnswer) {
        m_afnFiles.push_back(std::move(fnAnswer));
    }
    // The same with a fixed path; empty cancels.
    void AnswerFile(const std::string& strPath) {
        OnFileRequest([strPath](const CTdFileRequest&) { return strPath; });
    }
    // The next modal dialog runs for real, and fnDrive works it through the
    // test driver from inside its modal loop; fnDrive must close it.
    void DriveDialog(std::function<void()> fnDrive);
    // The next file request is answered with strPath, as if the user had
    // picked it.
    void AnswerFileDialog(const std::string& strPath) { AnswerFile(strPath); }

    const std::vector<CTdMsgBoxRequest>& GetBoxes() const { return m_aBoxes; }
    const std::vector<CTdFileRequest>& GetFileRequests() const { return m_aFiles; }
    // Text of the last box, or empty.
    QString GetLastText() const;
    // Modal dialogs and file requests run so far.
    int GetDialogCount() const { return m_nDialogs; }

    int RunMessageBox(const CTdMsgBoxRequest& request) override;
    bool RunFileRequest(const CTdFileRequest& request, std::string& strPath) override;
    int RunDialog(CTdDialog& dlg) override;

private:
    CTdModalHandler* m_pPrevious;
    std::deque<int> m_anAnswers;
    std::deque<std::function<int(CTdDialog&)>> m_afnDialogs;
    std::deque<std::function<std::string(const CTdFileRequest&)>> m_afnFiles;
    std::vector<CTdMsgBoxRequest> m_aBoxes;
    std::vector<CTdFileRequest> m_aFiles;
    int m_nDialogs = 0;
};
