#!/bin/sh
# Installs what is missing, builds and runs the whole test suite.
# ./test.sh         optimised build with debug info
# ./test.sh asan    AddressSanitizer and UndefinedBehaviorSanitizer build
set -eu
cd "$(dirname "$0")"
preset=${1:-release}
tools/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset" --output-on-failure -j "$(nproc)"
