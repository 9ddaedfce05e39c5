// One keystroke on the message editor page, from the key event to the grid
// showing the new bytes, on Qt's offscreen platform: typing over a
// character, typing at the start of a full row in insert mode (every cell of
// the row changes), pasting a whole row, and undoing and redoing a change of
// every byte of a message. The painting that follows in the event loop is
// timed separately.

#include "tdcfgwizard.h"
#include "tdqtcharcell.h"
#include "tdqtresources.h"
#include "tdqtwindow.h"
#include "tdresources.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// The wizard on page 7 with a full 40-character message on screen.
std::unique_ptr<CTdCfgWizard> OpenPage7() {
    auto pWizard = std::make_unique<CTdCfgWizard>(true);
    CTdCfgData& data = pWizard->m_data;
    data.m_nCharSet = 0;
    std::memcpy(data.m_abMsgText[0], "Pump 1 running      Level OK            ", kMessageBytes);
    GetTdQtSheet(*pWizard)->show();
    pWizard->SetActivePage(6);
    QCoreApplication::processEvents();
    return pWizard;
}

void SendKey(QWidget* pTarget, int nKey, const QString& strText = {},
             Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, nKey, mods, strText);
    QApplication::sendEvent(pTarget, &press);
    QKeyEvent release(QEvent::KeyRelease, nKey, mods, strText);
    QApplication::sendEvent(pTarget, &release);
}

// Overwrite: a character at cell 5, then Left back to it; two keystrokes.
void BM_TypeOverwrite(benchmark::State& state) {
    auto pWizard = OpenPage7();
    CTdCfgPage7& page = pWizard->m_page7;
    page.MoveCursorTo(5);
    bool bFlip = false;
    for (auto _ : state) {
        bFlip = !bFlip;
        SendKey(GetTdQtCellWidget(page.GetCell(5)), bFlip ? Qt::Key_A : Qt::Key_B,
                bFlip ? "a" : "b");
        SendKey(GetTdQtCellWidget(page.GetCell(6)), Qt::Key_Left);
        if (state.range(0))
            QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_TypeOverwrite)->Arg(0)->Arg(1)->ArgName("paint")->Unit(benchmark::kMicrosecond);

// Insert at cell 0 of a full row and Backspace it again: both move all 20
// cells of the row.
void BM_TypeInsertRowStart(benchmark::State& state) {
    auto pWizard = OpenPage7();
    CTdCfgPage7& page = pWizard->m_page7;
    page.OnToggleInsert();
    page.MoveCursorTo(0);
    for (auto _ : state) {
        SendKey(GetTdQtCellWidget(page.GetCell(0)), Qt::Key_X, "x");
        SendKey(GetTdQtCellWidget(page.GetCell(1)), Qt::Key_Backspace);
        if (state.range(0))
            QCoreApplication::processEvents();
    }
    if (page.GetMessageText().substr(0, 20) != "Pump 1 running      ")
        state.SkipWithError("insert and backspace did not restore the row");
    state.SetItemsProcessed(2 * state.iterations());
}
BENCHMARK(BM_TypeInsertRowStart)->Arg(0)->Arg(1)->ArgName("paint")->Unit(benchmark::kMicrosecond);

// A paste of 20 characters over row 1, alternating two texts so that every
// cell of the row changes: one redraw for the whole paste.
void BM_PasteRow(benchmark::State& state) {
    auto pWizard = OpenPage7();
    CTdCfgPage7& page = pWizard->m_page7;
    const std::string astrTexts[] = {"Tank level too high!", "Pump 1 running      "};
    int n = 0;
    for (auto _ : state) {
        page.MoveCursorTo(0);
        page.PasteText(astrTexts[n ^= 1]);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PasteRow)->Unit(benchmark::kMicrosecond);

// A paste that changes all 40 bytes, then Ctrl+Z and Ctrl+Y in turn: each
// puts back every byte of the message and redraws every cell. With "other"
// the paste was made in the next message and the timed key is pressed on
// the first, so it steps to the next message first; the other key and the
// step back are not timed.
void UndoRedoFullMessage(benchmark::State& state, bool bUndo) {
    auto pWizard = OpenPage7();
    CTdCfgPage7& page = pWizard->m_page7;
    const bool bOther = state.range(0) != 0;
    if (bOther)
        page.OnNextMessage();
    QApplication::clipboard()->setText(QStringLiteral("TANK-LEVEL-TOO-HIGH!CHECK-THE-INLET-NOW!"));
    page.OnCellPaste(0);
    const auto fnKey = [&page](bool bUndoKey) {
        SendKey(GetTdQtCellWidget(page.GetCell(page.GetCurCell())),
                bUndoKey ? Qt::Key_Z : Qt::Key_Y, {}, Qt::ControlModifier);
    };
    for (auto _ : state) {
        state.PauseTiming();
        if (!bUndo)
            fnKey(true);
        if (bOther)
            page.OnPreviousMessage();
        state.ResumeTiming();
        fnKey(bUndo);
        if (bUndo) {
            state.PauseTiming();
            fnKey(false);
            state.ResumeTiming();
        }
    }
    if (page.GetHistory().GetCount() != 1 || page.GetHistory().GetIndex() != 1)
        state.SkipWithError("undo and redo did not run");
    state.SetItemsProcessed(state.iterations());
}
void BM_UndoFullMessage(benchmark::State& state) {
    UndoRedoFullMessage(state, true);
}
void BM_RedoFullMessage(benchmark::State& state) {
    UndoRedoFullMessage(state, false);
}
BENCHMARK(BM_UndoFullMessage)->Arg(0)->Arg(1)->ArgName("other")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RedoFullMessage)->Arg(0)->Arg(1)->ArgName("other")->Unit(benchmark::kMicrosecond);

// The offscreen platform warns about every fixed-size window.
void FilterQtMessages(QtMsgType, const QMessageLogContext&, const QString& strMsg) {
    if (!strMsg.contains(QLatin1String("propagateSizeHints")))
        std::fprintf(stderr, "%s\n", qPrintable(strMsg));
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(FilterQtMessages);
    QApplication app(argc, argv);
    InitTdResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
