// The settings of section "MrTikko" in "tik.cfg", and the board backdrop and
// border tile made from them.
#include "system/settings.h"

#include <allegro.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "system/pcxcheck.h"
#include "core/files/userpaths.h"
#include "core/model/safefile.h"
#include "system/gamefolders.h"
#include "system/globals.h"
#include "core/settings/settingstext.h"

static const char* const Section = "MrTikko";

SettingsRecord Settings;
const char* const SettingsFileName = "tik.cfg";

// The library's parser slows down badly on long lines (on runs of blanks
// after a value above all) and on very many lines, so it only ever sees a
// cleaned copy: lines cut to a sane length, without trailing blanks or NUL
// bytes, with LF line ends, and at most a bounded amount of text. A real
// settings file is a few hundred bytes.
static const size_t MaxSettingsFileBytes = 16u << 20;  // read at most this much
static const size_t MaxSettingsTextBytes = 64u << 10;  // hand the library at most this much
static const size_t MaxSettingsLineBytes = 1024;

std::string CleanSettingsText(const unsigned char* bytes, size_t size) {
  std::string text, line;
  for (size_t i = 0; i <= size; i++) {
    unsigned char c = i < size ? bytes[i] : '\n';
    if (c == '\n' || c == '\r') {
      while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
      if (text.size() + line.size() + 1 > MaxSettingsTextBytes) break;
      if (i < size || !line.empty()) text += line + '\n';
      line.clear();
      if (c == '\r' && i + 1 < size && bytes[i + 1] == '\n') i++;
      continue;
    }
    if (c != '\0' && line.size() < MaxSettingsLineBytes) line += static_cast<char>(c);
  }
  return text;
}

// The library only ever holds the settings in memory: it would write them back
// over "tik.cfg" in place at exit, where a full disk or a kill leaves a cut
// file. SaveSettings writes the file itself, through a new file renamed over
// the old one. A regular settings file is cleaned on disk when cleaning
// changes it; anything else at the path (a FIFO, a device, a folder) counts
// as missing and is never written.
static std::string SettingsPath;
static std::string SettingsText;  // what the file holds, as the library was given it
static int SettingsWritable = 0;

void OpenSettingsFile(const char* path) {
  SettingsPath = path;
  SettingsText.clear();
  SettingsWritable = 1;
  long long size = RegularFileSize(path);
  if (size < 0) {
    if (access(path, F_OK) == 0) SettingsWritable = 0;  // something else is there: defaults
    set_config_data("", 0);
    return;
  }
  std::vector<unsigned char> bytes;
  FILE* file = OpenRegularFile(path, "rb");
  if (file) {
    // Only as much as the file holds: a settings file is a few hundred bytes.
    bytes.resize(std::min(static_cast<size_t>(size), MaxSettingsFileBytes));
    bytes.resize(fread(bytes.data(), 1, bytes.size(), file));
    fclose(file);
  }
  SettingsText = CleanSettingsText(bytes.data(), bytes.size());
  if (SettingsText != std::string(bytes.begin(), bytes.end()))
    ReplaceFileWith(path, SettingsText.data(), SettingsText.size());
  set_config_data(SettingsText.data(), static_cast<int>(SettingsText.size()));
}

void LoadSettings() {
  SettingsRecord* s = &Settings;
  for (int i = 0; i < SettingRowCount; i++) {
    const SettingRow& row = SettingRows[i];
    if (row.kind == SettingText)
      ReplaceString(&(s->*row.text), get_config_string(Section, row.key, row.fallbackText));
    else if (row.kind == SettingSwitch)
      s->*row.flag = static_cast<unsigned char>(ClampedSetting(row, get_config_int(Section, row.key, row.fallback)));
    else
      s->*row.number = get_config_int(Section, row.key, row.fallback);
  }
  ClampSettings(s);

  ReplaceString(&LevelSetPath, s->LevelSet);
  CheatFlag = (s->AllowExtraTools || s->AllowAllTools) ? 1 : 0;
}

static std::string SavedValue(const SettingsRecord& s, const SettingRow& row) {
  if (row.kind != SettingText) return std::to_string(ClampedSetting(row, SettingNumberOf(s, row)));
  const char* text = s.*row.text;
  return text ? text : "";
}

int SaveSettings() {
  std::vector<SettingsPair> pairs;
  for (int i = 0; i < SettingRowCount; i++)
    pairs.push_back({SettingRows[i].key, SavedValue(Settings, SettingRows[i])});
  for (const SettingsPair& pair : pairs) set_config_string(Section, pair.key, pair.value.c_str());
  if (SettingsPath.empty()) return 0;  // no settings file opened: kept in memory only
  if (!SettingsWritable) return -1;
  std::string text = SetSectionValues(SettingsText, Section, pairs.data(), static_cast<int>(pairs.size()));
  std::string folder = FolderOf(SettingsPath);  // the user's config folder is made when first needed
  if (!folder.empty() && MakeFolders(folder) != 0) return -1;
  if (ReplaceFileWith(SettingsPath.c_str(), text.data(), text.size()) != 0) return -1;
  SettingsText = text;
  return 0;
}

// The largest backdrop or border picture taken; a header claiming more is
// damaged, and loading it would take all memory.
static const int PictureMaxSide = 4096;

// A PCX picture in the game palette (its own palette is ignored), or null when
// the file is missing, unreadable, damaged or not of the game's colour depth.
static BITMAP* LoadGamePicture(const char* filename) {
  BITMAP* picture = LoadCheckedPcx(DataFilePath(filename).c_str(), PictureMaxSide, PictureMaxSide, nullptr);
  if (picture && bitmap_color_depth(picture) != get_color_depth()) {
    destroy_bitmap(picture);
    return nullptr;
  }
  return picture;
}

// Repeats picture from the top-left corner. Copying tile by tile works for any
// picture size, where the library's pattern fill needs powers of two.
static void TilePicture(BITMAP* target, BITMAP* picture) {
  for (int y = 0; y < target->h; y += picture->h)
    for (int x = 0; x < target->w; x += picture->w)
      blit(picture, target, 0, 0, x, y, picture->w, picture->h);
}

void PaintBoardBackdrop() {
  if (!BoardBackdrop) return;
  if (Settings.UseColorBackground) {
    clear_to_color(BoardBackdrop, Settings.BackgroundColor);
    return;
  }
  BITMAP* picture = LoadGamePicture(Settings.BackgroundImage);
  if (!picture) {
    clear_to_color(BoardBackdrop, 255);
    return;
  }
  if (picture->w >= 512 && picture->h >= 448)
    stretch_blit(picture, BoardBackdrop, 0, 0, picture->w, picture->h, 0, 0, 512, 448);
  else
    TilePicture(BoardBackdrop, picture);
  destroy_bitmap(picture);
}

void LoadBorderTile() {
  if (BorderTile) destroy_bitmap(BorderTile);
  BorderTile = LoadGamePicture(Settings.SkinImage);
  if (!BorderTile) {
    BorderTile = create_bitmap(2, 2);
    if (BorderTile) clear_to_color(BorderTile, 1);
  }
}
