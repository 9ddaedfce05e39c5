// Peak memory (resident set) of the wizard with the largest configuration
// loaded and the message editor page shown, against a bare Qt Widgets
// program showing one dialog with as many widgets. Each is a run of
// bench_memchild of its own, measured by the kernel's account of the
// finished child.
//
// Target: the wizard stays under 1.3 times the bare program (counter
// x_bare; the peaks in MiB as wizard_MiB and bare_MiB, each the least of
// the runs, which is the least disturbed by the machine).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

const char* const kChild = TDWIZARD_MEMCHILD;

// Runs the child with the given arguments; its peak resident set in KiB,
// or -1 when it could not run or failed.
long RunChild(const std::vector<std::string>& aArgs) {
    std::vector<char*> apArgv;
    std::string strChild = kChild;
    apArgv.push_back(strChild.data());
    std::vector<std::string> aCopy = aArgs;
    for (std::string& strArg : aCopy)
        apArgv.push_back(strArg.data());
    apArgv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, kChild, nullptr, nullptr, apArgv.data(), environ) != 0)
        return -1;
    int nStatus = 0;
    rusage usage{};
    if (wait4(pid, &nStatus, 0, &usage) != pid || !WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0)
        return -1;
    return usage.ru_maxrss;
}

// The number the child prints in "count" mode, or -1.
int CountWizardWidgets() {
    const std::string strCommand = std::string(kChild) + " count";
    std::FILE* pPipe = popen(strCommand.c_str(), "r");
    if (!pPipe)
        return -1;
    int nCount = -1;
    if (std::fscanf(pPipe, "%d", &nCount) != 1)
        nCount = -1;
    pclose(pPipe);
    return nCount;
}

void BM_PeakMemory(benchmark::State& state) {
    const int nWidgets = CountWizardWidgets();
    const char* pszDir = std::getenv("TMPDIR");
    const std::string strPath = std::string(pszDir && *pszDir ? pszDir : "/tmp") +
                                "/bench_memory." + std::to_string(getpid()) + ".awl";
    if (nWidgets <= 0 || RunChild({"write", strPath}) < 0) {
        state.SkipWithError("bench_memchild cannot count or write");
        return;
    }
    long nWizard = std::numeric_limits<long>::max();
    long nBare = std::numeric_limits<long>::max();
    for (auto _ : state) {
        const long nWizardRun = RunChild({"wizard", strPath});
        const long nBareRun = RunChild({"bare", std::to_string(nWidgets)});
        if (nWizardRun < 0 || nBareRun < 0) {
            state.SkipWithError("bench_memchild failed");
            break;
        }
        nWizard = std::min(nWizard, nWizardRun);
        nBare = std::min(nBare, nBareRun);
    }
    std::remove(strPath.c_str());
    state.counters["widgets"] = nWidgets;
    state.counters["wizard_MiB"] = static_cast<double>(nWizard) / 1024;
    state.counters["bare_MiB"] = static_cast<double>(nBare) / 1024;
    state.counters["x_bare"] = static_cast<double>(nWizard) / static_cast<double>(nBare);
}
BENCHMARK(BM_PeakMemory)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
