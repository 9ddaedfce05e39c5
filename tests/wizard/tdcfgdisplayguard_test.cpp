#include "tdcfgdisplayguard.h"

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> g_astrSeen;

void Record(QtMsgType eType, const QMessageLogContext& context, const QString& strText) {
    g_astrSeen.push_back(std::to_string(eType) + " " +
                         (context.category ? context.category : "(none)") + " " +
                         strText.toStdString());
}

// What Qt says while the display is opened, and all went well, is held
// until the application object is made and then passed on as it was, in
// order, to the handler that was there before.
TEST(DisplayGuardTest, MessagesOfASuccessfulStartArePassedOnAfterIt) {
    g_astrSeen.clear();
    const QtMessageHandler pfnBefore = qInstallMessageHandler(Record);
    {
        const CTdCfgDisplayGuard guard;
        qWarning("first");
        const QLoggingCategory category("qt.qpa.test");
        qCWarning(category, "second");
        qInfo("third");
        EXPECT_TRUE(g_astrSeen.empty());
    }
    qWarning("after");
    qInstallMessageHandler(pfnBefore);
    const std::vector<std::string> astrExpected = {
        std::to_string(QtWarningMsg) + " default first",
        std::to_string(QtWarningMsg) + " qt.qpa.test second",
        std::to_string(QtInfoMsg) + " default third",
        std::to_string(QtWarningMsg) + " default after",
    };
    EXPECT_EQ(g_astrSeen, astrExpected);
}

} // namespace
