#include "dlgtemplate.h"
#include "tdguitest.h"
#include "tdqtresources.h"
#include "tdresources.h"
#include "testdlg.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace {

using ResourcesTest = CTdGuiTest;

// In the format a pixmap holds, so that semi-transparent edges compare equal.
QImage ToPremultiplied(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST_F(ResourcesTest, WizardPictureComesAtOneAndTwoTimesTheResolution) {
    const QPixmap normal = LoadTdBitmap(IDB_WIZARD);
    EXPECT_EQ(normal.size(), QSize(120, 223));
    EXPECT_EQ(normal.devicePixelRatio(), 1.0);

    const QPixmap sharp = LoadTdBitmap(IDB_WIZARD, 2.0);
    EXPECT_EQ(sharp.size(), QSize(240, 446));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_EQ(sharp.deviceIndependentSize().toSize(), QSize(120, 223));

    EXPECT_TRUE(LoadTdBitmap(999).isNull());
}

// Each size is a drawing of its own: at 2x the icon for 32 pixels is the
// 64-pixel drawing, not the 32-pixel one enlarged.
TEST_F(ResourcesTest, IconHasADrawingForEverySizeAndScale) {
    const QIcon icon = LoadTdIcon(IDI_APP);
    for (int nSize : {16, 22, 24, 32, 48, 64, 128, 256})
        EXPECT_TRUE(icon.availableSizes().contains(QSize(nSize, nSize))) << nSize;
    for (auto [nSize, dRatio] : {std::pair{16, 1.0}, {16, 2.0}, {24, 2.0}, {32, 2.0}, {128, 2.0}}) {
        const int nPixels = static_cast<int>(nSize * dRatio);
        const QImage image = icon.pixmap(QSize(nSize, nSize), dRatio).toImage();
        EXPECT_EQ(image.size(), QSize(nPixels, nPixels));
        EXPECT_TRUE(ToPremultiplied(image) ==
                    ToPremultiplied(QImage(QStringLiteral(":/res/icon%1.png").arg(nPixels))))
            << nSize << " at " << dRatio;
    }
}

// Runs once more with QT_SCALE_FACTOR=2 (see tests/platform/CMakeLists.txt).
TEST_F(ResourcesTest, PictureControlIsScaledInDevicePixels) {
    CTestDlg dlg;
    QtOf(dlg)->show();
    QLabel* pPicture = nullptr;
    for (auto* pLabel : QtOf(dlg)->findChildren<QLabel*>()) {
        if (pLabel->accessibleName() == QStringLiteral("Wizard picture"))
            pPicture = pLabel;
    }
    ASSERT_NE(pPicture, nullptr);
    const qreal dExpected = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                                ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                                : 1.0;
    const qreal dRatio = pPicture->devicePixelRatioF();
    EXPECT_EQ(dRatio, dExpected);

    const QPixmap pixmap = pPicture->pixmap();
    EXPECT_EQ(pixmap.devicePixelRatio(), dRatio);
    // Fills the frame in one direction, keeping the picture's proportions.
    const QSize device = pPicture->contentsRect().size() * dRatio;
    EXPECT_TRUE(pixmap.width() == device.width() || pixmap.height() == device.height())
        << pixmap.width() << "x" << pixmap.height() << " in " << device.width() << "x"
        << device.height();
}

} // namespace
