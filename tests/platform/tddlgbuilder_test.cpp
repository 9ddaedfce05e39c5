#include "tddlgunits.h"
#include "tdguitest.h"
#include "tdqtspin.h"
#include "tdspin.h"
#include "testdlg.h"

#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <vector>

namespace {

using DlgBuilderTest = CTdGuiTest;

TEST_F(DlgBuilderTest, PlacesControlsByDialogUnitsOfTheTemplateFont) {
    CTestDlg dlg;
    const CTdDlgUnits units(QtOf(dlg)->font());
    EXPECT_EQ(QtOf(dlg)->font().pointSize(), 8);
    EXPECT_EQ(QtOf(dlg)->size(), QSize(units.ToPixelsX(280), units.ToPixelsY(140)));
    EXPECT_EQ(GetTdQtDlgItem(dlg, IDC_T_NAME)->geometry(), units.ToPixels(60, 10, 80, 14));
    EXPECT_EQ(GetTdQtDlgItem(dlg, IDC_T_BUTTON)->geometry(), units.ToPixels(160, 80, 40, 14));

    // The same template with a font twice as large is twice as large.
    DlgTemplate big = kTestDlg;
    big.nPointSize = 16;
    CTestDlg bigDlg(big);
    const CTdDlgUnits bigUnits(QtOf(bigDlg)->font());
    EXPECT_GT(bigUnits.GetBaseX(), units.GetBaseX());
    EXPECT_GT(bigUnits.GetBaseY(), units.GetBaseY());
    EXPECT_EQ(GetTdQtDlgItem(bigDlg, IDC_T_NAME)->geometry(), bigUnits.ToPixels(60, 10, 80, 14));
}

TEST_F(DlgBuilderTest, NamesControlsByIdAndLabel) {
    CTestDlg dlg;
    for (const CtlTemplate& ctl : kTestDlg.aControls) {
        if (ctl.nId == IDC_STATIC)
            continue;
        QWidget* pWidget = GetTdQtDlgItem(dlg, ctl.nId);
        ASSERT_NE(pWidget, nullptr) << ctl.nId;
        EXPECT_EQ(pWidget, FindControl<QWidget>(&dlg, ctl.nId));
    }
    EXPECT_EQ(GetTdQtDlgItem(dlg, IDC_STATIC), nullptr);
    EXPECT_EQ(GetTdQtDlgItem(dlg, 4711), nullptr);
}

// What a screen reader is told of a control.
QAccessibleInterface* Accessible(const CTestDlg& dlg, int nId) {
    return QAccessible::queryAccessibleInterface(GetTdQtDlgItem(dlg, nId));
}
QString AccessibleName(const CTestDlg& dlg, int nId) {
    return Accessible(dlg, nId)->text(QAccessible::Name);
}
QString AccessibleDescription(const CTestDlg& dlg, int nId) {
    return Accessible(dlg, nId)->text(QAccessible::Description);
}
// The texts of the labels that a control reports as labelling it.
QStringList LabelTexts(QAccessibleInterface* pAccessible) {
    QStringList aTexts;
    for (const auto& [pLabel, eRelation] : pAccessible->relations(QAccessible::Label))
        aTexts.append(pLabel->text(QAccessible::Name));
    return aTexts;
}

TEST_F(DlgBuilderTest, TellsScreenReadersWhatIsShown) {
    CTestDlg dlg;
    // Edits and spins are labelled by the label directly in front of them,
    // and named by it; the others by their own text.
    EXPECT_EQ(LabelTexts(Accessible(dlg, IDC_T_NAME)), QStringList{"Name"});
    EXPECT_EQ(LabelTexts(Accessible(dlg, IDC_T_NUMBER)), QStringList{"Number"});
    EXPECT_EQ(LabelTexts(Accessible(dlg, IDC_T_SPIN)), QStringList{"Number"});
    EXPECT_EQ(LabelTexts(Accessible(dlg, IDC_T_OFF)), QStringList{"Hidden"});
    // A list behind a check box has no label in front of it.
    EXPECT_TRUE(LabelTexts(Accessible(dlg, IDC_T_LIST)).isEmpty());
    EXPECT_EQ(AccessibleName(dlg, IDC_T_NAME), "Name");
    EXPECT_EQ(AccessibleName(dlg, IDC_T_SPIN), "Number");
    EXPECT_EQ(AccessibleName(dlg, IDC_T_B3), "B three");
    EXPECT_EQ(AccessibleName(dlg, IDC_T_BUTTON), "Go");
    EXPECT_EQ(AccessibleName(dlg, IDC_T_GROUP), "Frame");
    // A spin steps its edit.
    const auto aControlled = Accessible(dlg, IDC_T_SPIN)->relations(QAccessible::Controlled);
    ASSERT_EQ(aControlled.size(), 1);
    EXPECT_EQ(aControlled[0].first->object(), GetTdQtDlgItem(dlg, IDC_T_NUMBER));

    // A radio group's buttons carry the text in front of the group.
    EXPECT_EQ(AccessibleDescription(dlg, IDC_T_A1), "Which A?");
    EXPECT_EQ(AccessibleDescription(dlg, IDC_T_A2), "Which A?");
    EXPECT_EQ(AccessibleDescription(dlg, IDC_T_B1), "");

    // Names follow the texts that are set later, also through a label.
    dlg.SetDlgItemText(IDC_T_BUTTON, "Went");
    dlg.SetDlgItemText(IDC_T_GROUP, "Frame 2 of 3");
    dlg.SetDlgItemText(IDC_T_INFO, "DBB32");
    dlg.SetDlgItemText(IDC_T_HIDDEN, "Off 7");
    EXPECT_EQ(AccessibleName(dlg, IDC_T_BUTTON), "Went");
    EXPECT_EQ(AccessibleName(dlg, IDC_T_GROUP), "Frame 2 of 3");
    EXPECT_EQ(AccessibleName(dlg, IDC_T_INFO), "DBB32");
    EXPECT_EQ(AccessibleName(dlg, IDC_T_OFF), "Off 7");
}

// Two lists in one place, one shown at a time, share the label in front of
// them: it labels whichever is shown.
TEST_F(DlgBuilderTest, SharedLabelFollowsTheControlShown) {
    static const char* const kEntries[] = {"One", "Two"};
    static const CtlTemplate kControls[] = {
        {IDC_STATIC, CtlKind::Static, 10, 10, 60, 8, "Language", 0},
        {IDC_T_LIST, CtlKind::DropList, 10, 20, 60, 40, "", CS_TABSTOP, kEntries},
        {IDC_T_NAME, CtlKind::DropList, 10, 20, 60, 40, "", CS_TABSTOP | CS_HIDDEN, kEntries},
    };
    const DlgTemplate tmpl{IDD_TEST, 100, 80, "Lists", "MS Sans Serif", 8, kControls};
    CTestDlg dlg(tmpl);
    QtOf(dlg)->show();
    EXPECT_EQ(LabelTexts(Accessible(dlg, IDC_T_LIST)), QStringList{"Language"});
    EXPECT_TRUE(LabelTexts(Accessible(dlg, IDC_T_NAME)).isEmpty());
    // The new one shown before or after the old one is hidden.
    for (const bool bFirst : {false, true, false, true}) {
        const int nShown = bFirst ? IDC_T_LIST : IDC_T_NAME;
        const int nHidden = bFirst ? IDC_T_NAME : IDC_T_LIST;
        if (bFirst) {
            dlg.ShowDlgItem(nShown, true);
            dlg.ShowDlgItem(nHidden, false);
        } else {
            dlg.ShowDlgItem(nHidden, false);
            dlg.ShowDlgItem(nShown, true);
        }
        EXPECT_EQ(LabelTexts(Accessible(dlg, bFirst ? IDC_T_LIST : IDC_T_NAME)),
                  QStringList{"Language"});
        EXPECT_TRUE(LabelTexts(Accessible(dlg, bFirst ? IDC_T_NAME : IDC_T_LIST)).isEmpty());
    }
}

TEST_F(DlgBuilderTest, AppliesStyles) {
    CTestDlg dlg;
    EXPECT_TRUE(GetTdQtDlgItem(dlg, IDC_T_HIDDEN)->isHidden());
    EXPECT_FALSE(GetTdQtDlgItem(dlg, IDC_T_OFF)->isEnabled());
    EXPECT_TRUE(GetTdQtDlgItem(dlg, IDC_T_NAME)->isEnabled());

    auto* pList = GetTdQtDlgItemAs<QComboBox>(dlg, IDC_T_LIST);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->count(), 3);
    EXPECT_EQ(pList->itemText(2), "Three");
    EXPECT_EQ(pList->currentIndex(), -1);
    EXPECT_FALSE(pList->isEditable());

