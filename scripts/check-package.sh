#!/usr/bin/env bash
# Builds the two packages and checks them as a distribution would: licence
# and copyright of every file (reuse lint), the notice of every library
# compiled in, lintian, the hardening of both
# programs, the manuals, the AppStream metadata, tdcfg without Qt, and a
# second build of the same commit from a clone at another path that must give
# the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
top="$PWD"
TDWIZARD_PACKAGE_DEPS=1 scripts/deps.sh
failures=0
fail() {
    echo "check-package: $*" >&2
    failures=$((failures + 1))
}

# Every file carries its copyright and licence (.reuse/dep5).
reuse lint >/dev/null || { reuse lint; fail "reuse lint"; }

scripts/package.sh
tdcfg_deb="$(echo build/package/tdcfg_*.deb)"
tdwizard_deb="$(echo build/package/tdwizard_*.deb)"

# lintian: no error and no warning. An informational tag is kept only where
# named here, with its first detail and the reason; any other fails.
declare -A kept=(
    ["spelling-error-in-binary messsage"]="the block layout page's text (string 139 of the interface's table) spells it so, as the program has always shown it; only tdwizard carries that table"
    ["spelling-error-in-binary characte"]="a false match: the compiler stores the text 'control character cannot stand in' in pieces, and lintian reads one of them"
    ["hardening-no-fortify-functions [usr/bin/tdwizard]"]="the wizard calls only libc functions that the compiler cannot protect (sizes unknown at compile time); every compile has -D_FORTIFY_SOURCE=2, checked below"
)
lintian_out="$(lintian --display-info --tag-display-limit 0 "$tdcfg_deb" "$tdwizard_deb" 2>&1)" || true
echo "$lintian_out"
while read -r severity package tag detail _; do
    case "$severity" in
    E: | W:) fail "lintian ${severity%:} on ${package%:}: $tag $detail" ;;
    I:) [ -n "${kept[$tag $detail]:-}" ] || fail "lintian I on ${package%:}: $tag $detail is not named as kept" ;;
    esac
done <<<"$lintian_out"
for key in "${!kept[@]}"; do
    if grep -qF " $key" <<<"$lintian_out"; then
        echo "lintian: kept $key: ${kept[$key]}"
    fi
done

# FORTIFY in every compile command of the package build.
commands=$(grep -c '"command"' build/deb/compile_commands.json)
fortified=$(grep '"command"' build/deb/compile_commands.json | grep -c -- '-D_FORTIFY_SOURCE=2' || true)
[ "$commands" -gt 0 ] && [ "$commands" = "$fortified" ] ||
    fail "only $fortified of $commands compile commands have -D_FORTIFY_SOURCE=2"

# The packages' contents.
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$tdcfg_deb" "$unpacked"
dpkg-deb -x "$tdwizard_deb" "$unpacked"

# Every header-only library that a program compiles in has its notice in
# its package's copyright, and the copyright names no other. The headers
# come from the compile's dependency files (ninja's log of what each object
# read), their packages from dpkg; a package that ships no library file
# (.so, .a) is header-only. The kernel's interface headers, which libc's
# headers include, are left out: they declare, and compile nothing in.
for program in tdcfg tdwizard; do
    # shellcheck disable=SC2046 # one object file a word
    headers="$(cd build/deb && ninja -t deps $(ninja -t inputs "$program" | grep '\.o$') |
        sed -n 's|^    \(/.*\)|\1|p' | grep -v "^$top/" | sort -u)"
    [ -n "$headers" ] || fail "$program: no headers in the dependency files of build/deb"
    found=""
    for package in $(xargs -r realpath <<<"$headers" | xargs -r dpkg -S | sed 's/[:,].*//' | sort -u); do
        [ "$package" = linux-libc-dev ] && continue
        # grep reads to the end: with -q, dpkg could meet a closed pipe, which
        # pipefail counts as a failure.
        dpkg -L "$package" | grep -E '\.(so|a)$|\.so\.' >/dev/null && continue
        found="$found $package"
        grep -qF "compiled in from Debian's $package," "$unpacked/usr/share/doc/$program/copyright" ||
            fail "$program compiles in $package, whose notice its copyright lacks"
    done
    echo "$program compiles in the header-only libraries of:${found:- none}"
    for package in $(sed -n "s/^Comment: .*compiled in from Debian's \([^,]*\),.*/\1/p" \
        "$unpacked/usr/share/doc/$program/copyright" | sort -u); do
        [[ " $found " == *" $package "* ]] ||
            fail "$program's copyright has a notice of $package, whose headers it does not read"
    done
done

# Hardening: PIE, stack protector, RELRO and immediate binding for both, and
# protected functions in tdcfg. The wizard may show only calls that the
# compiler cannot protect, which hardening-check counts as a failure, so its
# items are read one by one. The control-flow check is left out: Debian 12's
# own binaries fail it too.
for program in tdcfg tdwizard; do
    report="$(hardening-check --nocfprotection "$unpacked/usr/bin/$program")" && passed=1 || passed=0
    echo "$report"
    for item in "Position Independent Executable: yes" "Stack protected: yes" \
        "Read-only relocations: yes" "Immediate binding: yes"; do
        grep -qF "$item" <<<"$report" || fail "$program: not '$item'"
    done
    if [ "$program" = tdcfg ]; then
        [ "$passed" = 1 ] || fail "hardening-check --nocfprotection tdcfg fails"
        grep -qF "Fortify Source functions: yes" <<<"$report" || fail "tdcfg shows no protected functions"
    else
        grep -qE "Fortify Source functions: (yes|no, only unprotected functions found)" <<<"$report" ||
            fail "$program: unprotected calls where protected ones were possible"
    fi
done

# The manuals render without a warning; the metadata validates.
for manual in "$unpacked"/usr/share/man/man1/*.1.gz; do
    warnings="$(zcat "$manual" | groff -ww -z -man 2>&1)"
    [ -z "$warnings" ] || fail "$(basename "$manual"): $warnings"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manual" >/dev/null || fail "man -l $(basename "$manual")"
done
for metainfo in "$unpacked"/usr/share/metainfo/*.metainfo.xml; do
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $(basename "$metainfo")"
done

# The same commit built again from a clone at another path gives the same
# packages, byte for byte.
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
    fail "the checkout has uncommitted changes: the second build, of the commit, cannot match"
else
    other="$(mktemp -d /tmp/tdwizard-reproduce.XXXXXX)"
    trap 'rm -rf "$unpacked" "$other"' EXIT
    git clone -q --no-checkout "$top" "$other/elsewhere"
    git -C "$other/elsewhere" checkout -q "$(git rev-parse HEAD)"
    "$other/elsewhere/scripts/package.sh" >/dev/null
    for deb in build/package/*.deb; do
        if cmp -s "$deb" "$other/elsewhere/$deb"; then
            echo "reproducible: $(basename "$deb")"
        else
            fail "$(basename "$deb") differs when built at another path"
        fi
    done
fi

if [ "$failures" -gt 0 ]; then
    echo "check-package: $failures failures" >&2
    exit 1
fi
echo "check-package: both packages pass"
