#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# once: packages that are already there are not asked for again.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev
    libcli11-dev nlohmann-json3-dev
    fonts-dejavu-core
    desktop-file-utils libxml2-utils shared-mime-info libglib2.0-bin libfile-mimeinfo-perl
    python3 python3-jsonschema
)
if [ "${TDWIZARD_FUZZ_DEPS:-0}" = 1 ]; then
    packages+=(clang libclang-rt-14-dev)
fi
if [ "${TDWIZARD_PACKAGE_DEPS:-0}" = 1 ]; then
    packages+=(dpkg-dev file lintian devscripts reuse appstream groff-base man-db)
fi
if [ "${TDWIZARD_FORMAT_DEPS:-0}" = 1 ]; then
    packages+=(clang-format)
fi
if [ "${TDWIZARD_WINDOWS_DEPS:-0}" = 1 ]; then
    packages+=(g++-mingw-w64-x86-64-posix mingw-w64-common wine wine64 googletest)
fi
if [ "${TDWIZARD_TIDY_DEPS:-0}" = 1 ]; then
    packages+=(clang-tidy)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
