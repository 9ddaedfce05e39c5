/*
 * Shared support for the GUI tests: running queued Qt events, checking after each test that no
 * top-level window is left, and one test driver for the whole program.
 */
#include "tdguitest.h"

#include <QApplication>
#include <QStringList>

#include <memory>

void ProcessTdEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

CTdGuiTest::~CTdGuiTest() {
    // Windows closed with deleteLater are only gone once deferred deletes run, so they are flushed
    // before the windows are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ProcessTdEvents();
    const QWidgetList aLeft = QApplication::topLevelWidgets();
    QStringList aNames;
    for (QWidget* pWidget : aLeft)
        aNames << QString::fromLatin1(pWidget->metaObject()->className()) + QLatin1Char(' ') +
                      pWidget->objectName();
    EXPECT_TRUE(aLeft.isEmpty()) << "windows left: "
                                 << aNames.join(QStringLiteral(", ")).toStdString();
}

CTdTestDriver& GetTdTestDriver() {
    static const std::unique_ptr<CTdTestDriver> s_pDriver = CreateTdTestDriver();
    return *s_pDriver;
}
