// A display-free drawing surface and scripted input for the dialog tests.
#ifndef TIKKO_TESTS_DIALOGS_TESTKIT_H
#define TIKKO_TESTS_DIALOGS_TESTKIT_H

#include <vector>

#include "dialogs/dialogs.h"

constexpr int Backdrop = 7;  // screen colour before each test draws

// Clears the memory screen, restores the default hooks, GUI colours, font and input.
void ResetScreen();
int Px(int x, int y);

DIALOG Item(DIALOG_PROC proc, int x, int y, int w, int h, int fg, int bg, int flags = 0,
            void* dp = nullptr);

// Mouse positions and buttons in turn; the script moves on each time a widget
// idles. Both the GUI mouse hooks and the raw mouse globals follow it.
struct MouseStep {
  int x, y, b;
};
void PlayMouse(const std::vector<MouseStep>& steps);
void StopMouse();

// Key codes (scancode << 8 | character) that a running dialog reads in turn.
// KeysPause in the list is no key: the first look for a key there finds none,
// so the library's alert, which empties the key buffer as it opens, leaves
// the keys after it for itself.
constexpr int KeysPause = -1;
void FeedDialogKeys(const std::vector<int>& keys);

inline int KeyCode(int scancode, int ch = 0) { return (scancode << 8) | ch; }

// The whole screen (row by row) as it was when the running dialog read its first key.
const std::vector<int>& ScreenAtFirstKey();

// A copy of a screen area, to compare before and after.
std::vector<int> Grab(int x1, int y1, int x2, int y2);

#endif
