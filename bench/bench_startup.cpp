// Start-up of the wizard: constructing the sheet with its seven pages and
// showing it until the first page is painted, against a bare QDialog with
// as many widgets, built and shown until painted the same way, in the same
// run. Qt runs on its offscreen platform.
//
// Target: the wizard takes at most 1.5 times the bare dialog. The counter
// x_bare of BM_StartupRatio reports that ratio, both timed alternately.

#include "baredialog.h"
#include "tdcfgwizard.h"
#include "tdqtresources.h"
#include "tdqtwindow.h"
#include "tdresources.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>

namespace {

using CClock = std::chrono::steady_clock;

int WizardWidgetCount() {
    // The pages build their controls when the sheet first shows a page.
    CTdCfgWizard sheet(true);
    sheet.SetActivePage(0);
    return CountWidgets(*GetTdQtSheet(sheet));
}

// Seconds to build and show the wizard until its first page is painted.
double StartWizard(benchmark::State& state) {
    const CClock::time_point start = CClock::now();
    CTdCfgWizard sheet(true);
    if (!ShowUntilPainted(*GetTdQtSheet(sheet), *GetTdQtWidget(*sheet.GetPage(0))))
        state.SkipWithError("the wizard's first page was not painted");
    const double dSeconds = std::chrono::duration<double>(CClock::now() - start).count();
    GetTdQtSheet(sheet)->hide();
    return dSeconds;
}

// Seconds to build and show the bare dialog until it is painted.
double StartBareDialog(benchmark::State& state, int nWidgets) {
    const CClock::time_point start = CClock::now();
    std::unique_ptr<QDialog> pDialog = MakeBareDialog(nWidgets);
    if (!ShowUntilPainted(*pDialog, *pDialog))
        state.SkipWithError("the bare dialog was not painted");
    const double dSeconds = std::chrono::duration<double>(CClock::now() - start).count();
    pDialog->hide();
    return dSeconds;
}

void BM_WizardStartup(benchmark::State& state) {
    for (auto _ : state)
        StartWizard(state);
}
BENCHMARK(BM_WizardStartup)->Unit(benchmark::kMillisecond);

void BM_BareDialogStartup(benchmark::State& state) {
    const int nWidgets = WizardWidgetCount();
    for (auto _ : state)
        StartBareDialog(state, nWidgets);
    state.counters["widgets"] = nWidgets;
}
BENCHMARK(BM_BareDialogStartup)->Unit(benchmark::kMillisecond);

// Both in turn, so that a busy machine weighs on both alike.
void BM_StartupRatio(benchmark::State& state) {
    const int nWidgets = WizardWidgetCount();
    double dWizard = 0, dBare = 0;
    for (auto _ : state) {
        dWizard += StartWizard(state);
        dBare += StartBareDialog(state, nWidgets);
    }
    const auto dRuns = static_cast<double>(state.iterations());
    state.counters["wizard_ms"] = 1000 * dWizard / dRuns;
    state.counters["bare_ms"] = 1000 * dBare / dRuns;
    state.counters["x_bare"] = dWizard / dBare;
}
BENCHMARK(BM_StartupRatio)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    SetUpOffscreenQt();
    QApplication app(argc, argv);
    InitTdResources();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
