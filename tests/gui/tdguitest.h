#pragma once

#include "tdtestdriver.h"

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

#include <ostream>

// Lets test failures show texts as text.
inline void PrintTo(const QString& str, std::ostream* pOut) {
    *pOut << '"' << str.toStdString() << '"';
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

// Runs queued events, such as posted wizard-button requests.
void ProcessTdEvents();

// The test driver of the backend the tests run on, one for the program.
CTdTestDriver& GetTdTestDriver();
