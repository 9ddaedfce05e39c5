// What a screen reader is told, read as it reads it: through the accessible
// interfaces Qt gives every widget, the same that go out on the desktop's
// accessibility bus.

#include "page7fixture.h"
#include "resource.h"
#include "tdcharedit.h"
#include "tdmodalscript.h"
#include "tdspin.h"

#include <QAccessible>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <map>
#include <vector>

namespace {

using AccessibilityTest = Page7Test;

QAccessibleInterface* Accessible(QWidget* pWidget) {
    return QAccessible::queryAccessibleInterface(pWidget);
}
QString NameOf(QWidget* pWidget) {
    return Accessible(pWidget)->text(QAccessible::Name);
}
QString DescriptionOf(QWidget* pWidget) {
    return Accessible(pWidget)->text(QAccessible::Description);
}
// The texts of the labels that report labelling the control.
QStringList LabelTexts(QWidget* pWidget) {
    QStringList aTexts;
    for (const auto& [pLabel, eRelation] : Accessible(pWidget)->relations(QAccessible::Label))
        aTexts.append(pLabel->text(QAccessible::Name));
    return aTexts;
}
// The text a widget shows: a label's, a button's or a frame's.
QString ShownText(QWidget* pWidget) {
    if (auto* pLabel = qobject_cast<QLabel*>(pWidget))
        return pLabel->text();
    if (auto* pButton = qobject_cast<QAbstractButton*>(pWidget))
        return pButton->text();
    if (auto* pGroupBox = qobject_cast<QGroupBox*>(pWidget))
        return pGroupBox->title();
    return {};
}

// Every name in the accessible tree below pAccessible, with no placeholder
// such as %d or %1 left in it.
void ExpectNoPlaceholder(QAccessibleInterface* pAccessible, const std::string& strWhere) {
    static const QRegularExpression kPlaceholder(QStringLiteral("%[0-9a-zA-Z]"));
    const QString strName = pAccessible->text(QAccessible::Name);
    EXPECT_FALSE(strName.contains(kPlaceholder)) << strWhere << ": " << strName.toStdString();
    for (int i = 0; i < pAccessible->childCount(); ++i) {
        if (QAccessibleInterface* pChild = pAccessible->child(i))
            ExpectNoPlaceholder(pChild, strWhere);
    }
}

// What each visible control of a page or dialog is told with: an edit, spin
// or list by a label with text, a cell by its place, any other control that
// takes the focus by a name; a radio button by its question too. anExpected
// gives, by control id, the label text or (for a radio button) the question.
void ExpectToldTruly(QWidget* pRoot, const std::string& strWhere,
                     const std::map<int, QString>& anExpected) {
    static const QRegularExpression kCellName(
        QStringLiteral("^Row [12], column ([1-9]|1[0-9]|20)$"));
    int nChecked = 0;
    for (QWidget* pWidget : pRoot->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!pWidget->isVisible())
            continue;
        const std::string strControl =
            strWhere + ", control " + pWidget->objectName().toStdString();
        const auto it = anExpected.find(pWidget->objectName().toInt());
        if (dynamic_cast<CTdCharEdit*>(pWidget)) {
            EXPECT_TRUE(kCellName.match(NameOf(pWidget)).hasMatch()) << strControl;
        } else if (qobject_cast<QLineEdit*>(pWidget) || qobject_cast<QComboBox*>(pWidget) ||
                   qobject_cast<CTdSpin*>(pWidget)) {
            const QStringList aLabels = LabelTexts(pWidget);
            ASSERT_EQ(aLabels.size(), 1) << strControl;
            EXPECT_FALSE(aLabels[0].trimmed().isEmpty()) << strControl;
            if (it != anExpected.end()) {
                EXPECT_EQ(aLabels[0], it->second) << strControl;
                ++nChecked;
            }
            // Edits are named by their label; a list on Linux by its entry.
            if (!qobject_cast<QComboBox*>(pWidget)) {
                EXPECT_EQ(NameOf(pWidget), aLabels[0]) << strControl;
            }
        } else if (pWidget->focusPolicy() != Qt::NoFocus) {
            EXPECT_FALSE(NameOf(pWidget).trimmed().isEmpty()) << strControl;
        }
        if (auto* pRadio = qobject_cast<QRadioButton*>(pWidget)) {
            EXPECT_FALSE(DescriptionOf(pRadio).isEmpty()) << strControl;
            if (it != anExpected.end()) {
                EXPECT_EQ(DescriptionOf(pRadio), it->second) << strControl;
                ++nChecked;
            }
        }
        // Labels, buttons and frames are named by what they show; the typing
        // mode's abbreviation is told in full words instead.
        if (const QString strShown = ShownText(pWidget);
            !strShown.isEmpty() && pWidget->objectName().toInt() != IDC_P7_MODE) {
            EXPECT_EQ(NameOf(pWidget), strShown) << strControl;
        }
    }
    // Every expectation met a visible control.
    EXPECT_EQ(nChecked, static_cast<int>(anExpected.size())) << strWhere;
    ExpectNoPlaceholder(Accessible(pRoot), strWhere);
}

