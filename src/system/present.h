// The canvas: one 640 x 480 picture in 256 colours that everything is drawn
// on (the library's `screen` and its dialogs point at it), shown in a window
// at a whole-number scale or on the full screen, and only where it changed.
// Mouse positions are read in canvas pixels. A loop that waits for the player
// calls PresentCanvas (RestWhileIdle and IdleDialog do); the pointer is this
// module's alone, so nothing else calls show_mouse, position_mouse or
// set_mouse_range or reads mouse_x and mouse_y. Before OpenCanvasDisplay (and in
// tests, which point `screen` at a memory bitmap themselves) every routine
// here acts on the library's own screen and mouse as they are.
#ifndef TIKKO_SYSTEM_PRESENT_H
#define TIKKO_SYSTEM_PRESENT_H

#include <allegro.h>

// Opens the window at the scale the settings choose, or the full screen when
// FullScreen is set and possible, and points `screen` at the canvas. Answers
// 0, or -1 when no graphics mode could be set. Should a later switch lose
// every graphics mode, the program ends with lostExitCode.
int OpenCanvasDisplay(int lostExitCode);
// Gives the library its own screen back, before it shuts the graphics down.
void CloseCanvasDisplay();

// Shows what changed on the canvas since it was last shown, and switches
// between the window and the full screen when F11 or Alt+Enter asked for it.
// Every loop that waits for the player calls it.
void PresentCanvas();
// PresentCanvas, then the wait for the next retrace (none without a driver).
void PresentAndRetrace();
// Takes a changed WindowScale setting into effect (the window is opened again
// at the new scale; in full screen it waits until the window comes back).
void ApplyWindowScale();
// The largest window scale that fits the desktop (1 before the display opens).
int LargestWindowScale();
// Nonzero while the canvas fills the screen.
int FullScreenShown();

// The pointer's position in canvas pixels (for the library's dialogs too).
int CanvasMouseX();
int CanvasMouseY();
// Puts the pointer on a canvas pixel.
void PlacePointer(int x, int y);
// The pointer's picture and hot spot in canvas pixels; it is shown at the
// canvas's scale.
void SetPointerPicture(BITMAP* picture, int focusX, int focusY);
// The pointer may go anywhere in the window again.
void ResetPointerRange();

#endif
