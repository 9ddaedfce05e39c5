#include "tdpagekeys.h"

#include "tdpage.h"
#include "tdqtwindow.h"

#include <QShortcut>

namespace {

// The platform's keys for eKey, then the combos not among them.
template <size_t N>
QList<QKeySequence> KeysOf(QKeySequence::StandardKey eKey, const CTdKeyCombo (&aCombos)[N]) {
    QList<QKeySequence> aKeys = QKeySequence::keyBindings(eKey);
    for (const CTdKeyCombo& combo : aCombos) {
        Qt::KeyboardModifiers mods = Qt::ControlModifier;
        if (combo.nModifiers & TDMOD_SHIFT)
            mods |= Qt::ShiftModifier;
        const QKeySequence key(QKeyCombination(mods, static_cast<Qt::Key>(combo.chKey)));
        if (!aKeys.contains(key))
            aKeys.append(key);
    }
    return aKeys;
}

} // namespace

void SetTdPageHistoryKeys(CTdPage& page, const std::function<void(ETdEditCommand)>& fnCommand) {
    // A shortcut for the page and its children: an edit that takes these
    // keys itself (a character cell) gets them first.
    QWidget* pPage = GetTdQtWidget(page);
    auto* pUndo = new QShortcut(pPage);
    pUndo->setKeys(KeysOf(QKeySequence::Undo, kTdUndoKeys));
    auto* pRedo = new QShortcut(pPage);
    pRedo->setKeys(KeysOf(QKeySequence::Redo, kTdRedoKeys));
    for (QShortcut* pShortcut : std::initializer_list<QShortcut*>{pUndo, pRedo})
        pShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(pUndo, &QShortcut::activated, pPage,
                     [fnCommand] { fnCommand(ETdEditCommand::Undo); });
    QObject::connect(pRedo, &QShortcut::activated, pPage,
                     [fnCommand] { fnCommand(ETdEditCommand::Redo); });
}
