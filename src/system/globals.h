// Program-wide values, created at start-up and kept until the program ends.
#ifndef TIKKO_SHELL_GLOBALS_H
#define TIKKO_SHELL_GLOBALS_H

#include <allegro.h>

#include <atomic>

extern std::atomic<int> TickCounter;  // +1 every 1/60 s from the end of start-up
extern DATAFILE* ResourceFile;
extern COLOR_MAP ColorMap;
extern PALETTE GamePalette;
extern FONT* LibraryFont;  // the library's own font, for the file choosers
extern BITMAP* MenuPicture;
extern BITMAP* SidePanelBitmap;  // 80x448
extern BITMAP* BoardBackdrop;    // 512x448
extern BITMAP* BorderTile;
extern BITMAP* VideoPage[2];
extern BITMAP* DrawPage;
extern BITMAP* ShownPage;
extern char* LevelSetPath;  // heap string
extern unsigned char CheatFlag;
extern int StartMinutes;
extern int PasswordLevel;
extern int SoundInstalled;  // nonzero when a real sound driver started

// Resource entries by index.
inline BITMAP* ResBitmap(int entry) { return (BITMAP*)ResourceFile[entry].dat; }
inline RLE_SPRITE* ResSprite(int entry) { return (RLE_SPRITE*)ResourceFile[entry].dat; }
inline SAMPLE* ResSample(int entry) { return (SAMPLE*)ResourceFile[entry].dat; }

// Replaces a heap string with a copy of text (freeing the old copy).
void ReplaceString(char** target, const char* text);
// Nonzero when path names an existing file (not a folder), hidden or not.
int FileExists(const char* path);

void PlayMenuSound(int entry);
void SetMouseCursor(int kind);

#endif
