/*
 * Turns presses on two arrow halves into step reports for a separate number edit, and never writes
 * the edit itself. Pressing an arrow runs StartHold, which reports one step at once and arms the
 * repeat timer with the delay. Each timeout runs RepeatHold, which checks that the hold still
 * holds, re-arms the timer with the interval and reports a step that grows with the time held.
 * Every step goes through ReportStep, which emits deltaPos and tells screen readers when the page
 * changed the edit's text in response. Attach places the spin on the edit's right side and watches
 * the edit for Up, Down and enabled changes. An accessibility factory, installed on first
 * construction, lets spins answer screen readers from their edit.
 */
#include "tdqtspin.h"

#include "tdqtaccessible.h"
#include "tdspin.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <algorithm>

namespace {

// One arrow half of the spin, drawn with the style's arrow.
class CTdSpinArrow : public QAbstractButton {
public:
    CTdSpinArrow(Qt::ArrowType eArrow, QWidget* pParent)
        : QAbstractButton(pParent), m_eArrow(eArrow) {
        // The arrows never take focus, so clicking one leaves the focus where it was.
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionButton button;
        button.initFrom(this);
        // Sunken while the mouse holds the arrow down, raised otherwise.
        button.state |= isDown() ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButtonBevel, &button, &painter, this);
        QStyleOption arrow;
        arrow.initFrom(this);
        // The arrow is inset 2 pixels at the sides and 1 at top and bottom, so it stays clear of
        // the bevel.
        arrow.rect = rect().adjusted(2, 1, -2, -1);
        style()->drawPrimitive(m_eArrow == Qt::UpArrow ? QStyle::PE_IndicatorArrowUp
                                                       : QStyle::PE_IndicatorArrowDown,
                               &arrow, &painter, this);
        // The spin holding the focus shows it on both arrows.
        if (parentWidget() && parentWidget()->hasFocus()) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = rect().adjusted(1, 1, -1, -1);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
        }
    }

private:
    Qt::ArrowType m_eArrow;
};

// What a screen reader is told of a spin: it steps its edit, so it goes by
// the edit's name and label, whatever that label shows at the time, and
// holds the edit's number as its value.
class CTdSpinAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // Shown to screen readers with the spin box role, whatever the widget's own class.
    explicit CTdSpinAccessible(CTdSpin* pSpin) : QAccessibleWidget(pSpin, QAccessible::SpinBox) {}

    void* interface_cast(QAccessible::InterfaceType eType) override {
        if (eType == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(eType);
    }

    QVariant currentValue() const override {
        // The value is the edit's trimmed text read as an integer: " 42 " gives 42, while empty or
        // non-numeric text, or no edit at all, gives an invalid QVariant.
        QLineEdit* pEdit = static_cast<CTdSpin*>(widget())->GetBuddy();
        bool bOk = false;
        const int nValue = pEdit ? pEdit->text().trimmed().toInt(&bOk) : 0;
        return bOk ? QVariant(nValue) : QVariant();
    }
    // The page owns the number and its limits.
    void setCurrentValue(const QVariant&) override {}
    // No limits are given, because the page alone knows them.
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    // Reports 1, although a held arrow reports larger steps.
    QVariant minimumStepSize() const override { return 1; }

    QString text(QAccessible::Text eText) const override {
        QString str = QAccessibleWidget::text(eText);
        // The spin's own name or description wins; only an empty one is replaced by the edit's.
        if ((eText == QAccessible::Name || eText == QAccessible::Description) && str.isEmpty()) {
            if (QAccessibleInterface* pEdit = EditInterface())
                str = pEdit->text(eText);
        }
        // The value text is always the parsed number, and empty when the edit holds no number.
        if (eText == QAccessible::Value)
            str = currentValue().toString();
        return str;
    }

    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation eMatch) const override {
        auto aRelations = QAccessibleWidget::relations(eMatch);
        QAccessibleInterface* pEdit = EditInterface();
        if (!pEdit)
            return aRelations;
        // The edit's labels are handed on as the spin's labels, so a reader announces the spin by
        // the edit's caption.
        if (eMatch & QAccessible::Label)
            aRelations.append(pEdit->relations(QAccessible::Label));
        // Marks the edit as the control the spin drives.
        if (eMatch & QAccessible::Controlled)
            aRelations.append({pEdit, QAccessible::Controlled});
        return aRelations;
    }

