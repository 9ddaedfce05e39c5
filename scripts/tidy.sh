#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over our own sources (never
# Qt's headers or generated files), on every core, using the compile
# commands of build/. Fails on any warning.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
TDWIZARD_TIDY_DEPS=1 scripts/deps.sh

# The generated headers (moc, resources) must exist for the sources to parse.
if [ ! -f build/compile_commands.json ]; then
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build build -j "$(nproc)"

dirs='model|res|platform|wizard|pages|messages|cli|tools|tests|bench|fuzz'
: >build/tidy.log
status=0
run-clang-tidy -p build -j "$(nproc)" -quiet \
    -header-filter="^$top/($dirs)/" \
    "^$top/(main\\.cpp|($dirs)/.*\\.cpp)\$" >>build/tidy.log 2>&1 || status=$?

# fuzz/ is built by clang only (libFuzzer), so its sources are not in the gcc
# build above: their compile commands come from the fuzz build, configured
# as scripts/fuzz.sh configures it.
TDWIZARD_FUZZ_DEPS=1 scripts/deps.sh
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTDWIZARD_FUZZ=ON -DTDWIZARD_GUI=OFF -DTDWIZARD_BENCH=OFF >/dev/null
run-clang-tidy -p build-fuzz -j "$(nproc)" -quiet \
    -header-filter="^$top/($dirs)/" \
    "^$top/fuzz/.*\\.cpp\$" >>build/tidy.log 2>&1 || status=$?

# run-clang-tidy fails on any warning (WarningsAsErrors in .clang-tidy);
# show what it found, without the progress lines.
if [ "$status" -ne 0 ] || grep -q "warning:\|error:" build/tidy.log; then
    grep -v "^\[\|^clang-tidy-\|warnings* generated\|^Suppressed\|^Use -header-filter" build/tidy.log >&2 || true
    echo "tidy: clang-tidy found problems (full output in build/tidy.log)" >&2
    exit 1
fi
echo "tidy: no warnings"
