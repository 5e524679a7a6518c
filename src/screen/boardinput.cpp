// Reading the board screen's input once per pass, and turning presses and
// releases into clicks.
#include "screen/boardinput.h"

#include <allegro.h>

namespace {

HeldClick Held = {0, {0, 0, 0}};

}  // namespace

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
    previous->press = {buttons, x, y};
  if (previous->press.buttons != 0 && buttons == 0) {
    input->click = previous->press;
    previous->press = {0, 0, 0};
  }
  input->holding = previous->press.buttons != 0;
  previous->buttons = buttons;
}

void ReadBoardInput(BoardInput* input) {
  input->scancode = 0;
  input->character = 0;
  input->shifts = key_shifts;
  if (keypressed()) {
    int key = readkey();
    input->scancode = key >> 8;
    input->character = key & 0xff;
    input->shifts = key_shifts;
  }
  TrackClick(&Held, mouse_x, mouse_y, mouse_b, input);
}

void IgnoreHeldButtons() {
  Held.buttons = mouse_b;
  Held.press = {0, 0, 0};
}
