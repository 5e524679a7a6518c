// Presses and releases become clicks.
#include "core/board/boardinput.h"

void TrackClick(HeldClick* previous, int x, int y, int buttons, BoardInput* input) {
  input->x = x;
  input->y = y;
  input->buttons = buttons;
  input->pressed = buttons & ~previous->buttons;
  input->released = previous->buttons & ~buttons;
  input->click = {0, 0, 0};
  // A click begins when a button goes down while none was held; buttons
  // added while it is held do not change it.
  if (previous->press.buttons == 0 && input->pressed && previous->buttons == 0)
    previous->press = {buttons | (input->shift ? ButtonShift : 0), x, y};
  if (previous->press.buttons != 0 && buttons == 0) {
    input->click = previous->press;
    previous->press = {0, 0, 0};
  }
  input->holding = previous->press.buttons != 0;
  previous->buttons = buttons;
}
