// A play clock: seconds of play kept up to date from the wall clock.
#include "core/board/playclock.h"

#include <climits>

void StartClockAt(PlayClockRecord* clock, int minutes, time_t now) {
  if (minutes < 0) minutes = 0;
  if (minutes > INT_MAX / 60) minutes = INT_MAX / 60;
  clock->seconds = minutes * 60;
  clock->mark = now;
}

void AddClockSeconds(PlayClockRecord* clock, int seconds) {
  if (seconds <= 0) return;
  clock->seconds = clock->seconds > INT_MAX - seconds ? INT_MAX : clock->seconds + seconds;
}

int ReadClockMinutesAt(PlayClockRecord* clock, time_t now) {
  double elapsed = difftime(now, clock->mark);
  // A wall clock set back never takes played time away; the total saturates.
  if (elapsed > 0) {
    double total = (double)clock->seconds + (double)(long long)elapsed;
    clock->seconds = total > INT_MAX ? INT_MAX : (int)total;
  }
  clock->mark = now;
  return clock->seconds / 60;
}
