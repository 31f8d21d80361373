#!/usr/bin/env bash
# Makes the README's pictures: each program's result screen for its first
# worked example, and the menu, as docs/<Name>.svg, from the real programs
# in the 80x25 pseudo-terminal of the end-to-end tests.
#   bash scripts/pictures.sh                  build and write docs/*.svg
#   bash scripts/pictures.sh --check BUILD    fail when a picture is not what
#                                            the programs in BUILD show (the tests)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

# The lines typed up to the result screen, split by '|' (an empty field is
# Enter alone, as for a sketch shown first): each program's first worked
# example, as its program test types it.
declare -A inputs=(
  [Holzbau]=""
  [Colum1]="2|20|10|50"
  [Colum2]="3|20|10|50"
  [Colum3]="|3|20|12|50|2"
  [Colum4]="|3|24|16|40|5|2|3|0.5"
  [Notch1]="14|10|16|30"
  [Notch2]="14|10|16|30"
  [Notch3]="14|10|16|30"
  [Joist1]="80|2|2|4|20|10"
  [Joist2]="2|10|4|20|10"
  [Canti1]="2|2|20|10"
  [Rafter1]="0.55|0.2|0.2|35|4|80|20|10"
  [Compo1]="||1|10|10|4|1.6|10"
  [Rectsec]="20|10|6"
  [Roundsec]="20|6"
)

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

for folder in "$top"/programs/[A-Z]*/; do
  name=$(basename "$folder")
  if [ ! -v "inputs[$name]" ]; then
    echo "no worked example for $name: add its typed lines to $0" >&2
    exit 1
  fi
  lines=()
  [ -n "${inputs[$name]}" ] && IFS='|' read -r -a lines <<<"${inputs[$name]}|"
  "$build/tests/e2e/screen_picture" "$build/programs/$name" "$pictures/$name.svg" "${lines[@]}" >/dev/null
done

if [ "$pictures" != "$top/docs" ]; then
  stale=0
  for picture in "$pictures"/*.svg; do
    cmp -s "$picture" "$top/docs/$(basename "$picture")" || { echo "docs/$(basename "$picture") is stale: run bash scripts/pictures.sh" >&2; stale=1; }
  done
  exit $stale
fi
