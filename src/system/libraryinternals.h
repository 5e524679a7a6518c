// The game's use of the library's internals (what and why: the head of
// system/libraryinternals.cpp). Nothing else of the game includes
// allegro/internal/aintern.h or writes the library's driver records.
#ifndef TIKKO_SYSTEM_LIBRARYINTERNALS_H
#define TIKKO_SYSTEM_LIBRARYINTERNALS_H

#include <allegro.h>
#include <X11/Xlib.h>

#include "core/resources/datacheck.h"

// Library objects for contents the reader accepted, ended by a DAT_END entry
// and released with unload_datafile; nullptr when memory runs out.
DATAFILE* BuildDatafile(const DatafileContents& contents);

// A routine the library calls as it shuts down (also on exit()), and its
// removal.
void AddLibraryExitRoutine(void (*routine)(), const char* name);
void RemoveLibraryExitRoutine(void (*routine)());

// SCREEN_W, SCREEN_H and the library's dialogs see a screen of this size.
void SetLibraryScreenSize(int width, int height);

// The library's X display and its windows: the managed one and the full-screen
// one (0 while there is none). LockLibraryWindows takes the lock the library's
// own thread holds around its Xlib calls, and answers null displays before
// the library opened one; UnlockLibraryWindows gives it back.
struct LibraryWindows {
  Display* display;
  Window managed, fullScreen;
};
LibraryWindows LockLibraryWindows();
void UnlockLibraryWindows();

#endif
