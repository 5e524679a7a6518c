// The program-wide values and the small services every screen uses.
#include "system/globals.h"

#include <cstdlib>
#include <cstring>

#include "core/resources/resources.h"
#include "system/present.h"

std::atomic<int> TickCounter(0);
DATAFILE* ResourceFile = nullptr;
COLOR_MAP ColorMap;
PALETTE GamePalette;
FONT* LibraryFont = nullptr;
BITMAP* MenuPicture = nullptr;
BITMAP* SidePanelBitmap = nullptr;
BITMAP* BoardBackdrop = nullptr;
BITMAP* BorderTile = nullptr;
BITMAP* VideoPage[2] = {nullptr, nullptr};
BITMAP* DrawPage = nullptr;
BITMAP* ShownPage = nullptr;
char* LevelSetPath = nullptr;
unsigned char CheatFlag = 0;
int StartMinutes = 0;
int PasswordLevel = 0;
int SoundInstalled = 0;

void ReplaceString(char** target, const char* text) {
  // Copy first: text may be the very string being replaced.
  char* copy = nullptr;
  if (text) {
    size_t length = strlen(text);
    copy = (char*)malloc(length + 1);
    if (copy) memcpy(copy, text, length + 1);
  }
  free(*target);
  *target = copy;
}

int FileExists(const char* path) {
  // The library's exists() leaves out files whose names begin with a dot.
  const int anyFile = FA_RDONLY | FA_HIDDEN | FA_SYSTEM | FA_ARCH;
  return path && path[0] && file_exists(path, anyFile, nullptr) ? 1 : 0;
}

void PlayMenuSound(int entry) {
  if (!SoundInstalled || !ResourceFile) return;
  play_sample(ResSample(entry), 255, 128, 1000, 0);
}

void SetMouseCursor(int kind) {
  if (kind < 1 || kind > 4) return;
  // Pointer kind n is entry n.
  SetPointerPicture(ResBitmap(kind), 3, kind <= 2 ? 1 : 4);
}
