#!/usr/bin/env bash
# Draws every wizard page and the Embedded Data dialog into PNG files on
# Qt's offscreen platform: build/pages/ by default, or the folder given.
# Pages 1 and 6 also replace docs/page1.png and docs/page6.png, the pictures
# the README shows.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$top/build/pages}")"
cd "$top"
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target tdrender
QT_QPA_PLATFORM=offscreen build/tools/tdrender "$out"
mkdir -p docs
cp "$out/page1.png" docs/page1.png
cp "$out/page6.png" docs/page6.png
