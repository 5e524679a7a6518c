#!/usr/bin/env bash
# Every set dumps to a source that compiles back to the same bytes, at any
# size: a 20,000-level set of the default levels and of levels whose text is
# as long as a level's text can be (every cell an unknown code, every tool and
# action at its largest, every byte of the name escaped).
#   large_round_trip_test.sh TIKKO_LEVELS DEFAULT_SET SCRATCH
set -u
tool=$1 set=$2 dir=$3
rm -rf "$dir" && mkdir -p "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }
repeat() {  # repeat FILE N: the file's bytes N times
  local i
  for ((i = 0; i < $2; i++)); do cat "$1"; done
}

# The longest level: 224 cells of -2147483648, 49 kinds of 99 tools with
# action 18, a name of 39 bytes 0xff.
printf '\x00\x00\x00\x80' >"$dir/cell"
printf '\x63\x00\x00\x00\x12\x00\x00\x00' >"$dir/tool"
{
  repeat "$dir/cell" 224
  repeat "$dir/tool" 49
  head -c 39 /dev/zero | tr '\0' '\377'; printf '\0'
} >"$dir/longest.rec"
[ "$(stat -c %s "$dir/longest.rec")" = 1328 ] || fail "the longest record is not 1328 bytes"
tail -c +161 "$set" >"$dir/default.recs"
per=$(( $(stat -c %s "$dir/default.recs") / 1328 ))
{
  head -c 160 "$set"
  repeat "$dir/default.recs" $((19000 / per))
  repeat "$dir/longest.rec" $((20000 - 19000 / per * per))
} >"$dir/big.set"
[ $(( ($(stat -c %s "$dir/big.set") - 160) / 1328 )) = 20000 ] || fail "the set is not 20,000 levels"

"$tool" dump "$dir/big.set" -o "$dir/big.lvl" || fail "dump failed"
"$tool" compile "$dir/big.lvl" "$dir/back.set" || fail "compile of the dump failed"
cmp -s "$dir/big.set" "$dir/back.set" || fail "the compiled set differs from the dumped one"

# The text of the longest level, against the source limit of four times the
# largest set: the dump of the largest set compiles too.
{ head -c 160 "$set"; cat "$dir/longest.rec"; } >"$dir/one.set"
head -c 160 "$set" >"$dir/head.set"
"$tool" dump "$dir/one.set" -o "$dir/one.lvl" && "$tool" dump "$dir/head.set" -o "$dir/head.lvl" ||
  fail "dump of the longest level failed"
text=$(( $(stat -c %s "$dir/one.lvl") - $(stat -c %s "$dir/head.lvl") ))
[ $((text * 10)) -le $((1328 * 36)) ] || fail "a level's text takes $text bytes, over 3.6 times its record"
rm -f "$dir"/*.set "$dir"/*.lvl
echo PASS
