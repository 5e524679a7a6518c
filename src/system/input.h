// The game's one reading of the library's keyboard and mouse outside the
// dialog widgets: the board screen's input record of each pass, the keys and
// buttons the run and the waiting loops look at, and the hiding of the
// pointer while the screen is drawn under it. Nothing else reads readkey,
// keypressed, mouse_b or key_shifts, so every key reaches the board screen
// and its modal steps through here.
#ifndef TIKKO_SYSTEM_INPUT_H
#define TIKKO_SYSTEM_INPUT_H

#include "core/board/boardinput.h"

// Reads one key if one is waiting, and the mouse once.
void ReadBoardInput(BoardInput* input);
// Buttons held now are not a click: the press that stopped a run or closed a
// dialog must not act on the board screen as well. A click being held is
// dropped.
void IgnoreHeldButtons();

// A waiting key as readkey gives it (scancode << 8 | character), 0 when none.
int ReadWaitingKey();
// Waits for a key, the canvas shown meanwhile, and answers it.
int WaitForKey();
// Takes every waiting key; nonzero when Escape was among them.
int EscapeWaiting();
// Forgets the keys waiting.
void ForgetWaitingKeys();
// The mouse buttons held now (ButtonLeft, ButtonRight).
int ButtonsDown();
// Waits until the buttons are let go, then for a key (taken) or a press, or
// until the game is asked to end (CloseButtonPressed, system/ending.h).
void WaitForKeyOrClick();

// Shows the canvas and gives the processor away while a loop has nothing to
// do: long enough for the resting game to cost next to nothing, short enough
// that the loop still looks at the keys and the mouse about a hundred times a
// second.
void RestWhileIdle();

// The pointer is hidden while the screen under it is drawn, and shown again;
// pairs nest.
void HidePointer();
void ShowPointer();
// HidePointer for drawing only in the rectangle (the pointer stays when it
// is elsewhere).
void HidePointerOver(int x, int y, int w, int h);

#endif
