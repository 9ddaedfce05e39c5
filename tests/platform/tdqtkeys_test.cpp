// Qt's key events in our own codes, and the undo and redo keys taken from them.

#include "tdqtkeys.h"

#include <gtest/gtest.h>

#include <QKeyEvent>

#include <string>

namespace {

// One row of the table: the Qt key, modifiers and text fed in, then the key, character, modifier
// bits and history command expected back. pszName also names the generated test.
struct KeyCase {
    const char* pszName;
    int nQtKey;
    Qt::KeyboardModifiers mods;
    const char* pszQtText;
    ETdKey eKey;
    char32_t chKey;
    unsigned nModifiers;
    ETdEditCommand eHistory; // what GetTdHistoryCommand makes of it
};

// The rows fix the mapping's rules. chKey is the upper-case character even when the text is lower
// case ("a" gives U'A'). The typed text passes through unchanged, so Ctrl+Alt+Q still carries "@".
// Undo is Ctrl+Z, with or without Meta. Redo is Ctrl+Y or Ctrl+Shift+Z. Adding Alt, or Shift to Y,
// gives no command. Keys that type no character have chKey 0, and F13 falls to ETdKey::Other.
const KeyCase kKeyCases[] = {
    {"Letter", Qt::Key_A, Qt::NoModifier, "a", ETdKey::Char, U'A', 0, ETdEditCommand::None},
    {"ShiftedLetter", Qt::Key_A, Qt::ShiftModifier, "A", ETdKey::Char, U'A', TDMOD_SHIFT,
     ETdEditCommand::None},
    {"Umlaut", Qt::Key_Adiaeresis, Qt::NoModifier, "\xC3\xA4", ETdKey::Char, U'\u00C4', 0,
     ETdEditCommand::None},
    {"Space", Qt::Key_Space, Qt::NoModifier, " ", ETdKey::Space, U' ', 0, ETdEditCommand::None},
    {"AltGrTypesText", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "@", ETdKey::Char, U'Q',
     TDMOD_CTRL | TDMOD_ALT, ETdEditCommand::None},
    {"CtrlZ", Qt::Key_Z, Qt::ControlModifier, "\x1a", ETdKey::Char, U'Z', TDMOD_CTRL,
     ETdEditCommand::Undo},
    {"CtrlY", Qt::Key_Y, Qt::ControlModifier, "\x19", ETdKey::Char, U'Y', TDMOD_CTRL,
     ETdEditCommand::Redo},
    {"CtrlShiftZ", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a", ETdKey::Char, U'Z',
     TDMOD_CTRL | TDMOD_SHIFT, ETdEditCommand::Redo},
    {"CtrlAltZIsNoUndo", Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier, "", ETdKey::Char, U'Z',
     TDMOD_CTRL | TDMOD_ALT, ETdEditCommand::None},
    {"CtrlShiftYIsNoRedo", Qt::Key_Y, Qt::ControlModifier | Qt::ShiftModifier, "", ETdKey::Char,
     U'Y', TDMOD_CTRL | TDMOD_SHIFT, ETdEditCommand::None},
    {"SystemKeyDoesNotCount", Qt::Key_Z, Qt::ControlModifier | Qt::MetaModifier, "", ETdKey::Char,
     U'Z', TDMOD_CTRL | TDMOD_META, ETdEditCommand::Undo},
    {"Return", Qt::Key_Return, Qt::NoModifier, "\r", ETdKey::Enter, 0, 0, ETdEditCommand::None},
    {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r", ETdKey::Enter, 0, 0,
     ETdEditCommand::None},
    {"Backtab", Qt::Key_Backtab, Qt::ShiftModifier, "", ETdKey::Backtab, 0, TDMOD_SHIFT,
     ETdEditCommand::None},
    {"ShiftInsert", Qt::Key_Insert, Qt::ShiftModifier, "", ETdKey::Insert, 0, TDMOD_SHIFT,
     ETdEditCommand::None},
    {"PageDown", Qt::Key_PageDown, Qt::NoModifier, "", ETdKey::PageDown, 0, 0,
     ETdEditCommand::None},
    {"F12", Qt::Key_F12, Qt::NoModifier, "", ETdKey::F12, 0, 0, ETdEditCommand::None},
    {"F13IsOther", Qt::Key_F13, Qt::NoModifier, "", ETdKey::Other, 0, 0, ETdEditCommand::None},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", ETdKey::Escape, 0, 0, ETdEditCommand::None},
};

// gtest prints a failing parameter through this, so a failure shows the case's name instead of the
// struct's raw bytes.
void PrintTo(const KeyCase& c, std::ostream* pOut) {
    *pOut << c.pszName;
}

class TdQtKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(TdQtKeys, MapsTheKeyAndItsCommand) {
    const KeyCase& c = GetParam();
    // The event carries the case's own text, so strText must equal pszQtText byte for byte, empty
    // for keys that type nothing.
    const QKeyEvent event(QEvent::KeyPress, c.nQtKey, c.mods, QString::fromUtf8(c.pszQtText));
    const CTdKeyEvent key = ToTdKeyEvent(event);
    EXPECT_EQ(key.eKey, c.eKey);
    EXPECT_EQ(key.chKey, c.chKey);
    EXPECT_EQ(key.nModifiers, c.nModifiers);
    EXPECT_EQ(key.strText, std::string(c.pszQtText));
    // An event built without the repeat flag must not map to a repeat.
    EXPECT_FALSE(key.bAutoRepeat);
    EXPECT_EQ(GetTdHistoryCommand(key), c.eHistory);
}

// Turns each pszName into the test's suffix, as in Keys/TdQtKeys.MapsTheKeyAndItsCommand/CtrlZ;
// the names must stay unique for gtest to accept them.
INSTANTIATE_TEST_SUITE_P(Keys, TdQtKeys, testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.pszName); });

// A repeat says so; the same key repeated is the same key, whatever it types.
TEST(TdQtKeysRepeat, KeepsTheRepeatAndTheKey) {
    const QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // The same key as press, but with Shift, another text and the auto-repeat flag as the last
    // argument.
    const QKeyEvent repeat(QEvent::KeyPress, Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"),
                           true);
    const QKeyEvent other(QEvent::KeyPress, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"), true);
    const CTdKeyEvent key = ToTdKeyEvent(press);
    EXPECT_TRUE(ToTdKeyEvent(repeat).bAutoRepeat);
    // The differing modifiers and text do not stop the repeat from matching the first press.
    EXPECT_TRUE(ToTdKeyEvent(repeat).IsSameKey(key));
    // A different key does not match, even flagged as a repeat.
    EXPECT_FALSE(ToTdKeyEvent(other).IsSameKey(key));
}

} // namespace
