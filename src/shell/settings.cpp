// The settings of section "MrTikko" in "tik.cfg", and the board backdrop and
// border tile made from them.
#include "shell/settings.h"

#include <allegro.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "dialogs/pcxcheck.h"
#include "model/safefile.h"
#include "shell/globals.h"

static const char* const Section = "MrTikko";

SettingsRecord Settings;

static int ClampInt(int value, int low, int high) {
  return value < low ? low : (value > high ? high : value);
}

static unsigned char AsSwitch(int value) { return value ? 1 : 0; }

void ClampSettings(SettingsRecord* s) {
  s->SoundInGame = AsSwitch(s->SoundInGame);
  s->SoundInEditor = AsSwitch(s->SoundInEditor);
  s->SoundVolume = ClampInt(s->SoundVolume, 0, 63);
  s->GameSpeed = ClampInt(s->GameSpeed, 0, 3);  // a power of two of the run's speed
  s->AllowExtraTools = AsSwitch(s->AllowExtraTools);
  s->AllowAllTools = AsSwitch(s->AllowAllTools);
  s->UseColorBackground = AsSwitch(s->UseColorBackground);
  s->BackgroundColor = ClampInt(s->BackgroundColor, 0, 255);
  s->MouseSpeedX = ClampInt(s->MouseSpeedX, 0, 20);
  s->MouseSpeedY = ClampInt(s->MouseSpeedY, 0, 20);
}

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

// A regular settings file is cleaned on disk (when cleaning changes it) and
// then used as the library's configuration file, which it writes back at
// exit. Anything else at the path (a FIFO, a device, a folder) counts as
// missing and is never opened for writing.
void OpenSettingsFile(const char* path) {
  if (RegularFileSize(path) < 0) {
    if (access(path, F_OK) == 0) {
      set_config_data("", 0);  // something else is there: defaults, never written
    } else {
      set_config_file(path);  // no file yet: the library creates it at exit
    }
    return;
  }
  std::vector<unsigned char> bytes;
  FILE* file = OpenRegularFile(path, "rb");
  if (file) {
    bytes.resize(MaxSettingsFileBytes);
    bytes.resize(fread(bytes.data(), 1, bytes.size(), file));
    fclose(file);
  }
  std::string clean = CleanSettingsText(bytes.data(), bytes.size());
  if (clean != std::string(bytes.begin(), bytes.end()) && ReplaceFileWith(path, clean.data(), clean.size()) != 0) {
    set_config_data(clean.data(), static_cast<int>(clean.size()));  // read it, at least
    return;
  }
  set_config_file(path);
}

static int ReadInt(const char* key, int fallback) { return get_config_int(Section, key, fallback); }

static void ReadString(char** target, const char* key, const char* fallback) {
  ReplaceString(target, get_config_string(Section, key, fallback));
}

void LoadSettings() {
  SettingsRecord* s = &Settings;
  s->SoundInGame = AsSwitch(ReadInt("SoundInGame", 1));
  s->SoundInEditor = AsSwitch(ReadInt("SoundInEditor", 1));
  s->SoundVolume = ReadInt("SoundVolume", 32);
  s->GameSpeed = ReadInt("GameSpeed", 0);
  s->AllowExtraTools = AsSwitch(ReadInt("AllowExtraTools", 0));
  s->AllowAllTools = AsSwitch(ReadInt("AllowAllTools", 0));
  s->UseColorBackground = AsSwitch(ReadInt("UseColorBackground", 1));
  s->BackgroundColor = ReadInt("BackgroundColor", 8);
  ReadString(&s->BackgroundImage, "BackgroundImage", "back1.pcx");
  ReadString(&s->LevelSet, "LevelSet", "default.set");
  s->MouseSpeedX = ReadInt("MouseSpeedX", 1);
  s->MouseSpeedY = ReadInt("MouseSpeedY", 1);
  ReadString(&s->SkinImage, "SkinImage", "tile1.pcx");
  ClampSettings(s);

  ReplaceString(&LevelSetPath, s->LevelSet);
  CheatFlag = (s->AllowExtraTools || s->AllowAllTools) ? 1 : 0;
}

void SaveSettings() {
  const SettingsRecord* s = &Settings;
  set_config_int(Section, "SoundInGame", AsSwitch(s->SoundInGame));
  set_config_int(Section, "SoundInEditor", AsSwitch(s->SoundInEditor));
  set_config_int(Section, "SoundVolume", s->SoundVolume);
  set_config_int(Section, "GameSpeed", s->GameSpeed);
  set_config_int(Section, "AllowExtraTools", AsSwitch(s->AllowExtraTools));
  set_config_int(Section, "AllowAllTools", AsSwitch(s->AllowAllTools));
  set_config_int(Section, "UseColorBackground", AsSwitch(s->UseColorBackground));
  set_config_int(Section, "BackgroundColor", s->BackgroundColor);
  set_config_string(Section, "BackgroundImage", s->BackgroundImage);
  set_config_string(Section, "LevelSet", s->LevelSet);
  set_config_int(Section, "MouseSpeedX", s->MouseSpeedX);
  set_config_int(Section, "MouseSpeedY", s->MouseSpeedY);
  set_config_string(Section, "SkinImage", s->SkinImage);
}

// The largest backdrop or border picture taken; a header claiming more is
// damaged, and loading it would take all memory.
static const int PictureMaxSide = 4096;

// A PCX picture in the game palette (its own palette is ignored), or null when
// the file is missing, unreadable, damaged or not of the game's colour depth.
static BITMAP* LoadGamePicture(const char* filename) {
  if (!FileExists(filename)) return nullptr;
  if (!PcxHeaderPlausible(filename, PictureMaxSide, PictureMaxSide)) return nullptr;
  PALETTE ignored;
  BITMAP* picture = load_pcx(filename, ignored);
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
