#include "appdriver.h"

#include "tdcfgapp.h"
#include "tdpage.h"
#include "tdwizardsheet.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <sstream>

bool AppDriverTest::RunApp(const std::vector<std::string>& aArgs,
                           const std::function<void()>& fnDrive) {
    bool bShown = false;
    bool bLeftOpen = false;
    QTimer::singleShot(0, [&] {
        CTdWizardSheet* pSheet = Sheet();
        if (!pSheet)
            return;
        bShown = true;
        QtOf(*pSheet)->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(QtOf(*pSheet)));
        ProcessTdEvents();
        fnDrive();
        ProcessTdEvents();
        // A driver that failed half-way must not leave the loop running.
        if (Sheet()) {
            bLeftOpen = true;
            QtOf(*Sheet())->reject();
        }
    });
    CTdCfgApp app;
    app.InitInstance(aArgs);
    return bShown && !bLeftOpen;
}

CTdWizardSheet* AppDriverTest::Sheet() {
    auto* pWindow = qobject_cast<CTdSheetWindow*>(QApplication::activeModalWidget());
    return pWindow && pWindow->isVisible() ? &pWindow->GetSheet() : nullptr;
}

bool AppDriverTest::Activate(QWidget& window) {
    for (int i = 0; i < 100 && !window.isActiveWindow(); ++i) {
        window.activateWindow();
        QTest::qWait(5);
    }
    return window.isActiveWindow();
}

QWidget* AppDriverTest::Focus() {
    // The offscreen platform has no window manager that gives the wizard its
    // activation back when a dialog or message box above it closes.
    if (!QApplication::activeWindow()) {
        if (QWidget* pModal = QApplication::activeModalWidget()) {
            EXPECT_TRUE(Activate(*pModal));
        }
    }
    if (QWidget* pFocus = QApplication::focusWidget())
        return pFocus;
    return QApplication::activeWindow();
}

void AppDriverTest::Key(int nKey, Qt::KeyboardModifiers modifiers) {
    QWidget* pFocus = Focus();
    EXPECT_NE(pFocus, nullptr);
    if (!pFocus)
        return;
    QTest::keyClick(pFocus, static_cast<Qt::Key>(nKey), modifiers);
    ProcessTdEvents();
}

void AppDriverTest::Keys(int nKey, int nTimes) {
    for (int i = 0; i < nTimes; ++i)
        Key(nKey);
}

void AppDriverTest::Type(const QString& strText) {
    for (const QChar ch : strText) {
        QWidget* pFocus = Focus();
        EXPECT_NE(pFocus, nullptr);
        if (!pFocus)
            return;
        QTest::keyClick(pFocus, ch.toLatin1());
        ProcessTdEvents();
    }
}

bool AppDriverTest::TabTo(const QString& strName) {
    for (int i = 0; i < 60; ++i) {
        QWidget* pFocus = Focus();
        if (!pFocus)
            return false;
        // The name a screen reader hears: a button's text, an edit's label.
        const QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pFocus);
        if (pAccessible && pAccessible->text(QAccessible::Name) == strName)
            return true;
        Key(Qt::Key_Tab);
    }
    return false;
}

void AppDriverTest::Click(const QString& strButton) {
    CTdWizardSheet* pSheet = Sheet();
    ASSERT_NE(pSheet, nullptr);
    for (QAbstractButton* pButton : QtOf(*pSheet)->findChildren<QAbstractButton*>()) {
        if (pButton->isVisible() && pButton->text() == strButton) {
            QTest::mouseClick(pButton, Qt::LeftButton);
            ProcessTdEvents();
            return;
        }
    }
    ADD_FAILURE() << "no button " << strButton.toStdString();
}

QString AppDriverTest::TextOf(int nId) {
    CTdWizardSheet* pSheet = Sheet();
    if (!pSheet || !pSheet->GetActivePage())
        return {};
    auto* pWidget = FindControl<QWidget>(pSheet->GetActivePage(), nId);
    if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget))
        return pEdit->text();
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
        return pLabel->text();
    if (auto* pCombo = qobject_cast<QComboBox*>(pWidget))
        return pCombo->currentText();
    if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
        return pButton->isChecked() ? pButton->text() : QString();
    return {};
}

std::string AppDriverTest::PathOf(const char* pszName) const {
    return m_tempDir.filePath(QString::fromUtf8(pszName)).toStdString();
}

std::string AppDriverTest::ReadFile(const std::string& strPath) {
    std::ifstream file(strPath, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void AppDriverTest::WriteFile(const std::string& strPath, const std::string& strText) {
    std::ofstream(strPath, std::ios::binary) << strText;
}

std::string AppDriverTest::ReadGolden(const char* pszName) {
    return ReadFile(std::string(TDWIZARD_TEST_DATA) + "/" + pszName);
}
