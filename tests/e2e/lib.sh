# Helpers for whole-program tests: the real game under Xvfb, driven by xdotool.
#
# Source this file from a test script, then call e2e_init first:
#
#   . "$(dirname "$0")/lib.sh"
#   e2e_init "$@"            # args: GAME_DIR [BUILD_DIR]; or the env vars below
#
# Environment (set by tests/e2e/CMakeLists.txt, or pass as arguments):
#   TIKKO_GAME_DIR   the ready game folder (tikko, tikko.dat, ...)
#   TIKKO_BUILD_DIR  the build folder
#   TIKKO_E2E_TOOLS  folder of the test helper programs (e2e_dat_entry)
#   E2E_KEEP=1       keep the scratch folder (screenshots, console output)
#   E2E_PIECE        run only this piece of a test made of pieces (below)
#   TIKKO_TEST_DISPLAY  the display number to try first for our Xvfb (default
#                    90); busy numbers are skipped upwards, so runs side by
#                    side on one machine can be given ranges of their own
#   E2E_SCREEN=WxH   size of the Xvfb screen (default 640x480); set it before
#                    e2e_start_xvfb
#   E2E_WINDOW_NAME  the title of the window the test waits for (default
#                    "Mr. Tikko"; a tool of its own names its own)
#
# Values set for the test:
#   E2E_WORK     scratch working folder; the game runs there
#   E2E_DISPLAY  the X display of our Xvfb (":N"), empty before e2e_start_xvfb
#   GAME_PID     process id of the running game, GAME_RC its exit code
#   GAME_OUT, GAME_ERR   files holding the game's stdout and stderr
#
# Functions (every timeout is in seconds; each answers 0 on success):
#   e2e_init ARGS           check the game folder, make E2E_WORK with the game's
#                           data files copied in, install the cleanup trap
#   e2e_start_xvfb          start Xvfb of E2E_SCREEN (640x480) x24 on a free
#                           display (from :$TIKKO_TEST_DISPLAY, else :90, up),
#                           locked for this test, and wait until it answers;
#                           every test takes its display from here
#   e2e_stop_xvfb           end our Xvfb and let its display go (cleanup does
#                           it too; a test starting servers in turn calls it)
#   e2e_start_game ARGS...  start "tikko ARGS" in E2E_WORK on our display
#   e2e_start_program PROGRAM ARGS...   the same for another program (a tool)
#   e2e_start_game_headless ARGS...   the same with DISPLAY unset
#   e2e_wait_window [T]     wait for the game's window ($E2E_WINDOW_NAME), focus it
#   e2e_wait_exit [T]       wait for the game to end; sets GAME_RC
#   e2e_wait_for T CMD...   run CMD every 0.2 s until it succeeds or T runs out
#   e2e_wait_file FILE [T]  wait until FILE (relative to E2E_WORK) exists
#   e2e_wait_shot FILE [T]  wait until the game's screenshot FILE (relative to
#                           E2E_WORK) is there and has stopped growing
#   e2e_key KEY...          xdotool key --delay 80 KEY... (e.g. Escape Return)
#   e2e_move X Y            move the pointer to screen pixel (X, Y)
#   e2e_click X Y [BUTTON] [HOLD]   move there and hold the button (default 1)
#                           HOLD seconds (default 0.1)
#   e2e_press_at X Y [TRY]  rest the pointer on (X, Y), so that the game has seen
#                           it arrive, and click there; try 2 and 3 of a retry
#                           hold the button longer (0.3 and 0.6 s), so that a
#                           game starved on a busy machine still sees it down
#   e2e_close_window        press the close button of the game's window
#   e2e_capture NAME        screenshot into E2E_WORK/NAME.rgb (raw RGB of the screen)
#   e2e_png NAME            capture NAME as E2E_WORK/NAME.png, for people to look
#                           at (a kept scratch folder gets one for every capture)
#   e2e_pixel NAME X Y      print "R G B" of pixel (X, Y) of capture NAME
#   e2e_region_diff A B X Y W H   print how many pixels of the rectangle
#                           differ between captures A and B
#   e2e_wait_steady NAME [T [X Y W H]]   wait until two captures 0.4 s apart
#                           agree (a dialog drawn whole, a paused run at rest),
#                           in the rectangle when one is given; keeps the
#                           picture as capture NAME
#   e2e_rest_pointer X Y    move the pointer to (X, Y) and give the game the
#                           moment it takes to see it arrive (below)
#   e2e_wait_out [S]        wait S seconds (default 1) for something that must
#                           NOT happen (below)
#   e2e_wait_menu [T]       wait until the screen shows a steady, non-blank
#                           picture (the main menu after start-up)
#   e2e_wait_region_change BASE X Y W H [T]   capture "now" until the
#                           rectangle differs from capture BASE
#   e2e_wait_region_equal BASE X Y W H [T]    capture "now" until the
#                           rectangle equals capture BASE again
#   e2e_start_at_menu ARGS...   start the game, wait for its menu, rest the
#                           pointer at (40, 40) and capture the menu as "menu"
#   e2e_click_until_change BASE X Y AX AY AW AH   rest the pointer on (X, Y),
#                           click, and wait until the rectangle AX AY AW AH
#                           differs from capture BASE; five tries, as a click
#                           the game has seen under the pointer is still lost
#                           now and then (more often on a busy machine)
#   e2e_fail MESSAGE        print MESSAGE and the game's console, exit 1
#   e2e_piece NAME          true when the test runs piece NAME: each piece
#                           when E2E_PIECE is unset (the whole test in one
#                           go, as by hand), else only the one it names
#   e2e_pass                print "PASS <test name>" and exit 0
#
# Fixed waits: every wait for something to happen is for a condition, with a
# time limit. Two waits cannot be: e2e_wait_out, for what must not happen (a
# key that does nothing, a click that places nothing), where no picture shows
# that it never will; and e2e_rest_pointer, as the game reads the pointer at
# its own pace and nothing on the screen tells that it has (focus follows the
# pointer, the menu lights the button under it). A longer wait-out on a slow
# machine only finds a fault later; it never lets a wrong game pass.
#
# Pieces: a long test with a line starting "# pieces:" followed by names
# is registered with CTest once per piece (e2e_NAME_PIECE, E2E_PIECE set), so
# its pieces run side by side. Each piece guarded by e2e_piece starts from
# what the test's common part set up, never from another piece's end.
#
# Cleanup (trap on exit): the game and Xvfb that this test started are ended
# by their process ids, the display lock is let go, and E2E_WORK is deleted
# unless the test failed or E2E_KEEP=1.

