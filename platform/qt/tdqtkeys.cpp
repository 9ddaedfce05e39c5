#include "tdqtkeys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace {

ETdKey ToTdKey(int nKey) {
    switch (nKey) {
    case Qt::Key_Left:
        return ETdKey::Left;
    case Qt::Key_Right:
        return ETdKey::Right;
    case Qt::Key_Up:
        return ETdKey::Up;
    case Qt::Key_Down:
        return ETdKey::Down;
    case Qt::Key_Home:
        return ETdKey::Home;
    case Qt::Key_End:
        return ETdKey::End;
    case Qt::Key_PageUp:
        return ETdKey::PageUp;
    case Qt::Key_PageDown:
        return ETdKey::PageDown;
    case Qt::Key_Backspace:
        return ETdKey::Backspace;
    case Qt::Key_Delete:
        return ETdKey::Delete;
    case Qt::Key_Insert:
        return ETdKey::Insert;
    case Qt::Key_Tab:
        return ETdKey::Tab;
    case Qt::Key_Backtab:
        return ETdKey::Backtab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ETdKey::Enter;
    case Qt::Key_Escape:
        return ETdKey::Escape;
    case Qt::Key_Space:
        return ETdKey::Space;
    default:
        break;
    }
    if (nKey >= Qt::Key_F1 && nKey <= Qt::Key_F12)
        return static_cast<ETdKey>(static_cast<int>(ETdKey::F1) + (nKey - Qt::Key_F1));
    // Qt names a character key by its Latin-1 character, letters in upper case.
    if (nKey > Qt::Key_Space && nKey <= Qt::Key_ydiaeresis)
        return ETdKey::Char;
    return ETdKey::Other;
}

ETdEditCommand ToTdCommand(const QKeyEvent& event) {
    // Redo first: some platforms bind redo to undo's key with Shift.
    if (event.matches(QKeySequence::Redo))
        return ETdEditCommand::Redo;
    if (event.matches(QKeySequence::Undo))
        return ETdEditCommand::Undo;
    if (event.matches(QKeySequence::Paste))
        return ETdEditCommand::Paste;
    if (event.matches(QKeySequence::Copy))
        return ETdEditCommand::Copy;
    if (event.matches(QKeySequence::Cut))
        return ETdEditCommand::Cut;
    return ETdEditCommand::None;
}

} // namespace

CTdKeyEvent ToTdKeyEvent(const QKeyEvent& event) {
    CTdKeyEvent key;
    const int nKey = event.key();
    key.eKey = ToTdKey(nKey);
    if (key.eKey == ETdKey::Char || key.eKey == ETdKey::Space)
        key.chKey = static_cast<char32_t>(nKey);
    const Qt::KeyboardModifiers mods = event.modifiers();
    if (mods & Qt::ShiftModifier)
        key.nModifiers |= TDMOD_SHIFT;
    if (mods & Qt::ControlModifier)
        key.nModifiers |= TDMOD_CTRL;
    if (mods & Qt::AltModifier)
        key.nModifiers |= TDMOD_ALT;
    if (mods & Qt::MetaModifier)
        key.nModifiers |= TDMOD_META;
    key.bAutoRepeat = event.isAutoRepeat();
    const QString strText = event.text();
    key.strText = strText.toStdString();
    // A key that types a printable character, without Ctrl, Alt or the
    // system key, is bound to no command on any platform; asking the
    // bindings would cost every keystroke several lookups.
    const bool bTypes = !strText.isEmpty() && strText.front().isPrint() &&
                        !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!bTypes)
        key.eCommand = ToTdCommand(event);
    return key;
}
