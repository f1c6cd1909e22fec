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
cmake --build --preset fuzz -j "$(nproc)"

findings=build/fuzz/findings
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
rm -rf "$findings"
mkdir -p "$findings"

pids=""
for source in fuzz/*_fuzz.cpp; do
    name=$(basename "$source" _fuzz.cpp)
    mkdir -p "$scratch/$name"
    build/fuzz/fuzz/"${name}_fuzz" "$scratch/$name" "fuzz/corpus/$name" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$findings/$name-" -print_final_stats=1 \
        >"$findings/$name.log" 2>&1 &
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
