// The board screen's input of one loop pass as plain data: the key read, the
// pointer, the buttons and the clicks made of presses and releases, so that
// the commands act on a record and never wait for a button.
#ifndef TIKKO_CORE_BOARD_BOARDINPUT_H
#define TIKKO_CORE_BOARD_BOARDINPUT_H

// Mouse buttons as the library numbers them, and a bit of a click's buttons
// telling that Shift was held as it was pressed (Shift+right-click turns a
// part back).
constexpr int ButtonLeft = 1, ButtonRight = 2, ButtonShift = 8;

// A click: the buttons down when it was pressed and where the pointer was
// then. It ends when every button is up again, however long it was held.
struct BoardClick {
  int buttons;  // 0: no click ended this pass; ButtonShift added when Shift was held at the press
  int x, y;     // screen pixels at the press
};

struct BoardInput {
  int scancode;  // key read this pass (the key code shifted right by 8), 0 none
  int shifts;    // the library's key_shifts as the key was pressed
  int character; // the key's character (its low byte): 1..26 for Ctrl with a letter
  int shift;     // nonzero while Shift is held (read before TrackClick)
  int x, y;      // pointer position, screen pixels
  int buttons;   // buttons down now
  int pressed;   // buttons that went down this pass
  int released;  // buttons that went up this pass
  int holding;   // nonzero while a click is pressed and not yet released
  BoardClick click;  // the click that ended this pass, if any
};

// Board cell, side-panel row or tool-bar slot of a screen coordinate:
// (coordinate - 16) / 32.
inline int CellOfPixel(int coordinate) { return (coordinate - 16) / 32; }

// The click tracking of one pass: `previous` carries the buttons and the
// click being held from one pass to the next.
struct HeldClick {
  int buttons;  // buttons down at the last pass
  BoardClick press;  // the click being held (buttons 0: none)
};
void TrackClick(HeldClick* previous, int x, int y, int buttons, BoardInput* input);

#endif
