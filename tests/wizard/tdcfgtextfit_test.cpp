// Every text fits its control in every language: the templates' rectangles
// were drawn for English, and German runs about a third longer. Each page is
// laid out at the dialog font with the longest numbers its texts can show.
#include "resource.h"
#include "tdembeddeddatadlg.h"
#include "tdmodalscript.h"
#include "tdtranslation.h"
#include "wizardfixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <string>
#include <vector>

namespace {

using TextFitTest = WizardTest;

// How strText misses the rectangle of control pWidget, or empty when it
// fits: a static wraps its text into lines that must fit its height; a
// button, check box or radio button has one line.
QString Misfit(QWidget* pWidget, const QString& strText) {
    const QFontMetrics metrics = pWidget->fontMetrics();
    const QRect rect = pWidget->contentsRect();
    QSize need;
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget)) {
        need = metrics
                   .boundingRect(QRect(0, 0, rect.width(), 100000),
                                 static_cast<int>(pLabel->alignment()) | Qt::TextWordWrap, strText)
                   .size();
    } else if (qobject_cast<QPushButton*>(pWidget)) {
        // The style's margins around the text; its minimum width for
        // dialog buttons is no part of the text's room.
        QStyle* pStyle = pWidget->style();
        const int nMargins =
            pStyle->pixelMetric(QStyle::PM_ButtonMargin, nullptr, pWidget) +
            2 * pStyle->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, pWidget);
        need = QSize(metrics.horizontalAdvance(strText) + nMargins, rect.height());
    } else if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget)) {
        // Check box or radio button: indicator, spacing and the text.
        const QString strOld = pButton->text();
        pButton->setText(strText);
        need = QSize(pButton->sizeHint().width(), rect.height());
        pButton->setText(strOld);
    } else {
        return {};
    }
    if (strText.contains(u'\n') && !qobject_cast<QLabel*>(pWidget))
        return QStringLiteral("more than one line");
    if (need.width() <= rect.width() && need.height() <= rect.height())
        return {};
    return QStringLiteral("needs %1 x %2 pixels, has %3 x %4")
        .arg(need.width())
        .arg(need.height())
        .arg(rect.width())
        .arg(rect.height());
}

QString TextOf(QWidget* pWidget) {
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
        return pLabel->text();
    if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
        return pButton->text();
    return {};
}

// How the entry strText misses the closed drop-down list pCombo, or empty
// when it fits: the closed list shows one entry on one line, in the field
// beside its arrow.
QString ComboMisfit(QComboBox* pCombo, const QString& strText) {
    QStyleOptionComboBox option;
    option.initFrom(pCombo);
    option.editable = pCombo->isEditable();
    option.currentText = strText;
    const QRect field = pCombo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                        QStyle::SC_ComboBoxEditField, pCombo);
    const int nNeed = pCombo->fontMetrics().horizontalAdvance(strText);
    if (nNeed <= field.width())
        return {};
    return QStringLiteral("needs %1 pixels, has %2").arg(nNeed).arg(field.width());
}

// Every control of pRoot (a page or dialog) whose text does not fit, one
// line each, named by strWhere and the control's id; every entry of a
// drop-down list too, each as its closed list shows it when chosen.
void CheckTexts(QWidget* pRoot, const QString& strWhere, std::vector<std::string>& aMisfits) {
    for (auto* pCombo : pRoot->findChildren<QComboBox*>()) {
        for (int i = 0; i < pCombo->count(); ++i) {
            const QString strWhy = ComboMisfit(pCombo, pCombo->itemText(i));
            if (!strWhy.isEmpty())
                aMisfits.push_back(
                    QStringLiteral("%1, list %2, entry \"%3\": %4")
                        .arg(strWhere, pCombo->objectName(), pCombo->itemText(i), strWhy)
                        .toStdString());
        }
    }
    for (QWidget* pWidget : pRoot->findChildren<QWidget*>()) {
        // A line break at the end takes no visible room.
        const QString strText = TextOf(pWidget).trimmed();
        if (strText.isEmpty())
            continue;
        const QString strWhy = Misfit(pWidget, strText);
        if (!strWhy.isEmpty())
            aMisfits.push_back(QStringLiteral("%1, control %2 \"%3\": %4")
                                   .arg(strWhere, pWidget->objectName(), strText, strWhy)
                                   .toStdString());
    }
}

TEST_F(TextFitTest, EveryTextFitsItsControlInEveryLanguage) {
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        const CTdTranslationScope scope(TdLanguages(locale.uiLanguages()));
        SCOPED_TRACE(scope.GetLanguage().empty() ? "English" : "German");
        std::vector<std::string> aMisfits;
        CTdModalScript script;
        // The widest numbers: the largest data block the spin offers, 80
        // messages of 40 characters, a password word and a character set word.
        CTdCfgWizard& wizard = Start({}, [](CTdCfgData& data) {
            data.m_nDbNumber = 32;
            data.m_nMsgCount = 80;
            data.m_nMsgChars = 40;
            data.m_bPassword = true;
            data.m_nCharSet = 0;
        });
        for (int i = 0; i < wizard.GetPageCount(); ++i) {
            ASSERT_TRUE(wizard.SetActivePage(i));
            ProcessTdEvents();
            CheckTexts(QtOf(*wizard.GetPage(i)), QStringLiteral("page %1").arg(i + 1), aMisfits);
        }
        // The typing mode shows either of its two texts.
        auto* pMode = FindControl<QLabel>(wizard.GetPage(6), IDC_P7_MODE);
        for (const char* pszMode : {"INS", "OVR"}) {
            const QString strMode = QCoreApplication::translate("CTdCfgPage7", pszMode);
            const QString strWhy = Misfit(pMode, strMode);
            if (!strWhy.isEmpty())
                aMisfits.push_back("page 7, mode \"" + strMode.toStdString() +
                                   "\": " + strWhy.toStdString());
        }
        m_pWizard.reset();

        script.OnDialog([&](QDialog& dlg) {
            CheckTexts(&dlg, QStringLiteral("Embedded Data"), aMisfits);
            return int(QDialog::Rejected);
        });
        CTdEmbeddedDataDlg dlg;
        // A real field, so that every control is there to be seen.
        uint16_t wField = 0x1951;
        dlg.EditField(wField, {32, 0, 20, true, 4711, true});
        EXPECT_EQ(script.GetDialogCount(), 1);

        std::string strMisfits;
        for (const std::string& str : aMisfits)
            strMisfits += str + "\n";
        EXPECT_TRUE(aMisfits.empty()) << strMisfits;
    }
}

} // namespace
