#!/bin/sh
# Times the console program against PROJ's cs2cs on the same 1,000,000
# ETRS89/UTM zone 32 points around Hannover (fixed seed, inside the sample
# terrain model), whole processes, side by side in one run: ETLS in 3D and
# with -2D, on one core (taskset) and on every CPU of the process. cs2cs gets
# the same points without the zone prefix. Each run is repeated; the best
# time counts. The console program runs in the build's sample installation.
# Usage: bench/veskarcmd_vs_cs2cs.sh [BUILD_DIR] [POINTS] [CORE] [REPEATS]
set -eu
build=${1:-build/release}
points=${2:-1000000}
core=${3:-4}
repeats=${4:-3}
program="$build/root/bin/veskarcmd"
command -v cs2cs >/dev/null || { echo "cs2cs (Debian proj-bin) is missing" >&2; exit 1; }
[ -x "$program" ] || { echo "$program is missing: build first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk -v n="$points" 'BEGIN {
  srand(29)
  for (i = 1; i <= n; i++)
    printf "P%d 32%.4f %.4f %.4f\n", i, 550000 + (rand() - 0.5) * 56000,
      5800000 + (rand() - 0.5) * 56000, 60 + (rand() - 0.5) * 100
}' >"$work/in.utm"
cut -d' ' -f1-3 "$work/in.utm" >"$work/in2d.utm"
awk '{ print substr($2, 3), $3, $4 }' "$work/in.utm" >"$work/in.xyz"

now() { date +%s.%N; }
# best NAME COMMAND...: runs COMMAND, keeps the shortest wall time in $work/NAME.
best() {
  name=$1
  shift
  t0=$(now)
  "$@"
  t1=$(now)
  awk -v a="$t0" -v b="$t1" -v f="$work/$name" 'BEGIN {
    t = b - a
    if ((getline old < f) > 0 && old + 0 < t) t = old
    close(f)
    print t > f
  }'
}
# PIN is empty for every CPU, else "taskset -c CORE".
cs2cs_run() { $PIN cs2cs -f %.4f EPSG:25832 EPSG:31467 <"$work/in.xyz" >"$work/out.cs2cs"; }
ours3d() {
  rm -f "$work/out.3d"
  $PIN "$program" -l NISA7P_P53 -t ETLS "$work/in.utm" "$work/out.3d" 2>"$work/log.3d"
}
ours2d() {
  rm -f "$work/out.2d"
  $PIN "$program" -l NISA7P_P53 -t ETLS -2D "$work/in2d.utm" "$work/out.2d" 2>"$work/log.2d"
}

i=0
while [ "$i" -lt "$repeats" ]; do
  for where in one all; do
    PIN=
    [ "$where" = one ] && PIN="taskset -c $core"
    best "cs2cs_$where" cs2cs_run
    best "ours3d_$where" ours3d
    best "ours2d_$where" ours2d
  done
  i=$((i + 1))
done
written3d=$(wc -l <"$work/out.3d")
written2d=$(wc -l <"$work/out.2d")
cpus=$(nproc)

awk -v n="$points" -v w3="$written3d" -v w2="$written2d" -v core="$core" -v cpus="$cpus" \
    -v r="$repeats" -v dir="$work" 'function t(name,  v) { getline v < (dir "/" name); return v }
BEGIN {
  c1 = t("cs2cs_one"); o1 = t("ours3d_one"); d1 = t("ours2d_one")
  ca = t("cs2cs_all"); oa = t("ours3d_all"); da = t("ours2d_all")
  printf "points: %d (written by veskarcmd: %d in 3D, %d with -2D); best of %d runs\n", n, w3, w2, r
  printf "%-44s %10s %10s\n", "", "one core", "all CPUs"
  printf "%-44s %10s %10s\n", "", "(core " core ")", "(" cpus ")"
  printf "%-44s %9.3fs %9.3fs\n", "cs2cs -f %.4f EPSG:25832 EPSG:31467", c1, ca
  printf "%-44s %9.3fs %9.3fs\n", "veskarcmd -l NISA7P_P53 -t ETLS", o1, oa
  printf "%-44s %9.3fs %9.3fs\n", "veskarcmd -l NISA7P_P53 -t ETLS -2D", d1, da
  printf "ratio 3D/cs2cs, one core:   %.3f (goal: at most 0.75)\n", o1 / c1
  printf "ratio -2D/3D, one core:     %.3f (goal: at most 1.6)\n", d1 / o1
  printf "ratio -2D/cs2cs, one core:  %.3f\n", d1 / c1
  printf "ratio 3D/cs2cs, all CPUs:   %.3f (goal: at most 0.2)\n", oa / ca
  printf "ratio -2D/cs2cs, all CPUs:  %.3f (goal: at most 0.2)\n", da / ca
}'
