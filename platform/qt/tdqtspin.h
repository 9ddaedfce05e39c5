#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <vector>

class QAbstractButton;
class QLineEdit;

// An up-down control that is not bound to its edit: it never writes the
// edit's text and keeps no position of its own. It only reports steps: the
// up arrow -1, the down arrow +1, repeated with growing steps while an arrow
// is held. With arrow keys enabled, Up and Down in its edit report the same.
// The page subtracts the step from its number, so up raises the number.
// While its edit is disabled the spin itself is a tab stop, and Up and Down
// report steps there, so that the number can still be changed by keyboard.
// Screen readers are told the spin by its edit's name and label.
class CTdSpin : public QWidget {
    Q_OBJECT
public:
    // One stage of the auto-repeat: from nAfterMs of holding on, each
    // repeat reports nStep.
    struct Acceleration {
        int nAfterMs;
        int nStep;
    };

    explicit CTdSpin(QWidget* pParent = nullptr);

    // Attaches the spin to pEdit: it moves to the edit's right edge inside the
    // edit's old rectangle, the edit narrows by the spin's width, and with
    // bArrowKeys the edit's Up and Down keys report steps.
    void Attach(QLineEdit* pEdit, bool bArrowKeys);
    QLineEdit* GetBuddy() const { return m_pBuddy; }

    // Delay before the first repeat and the interval between repeats.
    void SetRepeatTiming(int nDelayMs, int nIntervalMs);
    // Stages in rising order of nAfterMs; the first should start at 0.
    void SetAccelerations(std::vector<Acceleration> aAccel);

    QAbstractButton* GetUpButton() const { return m_pUp; }
    QAbstractButton* GetDownButton() const { return m_pDown; }

signals:
    // A step: negative for up, positive for down.
    void deltaPos(int nDelta);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;
    void focusInEvent(QFocusEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;

private:
    void StartHold(int nDirection);
    void StopHold();
    void RepeatHold();
    int CurrentStep() const;
    // Reports a step, and tells screen readers the number it gave the edit.
    void ReportStep(int nDelta);
    // The spin is a tab stop exactly while its edit is disabled.
    void FollowBuddyEnabled();
    // Reports the step of Up or Down; false for any other key.
    bool StepByKey(const QKeyEvent& key);

    QAbstractButton* m_pUp;
    QAbstractButton* m_pDown;
    QLineEdit* m_pBuddy = nullptr;
    bool m_bArrowKeys = false;
    QTimer m_repeatTimer;
    QElapsedTimer m_heldFor;
    int m_nHoldDirection = 0;
    int m_nDelayMs = 400;
    int m_nIntervalMs = 60;
    QWidget* m_pModalAtPress = nullptr;
    std::vector<Acceleration> m_aAccel;
};
