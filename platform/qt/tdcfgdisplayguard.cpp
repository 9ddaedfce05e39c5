#include "tdcfgdisplayguard.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// A message as Qt gave it, with copies of the strings its context points to.
struct CHeldMessage {
    QtMsgType eType;
    QByteArray abFile;
    QByteArray abFunction;
    QByteArray abCategory;
    int nLine;
    QString strText;
};

// The handler is a plain function, so what it needs lives here; there is one
// application object, and one guard while it is made.
QtMessageHandler g_pfnPrevious = nullptr;
std::vector<CHeldMessage> g_aHeld;

void HoldMessage(QtMsgType eType, const QMessageLogContext& context, const QString& strText) {
    if (eType == QtFatalMsg) {
        // Qt aborts when the handler returns: end here, with nothing of
        // Qt's own lines, and without running the exit handlers of a
        // half-made application.
        std::fputs(kTdCfgNoDisplayText, stderr);
        std::fflush(nullptr);
        std::_Exit(1);
    }
    g_aHeld.push_back({eType, QByteArray(context.file), QByteArray(context.function),
                       QByteArray(context.category), context.line, strText});
}

} // namespace

CTdCfgDisplayGuard::CTdCfgDisplayGuard() {
    g_aHeld.clear();
    g_pfnPrevious = qInstallMessageHandler(HoldMessage);
}

CTdCfgDisplayGuard::~CTdCfgDisplayGuard() {
    qInstallMessageHandler(g_pfnPrevious);
    for (const CHeldMessage& m : g_aHeld) {
        const QMessageLogContext context(
            m.abFile.isNull() ? nullptr : m.abFile.constData(), m.nLine,
            m.abFunction.isNull() ? nullptr : m.abFunction.constData(),
            m.abCategory.isNull() ? nullptr : m.abCategory.constData());
        g_pfnPrevious(m.eType, context, m.strText);
    }
    g_aHeld.clear();
}
