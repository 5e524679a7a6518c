// The Options dialog: what takes effect at once (the backdrop colour and
// picture, the level set, the border picture) changes the Settings while it
// is open; volume, mouse speed, the extra-tools flag and the two pictures
// follow when it closes, and then every setting is saved. The window takes
// its new scale last.
#include "dialogs/options.h"

#include <cstdlib>
#include <cstring>

#include "dialogs/widgetkit.h"
#include "dialogs/choosers.h"
#include "system/globals.h"
#include "system/input.h"
#include "system/present.h"
#include "system/settings.h"

namespace {

enum OptionsItem {
  OptWindow, OptTitleBar, OptTitleShadow, OptTitle, OptSoundInGame, OptSoundInEditor,
  OptVolumeLabel, OptVolume, OptSpeedLabel, OptSpeed, OptExtraTools, OptAllTools,
  OptColourBackdrop, OptImageBackdrop, OptOk, OptLevelSet, OptMouseXLabel, OptMouseX,
  OptMouseYLabel, OptMouseY, OptSkin, OptScaleLabel, OptScaleAuto, OptScale1, OptScale2,
  OptScale3, OptScale4, OptScale5, OptScale6, OptItemCount
};

int ScaleChoiceProc(int msg, DIALOG* d, int c);
int ChooseLevelSetCallback(void*, int);
int ChooseSkinCallback(void*, int);

char TitleText[] = "Options";

#define OPTION(proc, x, y, w, h, fg, bg, key, flags, d1, dp, dp2) \
  {proc, x, y, w, h, fg, bg, key, flags, d1, 0, (void*)(dp), (void*)(dp2), nullptr}

DIALOG OptionsDialog[OptItemCount + 1] = {
    OPTION(SkinBoxProc, 0, 0, 464, 336, 0, 25, 0, 0, 0, nullptr, nullptr),
    OPTION(SkinBoxProc, 0, 0, 464, 18, 1, 31, 0, 0, 0, nullptr, nullptr),
    OPTION(SkinCTextProc, 232, 1, 63, 17, 1, -1, 0, 0, 0, TitleText, nullptr),
    OPTION(SkinCTextProc, 231, 1, 63, 17, 235, -1, 0, 0, 0, TitleText, nullptr),
    OPTION(SkinCheckProc, 16, 32, 208, 13, 235, 233, 0, 0, 0, "Sound In Game", nullptr),
    OPTION(SkinCheckProc, 16, 64, 208, 13, 235, 233, 0, 0, 0, "Sound In Editor", nullptr),
    OPTION(SkinTextProc, 16, 96, 96, 17, 235, -1, 0, 0, 0, "SFX Volume", nullptr),
    OPTION(SkinSliderProc, 128, 96, 96, 17, 229, 233, 0, 0, 0, nullptr, nullptr),
    OPTION(SkinTextProc, 16, 128, 96, 17, 235, -1, 0, 0, 0, "Game Speed", nullptr),
    OPTION(SkinSliderProc, 128, 128, 96, 17, 229, 233, 0, 0, 0, nullptr, nullptr),
    OPTION(SkinCheckProc, 16, 160, 208, 13, 235, 233, 0, 0, 0, "Allow Extra Tools", nullptr),
    OPTION(SkinCheckProc, 16, 192, 208, 13, 235, 233, 0, 0, 0, "Allow All Tools", nullptr),
    OPTION(BackdropChoiceProc, 16, 224, 208, 18, 235, 251, 0, 0, 0, "Use Color Backdrop", nullptr),
    OPTION(BackdropChoiceProc, 16, 256, 208, 18, 235, 251, 0, 0, 0, "Use Image Backdrop", nullptr),
    OPTION(SkinButtonProc, 196, 288, 80, 32, 235, 251, 13, D_EXIT, 0, "OK", nullptr),
    OPTION(CallbackButtonProc, 240, 32, 208, 18, 235, 251, 0, 0, 0, "Select Level Set",
           ChooseLevelSetCallback),
    OPTION(SkinTextProc, 240, 64, 96, 18, 235, -1, 0, 0, 0, "Mouse Speed X", nullptr),
    OPTION(SkinSliderProc, 368, 64, 80, 17, 229, 233, 0, 0, 0, nullptr, nullptr),
    OPTION(SkinTextProc, 240, 96, 96, 17, 235, -1, 0, 0, 0, "Mouse Speed Y", nullptr),
    OPTION(SkinSliderProc, 368, 96, 80, 17, 229, 233, 0, 0, 0, nullptr, nullptr),
    OPTION(CallbackButtonProc, 240, 128, 208, 18, 235, 251, 0, 0, 0, "Select Skin",
           ChooseSkinCallback),
    // The window's scale: "Auto" chooses by the desktop; it changes when Options closes.
    OPTION(SkinTextProc, 240, 160, 208, 17, 235, -1, 0, 0, 0, "Window Scale", nullptr),
    OPTION(ScaleChoiceProc, 240, 184, 40, 18, 235, 251, 0, 0, 0, "Auto", nullptr),
    OPTION(ScaleChoiceProc, 284, 184, 24, 18, 235, 251, 0, 0, 0, "1", nullptr),
    OPTION(ScaleChoiceProc, 312, 184, 24, 18, 235, 251, 0, 0, 0, "2", nullptr),
    OPTION(ScaleChoiceProc, 340, 184, 24, 18, 235, 251, 0, 0, 0, "3", nullptr),
    OPTION(ScaleChoiceProc, 368, 184, 24, 18, 235, 251, 0, 0, 0, "4", nullptr),
    OPTION(ScaleChoiceProc, 396, 184, 24, 18, 235, 251, 0, 0, 0, "5", nullptr),
    OPTION(ScaleChoiceProc, 424, 184, 24, 18, 235, 251, 0, 0, 0, "6", nullptr),
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
};

#undef OPTION

void SetSelected(int item, int on) {
  if (on)
    OptionsDialog[item].flags |= D_SELECTED;
  else
    OptionsDialog[item].flags &= ~D_SELECTED;
}

unsigned char IsSelected(int item) { return (OptionsDialog[item].flags & D_SELECTED) ? 1 : 0; }

void RedrawWholeDialog() {
  HidePointer();
  broadcast_dialog_message(MSG_DRAW, 0);
  ShowPointer();
}

// A level set chosen here is the one used from now on and the one kept.
int ChooseLevelSetCallback(void*, int) {
  char* chosen = ChooseLevelSet();
  if (chosen) {
    ReplaceString(&Settings.LevelSet, chosen);
    free(LevelSetPath);
    LevelSetPath = chosen;
  }
  return D_REDRAW;
}

int ChooseSkinCallback(void*, int) {
  char* chosen = ChooseBorderImage();
  if (chosen) {
    ReplaceString(&Settings.SkinImage, chosen);
    free(chosen);
  }
  return D_REDRAW;
}

int PointerInside(const DIALOG* d) {
  int x = gui_mouse_x(), y = gui_mouse_y();
  return x >= d->x && y >= d->y && x < d->x + d->w && y < d->y + d->h;
}

// Follows the pointer while a button is held, showing the item flipped while
// the pointer is on it. Answers 1 when released on the item.
int TrackChoiceClick(DIALOG* d) {
  int original = d->flags & D_SELECTED;
  while (gui_mouse_b()) {
    int shown = PointerInside(d) ? !original : (original != 0);
    if (shown != ((d->flags & D_SELECTED) != 0)) {
      d->flags ^= D_SELECTED;
      RedrawItem(d);
    }
    IdleDialog();
  }
  return (d->flags & D_SELECTED) != original;
}

// The clicked item ends selected; the colour opens the palette picker, the
// picture the backdrop chooser.
int ChooseBackdrop(DIALOG* d) {
  d->flags |= D_SELECTED;
  DIALOG* colour = &OptionsDialog[OptColourBackdrop];
  DIALOG* image = &OptionsDialog[OptImageBackdrop];
  if (d == colour) {
    image->flags &= ~D_SELECTED;
    RedrawItem(colour);
    Settings.BackgroundColor = PickColour();
    RedrawItem(image);
  } else {
    colour->flags &= ~D_SELECTED;
    char* chosen = ChooseBackgroundImage();  // sets BackgroundImage itself
    free(chosen);
    RedrawWholeDialog();
  }
  return D_O_K;
}

// One scale of the row ends selected, the others not.
int ChooseScale(DIALOG* d) {
  for (int item = OptScaleAuto; item <= OptScale6; item++) {
    DIALOG* choice = &OptionsDialog[item];
    int on = choice == d;
    if (((choice->flags & D_SELECTED) != 0) == (on != 0)) continue;
    SetSelected(item, on);
    RedrawItem(choice);
  }
  return D_O_K;
}

int ScaleChoiceProc(int msg, DIALOG* d, int c) {
  if (msg == MSG_KEY) return ChooseScale(d);
  if (msg != MSG_CLICK) return SkinButtonProc(msg, d, c);
  if (!TrackChoiceClick(d)) return D_O_K;
  return ChooseScale(d);
}

// Scales whose window would not fit the desktop are offered disabled.
void ShowWindowScale(int setting) {
  int fitting = LargestWindowScale();
  for (int scale = 0; scale <= OptScale6 - OptScaleAuto; scale++) {
    DIALOG* choice = &OptionsDialog[OptScaleAuto + scale];
    SetSelected(OptScaleAuto + scale, scale == setting);
    if (scale > fitting)
      choice->flags |= D_DISABLED;
    else
      choice->flags &= ~D_DISABLED;
  }
}

int ChosenWindowScaleItem() {
  for (int item = OptScaleAuto; item <= OptScale6; item++)
    if (IsSelected(item)) return item - OptScaleAuto;
  return 0;
}

// A check box or slider shows the setting of the table row that names its
// label; the slider's end is the row's high end.
void ShowSetting(const SettingsRecord& s, const SettingRow& row, DIALOG* d) {
  int value = SettingNumberOf(s, row);
  if (row.shown == ShownAsCheckBox) {
    SetSelected(static_cast<int>(d - OptionsDialog), value);
    return;
  }
  d->d1 = row.high;
  d->d2 = row.shown == ShownAsReversedSlider ? row.high - value : value;
}

void ReadSetting(SettingsRecord* s, const SettingRow& row, const DIALOG* d) {
  int value = row.shown == ShownAsCheckBox ? ((d->flags & D_SELECTED) ? 1 : 0)
              : row.shown == ShownAsReversedSlider ? row.high - d->d2
                                                   : d->d2;
  value = ClampedSetting(row, value);
  if (row.kind == SettingSwitch)
    s->*row.flag = static_cast<unsigned char>(value);
  else
    s->*row.number = value;
}

}  // namespace

