#!/usr/bin/env bash
# Checks that every C++ source of ours is formatted as .clang-format says;
# fails naming the files that are not. With --fix, formats them in place.
set -euo pipefail
cd "$(dirname "$0")/.."
TDWIZARD_FORMAT_DEPS=1 scripts/deps.sh

mode=(--dry-run -Werror)
if [ "${1:-}" = --fix ]; then
    mode=(-i)
fi
git ls-files -- '*.cpp' '*.h' | xargs clang-format "${mode[@]}"
echo "format: clean"
