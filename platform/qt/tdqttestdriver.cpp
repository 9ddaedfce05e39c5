/*
 * Drives the application's live Qt widgets for tests. Lookups start from GetTopWindow, which picks
 * the modal dialog, else the active window, else the last visible one. Controls are found there by
 * their numeric object name, preferring the copy on the page shown. Wizard buttons are found by
 * name in the window that has a page area. Input goes through QTest as real events to the focus
 * widget, after the top window is made active. Each action ends with ProcessEvents, so queued work
 * is done before the test reads back. Readers return empty text, -1 or false when the control is
 * missing or of another kind.
 */
#include "tdqttestdriver.h"

#include "tdqtwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <array>
#include <utility>

namespace {

// The object name of the sheet's page area, whose children are the pages in
// their order.
const QLatin1String kPageArea("pagearea");

Qt::KeyboardModifiers ToQtModifiers(unsigned nModifiers) {
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // Only the Shift, Ctrl and Alt bits map to Qt; any other bit is dropped.
    if (nModifiers & TDMOD_SHIFT)
        modifiers |= Qt::ShiftModifier;
    if (nModifiers & TDMOD_CTRL)
        modifiers |= Qt::ControlModifier;
    if (nModifiers & TDMOD_ALT)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

Qt::Key ToQtKey(ETdKey eKey, unsigned nModifiers) {
    switch (eKey) {
    case ETdKey::Tab:
        // Shift+Tab arrives as Backtab, as from every platform of Qt.
        return (nModifiers & TDMOD_SHIFT) ? Qt::Key_Backtab : Qt::Key_Tab;
    case ETdKey::Enter:
        return Qt::Key_Return;
    case ETdKey::Escape:
        return Qt::Key_Escape;
    case ETdKey::Space:
        return Qt::Key_Space;
    case ETdKey::Left:
        return Qt::Key_Left;
    case ETdKey::Right:
        return Qt::Key_Right;
    case ETdKey::Up:
        return Qt::Key_Up;
    case ETdKey::Down:
        return Qt::Key_Down;
    case ETdKey::Home:
        return Qt::Key_Home;
    case ETdKey::End:
        return Qt::Key_End;
    case ETdKey::PageUp:
        return Qt::Key_PageUp;
    case ETdKey::PageDown:
        return Qt::Key_PageDown;
    case ETdKey::Backspace:
        return Qt::Key_Backspace;
    case ETdKey::Delete:
        return Qt::Key_Delete;
    case ETdKey::Insert:
        return Qt::Key_Insert;
    case ETdKey::Backtab:
        return Qt::Key_Backtab;
    case ETdKey::F1:
    case ETdKey::F2:
    case ETdKey::F3:
    case ETdKey::F4:
    case ETdKey::F5:
    case ETdKey::F6:
    case ETdKey::F7:
    case ETdKey::F8:
    case ETdKey::F9:
    case ETdKey::F10:
    case ETdKey::F11:
    case ETdKey::F12:
        // Relies on F1 to F12 being consecutive in both enums: F5 gives Key_F1 + 4.
        return static_cast<Qt::Key>(Qt::Key_F1 +
                                    (static_cast<int>(eKey) - static_cast<int>(ETdKey::F1)));
    // A character is pressed with PressChar or typed as text.
    case ETdKey::Char:
    case ETdKey::Other:
        break;
    }
    // Char and Other give Key_unknown, and PressKey still sends that code.
    return Qt::Key_unknown;
}

// The page (a child of the page area) that holds pWidget, or null.
QWidget* GetPageOf(QWidget* pWidget) {
    // Climbs toward the window; the page is the ancestor whose parent is the page area. A control
    // in a dialog has no page.
    for (QWidget* p = pWidget; p && !p->isWindow(); p = p->parentWidget()) {
        if (p->parentWidget() && p->parentWidget()->objectName() == kPageArea)
            return p;
    }
    return nullptr;
}

} // namespace

QWidget* CTdQtTestDriver::GetTopWindow() {
    if (QWidget* pModal = QApplication::activeModalWidget(); pModal && pModal->isVisible())
        return pModal;
    if (QWidget* pActive = QApplication::activeWindow())
        return pActive;
    QWidget* pShown = nullptr;
    // With no modal or active window, the last visible top-level in Qt's list is taken, skipping
    // tooltips and popups.
    for (QWidget* pWindow : QApplication::topLevelWidgets()) {
        if (pWindow->isVisible() && pWindow->isWindow() && pWindow->windowType() != Qt::ToolTip &&
            pWindow->windowType() != Qt::Popup) {
            pShown = pWindow;
        }
    }
    return pShown;
}

QWidget* CTdQtTestDriver::GetSheet() {
    for (QWidget* pWindow : QApplication::topLevelWidgets()) {
        // The first visible top-level with a page area anywhere below it.
        if (pWindow->isVisible() && pWindow->findChild<QWidget*>(kPageArea))
            return pWindow;
    }
    return nullptr;
}

QWidget* CTdQtTestDriver::FindControl(int nId) {
    QWidget* pTop = GetTopWindow();
    if (!pTop)
        return nullptr;
    // The same id can appear once per page, so all matches are collected.
    const QList<QWidget*> apFound = pTop->findChildren<QWidget*>(QString::number(nId));
    for (QWidget* pWidget : apFound) {
        const QWidget* pPage = GetPageOf(pWidget);
        // A control outside any page, as in a dialog, or one on the visible page is taken first.
        // When every match lies on a hidden page, the first match is returned.
        if (!pPage || pPage->isVisible())
            return pWidget;
    }
    return apFound.isEmpty() ? nullptr : apFound.front();
}

QWidget* CTdQtTestDriver::FindWizardButton(const std::string& strName) {
    QWidget* pSheet = GetSheet();
    // Searched in the sheet even while a dialog is on top.
    return pSheet ? pSheet->findChild<QAbstractButton*>(QString::fromStdString(strName)) : nullptr;
}

QWidget* CTdQtTestDriver::GetKeyTarget() {
    // The offscreen platform has no window manager that activates a new
    // window, or gives the wizard its activation back when a dialog above
    // it closes.
    QWidget* pTop = GetTopWindow();
    // Activating first matters, because the focus widget is only the one in the active window.
    if (pTop && !pTop->isActiveWindow())
        ActivateTopWindow();
    if (QWidget* pFocus = QApplication::focusWidget())
        return pFocus;
    return pTop;
}

void CTdQtTestDriver::PressKey(ETdKey eKey, unsigned nModifiers) {
    QWidget* pTarget = GetKeyTarget();
    if (!pTarget)
        return;
    QTest::keyClick(pTarget, ToQtKey(eKey, nModifiers), ToQtModifiers(nModifiers));
    ProcessEvents();
}

void CTdQtTestDriver::PressChar(char ch, unsigned nModifiers) {
    QWidget* pTarget = GetKeyTarget();
    if (!pTarget)
        return;
    // Qt's key codes of letters and digits are their upper-case ASCII codes.
    const auto key = static_cast<Qt::Key>(QChar::toUpper(static_cast<char32_t>(ch)));
    QTest::keyClick(pTarget, key, ToQtModifiers(nModifiers));
    ProcessEvents();
}

void CTdQtTestDriver::TypeText(const std::string& strText) {
    for (const QChar ch : QString::fromStdString(strText)) {
        // The target is looked up for each character, because a character may move the focus or
        // open a window.
        QWidget* pTarget = GetKeyTarget();
        if (!pTarget)
            return;
        // ASCII goes through keyClick with the character. Anything else is sent as text with
        // Key_unknown, since it has no key code.
        if (ch.unicode() < 0x80)
            QTest::keyClick(pTarget, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, pTarget, Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
        ProcessEvents();
    }
}

bool CTdQtTestDriver::ClickWizardButton(const std::string& strName) {
    QWidget* pButton = FindWizardButton(strName);
    // A real mouse click, so a disabled button still counts as clicked and returns true without
    // acting. PressWizardButton refuses disabled buttons and calls click directly.
    if (!pButton || !pButton->isVisible())
        return false;
    QTest::mouseClick(pButton, Qt::LeftButton);
    ProcessEvents();
    return true;
}

bool CTdQtTestDriver::PressWizardButton(const std::string& strName) {
    auto* pButton = qobject_cast<QAbstractButton*>(FindWizardButton(strName));
    if (!pButton || !pButton->isVisible() || !pButton->isEnabled())
        return false;
    pButton->click();
    ProcessEvents();
    return true;
}

bool CTdQtTestDriver::ClickControl(int nId) {
    QWidget* pControl = FindControl(nId);
    if (!pControl)
        return false;
    // QTest clicks the control's center when no point is given.
    QTest::mouseClick(pControl, Qt::LeftButton);
    ProcessEvents();
    return true;
}

bool CTdQtTestDriver::FocusControl(int nId) {
    QWidget* pControl = FindControl(nId);
    if (!pControl)
        return false;
    pControl->setFocus(Qt::OtherFocusReason);
    ProcessEvents();
    // True only if the control really took the focus; a hidden or disabled one does not.
    return pControl->hasFocus();
}

bool CTdQtTestDriver::ClickSpinArrow(int nId, int nArrow) {
    QWidget* pSpin = FindControl(nId);
    if (!pSpin)
        return false;
    // The up arrow fills the upper half of the control, the down arrow the
    // lower half; the click goes to whatever lies there.
    const QPoint pt(pSpin->width() / 2, nArrow < 0 ? pSpin->height() / 4 : pSpin->height() * 3 / 4);
    QWidget* pTarget = pSpin->childAt(pt);
    if (!pTarget)
        pTarget = pSpin;
    QTest::mouseClick(pTarget, Qt::LeftButton, Qt::NoModifier, pTarget->mapFrom(pSpin, pt));
    ProcessEvents();
    return true;
}

bool CTdQtTestDriver::SetEditText(int nId, const std::string& strText) {
    auto* pEdit = qobject_cast<QLineEdit*>(FindControl(nId));
    if (!pEdit)
        return false;
    // Sets the text at once, with no key events; the edit emits textChanged but not textEdited.
    pEdit->setText(QString::fromStdString(strText));
    ProcessEvents();
    return true;
}

bool CTdQtTestDriver::SelectListEntry(int nId, const std::string& strText) {
    auto* pList = qobject_cast<QComboBox*>(FindControl(nId));
    // findText matches the whole text with case, by QComboBox's default flags.
    const int nIndex = pList ? pList->findText(QString::fromStdString(strText)) : -1;
    if (nIndex < 0)
        return false;
    pList->setCurrentIndex(nIndex);
    ProcessEvents();
    return true;
}

std::string CTdQtTestDriver::GetText(int nId) {
    // What the user reads on the control, as the pages read it.
    return GetTdQtControlText(FindControl(nId)).toStdString();
}

std::vector<std::string> CTdQtTestDriver::GetListEntries(int nId) {
    std::vector<std::string> aEntries;
    if (const auto* pList = qobject_cast<QComboBox*>(FindControl(nId))) {
        for (int i = 0; i < pList->count(); ++i)
            aEntries.push_back(pList->itemText(i).toStdString());
    }
    return aEntries;
}

std::string CTdQtTestDriver::GetSelectedText(int nId) {
    const auto* pEdit = qobject_cast<QLineEdit*>(FindControl(nId));
    return pEdit ? pEdit->selectedText().toStdString() : std::string();
}

int CTdQtTestDriver::GetCaret(int nId) {
    const auto* pEdit = qobject_cast<QLineEdit*>(FindControl(nId));
    return pEdit ? pEdit->cursorPosition() : -1;
}

bool CTdQtTestDriver::IsEnabled(int nId) {
    const QWidget* pControl = FindControl(nId);
    return pControl && pControl->isEnabled();
}

bool CTdQtTestDriver::IsReadOnly(int nId) {
    const auto* pEdit = qobject_cast<QLineEdit*>(FindControl(nId));
    return pEdit && pEdit->isReadOnly();
}

bool CTdQtTestDriver::IsVisible(int nId) {
    const QWidget* pControl = FindControl(nId);
    return pControl && pControl->isVisible();
}

bool CTdQtTestDriver::IsChecked(int nId) {
    const auto* pButton = qobject_cast<QAbstractButton*>(FindControl(nId));
    return pButton && pButton->isChecked();
}

int CTdQtTestDriver::GetFocusId() {
    // A control's inner widget (such as a list's edit) counts as the control.
    for (const QWidget* p = QApplication::focusWidget(); p && !p->isWindow();
         p = p->parentWidget()) {
        bool bNumber = false;
        const int nId = p->objectName().toInt(&bNumber);
        if (bNumber)
            return nId;
    }
    return -1;
}

std::string CTdQtTestDriver::GetFocusButton() {
    const QWidget* pFocus = QApplication::focusWidget();
    if (!pFocus)
        return {};
    static const std::array<const char*, 4> kButtons = {"back", "next", "finish", "cancel"};
    for (const char* pszName : kButtons) {
        // Compared against each of the four named buttons of the sheet; empty when another widget
        // has the focus.
        if (pFocus == FindWizardButton(pszName))
            return pszName;
    }
    return {};
}

bool CTdQtTestDriver::IsFocusFrameShown() {
    const QWidget* pTop = GetTopWindow();
    // Qt sets this attribute on a window once focus has moved in it by keyboard.
    return pTop && pTop->testAttribute(Qt::WA_KeyboardFocusChange);
}

bool CTdQtTestDriver::IsWizardButtonEnabled(const std::string& strName) {
    const QWidget* pButton = FindWizardButton(strName);
    return pButton && pButton->isEnabled();
}

int CTdQtTestDriver::GetActivePage() {
    const QWidget* pSheet = GetSheet();
    if (!pSheet)
        return -1;
    // Not null, since GetSheet only returns a window containing the page area.
    const auto* pArea = pSheet->findChild<QWidget*>(kPageArea);
    const QList<QWidget*> apPages = pArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The index counts every direct child widget of the page area in order, and the first visible
    // one is taken as the page shown.
    for (qsizetype i = 0; i < apPages.size(); ++i) {
        if (apPages[i]->isVisible())
            return static_cast<int>(i);
    }
    return -1;
}

std::string CTdQtTestDriver::GetCaption() {
    const QWidget* pTop = GetTopWindow();
    return pTop ? pTop->windowTitle().toStdString() : std::string();
}

std::string CTdQtTestDriver::GetClipboardText() {
    return QGuiApplication::clipboard()->text().toStdString();
}

void CTdQtTestDriver::SetClipboardText(const std::string& strText) {
    // An empty text clears the clipboard instead of setting empty text.
    if (strText.empty())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(QString::fromStdString(strText));
    ProcessEvents();
}

bool CTdQtTestDriver::ActivateTopWindow() {
    QWidget* pTop = GetTopWindow();
    if (!pTop)
        return false;
    // Up to 100 tries 5 ms apart, about half a second, then reports whether activation took.
    for (int i = 0; i < 100 && !pTop->isActiveWindow(); ++i) {
        pTop->activateWindow();
        QTest::qWait(5);
    }
    ProcessEvents();
    return pTop->isActiveWindow();
}

void CTdQtTestDriver::PostCall(std::function<void()> fnCall) {
    // Runs the call once control returns to an event loop. For example, a call posted before
    // opening a modal dialog runs inside that dialog's loop.
    QTimer::singleShot(0, qApp, std::move(fnCall));
}

void CTdQtTestDriver::ProcessEvents() {
    // Posted events are delivered first, then processEvents handles the rest, including events
    // they produced.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

std::unique_ptr<CTdTestDriver> CreateTdTestDriver() {
    return std::make_unique<CTdQtTestDriver>();
}
