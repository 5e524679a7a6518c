#!/usr/bin/env bash
# The game's manual page says what the README says: every exit code of the
# README's table is in its EXIT STATUS, and the board screen's help and menu
# keys are named as the game has them (H shows the help, F1 opens the menu).
#   manual_page_test.sh TIKKO_6 README
set -u
page=$1 readme=$2
fail() { echo "FAIL: $*"; exit 1; }
[ -f "$page" ] && [ -f "$readme" ] || fail "missing $page or $readme"

text=$(LC_ALL=C MANWIDTH=200 man -l "$page" 2>/dev/null | col -b | tr -s ' \n' '  ')
[ -n "$text" ] || fail "$page does not render"
status=${text#*EXIT STATUS}
status=${status%%SEE ALSO*}

# The README's table: rows of "| CODE | message | meaning |" after its heading.
codes=$(sed -n '/^## Exit codes/,/^## /p' "$readme" | sed -n 's/^| \([0-9]\+\) |.*/\1/p')
[ -n "$codes" ] || fail "no exit codes found in $readme"
for code in $codes; do
  case " $status " in
    *" $code "*|*"$code when"*|*" $code,"*|*" $code;"*) ;;
    *) fail "exit code $code of the README is not in the manual page: $status" ;;
  esac
done

# One sentence of the page names the board screen's keys.
keys=$(printf '%s\n' "$text" | tr '.' '\n' | grep 'board screen')
case $keys in *"F1 opens the help"*) fail "the page says F1 opens the help: $keys" ;; esac
case $keys in *"H "*help*) ;; *) fail "the page does not say H shows the help: $keys" ;; esac
case $keys in *F1*menu*) ;; *) fail "the page does not say F1 opens the menu: $keys" ;; esac
echo PASS
