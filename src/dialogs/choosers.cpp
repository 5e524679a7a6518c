// The three file choosers over the file selector.
#include "dialogs/choosers.h"

#include <allegro.h>

#include <cstdlib>
#include <cstring>

#include "dialogs/fileselector.h"
#include "core/files/filelist.h"
#include "system/globals.h"
#include "system/settings.h"

namespace {

// Starts from current; a value too long for the selector's path buffer is
// not cut into another path: the selector then starts in the working folder.
char* ChooseFrom(const char* title, const char* current, const char* extensions) {
  char path[SelectorPathSize] = "";
  if (current && strlen(current) < sizeof(path)) strcpy(path, current);
  if (!ChooseFile(title, path, extensions)) return nullptr;
  return strdup(path);
}

}  // namespace

int ChooseFile(const char* title, char* path, const char* extensions) {
  FONT* textFont = font;
  if (LibraryFont) font = LibraryFont;
  int chosen = SelectFile(title, path, extensions);
  font = textFont;
  return chosen;
}

char* ChooseLevelSet() { return ChooseFrom("Select Level Set", LevelSetPath, "SET"); }

char* ChooseBorderImage() { return ChooseFrom("Select Border Image", Settings.SkinImage, "SKN;PCX"); }

char* ChooseBackgroundImage() {
  char* chosen = ChooseFrom("Select Background Image", Settings.BackgroundImage, "BCK;SKN;PCX");
  if (chosen) ReplaceString(&Settings.BackgroundImage, chosen);
  return chosen;
}
