// The settings of section "MrTikko" in "tik.cfg": the record the game reads
// them into, and the one table of their keys, defaults, ranges and how the
// Options dialog shows them, which loading, clamping, saving and the tests
// all follow. A new setting is a member of the record and a row of the table.
#ifndef TIKKO_CORE_SETTINGS_SETTINGTABLE_H
#define TIKKO_CORE_SETTINGS_SETTINGTABLE_H

struct SettingsRecord {
  unsigned char SoundInGame;
  unsigned char SoundInEditor;
  int SoundVolume;
  int GameSpeed;  // a power of two of the run's speed
  unsigned char AllowExtraTools;
  unsigned char AllowAllTools;
  unsigned char UseColorBackground;
  int BackgroundColor;
  char* BackgroundImage;
  char* LevelSet;
  int MouseSpeedX;
  int MouseSpeedY;
  char* SkinImage;
  int WindowScale;           // 0 chooses by the desktop, 1..6 that scale
  unsigned char FullScreen;  // the canvas fills the screen
  unsigned char ShowGrid;    // a faint grid over the board's empty cells
};

enum SettingKind { SettingSwitch, SettingNumber, SettingText };

// How the Options dialog shows a setting.
enum SettingShown {
  ShownAsCheckBox,        // the check box of the row's label
  ShownAsSlider,          // the slider after the row's label, from low to high
  ShownAsReversedSlider,  // the same, showing high minus the setting
  ShownAsBackdropChoice,  // the colour-or-picture pair of buttons
  ShownAsScaleRow,        // the row of window scales
  ShownByPicker,          // set by a picker the dialog opens (a colour, a file)
  NotShown,               // set elsewhere (F11 for the full screen, G for the grid)
};

struct SettingRow {
  const char* key;
  SettingKind kind;
  unsigned char SettingsRecord::*flag;  // of a switch
  int SettingsRecord::*number;          // of a number
  char* SettingsRecord::*text;          // of a text
  int fallback;                         // the default of a switch or a number
  const char* fallbackText;             // the default of a text
  int low, high;                        // the range of a number (a switch: 0, 1)
  SettingShown shown;
  const char* label;                    // the Options label of a check box or slider
};

extern const SettingRow SettingRows[];
extern const int SettingRowCount;

// The row of a key (matched exactly), or null.
const SettingRow* FindSettingRow(const char* key);

// A number brought into its row's range; a switch made 0 or 1.
int ClampedSetting(const SettingRow& row, int value);
// Every value outside its row's range brought into range.
void ClampSettings(SettingsRecord* s);
// The value of a switch or number (a text answers 0).
int SettingNumberOf(const SettingsRecord& s, const SettingRow& row);

#endif
