# Shared by the board screen's whole-program tests: small level sets written
# byte by byte, and the screen places the tests click and look at.
#
#   board_set_begin FILE                 start a level set file (header "No Name")
#   board_level_begin NAME               start a level: every cell empty, no tools
#   board_cell X Y CODE                  put a cell code on the level's board
#   board_tool KIND COUNT ACTION         give the level a tool allowance
#   board_level_end FILE                 append the level's 1328 bytes to FILE
#   board_source_board COL,ROW=TOKEN...  print the 14 rows of 16 cell tokens of a
#                                        level source ("." where none is given)
#   board_cell_code FILE LEVEL X Y       print a cell code of a level set file
#   board_cell_x X, board_cell_y Y       screen centre of board cell X, Y
#   board_park_pointer                   move the pointer where no handler looks
#   board_open_play                      click Play! and wait for the board screen
#   board_open_editor                    click Level Editor, take the current set in
#                                        the chooser and wait likewise
#   board_play_stays_in_menu WHAT        click Play! on a set without levels: a
#                                        message box says so (its capture is
#                                        play_message), Enter closes it and the
#                                        game goes on showing the main menu
#   board_wait_steady NAME [T]           capture NAME once two captures agree
#   board_region_same A B X Y W H        the rectangle is equal in captures A and B
#   board_changed_columns A B X Y W H    "FIRST LAST" columns where A and B differ
#   board_run_and_watch BASE T REGION... press P and watch the run (see below)
#   board_straight_set FILE              a set of one level whose runner goes
#                                        straight along row 5 and off the board
#   board_runner_right BASE NAME         right edge of the runner on board row 5
#   board_step_frame BASE BEFORE AFTER   one paused frame: pixels the runner moved

BOARD_CELLS=()
BOARD_TOOLS=()
BOARD_NAME=""

board_int32() {  # little-endian bytes of a signed 32-bit value
  local v=$(($1 & 0xffffffff)) b
  printf -v b '\\x%02x\\x%02x\\x%02x\\x%02x' $((v & 255)) $(((v >> 8) & 255)) \
    $(((v >> 16) & 255)) $(((v >> 24) & 255))
  printf "$b"
}

