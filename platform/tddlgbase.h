#pragma once

#include "tdcharcell.h"
#include "tddlgbuilder.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class CTdDataExchange;

// What a template-built page and a template-built dialog have in common: the
// controls, found by id, the data exchange between controls and members, and
// handlers connected by control id. The derived window calls CreateControls
// once; the page or dialog itself overrides DoDataExchange and
// CreateCustomControl.
class CTdDlgBase {
public:
    explicit CTdDlgBase(const DlgTemplate* pTemplate);
    virtual ~CTdDlgBase() = default;
    CTdDlgBase(const CTdDlgBase&) = delete;
    CTdDlgBase& operator=(const CTdDlgBase&) = delete;

    bool HasControls() const { return m_bCreated; }

    // The control with id nId, or null.
    QWidget* GetDlgItem(int nId) const;
    template <class T> T* GetDlgItemAs(int nId) const { return qobject_cast<T*>(GetDlgItem(nId)); }

    // Runs DoDataExchange: bSaveAndValidate takes the controls into the
    // members, otherwise the members are shown. False when a value was
    // refused (the user has then been told and the control has the focus).
    bool UpdateData(bool bSaveAndValidate = true);

    void ShowDlgItem(int nId, bool bShow);
    void EnableDlgItem(int nId, bool bEnable);
    void SetDlgItemText(int nId, const QString& strText);
    QString GetDlgItemText(int nId) const;
    void SetFocusTo(int nId);
    // The state of one button, read without a data exchange, so that a
    // handler that needs only this does not report other controls: whether
    // check box or radio button nId is checked; which button of the radio
    // group that starts at nFirstId is checked (from 0), -1 when none is.
    bool IsDlgButtonChecked(int nId) const;
    int GetCheckedRadio(int nFirstId) const;

    // The first visible, enabled tab stop in template order, or null (for a
    // radio group, its checked button).
    QWidget* GetFirstTabStop() const;

    // Handlers by control id: a click of a button, radio button or check
    // box; a step of a spin control.
    void OnClicked(int nId, std::function<void()> fnHandler);
    void OnSpinDelta(int nId, std::function<void(int nDelta)> fnHandler);
    // Calls fnHandler whenever the text of edit nId changes, typed or set.
    void OnTextChanged(int nId, std::function<void()> fnHandler);

    // Makes edit nId a character cell, whose events go to events with
    // nIndex; call before the controls are built (from the constructor).
    void UseCharCell(int nId, int nIndex, ITdCharCellEvents& events);
    // Character cell nId once the controls are built, or null.
    CTdCharCell* GetCharCell(int nId) const;

protected:
    // Builds the controls into pHost once.
    void CreateControls(QWidget* pHost);

    virtual void DoDataExchange(CTdDataExchange& dx);
    // Called for each control before it is built; return a widget of your
    // own class (parented to pParent) or null for the standard one.
    virtual QWidget* CreateCustomControl(const CtlTemplate& ctl, QWidget* pParent);

private:
    const DlgTemplate* m_pTemplate;
    std::vector<CTdBuiltControl> m_aControls;
    bool m_bCreated = false;
    struct CharCellUse {
        int nId;
        int nIndex;
        ITdCharCellEvents* pEvents;
        CTdCharCell* pCell;
    };
    std::vector<CharCellUse> m_aCharCells;
};
