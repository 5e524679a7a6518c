// Reading the keyboard and the mouse for the game's own loops.
#include "system/input.h"

#include <allegro.h>

#include "system/ending.h"
#include "system/keyshifts.h"
#include "system/present.h"

namespace {

HeldClick Held = {0, {0, 0, 0}};

}  // namespace

void ReadBoardInput(BoardInput* input) {
  input->scancode = 0;
  input->character = 0;
  // Stands when no key is waiting; a key read below brings the modifiers noted at its press.
  input->shifts = key_shifts;
  int key = 0, shifts = 0;
  if (ReadKeyWithShifts(&key, &shifts)) {
    // A key of 0x3B1B splits into scancode 0x3B and character 0x1B.
    input->scancode = key >> 8;
    input->character = key & 0xff;
    input->shifts = shifts;
  }
  input->shift = (key_shifts & KB_SHIFT_FLAG) != 0;  // a click's Shift is that of its press
  TrackClick(&Held, CanvasMouseX(), CanvasMouseY(), mouse_b, input);
}

void IgnoreHeldButtons() {
  Held.buttons = mouse_b;
  Held.press = {0, 0, 0};
}

int ReadWaitingKey() { return keypressed() ? readkey() : 0; }

int WaitForKey() {
  while (!keypressed()) RestWhileIdle();
  return readkey();
}

int EscapeWaiting() {
  int escape = 0;
  // Goes on past Escape, so the keys behind it are taken too.
  while (keypressed())
    if ((readkey() >> 8) == KEY_ESC) escape = 1;
  return escape;
}

// Modifiers noted for these keys stay queued until ReadKeyWithShifts next finds the buffer empty
// or skips past them.
void ForgetWaitingKeys() { clear_keybuf(); }

int ButtonsDown() { return mouse_b; }

// Without the first loop, a button still held from an earlier press would end the wait at once.
void WaitForKeyOrClick() {
  while (mouse_b && !CloseButtonPressed) RestWhileIdle();
  while (!keypressed() && !mouse_b && !CloseButtonPressed) RestWhileIdle();
  if (keypressed()) readkey();
}

void RestWhileIdle() {
  // Presenting also makes a full-screen switch asked for by key, so waiting loops still answer
  // F11.
  PresentCanvas();
  rest(10);
}

void HidePointer() { scare_mouse(); }

void ShowPointer() { unscare_mouse(); }

void HidePointerOver(int x, int y, int w, int h) { scare_mouse_area(x, y, w, h); }
