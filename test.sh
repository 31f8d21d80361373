#!/usr/bin/env bash
# Builds the suite and runs every test, then a short run of the fuzzers: bash test.sh
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/scripts/ensure-packages.sh"

ensure_packages "${build_packages[@]}" "${test_packages[@]}"
cmake -S "$top" -B "$top/build/test" -DCMAKE_BUILD_TYPE=Release
cmake --build "$top/build/test" -j "$(nproc)"
ctest --test-dir "$top/build/test" --output-on-failure -j "$(nproc)"
bash "$top/fuzz/run.sh" --smoke