private:
    QAccessibleInterface* EditInterface() const {
        QLineEdit* pEdit = static_cast<CTdSpin*>(widget())->GetBuddy();
        return pEdit ? QAccessible::queryAccessibleInterface(pEdit) : nullptr;
    }
};

QAccessibleInterface* CreateSpinAccessible(const QString& strClassName, QObject* pObject) {
    // Only widgets whose class name is exactly "CTdSpin" get this interface; null lets Qt use its
    // other factories.
    if (strClassName == QLatin1String("CTdSpin") && pObject && pObject->isWidgetType())
        return new CTdSpinAccessible(static_cast<CTdSpin*>(pObject));
    return nullptr;
}

} // namespace

CTdSpin::CTdSpin(QWidget* pParent)
    : QWidget(pParent), m_pUp(new CTdSpinArrow(Qt::UpArrow, this)),
      m_pDown(new CTdSpinArrow(Qt::DownArrow, this)), m_aAccel{{0, 1}, {2000, 5}, {5000, 20}} {
    // A function-local static is initialized once, so the factory is installed on the first
    // construction only.
    [[maybe_unused]] static const bool s_bAccessible =
        (QAccessible::installFactory(&CreateSpinAccessible), true);
    // Not a tab stop until Attach finds its edit disabled.
    setFocusPolicy(Qt::NoFocus);
    m_pUp->setAccessibleName(QCoreApplication::translate("CTdSpin", "Up"));
    m_pDown->setAccessibleName(QCoreApplication::translate("CTdSpin", "Down"));
    // Up reports -1 and down +1; the page subtracts the step, so up raises the number.
    connect(m_pUp, &QAbstractButton::pressed, this, [this] { StartHold(-1); });
    connect(m_pDown, &QAbstractButton::pressed, this, [this] { StartHold(+1); });
    connect(m_pUp, &QAbstractButton::released, this, &CTdSpin::StopHold);
    connect(m_pDown, &QAbstractButton::released, this, &CTdSpin::StopHold);
    connect(&m_repeatTimer, &QTimer::timeout, this, &CTdSpin::RepeatHold);
}

void CTdSpin::Attach(QLineEdit* pEdit, bool bArrowKeys) {
    m_pBuddy = pEdit;
    if (!pEdit)
        return;
    const QRect rcEdit = pEdit->geometry();
    const int nWidth = std::min(width(), rcEdit.width() / 2);
    // Example: a 100-pixel edit and a 20-pixel spin give an 80-pixel edit with the spin at its old
    // x plus 80. A spin wider than half the edit gets half, so a 60-pixel spin takes 50. Both
    // rectangles are in parent coordinates, so this only lines up when the spin shares the edit's
    // parent.
    pEdit->setGeometry(rcEdit.x(), rcEdit.y(), rcEdit.width() - nWidth, rcEdit.height());
    setGeometry(rcEdit.right() + 1 - nWidth, rcEdit.y(), nWidth, rcEdit.height());
    m_bArrowKeys = bArrowKeys;
    MarkTdNumberEdit(pEdit, this);
    // Without this filter, eventFilter never sees the edit's keys or enabled changes.
    pEdit->installEventFilter(this);
    // Sets the tab-stop state for the edit as attached.
    FollowBuddyEnabled();
}

void CTdSpin::FollowBuddyEnabled() {
    setFocusPolicy(m_pBuddy && !m_pBuddy->isEnabled() ? Qt::StrongFocus : Qt::NoFocus);
}

bool CTdSpin::StepByKey(const QKeyEvent& key) {
    // Keypad arrows carry KeypadModifier and still step. Any other modifier, such as Shift+Up for
    // selecting, is left to the edit.
    if (key.modifiers() != Qt::NoModifier && key.modifiers() != Qt::KeypadModifier)
        return false;
    if (key.key() == Qt::Key_Up) {
        ReportStep(-1);
        return true;
    }
    if (key.key() == Qt::Key_Down) {
        ReportStep(+1);
        return true;
    }
    return false;
}

