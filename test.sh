#!/usr/bin/env bash
# Builds the suite and runs every test, the Windows build's under Wine too,
# then a short run of the fuzzers: bash test.sh
# Every part runs even when one before it failed; the end names every test
# and fuzzer that failed.
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/scripts/ensure-packages.sh"
source "$top/scripts/failed-tests.sh"

ensure_packages "${build_packages[@]}" "${test_packages[@]}"
cmake -S "$top" -B "$top/build/test" -DCMAKE_BUILD_TYPE=Release
cmake --build "$top/build/test" -j "$(nproc)"

# Each part adds what failed in it to this list; a part that fails without
# adding anything (its build) is named itself.
failed=$top/build/failed-tests
rm -f "$failed"
touch "$failed"
run_part() {
  local part=$1 before
  shift
  before=$(wc -l <"$failed")
  "$@" || [ "$(wc -l <"$failed")" -gt "$before" ] || echo "$part (see above)" >>"$failed"
}
# The Wine sessions of the Windows build run below, once that is built.
run_part "the Linux tests" ctest_naming_failures "$failed" "$top/build/test" --output-on-failure -j "$(nproc)" -LE windows
export FAILED_TESTS=$failed
run_part "scripts/windows.sh" bash "$top/scripts/windows.sh" "$top/build/test"
run_part "fuzz/run.sh" bash "$top/fuzz/run.sh" --smoke

if [ -s "$failed" ]; then
  echo "test.sh: these failed:" >&2
  sed 's/^/  /' "$failed" >&2
  exit 1
fi
echo "test.sh: every test passed" >&2
