/*
 * Queues fnCall to run later, from the application object's event loop, never at once.
 */
#include "tdpost.h"

#include <QCoreApplication>
#include <QMetaObject>

void PostTdCall(std::function<void()> fnCall) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(fnCall),
                              Qt::QueuedConnection);
}
