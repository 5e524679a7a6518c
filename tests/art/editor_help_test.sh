#!/usr/bin/env bash
# The editor's help page names every item of the editor's menu: each button
# label of the menu's dialog has its own line in the help's menu section.
#   editor_help_test.sh SOURCE_DIR
set -u
src=$1
fail() { echo "FAIL: $*"; exit 1; }
labels=$(sed -n 's/.*BOARD_BUTTON([^"]*"\([^"]*\)").*/\1/p' "$src/src/screen/editormenu.cpp")
[ -n "$labels" ] || fail "no menu items found in editormenu.cpp"
help=$(sed -n '/EditorHelp\[\] = {/,/nullptr};/p' "$src/tools/makedat/helppics.cpp")
[ -n "$help" ] || fail "no editor help found in helppics.cpp"
while IFS= read -r label; do
  grep -qF "\"$label|" <<<"$help" || fail "the editor's help does not name its menu item \"$label\""
done <<<"$labels"
echo PASS
