#!/bin/sh
# Times the solver against the one it replaced, side by side on the same
# machine in one run: complete proofs on the open boards of bench_levels.lvl
# (four and five parts, and a few kinds of part and action) and the three
# default levels the old solver takes longest on. Prints for each search the
# seconds and peak memory of the old solver, of the new one on one thread and
# on THREADS threads, checks that all three give the same answer line, and
# ends with the totals and their ratios. The old solver is built from commit
# BASE of this repository into BUILD/solve-baseline the first time.
#   tests/solve/compare_solvers.sh [BUILD [THREADS [BASE]]]
# Not part of ./test.sh: it takes a few minutes. The six-part proof
# ("Open six curves") is timed on THREADS threads only with SIX=1.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
threads=${2:-8}
base=${3:-4b7860ec8122eda44deca7c0901a2c335d62d02e}
new=$build/tools/solve/tikko-solve
work=$build/solve-baseline
old=$work/build/tools/solve/tikko-solve
[ -x "$new" ] || { echo "build tikko-solve first ($new)" >&2; exit 3; }

if [ ! -x "$old" ]; then
  echo "building the old solver from $base ..." >&2
  rm -rf "$work" && mkdir -p "$work/src"
  git -C "$root" archive "$base" | tar -x -C "$work/src"
  cmake -S "$work/src" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$work/build" -j6 --target tikko-solve >/dev/null
fi
"$build/tools/levels/tikko-levels" compile "$root/tests/solve/bench_levels.lvl" "$work/bench.set" >/dev/null
defaults=$build/game/default.set

# run LABEL BINARY SET INDEX [OPTIONS]: "answer seconds kilobytes" on stdout.
run() {
  out=$(/usr/bin/time -f "%e %M" -o "$work/time.txt" "$2" "$3" "$4" ${5:-} 2>/dev/null | head -n 1 | tr " " _) || true
  echo "$out $(cat "$work/time.txt" | tail -n 1)"
}

levels() { echo $(( ($(stat -c %s "$1") - 160) / 1328 )); }

# The three default levels the old solver is slowest on.
slowest=$(i=0; n=$(levels "$defaults"); while [ $i -lt $n ]; do
  set -- $(run old "$old" "$defaults" $i); echo "$2 $i"; i=$((i + 1)); done |
  sort -g | tail -n 3 | awk '{print $2}')

searches="$(i=0; while [ $i -lt 5 ]; do echo "bench $i"; i=$((i + 1)); done)
$(for i in $slowest; do echo "default $i"; done)"

printf '%-28s %8s %8s %8s | %8s %8s | %s\n' search old-s new1-s "new$threads-s" old-MB new1-MB answer
echo "$searches" | {
  to=0; t1=0; tn=0; mo=0; m1=0; bad=0
  while read -r which index; do
    set_file=$work/bench.set
    [ "$which" = default ] && set_file=$defaults
    name=$("$build/tools/levels/tikko-levels" dump "$set_file" -o "$work/dump.lvl" >/dev/null &&
           grep '^level ' "$work/dump.lvl" | sed -n "$((index + 1))p" | cut -d'"' -f2)
    set -- $(run old "$old" "$set_file" "$index"); ao=$1; so=$2; ko=$3
    set -- $(run new1 "$new" "$set_file" "$index" "--threads 1"); a1=$1; s1=$2; k1=$3
    set -- $(run new "$new" "$set_file" "$index" "--threads $threads"); an=$1; sn=$2
    answer=$ao
    if [ "$ao" != "$a1" ] || [ "$ao" != "$an" ]; then answer="DIFFER: $ao $a1 $an"; bad=1; fi
    printf '%-28s %8.2f %8.2f %8.2f | %8.1f %8.1f | %s\n' "$name" "$so" "$s1" "$sn" \
      "$(echo "$ko / 1024" | bc -l)" "$(echo "$k1 / 1024" | bc -l)" "$answer"
    to=$(echo "$to + $so" | bc -l); t1=$(echo "$t1 + $s1" | bc -l); tn=$(echo "$tn + $sn" | bc -l)
    mo=$((mo + ko)); m1=$((m1 + k1))
  done
  printf '%-28s %8.2f %8.2f %8.2f | %8.1f %8.1f |\n' total "$to" "$t1" "$tn" \
    "$(echo "$mo / 1024" | bc -l)" "$(echo "$m1 / 1024" | bc -l)"
  printf 'old / new on 1 thread: %.2f times the speed; 1 / %s threads: %.2f; memory old / new: %.2f\n' \
    "$(echo "$to / $t1" | bc -l)" "$threads" "$(echo "$t1 / $tn" | bc -l)" "$(echo "$mo / $m1" | bc -l)"
  exit $bad
}
if [ "${SIX:-0}" = 1 ]; then
  set -- $(run new "$new" "$work/bench.set" 5 "--threads $threads")
  echo "Open six curves, complete, $threads threads: $1 in $2 s, $(echo "$3 / 1024" | bc -l | cut -c1-6) MB"
fi
