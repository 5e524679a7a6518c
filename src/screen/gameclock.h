// The game's one play clock, started as a game or a test as player begins
// and read for passwords, progress and best times.
#ifndef TIKKO_SCREEN_GAMECLOCK_H
#define TIKKO_SCREEN_GAMECLOCK_H

void StartClock(int minutes);
int ReadClockMinutes();
int ReadClockSeconds();
// Seconds of penalty added to the time played.
void AddClockPenalty(int seconds);

#endif
