#!/usr/bin/env bash
# Cross-builds the suite for Windows with MinGW-w64 into build/windows/, runs
# the Windows tests there under Wine and writes
# build/windows/nadelholz-<version>-win64.zip:
#   bash scripts/windows.sh [LINUX_BUILD]
# Given the folder of a Linux build (test.sh passes build/test), it also runs
# that build's sessions of the .exe files under Wine (ctest label windows).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/ensure-packages.sh"
source "$top/scripts/failed-tests.sh"
linux_build=${1:-}

ensure_packages "${build_packages[@]}"
ensure_packages --no-recommends "${windows_packages[@]}"

build=$top/build/windows
mkdir -p "$build"

# A private, headless Wine: its prefix lives in the build folder, no window
# is ever tried, the Mono and Gecko installers are skipped and Wine's own
# diagnostics stay off the programs' output.
export WINEPREFIX=$build/wineprefix
export WINEARCH=win64
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$WINEPREFIX"
trap 'wineserver --kill' EXIT
# wineboot returns while the new prefix is still being set up; programs
# started meanwhile are slow to get their console and miss typed keys.
# Waiting for its server to end waits for the set-up (a few seconds).
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Creating the Wine prefix $WINEPREFIX" >&2
  wineboot --init >/dev/null 2>&1
  wineserver --wait
fi
# One server for all the runs (it would otherwise start and stop with each
# program), ended however this script ends.
wineserver --persistent
# The first program of a fresh server starts Wine's own services; two test
# programs doing that at once (ctest -j) can leave one hanging.
wine cmd.exe /c exit </dev/null >/dev/null 2>&1

echo "Building into $build" >&2
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64.cmake" >/dev/null
cmake --build "$build" -j "$(nproc)"

# The programs must need no DLL but those that come with Windows.
for exe in "$build"/programs/*.exe; do
  if x86_64-w64-mingw32-objdump -p "$exe" | grep 'DLL Name' |
    grep -viE 'DLL Name: (kernel32|msvcrt|user32|advapi32)\.dll'; then
    echo "$exe needs a DLL that Windows does not bring" >&2
    exit 1
  fi
done

# Both test runs run, and every failed test is named at the end (and added
# to the list test.sh gives in FAILED_TESTS).
failed=$build/failed-tests
rm -f "$failed"
status=0
ctest_naming_failures "$failed" "$build" --output-on-failure -j "$(nproc)" || status=1
if [ -n "$linux_build" ]; then
  ctest_naming_failures "$failed" "$linux_build" --output-on-failure -j "$(nproc)" -L windows || status=1
fi

bash "$top/scripts/windows-zip.sh" "$build"
if [ "$status" -ne 0 ]; then
  echo "windows.sh: these tests failed:" >&2
  sed 's/^/  /' "$failed" >&2
  [ -z "${FAILED_TESTS:-}" ] || sed 's/^/windows: /' "$failed" >>"$FAILED_TESTS"
fi
exit "$status"
