#!/usr/bin/env bash
# Builds the two Debian packages, tdcfg and tdwizard, with CPack into
# build/package/. Only the programs are built (in build/deb/, not the tests
# or benchmarks), hardened with Debian's build flags, and reproducibly: the
# same commit gives the same bytes at any path.
set -euo pipefail
cd "$(dirname "$0")/.."
top="$PWD"
TDWIZARD_PACKAGE_DEPS=1 scripts/deps.sh
start=$SECONDS

# File times, in the build (Qt's resource compiler embeds them) and in the
# archives, are the last commit's.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH="$(git log -1 --format=%ct)"
fi
export SOURCE_DATE_EPOCH
export QT_RCC_SOURCE_DATE_OVERRIDE="$SOURCE_DATE_EPOCH"

# Debian's hardening flags. CMake reads no CPPFLAGS, so the preprocessor's
# (-D_FORTIFY_SOURCE=2) join the compile flags. The checkout's path is mapped
# away, so that it reaches neither the binaries nor their build IDs.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) -ffile-prefix-map=$top=."
ldflags="$(dpkg-buildflags --get LDFLAGS)"

build=build/deb
# The build tools do not see the epoch change: a build made for another
# commit's time starts again from scratch.
if [ "$(cat "$build/source-date-epoch" 2>/dev/null)" != "$SOURCE_DATE_EPOCH" ]; then
    rm -rf "$build"
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DTDWIZARD_BENCH=OFF -DTDWIZARD_TOOLS=OFF -DTDWIZARD_FUZZ=OFF \
    -DCMAKE_CXX_COMPILER_LAUNCHER= \
    "-DCMAKE_CXX_FLAGS=$cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" >/dev/null
cmake --build "$build" -j "$(nproc)"
echo "$SOURCE_DATE_EPOCH" >"$build/source-date-epoch"
rm -rf build/package
(cd "$build" && cpack -G DEB -B "$top/build/package" >/dev/null)
rm -rf build/package/_CPack_Packages

for name in tdcfg tdwizard; do
    deb="$(find build/package -maxdepth 1 -name "${name}_*.deb")"
    if [ -z "$deb" ]; then
        echo "package: no ${name} .deb was built" >&2
        exit 1
    fi
    dpkg-deb -I "$deb" control
done
# dpkg-shlibdeps gave each its libraries: Qt Widgets to the wizard, and no
# Qt at all to tdcfg.
if ! dpkg-deb -f build/package/tdwizard_*.deb Depends | grep -q 'libqt6widgets6'; then
    echo "package: tdwizard has no Depends from dpkg-shlibdeps" >&2
    exit 1
fi
tdcfg_depends="$(dpkg-deb -f build/package/tdcfg_*.deb Depends)"
if [ -z "$tdcfg_depends" ] || grep -qi 'qt' <<<"$tdcfg_depends"; then
    echo "package: tdcfg's Depends must name its libraries and no Qt: $tdcfg_depends" >&2
    exit 1
fi
echo "package: built in $((SECONDS - start)) s:"
sha256sum build/package/*.deb
