#!/usr/bin/env bash
# What the level tools must never destroy: a read-only output is left as it
# was, both for root (a file without any write bit) and, through setpriv,
# for an ordinary user who may write the folder but not the file; and a
# user's own file named like an earlier version's leftover survives a save
# beside it.
#   kept_files_test.sh TIKKO_LEVELS DEFAULT_SET SCRATCH
tool=$1 set=$2 dir=$3
fail() { echo "FAIL kept_files: $*"; exit 1; }
rm -rf "$dir" && mkdir -p "$dir" || fail "no scratch folder"

# Read-only, as root: no write bit at all.
echo "read only" >"$dir/ro.txt"
chmod 0444 "$dir/ro.txt"
"$tool" dump "$set" -o "$dir/ro.txt" 2>"$dir/err.txt" && fail "a dump over a 0444 file answered success"
[ "$(cat "$dir/ro.txt")" = "read only" ] || fail "root replaced a 0444 file"
[ "$(stat -c %a "$dir/ro.txt")" = 444 ] || fail "the read-only file's mode changed"

# Read-only, as an ordinary user who owns the folder but not the file.
if command -v setpriv >/dev/null && [ "$(id -u)" = 0 ]; then
  mkdir "$dir/user" && chown nobody: "$dir/user" && chmod 0755 "$dir"
  cp "$set" "$dir/user/d.set" && chmod 0644 "$dir/user/d.set"
  echo "not yours" >"$dir/user/ro.txt"
  chmod 0644 "$dir/user/ro.txt"  # root's, so the user may not write it
  as_user() { setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }
  as_user "$tool" dump "$dir/user/d.set" -o "$dir/user/ro.txt" 2>"$dir/err.txt" &&
    fail "an ordinary user's dump over a file they may not write answered success"
  [ "$(cat "$dir/user/ro.txt")" = "not yours" ] || fail "an ordinary user replaced a file they may not write"
  echo "read only" >"$dir/user/own.txt"
  chown nobody: "$dir/user/own.txt" && chmod 0444 "$dir/user/own.txt"
  as_user "$tool" dump "$dir/user/d.set" -o "$dir/user/own.txt" 2>"$dir/err.txt" &&
    fail "an ordinary user's dump over their own 0444 file answered success"
  [ "$(cat "$dir/user/own.txt")" = "read only" ] || fail "an ordinary user replaced their own 0444 file"
  as_user "$tool" dump "$dir/user/d.set" -o "$dir/user/new.txt" || fail "an ordinary user could not write a new file"
  [ -s "$dir/user/new.txt" ] || fail "the ordinary user's new file is empty"
else
  echo "(no setpriv, or not root: the ordinary user's case is not run)"
fi

# A user's own files named like leftovers survive a save beside them.
"$tool" dump "$set" -o "$dir/levels.lvl" || fail "no dump"
echo notes >"$dir/levels.set.new-backup"
echo more >"$dir/levels.set.new-AbC123"
echo hidden >"$dir/.levels.set.tikko-mine"
"$tool" compile "$dir/levels.lvl" "$dir/levels.set" || fail "no compile"
"$tool" compile "$dir/levels.lvl" "$dir/levels.set" || fail "no second compile"
[ "$(cat "$dir/levels.set.new-backup")" = notes ] || fail "the user's levels.set.new-backup was removed"
[ "$(cat "$dir/levels.set.new-AbC123")" = more ] || fail "the user's levels.set.new-AbC123 was removed"
[ "$(cat "$dir/.levels.set.tikko-mine")" = hidden ] || fail "the user's .levels.set.tikko-mine was removed"
leftovers=$(find "$dir" -name '.*.tikko-??????' | wc -l)
[ "$leftovers" = 0 ] || fail "$leftovers new files left behind"
echo PASS
