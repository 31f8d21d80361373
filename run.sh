#!/usr/bin/env bash
# Builds the suite and starts the menu, or one program by name: bash run.sh Rectsec
set -euo pipefail
top=$(cd "$(dirname "$0")" && pwd)
source "$top/scripts/ensure-packages.sh"

programs=$(cd "$top/programs" && ls -d [A-Z]*/ | tr -d / | tr '\n' ' ')
name=${1:-Holzbau}
if [ ! -d "$top/programs/$name" ]; then
  echo "usage: bash run.sh [program]   (without a name: the menu Holzbau)" >&2
  echo "programs: $programs" >&2
  exit 2
fi

ensure_packages "${build_packages[@]}"
cmake -S "$top" -B "$top/build/run" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
# The menu starts the programs built beside it.
target=$name
[ "$name" = Holzbau ] && target=all
cmake --build "$top/build/run" --target "$target" -j "$(nproc)"
exec "$top/build/run/programs/$name"
