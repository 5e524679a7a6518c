// A stand-in resource file for drawing tests and benchmarks: every picture
// entry holds a plain picture of a known colour, samples are empty.
#ifndef TIKKO_TESTS_SCREEN_FAKERESOURCES_H
#define TIKKO_TESTS_SCREEN_FAKERESOURCES_H

#include <allegro.h>

// Colour of a part picture, start background or animation frame entry.
int FakeSpriteColour(int entry);
constexpr int FakeBackgroundColour = 230;  // screen background picture (entry 31)
inline int FakeDigitColour(int digit) { return 200 + digit; }
inline int FakeIconColour(int action) { return 100 + action; }
// Row r of the normal side-panel strip (entry 284); the hover and state-1
// strips are plain 233 and 234.
inline int FakeStripColour(int row) { return 150 + row; }

// Starts the library without a display (once), makes an 8-bit memory screen,
// the program-wide bitmaps and the fake ResourceFile.
void SetUpFakeScreen();

#endif
