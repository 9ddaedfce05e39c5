/*
 * Builds a grid dialog of standard Qt controls, switches Qt to its offscreen platform with a
 * message filter, counts the widgets below a root, and shows a window while running events until a
 * watched widget is painted. SetUpOffscreenQt has to run before any Qt message reaches
 * FilterQtMessages, because the filter forwards to the handler that it saved. ShowUntilPainted
 * attaches a local CPaintWatcher and detaches it again before it returns.
 */
#include "baredialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Notes the first paint event of the widget it watches.
class CPaintWatcher : public QObject {
public:
    // Set by eventFilter and never reset, so it only tells whether any paint event has arrived
    // since the watcher was installed.
    bool m_bPainted = false;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Paint)
            m_bPainted = true;
        // Returning the base result leaves the event to reach the widget, so the widget still
        // paints itself.
        return QObject::eventFilter(pObject, pEvent);
    }
};

// The handler that qInstallMessageHandler replaced, saved by SetUpOffscreenQt; FilterQtMessages
// calls it for every message that it lets through.
QtMessageHandler g_pDefaultHandler = nullptr;

void FilterQtMessages(QtMsgType eType, const QMessageLogContext& context, const QString& strMsg) {
    if (!strMsg.contains(QLatin1String("propagateSizeHints")))
        g_pDefaultHandler(eType, context, strMsg);
}

QWidget* MakeControl(int nIndex, QWidget* pParent) {
    const QString strText = QStringLiteral("Control %1").arg(nIndex);
    // The kind cycles with the index: index 7 gives 7 % 6 = 1, a line edit showing "Control 7".
    switch (nIndex % 6) {
    case 0:
        return new QLabel(strText, pParent);
    case 1:
        return new QLineEdit(strText, pParent);
    case 2:
        return new QPushButton(strText, pParent);
    case 3:
        return new QCheckBox(strText, pParent);
    case 4:
        return new QRadioButton(strText, pParent);
    // Index % 6 == 5 gives a combo box, the only kind without the "Control N" text.
    default: {
        auto* pCombo = new QComboBox(pParent);
        pCombo->addItems({QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")});
        return pCombo;
    }
    }
}

} // namespace

std::unique_ptr<QDialog> MakeBareDialog(int nWidgets) {
    auto pDialog = std::make_unique<QDialog>();
    constexpr int kColumns = 6, kWidth = 110, kHeight = 24;
    for (int i = 0; i < nWidgets; ++i) {
        QWidget* pControl = MakeControl(i, pDialog.get());
        // Cells are 110 by 24 with a 4-pixel gap and an 8-pixel margin: i = 7 is column 1, row 1,
        // placed at (122, 36).
        pControl->setGeometry(8 + (i % kColumns) * (kWidth + 4), 8 + (i / kColumns) * (kHeight + 4),
                              kWidth, kHeight);
    }
    // Rounds up, so a partial last row still gets room: 13 widgets give (13 + 5) / 6 = 3 rows, and
    // 0 widgets give 0 rows.
    const int nRows = (nWidgets + kColumns - 1) / kColumns;
    // Adds 8 pixels of margin on each side: the width is always 16 + 6 * 114 = 700, and 3 rows
    // give a height of 100.
    pDialog->resize(16 + kColumns * (kWidth + 4), 16 + nRows * (kHeight + 4));
    return pDialog;
}

void SetUpOffscreenQt() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_pDefaultHandler = qInstallMessageHandler(FilterQtMessages);
}

int CountWidgets(const QWidget& root) {
    return static_cast<int>(root.findChildren<QWidget*>().size());
}

bool ShowUntilPainted(QWidget& window, QWidget& watched) {
    CPaintWatcher watcher;
    watched.installEventFilter(&watcher);
    window.show();
    const QDeadlineTimer deadline(5000);
    // Each pass processes events for at most 10 ms, then checks the flag and the 5000 ms deadline
    // again.
    while (!watcher.m_bPainted && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Detached before the local watcher goes out of scope; the result is read after this, from the
    // watcher's own flag.
    watched.removeEventFilter(&watcher);
    return watcher.m_bPainted;
}
