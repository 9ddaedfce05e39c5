#include "tdmodalscript.h"
#include "wizardfixture.h"

#include <QScreen>

#include <cstdlib>

namespace {

using PlacementTest = WizardTest;

// The wizard opens in the middle of its screen's available area with the
// size its pages gave it, and wholly inside that area; on a screen too small
// for it, its top left corner (caption and first controls) stays inside.
// CTest runs this on screens of several set sizes.
TEST_F(PlacementTest, WizardIsCentredWithItsFinalSize) {
    CTdModalScript script;
    CTdCfgWizard& wizard = Start();
    const QRect rcAvail = QtOf(wizard)->screen()->availableGeometry();
    const QRect rcFrame = QtOf(wizard)->frameGeometry();
    SCOPED_TRACE(testing::Message() << "screen " << rcAvail.width() << "x" << rcAvail.height()
                                    << ", window at " << rcFrame.x() << "," << rcFrame.y()
                                    << " size " << rcFrame.width() << "x" << rcFrame.height());
    // The pages' size is the sheet's: no page is cut.
    EXPECT_GE(QtOf(wizard)->width(), QtOf(wizard.m_page7)->width());
    EXPECT_EQ(QtOf(wizard)->size(), QtOf(wizard)->sizeHint());
    const bool bFitsX = rcFrame.width() <= rcAvail.width();
    const bool bFitsY = rcFrame.height() <= rcAvail.height();
    if (bFitsX) {
        EXPECT_LE(std::abs(rcFrame.center().x() - rcAvail.center().x()), 1);
        EXPECT_GE(rcFrame.left(), rcAvail.left());
        EXPECT_LE(rcFrame.right(), rcAvail.right());
    } else {
        EXPECT_EQ(rcFrame.left(), rcAvail.left());
    }
    if (bFitsY) {
        EXPECT_LE(std::abs(rcFrame.center().y() - rcAvail.center().y()), 1);
        EXPECT_GE(rcFrame.top(), rcAvail.top());
        EXPECT_LE(rcFrame.bottom(), rcAvail.bottom());
    } else {
        EXPECT_EQ(rcFrame.top(), rcAvail.top());
    }
}

} // namespace