const QString kTimeOfDay = QStringLiteral(
    "The TD supports a Time of Day menu for setting the time of day clock in the PLC.\nDo you "
    "like to enable the Time of Day menu? ");
const QString kForce = QStringLiteral(
    "The TD allows you to force I/O in the PLC.\nDo you like to enable the force menu?");
const QString kPassword = QStringLiteral(
    "The TD supports a 4-digit password protection to protect the \"Time of day menu\" and the "
    "\"Force menu\".\nDo you like to enable the password protection?");
const QString kLanguage = QStringLiteral("Select the language you like the TD to support:");

// One row per page in each of its shapes, and the Embedded Data dialog with
// every control shown.
TEST_F(AccessibilityTest, EveryControlIsToldByItsLabelOrName) {
    struct Case {
        const char* pszWhat;
        int nPage; // 0..6; -1 for the Embedded Data dialog over page 7
        std::function<void(CTdCfgData&)> fnSetUp;
        std::map<int, QString> anExpected;
    };
    const std::vector<Case> aCases = {
        {"destination",
         0,
         {},
         {{IDC_P1_FILENAME, "Destination file"},
          {IDC_P1_DBNUMBER, "Data Block ID"},
          {IDC_P1_DBSPIN, "Data Block ID"}}},
        {"RT22",
         1,
         [](CTdCfgData& data) { data.m_nCharSet = 0; },
         {{IDC_P2_RT22_LANGUAGE, kLanguage},
          {IDC_P2_CHARSET, "Select the character set you like the RT22 to support:"},
          {IDC_P2_RT22, "Which type of TD would you like to configure?"}}},
        {"ZR08",
         1,
         [](CTdCfgData& data) { data.m_nCharSet = 3; },
         {{IDC_P2_ZR08_LANGUAGE, kLanguage},
          {IDC_P2_ZR08, "Which type of TD would you like to configure?"}}},
        {"menus and password",
         2,
         [](CTdCfgData& data) { data.m_bPassword = true; },
         {{IDC_P3_TIMEOFDAY_YES, kTimeOfDay},
          {IDC_P3_TIMEOFDAY_NO, kTimeOfDay},
          {IDC_P3_FORCE_YES, kForce},
          {IDC_P3_FORCE_NO, kForce},
          {IDC_P3_PASSWORD_YES, kPassword},
          {IDC_P3_PASSWORD_NO, kPassword},
          {IDC_P3_PASSWORD, "Password (0000 - 9999)"}}},
        {"function keys",
         3,
         {},
         {{IDC_P4_MBYTE_SPIN,
           "Which byte in the Bit Memory Area you would like to reserve for the TD?"}}},
        {"messages",
         4,
         {},
         {{IDC_P5_COUNT_SPIN, "The TD supports up to 80 different messages. "
                              "Please select how many messages you wish to "
                              "configure."}}},
        {"block layout",
         5,
         [](CTdCfgData& data) { data.m_nCharSet = 0; },
         {{IDC_P6_BLOCK, "Starting byte for 14 byte parameter block"},
          {IDC_P6_BLOCK_SPIN, "Starting byte for 14 byte parameter block"},
          {IDC_P6_ENABLE, "Starting byte for enable flags "},
          {IDC_P6_MSG_SPIN, "Starting byte for message information"}}},
        {"message editor", 6, {}, {}},
        {"Embedded Data",
         -1,
         [](CTdCfgData& data) {
             data.m_bPassword = true;
             // A Real field, editable with the password, so that every control shows.
             SetMsg(data, 0, Msg("\x18R~~~~"));
         },
         {{IDC_ED_DIGITS, "Digits to the right of the decimal"},
          {IDC_ED_DIGITS_SPIN, "Digits to the right of the decimal"},
          {IDC_ED_SIGNED, "Display format"},
          {IDC_ED_REAL, "Display format"},
          {IDC_ED_NONE, "Data format"}}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        if (c.nPage >= 0) {
            CTdCfgWizard& wizard = Start({}, c.fnSetUp);
            ASSERT_TRUE(wizard.SetActivePage(c.nPage));
            ProcessTdEvents();
            ExpectToldTruly(wizard.GetPage(c.nPage), c.pszWhat, c.anExpected);
        } else {
            Open(c.fnSetUp);
            CTdModalScript script;
            ScriptFieldDialog(script, [&c](CTdEmbeddedDataDlg& dlg) {
                ExpectToldTruly(&dlg, c.pszWhat, c.anExpected);
                ClickIn(dlg, IDC_ED_CANCEL);
            });
            EmbeddedDataAt(0);
            EXPECT_EQ(script.GetDialogCount(), 1);
        }
        m_pWizard.reset();
    }
}

// The group, the addresses and the mode of page 7 as shown and as told.
struct Page7Told {
    QString strGroup, strAddress, strEnableBit, strMode;
};

Page7Told ToldOnPage7(const CTdCfgPage7& page) {
    QWidget* apWidgets[] = {page.GetDlgItem(IDC_P7_GROUP), page.GetDlgItem(IDC_P7_MSG_ADDRESS),
                            page.GetDlgItem(IDC_P7_ENABLE_BIT), page.GetDlgItem(IDC_P7_MODE)};
    for (QWidget* pWidget : apWidgets) {
        if (pWidget != apWidgets[3]) {
            EXPECT_EQ(NameOf(pWidget), ShownText(pWidget)) << pWidget->objectName().toStdString();
        }
    }
    // The mode shows an abbreviation and is told in full words.
    const std::map<QString, QString> toldMode = {{QStringLiteral("OVR"), QStringLiteral("Overwrite")},
                                                  {QStringLiteral("INS"), QStringLiteral("Insert")}};
    const auto it = toldMode.find(ShownText(apWidgets[3]));
    EXPECT_TRUE(it != toldMode.end() && it->second == NameOf(apWidgets[3]))
        << ShownText(apWidgets[3]).toStdString() << " told as " << NameOf(apWidgets[3]).toStdString();
    return {NameOf(apWidgets[0]), NameOf(apWidgets[1]), NameOf(apWidgets[2]),
            ShownText(apWidgets[3])};
}

void ExpectTold(const Page7Told& told, const Page7Told& expected) {
    EXPECT_EQ(told.strGroup, expected.strGroup);
    EXPECT_EQ(told.strAddress, expected.strAddress);
    EXPECT_EQ(told.strEnableBit, expected.strEnableBit);
    EXPECT_EQ(told.strMode, expected.strMode);
}

TEST_F(AccessibilityTest, Page7TellsWhatItShows) {
    // A file of three 40-character messages, with the regions moved away
    // from the template's placeholders.
    const std::string strPath = PathOf("TD.AWL");
    {
        CTdCfgData data;
        data.m_nMsgCount = 3;
        data.m_nMsgChars = 40;
        data.m_nEnableStart = 14;
        data.m_nMsgStart = 32;
        data.m_strFileName = strPath;
        ASSERT_TRUE(data.WriteAwlFile());
    }

    // Read at start-up.
    CTdCfgWizard& wizard = Start(strPath);
    ASSERT_TRUE(wizard.SetActivePage(6));
    ProcessTdEvents();
    ExpectTold(ToldOnPage7(Page()), {"Message 1 of 3", "DBB32", "DBX14.7", "OVR"});

    QTest::mouseClick(Button(IDC_P7_NEXT), Qt::LeftButton);
    ExpectTold(ToldOnPage7(Page()), {"Message 2 of 3", "DBB72", "DBX14.6", "OVR"});

    Press("<I>");
    ExpectTold(ToldOnPage7(Page()), {"Message 2 of 3", "DBB72", "DBX14.6", "INS"});
    ExpectNoPlaceholder(Accessible(m_pWizard.get()), "page 7");
    m_pWizard.reset();

    // Read through "..." on the first page.
    CTdModalScript script;
    CTdCfgWizard& browsed = Start();
    ASSERT_TRUE(browsed.SetActivePage(6));
    ProcessTdEvents();
    ExpectTold(ToldOnPage7(Page()), {"Message 1 of 1", "DBB32", "DBX12.7", "OVR"});
    ASSERT_TRUE(browsed.SetActivePage(0));
    ProcessTdEvents();
    script.OnDialog([strPath](QDialog& dlg) {
        auto* pFileDlg = qobject_cast<QFileDialog*>(&dlg);
        if (!pFileDlg)
            return int(QDialog::Rejected);
        pFileDlg->selectFile(QString::fromStdString(strPath));
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(Button(IDC_P1_BROWSE), Qt::LeftButton);
    ASSERT_EQ(browsed.m_data.m_nMsgCount, 3);
    ASSERT_TRUE(browsed.SetActivePage(6));
    ProcessTdEvents();
    ExpectTold(ToldOnPage7(Page()), {"Message 1 of 3", "DBB32", "DBX14.7", "OVR"});
}

TEST_F(AccessibilityTest, CellsTellTheirPlaceCharacterAndField) {
    // A Signed Word at columns 5 to 8 of row 1, a Real at columns 3 to 8 of row 2.
    Open([](CTdCfgData& data) { SetMsg(data, 0, Msg("Hi! \x10\x12~~x", "ab~R~~~~")); });
    struct Cell {
        int nIndex;
        const char* pszName;
        const char* pszText;
        const char* pszDescription;
    };
    const Cell aCells[] = {
        {0, "Row 1, column 1", "H", ""},
        {3, "Row 1, column 4", " ", ""},
        {4, "Row 1, column 5", "", "Signed Word"},
        {7, "Row 1, column 8", "", "Signed Word"},
        {8, "Row 1, column 9", "x", ""},
        {19, "Row 1, column 20", " ", ""},
        {20, "Row 2, column 1", "a", ""},
        {22, "Row 2, column 3", "", "Real Double Word"},
        {27, "Row 2, column 8", "", "Real Double Word"},
        {28, "Row 2, column 9", " ", ""},
        {39, "Row 2, column 20", " ", ""},
    };
    for (const Cell& cell : aCells) {
        SCOPED_TRACE(cell.nIndex);
        QAccessibleInterface* pCell = Accessible(Page().GetCell(cell.nIndex));
        EXPECT_EQ(pCell->text(QAccessible::Name), cell.pszName);
        EXPECT_EQ(pCell->text(QAccessible::Value), cell.pszText);
        EXPECT_EQ(pCell->text(QAccessible::Description), cell.pszDescription);
    }

    // A field removed no longer tells its format; one placed does.
    CTdModalScript script;
    ScriptFieldDialog(script, [](CTdEmbeddedDataDlg& dlg) { ClickIn(dlg, IDC_ED_DELETE); });
    EmbeddedDataAt(5);
    ScriptFieldDialog(script, [](CTdEmbeddedDataDlg& dlg) {
        ClickIn(dlg, IDC_ED_DWORD);
        ClickIn(dlg, IDC_ED_UNSIGNED);
        ClickIn(dlg, IDC_ED_OK);
    });
    EmbeddedDataAt(10);
    for (const int k : {4, 7})
        EXPECT_EQ(DescriptionOf(Page().GetCell(k)), "") << k;
    for (const int k : {10, 15})
        EXPECT_EQ(DescriptionOf(Page().GetCell(k)), "Unsigned Double Word") << k;
}

TEST_F(AccessibilityTest, FocusFollowsTheCursor) {
    Open();
    QAccessibleInterface* pWindow = Accessible(m_pWizard.get());
    // The one cell with the focus, as told through the cells and the window.
    const auto fnExpectFocusOn = [this, pWindow](int nIndex) {
        for (int k = 0; k < kMessageBytes; ++k) {
            EXPECT_EQ(Accessible(Page().GetCell(k))->state().focused, k == nIndex)
                << "cell " << k << " with the cursor on " << nIndex;
        }
        QAccessibleInterface* pFocus = pWindow->focusChild();
        ASSERT_NE(pFocus, nullptr);
        EXPECT_EQ(pFocus->object(), Page().GetCell(nIndex));
    };
    fnExpectFocusOn(0);
    Press("<R>");
    fnExpectFocusOn(1);
    Press("ab");
    fnExpectFocusOn(3);
    Press("<L><B>");
    fnExpectFocusOn(1);
    // Right from the end of row 1 goes on to row 2.
    ClickCell(19);
    fnExpectFocusOn(19);
    Press("<R>");
    fnExpectFocusOn(20);
    EXPECT_EQ(NameOf(Page().GetCell(20)), "Row 2, column 1");
}

} // namespace
