// Reading the board screen's input once per pass.
#include "screen/boardinput.h"

#include <allegro.h>

#include "system/keyshifts.h"
#include "system/present.h"

namespace {

HeldClick Held = {0, {0, 0, 0}};

}  // namespace

void ReadBoardInput(BoardInput* input) {
  input->scancode = 0;
  input->character = 0;
  // Stands only when no key is waiting; otherwise replaced by the shifts that come with the key.
  input->shifts = key_shifts;
  int key = 0, shifts = 0;
  if (ReadKeyWithShifts(&key, &shifts)) {
    // A key value of 0x0161 gives scancode 1 and character 0x61, the letter a.
    input->scancode = key >> 8;
    input->character = key & 0xff;
    input->shifts = shifts;
  }
  TrackClick(&Held, CanvasMouseX(), CanvasMouseY(), mouse_b, input);
}

void IgnoreHeldButtons() {
  Held.buttons = mouse_b;
  Held.press = {0, 0, 0};
}
