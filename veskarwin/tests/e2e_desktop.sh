#!/bin/sh
# End-to-end run of the desktop program in a display without a window
# manager (run it in a display of its own, in_display.sh): an installation
# root of copies of the program and its libraries, a fresh HOME, the windows
# driven by xdotool.
# e2e_desktop.sh PROGRAM_DIR SERVICE ROOT_WRITER ROWS_WRITER
#   SERVICE      1 when the program is bound to the service library, 0 while
#                it answers "no service"
#   ROOT_WRITER  writes the root's patches and terrain model (ROOT)
#   ROWS_WRITER  writes the self-test rows and the differences the self-test
#                must report (ROOT INPUT EXPECTED), from the service library
# With E2E_SCREENSHOT set to a file name a failure leaves a picture of the
# display there (ImageMagick's import).
set -eu
program_dir=$1
service=$2
root_writer=$3
rows_writer=$4
work=$(mktemp -d "${TMPDIR:-/tmp}/veskarwin-e2e-XXXXXX")
pid=
# A failed check leaves no program of this run behind.
trap '[ -z "$pid" ] || kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
root="$work/root"
mkdir -p "$root/bin" "$work/home"
cp "$program_dir"/* "$root/bin/"
program="$root/bin/veskarwin"
export HOME="$work/home"
settings="$HOME/.tarvo/veskar_ni/cfg/veskar_ni.cfg"

# What the display shows and how the program stands, for the failure's
# message.
describe() {
    for shown in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
        echo "  shown: $shown '$(xdotool getwindowname "$shown" 2>/dev/null)'"
    done
    echo "  focus: $(xdotool getwindowfocus 2>/dev/null)"
    if [ -n "$pid" ] && [ -r "/proc/$pid/stat" ]; then
        echo "  program $pid: $(awk '{ print $3 }' "/proc/$pid/stat") in $(cat "/proc/$pid/wchan" 2>/dev/null)"
    elif [ -n "$pid" ]; then
        echo "  program $pid: ended"
    fi
    [ ! -s "$work/err" ] || sed 's/^/  stderr: /' "$work/err"
}

fail() {
    echo "FAIL: $*" >&2
    describe >&2
    [ -z "${E2E_SCREENSHOT:-}" ] || import -window root "$E2E_SCREENSHOT" || true
    exit 1
}

# Every wait below is for a condition (a window shown, the focus, the
# clipboard's content, a program's end) with a generous deadline in seconds
# of the clock: on a loaded machine the program and the display take their
# time, and the test must not mistake that for a fault.

# Seconds of the clock from now until the deadline given in seconds.
deadline() {
    echo $(($(date +%s) + $1))
}

# Whether the deadline has passed.
past() {
    [ "$(date +%s)" -gt "$1" ]
}

# Waits until the command given after the seconds and the message succeeds,
# asking again every 0.2 s; fails the test with the message at the deadline.
await() {
    until_time=$(deadline "$1")
    await_message=$2
    shift 2
    until "$@"; do
        past "$until_time" && fail "$await_message"
        sleep 0.2
    done
}

# Whether the background program still runs (a program that ended stays a
# zombie until it is waited for).
running() {
    state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

ended() {
    ! running "$1"
}

# Waits for the end of a background program, within 60 s; its exit status in
# status (in this shell: a subshell cannot wait for it).
finish() {
    await 60 "the program did not end within 60 s" ended "$1"
    status=0
    wait "$1" || status=$?
    pid=
}

# Whether a window whose name matches is shown; the first one's id in found.
named_shown() {
    found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    [ -n "$found" ]
}

# The id of the first shown window whose name matches, within the seconds
# given; fails the test otherwise.
window() {
    await "$2" "no window '$1' within $2 s" named_shown "$1"
    echo "$found"
}

hidden() {
    ! xdotool search --onlyvisible --name '.' 2>/dev/null | grep -qx "$1"
}

# Waits until the window is no longer shown, within 60 s.
gone() {
    await 60 "window $1 still shown after 60 s" hidden "$1"
}

# Whether the window holds the keyboard focus.
focused() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Waits until the window has taken the keyboard focus itself, within 60 s.
takes_focus() {
    await 60 "window $1 did not take the focus within 60 s" focused "$1"
}

# Whether the window holds the focus; else asks for it (a request that meets
# a window not yet mapped is lost, so it is asked again).
focus_given() {
    focused "$1" && return 0
    xdotool windowfocus "$1" 2>/dev/null || true
    return 1
}

# Gives the window the focus and sends it the keys. (The shell has no local
# variables: the helpers keep clear of the names the script uses.)
keys() {
    target=$1
    shift
    await 60 "window $target got no focus within 60 s" focus_given "$target"
    xdotool key "$@"
}

# Options the program does not know end with the usage and no window.
for option in -x /selbsttest; do
    status=0
    "$program" "$option" >"$work/out" 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "$option ended with status 0"
    grep -q "selbsttest" "$work/out" || fail "$option printed no usage"
    ! xdotool search --onlyvisible --name 'VESKAR_NI' >/dev/null 2>&1 || fail "$option left a window"
done

# A start whose transformation module cannot open: its one message, and
# after OK the program ends with a failure and stores nothing. Started with
# another root in TARVO_GLOBAL_DIR, it warns once.
failed_start() {
    TARVO_GLOBAL_DIR=/elsewhere "$program" 2>"$work/err" &
    pid=$!
    id=$(window 'Tarvo / OSTAV VESKAR_NI' 60)
    keys "$id" Return
    finish $pid
    [ "$status" -ne 0 ] || fail "$1: the start ended with status 0"
    [ ! -e "$settings" ] || fail "$1: a failed start stored settings"
    [ "$(grep -c 'Warning: ignoring existing variables TARVO_GLOBAL_DIR' "$work/err")" -eq 1 ] ||
        fail "$1: no single warning for another TARVO_GLOBAL_DIR"
}

if [ "$service" -eq 0 ]; then
    failed_start "without service"
    echo "e2e desktop: passed (without service)"
    exit 0
fi

# The root's data: patches, terrain model, and a German language file whose
# message caption shows that the program read it from the root.
"$root_writer" "$root"
lang="$root/components/veskar/lang"
mkdir -p "$lang"
printf 'r\t612\tVESKAR_NI Testinstallation\n' >"$lang/german.lng"
caption='VESKAR_NI Testinstallation'
frame='OSTAV VESKAR_NI / Pirel-Mode $'

# Without its patches the service offers no Land.
mv "$root/components/veskar/patch" "$work/patch"
failed_start "a root without patches"
mv "$work/patch" "$root/components/veskar/patch"

# The self-test rows, from the service library in this root.
selftest="$work/src/sourcen/post/veskar/veskar_win/veskarwin/Selbsttest"
mkdir -p "$selftest"
"$rows_writer" "$root" "$selftest/InputKoordinaten.txt" "$work/expected"

# Start, the frame with its title. F1 opens the about box, which takes the
# focus itself, and Escape closes it: after that the frame has taken its
# focus, so the keys that follow walk the panel's tab order from its first
# control. As a user: the Land Hannover (one
# above the first start's last Land), a Gauss-Krueger point typed in,
# Transformieren pressed, the result list copied. Its ETRS89 UTM position is
# the service library's (row utm53). Then Ctrl-Q: the settings file.
TARVO_GLOBAL_DIR="$root" GEOID_PATH=/elsewhere "$program" 2>"$work/err" &
pid=$!
id=$(window "$frame" 60)
keys "$id" F1
about=$(window 'OSTAV VESKAR_NI$' 60)
takes_focus "$about"
xdotool key Escape
gone "$about"
keys "$id" Tab Tab Tab Tab Up Tab Tab Tab Tab
xdotool type 3550000
xdotool key Tab
xdotool type 5817000
xdotool key Tab
xdotool type 41
xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space shift+Tab ctrl+a ctrl+c
# The program works through the keys after xdotool has sent them.
until_time=$(deadline 60)
until shown=$(timeout 5 xclip -o -selection clipboard 2>/dev/null) && [ -n "$shown" ]; do
    past "$until_time" && fail "no result list on the clipboard within 60 s"
    sleep 0.2
done
want=$(awk '$1 == "utm53" { print "1 " $8 " " $9 " " $10 }' "$selftest/InputKoordinaten.txt")
[ "$(echo "$shown" | tr -s ' ' | sed 's/^ //')" = "$want" ] || fail "the result list shows '$shown', not '$want'"
keys "$id" ctrl+q
finish $pid
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/err")"
[ "$(wc -c <"$settings")" -eq 72 ] || fail "settings file of $(wc -c <"$settings") bytes"
! grep -q 'Warning: ignoring existing variables' "$work/err" || fail "a warning for its own root"

# The self-test over those rows, its input in a source tree: asked, run, its
# end notice, then Ctrl-Q. Started with another root in TARVO_GLOBAL_DIR: the
# program warns once, and the service library, in the same root, finds the
# program's root there and stays silent.
TARVO_GLOBAL_DIR=/elsewhere QD_SRC="$work/src" "$program" -selbsttest 2>"$work/err" &
pid=$!
question=$(window "$caption" 60)
keys "$question" Return
gone "$question"
# The one message comes from the approximate-height row: these handles
# refuse a point without height whatever approximate height is given. It
# waits for its OK like any other; no other message may come.
messages=0
self_test_end=$(deadline 120)
while ! notice=$(xdotool search --onlyvisible --name 'An den Tarvo Mitarbeiter' 2>/dev/null); do
    if message=$(xdotool search --onlyvisible --name "$caption" 2>/dev/null); then
        message=$(echo "$message" | head -n 1)
        messages=$((messages + 1))
        keys "$message" Return
        gone "$message"
    fi
    past "$self_test_end" && fail "the self-test did not end within 120 s"
    sleep 0.2
done
[ "$messages" -eq 1 ] || fail "the self-test showed $messages messages, not 1"
keys "$(echo "$notice" | head -n 1)" Return
id=$(window "$frame" 60)
keys "$id" ctrl+q
finish $pid
[ "$status" -eq 0 ] || fail "the self-test run ended with status $status"
[ "$(grep -c 'Warning: ignoring existing variables TARVO_GLOBAL_DIR' "$work/err")" -eq 1 ] ||
    fail "not a single warning for another TARVO_GLOBAL_DIR"
result="$selftest/Ergebnis.txt"
[ -f "$result" ] || fail "no Ergebnis.txt"
grep -q '^Kombination aller sinnvollen' "$result" || fail "Ergebnis.txt without its heading"
! grep -qi 'autostate' "$result" || fail "the AutoState patch was selected"

# Every compared combination with the differences the rows predict (the
# deliberately wrong row 4 gives 5 m), and no other.
awk -v expected="$work/expected" '
    function bad(v, w) { d = v - w; return d > 0.011 || d < -0.011 }
    BEGIN {
        while ((getline line < expected) > 0) {
            split(line, f, " ")
            want[f[1] " " f[2]] = f[3] " " f[4] " " f[5]
        }
    }
    /^Input: / {
        key = $2 " " $5
        if (!(key in want)) { print "unexpected combination " key ": " $0; failed = 1; next }
        split(want[key], w, " ")
        if (bad($9, w[1]) || bad($12, w[2]) || bad($15, w[3])) {
            print "combination " key " gives " $9 " " $12 " " $15 ", expected " want[key]
            failed = 1
        }
        seen[key]++
    }
    END {
        for (key in want) if (seen[key] != 1) { print "combination " key " compared " seen[key] + 0 " times"; failed = 1 }
        exit failed
    }' "$result" || fail "differences in Ergebnis.txt"
# The main-meridian rows: each zone's result equals its target.
awk '
    /^Soll-Wert: / { split($0, part, "|"); target = part[2] }
    /^Hauptmeridian: / {
        split($0, part, "|")
        if (part[2] != target) { print "zone " $2 ": " part[2] " for " target; failed = 1 }
        zones = zones " " $2
    }
    END {
        if (zones != " 32 33") { print "zones" zones; failed = 1 }
        exit failed
    }' "$result" || fail "main-meridian results in Ergebnis.txt"
echo "e2e desktop: passed"
