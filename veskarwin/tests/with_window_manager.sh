#!/bin/sh
# Runs a program in the display of DISPLAY with a window manager (openbox)
# managing its windows, as on a user's desktop: the manager is started,
# waited for until it has taken the display, and ended with the program.
# with_window_manager.sh PROGRAM [ARGUMENTS...]
set -eu
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true' EXIT
tries=300
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries - 1))
    if [ "$tries" -le 0 ]; then
        echo "the window manager did not start within 60 s" >&2
        exit 1
    fi
    sleep 0.2
done
status=0
"$@" || status=$?
exit "$status"
