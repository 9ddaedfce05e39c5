#!/usr/bin/env bash
# Screen-reader acceptance: runs the wizard under Orca and checks what Orca
# would speak, from its debug log. Everything runs in a private X server
# (Xvfb) with its own D-Bus session, AT-SPI bus and window manager (openbox;
# without one Orca loses the focus after a message box closes). Orca runs
# in its laptop layout, so that Insert reaches the wizard, with no speech
# synthesizer: its log holds every "SPEECH OUTPUT" all the same. Keys are
# typed with xdotool.
#
# Not part of scripts/test.sh or CI: it takes about 50 seconds here, and
# waits for Orca by watching its log, which a loaded machine can make miss.
#
# Usage: tests/screenreader/orca_acceptance.sh [path/to/tdwizard]
# Needs: Xvfb, dbus-run-session, openbox, orca, at-spi2-core, xdotool
# (TDWIZARD_ORCA_DEPS=1 scripts/deps.sh installs them). Exit status 0 when
# every check passed, 1 when one failed, 77 when something is missing. The
# transcript of each step is left in the folder it names.
set -euo pipefail

top="$(cd "$(dirname "$0")/../.." && pwd)"
here="$top/tests/screenreader"

if [ "${1:-}" = --inner ]; then
    inner=1
    shift
else
    inner=0
fi
app="$(realpath "${1:-$top/build/tdwizard}")"

if [ "$inner" = 0 ]; then
    missing=""
    for tool in Xvfb dbus-run-session openbox xdotool; do
        command -v "$tool" >/dev/null || missing="$missing $tool"
    done
    [ -x /usr/libexec/at-spi-bus-launcher ] || missing="$missing at-spi2-core"
    /usr/bin/python3 -c "import orca.settings" 2>/dev/null || missing="$missing orca"
    [ -x "$app" ] || missing="$missing $app"
    if [ -n "$missing" ]; then
        echo "orca acceptance: skipped, missing:$missing" >&2
        exit 77
    fi
    work="$(mktemp -d /tmp/tdorca.XXXXXX)"
    mkdir -p "$work/home" "$work/run"
    chmod 700 "$work/run"
    # A display of our own; Xvfb picks a free number and writes it.
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
    exec 3>&-
    for _ in $(seq 50); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    status=0
    DISPLAY=":$(cat "$work/display")" TDORCA_WORK="$work" \
        dbus-run-session -- "$0" --inner "$app" || status=$?
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    echo "orca acceptance: transcripts in $work"
    exit "$status"
fi

# --- Inside the D-Bus session ---------------------------------------------
work="$TDORCA_WORK"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
export XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
log="$work/orca.log"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    sleep 2
    for pid in "${pids[@]}"; do
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/atspi.log" 2>&1 &
pids+=($!)
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
/usr/bin/python3 "$here/orca_linebuffered.py" "$log" >"$work/orca.out" 2>&1 &
pids+=($!)
# Orca takes a while to stop, and is killed then: no job report about it.
disown

# Waits until Orca's log has not grown for a second (at most 15 seconds).
settle() {
    local last=-1 now stable=0
    for _ in $(seq 150); do
        now=$(wc -l <"$log" 2>/dev/null || echo 0)
        if [ "$now" = "$last" ]; then
            stable=$((stable + 1))
            [ "$stable" -ge 10 ] && return 0
        else
            stable=0
            last=$now
        fi
        sleep 0.1
    done
}

for _ in $(seq 100); do
    grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" 2>/dev/null && break
    sleep 0.2
done
grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" || {
    echo "Orca did not start; see $work/orca.out" >&2
    exit 1
}

