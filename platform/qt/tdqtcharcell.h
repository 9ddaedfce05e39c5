#pragma once

#include "tdcharcell.h"

#include <QLineEdit>
#include <QString>

// The character cell on Qt: a line edit of one character that hands its
// events to the page.
class CTdQtCharCell : public QLineEdit, public CTdCharCell {
public:
    CTdQtCharCell(QWidget* pParent, int nIndex, ITdCharCellEvents& events);

    void SetReadOnly(bool bReadOnly) override;
    bool IsReadOnly() const override { return m_bReadOnly; }
    void ShowChar(char16_t ch) override;
    void SetName(const std::string& strName) override;
    void ShowFormatName(const std::string& strName) override;
    void ShowContext(const std::string& strContext) override;
    std::string GetDescription() const override;
    void SetVisible(bool bVisible) override;
    void SetTabStop(bool bTabStop) override;
    void SetFocus() override;
    bool HasFocus() const override;

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
    void keyReleaseEvent(QKeyEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void inputMethodEvent(QInputMethodEvent* pEvent) override;

private:
    int m_nIndex;                // cell index 0..39
    ITdCharCellEvents& m_events; // the owning page
    bool m_bReadOnly = false;    // last read-only state given
    // What the cell shows; 0xFFFF until the first ShowChar.
    char16_t m_chShown = 0xFFFF;
    QString m_strFormatName;
    QString m_strContext;
    // The description: the context, then the format.
    void UpdateDescription();
};

// For tests and benchmarks: the widget of a character cell.
inline QLineEdit* GetTdQtCellWidget(CTdCharCell* pCell) {
    return dynamic_cast<CTdQtCharCell*>(pCell);
}
