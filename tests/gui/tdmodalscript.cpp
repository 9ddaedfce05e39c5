#include "tdmodalscript.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

CTdModalScript::CTdModalScript() : m_pPrevious(SetTdModalHandler(this)) {}

CTdModalScript::~CTdModalScript() {
    SetTdModalHandler(m_pPrevious);
    EXPECT_TRUE(m_anAnswers.empty()) << "message box answers left unused: " << m_anAnswers.size();
    EXPECT_TRUE(m_afnDialogs.empty()) << "dialog scripts left unused: " << m_afnDialogs.size();
}

QString CTdModalScript::GetLastText() const {
    return m_aBoxes.empty() ? QString() : m_aBoxes.back().strText;
}

int CTdModalScript::RunMessageBox(const CTdMsgBoxRequest& request) {
    m_aBoxes.push_back(request);
    if (!m_anAnswers.empty()) {
        const int nAnswer = m_anAnswers.front();
        m_anAnswers.pop_front();
        return nAnswer;
    }
    if ((request.nType & TDMB_BUTTONMASK) == TDMB_OK)
        return TDID_OK;
    ADD_FAILURE() << "unscripted question: " << request.strText.toStdString();
    return TDID_NO;
}

int CTdModalScript::RunDialog(QDialog& dlg) {
    ++m_nDialogs;
    if (m_afnDialogs.empty()) {
        ADD_FAILURE() << "unscripted dialog: " << dlg.metaObject()->className();
        return QDialog::Rejected;
    }
    auto fnRun = std::move(m_afnDialogs.front());
    m_afnDialogs.pop_front();
    return fnRun(dlg);
}

void CTdModalScript::DriveDialog(std::function<void()> fnDrive) {
    OnDialog([fnDrive = std::move(fnDrive)](QDialog& dlg) {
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

void CTdModalScript::AnswerFileDialog(const std::string& strPath) {
    OnDialog([strPath](QDialog& dlg) {
        auto* pFileDlg = qobject_cast<QFileDialog*>(&dlg);
        EXPECT_NE(pFileDlg, nullptr) << "not a file request: " << dlg.metaObject()->className();
        if (!pFileDlg)
            return int(QDialog::Rejected);
        pFileDlg->selectFile(QString::fromStdString(strPath));
        return int(QDialog::Accepted);
    });
}
