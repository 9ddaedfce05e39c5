#!/usr/bin/env bash
# Cross-builds the model, tdcfg and their tests for 64-bit Windows with
# MinGW-w64 into build-windows/, runs the tests under Wine, checks that
# tdcfg.exe needs no DLL beyond Windows' own, and leaves
# build-windows/tdcfg-<version>-win64.zip with the notices of the libraries
# that tdcfg.exe carries.
set -euo pipefail
cd "$(dirname "$0")/.."
TDWIZARD_WINDOWS_DEPS=1 scripts/deps.sh
start=$SECONDS
out=build-windows

# Wine without a display, in a prefix of its own. Debian puts no wine64 on
# the PATH. Without a UTF-8 host locale Wine garbles non-ASCII arguments.
export WINEPREFIX="$PWD/$out/wineprefix"
export WINEDEBUG=-all
export LC_ALL=C.UTF-8
# No prompt to install Mono or Gecko, which nothing here needs.
export WINEDLLOVERRIDES="mscoree,mshtml="
emulator=/usr/lib/wine/wine64
mkdir -p "$WINEPREFIX"
# One server for the whole run, its services started once by wineboot: else
# every test program waits seconds for them, and test discovery times out.
# Their output goes to a file, so that no pipe stays open behind them.
wineserver -p >"$out/wine.log" 2>&1
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
wineboot -i >>"$out/wine.log" 2>&1

cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$emulator" \
    -DTDWIZARD_GUI=OFF -DTDWIZARD_BENCH=OFF -DTDWIZARD_WERROR=ON >/dev/null
cmake --build "$out" -j "$(nproc)" --target model_tests cli_tests dialogs_tests tdcfg
ctest --test-dir "$out" --output-on-failure -j "$(nproc)"

# tdcfg.exe must run on a bare Windows: only the system's own DLLs.
exe="$out/tdcfg.exe"
dlls="$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^\s*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)"
echo "tdcfg.exe imports: $(echo $dlls)"
for dll in $dlls; do
    case "$dll" in
        kernel32.dll | user32.dll | advapi32.dll | shell32.dll | msvcrt.dll | ucrtbase.dll | \
            api-ms-win-crt-*.dll | ntdll.dll | ole32.dll) ;;
        *)
            echo "windows: tdcfg.exe needs $dll, which Windows does not bring" >&2
            exit 1
            ;;
    esac
done

# The release archive: the program, the licence, the notices of the
# libraries compiled in, tdcfg's part of the README as text, and the JSON
# Schema where there is one.
version="$(sed -n 's/^project(tdwizard VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
stage="$out/zip/tdcfg-$version-win64"
rm -rf "$out/zip"
mkdir -p "$stage"
cp "$exe" "$stage/"
[ -f LICENSE ] && cp LICENSE "$stage/LICENSE.txt"
# Written by the configure step from Debian's copyright files of the
# libraries; every one of them must be there.
notices="$out/dist/doc/THIRD-PARTY.txt"
for root in CLI nlohmann winpthreads; do
    if ! grep -q "^Files: $root/\*$" "$notices"; then
        echo "windows: $notices has no notice of $root" >&2
        exit 1
    fi
done
sed 's/$/\r/' "$notices" >"$stage/THIRD-PARTY.txt"
for schema in cli/tdcfg.schema.json tdcfg.schema.json; do
    [ -f "$schema" ] && cp "$schema" "$stage/"
done
# The README's tdcfg section: from its heading to the next heading of the
# same level, with Windows line ends.
awk '/^## tdcfg/ { on = 1; print; next } on && /^## / { exit } on' README.md |
    sed 's/$/\r/' >"$stage/README.txt"
if [ ! -s "$stage/README.txt" ]; then
    echo "windows: the README has no tdcfg section" >&2
    exit 1
fi
zip="$PWD/$out/tdcfg-$version-win64.zip"
rm -f "$zip"
(cd "$out/zip" && cmake -E tar cf "$zip" --format=zip "tdcfg-$version-win64")
echo "windows: $zip ($((SECONDS - start)) s)"
