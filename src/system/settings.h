// The settings of section "MrTikko" in "tik.cfg".
#ifndef TIKKO_SHELL_SETTINGS_H
#define TIKKO_SHELL_SETTINGS_H

#include <cstddef>
#include <string>

#include "core/settings/settingtable.h"

extern SettingsRecord Settings;
extern const char* const SettingsFileName;  // "tik.cfg"; where it is: SettingsFilePath()

// Hands the library a cleaned copy of the settings file, which its parser
// reads quickly, and remembers the file for SaveSettings.
void OpenSettingsFile(const char* path);
// The text the library is given for the bytes of a settings file.
std::string CleanSettingsText(const unsigned char* bytes, size_t size);
// Reads every row of the table from the library's configuration (a missing
// key gives its default), then brings the values into range.
void LoadSettings();
// Sets the keys in the library's configuration and writes the
// settings file (its other lines kept) through a new file renamed over it.
// Answers 0, or -1 when the file could not be written. Before OpenSettingsFile
// the settings live in memory only (answer 0).
int SaveSettings();
void PaintBoardBackdrop();
void LoadBorderTile();

#endif
