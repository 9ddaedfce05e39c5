#pragma once

// The Qt windows behind the interface's pages, dialogs and wizard sheet, and
// how the backend and tests reach them. Nothing above the platform layer
// includes this header; tests may.

#include "tdcharcell.h"
#include "tddlgbuilder.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <vector>

class CTdDialog;
class CTdDlgBase;
class CTdWizardSheet;
class QPushButton;

// The window of a page or dialog and the controls built into it.
class CTdDlgWindow {
public:
    explicit CTdDlgWindow(const DlgTemplate* pTemplate);
    ~CTdDlgWindow();
    CTdDlgWindow(const CTdDlgWindow&) = delete;
    CTdDlgWindow& operator=(const CTdDlgWindow&) = delete;
    CTdDlgWindow(CTdDlgWindow&&) = delete;
    CTdDlgWindow& operator=(CTdDlgWindow&&) = delete;

    // The widget the controls are built into; deleted with this object
    // unless a parent deleted it before.
    QWidget* GetHost() const { return m_pHost; }
    void SetHost(QWidget* pHost) { m_pHost = pHost; }

    // Builds the controls into the host once.
    void CreateControls();
    bool HasControls() const { return m_bCreated; }

    // The control with id nId, or null.
    QWidget* GetDlgItem(int nId) const;
    template <class T> T* GetDlgItemAs(int nId) const { return qobject_cast<T*>(GetDlgItem(nId)); }
    // The id of control pWidget; IDC_STATIC when it is none of ours.
    int GetDlgItemId(const QWidget* pWidget) const;

    // The first visible, enabled tab stop in template order, or null (for a
    // radio group, its checked button).
    QWidget* GetFirstTabStop() const;

    // Lets the page supply its own widget for a control (called for each
    // control before it is built; null gives the standard one).
    void SetControlFactory(CTdControlFactory factory) { m_factory = std::move(factory); }
    // Builds edit nId as a character cell whose events go to events.
    void UseCharCell(int nId, int nIndex, ITdCharCellEvents& events);
    CTdCharCell* GetCharCell(int nId) const;

private:
    const DlgTemplate* m_pTemplate;
    QPointer<QWidget> m_pHost;
    std::vector<CTdBuiltControl> m_aControls;
    CTdControlFactory m_factory;
    struct CharCellUse {
        int nId;
        int nIndex;
        ITdCharCellEvents* pEvents;
        CTdCharCell* pCell;
    };
    std::vector<CharCellUse> m_aCharCells;
    bool m_bCreated = false;
};

// A page's widget; screen readers are told it is a panel.
class CTdQtPage : public QWidget {
    Q_OBJECT
public:
    CTdQtPage() = default;
};

// A dialog's window: Escape and closing it run the dialog's OnCancel.
class CTdQtDialog : public QDialog {
    Q_OBJECT
public:
    CTdQtDialog(CTdDialog& dlg, QWidget* pParent);

    void reject() override;

private:
    CTdDialog& m_dlg;
};

// The wizard sheet's window: the page area above a separator line, and the
// buttons "< Back", "Next >", "Finish" and "Cancel", found also by object
// name "back", "next", "finish" and "cancel".
class CTdSheetWindow : public QDialog {
    Q_OBJECT
public:
    CTdSheetWindow(CTdWizardSheet& sheet, const QString& strCaption);

    CTdWizardSheet& GetSheet() const { return m_sheet; }
    QWidget* GetPageArea() const { return m_pPageArea; }
    QPushButton* GetBackButton() const { return m_pBack; }
    QPushButton* GetNextButton() const { return m_pNext; }
    QPushButton* GetFinishButton() const { return m_pFinish; }
    QPushButton* GetCancelButton() const { return m_pCancel; }

protected:
    void showEvent(QShowEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    bool event(QEvent* pEvent) override;

private:
    CTdWizardSheet& m_sheet;
    QWidget* m_pPageArea;
    QPushButton* m_pBack;
    QPushButton* m_pNext;
    QPushButton* m_pFinish;
    QPushButton* m_pCancel;
};

// The widget of a page or dialog (null before it exists), and its control nId.
QWidget* GetTdQtWidget(const CTdDlgBase& dlg);
QWidget* GetTdQtDlgItem(const CTdDlgBase& dlg, int nId);
// The text control pControl shows: a label's, an edit's, a button's, a
// group box's caption, a list's entry; empty for any other control or null.
QString GetTdQtControlText(const QWidget* pControl);
template <class T> T* GetTdQtDlgItemAs(const CTdDlgBase& dlg, int nId) {
    return qobject_cast<T*>(GetTdQtDlgItem(dlg, nId));
}
// The window of a dialog, and of a wizard sheet.
QDialog* GetTdQtDialog(const CTdDialog& dlg);
CTdSheetWindow* GetTdQtSheet(const CTdWizardSheet& sheet);
