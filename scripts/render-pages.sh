#!/usr/bin/env bash
# Draws every wizard page and the Embedded Data dialog into PNG files on
# Qt's offscreen platform: build/pages/ by default, or the folder given.
# The pages show the configuration of tests/data/typical.awl, and replace the
# pictures in docs/ that the README shows.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$top/build/pages}")"
cd "$top"
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target tdrender
QT_QPA_PLATFORM=offscreen build/tools/tdrender "$out" tests/data/typical.awl
mkdir -p docs
for name in page1 page2 page3 page4 page5 page6 page7 embedded; do
    cp "$out/$name.png" "docs/$name.png"
done
