#pragma once

#include "tdmodal.h"

#include <QString>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Answers message boxes and runs modal dialogs from a script, and records
// every box that was asked for. Installs itself for its lifetime.
class CTdModalScript : public CTdModalHandler {
public:
    CTdModalScript();
    ~CTdModalScript() override;

    // The answer to the next message box (TDID_YES, TDID_NO, TDID_OK). Boxes
    // with only OK are answered OK when nothing was scripted.
    void Answer(int nAnswer) { m_anAnswers.push_back(nAnswer); }
    // What the next modal dialog does: the function gets the dialog (with its
    // controls built) and returns its result.
    void OnDialog(std::function<int(QDialog&)> fnRun) { m_afnDialogs.push_back(std::move(fnRun)); }
    // The next modal dialog runs for real, and fnDrive works it through the
    // test driver from inside its modal loop; fnDrive must close it.
    void DriveDialog(std::function<void()> fnDrive);
    // The next modal dialog is a file request, answered with strPath as if
    // the user had picked it.
    void AnswerFileDialog(const std::string& strPath);

    const std::vector<CTdMsgBoxRequest>& GetBoxes() const { return m_aBoxes; }
    // Text of the last box, or empty.
    QString GetLastText() const;
    int GetDialogCount() const { return m_nDialogs; }

    int RunMessageBox(const CTdMsgBoxRequest& request) override;
    int RunDialog(QDialog& dlg) override;

private:
    CTdModalHandler* m_pPrevious;
    std::deque<int> m_anAnswers;
    std::deque<std::function<int(QDialog&)>> m_afnDialogs;
    std::vector<CTdMsgBoxRequest> m_aBoxes;
    int m_nDialogs = 0;
};