void CTdSpin::keyPressEvent(QKeyEvent* pEvent) {
    // Keys reach the spin itself only while it has focus, that is, while its edit is disabled.
    if (!StepByKey(*pEvent))
        QWidget::keyPressEvent(pEvent);
}

void CTdSpin::focusInEvent(QFocusEvent* pEvent) {
    QWidget::focusInEvent(pEvent);
    // The arrows draw the focus rectangle from the spin's focus, so they must repaint when it
    // changes.
    m_pUp->update();
    m_pDown->update();
}

void CTdSpin::focusOutEvent(QFocusEvent* pEvent) {
    QWidget::focusOutEvent(pEvent);
    m_pUp->update();
    m_pDown->update();
}

// Takes effect on the next hold for the delay, and on the next repeat for the interval; no range
// is checked.
void CTdSpin::SetRepeatTiming(int nDelayMs, int nIntervalMs) {
    m_nDelayMs = nDelayMs;
    m_nIntervalMs = nIntervalMs;
}

void CTdSpin::SetAccelerations(std::vector<Acceleration> aAccel) {
    m_aAccel = std::move(aAccel);
}

bool CTdSpin::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == m_pBuddy && pEvent->type() == QEvent::EnabledChange)
        FollowBuddyEnabled();
    // The edit's key is swallowed only when the spin is enabled and the key gave a step. Every
    // other key goes on to the edit.
    if (pWatched == m_pBuddy && m_bArrowKeys && pEvent->type() == QEvent::KeyPress && isEnabled() &&
        StepByKey(*static_cast<QKeyEvent*>(pEvent)))
        return true;
    return QWidget::eventFilter(pWatched, pEvent);
}

void CTdSpin::resizeEvent(QResizeEvent*) {
    // An odd height goes to the down arrow: 21 pixels give an up half of 10 and a down half of 11.
    const int nHalf = height() / 2;
    m_pUp->setGeometry(0, 0, width(), nHalf);
    m_pDown->setGeometry(0, nHalf, width(), height() - nHalf);
}

void CTdSpin::StartHold(int nDirection) {
    m_nHoldDirection = nDirection;
    // Remembers the modal widget at press time, so that RepeatHold can tell when a step has opened
    // a new one.
    m_pModalAtPress = QApplication::activeModalWidget();
    m_heldFor.start();
    m_repeatTimer.start(m_nDelayMs);
    // The press's own step is always exactly ±1; acceleration applies only to repeats.
    ReportStep(nDirection);
}

void CTdSpin::StopHold() {
    m_repeatTimer.stop();
    // Clearing the direction makes any timeout still queued end the hold.
    m_nHoldDirection = 0;
}

void CTdSpin::RepeatHold() {
    // A message box raised by a step takes the mouse away from the arrow; the
    // release then never reaches us, so holding ends there.
    QAbstractButton* pArrow = m_nHoldDirection < 0 ? m_pUp : m_pDown;
    if (m_nHoldDirection == 0 || !pArrow->isDown() || !isEnabled() || !isVisible() ||
        QApplication::activeModalWidget() != m_pModalAtPress) {
        StopHold();
        return;
    }
    // Every repeat after the first waits the interval; calling start on a running timer restarts
    // it.
    m_repeatTimer.start(m_nIntervalMs);
    // Example: up held 2.5 seconds with the default stages reports -1 × 5 = -5.
    ReportStep(m_nHoldDirection * CurrentStep());
}

void CTdSpin::ReportStep(int nDelta) {
    // The page writes the stepped number into the edit while handling the
    // step; screen readers are told the new number, which they do not
    // take from the edit's text change.
    const QPointer<QLineEdit> pEdit = m_pBuddy;
    const QString strBefore = pEdit ? pEdit->text() : QString();
    emit deltaPos(nDelta);
    if (pEdit && pEdit->text() != strBefore)
        NotifyTdValueChanged(pEdit);
}

int CTdSpin::CurrentStep() const {
    int nStep = 1;
    // The last stage whose threshold has passed wins, so stages must be in rising order. With no
    // stages the step is 1. Example: with the defaults, a hold of 3000 ms passes 0 and 2000 but
    // not 5000, giving 5.
    for (const Acceleration& accel : m_aAccel) {
        if (m_heldFor.elapsed() >= accel.nAfterMs)
            nStep = accel.nStep;
    }
    return nStep;
}
