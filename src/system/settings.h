// The settings of section "MrTikko" in "tik.cfg".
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
  int WindowScale;            // 0 chooses by the desktop, 1..6 that scale
  unsigned char FullScreen;   // the canvas fills the screen
};

extern SettingsRecord Settings;
extern const char* const SettingsFileName;  // "tik.cfg"; where it is: SettingsFilePath()

// Values outside the Options dialog's ranges are brought into range.
void ClampSettings(SettingsRecord* s);
// Hands the library a cleaned copy of the settings file, which its parser
// reads quickly, and remembers the file for SaveSettings.
void OpenSettingsFile(const char* path);
// The text the library is given for the bytes of a settings file.
std::string CleanSettingsText(const unsigned char* bytes, size_t size);
void LoadSettings();
// Sets the keys in the library's configuration and writes the
// settings file (its other lines kept) through a new file renamed over it.
// Answers 0, or -1 when the file could not be written. Before OpenSettingsFile
// the settings live in memory only (answer 0).
int SaveSettings();
void PaintBoardBackdrop();
void LoadBorderTile();

#endif
