#!/usr/bin/env bash
# Builds the suite and runs every test, the Windows build's under Wine too,
# then a short run of the fuzzers: bash test.sh
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/scripts/ensure-packages.sh"

ensure_packages "${build_packages[@]}" "${test_packages[@]}"
cmake -S "$top" -B "$top/build/test" -DCMAKE_BUILD_TYPE=Release
cmake --build "$top/build/test" -j "$(nproc)"
# The Wine sessions of the Windows build run below, once that is built.
ctest --test-dir "$top/build/test" --output-on-failure -j "$(nproc)" -LE windows
bash "$top/scripts/windows.sh" "$top/build/test"
bash "$top/fuzz/run.sh" --smoke
