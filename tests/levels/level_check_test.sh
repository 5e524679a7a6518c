#!/usr/bin/env bash
# tikko-levels check and passwords on sources and sets this test writes:
#   level_check_test.sh TIKKO_LEVELS SCRATCH
set -u
tool=$1 dir=$2
rm -rf "$dir" && mkdir -p "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

# A level with the start at 2 3 and the exit at 12 10, then its closing lines.
level() {
  echo "level \"$1\""
  for y in $(seq 0 13); do
    row=""
    for x in $(seq 0 15); do
      cell=.
      [ "$x $y" = "2 3" ] && cell='S>11'
      [ "$x $y" = "12 10" ] && cell='E>11'
      row="$row $cell"
    done
    echo "$row"
  done
  shift
  printf '%s\n' "$@"
}

{
  echo 'set "Check"'
  level "Good" 'tool C11 2' 'needs C11' 'place C711 8 3' 'place CL11 8 10'       # lines 2..20
} >"$dir/good.lvl"
"$tool" check "$dir/good.lvl" >"$dir/out.txt" 2>&1 || fail "a good source failed: $(cat "$dir/out.txt")"
grep -qx "$dir/good.lvl: 1 level checked, all hold" "$dir/out.txt" || fail "summary: $(cat "$dir/out.txt")"

# Level 1 has a curve moved by one cell, level 2 a part on the start cell,
# level 3 a needs line naming a tool it can do without; level 0 holds.
{
  echo 'set "Check"'
  level "Good" 'tool C11 2' 'needs C11' 'place C711 8 3' 'place CL11 8 10'       # 2..20
  level "Moved" 'tool C11 2' 'needs C11' 'place C711 8 3' 'place CL11 9 10'      # 21..39
  level "On start" 'tool C11 3' 'place C711 8 3' 'place CJ11 2 3'                # 40..56
  level "Spare" 'tool C11 2' 'tool B11 1' 'needs C11 B11' 'place C711 8 3' 'place CL11 8 10'  # 58..76
} >"$dir/bad.lvl"
"$tool" check "$dir/bad.lvl" >"$dir/out.txt" 2>"$dir/err.txt"
rc=$?
[ "$rc" = 1 ] || fail "a failing source gave exit $rc: $(cat "$dir/out.txt" "$dir/err.txt")"
cat >"$dir/expected.txt" <<END
$dir/bad.lvl:39: level 1 "Moved": the place lines do not solve the level: the run fails after
$dir/bad.lvl:57: level 2 "On start": CJ11 at 2 3: the cell is not free (a part of the level, locked)
$dir/bad.lvl:75: level 3 "Spare": needs B11: the level is solvable without it, with 2 parts
$dir/bad.lvl: 4 levels checked, 3 fail
END
[ "$(wc -l <"$dir/out.txt")" = 4 ] || fail "not one line per failing level: $(cat "$dir/out.txt")"
while IFS= read -r want; do
  grep -qF "$want" "$dir/out.txt" || fail "missing '$want' in: $(cat "$dir/out.txt")"
done <"$dir/expected.txt"

# A source that does not parse names its line; bad usage and unreadable files give 3.
{ echo 'set "Check"'; echo 'level "Cut"'; echo '. . .'; } >"$dir/cut.lvl"
"$tool" check "$dir/cut.lvl" >"$dir/out.txt" 2>&1
[ $? = 1 ] || fail "a source that does not parse did not fail"
grep -q "^$dir/cut.lvl:3: a board row needs 16 cell tokens" "$dir/out.txt" || fail "parse: $(cat "$dir/out.txt")"
mkfifo "$dir/fifo.lvl"
for args in "check" "check $dir/good.lvl extra" "check $dir/missing.lvl" "check $dir/fifo.lvl" "checks $dir/good.lvl"; do
  # shellcheck disable=SC2086
  "$tool" $args >/dev/null 2>&1
  rc=$?
  [ "$rc" = 3 ] || fail "'$args' gave exit $rc, not 3"
done

# Passwords: one line per level with its number, password and name (the
# unit tests check the passwords open those levels).
# (compile takes a solution that does not solve, so "Moved" compiles.)
{
  echo 'set "Check"'
  level "Good" 'tool C11 2' 'place C711 8 3' 'place CL11 8 10'
  level "Moved" 'tool C11 2' 'place C711 8 3' 'place CL11 9 10'
  level "Third" 'tool C11 2'
} >"$dir/three.lvl"
"$tool" compile "$dir/three.lvl" "$dir/three.set" || fail "compile failed"
"$tool" passwords "$dir/three.set" >"$dir/pw.txt" || fail "passwords failed"
[ "$(wc -l <"$dir/pw.txt")" = 3 ] || fail "passwords: $(cat "$dir/pw.txt")"
grep -Eq '^2 [A-Z0-9]{10} "Third"$' "$dir/pw.txt" || fail "passwords: $(cat "$dir/pw.txt")"
"$tool" passwords "$dir/bad.lvl" >/dev/null 2>&1 && fail "passwords of a source succeeded"
echo PASS
