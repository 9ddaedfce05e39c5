#include "tdqtresources.h"
#include "tdresources.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace {

QtMessageHandler g_pDefaultHandler = nullptr;

// The offscreen platform warns about every fixed-size dialog; that says
// nothing about our code and would bury real warnings.
void FilterQtMessages(QtMsgType eType, const QMessageLogContext& context, const QString& strMsg) {
    if (strMsg.contains(QLatin1String("propagateSizeHints")))
        return;
    g_pDefaultHandler(eType, context, strMsg);
}

} // namespace

int main(int argc, char** argv) {
    // Every GUI test runs without a display; a test may give the offscreen
    // platform options of its own, such as a screen of a set size.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("offscreen")))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // And in English, whatever the desktop's language: a test that wants
    // another installs it itself.
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("LANGUAGE");
    g_pDefaultHandler = qInstallMessageHandler(FilterQtMessages);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    InitTdResources();
    return RUN_ALL_TESTS();
}
