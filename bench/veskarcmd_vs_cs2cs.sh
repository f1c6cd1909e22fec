#!/bin/sh
# Times the console program against PROJ's cs2cs on the same 1,000,000
# ETRS89/UTM zone 32 points in Niedersachsen (fixed seed), whole processes,
# side by side. The console program runs in the build's sample installation.
# Usage: bench/veskarcmd_vs_cs2cs.sh [BUILD_DIR] [POINTS]
set -eu
build=${1:-build/release}
points=${2:-1000000}
program="$build/root/bin/veskarcmd"
command -v cs2cs >/dev/null || { echo "cs2cs (Debian proj-bin) is missing" >&2; exit 1; }
[ -x "$program" ] || { echo "$program is missing: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v n="$points" 'BEGIN {
  srand(29)
  for (i = 1; i <= n; i++)
    printf "P%d 32%.4f %.4f %.4f\n", i, 622293.7484 + (rand() - 0.5) * 40000,
      5723518.4117 + (rand() - 0.5) * 40000, 229.1320 + (rand() - 0.5) * 100
}' >"$work/in.utm"
cut -d' ' -f2- "$work/in.utm" >"$work/in.xyz"

now() { date +%s.%N; }
t0=$(now)
"$program" -l NISA7P_P53 -t ETLS "$work/in.utm" "$work/out.gk" 2>"$work/veskarcmd.log"
t1=$(now)
cs2cs -f %.4f EPSG:25832 EPSG:31467 <"$work/in.xyz" >"$work/out.cs2cs"
t2=$(now)

written=$(wc -l <"$work/out.gk")
awk -v a="$t0" -v b="$t1" -v c="$t2" -v n="$points" -v w="$written" 'BEGIN {
  ours = b - a; theirs = c - b
  printf "points: %d (written by veskarcmd: %d)\n", n, w
  printf "veskarcmd -l NISA7P_P53 -t ETLS: %.3f s\n", ours
  printf "cs2cs -f %%.4f EPSG:25832 EPSG:31467: %.3f s\n", theirs
  printf "ratio veskarcmd/cs2cs: %.3f (goal: at most 0.333)\n", ours / theirs
}'
