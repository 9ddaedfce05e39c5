#!/usr/bin/env bash
# Builds the wizard's Debian package with CPack into build/package/ and
# checks that dpkg-shlibdeps gave it its dependencies.
set -euo pipefail
cd "$(dirname "$0")/.."
TDWIZARD_PACKAGE_DEPS=1 scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
rm -rf build/package
(cd build && cpack -G DEB -B package >/dev/null)

deb="$(find build/package -maxdepth 1 -name '*.deb' | head -n 1)"
if [ -z "$deb" ]; then
    echo "package: no .deb was built" >&2
    exit 1
fi
dpkg-deb -I "$deb"
# The shared libraries the program links, Qt Widgets among them.
if ! dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6'; then
    echo "package: $deb has no Depends from dpkg-shlibdeps" >&2
    exit 1
fi
echo "package: $deb"
