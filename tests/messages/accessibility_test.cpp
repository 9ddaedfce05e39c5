// What a screen reader is told, read as it reads it: through the accessible
// interfaces Qt gives every widget, the same that go out on the desktop's
// accessibility bus.
// They measure Qt's accessibility itself, so they stay on Qt and do not go
// through the test driver: another backend has its own accessibility checks.

#include "page7fixture.h"
#include "resource.h"
#include "tdaccessible.h"
#include "tdmodalscript.h"
#include "tdqtaccessible.h"
#include "tdqtspin.h"
#include "tdspin.h"
#include "tdtranslation.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <map>
#include <span>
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
// gives, by control id, the label text or (for a radio button) the question;
// anNamed the name of a control that is told otherwise than it shows.
void ExpectToldTruly(QWidget* pRoot, const std::string& strWhere,
                     const std::map<int, QString>& anExpected,
                     const std::map<int, QString>& anNamed) {
    static const QRegularExpression kCellName(
        QStringLiteral("^Row [12], column ([1-9]|1[0-9]|20)$"));
    int nChecked = 0;
    for (QWidget* pWidget : pRoot->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!pWidget->isVisible())
            continue;
        const std::string strControl =
            strWhere + ", control " + pWidget->objectName().toStdString();
        const auto it = anExpected.find(pWidget->objectName().toInt());
        if (dynamic_cast<CTdQtCharCell*>(pWidget)) {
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
            // Edits and lists are named by their label.
            EXPECT_EQ(NameOf(pWidget), aLabels[0]) << strControl;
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
        // Labels, buttons and frames are named by what they show, unless
        // their name is given.
        if (const auto itNamed = anNamed.find(pWidget->objectName().toInt());
            itNamed != anNamed.end()) {
            EXPECT_EQ(NameOf(pWidget), itNamed->second) << strControl;
            EXPECT_NE(NameOf(pWidget), ShownText(pWidget)) << strControl;
            ++nChecked;
        } else if (const QString strShown = ShownText(pWidget); !strShown.isEmpty()) {
            EXPECT_EQ(NameOf(pWidget), strShown) << strControl;
        }
    }
    // Every expectation met a visible control.
    EXPECT_EQ(nChecked, static_cast<int>(anExpected.size() + anNamed.size())) << strWhere;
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
        std::map<int, QString> anNamed;
    };
    const std::vector<Case> aCases = {
        {"destination",
         0,
         {},
         {{IDC_P1_FILENAME, "Destination file"},
          {IDC_P1_DBNUMBER, "Data Block ID"},
          {IDC_P1_DBSPIN, "Data Block ID"}},
         {{IDC_P1_BROWSE, "Browse..."}}},
        {"RT22",
         1,
         [](CTdCfgData& data) { data.m_nCharSet = 0; },
         {{IDC_P2_RT22_LANGUAGE, kLanguage},
          {IDC_P2_CHARSET, "Select the character set you like the RT22 to support:"},
          {IDC_P2_RT22, "Which type of TD would you like to configure?"}},
         {}},
        {"ZR08",
         1,
         [](CTdCfgData& data) { data.m_nCharSet = 3; },
         {{IDC_P2_ZR08_LANGUAGE, kLanguage},
          {IDC_P2_ZR08, "Which type of TD would you like to configure?"}},
         {}},
        {"menus and password",
         2,
         [](CTdCfgData& data) { data.m_bPassword = true; },
         {{IDC_P3_TIMEOFDAY_YES, kTimeOfDay},
          {IDC_P3_TIMEOFDAY_NO, kTimeOfDay},
          {IDC_P3_FORCE_YES, kForce},
          {IDC_P3_FORCE_NO, kForce},
          {IDC_P3_PASSWORD_YES, kPassword},
          {IDC_P3_PASSWORD_NO, kPassword},
          {IDC_P3_PASSWORD, "Password (0000 - 9999)"}},
         {}},
        {"function keys",
         3,
         {},
         {{IDC_P4_MBYTE_SPIN,
           "Which byte in the Bit Memory Area you would like to reserve for the TD?"}},
         {}},
        {"messages",
         4,
         {},
         {{IDC_P5_COUNT_SPIN, "The TD supports up to 80 different messages. "
                              "Please select how many messages you wish to "
                              "configure."}},
         {}},
        {"block layout",
         5,
         [](CTdCfgData& data) { data.m_nCharSet = 0; },
         {{IDC_P6_BLOCK, "Starting byte for 14 byte parameter block"},
          {IDC_P6_BLOCK_SPIN, "Starting byte for 14 byte parameter block"},
          {IDC_P6_ENABLE, "Starting byte for enable flags "},
          {IDC_P6_MSG_SPIN, "Starting byte for message information"}},
         {}},
        // The mode in words, not the abbreviation on screen.
        {"message editor", 6, {}, {}, {{IDC_P7_MODE, "Overwrite"}}},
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
          {IDC_ED_NONE, "Data format"}},
         // Each value is read with its caption.
         {{IDC_ED_EDITBIT, "Edit Notification Bit: DBX32.2"},
          {IDC_ED_PASSWORD, "Password for Edit: 6317"},
          {IDC_ED_ADDRESS, "Address of Data Value: DBD34"}}},
    };
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.pszWhat);
        if (c.nPage >= 0) {
            CTdCfgWizard& wizard = Start({}, c.fnSetUp);
            ASSERT_TRUE(wizard.SetActivePage(c.nPage));
            ProcessTdEvents();
            ExpectToldTruly(QtOf(*wizard.GetPage(c.nPage)), c.pszWhat, c.anExpected, c.anNamed);
        } else {
            Open(c.fnSetUp);
            CTdModalScript script;
            ScriptFieldDialog(script, [&c](CTdEmbeddedDataDlg& dlg) {
                ExpectToldTruly(QtOf(dlg), c.pszWhat, c.anExpected, c.anNamed);
                ClickIn(dlg, IDC_ED_CANCEL);
            });
            EmbeddedDataAt(0);
            EXPECT_EQ(script.GetDialogCount(), 1);
        }
        m_pWizard.reset();
    }
}