failures=0
step_no=0
transcript=""
# keep_speech NAME BEFORE: what Orca said after log line BEFORE becomes the
# next step's transcript, which expect and gap read.
keep_speech() {
    step_no=$((step_no + 1))
    transcript="$work/$(printf '%02d' "$step_no")-$1.txt"
    tail -n +"$(($2 + 1))" "$log" | grep "SPEECH OUTPUT" |
        sed -E "s/^.*SPEECH OUTPUT: '(.*)' ?\{.*$/\1/" >"$transcript" || true
}
# step NAME KEY...: types the keys, waits for Orca and keeps what it said.
step() {
    local name="$1"
    shift
    local before
    before=$(wc -l <"$log")
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.3
    done
    settle
    keep_speech "$name" "$before"
}
# expect WHAT REGEX: the last step's speech holds a line matching REGEX.
expect() {
    if grep -qE -- "$2" "$transcript"; then
        echo "ok   $(basename "$transcript" .txt): $1"
    else
        echo "FAIL $(basename "$transcript" .txt): $1 (no /$2/ in:)"
        sed 's/^/       | /' "$transcript"
        failures=$((failures + 1))
    fi
}
# orcakey NAME KEY: the key with Orca's modifier (Caps Lock in the laptop
# layout) held, as Orca's own commands are typed.
orcakey() {
    local name="$1" before
    before=$(wc -l <"$log")
    xdotool keydown Caps_Lock
    sleep 0.2
    xdotool key "$2"
    sleep 0.2
    xdotool keyup Caps_Lock
    settle
    keep_speech "$name" "$before"
}
# typed NAME TEXT: types the text, waits for Orca and keeps what it said.
typed() {
    local name="$1" before
    before=$(wc -l <"$log")
    xdotool type --delay 30 "$2"
    settle
    keep_speech "$name" "$before"
}
# gap WHAT REGEX: like expect, for what Orca is known not to say yet; it is
# reported, and counts as a failure only once Orca does say it (so that the
# gap is not left listed after it closed).
gap() {
    if grep -qE -- "$2" "$transcript"; then
        echo "FAIL $(basename "$transcript" .txt): known gap closed, make it a check: $1"
        failures=$((failures + 1))
    else
        echo "gap  $(basename "$transcript" .txt): $1"
    fi
}
# start NAME ARG...: starts the wizard and waits for its first page.
start() {
    local name="$1"
    shift
    local before
    before=$(wc -l <"$log")
    QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 LANGUAGE=en \
        "$app" "$@" >"$work/app-$name.log" 2>&1 &
    wizard=$!
    pids+=("$wizard")
    xdotool search --sync --onlyvisible --pid "$wizard" >/dev/null
    sleep 1
    settle
    keep_speech "$name" "$before"
}
stop() {
    kill "$wizard" 2>/dev/null || true
    wait "$wizard" 2>/dev/null || true
    settle
}

# --- A new configuration ---------------------------------------------------
start new
expect "page 1 is announced by its subject" "Destination file and data block panel"
expect "the focused edit with its label" "Destination file text"
typed filename "$work/NEW.AWL"
step browse Tab
expect "\"...\" is Browse..." "^Browse\.\.\. push button"
step dbnumber Tab
expect "the data block number is a spin button with its label" "Data Block ID.*spin button"
step dbup Up
expect "Up speaks the new number" "^2$"
step dbdown Down
expect "Down speaks the new number" "^1$"
step page2 Return
expect "page 2 is announced by its subject" "Display type, language and character set panel"
step page3 Return
expect "page 3 is announced by its subject" "Menus and password panel"
step page4 Return
expect "page 4 is announced by its subject" "Function keys and update rate panel"
step page5 Return
expect "page 5 is announced by its subject" "Message size and count panel"
step count Tab
expect "the count is heard with its unit" "Message\(s\)"
step countup Up
expect "Up on the count speaks the new number" "^2$"
step page6 Return
expect "page 6 is announced by its subject" "Data block layout panel"
step page7 Return
expect "page 7 is announced by its subject" "Message texts panel"
expect "page 7 tells the message, its addresses and the mode" \
    "Message 1 of 2, DBB[0-9]+, enable bit DBX[0-9]+\.[0-7], Overwrite"
step typed A B
step left Left
expect "Left reads the cell" "^Row 1, column 2 text"
expect "Left reads the character under the cursor" "^B\.?$"
step ctrli ctrl+i
expect "Ctrl+I speaks the mode" "Insert"
step insert Insert
expect "Insert (laptop layout) speaks the mode" "Overwrite"
step next Next
expect "Page Down tells the next message" "Message 2 of 2, DBB[0-9]+, enable bit DBX[0-9]+\.[0-7], Overwrite"
stop

# --- A file read at start-up ---------------------------------------------
cp "$top/tests/data/typical.awl" "$work/TYPICAL.AWL"
start file "$work/TYPICAL.AWL"
expect "page 1 is announced by its subject" "Destination file and data block panel"
expect "the fixed data block number is a spin button with its value" \
    "^Data Block ID 1 spin button"
step dbspinup Up
expect "Up on the spin speaks the new number" "^2$"
step page2 Return
step language Tab
expect "a list is heard with its entry" "combo box"
expect "a list is heard with its entry" "^(English|German|French|Italian|Spanish|Chinese)\.?$"
step languagedown Down
expect "a list's new entry is heard" "(English|German|French|Italian|Spanish|Chinese)"
orcakey whereami Return
expect "Where Am I tells the list with its label" "^Select the language you like the TD to support: combo box"
expect "Where Am I tells the list's entry" "^(English|German|French|Italian|Spanish|Chinese)\.?$"
step page3 Return
step page4 Return
# Entered with a file, the page fills the number before the focus reaches
# it; Orca takes the caret of that fill for the focus and then ignores the
# focus event, so it speaks "10 selected" without the label.
gap "page 4 entered with a file is heard with its panel and label" "Function keys and update rate panel"
stop

echo "orca acceptance: $failures check(s) failed"
[ "$failures" = 0 ]
