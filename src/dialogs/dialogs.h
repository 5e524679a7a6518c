// The skinned dialogs: the table of replaceable drawing routines, the widget
// procedures every dialog of the game is made of, message boxes and help.
#ifndef TIKKO_DIALOGS_DIALOGS_H
#define TIKKO_DIALOGS_DIALOGS_H

#include <allegro.h>

#include "system/input.h"

typedef int (*RectHook)(int x1, int y1, int x2, int y2, int fg, int bg);
typedef int (*TextHook)(int x, int y, int colour, int textBg, const char* s, int centre);
typedef int (*ObjectHook)(DIALOG* d);
typedef int (*CheckHook)(DIALOG* d, int x1, int y1, int x2, int y2);
typedef int (*SliderHook)(int x1, int y1, int x2, int y2, int fg, int bg, int vertical);

struct DrawHookTable {
  RectHook fill_rect;           // 0
  RectHook draw_box;            // 1
  RectHook draw_frame;          // 2
  RectHook draw_raised_box;     // 3
  RectHook draw_sunken_box;     // 4
  TextHook draw_text;           // 5
  RectHook draw_shadow_line;    // 6
  RectHook draw_focus_rect;     // 7
  ObjectHook draw_button_up;    // 8
  ObjectHook draw_button_down;  // 9
  CheckHook draw_check_off;     // 10
  CheckHook draw_check_on;      // 11
  ObjectHook draw_radio_off;    // 12
  ObjectHook draw_radio_on;     // 13
  RectHook draw_scroll_handle;  // 14
  RectHook draw_scroll_trough;  // 15
  SliderHook draw_slider_track; // 16
};

extern DrawHookTable DrawHooks;
extern const DrawHookTable DefaultDrawHooks;
int InstallSkinHooks();

int SkinBoxProc(int msg, DIALOG* d, int c);
int SkinTextProc(int msg, DIALOG* d, int c);
int SkinCTextProc(int msg, DIALOG* d, int c);
int SkinButtonProc(int msg, DIALOG* d, int c);
int CallbackButtonProc(int msg, DIALOG* d, int c);
int SkinCheckProc(int msg, DIALOG* d, int c);
int EditFieldProc(int msg, DIALOG* d, int c);
// An edit field's flag: the text it opens with is a path, and the focus
// selects only its file name (what follows the last "/").
constexpr int EditSelectsName = D_USER << 2;
// Nonzero while the field's text (or its name) is selected: the next
// character or deleting key replaces it whole.
int EditFieldSelected(const DIALOG* d);
int SkinListProc(int msg, DIALOG* d, int c);
int SkinSliderProc(int msg, DIALOG* d, int c);
int HelpViewProc(int msg, DIALOG* d, int c);

int SkinAlert3(const char* s1, const char* s2, const char* s3, const char* b1,
               const char* b2, const char* b3, int c1, int c2, int c3);
int SkinAlert(const char* s1, const char* s2, const char* s3, const char* b1,
              const char* b2, int c1, int c2);
int ShowHelp(const char* filename, const char* title);

// do_dialog as the library runs it, but resting between passes (the
// library's own loop never waits and keeps a core busy while a dialog is
// open) and without waiting for a joystick to be let go (the game reads
// none, and a new dialog would rest 40 ms in its first pass). Closing the
// window ends the dialog as Escape would (answer -1).
int RunDialog(DIALOG* dialog, int focus);
// The same, calling afterPass with the dialog's player after each pass (for
// what must happen outside a widget, such as a message box that gives the
// focus back).
int RunDialogWith(DIALOG* dialog, int focus, void (*afterPass)(DIALOG_PLAYER* player));

// popup_dialog for skinned dialogs: the window item paints one column and one
// row more than its w and h, so that much more of the screen is saved and
// put back when the dialog closes.
int PopupSkinDialog(DIALOG* dialog, int focus);

#endif
