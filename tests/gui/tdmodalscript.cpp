#include "tdmodalscript.h"

#include <gtest/gtest.h>

#include <QDialog>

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
