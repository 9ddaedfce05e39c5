#include "tdcharedit.h"

#include "tdcfgpage7.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

CTdCharEdit::CTdCharEdit(QWidget* pParent) : QLineEdit(pParent) {
    setMaxLength(1);
    // The cell's own menu would offer Paste, Undo and Delete past the page's
    // byte rules, and so would dropping text onto it.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);
}

void CTdCharEdit::SetReadOnly(bool bReadOnly) {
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

void CTdCharEdit::ShowChar(char16_t ch) {
    if (ch != m_chShown) {
        m_chShown = ch;
        setText(ch ? QString(QChar(ch)) : QString());
        // The caret stands before the character: the cursor is on this cell.
        setCursorPosition(0);
    } else if (hasSelectedText()) {
        setCursorPosition(0);
    }
}

void CTdCharEdit::ShowFormatName(const QString& strName) {
    m_strFormatName = strName;
    UpdateDescription();
}

void CTdCharEdit::ShowContext(const QString& strContext) {
    m_strContext = strContext;
    UpdateDescription();
}

void CTdCharEdit::UpdateDescription() {
    QString strDescription = m_strContext;
    if (!strDescription.isEmpty() && !m_strFormatName.isEmpty())
        strDescription += QStringLiteral(", ");
    strDescription += m_strFormatName;
    // Each change is announced, so only a real one is made.
    if (accessibleDescription() != strDescription)
        setAccessibleDescription(strDescription);
}

void CTdCharEdit::keyPressEvent(QKeyEvent* pEvent) {
    if (!m_pPage) {
        QLineEdit::keyPressEvent(pEvent);
        return;
    }
    if (!m_pPage->TakeGridKey(*pEvent))
        return;
    const Qt::KeyboardModifiers mods = pEvent->modifiers();
    const bool bCtrl = mods & Qt::ControlModifier;
    const bool bAlt = mods & Qt::AltModifier;
    const int nKey = pEvent->key();
    // Insert is the screen reader's own key; Ctrl+I switches the mode too.
    if (bCtrl && !bAlt && !(mods & Qt::ShiftModifier) && nKey == Qt::Key_I) {
        m_pPage->OnToggleInsert();
        return;
    }
    // Clipboard keys first: Shift+Insert pastes rather than toggling the mode.
    if ((bCtrl && nKey == Qt::Key_V) || ((mods & Qt::ShiftModifier) && nKey == Qt::Key_Insert)) {
        m_pPage->OnCellPaste(m_nIndex);
        return;
    }
    if (bCtrl && (nKey == Qt::Key_C || nKey == Qt::Key_Insert)) {
        m_pPage->OnCellCopy();
        return;
    }
    // The edit's own undo would bypass the message rules: the page's history
    // takes these keys.
    const bool bShift = mods & Qt::ShiftModifier;
    if (pEvent->matches(QKeySequence::Redo) ||
        (bCtrl && !bAlt && ((nKey == Qt::Key_Y && !bShift) || (nKey == Qt::Key_Z && bShift)))) {
        m_pPage->Redo();
        return;
    }
    if (pEvent->matches(QKeySequence::Undo) || (bCtrl && !bAlt && !bShift && nKey == Qt::Key_Z)) {
        m_pPage->Undo();
        return;
    }
    switch (nKey) {
    case Qt::Key_Backspace:
        m_pPage->OnCellBackspace(m_nIndex);
        return;
    case Qt::Key_Delete:
        m_pPage->OnCellDelete(m_nIndex);
        return;
    case Qt::Key_Left:
        m_pPage->OnCellMoveLeft(m_nIndex);
        return;
    case Qt::Key_Right:
        m_pPage->OnCellMoveRight(m_nIndex);
        return;
    case Qt::Key_Insert:
        m_pPage->OnToggleInsert();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (mods == Qt::NoModifier || mods == Qt::KeypadModifier) {
            m_pPage->OnStepMessageKey(nKey == Qt::Key_PageUp ? -1 : +1);
            return;
        }
        break;
    default:
        break;
    }
    // Ctrl with a character key is a shortcut (undo, cut, select all...),
    // never text, and Alt with one belongs to the dialog; Ctrl+Alt is AltGr
    // on some systems and does type.
    if (bCtrl != bAlt && nKey >= Qt::Key_Space && nKey <= Qt::Key_ydiaeresis) {
        if (bAlt)
            pEvent->ignore();
        return;
    }
    // Typing takes exactly what paste takes.
    uint8_t nByte = 0;
    if (!pEvent->text().isEmpty() && m_pPage->ToMessageByte(pEvent->text().front(), nByte)) {
        m_pPage->OnCellText(m_nIndex, pEvent->text());
        return;
    }
    // Dedicated keys of some keyboards.
    if (pEvent->matches(QKeySequence::Paste)) {
        m_pPage->OnCellPaste(m_nIndex);
        return;
    }
    if (pEvent->matches(QKeySequence::Copy)) {
        m_pPage->OnCellCopy();
        return;
    }
    if (pEvent->matches(QKeySequence::Cut))
        return;
    // Enter, Escape, Home, End and the like work as in any edit; control
    // characters without a key of their own are dropped.
    if (!pEvent->text().isEmpty() && nKey != Qt::Key_Return && nKey != Qt::Key_Enter &&
        nKey != Qt::Key_Escape && nKey != Qt::Key_Tab && nKey != Qt::Key_Backtab)
        return;
    QLineEdit::keyPressEvent(pEvent);
}

void CTdCharEdit::keyReleaseEvent(QKeyEvent* pEvent) {
    if (m_pPage)
        m_pPage->ReleaseGridKey(pEvent);
    QLineEdit::keyReleaseEvent(pEvent);
}

void CTdCharEdit::focusOutEvent(QFocusEvent* pEvent) {
    // A key pressed from now on starts outside the grid, unless the focus
    // only moved on to another cell.
    if (m_pPage && !dynamic_cast<CTdCharEdit*>(QApplication::focusWidget()))
        m_pPage->ReleaseGridKey(nullptr);
    // The context was said; the cell now tells only its own.
    ShowContext({});
    QLineEdit::focusOutEvent(pEvent);
}

void CTdCharEdit::focusInEvent(QFocusEvent* pEvent) {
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
    // focus goes back to the cursor's cell.
    if (m_pPage && pEvent->reason() == Qt::MouseFocusReason &&
        !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
        QMetaObject::invokeMethod(
            this, [pPage = m_pPage] { pPage->MoveCursorTo(pPage->GetCurCell()); },
            Qt::QueuedConnection);
        return;
    }
    // A cell shows no selection.
    if (hasSelectedText())
        setCursorPosition(0);
    if (m_pPage)
        m_pPage->OnCellFocus(m_nIndex);
}

void CTdCharEdit::mousePressEvent(QMouseEvent* pEvent) {
    if (pEvent->button() != Qt::LeftButton)
        return;
    QLineEdit::mousePressEvent(pEvent);
    // The click puts the cursor here even while the window is not yet
    // active and the focus event is still to come.
    if (m_pPage)
        m_pPage->OnCellFocus(m_nIndex);
}

void CTdCharEdit::mouseReleaseEvent(QMouseEvent* pEvent) {
    // The middle button would paste the selection into the cell.
    if (pEvent->button() == Qt::LeftButton)
        QLineEdit::mouseReleaseEvent(pEvent);
}

void CTdCharEdit::mouseDoubleClickEvent(QMouseEvent*) {}

void CTdCharEdit::inputMethodEvent(QInputMethodEvent* pEvent) {
    // Composed characters take the same way as typed ones.
    if (m_pPage && !pEvent->commitString().isEmpty())
        m_pPage->OnCellText(m_nIndex, pEvent->commitString());
    pEvent->accept();
}
