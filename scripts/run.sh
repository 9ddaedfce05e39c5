#!/usr/bin/env bash
# Builds the wizard and starts it; a file argument opens that AWL file.
set -euo pipefail
here="$PWD"
top="$(cd "$(dirname "$0")/.." && pwd)"
cd "$top"
scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ -x build/tdwizard ]; then
    cd "$here"
    exec "$top/build/tdwizard" "$@"
fi
echo "build/tdwizard was not built: the wizard needs the build option TDWIZARD_GUI=ON." >&2
exit 1