// The group, the addresses and the mode of page 7 as told, the mode as
// shown, and what the cursor's cell tells of them all, which a screen
// reader speaks as it changes.
struct Page7Told {
    QString strGroup, strAddress, strEnableBit, strMode, strModeShown, strContext;
};

Page7Told ToldOnPage7(const CTdCfgPage7& page) {
    QWidget* apWidgets[] = {
        GetTdQtDlgItem(page, IDC_P7_GROUP), GetTdQtDlgItem(page, IDC_P7_MSG_ADDRESS),
        GetTdQtDlgItem(page, IDC_P7_ENABLE_BIT), GetTdQtDlgItem(page, IDC_P7_MODE)};
    // The mode is told in words; the rest as shown.
    for (QWidget* pWidget : std::span(apWidgets).first(3))
        EXPECT_EQ(NameOf(pWidget), ShownText(pWidget)) << pWidget->objectName().toStdString();
    return {
        NameOf(apWidgets[0]),    NameOf(apWidgets[1]),
        NameOf(apWidgets[2]),    NameOf(apWidgets[3]),
        ShownText(apWidgets[3]), DescriptionOf(GetTdQtCellWidget(page.GetCell(page.GetCurCell())))};
}

void ExpectTold(const Page7Told& told, const Page7Told& expected) {
    EXPECT_EQ(told.strGroup, expected.strGroup);
    EXPECT_EQ(told.strAddress, expected.strAddress);
    EXPECT_EQ(told.strEnableBit, expected.strEnableBit);
    EXPECT_EQ(told.strMode, expected.strMode);
    EXPECT_EQ(told.strModeShown, expected.strModeShown);
    EXPECT_EQ(told.strContext, expected.strContext);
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
    ExpectTold(ToldOnPage7(Page()), {"Message 1 of 3", "DBB32", "DBX14.7", "Overwrite", "OVR",
                                     "Message 1 of 3, DBB32, enable bit DBX14.7, Overwrite"});

    QTest::mouseClick(Button(IDC_P7_NEXT), Qt::LeftButton);
    ExpectTold(ToldOnPage7(Page()), {"Message 2 of 3", "DBB72", "DBX14.6", "Overwrite", "OVR",
                                     "Message 2 of 3, DBB72, enable bit DBX14.6, Overwrite"});

    Press("<I>");
    ExpectTold(ToldOnPage7(Page()), {"Message 2 of 3", "DBB72", "DBX14.6", "Insert", "INS",
                                     "Message 2 of 3, DBB72, enable bit DBX14.6, Insert"});
    // Ctrl+I switches the mode as Insert does: Insert is the screen reader's key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
    ExpectTold(ToldOnPage7(Page()), {"Message 2 of 3", "DBB72", "DBX14.6", "Overwrite", "OVR",
                                     "Message 2 of 3, DBB72, enable bit DBX14.6, Overwrite"});
    EXPECT_EQ(Shown(), Saved(1));
    ExpectNoPlaceholder(Accessible(QtOf(*m_pWizard)), "page 7");
    m_pWizard.reset();

    // Read through "..." on the first page.
    CTdModalScript script;
    CTdCfgWizard& browsed = Start();
    ASSERT_TRUE(browsed.SetActivePage(6));
    ProcessTdEvents();
    ExpectTold(ToldOnPage7(Page()), {"Message 1 of 1", "DBB32", "DBX12.7", "Overwrite", "OVR",
                                     "Message 1 of 1, DBB32, enable bit DBX12.7, Overwrite"});
    ASSERT_TRUE(browsed.SetActivePage(0));
    ProcessTdEvents();
    script.AnswerFile(strPath);
    QTest::mouseClick(Button(IDC_P1_BROWSE), Qt::LeftButton);
    ASSERT_EQ(browsed.m_data.m_nMsgCount, 3);
    ASSERT_TRUE(browsed.SetActivePage(6));
    ProcessTdEvents();
    ExpectTold(ToldOnPage7(Page()), {"Message 1 of 3", "DBB32", "DBX14.7", "Overwrite", "OVR",
                                     "Message 1 of 3, DBB32, enable bit DBX14.7, Overwrite"});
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
    // The cursor on cell 1, which tells the page's context besides.
    Press("<R>");
    for (const Cell& cell : aCells) {
        SCOPED_TRACE(cell.nIndex);
        QAccessibleInterface* pCell = Accessible(this->Cell(cell.nIndex));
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
        EXPECT_EQ(DescriptionOf(this->Cell(k)), "") << k;
    for (const int k : {10, 15})
        EXPECT_EQ(DescriptionOf(this->Cell(k)), "Unsigned Double Word") << k;
}

TEST_F(AccessibilityTest, FocusFollowsTheCursor) {
    Open();
    QAccessibleInterface* pWindow = Accessible(QtOf(*m_pWizard));
    // The one cell with the focus, as told through the cells and the window.
    const auto fnExpectFocusOn = [this, pWindow](int nIndex) {
        for (int k = 0; k < kMessageBytes; ++k) {
            EXPECT_EQ(Accessible(Cell(k))->state().focused, k == nIndex)
                << "cell " << k << " with the cursor on " << nIndex;
        }
        QAccessibleInterface* pFocus = pWindow->focusChild();
        ASSERT_NE(pFocus, nullptr);
        EXPECT_EQ(pFocus->object(), Cell(nIndex));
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
    EXPECT_EQ(NameOf(Cell(20)), "Row 2, column 1");
}

// What the wizard itself tells screen readers while it lives, in order.
class CToldRecorder {
public:
    struct Told {
        QAccessible::Event eType;
        QObject* pObject;
        QVariant value;      // a value change's value
        QString strInserted; // a text change's new text
        bool bSelected;      // whether the edit had a selection as it was told
        QString strShown;    // the accessible name of a widget shown
    };

    CToldRecorder() {
        WatchTdAccessibleEvents([this](QAccessibleEvent& event) { Record(event); });
    }
    ~CToldRecorder() { WatchTdAccessibleEvents({}); }
    CToldRecorder(const CToldRecorder&) = delete;
    CToldRecorder& operator=(const CToldRecorder&) = delete;

    void Clear() { m_aTold.clear(); }
    // The texts announced, in order.
    QStringList Announced() const {
        QStringList aTexts;
        for (const Told& told : m_aTold) {
            if (told.eType == QAccessible::ObjectShow)
                aTexts.append(told.strShown);
        }
        return aTexts;
    }
    // The events of one type about pObject.
    std::vector<Told> About(QObject* pObject, QAccessible::Event eType) const {
        std::vector<Told> aFound;
        for (const Told& told : m_aTold) {
            if (told.pObject == pObject && told.eType == eType)
                aFound.push_back(told);
        }
        return aFound;
    }

private:
    void Record(QAccessibleEvent& event) {
        Told told{event.type(), event.object(), {}, {}, false, {}};
        if (auto* pWidget = qobject_cast<QWidget*>(event.object());
            pWidget && event.type() == QAccessible::ObjectShow)
            told.strShown = pWidget->accessibleName();
        if (event.type() == QAccessible::ValueChanged)
            told.value = static_cast<QAccessibleValueChangeEvent&>(event).value();
        if (event.type() == QAccessible::TextUpdated)
            told.strInserted = static_cast<QAccessibleTextUpdateEvent&>(event).textInserted();
        if (auto* pEdit = qobject_cast<QLineEdit*>(event.object()))
            told.bSelected = pEdit->hasSelectedText();
        m_aTold.push_back(told);
    }

    std::vector<Told> m_aTold;
};

// The whole text of an accessible text, and its attribute run at each offset.
void ExpectOneRun(QAccessibleInterface* pAccessible, const QString& strText,
                  const std::string& strWhere) {
    QAccessibleTextInterface* pText = pAccessible->textInterface();
    ASSERT_NE(pText, nullptr) << strWhere;
    const int nCount = static_cast<int>(strText.size());
    EXPECT_EQ(pText->characterCount(), nCount) << strWhere;
    EXPECT_EQ(pText->text(0, pText->characterCount()), strText) << strWhere;
    for (int nOffset = 0; nOffset <= nCount; ++nOffset) {
        int nStart = -1;
        int nEnd = -1;
        pText->attributes(nOffset, &nStart, &nEnd);
        EXPECT_EQ(nStart, 0) << strWhere << " at " << nOffset;
        EXPECT_EQ(nEnd, nCount) << strWhere << " at " << nOffset;
    }
}

// The character under the cursor and the whole number are one attribute
// run each, from which a screen reader builds the line it speaks.
TEST_F(AccessibilityTest, CellsAndNumbersGiveTheirTextInOneRun) {
    Open([](CTdCfgData& data) { SetMsg(data, 0, Msg("A\x10~~~")); });
    ExpectOneRun(Accessible(Cell(0)), "A", "cell with a character");
    ExpectOneRun(Accessible(Cell(1)), "", "cell of a field");
    EXPECT_TRUE(Accessible(Cell(1))->state().readOnly);
    EXPECT_EQ(Accessible(Cell(0))->textInterface()->cursorPosition(), 0);

    // Page 1's data block number: a spin box whose value is the number.
    ASSERT_TRUE(m_pWizard->SetActivePage(0));
    ProcessTdEvents();
    TypeInto(IDC_P1_DBNUMBER, "6317");
    QAccessibleInterface* pNumber = Accessible(Edit(IDC_P1_DBNUMBER));
    ExpectOneRun(pNumber, "6317", "data block number");
    EXPECT_EQ(pNumber->role(), QAccessible::SpinBox);
    ASSERT_NE(pNumber->valueInterface(), nullptr);
    EXPECT_EQ(pNumber->valueInterface()->currentValue(), QVariant(6317));
    EXPECT_EQ(pNumber->text(QAccessible::Value), "6317");
    // The file name is plain text, without a value.
    QAccessibleInterface* pFile = Accessible(Edit(IDC_P1_FILENAME));
    EXPECT_EQ(pFile->role(), QAccessible::EditableText);
    EXPECT_EQ(pFile->valueInterface(), nullptr);
    ExpectOneRun(pFile, Edit(IDC_P1_FILENAME)->text(), "file name");
}

// Up and Down tell the new number on the edit and on its spin, on every
// page with a number; a step that changes nothing tells nothing.
TEST_F(AccessibilityTest, StepsTellTheNewValue) {
    struct Case {
        int nPage;
        int nEdit;
        int nSpin;
    };
    const Case aCases[] = {
        {0, IDC_P1_DBNUMBER, IDC_P1_DBSPIN},
        {3, IDC_P4_MBYTE, IDC_P4_MBYTE_SPIN},
        {4, IDC_P5_COUNT, IDC_P5_COUNT_SPIN},
        {5, IDC_P6_BLOCK, IDC_P6_BLOCK_SPIN},
    };
    CTdCfgWizard& wizard = Start();
    for (const Case& c : aCases) {
        SCOPED_TRACE(c.nEdit);
        ASSERT_TRUE(wizard.SetActivePage(c.nPage));
        ProcessTdEvents();
        QLineEdit* pEdit = Edit(c.nEdit);
        QWidget* pSpin = GetTdQtDlgItem(*wizard.GetPage(c.nPage), c.nSpin);
        pEdit->setFocus();
        const int nBefore = pEdit->text().toInt();
        CToldRecorder recorder;
        QTest::keyClick(pEdit, Qt::Key_Up);
        const int nAfter = pEdit->text().toInt();
        // Page 6 steps over byte 1.
        ASSERT_GT(nAfter, nBefore);
        for (QObject* pObject : {static_cast<QObject*>(pEdit), static_cast<QObject*>(pSpin)}) {
            const auto aValues = recorder.About(pObject, QAccessible::ValueChanged);
            ASSERT_FALSE(aValues.empty());
            EXPECT_EQ(aValues.back().value, QVariant(nAfter));
            EXPECT_EQ(Accessible(static_cast<QWidget*>(pObject))->valueInterface()->currentValue(),
                      QVariant(nAfter));
        }
        QTest::keyClick(pEdit, Qt::Key_Down);
        EXPECT_EQ(recorder.About(pEdit, QAccessible::ValueChanged).back().value, QVariant(nBefore));
    }
    // At the lowest number, Down changes nothing and says nothing.
    ASSERT_TRUE(wizard.SetActivePage(4));
    ProcessTdEvents();
    TypeInto(IDC_P5_COUNT, "1");
    CToldRecorder recorder;
    QTest::keyClick(Edit(IDC_P5_COUNT), Qt::Key_Down);
    EXPECT_EQ(Edit(IDC_P5_COUNT)->text(), "1");
    EXPECT_TRUE(recorder.About(Edit(IDC_P5_COUNT), QAccessible::ValueChanged).empty());
}

// Started with a file, page 1's focus is on the spin, the data block number
// being fixed: the spin is a spin box with the number as its value.
TEST_F(AccessibilityTest, DataBlockSpinHasAValueWithAFile) {
    const std::string strPath = PathOf("TD.AWL");
    WriteWizardFile(strPath, 12, 2);
    CTdCfgWizard& wizard = Start(strPath);
    ASSERT_TRUE(wizard.SetActivePage(0));
    ProcessTdEvents();
    QWidget* pSpin = GetTdQtDlgItem(*wizard.GetPage(0), IDC_P1_DBSPIN);
    QAccessibleInterface* pSpinTold = Accessible(pSpin);
    EXPECT_EQ(pSpinTold->role(), QAccessible::SpinBox);
    EXPECT_EQ(pSpinTold->text(QAccessible::Name), "Data Block ID");
    ASSERT_NE(pSpinTold->valueInterface(), nullptr);
    EXPECT_EQ(pSpinTold->valueInterface()->currentValue(), QVariant(12));
    EXPECT_EQ(pSpinTold->text(QAccessible::Value), "12");
    if (pSpin->focusPolicy() != Qt::NoFocus) {
        pSpin->setFocus();
        CToldRecorder recorder;
        QTest::keyClick(pSpin, Qt::Key_Up);
        const auto aValues = recorder.About(pSpin, QAccessible::ValueChanged);
        ASSERT_EQ(aValues.size(), 1u);
        EXPECT_EQ(aValues[0].value, QVariant(13));
    }
}

// A list's text and value are its entry, its name its label; every change
// of the entry is told as a text and a value change.
TEST_F(AccessibilityTest, ListsTellTheirEntry) {
    CTdCfgWizard& wizard = Start({}, [](CTdCfgData& data) { data.m_nCharSet = 0; });
    ASSERT_TRUE(wizard.SetActivePage(1));
    ProcessTdEvents();
    auto* pList = GetTdQtDlgItemAs<QComboBox>(*wizard.GetPage(1), IDC_P2_RT22_LANGUAGE);
    ASSERT_NE(pList, nullptr);
    QAccessibleInterface* pTold = Accessible(pList);
    EXPECT_EQ(pTold->role(), QAccessible::ComboBox);
    EXPECT_EQ(pTold->text(QAccessible::Name), kLanguage);
    const QString strFirst = pList->currentText();
    ASSERT_FALSE(strFirst.isEmpty());
    EXPECT_EQ(pTold->text(QAccessible::Value), strFirst);
    ExpectOneRun(pTold, strFirst, "language list");
    // The popup list stays its child, for a reader that opens it.
    ASSERT_GE(pTold->childCount(), 1);
    EXPECT_EQ(pTold->child(0)->object(), static_cast<QObject*>(pList->view()));

    pList->setFocus();
    CToldRecorder recorder;
    QTest::keyClick(pList, Qt::Key_Down);
    const QString strSecond = pList->currentText();
    ASSERT_NE(strSecond, strFirst);
    ExpectOneRun(pTold, strSecond, "language list after Down");
    const auto aTexts = recorder.About(pList, QAccessible::TextUpdated);
    ASSERT_FALSE(aTexts.empty());
    EXPECT_EQ(aTexts.back().strInserted, strSecond);
    const auto aValues = recorder.About(pList, QAccessible::ValueChanged);
    ASSERT_FALSE(aValues.empty());
    EXPECT_EQ(aValues.back().value, QVariant(strSecond));
    // The list has the focus: its new entry is announced.
    EXPECT_EQ(recorder.Announced(), QStringList({strSecond}));
}

// On entering page 7, on each step to another message and on each switch of
// the mode, the cursor's cell tells the message, its addresses and the mode
// in its description; a screen reader speaks the focused object's
// description as it changes. The cell left keeps only its own.
TEST_F(AccessibilityTest, Page7AnnouncesItsContext) {
    // A Signed Word from column 2 of message 2.
    Open([](CTdCfgData& data) { SetMsg(data, 1, Msg("a\x10\x12~~")); });
    EXPECT_EQ(DescriptionOf(Cell(0)), "Message 1 of 3, DBB32, enable bit DBX12.7, Overwrite");
    CToldRecorder recorder;

    // Page Down from cell 3: the cursor and the context go to cell 0 of the
    // next message.
    Press("<R><R><R>");
    EXPECT_EQ(DescriptionOf(Cell(0)), "");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    ASSERT_EQ(Page().GetCurMsg(), 1);
    EXPECT_EQ(DescriptionOf(Cell(0)), "Message 2 of 3, DBB72, enable bit DBX12.6, Overwrite");
    // The focus moved to cell 0, which reads its description: nothing more
    // is announced. Page Up from cell 0 keeps the focus there, and is
    // announced.
    EXPECT_EQ(recorder.Announced(), QStringList());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_EQ(recorder.Announced(),
              QStringList({"Message 1 of 3, DBB32, enable bit DBX12.7, Overwrite",
                           "Message 2 of 3, DBB72, enable bit DBX12.6, Overwrite"}));
    // Cell 3, now in the field, tells only its format.
    EXPECT_EQ(DescriptionOf(Cell(3)), "Signed Word");

    // Insert on a field's cell: the context comes before the field's format.
    Press("<R>");
    ASSERT_EQ(Page().GetCurCell(), 1);
    EXPECT_EQ(DescriptionOf(Cell(0)), "");
    EXPECT_EQ(DescriptionOf(Cell(1)), "Signed Word");
    recorder.Clear();
    Press("<I>");
    EXPECT_EQ(DescriptionOf(Cell(1)),
              "Message 2 of 3, DBB72, enable bit DBX12.6, Insert, Signed Word");
    EXPECT_EQ(recorder.Announced(),
              QStringList({"Message 2 of 3, DBB72, enable bit DBX12.6, Insert, Signed Word"}));
    EXPECT_EQ(NameOf(GetTdQtDlgItem(Page(), IDC_P7_MODE)), "Insert");
}

// Focus before caret and selection: Qt tells an edit's focus after Tab has
// selected its text, and a screen reader that hears the selection first
// follows it silently. The focus is told while nothing is selected yet.
TEST_F(AccessibilityTest, FocusIsToldBeforeTheSelection) {
    const std::string strPath = PathOf("TD.AWL");
    WriteWizardFile(strPath, 12, 2);
    CTdCfgWizard& wizard = Start(strPath);
    {
        // Page 4 entered with its number filled in.
        CToldRecorder recorder;
        ASSERT_TRUE(wizard.SetActivePage(3));
        ProcessTdEvents();
        if (auto* pFocus = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
            const auto aFocus = recorder.About(pFocus, QAccessible::Focus);
            ASSERT_FALSE(aFocus.empty());
            EXPECT_FALSE(aFocus.front().bSelected);
        }
        // Tab into the number selects it, after the focus is told.
        QLineEdit* pNumber = Edit(IDC_P4_MBYTE);
        recorder.Clear();
        pNumber->clearFocus();
        pNumber->setFocus(Qt::TabFocusReason);
        EXPECT_TRUE(pNumber->hasSelectedText());
        const auto aFocus = recorder.About(pNumber, QAccessible::Focus);
        ASSERT_EQ(aFocus.size(), 1u);
        EXPECT_FALSE(aFocus.front().bSelected);
    }
    // Shift+Tab back into the grid: the cell is told, and takes the focus
    // without a selection at all.
    ASSERT_TRUE(wizard.SetActivePage(6));
    ProcessTdEvents();
    GetTdQtDlgItem(Page(), IDC_P7_EMBEDDED)->setFocus(Qt::TabFocusReason);
    CToldRecorder recorder;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QLineEdit* pCell = Cell(0);
    ASSERT_EQ(QApplication::focusWidget(), pCell);
    EXPECT_EQ(recorder.About(pCell, QAccessible::Focus).size(), 1u);
    EXPECT_FALSE(pCell->hasSelectedText());
}

// The pages are panels named by their subject, spoken as the focus enters
// one; the count's unit is the count's description.
TEST_F(AccessibilityTest, PagesAndUnitsAreTold) {
    CTdCfgWizard& wizard = Start();
    const char* const kNames[] = {"Destination file and data block",
                                  "Display type, language and character set",
                                  "Menus and password",
                                  "Function keys and update rate",
                                  "Message size and count",
                                  "Data block layout",
                                  "Message texts"};
    for (int nPage = 0; nPage < 7; ++nPage) {
        SCOPED_TRACE(nPage);
        ASSERT_TRUE(wizard.SetActivePage(nPage));
        ProcessTdEvents();
        QAccessibleInterface* pPage = Accessible(QtOf(*wizard.GetPage(nPage)));
        EXPECT_EQ(pPage->role(), QAccessible::Grouping);
        EXPECT_EQ(pPage->text(QAccessible::Name), kNames[nPage]);
        // The focus lies inside the named page.
        EXPECT_TRUE(QtOf(*wizard.GetPage(nPage))->isAncestorOf(QApplication::focusWidget()));
    }
    // The window title stays.
    EXPECT_EQ(QtOf(wizard)->windowTitle().toStdString(), wizard.GetPage(0)->GetTitle());
    ASSERT_TRUE(wizard.SetActivePage(4));
    EXPECT_EQ(DescriptionOf(Edit(IDC_P5_COUNT)), "Message(s)");
    EXPECT_EQ(DescriptionOf(GetTdQtDlgItem(*wizard.GetPage(4), IDC_P5_COUNT_SPIN)), "Message(s)");
}

// In German the mode and the context are told in German words.
TEST_F(AccessibilityTest, Page7ContextInGerman) {
    const CTdTranslationScope scope(std::vector<std::string>{"de-DE"});
    Open();
    EXPECT_EQ(NameOf(GetTdQtDlgItem(Page(), IDC_P7_MODE)), QString::fromUtf8("Überschreiben"));
    EXPECT_EQ(DescriptionOf(Cell(0)),
              QString::fromUtf8("Meldung 1 von 3, DBB32, Freigabebit DBX12.7, Überschreiben"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(NameOf(GetTdQtDlgItem(Page(), IDC_P7_MODE)), QString::fromUtf8("Einfügen"));
    EXPECT_EQ(DescriptionOf(Cell(0)),
              QString::fromUtf8("Meldung 1 von 3, DBB32, Freigabebit DBX12.7, Einfügen"));
    m_pWizard.reset();
}

} // namespace
