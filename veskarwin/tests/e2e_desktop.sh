#!/bin/sh
# End-to-end run of the desktop program in a display without a window
# manager (run it under xvfb-run): an installation root of copies of the
# program and its libraries, a fresh HOME, the windows driven by xdotool.
# e2e_desktop.sh PROGRAM_DIR SERVICE   (SERVICE 1 when the program is bound
# to the service library, 0 while it answers "no service")
set -eu
program_dir=$1
service=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/veskarwin-e2e-XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/root/bin" "$work/home"
cp "$program_dir"/* "$work/root/bin/"
program="$work/root/bin/veskarwin"
export HOME="$work/home"
settings="$HOME/.tarvo/veskar_ni/cfg/veskar_ni.cfg"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits for the end of a background program; its exit status.
finish() {
    status=0
    wait "$1" || status=$?
    echo "$status"
}

# Options the program does not know end with the usage and no window.
for option in -x /selbsttest; do
    status=0
    "$program" "$option" >"$work/out" 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "$option ended with status 0"
    grep -q "selbsttest" "$work/out" || fail "$option printed no usage"
    ! xdotool search --onlyvisible --name 'VESKAR_NI' >/dev/null 2>&1 || fail "$option left a window"
done

if [ "$service" -eq 0 ]; then
    # Without the service the transformation module cannot start: its
    # message, and after OK the program ends with a failure and stores
    # nothing.
    TARVO_GLOBAL_DIR=/elsewhere "$program" 2>"$work/err" &
    pid=$!
    xdotool search --sync --name 'Tarvo / OSTAV VESKAR_NI' windowfocus --sync key Return
    status=$(finish $pid)
    [ "$status" -ne 0 ] || fail "a start without service ended with status 0"
    [ ! -e "$settings" ] || fail "a failed start stored settings"
    [ "$(grep -c 'Warning: ignoring existing variables TARVO_GLOBAL_DIR' "$work/err")" -eq 1 ] ||
        fail "no single warning for another TARVO_GLOBAL_DIR"
    echo "e2e desktop: passed (without service)"
    exit 0
fi

# Start, the frame with its title, Ctrl-Q: the settings file.
"$program" &
pid=$!
xdotool search --sync --name 'OSTAV VESKAR_NI / Pirel-Mode ' windowfocus --sync key ctrl+q
status=$(finish $pid)
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ "$(wc -c <"$settings")" -eq 72 ] || fail "settings file of $(wc -c <"$settings") bytes"

# The self-test, answered Yes, then its end notice, then Ctrl-Q.
selftest="$work/root/components/veskar/selbsttest"
mkdir -p "$selftest"
cat >"$selftest/InputKoordinaten.txt" <<'ROWS'
2
r1 LS PROJ GK NISA7P_P53 - - 3550000 5817000 41 # 2
r2 ETRF89 PROJ UTM - NISA7P_P53 - 32550000 5817000 41 #
ROWS
"$program" -selbsttest &
pid=$!
xdotool search --sync --name 'Tarvo / OSTAV VESKAR_NI' windowfocus --sync key Return
xdotool search --sync --name 'An den Tarvo Mitarbeiter' windowfocus --sync key Return
xdotool search --sync --name 'OSTAV VESKAR_NI / Pirel-Mode ' windowfocus --sync key ctrl+q
finish $pid >/dev/null
grep -q 'Kombination aller sinnvollen' "$selftest/Ergebnis.txt" || fail "no Ergebnis.txt"
echo "e2e desktop: passed"
