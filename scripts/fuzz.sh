#!/usr/bin/env bash
# Builds the fuzzers with clang in build-fuzz/ and runs each for SECONDS
# (default 60) on one core: the AWL reader, seeded with files from the
# writer, import's JSON path, seeded with documents from export, and typing
# and paste into a message, seeded with the writer's files.
# Fails when a fuzzer finds a crash; the input is left in build-fuzz/artifacts/.
set -euo pipefail
seconds="${1:-60}"
cd "$(dirname "$0")/.."
TDWIZARD_FUZZ_DEPS=1 scripts/deps.sh

build=build-fuzz
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTDWIZARD_FUZZ=ON -DTDWIZARD_GUI=OFF -DTDWIZARD_BENCH=OFF >/dev/null
cmake --build "$build" -j 2 --target fuzz_reader fuzz_seeds fuzz_import fuzz_message_ops cli_samples

mkdir -p "$build/seeds" "$build/corpus" "$build/artifacts" \
    "$build/seeds-import" "$build/corpus-import" "$build/corpus-message-ops"
"$build/fuzz/fuzz_seeds" "$build/seeds" 40
"$build/fuzz/fuzz_reader" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/artifacts/" \
    "$build/corpus" "$build/seeds"

"$build/tests/cli/cli_samples" "$build/seeds-import" 40
"$build/fuzz/fuzz_import" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/artifacts/import-" \
    "$build/corpus-import" "$build/seeds-import"

# The writer's files again, each followed by the script that the fuzzer
# writes behind END_DATA_BLOCK.
"$build/fuzz/fuzz_message_ops" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/artifacts/message-ops-" \
    "$build/corpus-message-ops" "$build/seeds"
