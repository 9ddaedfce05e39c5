// `tdcfg check` over 10,000 files of the writer, of every layout and size,
// against `cat` of the same files, both started as programs with their
// output thrown away, one after the other in each round.
//
// Target: the check takes at most 1.2 times the cat. The counter x_cat
// reports that ratio over all rounds of the run.

#include "../tests/model/randomconfig.h"
#include "largestconfig.h"
#include "tdcfgdata.h"
#include "tdcfgvalidation.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kFiles = 10000;

// Writes the files into a directory of their own; their paths, or none when a write failed.
std::vector<std::string> WriteFiles(const std::string& strDir) {
    std::filesystem::remove_all(strDir);
    std::filesystem::create_directories(strDir);
    std::mt19937 rng(20261213);
    std::vector<std::string> aPaths;
    for (int i = 0; i < kFiles; ++i) {
        CTdCfgData d;
        // Mostly small files, as a plant has them, and every eighth one
        // large; each one that the check passes.
        do {
            MakeRandomConfig(d, rng, i % 8 != 0);
            d.m_nDbNumber = 1 + i % kMaxDbNumber;
        } while (!ValidateConfig(d).empty());
        d.m_strFileName = strDir + "/f" + std::to_string(i) + ".awl";
        if (!d.WriteAwlFile())
            return {};
        aPaths.push_back(d.m_strFileName);
    }
    return aPaths;
}

using CClock = std::chrono::steady_clock;

// Seconds that strProgram takes over the files, its standard output thrown
// away; negative when it cannot be started or does not end with status 0.
double TimeProgram(const char* pszProgram, const std::vector<const char*>& apszFirst,
                   const std::vector<std::string>& aPaths) {
    std::vector<char*> apszArgs;
    apszArgs.push_back(const_cast<char*>(pszProgram));
    for (const char* psz : apszFirst)
        apszArgs.push_back(const_cast<char*>(psz));
    for (const std::string& str : aPaths)
        apszArgs.push_back(const_cast<char*>(str.c_str()));
    apszArgs.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const CClock::time_point start = CClock::now();
    pid_t pid = 0;
    const int nError = posix_spawn(&pid, pszProgram, &actions, nullptr, apszArgs.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (nError != 0)
        return -1;
    int nStatus = 0;
    if (waitpid(pid, &nStatus, 0) != pid || !WIFEXITED(nStatus) || WEXITSTATUS(nStatus) != 0)
        return -1;
    return std::chrono::duration<double>(CClock::now() - start).count();
}

void BM_CheckAgainstCat(benchmark::State& state) {
    const std::string strDir = MakeBenchPath("bench_check");
    const std::vector<std::string> aPaths = WriteFiles(strDir);
    if (aPaths.empty()) {
        state.SkipWithError("the files cannot be written");
        return;
    }
    // One round of each first, so that both find the files in the cache.
    TimeProgram("/bin/cat", {}, aPaths);
    TimeProgram(TDWIZARD_TDCFG, {"check"}, aPaths);
    double dCheck = 0;
    double dCat = 0;
    for (auto _ : state) {
        const double dCatRound = TimeProgram("/bin/cat", {}, aPaths);
        const double dCheckRound = TimeProgram(TDWIZARD_TDCFG, {"check"}, aPaths);
        if (dCatRound < 0 || dCheckRound < 0) {
            state.SkipWithError("cat or tdcfg check failed");
            break;
        }
        dCat += dCatRound;
        dCheck += dCheckRound;
        state.SetIterationTime(dCheckRound);
    }
    if (dCat > 0)
        state.counters["x_cat"] = dCheck / dCat;
    state.counters["files"] = kFiles;
    std::filesystem::remove_all(strDir);
}
BENCHMARK(BM_CheckAgainstCat)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
