// The thirteen settings of section "MrTikko" in "tik.cfg".
#ifndef TIKKO_SHELL_SETTINGS_H
#define TIKKO_SHELL_SETTINGS_H

#include <cstddef>
#include <string>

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
// Points the library's configuration at the settings file, after making sure
// its parser can read it quickly.
void OpenSettingsFile(const char* path);
// The text the library is given for the bytes of a settings file.
std::string CleanSettingsText(const unsigned char* bytes, size_t size);
void LoadSettings();
void SaveSettings();
void PaintBoardBackdrop();
void LoadBorderTile();

#endif
