/*
 * CTdModalScript takes the place of the modal handler while it lives and puts the previous one
 * back when destroyed. Message boxes, file requests and dialogs each take their answer from the
 * front of their own queue, which the test fills beforehand. Every box and file request is
 * recorded. A request with nothing scripted fails the test at once, and any script still queued
 * fails it at destruction.
 */
#include "tdmodalscript.h"

#include "tdqtwindow.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QTimer>

CTdModalScript::CTdModalScript() : m_pPrevious(SetTdModalHandler(this)) {}

CTdModalScript::~CTdModalScript() {
    SetTdModalHandler(m_pPrevious);
    EXPECT_TRUE(m_anAnswers.empty()) << "message box answers left unused: " << m_anAnswers.size();
    EXPECT_TRUE(m_afnDialogs.empty()) << "dialog scripts left unused: " << m_afnDialogs.size();
    EXPECT_TRUE(m_afnFiles.empty()) << "file answers left unused: " << m_afnFiles.size();
}

QString CTdModalScript::GetLastText() const {
    return m_aBoxes.empty() ? QString() : QString::fromStdString(m_aBoxes.back().strText);
}

void CTdModalScript::OnDialog(std::function<int(QDialog&)> fnRun) {
    OnTdDialog([fnRun = std::move(fnRun)](CTdDialog& dlg) { return fnRun(*GetTdQtDialog(dlg)); });
}

int CTdModalScript::RunMessageBox(const CTdMsgBoxRequest& request) {
    m_aBoxes.push_back(request);
    // A scripted answer is used even for an OK-only box; without one, an OK-only box gets TDID_OK,
    // and any other box fails the test and gets TDID_NO.
    if (!m_anAnswers.empty()) {
        const int nAnswer = m_anAnswers.front();
        m_anAnswers.pop_front();
        return nAnswer;
    }
    if ((request.nType & TDMB_BUTTONMASK) == TDMB_OK)
        return TDID_OK;
    ADD_FAILURE() << "unscripted question: " << request.strText;
    return TDID_NO;
}

bool CTdModalScript::RunFileRequest(const CTdFileRequest& request, std::string& strPath) {
    // File requests count toward GetDialogCount as dialogs do. The request is recorded before the
    // queue is checked, so an unscripted one still shows in GetFileRequests.
    ++m_nDialogs;
    m_aFiles.push_back(request);
    if (m_afnFiles.empty()) {
        ADD_FAILURE() << "unscripted file request";
        return false;
    }
    auto fnAnswer = std::move(m_afnFiles.front());
    m_afnFiles.pop_front();
    const std::string strAnswer = fnAnswer(request);
    // An empty answer means cancelled; strPath is then left as it was.
    if (strAnswer.empty())
        return false;
    strPath = strAnswer;
    return true;
}

int CTdModalScript::RunDialog(CTdDialog& dlg) {
    ++m_nDialogs;
    if (m_afnDialogs.empty()) {
        ADD_FAILURE() << "unscripted dialog: " << GetTdQtDialog(dlg)->windowTitle().toStdString();
        return QDialog::Rejected;
    }
    auto fnRun = std::move(m_afnDialogs.front());
    m_afnDialogs.pop_front();
    return fnRun(dlg);
}

void CTdModalScript::DriveDialog(std::function<void()> fnDrive) {
    OnDialog([fnDrive = std::move(fnDrive)](QDialog& dlg) {
        // With zero delay the call runs only once exec below has started the modal loop, so
        // fnDrive works inside it. With dlg as the context, the call is dropped if the dialog is
        // destroyed first. Activation is tried up to 100 times, 5 ms apart.
        QTimer::singleShot(0, &dlg, [&dlg, fnDrive] {
            // Keys go to the dialog once it is the active window, as a
            // window manager makes a new window.
            for (int i = 0; i < 100 && !dlg.isActiveWindow(); ++i) {
                dlg.activateWindow();
                QTest::qWait(5);
            }
            EXPECT_TRUE(dlg.isActiveWindow());
            fnDrive();
        });
        return dlg.exec();
    });
}
