#!/usr/bin/env bash
# Draws every wizard page and the Embedded Data dialog into PNG files on
# Qt's offscreen platform, in English and in German: build/pages/ and
# build/pages/de/ by default, or the folder given and its de/.
# The pages show the configuration of tests/data/typical.awl, and replace the
# pictures in docs/ and docs/de/ that the README shows.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$top/build/pages}")"
cd "$top"
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target tdrender
# The locale chooses the language, as for the wizard itself.
LC_ALL=C.UTF-8 LANGUAGE= QT_QPA_PLATFORM=offscreen \
    build/tools/tdrender "$out" tests/data/typical.awl
LC_ALL=C.UTF-8 LANGUAGE=de QT_QPA_PLATFORM=offscreen \
    build/tools/tdrender "$out/de" tests/data/typical.awl
mkdir -p docs/de
for name in page1 page2 page3 page4 page5 page6 page7 embedded; do
    cp "$out/$name.png" "docs/$name.png"
    cp "$out/de/$name.png" "docs/de/$name.png"
done