    auto* pNumber = GetTdQtDlgItemAs<QLineEdit>(dlg, IDC_T_NUMBER);
    QTest::keyClicks(pNumber, "1a-2 ");
    EXPECT_EQ(pNumber->text(), "12");
    auto* pName = GetTdQtDlgItemAs<QLineEdit>(dlg, IDC_T_NAME);
    QTest::keyClicks(pName, "a-1 ");
    EXPECT_EQ(pName->text(), "a-1 ");
}

TEST_F(DlgBuilderTest, SpinSitsAtTheRightEdgeOfItsEdit) {
    CTestDlg dlg;
    const CTdDlgUnits units(QtOf(dlg)->font());
    const QRect rcTemplate = units.ToPixels(60, 28, 40, 14);
    auto* pSpin = GetTdQtDlgItemAs<CTdSpin>(dlg, IDC_T_SPIN);
    QWidget* pEdit = GetTdQtDlgItem(dlg, IDC_T_NUMBER);
    ASSERT_NE(pSpin, nullptr);
    EXPECT_EQ(pSpin->GetBuddy(), pEdit);
    EXPECT_EQ(pSpin->geometry().right(), rcTemplate.right());
    EXPECT_EQ(pSpin->geometry().top(), rcTemplate.top());
    EXPECT_EQ(pSpin->height(), rcTemplate.height());
    EXPECT_EQ(pEdit->geometry().right() + 1, pSpin->geometry().left());
    EXPECT_EQ(pEdit->geometry().left(), rcTemplate.left());
}

