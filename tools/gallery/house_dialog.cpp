// A dialog in the game's house style with one of every widget.
#include <stdio.h>

#include <allegro.h>

#include "dialogs/dialogs.h"
#include "gallery.h"

// Runs one modal dialog from a static Allegro DIALOG table. The rows point at static text buffers
// and callbacks: the volume slider's callback rewrites the number beside it, and the alert
// button's opens a second box. Rows are known by position, so their order also fixes the answers.
enum {
  WindowWidth = 320,
  WindowHeight = 232,
  LevelCount = 30,
};

static char Title[] = "Dialog Gallery";
static char NameLabel[] = "Name:";
// Thirty characters and the terminator; the edit row's d1 of 30 must stay one below this size.
static char NameText[31] = "Mr. Tikko";
static char SoundLabel[] = "Sound in game";
static char VolumeLabel[] = "Volume";
static char VolumeText[8] = "128";
static char LevelsLabel[] = "Levels";
static char ToggleLabel[] = "&Toggle";
static char AlertLabel[] = "&Alert...";
static char OkLabel[] = "OK";
static char CancelLabel[] = "Cancel";
static char DisabledLabel[] = "Disabled";

// A negative index asks for the count, Allegro's convention for list callbacks. All names share
// one static buffer, so each call overwrites the last; index 0 gives "Level 1".
static char* LevelName(int index, int* size) {
  static char name[24];
  if (index < 0) {
    *size = LevelCount;
    return NULL;
  }
  snprintf(name, sizeof(name), "Level %d", index + 1);
  return name;
}

static int VolumeChanged(void* label, int value) {
  // label is a bare pointer, so the size comes from VolumeText itself. Padding to three places
  // lets a 5 drawn after 128 cover the old digits.
  snprintf(static_cast<char*>(label), sizeof(VolumeText), "%-3d", value);
  return D_REDRAW;
}

static int OpenAlertFromButton(void*, int) {
  SkinAlert("A callback button opened this box.", NULL, NULL, "Fine", "Close", 0, 0);
  return D_REDRAW;
}

enum { VolumeValueItem = 10 };

// The boxes come first so that later rows draw over them; the title appears twice, one pixel
// apart, as a shadow under bright text.
static DIALOG HouseDialog[] = {
    // proc, x, y, w, h, fg, bg, key, flags, d1, d2, dp, dp2, dp3
    {SkinBoxProc, 0, 0, WindowWidth, WindowHeight, 0, 25, 0, 0, 0, 0, NULL, NULL, NULL},
    {SkinBoxProc, 0, 0, WindowWidth, 18, 1, 31, 0, 0, 0, 0, NULL, NULL, NULL},
    {SkinCTextProc, WindowWidth / 2, 1, 100, 17, 1, -1, 0, 0, 0, 0, Title, NULL, NULL},
    {SkinCTextProc, WindowWidth / 2 - 1, 1, 100, 17, 235, -1, 0, 0, 0, 0, Title, NULL, NULL},
    {SkinTextProc, 16, 30, 60, 10, 235, -1, 0, 0, 0, 0, NameLabel, NULL, NULL},
    {EditFieldProc, 88, 30, 152, 10, 235, 231, 0, 0, 30, 0, NameText, NULL, NULL},
    {SkinCheckProc, 16, 48, 150, 12, 235, 231, 0, D_SELECTED, 0, 0, SoundLabel, NULL, NULL},
    {SkinCheckProc, 176, 48, 100, 12, 235, 231, 0, D_DISABLED, 0, 0, DisabledLabel, NULL, NULL},
    {SkinTextProc, 16, 70, 60, 10, 235, -1, 0, 0, 0, 0, VolumeLabel, NULL, NULL},
    {SkinSliderProc, 88, 68, 152, 12, 235, 231, 0, 0, 255, 128, NULL, (void*)VolumeChanged, VolumeText},
    {SkinTextProc, 252, 70, 40, 10, 235, 233, 0, 0, 0, 0, VolumeText, NULL, NULL},
    {SkinTextProc, 16, 90, 60, 10, 235, -1, 0, 0, 0, 0, LevelsLabel, NULL, NULL},
    {SkinListProc, 16, 102, 160, 84, 235, 231, 0, 0, 0, 0, (void*)LevelName, NULL, NULL},
    {SkinSliderProc, 188, 102, 12, 84, 235, 231, 0, 0, 10, 3, NULL, NULL, NULL},
    {SkinButtonProc, 216, 102, 88, 18, 235, 231, 't', 0, 0, 0, ToggleLabel, NULL, NULL},
    {CallbackButtonProc, 216, 128, 88, 18, 235, 231, 'a', 0, 0, 0, AlertLabel, (void*)OpenAlertFromButton, NULL},
    {SkinButtonProc, 64, 202, 80, 18, 235, 231, 13, D_EXIT, 0, 0, OkLabel, NULL, NULL},
    {SkinButtonProc, 176, 202, 80, 18, 235, 231, 0, D_EXIT, 0, 0, CancelLabel, NULL, NULL},
    {d_yield_proc, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL},
    {NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL},
};

int ShowHouseDialog() {
  centre_dialog(HouseDialog);
  // Row 5 is the name field. OK and Cancel are rows 16 and 17, so a row inserted above shifts
  // these numbers.
  return PopupSkinDialog(HouseDialog, 5);
}
