#!/bin/sh
# Installs what is missing, builds and runs the system's main job.
set -eu
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
echo "built deliverables:"
ls -1 build/release/lib build/release/bin 2>/dev/null | grep -v -E '_tests$|_bench$' || true
echo "sample points through veskarcmd -l NISA7P_P53 -t ETLS -2D:"
build/release/root/bin/veskarcmd -l NISA7P_P53 -t ETLS -2D <veskarcmd/sample/points.utm 2>/dev/null
