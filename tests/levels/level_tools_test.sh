#!/usr/bin/env bash
# tikko-levels on files that are not what it expects, and on a full disk:
#   level_tools_test.sh TIKKO_LEVELS DEFAULT_SET SCRATCH
set -u
tool=$1 set=$2 dir=$3
rm -rf "$dir" && mkdir -p "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

# dump refuses what is not a level set, saying so, without printing levels;
# a FIFO does not block it (the test's time limit would stop a hang).
head -c 5000 /dev/urandom | tr -d '\000' >"$dir/text.set"
mkfifo "$dir/fifo.set"
for f in "$dir/text.set" "$dir/fifo.set" /dev/zero "$dir/missing.set"; do
  "$tool" dump "$f" >"$dir/out.txt" 2>"$dir/err.txt" && fail "dump of $f succeeded"
  grep -q "is not a level set" "$dir/err.txt" || fail "dump of $f did not say why: $(cat "$dir/err.txt")"
  [ ! -s "$dir/out.txt" ] || fail "dump of $f printed something"
done

# compile refuses a FIFO as its source instead of waiting on it.
"$tool" compile "$dir/fifo.set" "$dir/new.set" 2>"$dir/err.txt" && fail "compile of a FIFO succeeded"
[ ! -e "$dir/new.set" ] || fail "compile of a FIFO wrote a set"

# compile onto an existing set on a full disk (files may grow to 1 KB only)
# leaves the old set byte for byte, and nothing beside it.
"$tool" dump "$set" -o "$dir/default.lvl" || fail "dump of the default set failed"
cp "$set" "$dir/old.set"
cp "$set" "$dir/keep.set"
(trap '' XFSZ; ulimit -f 1; exec "$tool" compile "$dir/default.lvl" "$dir/old.set") 2>"$dir/err.txt" &&
  fail "compile on a full disk reported success"
grep -q "left as it was" "$dir/err.txt" || fail "no failure message: $(cat "$dir/err.txt")"
cmp -s "$dir/old.set" "$dir/keep.set" || fail "the old set was changed"
(trap '' XFSZ; ulimit -f 1; exec "$tool" dump "$set" -o "$dir/default.lvl") 2>/dev/null &&
  fail "dump on a full disk reported success"
cmp -s <("$tool" dump "$set") "$dir/default.lvl" || fail "the old dump was changed"
# An output that is a device, a FIFO, a folder or a dangling link, or a link
# to one of them, is refused with the usual message and left as it was; only
# a regular file (or a link to one, which stays a link) is replaced.
mknod "$dir/null" c 1 3 && mkfifo "$dir/out.fifo" && mkdir "$dir/folder" &&
  ln -s null "$dir/to-null" && ln -s missing/dir/x "$dir/dangling" &&
  cp "$set" "$dir/real.set" && ln -s real.set "$dir/to-real.set" || fail "scratch files"
for out in null out.fifo folder to-null dangling; do
  before=$(stat -c '%F %t %T %i' "$dir/$out")
  "$tool" dump "$set" -o "$dir/$out" 2>"$dir/err.txt" && fail "dump -o $out succeeded"
  grep -q "left as it was" "$dir/err.txt" || fail "dump -o $out: no failure message"
  "$tool" compile "$dir/default.lvl" "$dir/$out" 2>"$dir/err.txt" && fail "compile to $out succeeded"
  grep -q "left as it was" "$dir/err.txt" || fail "compile to $out: no failure message"
  [ "$(stat -c '%F %t %T %i' "$dir/$out")" = "$before" ] || fail "$out was changed"
done
"$tool" compile "$dir/default.lvl" "$dir/to-real.set" || fail "compile through a link failed"
[ -L "$dir/to-real.set" ] && cmp -s "$dir/real.set" "$set" || fail "the link was not kept"
# "-" and /dev/stdout are the standard output, written as a stream (here a
# pipe, which has no file behind it to replace).
for out in - /dev/stdout; do
  "$tool" dump "$set" -o "$out" | cmp -s - "$dir/default.lvl" || fail "dump -o $out"
  "$tool" compile "$dir/default.lvl" "$out" | cmp -s - "$set" || fail "compile to $out"
done
# A dump while the set is saved again and again (a new file renamed over it,
# as the editor saves) is the dump of one whole version, never a mix.
{ head -c 160 "$set"; for i in $(seq 50); do tail -c +161 "$set"; done; } >"$dir/a.set"
"$tool" dump "$dir/a.set" -o "$dir/a.lvl" || fail "dump of version a"
sed 's/^level "./level "X/' "$dir/a.lvl" >"$dir/b.lvl"
"$tool" compile "$dir/b.lvl" "$dir/b.set" && "$tool" dump "$dir/b.set" -o "$dir/b.lvl" ||
  fail "version b"
cmp -s "$dir/a.lvl" "$dir/b.lvl" && fail "the two versions are alike"
cp "$dir/a.set" "$dir/saved.set"
( for i in $(seq 200); do
    cp "$dir/b.set" "$dir/saving" && mv "$dir/saving" "$dir/saved.set"
    cp "$dir/a.set" "$dir/saving" && mv "$dir/saving" "$dir/saved.set"
  done ) &
saver=$!
while :; do
  "$tool" dump "$dir/saved.set" -o "$dir/now.lvl" || fail "a dump during the saves failed"
  cmp -s "$dir/now.lvl" "$dir/a.lvl" || cmp -s "$dir/now.lvl" "$dir/b.lvl" ||
    fail "a dump during the saves mixed the two versions"
  kill -0 "$saver" 2>/dev/null || break
done
wait "$saver"
rm -f "$dir"/a.* "$dir"/b.* "$dir/saved.set" "$dir/now.lvl"
rm -f "$dir/null"
leftovers=$(find "$dir" -name '.*.tikko-*' | wc -l)
[ "$leftovers" = 0 ] || fail "$leftovers new files left behind"
echo PASS
