#include "tdguitest.h"

#include <QApplication>
#include <QStringList>

void ProcessTdEvents() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

CTdGuiTest::~CTdGuiTest() {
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
