#include "tdqtcharcell.h"

#include "tdqtkeys.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

CTdQtCharCell::CTdQtCharCell(QWidget* pParent, int nIndex, ITdCharCellEvents& events)
    : QLineEdit(pParent), m_nIndex(nIndex), m_events(events) {
    setMaxLength(1);
    // The cell's own menu would offer Paste, Undo and Delete past the page's
    // byte rules, and so would dropping text onto it.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);
}

void CTdQtCharCell::SetReadOnly(bool bReadOnly) {
    m_bReadOnly = bReadOnly;
    if (isReadOnly() == bReadOnly)
        return;
    setReadOnly(bReadOnly);
    // A field's cells are grey, as read-only edits are, so that a field
    // stands out from spaces.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, bReadOnly ? pal.color(QPalette::Window)
                                           : QApplication::palette(this).color(QPalette::Base));
    setPalette(pal);
}

void CTdQtCharCell::ShowChar(char16_t ch) {
    if (ch != m_chShown) {
        m_chShown = ch;
        setText(ch ? QString(QChar(ch)) : QString());
        // The caret stands before the character: the cursor is on this cell.
        setCursorPosition(0);
    } else if (hasSelectedText()) {
        setCursorPosition(0);
    }
}

void CTdQtCharCell::SetName(const std::string& strName) {
    setAccessibleName(QString::fromStdString(strName));
}

void CTdQtCharCell::ShowFormatName(const std::string& strName) {
    // Compared first: most refreshes leave the name as it was.
    if (m_strFormatName.isEmpty() && strName.empty())
        return;
    m_strFormatName = QString::fromStdString(strName);
    UpdateDescription();
}

void CTdQtCharCell::ShowContext(const std::string& strContext) {
    m_strContext = QString::fromStdString(strContext);
    UpdateDescription();
}

std::string CTdQtCharCell::GetDescription() const {
    return accessibleDescription().toStdString();
}

void CTdQtCharCell::UpdateDescription() {
    QString strDescription = m_strContext;
    if (!strDescription.isEmpty() && !m_strFormatName.isEmpty())
        strDescription += QStringLiteral(", ");
    strDescription += m_strFormatName;
    // Each change is announced, so only a real one is made.
    if (accessibleDescription() != strDescription)
        setAccessibleDescription(strDescription);
}

void CTdQtCharCell::SetVisible(bool bVisible) {
    setVisible(bVisible);
}

void CTdQtCharCell::SetTabStop(bool bTabStop) {
    setFocusPolicy(bTabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void CTdQtCharCell::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

bool CTdQtCharCell::HasFocus() const {
    return hasFocus();
}

void CTdQtCharCell::keyPressEvent(QKeyEvent* pEvent) {
    switch (m_events.OnCellKey(m_nIndex, ToTdKeyEvent(*pEvent))) {
    case ITdCharCellEvents::EKeyResult::Taken:
        return;
    case ITdCharCellEvents::EKeyResult::Pass:
        pEvent->ignore();
        return;
    case ITdCharCellEvents::EKeyResult::Default:
        QLineEdit::keyPressEvent(pEvent);
        return;
    }
}

void CTdQtCharCell::keyReleaseEvent(QKeyEvent* pEvent) {
    m_events.OnCellKeyRelease(m_nIndex, ToTdKeyEvent(*pEvent));
    QLineEdit::keyReleaseEvent(pEvent);
}

void CTdQtCharCell::focusOutEvent(QFocusEvent* pEvent) {
    m_events.OnCellFocusOut(m_nIndex,
                            dynamic_cast<CTdQtCharCell*>(QApplication::focusWidget()) != nullptr);
    // The context was said; the cell now tells only its own.
    ShowContext({});
    QLineEdit::focusOutEvent(pEvent);
}

void CTdQtCharCell::focusInEvent(QFocusEvent* pEvent) {
    // Tab would select the edit's text, which a cell never shows; the
    // selection and its removal would reach a screen reader as changes of
    // their own.
    const Qt::FocusReason eReason = pEvent->reason();
    if (eReason == Qt::TabFocusReason || eReason == Qt::BacktabFocusReason ||
        eReason == Qt::ShortcutFocusReason) {
        QFocusEvent focus(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&focus);
    } else {
        QLineEdit::focusInEvent(pEvent);
    }
    // The application gives a clicked widget the focus before the cell sees
    // the press; a right or middle click must not move the cursor, so the
    // page hears of it once the click is over.
    if (pEvent->reason() == Qt::MouseFocusReason &&
        !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        QMetaObject::invokeMethod(
            this, [this] { m_events.OnCellStrayClick(m_nIndex); }, Qt::QueuedConnection);
        return;
    }
    // A cell shows no selection.
    if (hasSelectedText())
        setCursorPosition(0);
    m_events.OnCellFocus(m_nIndex);
}

void CTdQtCharCell::mousePressEvent(QMouseEvent* pEvent) {
    if (pEvent->button() != Qt::LeftButton)
        return;
    QLineEdit::mousePressEvent(pEvent);
    // The click puts the cursor here even while the window is not yet
    // active and the focus event is still to come.
    m_events.OnCellFocus(m_nIndex);
}

void CTdQtCharCell::mouseReleaseEvent(QMouseEvent* pEvent) {
    // The middle button would paste the selection into the cell.
    if (pEvent->button() == Qt::LeftButton)
        QLineEdit::mouseReleaseEvent(pEvent);
}

void CTdQtCharCell::mouseDoubleClickEvent(QMouseEvent*) {}

void CTdQtCharCell::inputMethodEvent(QInputMethodEvent* pEvent) {
    // Composed characters take the same way as typed ones.
    if (!pEvent->commitString().isEmpty())
        m_events.OnCellText(m_nIndex, pEvent->commitString().toStdString());
    pEvent->accept();
}
