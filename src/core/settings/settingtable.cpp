// The table of the settings, in the order they are written to a new file.
#include "core/settings/settingtable.h"

#include <cstring>

#include "core/display/canvasplacement.h"
#include "core/run/runstep.h"

namespace {

// Builds a row for an on/off setting. Only the flag pointer is set; the number and text pointers
// stay null, so code must look at the row's kind before it follows one of them.
constexpr SettingRow Switch(const char* key, unsigned char SettingsRecord::*flag, int fallback,
                            SettingShown shown, const char* label = nullptr) {
  return {key, SettingSwitch, flag, nullptr, nullptr, fallback, nullptr, 0, 1, shown, label};
}

// Low and high are both allowed values, and ClampedSetting holds the setting between them.
constexpr SettingRow Number(const char* key, int SettingsRecord::*number, int fallback, int low,
                            int high, SettingShown shown, const char* label = nullptr) {
  return {key, SettingNumber, nullptr, number, nullptr, fallback, nullptr, low, high, shown, label};
}

// A text row has no numeric range or label: its numeric fallback and both limits are 0, and its
// default is the string.
constexpr SettingRow Text(const char* key, char* SettingsRecord::*text, const char* fallback) {
  return {key, SettingText, nullptr, nullptr, text, 0, fallback, 0, 0, ShownByPicker, nullptr};
}

using R = SettingsRecord;

}  // namespace

const SettingRow SettingRows[] = {
    Switch("SoundInGame", &R::SoundInGame, 1, ShownAsCheckBox, "Sound In Game"),
    Switch("SoundInEditor", &R::SoundInEditor, 1, ShownAsCheckBox, "Sound In Editor"),
    Number("SoundVolume", &R::SoundVolume, 32, 0, 63, ShownAsSlider, "SFX Volume"),
    Number("GameSpeed", &R::GameSpeed, 0, 0, MaxGameSpeed, ShownAsSlider, "Game Speed"),
    Switch("AllowExtraTools", &R::AllowExtraTools, 0, ShownAsCheckBox, "Allow Extra Tools"),
    Switch("AllowAllTools", &R::AllowAllTools, 0, ShownAsCheckBox, "Allow All Tools"),
    Switch("UseColorBackground", &R::UseColorBackground, 1, ShownAsBackdropChoice),
    Number("BackgroundColor", &R::BackgroundColor, 8, 0, 255, ShownByPicker),
    Text("BackgroundImage", &R::BackgroundImage, "back1.pcx"),
    Text("LevelSet", &R::LevelSet, "default.set"),
    // The sliders show 20 minus the setting: further right is faster.
    Number("MouseSpeedX", &R::MouseSpeedX, 1, 0, 20, ShownAsReversedSlider, "Mouse Speed X"),
    Number("MouseSpeedY", &R::MouseSpeedY, 1, 0, 20, ShownAsReversedSlider, "Mouse Speed Y"),
    Text("SkinImage", &R::SkinImage, "tile1.pcx"),
    Number("WindowScale", &R::WindowScale, 0, 0, MaxWindowScale, ShownAsScaleRow),
    Switch("FullScreen", &R::FullScreen, 0, NotShown),
    // Off at first, so the board looks as it always did until G.
    Switch("ShowGrid", &R::ShowGrid, 0, NotShown),
};

// Taken from the array itself, so a row added above is counted without a change here.
const int SettingRowCount = static_cast<int>(sizeof SettingRows / sizeof SettingRows[0]);

// Compares keys exactly, case included, unlike SetSectionValues. The key must not be null; the row
// returned belongs to the table and must not be freed.
const SettingRow* FindSettingRow(const char* key) {
  for (const SettingRow& row : SettingRows)
    if (std::strcmp(row.key, key) == 0) return &row;
  return nullptr;
}

// Brings a value to the nearest limit, not to the fallback: a SoundVolume of 70 becomes 63, and -3
// becomes 0.
int ClampedSetting(const SettingRow& row, int value) {
  // Any nonzero value counts as on, so -1 gives 1 here, where the limits 0 and 1 would give 0.
  if (row.kind == SettingSwitch) return value ? 1 : 0;
  return value < row.low ? row.low : (value > row.high ? row.high : value);
}

int SettingNumberOf(const SettingsRecord& s, const SettingRow& row) {
  if (row.kind == SettingSwitch) return s.*row.flag;
  // A text row answers 0, as its number pointer is null.
  return row.kind == SettingNumber ? s.*row.number : 0;
}

// Corrects the record in place; text settings are left as they are.
void ClampSettings(SettingsRecord* s) {
  for (const SettingRow& row : SettingRows) {
    if (row.kind == SettingSwitch)
      s->*row.flag = static_cast<unsigned char>(ClampedSetting(row, s->*row.flag));
    else if (row.kind == SettingNumber)
      s->*row.number = ClampedSetting(row, s->*row.number);
  }
}
