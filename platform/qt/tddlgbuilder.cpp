#include "tddlgbuilder.h"

#include "tddlgunits.h"
#include "tdqtaccessible.h"
#include "tdqtresources.h"
#include "tdqtspin.h"
#include "tdqttranslation.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace {

Qt::Alignment TextAlignment(unsigned nStyle) {
    if (nStyle & CS_RIGHT)
        return Qt::AlignRight;
    if (nStyle & CS_CENTER)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

// A picture control: the bitmap scaled into the control's frame, so that it
// grows with the dialog font like everything else. It is scaled in device
// pixels from the bitmap drawn for the screen's scaling, so that it stays
// sharp on a high-DPI screen.
class CTdPicture : public QLabel {
public:
    CTdPicture(int nBitmapId, QWidget* pParent) : QLabel(pParent), m_nBitmapId(nBitmapId) {
        setAlignment(Qt::AlignCenter);
    }

protected:
    void resizeEvent(QResizeEvent* pEvent) override {
        QLabel::resizeEvent(pEvent);
        ShowScaled();
    }
    void showEvent(QShowEvent* pEvent) override {
        QLabel::showEvent(pEvent);
        ShowScaled();
    }

private:
    void ShowScaled() {
        const qreal dRatio = devicePixelRatioF();
        if (m_pixmap.isNull() || dRatio != m_dRatio) {
            m_pixmap = LoadTdBitmap(m_nBitmapId, dRatio);
            m_dRatio = dRatio;
        }
        if (m_pixmap.isNull())
            return;
        QPixmap scaled = m_pixmap.scaled(contentsRect().size() * dRatio, Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation);
        scaled.setDevicePixelRatio(dRatio);
        setPixmap(scaled);
    }

    int m_nBitmapId;
    qreal m_dRatio = 0;
    QPixmap m_pixmap;
};

// A radio button that answers a click anywhere in its control, not only on
// its circle and text, as the template's rectangle promises. The arrow keys
// move the choice through its group in template order, whatever the layout:
// Right and Down to the next button, Left and Up to the one before, wrapping
// round at the ends.
class CTdRadioButton : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

    void keyPressEvent(QKeyEvent* pEvent) override {
        const int nKey = pEvent->key();
        const bool bArrow = nKey == Qt::Key_Right || nKey == Qt::Key_Down || nKey == Qt::Key_Left ||
                            nKey == Qt::Key_Up;
        if (!bArrow || !group() || pEvent->modifiers() != Qt::NoModifier) {
            QRadioButton::keyPressEvent(pEvent);
            return;
        }
        pEvent->accept();
        const QList<QAbstractButton*> aButtons = group()->buttons();
        const qsizetype nCount = aButtons.size();
        const qsizetype nStep = (nKey == Qt::Key_Right || nKey == Qt::Key_Down) ? 1 : nCount - 1;
        qsizetype i = aButtons.indexOf(this);
        for (qsizetype n = 1; n < nCount; ++n) {
            i = (i + nStep) % nCount;
            QAbstractButton* pButton = aButtons[i];
            if (pButton->isVisible() && pButton->isEnabled()) {
                pButton->setFocus(Qt::TabFocusReason);
                pButton->click();
                return;
            }
        }
    }
};

// A radio group with a tab stop is entered at its checked button, or at its
// first when none is checked: every change of the choice, by the user or by
// data exchange, moves the group's tab stop, so that Tab lands where the
// arrow keys move the choice from.
QButtonGroup* NewRadioGroup(QWidget* pHost) {
    auto* pGroup = new QButtonGroup(pHost);
    pGroup->setExclusive(true);
    QObject::connect(pGroup, &QButtonGroup::buttonToggled, pGroup, [pGroup] {
        const QList<QAbstractButton*> aButtons = pGroup->buttons();
        const bool bTabStop = std::any_of(aButtons.begin(), aButtons.end(), [](QAbstractButton* p) {
            return (p->focusPolicy() & Qt::TabFocus) != 0;
        });
        if (!bTabStop)
            return;
        const auto it = std::find_if(aButtons.begin(), aButtons.end(),
                                     [](QAbstractButton* p) { return p->isChecked(); });
        QAbstractButton* pTabStop = it != aButtons.end() ? *it : aButtons.front();
        for (QAbstractButton* pButton : aButtons)
            pButton->setFocusPolicy(pButton == pTabStop ? Qt::StrongFocus : Qt::ClickFocus);
    });
    return pGroup;
}

