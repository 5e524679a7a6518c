// A play clock: whole seconds of play, brought up to date from the wall clock
// whenever it is read. Nothing stops it. The game keeps one
// (screen/gameclock.h).
#ifndef TIKKO_CORE_BOARD_PLAYCLOCK_H
#define TIKKO_CORE_BOARD_PLAYCLOCK_H

#include <ctime>

struct PlayClockRecord {
  int seconds;      // accumulated seconds of play
  time_t mark;      // wall-clock time when seconds were last brought up to date
};

// The clock at `minutes` (held to 0..INT_MAX / 60) at wall-clock time `now`.
void StartClockAt(PlayClockRecord* clock, int minutes, time_t now);
// The whole minutes played by wall-clock time `now`.
int ReadClockMinutesAt(PlayClockRecord* clock, time_t now);
// Seconds added to the time played (a penalty), the total held at INT_MAX.
void AddClockSeconds(PlayClockRecord* clock, int seconds);

#endif
