#pragma once

#include <QLineEdit>

class CTdCfgPage7;

// One character cell of the message grid. It shows one byte of the message
// and hands every key that edits the message to its page, which changes the
// bytes and redraws the grid; keys and mouse actions that would change the
// cell's text behind the page's back are dropped.
class CTdCharEdit : public QLineEdit {
public:
    explicit CTdCharEdit(QWidget* pParent);

    // Stores the flag and makes the cell read-only (a field's cell) or editable.
    void SetReadOnly(bool bReadOnly);
    // Shows character ch (Latin-1), or nothing for 0, without a selection.
    // Leaves the widget alone when it already shows that.
    void ShowChar(char16_t ch);
    // Tells screen readers the format of the field the cell belongs to, or
    // nothing for a character; leaves the widget alone when unchanged.
    void ShowFormatName(const QString& strName);
    // Tells screen readers what surrounds the cell (message, addresses,
    // mode) in front of its format, until the cell loses the focus; empty
    // for nothing. A change is spoken while the cell has the focus.
    void ShowContext(const QString& strContext);

    int m_nIndex = 0;               // cell index 0..39
    bool m_bReadOnly = false;       // last read-only state given
    CTdCfgPage7* m_pPage = nullptr; // the owning page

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
    // What the cell shows; 0xFFFF until the first ShowChar.
    char16_t m_chShown = 0xFFFF;
    QString m_strFormatName;
    QString m_strContext;
    // The description: the context, then the format.
    void UpdateDescription();
};