TEST_F(DlgBuilderTest, TabOrderIsTemplateOrderOfTabStops) {
    CTestDlg dlg;
    std::vector<QWidget*> aOrder;
    QWidget* pWidget = GetTdQtDlgItem(dlg, IDC_T_NAME);
    do {
        if ((pWidget->focusPolicy() & Qt::TabFocus) && pWidget->parentWidget() == QtOf(dlg))
            aOrder.push_back(pWidget);
        pWidget = pWidget->nextInFocusChain();
    } while (pWidget != GetTdQtDlgItem(dlg, IDC_T_NAME));
    const std::vector<int> anExpected = {IDC_T_NAME,  IDC_T_NUMBER, IDC_T_A1,     IDC_T_B1,
                                         IDC_T_CHECK, IDC_T_LIST,   IDC_T_BUTTON, IDC_T_OFF};
    std::vector<QWidget*> aExpected;
    aExpected.reserve(anExpected.size());
    for (int nId : anExpected)
        aExpected.push_back(GetTdQtDlgItem(dlg, nId));
    EXPECT_EQ(aOrder, aExpected);
    // The first tab stop that can take the focus.
    EXPECT_EQ(dlg.GetWindow().GetFirstTabStop(), GetTdQtDlgItem(dlg, IDC_T_NAME));
    dlg.ShowDlgItem(IDC_T_NAME, false);
    EXPECT_EQ(dlg.GetWindow().GetFirstTabStop(), GetTdQtDlgItem(dlg, IDC_T_NUMBER));
    // Labels never take the focus; the second radio of a group only by click.
    EXPECT_EQ(GetTdQtDlgItem(dlg, IDC_T_INFO)->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(GetTdQtDlgItem(dlg, IDC_T_A2)->focusPolicy(), Qt::ClickFocus);
}

// A radio button reached by the arrow keys is no tab stop, yet Tab from it goes
// on to the next tab stop in template order.
TEST_F(DlgBuilderTest, TabFromARadioReachedByArrowsGoesOnInTemplateOrder) {
    CTestDlg dlg;
    QtOf(dlg)->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(QtOf(dlg)));
    QWidget* pA1 = GetTdQtDlgItem(dlg, IDC_T_A1);
    QWidget* pB3 = GetTdQtDlgItem(dlg, IDC_T_B3);
    pA1->setFocus();
    QTest::keyClick(pA1, Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), GetTdQtDlgItem(dlg, IDC_T_A2));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), GetTdQtDlgItem(dlg, IDC_T_B1));

    pB3->setFocus();
    QTest::keyClick(pB3, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), GetTdQtDlgItem(dlg, IDC_T_CHECK));
}

TEST_F(DlgBuilderTest, RadioGroupsAreExclusiveEachOnItsOwn) {
    CTestDlg dlg;
    QtOf(dlg)->show();
    auto* pA1 = GetTdQtDlgItemAs<QRadioButton>(dlg, IDC_T_A1);
    auto* pA2 = GetTdQtDlgItemAs<QRadioButton>(dlg, IDC_T_A2);
    auto* pB1 = GetTdQtDlgItemAs<QRadioButton>(dlg, IDC_T_B1);
    auto* pB3 = GetTdQtDlgItemAs<QRadioButton>(dlg, IDC_T_B3);
    QTest::mouseClick(pA1, Qt::LeftButton);
    QTest::mouseClick(pB1, Qt::LeftButton);
    QTest::mouseClick(pA2, Qt::LeftButton);
    EXPECT_FALSE(pA1->isChecked());
    EXPECT_TRUE(pA2->isChecked());
    EXPECT_TRUE(pB1->isChecked());
    QTest::mouseClick(pB3, Qt::LeftButton);
    EXPECT_FALSE(pB1->isChecked());
    EXPECT_TRUE(pA2->isChecked());
    // The group box is drawn behind the radio buttons it surrounds.
    EXPECT_EQ(QtOf(dlg)->childAt(pA1->geometry().center()), pA1);
}

