#!/bin/sh
# Builds the fuzz preset and runs every fuzz target for SECONDS (default 10)
# on its seed corpus, all at once. New inputs go to a scratch directory, so the
# committed corpus stays as it is; a finding is kept in build/fuzz/findings/
# and makes the script fail.
# tools/run-fuzz.sh [SECONDS]
set -eu
cd "$(dirname "$0")/.."
seconds=${1:-10}
tools/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target fuzz_all

# libFuzzer puts the C++ library ahead of the shared sanitizer runtime, which
# intercepts nothing of it.
export ASAN_OPTIONS="verify_asan_link_order=0:detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"

findings=build/fuzz/findings
# Scratch space in memory where there is some: the targets write their input
# to a file for every run.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    scratch=$(mktemp -d /dev/shm/fuzz.XXXXXX)
else
    scratch=$(mktemp -d)
fi
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/tmp"
export TMPDIR="$scratch/tmp"
rm -rf "$findings"
mkdir -p "$findings"

pids=""
for source in fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    mkdir -p "$scratch/new/$name"
    build/fuzz/fuzz/"${name}_fuzz" "$scratch/new/$name" "fuzz/corpus/$name" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/$name-" -print_final_stats=1 \
        </dev/null >"$findings/$name.log" 2>&1 &
    pids="$pids $!:$name"
done

failed=0
for entry in $pids; do
    pid=${entry%%:*}
    name=${entry#*:}
    if wait "$pid"; then
        echo "fuzz $name: clean ($(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' \
            "$findings/$name.log" | grep -o '[0-9]*$') runs)"
        rm -f "$findings/$name.log"
    else
        echo "fuzz $name: FINDING, see $findings/$name.log" >&2
        grep -m3 -E 'ERROR|SUMMARY|deadly|timeout' "$findings/$name.log" >&2 || true
        failed=$((failed + 1))
    fi
done
[ "$failed" -eq 0 ] || { echo "$failed fuzz targets found something" >&2; exit 1; }
