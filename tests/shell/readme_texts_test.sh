#!/usr/bin/env bash
# The README tells what the editor does with unsaved changes as the game
# does it: it quotes the question the game asks, with the game's answers,
# and never says that closing the window or leaving the level loses them.
#   readme_texts_test.sh SOURCE_DIR
set -u
src=$1
fail() { echo "FAIL: $*"; exit 1; }
readme=$(tr -s ' \n' '  ' <"$src/README.md")
asking=$(grep -h -A1 '"Save the changes' "$src"/src/screen/*.cpp)
question=$(printf '%s\n' "$asking" | sed -n 's/[^"]*"\(Save the changes[^"]*\)".*/\1/p' | head -n 1)
[ -n "$question" ] || fail "the editor's question is not found in the sources"
case $readme in *"\"$question\""*) ;; *) fail "the README does not quote \"$question\"" ;; esac
for answer in Save Discard Cancel; do
  grep -q "\"$answer\"" <<<"$asking" || fail "the game's question has no \"$answer\""
  case $readme in *"$question\": "*"\"$answer\""*) ;; *) fail "the README does not name \"$answer\"" ;; esac
done
case $readme in *"not saved are lost"*) fail "the README says unsaved changes are lost" ;; esac
echo PASS