// Tab enters a radio group at its checked button, from either side, and the
// arrow keys move the choice from there.
TEST_F(DlgBuilderTest, TabEntersARadioGroupAtItsCheckedButton) {
    CTestDlg dlg;
    QtOf(dlg)->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(QtOf(dlg)));
    auto* pB1 = GetTdQtDlgItemAs<QRadioButton>(dlg, IDC_T_B1);
    auto* pB2 = GetTdQtDlgItemAs<QRadioButton>(dlg, IDC_T_B2);
    auto* pB3 = GetTdQtDlgItemAs<QRadioButton>(dlg, IDC_T_B3);
    pB3->setChecked(true);
    QWidget* pA1 = GetTdQtDlgItem(dlg, IDC_T_A1);
    pA1->setFocus();
    QTest::keyClick(pA1, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), pB3);
    QTest::keyClick(pB3, Qt::Key_Left);
    EXPECT_TRUE(pB2->isChecked());
    QTest::keyClick(pB2, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), GetTdQtDlgItem(dlg, IDC_T_CHECK));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), pB2);
    // Checked in code, as the data exchange does, it moves the same way.
    pB1->setChecked(true);
    EXPECT_EQ(pB1->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(pB2->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(dlg.GetWindow().GetFirstTabStop(), GetTdQtDlgItem(dlg, IDC_T_NAME));
    dlg.ShowDlgItem(IDC_T_NAME, false);
    dlg.ShowDlgItem(IDC_T_NUMBER, false);
    dlg.ShowDlgItem(IDC_T_A1, false);
    dlg.ShowDlgItem(IDC_T_A2, false);
    pB3->setChecked(true);
    EXPECT_EQ(dlg.GetWindow().GetFirstTabStop(), pB3);
}

// A click anywhere in a radio button's rectangle checks it, not only on its
// circle and text.
TEST_F(DlgBuilderTest, RadioAnswersAClickAnywhereInItsRectangle) {
    CTestDlg dlg;
    QtOf(dlg)->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(QtOf(dlg)));
    auto* pA2 = GetTdQtDlgItemAs<QRadioButton>(dlg, IDC_T_A2);
    QTest::mouseClick(pA2, Qt::LeftButton, {}, QPoint(pA2->width() - 2, pA2->height() / 2));
    EXPECT_TRUE(pA2->isChecked());
}

// The arrow keys move the choice through a group in template order, side by
// side or not, and wrap round at its ends; each move is a click.
TEST_F(DlgBuilderTest, ArrowKeysMoveTheChoiceInTemplateOrder) {
    CTestDlg dlg;
    QtOf(dlg)->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(QtOf(dlg)));
    auto* pB1 = GetTdQtDlgItemAs<QRadioButton>(dlg, IDC_T_B1);
    int nClicks = 0;
    for (int nId : {IDC_T_B1, IDC_T_B2, IDC_T_B3})
        QObject::connect(GetTdQtDlgItemAs<QRadioButton>(dlg, nId), &QAbstractButton::clicked,
                         [&nClicks] { ++nClicks; });
    pB1->setChecked(true);
    pB1->setFocus();
    struct Step {
        Qt::Key key;
        int nChecked;
    } const aSteps[] = {{Qt::Key_Down, IDC_T_B2}, {Qt::Key_Right, IDC_T_B3},
                        {Qt::Key_Down, IDC_T_B1}, {Qt::Key_Up, IDC_T_B3},
                        {Qt::Key_Left, IDC_T_B2}, {Qt::Key_Left, IDC_T_B1}};
    for (const Step& step : aSteps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        EXPECT_EQ(QApplication::focusWidget(), GetTdQtDlgItem(dlg, step.nChecked));
        EXPECT_TRUE(GetTdQtDlgItemAs<QRadioButton>(dlg, step.nChecked)->isChecked());
    }
    EXPECT_EQ(nClicks, 6);
    // A hidden button is passed over.
    dlg.ShowDlgItem(IDC_T_B2, false);
    QTest::keyClick(pB1, Qt::Key_Right);
    EXPECT_TRUE(GetTdQtDlgItemAs<QRadioButton>(dlg, IDC_T_B3)->isChecked());
}

} // namespace
