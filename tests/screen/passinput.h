// Board-screen input of one loop pass as the command and view tests make it.
#ifndef TIKKO_TESTS_SCREEN_PASSINPUT_H
#define TIKKO_TESTS_SCREEN_PASSINPUT_H

#include "core/board/boardinput.h"

constexpr int NoPointer = 5;  // on the frame: no region

inline BoardInput PointerAt(int x, int y) {
  BoardInput input = {};
  input.x = x;
  input.y = y;
  return input;
}

// A pass whose click, pressed at (x, y), ends now, the pointer off every region.
inline BoardInput ClickAt(int x, int y, int buttons) {
  BoardInput input = PointerAt(NoPointer, NoPointer);
  input.released = buttons;
  input.click = {buttons, x, y};
  return input;
}

#endif
