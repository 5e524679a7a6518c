// The thirteen settings of section "MrTikko" in "tik.cfg".
#ifndef TIKKO_SHELL_SETTINGS_H
#define TIKKO_SHELL_SETTINGS_H

struct SettingsRecord {
  unsigned char SoundInGame;
  unsigned char SoundInEditor;
  int SoundVolume;  // 0..63
  int GameSpeed;    // 0..3
  unsigned char AllowExtraTools;
  unsigned char AllowAllTools;
  unsigned char UseColorBackground;
  int BackgroundColor;  // 0..255
  char* BackgroundImage;
  char* LevelSet;
  int MouseSpeedX;  // 0..20
  int MouseSpeedY;  // 0..20
  char* SkinImage;
};

extern SettingsRecord Settings;

// Values outside the Options dialog's ranges are brought into range.
void ClampSettings(SettingsRecord* s);
void LoadSettings();
void SaveSettings();
void PaintBoardBackdrop();
void LoadBorderTile();

#endif
