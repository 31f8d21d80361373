#!/usr/bin/env bash
# Builds the programs and the benchmark and runs it: bash bench/run.sh
# Extra arguments go to Google Benchmark (e.g. --benchmark_repetitions=3).
# NADELHOLZ_PROGRAMS=<folder> measures the programs of another build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/ensure-packages.sh"

ensure_packages "${build_packages[@]}" libbenchmark-dev libvterm-dev strace
cmake -S "$top" -B "$top/build/bench" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DNADELHOLZ_BENCH=ON >/dev/null
cmake --build "$top/build/bench" --target pty_bench -j "$(nproc)"
exec "$top/build/bench/bench/pty_bench" "$@"