QWidget* CreateStandardControl(const DlgTemplate& dlg, const CtlTemplate& ctl, QWidget* pParent) {
    const QString strText = TranslateTdQ(dlg.pszContext, ctl.pszText);
    switch (ctl.eKind) {
    case CtlKind::Static: {
        auto* pLabel = new QLabel(strText, pParent);
        pLabel->setTextFormat(Qt::PlainText);
        pLabel->setWordWrap(true);
        pLabel->setAlignment(TextAlignment(ctl.nStyle) | Qt::AlignTop);
        return pLabel;
    }
    case CtlKind::Edit:
        return new QLineEdit(strText, pParent);
    case CtlKind::Button: {
        auto* pButton = new QPushButton(strText, pParent);
        pButton->setDefault((ctl.nStyle & CS_DEFAULT) != 0);
        return pButton;
    }
    case CtlKind::Radio:
        return new CTdRadioButton(strText, pParent);
    case CtlKind::Check:
        return new QCheckBox(strText, pParent);
    case CtlKind::DropList: {
        auto* pCombo = new QComboBox(pParent);
        const char* pszEntryContext = ctl.pszEntryContext ? ctl.pszEntryContext : dlg.pszContext;
        for (const char* pszEntry : ctl.aEntries)
            pCombo->addItem(TranslateTdQ(pszEntryContext, pszEntry));
        // A list starts without a selection until data exchange sets one.
        pCombo->setCurrentIndex(-1);
        return pCombo;
    }
    case CtlKind::Spin:
        return new CTdSpin(pParent);
    case CtlKind::GroupBox:
        return new QGroupBox(strText, pParent);
    case CtlKind::Picture: {
        auto* pPicture = new CTdPicture(IDB_WIZARD, pParent);
        if (ctl.nStyle & (CS_SUNKEN | CS_BORDER))
            pPicture->setFrameStyle(QFrame::Panel |
                                    ((ctl.nStyle & CS_SUNKEN) ? QFrame::Sunken : QFrame::Plain));
        pPicture->setAccessibleName(QCoreApplication::translate("CTdDlgBuilder", "Wizard picture"));
        return pPicture;
    }
    }
    return new QWidget(pParent);
}

// The template's edit styles, for standard edits and edits of a dialog's
// own class alike.
void ApplyEditStyle(QLineEdit* pEdit, const CtlTemplate& ctl) {
    pEdit->setFrame((ctl.nStyle & CS_BORDER) != 0);
    pEdit->setAlignment(TextAlignment(ctl.nStyle) | Qt::AlignVCenter);
    if (ctl.nStyle & CS_DIGITS)
        pEdit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pEdit));
}

// The focus a control takes: tab stops by Tab and click, other input
// controls by click only, labels and frames never.
Qt::FocusPolicy FocusPolicyOf(const CtlTemplate& ctl) {
    if (ctl.eKind == CtlKind::Static || ctl.eKind == CtlKind::GroupBox ||
        ctl.eKind == CtlKind::Picture || ctl.eKind == CtlKind::Spin)
        return Qt::NoFocus;
    return (ctl.nStyle & CS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
}

// Controls that a label in front of them names: edits and lists.
bool TakesLabel(CtlKind eKind) {
    return eKind == CtlKind::Edit || eKind == CtlKind::DropList;
}

// Several controls behind one label stand in for each other, one shown at a
// time (a list of each display's languages, say); a label can be the buddy
// of one widget only, so it follows whichever is shown.
class CTdBuddyFollower : public QObject {
public:
    explicit CTdBuddyFollower(QLabel* pLabel) : QObject(pLabel), m_pLabel(pLabel) {
        Add(pLabel->buddy());
    }

    void Add(QWidget* pWidget) {
        m_apControls.push_back(pWidget);
        pWidget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::ShowToParent) {
            m_pLabel->setBuddy(static_cast<QWidget*>(pWatched));
        } else if (pEvent->type() == QEvent::HideToParent && pWatched == m_pLabel->buddy()) {
            const auto it = std::find_if(m_apControls.begin(), m_apControls.end(),
                                         [](QWidget* p) { return !p->isHidden(); });
            if (it != m_apControls.end())
                m_pLabel->setBuddy(*it);
        }
        return false;
    }

private:
    QLabel* m_pLabel;
    std::vector<QWidget*> m_apControls;
};

// The label in front of edits and lists: it names them and reads their
// labelled-by relation on every platform, so that a list is told with its
// label rather than only by its entry. pFollower is the label's follower
// once a second control shares it.
void LabelControl(QLabel* pLabel, QWidget* pWidget, CTdBuddyFollower*& pFollower) {
    if (!pLabel->buddy()) {
        pLabel->setBuddy(pWidget);
        return;
    }
    if (!pFollower)
        pFollower = new CTdBuddyFollower(pLabel);
    pFollower->Add(pWidget);
}

