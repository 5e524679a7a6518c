// The game's one play clock, on the wall clock of the machine.
#include "screen/gameclock.h"

#include "core/board/playclock.h"

namespace {

PlayClockRecord GameClock = {0, 0};

}  // namespace

void StartClock(int minutes) { StartClockAt(&GameClock, minutes, time(nullptr)); }
int ReadClockMinutes() { return ReadClockMinutesAt(&GameClock, time(nullptr)); }
int ReadClockSeconds() {
  ReadClockMinutesAt(&GameClock, time(nullptr));  // brings the seconds up to date
  return GameClock.seconds;
}
void AddClockPenalty(int seconds) { AddClockSeconds(&GameClock, seconds); }
