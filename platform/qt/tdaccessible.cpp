#include "tdqtaccessible.h"

#include "tddlgbase.h"
#include "tdqtwindow.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace {

std::function<void(QAccessibleEvent&)>& Watcher() {
    static std::function<void(QAccessibleEvent&)> s_fnWatch;
    return s_fnWatch;
}

void Tell(QAccessibleEvent& event) {
    if (Watcher())
        Watcher()(event);
    QAccessible::updateAccessibility(&event);
}

// Set on an edit that a spin steps, and on a value label tied to its caption.
constexpr const char* kSpinProperty = "tdSpin";
constexpr const char* kCaptionProperty = "tdCaption";

QWidget* SpinOf(const QLineEdit* pEdit) {
    return qobject_cast<QWidget*>(pEdit->property(kSpinProperty).value<QObject*>());
}

// The number an edit shows, or nothing for a text that is no integer.
QVariant NumberIn(const QLineEdit* pEdit) {
    bool bOk = false;
    const int nValue = pEdit->text().trimmed().toInt(&bOk);
    return bOk ? QVariant(nValue) : QVariant();
}

// A text without attributes: the whole of it is one run, wherever asked.
// Qt reports an empty run at the offset instead, from which a screen reader
// building the current line out of runs reads nothing, or a part.
QString OneAttributeRun(int nCount, int* pnStart, int* pnEnd) {
    *pnStart = 0;
    *pnEnd = nCount;
    return {};
}

// An edit, told as Qt tells it, with its text in one attribute run. An edit
// with a spin is a spin box with a value. Changes by a screen reader go
// nowhere: the page owns the text, and checks what the user types.
class CTdLineEditAccessible : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleValueInterface {
public:
    explicit CTdLineEditAccessible(QLineEdit* pEdit)
        : QAccessibleWidget(pEdit, QAccessible::EditableText) {
        addControllingSignal(QStringLiteral("textChanged(QString)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QAccessible::Role role() const override {
        return SpinOf(Edit()) ? QAccessible::SpinBox : QAccessible::EditableText;
    }

    QString text(QAccessible::Text eText) const override {
        QString str;
        if (eText == QAccessible::Value)
            str = Shown();
        if (str.isEmpty())
            str = QAccessibleWidget::text(eText);
        if (str.isEmpty() && eText == QAccessible::Description)
            str = Edit()->placeholderText();
        return str;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = Edit()->isReadOnly();
        state.editable = !state.readOnly;
        state.passwordEdit = Edit()->echoMode() != QLineEdit::Normal;
        state.selectableText = true;
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType eType) override {
        if (eType == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (eType == QAccessible::ValueInterface && SpinOf(Edit()))
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(eType);
    }

    // Text
    void selection(int nSelection, int* pnStart, int* pnEnd) const override {
        *pnStart = *pnEnd = 0;
        if (nSelection != 0 || !Edit()->hasSelectedText())
            return;
        *pnStart = Edit()->selectionStart();
        *pnEnd = *pnStart + static_cast<int>(Edit()->selectedText().size());
    }
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int nStart, int nEnd) override { setSelection(0, nStart, nEnd); }
    void removeSelection(int nSelection) override {
        if (nSelection == 0)
            Edit()->deselect();
    }
    void setSelection(int nSelection, int nStart, int nEnd) override {
        if (nSelection == 0)
            Edit()->setSelection(nStart, nEnd - nStart);
    }
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int nPosition) override { Edit()->setCursorPosition(nPosition); }
    QString text(int nStart, int nEnd) const override {
        return nStart > nEnd ? QString() : Shown().mid(nStart, nEnd - nStart);
    }
    int characterCount() const override { return static_cast<int>(Shown().size()); }
    QRect characterRect(int nOffset) const override {
        // Left-aligned text after the frame and the edit's margins.
        const QLineEdit* pEdit = Edit();
        const QString str = Shown();
        const QFontMetrics metrics(pEdit->font());
        const QRect rcText = pEdit->contentsRect().marginsRemoved(pEdit->textMargins());
        const int nX = rcText.left() + metrics.horizontalAdvance(str.left(nOffset));
        const QRect rc(nX, rcText.top(), metrics.horizontalAdvance(str.mid(nOffset, 1)),
                       rcText.height());
        return QRect(pEdit->mapToGlobal(rc.topLeft()), rc.size());
    }
    int offsetAtPoint(const QPoint& pt) const override {
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(pt));
    }
    void scrollToSubstring(int nStart, int nEnd) override {
        Edit()->setCursorPosition(nEnd);
        Edit()->setCursorPosition(nStart);
    }
    QString attributes(int, int* pnStart, int* pnEnd) const override {
        return OneAttributeRun(characterCount(), pnStart, pnEnd);
    }

