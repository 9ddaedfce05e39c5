#pragma once

#include "tdtestdriver.h"

#include <gtest/gtest.h>

#include "tddialog.h"
#include "tddlgbase.h"
#include "tdqtwindow.h"
#include "tdwizardsheet.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <concepts>
#include <ostream>
#include <string>
#include <vector>

// Lets test failures show texts as text.
inline void PrintTo(const QString& str, std::ostream* pOut) {
    *pOut << '"' << str.toStdString() << '"';
}

// The interface's texts are UTF-8; tests compare them with Qt's as text.
inline bool operator==(const std::string& strUtf8, const QString& str) {
    return QString::fromStdString(strUtf8) == str;
}

// Fixture of every GUI test: after the test, once the fixture's own members
// are gone, no top-level window may be left.
class CTdGuiTest : public ::testing::Test {
protected:
    ~CTdGuiTest() override;
};

// The control with id nId below pRoot (its object name is the id), or null.
template <class T> T* FindControl(QWidget* pRoot, int nId) {
    return pRoot->findChild<T*>(QString::number(nId));
}
// The same below the window of a page, dialog or wizard sheet.
template <class T> T* FindControl(const CTdDlgBase* pDlg, int nId) {
    return FindControl<T>(GetTdQtWidget(*pDlg), nId);
}
template <class T> T* FindControl(const CTdWizardSheet* pSheet, int nId) {
    return FindControl<T>(GetTdQtSheet(*pSheet), nId);
}

// The Qt widget behind a page, dialog or wizard sheet (a Qt object stands
// for itself), for tests that look at the windows themselves.
inline QWidget* QtOf(const CTdDlgBase& dlg) {
    return GetTdQtWidget(dlg);
}
inline QDialog* QtOf(const CTdDialog& dlg) {
    return GetTdQtDialog(dlg);
}
inline CTdSheetWindow* QtOf(const CTdWizardSheet& sheet) {
    return GetTdQtSheet(sheet);
}
template <class W>
requires std::derived_from<W, QObject> W* QtOf(W& widget) {
    return &widget;
}

// The wizard sheet of class T whose window is the active modal one, or null.
template <class T> T* ActiveTdSheet() {
    auto* pWindow = qobject_cast<CTdSheetWindow*>(QApplication::activeModalWidget());
    return pWindow ? dynamic_cast<T*>(&pWindow->GetSheet()) : nullptr;
}

// Languages as QLocale lists them, for CTdTranslationScope.
inline std::vector<std::string> TdLanguages(const QStringList& astrLanguages) {
    std::vector<std::string> aLanguages;
    for (const QString& strLanguage : astrLanguages)
        aLanguages.push_back(strLanguage.toStdString());
    return aLanguages;
}

// Runs queued events, such as posted wizard-button requests.
void ProcessTdEvents();

// The test driver of the backend the tests run on, one for the program.
CTdTestDriver& GetTdTestDriver();
