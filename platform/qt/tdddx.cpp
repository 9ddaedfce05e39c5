#include "tdddx.h"

#include "tddlgbase.h"
#include "tdintparse.h"
#include "tdmodal.h"
#include "tdqtwindow.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>

namespace {

QString IntegerPrompt() {
    return QCoreApplication::translate("CTdDataExchange", "Please enter an integer.");
}

QString MaxCharsPrompt(int nMaxChars) {
    return QCoreApplication::translate("CTdDataExchange",
                                       "Please enter no more than %1 characters.")
        .arg(nMaxChars);
}

// The control nId, remembered as the one a following check refers to; null
// (and nothing to do) when the run has failed or the control is missing.
template <class T> T* Control(CTdDataExchange& dx, int nId) {
    if (dx.HasFailed())
        return nullptr;
    dx.SetLastControl(nId);
    return dx.GetDlg().GetWindow().GetDlgItemAs<T>(nId);
}

QString MinMaxIntPrompt(int nMin, int nMax) {
    return QCoreApplication::translate("CTdDataExchange",
                                       "Please enter an integer between %1 and %2.")
        .arg(nMin)
        .arg(nMax);
}

// Typing stops at nMaxChars, while a longer text that was shown stays whole:
// Qt cuts a text to its maximum, so the maximum starts at the text's length
// and comes down to the limit as the user shortens the text.
void LimitTyping(QLineEdit* pEdit, int nMaxChars) {
    static constexpr char kLimit[] = "tdTypingLimit";
    const bool bWatched = pEdit->property(kLimit).isValid();
    pEdit->setProperty(kLimit, nMaxChars);
    pEdit->setMaxLength(static_cast<int>(std::max<qsizetype>(nMaxChars, pEdit->text().size())));
    if (bWatched)
        return;
    QObject::connect(pEdit, &QLineEdit::textEdited, pEdit, [pEdit](const QString& strText) {
        const int nLimit = pEdit->property(kLimit).toInt();
        if (pEdit->maxLength() <= nLimit)
            return;
        // A new maximum puts the caret at the end; it goes back where it was.
        const int nCursor = pEdit->cursorPosition();
        pEdit->setMaxLength(static_cast<int>(std::max<qsizetype>(nLimit, strText.size())));
        pEdit->setCursorPosition(nCursor);
    });
}

} // namespace

void CTdDataExchange::Fail(int nId) {
    m_bFailed = true;
    QWidget* pControl = m_dlg.GetWindow().GetDlgItem(nId);
    if (!pControl)
        return;
    pControl->setFocus(Qt::OtherFocusReason);
    if (auto* pEdit = qobject_cast<QLineEdit*>(pControl))
        pEdit->selectAll();
}

void TdDdxText(CTdDataExchange& dx, int nId, std::string& strValue) {
    // Any control with a text: edits, and the statics that show a member.
    if (!Control<QWidget>(dx, nId))
        return;
    if (dx.IsSaving()) {
        strValue = dx.GetDlg().GetDlgItemText(nId);
        return;
    }
    const QString strText = QString::fromStdString(strValue);
    // A length limit stops typing only: a longer value is shown whole, and
    // refused when it is taken back.
    if (auto* pEdit = dx.GetDlg().GetWindow().GetDlgItemAs<QLineEdit>(nId);
        pEdit && strText.size() > pEdit->maxLength())
        pEdit->setMaxLength(static_cast<int>(strText.size()));
    dx.GetDlg().SetDlgItemText(nId, strValue);
}

void TdDdxText(CTdDataExchange& dx, int nId, int& nValue) {
    auto* pEdit = Control<QLineEdit>(dx, nId);
    if (!pEdit)
        return;
    if (!dx.IsSaving()) {
        pEdit->setText(QString::number(nValue));
        return;
    }
    if (!ParseTdInteger(pEdit->text().toStdString(), &nValue)) {
        TdMessageBox(IntegerPrompt().toStdString(), TDMB_OK | TDMB_ICONEXCLAMATION);
        dx.Fail(nId);
    }
}

void TdDdvMaxChars(CTdDataExchange& dx, const std::string& strValue, int nMaxChars) {
    if (dx.HasFailed())
        return;
    auto* pEdit = dx.GetDlg().GetWindow().GetDlgItemAs<QLineEdit>(dx.GetLastControl());
    if (!dx.IsSaving()) {
        if (pEdit)
            LimitTyping(pEdit, nMaxChars);
        return;
    }
    // Counted in characters as the user sees them.
    if (QString::fromStdString(strValue).size() > nMaxChars) {
        TdMessageBox(MaxCharsPrompt(nMaxChars).toStdString(), TDMB_OK | TDMB_ICONEXCLAMATION);
        dx.Fail(dx.GetLastControl());
    }
}

void TdDdvMinMaxInt(CTdDataExchange& dx, int nValue, int nMin, int nMax) {
    // Only a value taken from the control is checked; showing one never fails.
    if (dx.HasFailed() || !dx.IsSaving())
        return;
    if (nValue < nMin || nValue > nMax) {
        TdMessageBox(MinMaxIntPrompt(nMin, nMax).toStdString(), TDMB_OK | TDMB_ICONEXCLAMATION);
        dx.Fail(dx.GetLastControl());
    }
}

bool TdDdvMinMaxInt(CTdDlgBase& dlg, int nId, int nValue, int nMin, int nMax) {
    CTdDataExchange dx(dlg, true);
    dx.SetLastControl(nId);
    TdDdvMinMaxInt(dx, nValue, nMin, nMax);
    return !dx.HasFailed();
}

void TdDdxRadio(CTdDataExchange& dx, int nId, int& nIndex) {
    auto* pFirst = Control<QAbstractButton>(dx, nId);
    if (!pFirst)
        return;
    QButtonGroup* pGroup = pFirst->group();
    const QList<QAbstractButton*> aButtons =
        pGroup ? pGroup->buttons() : QList<QAbstractButton*>{pFirst};
    if (dx.IsSaving()) {
        nIndex = -1;
        for (int i = 0; i < aButtons.size(); ++i) {
            if (aButtons[i]->isChecked()) {
                nIndex = i;
                break;
            }
        }
        return;
    }
    // An exclusive group cannot clear its last checked button; lift that
    // while the new state is set, so that an index out of range shows none.
    if (pGroup)
        pGroup->setExclusive(false);
    for (int i = 0; i < aButtons.size(); ++i)
        aButtons[i]->setChecked(i == nIndex);
    if (pGroup)
        pGroup->setExclusive(true);
    // The group's tab stop follows the checked button (see the template builder).
}

void TdDdxCheck(CTdDataExchange& dx, int nId, int& nValue) {
    auto* pCheck = Control<QCheckBox>(dx, nId);
    if (!pCheck)
        return;
    if (dx.IsSaving())
        nValue = pCheck->isChecked() ? 1 : 0;
    else
        pCheck->setChecked(nValue != 0);
}

void TdDdxListIndex(CTdDataExchange& dx, int nId, int& nIndex) {
    auto* pCombo = Control<QComboBox>(dx, nId);
    if (!pCombo)
        return;
    if (dx.IsSaving())
        nIndex = pCombo->currentIndex();
    else
        pCombo->setCurrentIndex(nIndex >= 0 && nIndex < pCombo->count() ? nIndex : -1);
}