board_text() {  # TEXT SIZE: the text, NUL-padded to SIZE bytes
  printf '%s' "$1"
  head -c $(($2 - ${#1})) /dev/zero
}

board_set_begin() {
  { board_text "No Name" 80; board_text "Anonymous" 80; } >"$1"
}

board_level_begin() {
  BOARD_NAME=$1
  BOARD_CELLS=()
  BOARD_TOOLS=()
  local i
  for i in $(seq 0 223); do BOARD_CELLS[i]=0; done
  for i in $(seq 0 97); do BOARD_TOOLS[i]=0; done
}

board_cell() { BOARD_CELLS[$(($1 * 14 + $2))]=$3; }

board_source_board() {
  local row col line token given
  for row in $(seq 0 13); do
    line=""
    for col in $(seq 0 15); do
      token="."
      for given in "$@"; do [ "${given%%=*}" = "$col,$row" ] && token=${given#*=}; done
      line="$line $token"
    done
    echo "$line"
  done
}

board_tool() {
  BOARD_TOOLS[$((2 * $1))]=$2
  BOARD_TOOLS[$((2 * $1 + 1))]=$3
}

board_level_end() {
  {
    local v
    for v in "${BOARD_CELLS[@]}" "${BOARD_TOOLS[@]}"; do board_int32 "$v"; done
    board_text "$BOARD_NAME" 40
  } >>"$1"
}

board_cell_code() {
  od -An -td4 -j $((160 + 1328 * $2 + 4 * ($3 * 14 + $4))) -N4 "$1" | tr -d ' '
}

board_cell_x() { echo $((32 * $1 + 32)); }
board_cell_y() { echo $((32 * $1 + 32)); }

board_park_pointer() { e2e_move 634 474; }

# The pointer rests outside the board, the panel and the tool bar, so that
# two captures of a quiet screen agree.
board_wait_steady() { e2e_wait_steady "$1" "${2:-20}"; }

# The board screen differs from the menu all over its tool bar; the tool bar
# has slid in completely once the screen is steady. The pointer rests on the
# button before the click, so that the menu has seen it arrive; a click lost
# on a busy machine is tried again.
board_open_screen() {
  local x=$1 y=$2 chooser=${3:-0} try
  e2e_capture board_menu || e2e_fail "no capture of the menu"
  for try in 1 2 3 4 5; do
    e2e_press_at "$x" "$y" "$try"
    board_park_pointer
    if [ "$chooser" = 1 ]; then
      # The level-set chooser starts on the current set: Enter takes it.
      e2e_wait_region_change board_menu 168 160 305 161 10 || continue
      e2e_wait_steady board_chooser 10
      e2e_key Return
    fi
    if e2e_wait_region_change board_menu 576 16 48 448 10; then
      board_wait_steady board_entry || e2e_fail "the board screen did not come to rest"
      return 0
    fi
  done
  e2e_fail "the board screen did not open"
}

board_open_play() { board_open_screen 316 165; }
board_open_editor() { board_open_screen 307 386 1; }

board_play_stays_in_menu() {
  e2e_capture menu
  # A click lost on a busy machine is made again.
  e2e_click_until_change menu 316 165 200 200 240 80 || e2e_fail "Play! on $1 said nothing"
  board_park_pointer
  board_wait_steady play_message || e2e_fail "no rest after Play! on $1"
  board_region_same menu play_message 576 16 48 448 || e2e_fail "Play! on $1 left the main menu"
  e2e_key Return
  e2e_wait_region_equal menu 200 200 240 80 || e2e_fail "the message of Play! on $1 did not close"
  board_wait_steady after_play || e2e_fail "no rest after Play! on $1"
  kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended on $1"
  board_region_same menu after_play 576 16 48 448 || e2e_fail "Play! on $1 left the main menu"
}

# Fingerprint of a rectangle of a capture, to compare two places of one capture.
board_region_sum() {
  convert -size 640x480 -depth 8 "rgb:$E2E_WORK/$1.rgb" -crop "${4}x${5}+${2}+${3}" +repage \
    -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}

board_region_same() {  # A B X Y W H
  [ "$(e2e_region_diff "$@")" = 0 ]
}

# Leftmost and rightmost screen column of the rectangle in which captures A
# and B differ; nothing when they agree.
board_changed_columns() {
  "$TIKKO_E2E_TOOLS/e2e_region_diff" --columns "$E2E_WORK/$1.rgb" "$E2E_WORK/$2.rgb" \
    "$E2E_SCREEN_W" "$3" "$4" "$5" "$6"
}

# The runner starts at (0, 5) moving right and leaves the board after 496
# steps: 8 s at speed factor 1.
board_straight_set() {
  board_set_begin "$1"
  board_level_begin "Straight out"
  board_cell 0 5 141
  board_cell 15 13 158
  board_tool 1 1 0
  board_level_end "$1"
}

# Right edge of the runner's picture on board row 5 in capture NAME, against
# capture BASE of the board without the runner.
board_runner_right() { board_changed_columns "$1" "$2" 16 176 512 32 | awk '{ print $2 }'; }

# A capture of a screen that stands still, tried again when the screenshot
# tool fails on a loaded machine.
board_capture_surely() {
  local try
  for try in 1 2 3; do e2e_capture "$1" && return 0; done
  e2e_fail "no screenshot $1"
}

BOARD_ROW_5="16 176 512 32"

# A paused run at rest on board row 5, kept as capture NAME.
board_wait_paused() { e2e_wait_steady "$1" 15 $BOARD_ROW_5 || e2e_fail "the paused run did not come to rest"; }

# In a paused run along board row 5: P lets one frame run; prints how many
# pixels the runner moved between captures BEFORE and AFTER.
board_step_frame() {
  board_capture_surely "$2"
  e2e_key p
  # A frame that moved nothing is told by the count below.
  e2e_wait_region_change "$2" $BOARD_ROW_5 5
  board_wait_paused "$3"
  local a b
  a=$(board_runner_right "$1" "$2"); b=$(board_runner_right "$1" "$3")
  # A picture tool that failed once on a loaded machine is asked again.
  [ -n "$a" ] || a=$(board_runner_right "$1" "$2")
  [ -n "$b" ] || b=$(board_runner_right "$1" "$3")
  [ -n "$a" ] && [ -n "$b" ] || e2e_fail "no runner on row 5 ($a, $b)"
  echo $((b - a))
}

# Starts a run with P and watches it until the side panel is back, as it was
# in capture BASE. Sets BOARD_SEEN to the names of the regions (given as
# NAME:X:Y:W:H) that differed from BASE in some capture during the run.
board_run_and_watch() {
  e2e_key p
  board_watch_run "$@"
}

# The same for a run already going.
board_watch_run() {
  local base=$1 limit=$2; shift 2
  local deadline=$((SECONDS + limit)) covered=0 region name x y w h
  BOARD_SEEN=""
  while [ "$SECONDS" -lt "$deadline" ]; do
    e2e_capture board_run || continue
    for region in "$@"; do
      IFS=: read -r name x y w h <<<"$region"
      case " $BOARD_SEEN " in
        *" $name "*) ;;
        *) board_region_same "$base" board_run "$x" "$y" "$w" "$h" || BOARD_SEEN="$BOARD_SEEN $name" ;;
      esac
    done
    if board_region_same "$base" board_run 544 16 80 448; then
      [ "$covered" = 1 ] && return 0
    else
      covered=1
    fi
  done
  return 1
}
