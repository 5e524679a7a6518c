#!/usr/bin/env bash
# A desktop session ending, 50 times (TIKKO_LOGOUT_TRIES): the game gets
# SIGTERM and its X server ends at the same moment, at a random point from
# start-up to the board screen. Every try must end within 5 s, by SIGTERM
# (143) or the lost display (1), never hanging or aborting. Prints how many
# tries ended each way and the slowest ending. Long: run by hand or with
# -DTIKKO_LONG_TESTS=ON.
#   logout_loop.sh GAME_DIR BUILD_DIR
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/board_common.sh"
e2e_init "$@"

tries=${TIKKO_LOGOUT_TRIES:-50}
declare -A ended=()
slowest=0
for try in $(seq 1 "$tries"); do
  e2e_start_xvfb
  e2e_start_game
  e2e_wait_window 60
  # Every fourth try on the board screen, the others anywhere up to 2.5 s
  # after the window showed.
  if [ $((try % 4)) = 0 ]; then
    e2e_wait_menu 60
    board_open_play
  else
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.2f", r % 250 / 100 }')"
  fi
  begun=$(date +%s%N)
  kill -TERM "$GAME_PID"
  kill "$E2E_XVFB_PID"
  deadline=$((SECONDS + 5))
  while kill -0 "$GAME_PID" 2>/dev/null && [ "$SECONDS" -le "$deadline" ]; do sleep 0.02; done
  kill -0 "$GAME_PID" 2>/dev/null && e2e_fail "try $try: the game did not end within 5 s"
  took=$((($(date +%s%N) - begun) / 1000000))
  [ "$took" -gt "$slowest" ] && slowest=$took
  wait "$GAME_PID"
  status=$?
  GAME_PID=""
  case $status in 143|1) ;; *) e2e_fail "try $try ended with status $status" ;; esac
  ended[$status]=$((${ended[$status]:-0} + 1))
  e2e_stop_xvfb
done
echo "$tries tries: ${ended[143]:-0} ended by SIGTERM, ${ended[1]:-0} by the lost display;" \
  "the slowest ending took $slowest ms"
e2e_pass
