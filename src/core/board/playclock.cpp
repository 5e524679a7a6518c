// The play clock: seconds of play kept up to date from the wall clock.
#include "core/board/playclock.h"

#include <climits>

PlayClockRecord PlayClock = {0, 0};

void StartClockAt(int minutes, time_t now) {
  if (minutes < 0) minutes = 0;
  if (minutes > INT_MAX / 60) minutes = INT_MAX / 60;
  PlayClock.seconds = minutes * 60;
  PlayClock.mark = now;
}

int ReadClockMinutesAt(time_t now) {
  double elapsed = difftime(now, PlayClock.mark);
  // A wall clock set back never takes played time away; the total saturates.
  if (elapsed > 0) {
    double total = (double)PlayClock.seconds + (double)(long long)elapsed;
    PlayClock.seconds = total > INT_MAX ? INT_MAX : (int)total;
  }
  PlayClock.mark = now;
  return PlayClock.seconds / 60;
}

void StartClock(int minutes) { StartClockAt(minutes, time(nullptr)); }
int ReadClockMinutes() { return ReadClockMinutesAt(time(nullptr)); }
