#!/usr/bin/env bash
# Builds the AWL reader's fuzzer with clang in build-fuzz/ and runs it for
# SECONDS (default 60) on one core, seeded with files from the writer.
# Fails when the fuzzer finds a crash; the input is left in build-fuzz/artifacts/.
set -euo pipefail
seconds="${1:-60}"
cd "$(dirname "$0")/.."
TDWIZARD_FUZZ_DEPS=1 scripts/deps.sh

build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTDWIZARD_FUZZ=ON -DTDWIZARD_GUI=OFF -DTDWIZARD_BENCH=OFF >/dev/null
cmake --build "$build" -j 2 --target fuzz_reader fuzz_seeds

mkdir -p "$build/seeds" "$build/corpus" "$build/artifacts"
"$build/fuzz/fuzz_seeds" "$build/seeds" 40
"$build/fuzz/fuzz_reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/artifacts/" \
    "$build/corpus" "$build/seeds"
