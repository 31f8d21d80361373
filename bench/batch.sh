#!/usr/bin/env bash
# Scripted runs measured: cases per second for every program on its first
# worked example, then Colum2's CSV on 200,000 varied cases side by side,
# in the same run, with bench/colum2.awk doing the same arithmetic on the
# same file. Fails when the batch is slower than the awk script. Last, the
# peak memory of Colum2 on 10^4 and on 10^6 cases: a run reads, computes
# and writes line by line, so it fails when the larger run needs more than
# a megabyte beyond the smaller.
#   bash bench/batch.sh [CASES]        (CASES per program, default 50000)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/ensure-packages.sh"

ensure_packages "${build_packages[@]}" "${test_packages[@]}" mawk time
build=$top/build/bench-batch
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
# The programs and the tool that gives each one's first worked example;
# none of the tests.
mapfile -t names <"$build/programs/program_names.txt"
cmake --build "$build" -j "$(nproc)" --target "${names[@]}" worked_example >/dev/null
programs=$build/programs
cases=${1:-50000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Seconds of the command, to the millisecond.
seconds() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null || true
  end=$(date +%s%N)
  awk -v ns=$((end - start)) 'BEGIN { printf "%.3f", ns / 1e9 }'
}

printf '%-9s %12s\n' Programm "Fälle/s"
# Every program with a scripted run (the menu has none), by name, on its
# first worked example.
for name in $(printf '%s\n' "${names[@]}" | sort); do
  example=$("$build/tests/worked_example" "$name")
  [ -n "$example" ] || continue
  awk -v line="$example" -v n="$cases" 'BEGIN { for (i = 0; i < n; i++) print line }' >"$work/$name.txt"
  s=$(seconds "$programs/$name" --batch "$work/$name.txt" --format=csv)
  awk -v name="$name" -v n="$cases" -v s="$s" 'BEGIN { printf "%-9s %12.0f\n", name, n / s }'
done

# 200,000 columns of every height, section and load, as a parameter study has them.
awk 'BEGIN { srand(1); for (n = 0; n < 200000; n++)
  printf "%.2f;%d;%d;%.1f\n", 2 + 3 * rand(), 16 + 2 * int(5 * rand()), 10 + 2 * int(3 * rand()), 20 + 60 * rand() }' \
  >"$work/columns.txt"
batch=$(seconds "$programs/Colum2" --batch "$work/columns.txt" --format=csv)
script=$(seconds awk -f "$top/bench/colum2.awk" "$work/columns.txt")
echo
echo "Colum2, 200000 Fälle als CSV: --batch ${batch} s, awk ${script} s"
if awk -v b="$batch" -v a="$script" 'BEGIN { exit !(b > a) }'; then
  echo "the batch is slower than the awk script" >&2
  exit 1
fi

# The calculation sheet of 10,000 of those columns: fails at 3 s.
head -n 10000 "$work/columns.txt" >"$work/sheet.txt"
sheet=$(seconds "$programs/Colum2" --batch "$work/sheet.txt" --format=rechenblatt)
echo "Colum2, 10000 Fälle als Rechenblatt: ${sheet} s"
if awk -v s="$sheet" 'BEGIN { exit !(s >= 3) }'; then
  echo "the calculation sheet is too slow" >&2
  exit 1
fi

# Peak resident memory in kB of Colum2 on that many of the varied columns.
peak_kb() {
  awk -v n="$1" 'BEGIN { srand(2); for (i = 0; i < n; i++)
    printf "%.2f;%d;%d;%.1f\n", 2 + 3 * rand(), 16 + 2 * int(5 * rand()), 10 + 2 * int(3 * rand()), 20 + 60 * rand() }' \
    >"$work/memory.txt"
  /usr/bin/time -f %M -o "$work/peak" "$programs/Colum2" --batch "$work/memory.txt" --format=csv >/dev/null 2>&1 || true
  tail -n 1 "$work/peak"
}
small=$(peak_kb 10000)
large=$(peak_kb 1000000)
echo "Colum2, größter Speicher: 10^4 Fälle ${small} kB, 10^6 Fälle ${large} kB"
if [ "$large" -gt $((small + 1024)) ]; then
  echo "memory grows with the number of cases" >&2
  exit 1
fi

# The design mode: 10,000 floor joists of varied spacing, load and span,
# each line trying the section list lightest first until it has the chosen
# section and three more. Fails when a line takes 5 ms or the 10,000 lines
# 5 s.
awk 'BEGIN { srand(4); for (n = 0; n < 10000; n++)
  printf "%d;%.1f;%.1f;%.2f\n", 60 + 10 * int(5 * rand()), 0.5 + 1.5 * rand(), 1 + 2 * rand(), 2.5 + 2.5 * rand() }' \
  >"$work/joists.txt"
one=$(seconds "$programs/Joist1" --bemessen --werte "80;2;2;4" --format=csv)
all=$(seconds "$programs/Joist1" --bemessen "$work/joists.txt" --format=csv)
echo "Joist1 --bemessen: eine Zeile ${one} s, 10000 Zeilen ${all} s"
if awk -v one="$one" -v all="$all" 'BEGIN { exit !(one >= 0.005 || all >= 5) }'; then
  echo "the design mode is too slow" >&2
  exit 1
fi
