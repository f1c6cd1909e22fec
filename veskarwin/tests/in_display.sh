#!/bin/sh
# Runs a program in a virtual display of its own (Xvfb, 1280x1024, 24 bits).
# The server picks a free display number itself (-displayfd) and reports it
# once it listens: tests started side by side never share a number, as they
# can with xvfb-run -a, which takes the number of a display whose server is
# still shutting down, so that the new display vanishes under a running test.
# in_display.sh PROGRAM [ARGUMENTS...]
set -eu
dir=$(mktemp -d "${TMPDIR:-/tmp}/in-display-XXXXXX")
server=
program=
trap '[ -z "$program" ] || kill "$program" 2>/dev/null || true
      [ -z "$server" ] || kill "$server" 2>/dev/null || true
      rm -rf "$dir"' EXIT
# Ended from outside (a test's time limit), the program and the server go as
# well: the program runs in the background, so that the signal is taken at
# once and not after the program's end.
trap 'exit 1' HUP INT TERM
# A server that meets another one's lock for the number it chose ends at
# once; it is started again.
for try in 1 2 3 4 5 6 7 8 9 10; do
    : >"$dir/number"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/number" 2>"$dir/log" &
    server=$!
    until_time=$(($(date +%s) + 60))
    while [ ! -s "$dir/number" ] && kill -0 "$server" 2>/dev/null; do
        if [ "$(date +%s)" -gt "$until_time" ]; then
            echo "the display did not start within 60 s" >&2
            exit 1
        fi
        sleep 0.05
    done
    # The number ends with its line end.
    if grep -q '^[0-9][0-9]*$' "$dir/number" && kill -0 "$server" 2>/dev/null; then
        break
    fi
    wait "$server" 2>/dev/null || true
    server=
done
if [ -z "$server" ]; then
    echo "no display could be started:" >&2
    cat "$dir/log" >&2
    exit 1
fi
DISPLAY=":$(cat "$dir/number")" "$@" &
program=$!
status=0
wait "$program" || status=$?
program=
exit "$status"