// The text in front of a radio group: the question its answers need.
QString QuestionOf(QWidget* pWidget) {
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
        return pLabel->text();
    if (auto* pGroupBox = qobject_cast<QGroupBox*>(pWidget))
        return pGroupBox->title();
    return {};
}

} // namespace

std::vector<CTdBuiltControl> BuildTdControls(QWidget* pHost, const DlgTemplate& dlg,
                                             const CTdControlFactory& factory) {
    InstallTdAccessibility();
    const QFont font = MakeTdDialogFont(dlg);
    pHost->setFont(font);
    const CTdDlgUnits units(font);
    pHost->resize(units.ToPixelsX(dlg.cx), units.ToPixelsY(dlg.cy));

    std::vector<CTdBuiltControl> aControls;
    aControls.reserve(dlg.aControls.size());
    QButtonGroup* pRadioGroup = nullptr;
    QString strQuestion;
    QWidget* pPrevControl = nullptr;
    QLabel* pFrontLabel = nullptr;
    CTdBuddyFollower* pFollower = nullptr;
    QWidget* pPrevFocusable = nullptr;
    for (const CtlTemplate& ctl : dlg.aControls) {
        QWidget* pWidget = factory ? factory(ctl, pHost) : nullptr;
        if (!pWidget)
            pWidget = CreateStandardControl(dlg, ctl, pHost);
        pWidget->setObjectName(QString::number(ctl.nId));
        pWidget->setGeometry(units.ToPixels(ctl.x, ctl.y, ctl.cx, ctl.cy));
        pWidget->setFocusPolicy(FocusPolicyOf(ctl));
        if (auto* pEdit = qobject_cast<QLineEdit*>(pWidget); pEdit && ctl.eKind == CtlKind::Edit)
            ApplyEditStyle(pEdit, ctl);

        // Accessible names are left to Qt: a label, button or frame is named
        // by the text it shows now, an edit or list by its label's text.
        if (ctl.eKind == CtlKind::Static) {
            pFrontLabel = qobject_cast<QLabel*>(pWidget);
            pFollower = nullptr;
        } else if (TakesLabel(ctl.eKind)) {
            if (pFrontLabel)
                LabelControl(pFrontLabel, pWidget, pFollower);
        } else if (ctl.eKind != CtlKind::Spin) {
            // A spin belongs to its edit; anything else ends the label's run.
            pFrontLabel = nullptr;
        }

        if (ctl.eKind == CtlKind::DropList) {
            auto* pCombo = static_cast<QComboBox*>(pWidget);
            // The template height includes the dropped-down list.
            const int nClosed = pCombo->sizeHint().height();
            const int nRows =
                (pWidget->height() - nClosed) / std::max(1, pCombo->fontMetrics().height());
            pCombo->setMaxVisibleItems(std::max(1, nRows));
            pWidget->resize(pWidget->width(), nClosed);
        }
        if (ctl.eKind == CtlKind::Spin && !aControls.empty()) {
            auto* pSpin = static_cast<CTdSpin*>(pWidget);
            pSpin->Attach(qobject_cast<QLineEdit*>(aControls.back().pWidget),
                          (ctl.nStyle & CS_ARROWKEYS) != 0);
        }
        if (ctl.eKind == CtlKind::Radio) {
            if ((ctl.nStyle & CS_GROUP) || !pRadioGroup) {
                pRadioGroup = NewRadioGroup(pHost);
                // "Yes" alone says nothing: every answer carries the question
                // in front of its group. A label's buddy is one widget only,
                // so the question goes into each button's description.
                strQuestion = QuestionOf(pPrevControl);
            }
            pRadioGroup->addButton(static_cast<QRadioButton*>(pWidget));
            if (!strQuestion.isEmpty())
                pWidget->setAccessibleDescription(strQuestion);
        } else {
            pRadioGroup = nullptr;
        }

        // Every control that can hold the focus joins the chain in template
        // order, so that Tab from a radio button reached by the arrow keys goes
        // on to the next tab stop; Tab itself still stops at tab stops only.
        if (pWidget->focusPolicy() != Qt::NoFocus) {
            if (pPrevFocusable)
                QWidget::setTabOrder(pPrevFocusable, pWidget);
            pPrevFocusable = pWidget;
        }
        if (ctl.nStyle & CS_DISABLED)
            pWidget->setEnabled(false);
        if (ctl.nStyle & CS_HIDDEN)
            pWidget->hide();
        aControls.push_back({&ctl, pWidget});
        pPrevControl = pWidget;
    }
    // Frames drawn around other controls must not cover them.
    for (const CTdBuiltControl& built : aControls) {
        if (built.pTemplate->eKind == CtlKind::GroupBox ||
            built.pTemplate->eKind == CtlKind::Picture)
            built.pWidget->lower();
    }
    return aControls;
}
