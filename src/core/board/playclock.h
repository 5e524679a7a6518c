// The play clock: whole seconds of play, brought up to date from the wall
// clock whenever it is read. Nothing stops it.
#ifndef TIKKO_SCREEN_PLAYCLOCK_H
#define TIKKO_SCREEN_PLAYCLOCK_H

#include <ctime>

struct PlayClockRecord {
  int seconds;      // accumulated seconds of play
  time_t mark;      // wall-clock time when seconds were last brought up to date
};

extern PlayClockRecord PlayClock;

void StartClock(int minutes);
int ReadClockMinutes();
// The same with the wall-clock time given, for tests.
void StartClockAt(int minutes, time_t now);
int ReadClockMinutesAt(time_t now);

#endif