set -u

E2E_NAME=$(basename "$0" .sh)${E2E_PIECE:+_$E2E_PIECE}
E2E_PIECE_RAN=0
E2E_WORK=""
E2E_DISPLAY=""
E2E_XVFB_PID=""
E2E_LOCK_FD=""
E2E_WINDOW_NAME=${E2E_WINDOW_NAME:-Mr. Tikko}
GAME_PID=""
GAME_RC=""
GAME_OUT=""
GAME_ERR=""
E2E_FAILED=0
E2E_SCREEN=${E2E_SCREEN:-640x480}
e2e_screen_size() {
  E2E_SCREEN_W=${E2E_SCREEN%x*}
  E2E_SCREEN_H=${E2E_SCREEN#*x}
  E2E_SCREEN_BYTES=$((E2E_SCREEN_W * E2E_SCREEN_H * 3))
}
e2e_screen_size

e2e_cleanup() {
  if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
    kill "$GAME_PID" 2>/dev/null
    e2e_wait_for 2 e2e_game_gone || kill -9 "$GAME_PID" 2>/dev/null
  fi
  e2e_stop_xvfb
  if [ -n "$E2E_WORK" ] && [ -d "$E2E_WORK" ]; then
    if [ "$E2E_FAILED" = 1 ] || [ "${E2E_KEEP:-0}" = 1 ]; then
      local capture
      for capture in "$E2E_WORK"/*.rgb; do
        [ -f "$capture" ] && e2e_png "$(basename "$capture" .rgb)"
      done
      echo "scratch folder kept: $E2E_WORK"
    else
      rm -rf "$E2E_WORK"
    fi
  fi
}

e2e_game_gone() { ! kill -0 "$GAME_PID" 2>/dev/null; }

e2e_fail() {
  E2E_FAILED=1
  echo "FAIL $E2E_NAME: $*"
  if [ -n "$GAME_OUT" ] && [ -f "$GAME_OUT" ]; then
    echo "--- game stdout:"; cat "$GAME_OUT"
    echo "--- game stderr (last lines):"; tail -n 20 "$GAME_ERR"
  fi
  e2e_describe_state
  exit 1
}

# What a failure needs to be understood: where the pointer and the game's
# window are, and what the game process was doing.
e2e_describe_state() {
  [ -n "$E2E_DISPLAY" ] || return 0
  echo "--- pointer: $(DISPLAY=$E2E_DISPLAY xdotool getmouselocation 2>&1)"
  local window
  window=$(e2e_game_window)
  [ -n "$window" ] && echo "--- window: $(DISPLAY=$E2E_DISPLAY xdotool getwindowgeometry "$window" 2>&1 | tr '\n' ' ')"
  if [ -n "$GAME_PID" ] && [ -r "/proc/$GAME_PID/status" ]; then
    echo "--- game: $(grep -E '^(State|Threads)' "/proc/$GAME_PID/status" | tr '\n' ' ')" \
      "waiting in $(cat "/proc/$GAME_PID/wchan" 2>/dev/null)"
  fi
  return 0
}

e2e_piece() {
  [ -z "${E2E_PIECE:-}" ] || [ "$E2E_PIECE" = "$1" ] || return 1
  E2E_PIECE_RAN=1
}

e2e_pass() {
  [ -z "${E2E_PIECE:-}" ] || [ "$E2E_PIECE_RAN" = 1 ] || e2e_fail "the test has no piece '$E2E_PIECE'"
  echo "PASS $E2E_NAME"
  exit 0
}

e2e_init() {
  TIKKO_GAME_DIR=${1:-${TIKKO_GAME_DIR:-}}
  TIKKO_BUILD_DIR=${2:-${TIKKO_BUILD_DIR:-}}
  TIKKO_E2E_TOOLS=${TIKKO_E2E_TOOLS:-${TIKKO_BUILD_DIR:+$TIKKO_BUILD_DIR/tests/e2e}}
  trap e2e_cleanup EXIT
  [ -n "$TIKKO_GAME_DIR" ] || e2e_fail "no game folder given"
  [ -x "$TIKKO_GAME_DIR/tikko" ] || e2e_fail "no game in $TIKKO_GAME_DIR (build first)"
  [ -f "$TIKKO_GAME_DIR/tikko.dat" ] || e2e_fail "no tikko.dat in $TIKKO_GAME_DIR (build first)"
  E2E_WORK=$(mktemp -d "${TMPDIR:-/tmp}/tikko-e2e-$E2E_NAME-XXXXXX") || e2e_fail "no scratch folder"
  local f
  for f in "$TIKKO_GAME_DIR"/*; do
    [ -f "$f" ] && [ "$(basename "$f")" != tikko ] && cp "$f" "$E2E_WORK/"
  done
  GAME_OUT=$E2E_WORK/stdout.txt
  GAME_ERR=$E2E_WORK/stderr.txt
  return 0
}

# The display lock is a file held open with flock by this shell: the kernel
# lets it go however the test ends, so a test killed at its time limit leaves
# no number taken. A display is used only when the server answering on it is
# the one this test started (its process id is in the server's own lock), so
# a server of anyone else that took the number first is never shared.
e2e_start_xvfb() {
  local n first=${TIKKO_TEST_DISPLAY:-90}
  case $first in ''|*[!0-9]*) e2e_fail "TIKKO_TEST_DISPLAY must be a display number, not '$first'" ;; esac
  for n in $(seq "$first" $((first + 70))); do
    e2e_lock_display "$n" || continue
    if [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; then
      e2e_unlock_display; continue
    fi
    e2e_screen_size
    # -noreset: the server does not start over each time its last client
    # leaves, so a program connecting just after a check never meets it
    # half-way through a reset.
    Xvfb ":$n" -screen 0 "${E2E_SCREEN}x24" -nolisten tcp -noreset >"$E2E_WORK/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    # A long bound: a server starting on a loaded two-core machine can take
    # many seconds to answer.
    local deadline=$((SECONDS + 60))
    while kill -0 "$E2E_XVFB_PID" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
      if e2e_display_is_ours "$n"; then
        E2E_DISPLAY=":$n"
        return 0
      fi
      sleep 0.1
    done
    kill "$E2E_XVFB_PID" 2>/dev/null; wait "$E2E_XVFB_PID" 2>/dev/null
    E2E_XVFB_PID=""
    e2e_unlock_display
  done
  e2e_fail "could not start Xvfb"
}

e2e_stop_xvfb() {
  if [ -n "$E2E_XVFB_PID" ]; then
    kill "$E2E_XVFB_PID" 2>/dev/null
    wait "$E2E_XVFB_PID" 2>/dev/null
  fi
  E2E_XVFB_PID=""
  E2E_DISPLAY=""
  e2e_unlock_display
}

e2e_lock_display() {
  local lock=/tmp/tikko-e2e-display-$1.lock fd
  { exec {fd}>>"$lock"; } 2>/dev/null || return 1
  if ! flock -n "$fd"; then
    exec {fd}>&-
    return 1
  fi
  E2E_LOCK_FD=$fd
}

e2e_unlock_display() {
  [ -n "$E2E_LOCK_FD" ] || return 0
  exec {E2E_LOCK_FD}>&-
  E2E_LOCK_FD=""
}

e2e_display_is_ours() {
  [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$1-lock")" = "$E2E_XVFB_PID" ] &&
    xdpyinfo -display ":$1" >/dev/null 2>&1
}

e2e_start_game() {
  e2e_start_program "$TIKKO_GAME_DIR/tikko" "$@"
}

e2e_start_program() {
  [ -n "$E2E_DISPLAY" ] || e2e_fail "a program started before e2e_start_xvfb"
  (cd "$E2E_WORK" && exec env DISPLAY="$E2E_DISPLAY" "$@" \
     >"$GAME_OUT" 2>"$GAME_ERR" </dev/null) &
  GAME_PID=$!
  GAME_RC=""
}

e2e_start_game_headless() {
  (cd "$E2E_WORK" && exec env -u DISPLAY "$TIKKO_GAME_DIR/tikko" "$@" \
     >"$GAME_OUT" 2>"$GAME_ERR" </dev/null) &
  GAME_PID=$!
  GAME_RC=""
}

e2e_wait_for() {
  local limit=$1; shift
  local deadline=$((SECONDS + limit))
  while ! "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -ge "$deadline" ] && return 1
    sleep 0.2
  done
  return 0
}

e2e_game_window() {
  DISPLAY=$E2E_DISPLAY xdotool search --name "$E2E_WINDOW_NAME" 2>/dev/null | head -n 1
}

e2e_wait_window() {
  local limit=${1:-30}
  local deadline=$((SECONDS + limit)) window=""
  while [ -z "$window" ]; do
    kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended before its window showed"
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "no game window after $limit s"
    sleep 0.2
    window=$(e2e_game_window)
  done
  DISPLAY=$E2E_DISPLAY xdotool windowfocus "$window" 2>/dev/null
  return 0
}

e2e_wait_exit() {
  local limit=${1:-30}
  local deadline=$((SECONDS + limit))
  while kill -0 "$GAME_PID" 2>/dev/null; do
    [ "$SECONDS" -ge "$deadline" ] && e2e_fail "the game did not end within $limit s"
    sleep 0.2
  done
  wait "$GAME_PID"
  GAME_RC=$?
  GAME_PID=""
  return 0
}

e2e_wait_file() {
  e2e_wait_for "${2:-30}" test -e "$E2E_WORK/$1"
}

e2e_shot_written() {
  local before
  before=$(stat -c %s "$1" 2>/dev/null) && [ "$before" -gt 0 ] && sleep 0.2 &&
    [ "$(stat -c %s "$1" 2>/dev/null)" = "$before" ]
}

e2e_wait_shot() {
  e2e_wait_for "${2:-10}" e2e_shot_written "$E2E_WORK/$1"
}

e2e_key() {
  DISPLAY=$E2E_DISPLAY xdotool key --delay 80 "$@"
}

e2e_move() {
  DISPLAY=$E2E_DISPLAY xdotool mousemove "$1" "$2"
}

e2e_click() {
  local button=${3:-1} hold=${4:-0.1}
  DISPLAY=$E2E_DISPLAY xdotool mousemove "$1" "$2"
  sleep 0.05
  DISPLAY=$E2E_DISPLAY xdotool mousedown "$button"
  sleep "$hold"
  DISPLAY=$E2E_DISPLAY xdotool mouseup "$button"
}

e2e_press_at() {
  local hold=0.1
  case ${3:-1} in 1) ;; 2) hold=0.3 ;; *) hold=0.6 ;; esac
  e2e_rest_pointer "$1" "$2"
  e2e_click "$1" "$2" 1 "$hold"
}

e2e_close_window() {
  DISPLAY=$E2E_DISPLAY "$TIKKO_E2E_TOOLS/e2e_close_window"
}

# Captures are taken in every wait, so they are one small program over Xlib;
# pictures for people are made from them only when asked for.
e2e_capture() {
  local name=$1
  DISPLAY=$E2E_DISPLAY "$TIKKO_E2E_TOOLS/e2e_capture_screen" "$E2E_WORK/$name.rgb" || return 1
  [ "$(stat -c %s "$E2E_WORK/$name.rgb")" = "$E2E_SCREEN_BYTES" ]
}

e2e_png() {
  convert -size "$E2E_SCREEN" -depth 8 "rgb:$E2E_WORK/$1.rgb" "$E2E_WORK/$1.png" 2>/dev/null
}

e2e_pixel() {
  od -An -tu1 -j $((($3 * E2E_SCREEN_W + $2) * 3)) -N3 "$E2E_WORK/$1.rgb" | awk '{print $1, $2, $3}'
}

e2e_region_diff() {
  "$TIKKO_E2E_TOOLS/e2e_region_diff" "$E2E_WORK/$1.rgb" "$E2E_WORK/$2.rgb" "$E2E_SCREEN_W" "$3" "$4" "$5" "$6"
}

e2e_wait_steady() {
  local name=$1 limit=${2:-20}
  shift 2 2>/dev/null || shift $#
  local deadline=$((SECONDS + limit))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if e2e_capture "$name" && sleep 0.4 && e2e_capture e2e_steady_b; then
      if [ $# = 4 ]; then
        [ "$(e2e_region_diff "$name" e2e_steady_b "$@")" = 0 ] && return 0
      else
        cmp -s "$E2E_WORK/$name.rgb" "$E2E_WORK/e2e_steady_b.rgb" && return 0
      fi
    fi
    sleep 0.1
  done
  return 1
}

e2e_rest_pointer() {
  e2e_move "$1" "$2"
  sleep 0.3
}

e2e_wait_out() {
  sleep "${1:-1}"
}

e2e_wait_menu() {
  local limit=${1:-30}
  local deadline=$((SECONDS + limit))
  while [ "$SECONDS" -lt "$deadline" ]; do
    kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended during start-up"
    if e2e_capture e2e_settle_a && sleep 0.3 && e2e_capture e2e_settle_b &&
       cmp -s "$E2E_WORK/e2e_settle_a.rgb" "$E2E_WORK/e2e_settle_b.rgb" &&
       [ "$(tr -d '\000' <"$E2E_WORK/e2e_settle_b.rgb" | head -c 1000 | wc -c)" -ge 1000 ]; then
      return 0
    fi
    sleep 0.2
  done
  e2e_fail "no steady picture on the screen after $limit s"
}

e2e_wait_region_change() {
  local base=$1 x=$2 y=$3 w=$4 h=$5 limit=${6:-15}
  local deadline=$((SECONDS + limit))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if e2e_capture now && [ "$(e2e_region_diff "$base" now "$x" "$y" "$w" "$h")" -gt 0 ]; then
      return 0
    fi
    sleep 0.2
  done
  return 1
}

e2e_wait_region_equal() {
  local base=$1 x=$2 y=$3 w=$4 h=$5 limit=${6:-15}
  local deadline=$((SECONDS + limit))
  while [ "$SECONDS" -lt "$deadline" ]; do
    if e2e_capture now && [ "$(e2e_region_diff "$base" now "$x" "$y" "$w" "$h")" = 0 ]; then
      return 0
    fi
    sleep 0.2
  done
  return 1
}

e2e_start_at_menu() {
  e2e_start_game "$@"
  e2e_wait_window 60
  e2e_wait_menu 60
  e2e_rest_pointer 40 40
  e2e_capture menu
}

e2e_click_until_change() {
  local base=$1 x=$2 y=$3 try
  shift 3
  for try in 1 2 3 4 5; do
    e2e_press_at "$x" "$y" "$try"
    e2e_wait_region_change "$base" "$@" 10 && return 0
  done
  return 1
}
