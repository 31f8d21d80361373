#!/usr/bin/env bash
# Builds the fuzzers with clang (libFuzzer, AddressSanitizer, UBSan) and runs
# them on their seed corpus in fuzz/corpus:
#   bash fuzz/run.sh --smoke           ten thousand inputs each, from a fixed seed (test.sh runs this)
#   bash fuzz/run.sh [SECONDS [NAME…]]  each fuzzer, or the ones named, for SECONDS (default 600);
#                                      the inputs it finds stay in build/fuzz/corpus for the next run
# A NAME is key_decoder, number_entry, batch_input, or a program's name in lower case
# (rectsec, colum3, …; holzbau for the menu).
# A fault ends that fuzzer with its input in build/fuzz/artifacts (run the
# fuzzer binary on that file alone to see it again); the others run on, and
# the end names every fuzzer that found one (added to the list test.sh gives
# in FAILED_TESTS).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/fuzz"

if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ is missing, the fuzzers are skipped" >&2
  exit 0
fi

smoke=false
seconds=600
if [ "${1:-}" = --smoke ]; then
  smoke=true
  shift
elif [ $# -gt 0 ]; then
  seconds=$1
  shift
fi
cmake -S "$top/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None >/dev/null
fuzzers=("$@")
# Without names: the three of the frame, then every program's, from the
# list the configure wrote.
if [ ${#fuzzers[@]} -eq 0 ]; then
  mapfile -t programs < <(tr '[:upper:]' '[:lower:]' <"$build/program_names.txt")
  fuzzers=(key_decoder number_entry batch_input "${programs[@]}")
fi
cmake --build "$build" -j "$(nproc)" --target "${fuzzers[@]/%/_fuzzer}" >&2

mkdir -p "$build/artifacts"
faulted=()
for name in "${fuzzers[@]}"; do
  options=(-max_len=4096 -timeout=10 -artifact_prefix="$build/artifacts/$name-")
  if $smoke; then
    # A fresh directory for what it finds, so every smoke run is the same.
    work="$build/smoke/$name"
    rm -rf "$work"
    options+=(-seed=1 -runs=10000 -max_total_time=20)
  else
    work="$build/corpus/$name"
    options+=(-max_total_time="$seconds" -print_final_stats=1)
  fi
  mkdir -p "$work"
  # A program added without seeds of its own starts from nothing.
  seeds=("$top/fuzz/corpus/$name")
  [ -d "${seeds[0]}" ] || seeds=()
  log="$build/$name.log"
  echo "fuzz: $name" >&2
  if ! "$build/${name}_fuzzer" "${options[@]}" "$work" "${seeds[@]}" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "fuzz: $name found a fault; the input is in $build/artifacts" >&2
    faulted+=("$name")
    continue
  fi
  grep -E '^Done [0-9]+ runs' "$log" | sed "s/^/fuzz: $name: /" >&2
done
if [ ${#faulted[@]} -gt 0 ]; then
  echo "fuzz: faults found by: ${faulted[*]}" >&2
  if [ -n "${FAILED_TESTS:-}" ]; then
    for name in "${faulted[@]}"; do echo "fuzz: $name (its input in $build/artifacts)" >>"$FAILED_TESTS"; done
  fi
  exit 1
fi