int OptionsItemShowing(const SettingRow& row) {
  if (row.shown != ShownAsCheckBox && row.shown != ShownAsSlider && row.shown != ShownAsReversedSlider)
    return -1;
  for (int item = 0; item < OptItemCount; item++) {
    const char* text = static_cast<const char*>(OptionsDialog[item].dp);
    if (!row.label || !text || strcmp(text, row.label) != 0) continue;
    if (row.shown == ShownAsCheckBox) return OptionsDialog[item].proc == SkinCheckProc ? item : -1;
    return item + 1 < OptItemCount && OptionsDialog[item + 1].proc == SkinSliderProc ? item + 1 : -1;
  }
  return -1;
}

int BackdropChoiceProc(int msg, DIALOG* d, int c) {
  // Enter or Space on the focused item acts as a click on it: toggling it
  // as a plain button would leave neither backdrop chosen.
  if (msg == MSG_KEY) return ChooseBackdrop(d);
  if (msg != MSG_CLICK) return SkinButtonProc(msg, d, c);
  if (!TrackChoiceClick(d)) return D_O_K;
  return ChooseBackdrop(d);
}

void RunOptions(int fromBoardScreen) {
  SettingsRecord* s = &Settings;
  centre_dialog(OptionsDialog);
  for (int i = 0; i < SettingRowCount; i++) {
    const SettingRow& row = SettingRows[i];
    int item = OptionsItemShowing(row);
    if (item >= 0) ShowSetting(*s, row, &OptionsDialog[item]);
  }
  SetSelected(OptColourBackdrop, s->UseColorBackground);
  SetSelected(OptImageBackdrop, !s->UseColorBackground);
  ShowWindowScale(s->WindowScale);
  if (fromBoardScreen)
    OptionsDialog[OptLevelSet].flags |= D_DISABLED;
  else
    OptionsDialog[OptLevelSet].flags &= ~D_DISABLED;

  PopupSkinDialog(OptionsDialog, -1);  // there is no cancel: every way out keeps the changes

  for (int i = 0; i < SettingRowCount; i++) {
    const SettingRow& row = SettingRows[i];
    int item = OptionsItemShowing(row);
    if (item >= 0) ReadSetting(s, row, &OptionsDialog[item]);
  }
  s->UseColorBackground = IsSelected(OptColourBackdrop);
  s->WindowScale = ChosenWindowScaleItem();
  ClampSettings(s);

  set_mouse_speed(s->MouseSpeedX, s->MouseSpeedY);
  set_volume(4 * s->SoundVolume, 0);
  // The game being played keeps its extra tools even when they are switched off.
  if (!CheatFlag) CheatFlag = (s->AllowExtraTools || s->AllowAllTools) ? 1 : 0;
  PaintBoardBackdrop();
  LoadBorderTile();
  if (SaveSettings() != 0)
    SkinAlert("Unable to save the settings.", SettingsFileName, nullptr, "OK", nullptr, 13, 0);
  ApplyWindowScale();
}
