#pragma once

#include "tdddx.h"
#include "tddlgbase.h"
#include "tdqtwindow.h"
#include "testtemplate.h"

#include <QWidget>

#include <functional>

// A window built from a template whose data exchange the test supplies.
class CTestDlg : public CTdDlgBase {
public:
    explicit CTestDlg(const DlgTemplate& dlg = kTestDlg) : CTdDlgBase(&dlg) {
        GetWindow().SetHost(new QWidget);
        GetWindow().CreateControls();
    }

    // The window, as a widget.
    QWidget* Widget() const { return GetTdQtWidget(*this); }

    std::function<void(CTdDataExchange&)> m_fnExchange;

protected:
    void DoDataExchange(CTdDataExchange& dx) override {
        if (m_fnExchange)
            m_fnExchange(dx);
    }
};
