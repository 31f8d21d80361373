#!/usr/bin/env bash
# Makes the README's pictures: each program's result screen for its first
# worked example, and the menu, as docs/<Name>.svg, from the real programs
# in the 80x25 pseudo-terminal of the end-to-end tests.
#   bash scripts/pictures.sh                  build and write docs/*.svg
#   bash scripts/pictures.sh --check BUILD    fail when a picture is not what
#                                            the programs in BUILD show (the tests)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" = --check ]; then
  build=$2
  pictures=$(mktemp -d)
  trap 'rm -rf "$pictures"' EXIT
else
  source "$top/scripts/ensure-packages.sh"
  ensure_packages "${build_packages[@]}" "${test_packages[@]}"
  build="$top/build/test"
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" -j "$(nproc)" --target all
  pictures=$top/docs
  mkdir -p "$pictures"
fi

# Every program of the build's list, after the lines its first worked
# example types (none for the menu), each value with the decimal point the
# screens print their numbers with.
mapfile -t names <"$build/programs/program_names.txt"
for name in "${names[@]}"; do
  mapfile -t lines < <("$build/tests/worked_example" --typed "$name" | tr , .)
  "$build/tests/e2e/screen_picture" "$build/programs/$name" "$pictures/$name.svg" "${lines[@]}" >/dev/null
done

if [ "$pictures" != "$top/docs" ]; then
  stale=0
  for picture in "$pictures"/*.svg; do
    cmp -s "$picture" "$top/docs/$(basename "$picture")" || { echo "docs/$(basename "$picture") is stale: run bash scripts/pictures.sh" >&2; stale=1; }
  done
  exit $stale
fi