    // Value
    QVariant currentValue() const override { return NumberIn(Edit()); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return 1; }

private:
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
    QString Shown() const {
        switch (Edit()->echoMode()) {
        case QLineEdit::Normal:
            return Edit()->text();
        case QLineEdit::NoEcho:
            return {};
        default:
            return QString(Edit()->text().size(), QLatin1Char('*'));
        }
    }
};

// A drop-down list, named by its label, whose text and value are its entry.
// Qt's bridge exports no selection, so a screen reader reads the entry from
// the text.
class CTdComboAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CTdComboAccessible(QComboBox* pCombo)
        : QAccessibleWidget(pCombo, QAccessible::ComboBox) {}

    int childCount() const override { return Combo()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int nIndex) const override {
        if (nIndex == 0)
            return QAccessible::queryAccessibleInterface(Combo()->view());
        if (nIndex == 1 && Combo()->lineEdit())
            return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override {
        if (pChild && pChild->object() == Combo()->view())
            return 0;
        if (pChild && Combo()->lineEdit() && pChild->object() == Combo()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int nX, int nY) const override {
        QLineEdit* pEdit = Combo()->lineEdit();
        if (pEdit && pEdit->rect().contains(pEdit->mapFromGlobal(QPoint(nX, nY))))
            return child(1);
        return nullptr;
    }

    QString text(QAccessible::Text eText) const override {
        if (eText == QAccessible::Value)
            return Entry();
        QString str = QAccessibleWidget::text(eText);
        // A list without a label is known by its entry.
        if (eText == QAccessible::Name && str.isEmpty())
            str = Entry();
        return str;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& strAction) override {
        if (strAction != showMenuAction() && strAction != pressAction())
            return;
        if (Combo()->view()->isVisible())
            Combo()->hidePopup();
        else
            Combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    void* interface_cast(QAccessible::InterfaceType eType) override {
        if (eType == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(eType);
    }

    // Text: the entry, read-only, without a caret of its own.
    void selection(int, int* pnStart, int* pnEnd) const override { *pnStart = *pnEnd = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int nStart, int nEnd) const override {
        return nStart > nEnd ? QString() : Entry().mid(nStart, nEnd - nStart);
    }
    int characterCount() const override { return static_cast<int>(Entry().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* pnStart, int* pnEnd) const override {
        return OneAttributeRun(characterCount(), pnStart, pnEnd);
    }

private:
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
    QString Entry() const {
        return Combo()->lineEdit() ? Combo()->lineEdit()->text() : Combo()->currentText();
    }
};

// A label showing a value, read with the caption that names it.
class CTdCaptionedLabelAccessible : public QAccessibleWidget {
public:
    explicit CTdCaptionedLabelAccessible(QLabel* pLabel)
        : QAccessibleWidget(pLabel, QAccessible::StaticText) {}

    QString text(QAccessible::Text eText) const override {
        const auto* pLabel = static_cast<const QLabel*>(widget());
        const auto* pCaption =
            qobject_cast<QLabel*>(pLabel->property(kCaptionProperty).value<QObject*>());
        if (eText != QAccessible::Name || !pLabel->accessibleName().isEmpty() || !pCaption)
            return QAccessibleWidget::text(eText);
        QString strCaption = pCaption->text().trimmed();
        while (strCaption.endsWith(QLatin1Char(':')))
            strCaption.chop(1);
        strCaption.remove(QLatin1Char('&'));
        return QCoreApplication::translate("TdAccessible", "%1: %2")
            .arg(strCaption, pLabel->text());
    }
};

// An invisible notification whose showing a screen reader speaks. Qt 6.4
// has no announcement event, and its bridge sends name and description
// changes in a form that Orca 43 does not speak.
class CTdAnnouncer : public QWidget {
public:
    explicit CTdAnnouncer(QWidget* pParent) : QWidget(pParent) {
        setObjectName(QStringLiteral("tdAnnouncer"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 1, 1);
    }
};

class CTdAnnouncerAccessible : public QAccessibleWidget {
public:
    explicit CTdAnnouncerAccessible(QWidget* pWidget)
        : QAccessibleWidget(pWidget, QAccessible::Notification) {}
};

// A page of the wizard: a panel known by its name.
class CTdPageAccessible : public QAccessibleWidget {
public:
    explicit CTdPageAccessible(QWidget* pPage) : QAccessibleWidget(pPage, QAccessible::Grouping) {}
};

QAccessibleInterface* CreateTdAccessible(const QString& strClassName, QObject* pObject) {
    if (!pObject || !pObject->isWidgetType())
        return nullptr;
    if (strClassName == QLatin1String("QLineEdit"))
        return new CTdLineEditAccessible(static_cast<QLineEdit*>(pObject));
    if (strClassName == QLatin1String("QComboBox"))
        return new CTdComboAccessible(static_cast<QComboBox*>(pObject));
    if (strClassName == QLatin1String("QLabel") && pObject->property(kCaptionProperty).isValid())
        return new CTdCaptionedLabelAccessible(static_cast<QLabel*>(pObject));
    if (strClassName == QLatin1String("QWidget") &&
        pObject->objectName() == QLatin1String("tdAnnouncer"))
        return new CTdAnnouncerAccessible(static_cast<QWidget*>(pObject));
    if (strClassName == QLatin1String("CTdQtPage"))
        return new CTdPageAccessible(static_cast<QWidget*>(pObject));
    return nullptr;
}

// The entry a list showed last, for the text change event.
constexpr const char* kEntryProperty = "tdEntry";

void AnnounceIn(QWidget* pHost, const QString& strText);

// Every change of a list's entry, told as a text and a value change. Orca
// 43 speaks neither for a list (its value would have to be a number, and
// Orca skips a number equal to the last one it spoke anywhere), so the
// entry of a list with the focus is announced besides.
void WatchEntry(QComboBox* pCombo) {
    if (pCombo->property(kEntryProperty).isValid())
        return;
    pCombo->setProperty(kEntryProperty, pCombo->currentText());
    QObject::connect(pCombo, &QComboBox::currentTextChanged, pCombo,
                     [pCombo](const QString& strEntry) {
                         const QString strOld = pCombo->property(kEntryProperty).toString();
                         if (strOld == strEntry)
                             return;
                         pCombo->setProperty(kEntryProperty, strEntry);
                         QAccessibleTextUpdateEvent text(pCombo, 0, strOld, strEntry);
                         Tell(text);
                         QAccessibleValueChangeEvent value(pCombo, strEntry);
                         Tell(value);
                         if (pCombo->hasFocus())
                             AnnounceIn(pCombo, strEntry);
                     });
}

// Watches the application's widgets for what Qt tells too late or not at all.
class CTdAccessibilityFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        // Qt tells an edit's focus only after the edit has handled the focus
        // event, in which Tab selects its text; a screen reader that hears
        // the selection first takes it for the focus and stays silent on the
        // focus itself. The focus is told first, here; Qt's own telling
        // after it repeats it.
        if (pEvent->type() == QEvent::FocusIn && qobject_cast<QLineEdit*>(pWatched)) {
            QAccessibleEvent focus(pWatched, QAccessible::Focus);
            Tell(focus);
        } else if (pEvent->type() == QEvent::Polish) {
            if (auto* pCombo = qobject_cast<QComboBox*>(pWatched))
                WatchEntry(pCombo);
        }
        return QObject::eventFilter(pWatched, pEvent);
    }
};

void AnnounceIn(QWidget* pHost, const QString& strText) {
    if (!pHost || strText.isEmpty())
        return;
    QWidget* pWindow = pHost->window();
    auto* pAnnouncer =
        pWindow->findChild<QWidget*>(QStringLiteral("tdAnnouncer"), Qt::FindDirectChildrenOnly);
    if (!pAnnouncer)
        pAnnouncer = new CTdAnnouncer(pWindow);
    // Shown anew for every text: the showing is what is spoken.
    pAnnouncer->hide();
    pAnnouncer->setAccessibleName(strText);
    QAccessibleEvent event(pAnnouncer, QAccessible::ObjectShow);
    if (Watcher())
        Watcher()(event);
    pAnnouncer->show();
    pAnnouncer->lower();
}

} // namespace

void InstallTdAccessibility() {
    if (!qApp)
        return;
    // The factory once for the process, the filter once for each application.
    static const bool s_bFactory = (QAccessible::installFactory(&CreateTdAccessible), true);
    static QPointer<QCoreApplication> s_pFiltered;
    if (s_bFactory && s_pFiltered != qApp) {
        s_pFiltered = qApp;
        qApp->installEventFilter(new CTdAccessibilityFilter(qApp));
    }
}

void NotifyTdValueChanged(QLineEdit* pEdit) {
    if (!pEdit)
        return;
    const QVariant value = NumberIn(pEdit);
    QAccessibleValueChangeEvent edit(pEdit, value);
    Tell(edit);
    if (QWidget* pSpin = SpinOf(pEdit)) {
        QAccessibleValueChangeEvent spin(pSpin, value);
        Tell(spin);
    }
}

void MarkTdNumberEdit(QLineEdit* pEdit, QWidget* pSpin) {
    if (pEdit)
        pEdit->setProperty(kSpinProperty, QVariant::fromValue<QObject*>(pSpin));
}

void TieTdCaption(QLabel* pCaption, QLabel* pValue) {
    if (!pCaption || !pValue)
        return;
    pCaption->setBuddy(pValue);
    pValue->setProperty(kCaptionProperty, QVariant::fromValue<QObject*>(pCaption));
}

void TieTdCaption(const CTdDlgBase& dlg, int nCaptionId, int nValueId) {
    TieTdCaption(GetTdQtDlgItemAs<QLabel>(dlg, nCaptionId),
                 GetTdQtDlgItemAs<QLabel>(dlg, nValueId));
}

void NameTdDlgItem(const CTdDlgBase& dlg, int nId, const std::string& strName) {
    if (QWidget* pWidget = GetTdQtDlgItem(dlg, nId))
        pWidget->setAccessibleName(QString::fromStdString(strName));
}

void DescribeTdDlgItem(const CTdDlgBase& dlg, int nId, int nById) {
    if (QWidget* pWidget = GetTdQtDlgItem(dlg, nId))
        pWidget->setAccessibleDescription(QString::fromStdString(dlg.GetDlgItemText(nById)));
}

void WatchTdAccessibleEvents(std::function<void(QAccessibleEvent&)> fnWatch) {
    Watcher() = std::move(fnWatch);
}

void AnnounceTd(QWidget* pHost, const QString& strText) {
    AnnounceIn(pHost, strText);
}

void AnnounceTdText(const CTdDlgBase& dlg, const std::string& strText) {
    AnnounceIn(GetTdQtWidget(dlg), QString::fromStdString(strText));
}
