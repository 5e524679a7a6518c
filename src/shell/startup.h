// The program's entry: start-up, the command line and the main menu.
#ifndef TIKKO_SHELL_STARTUP_H
#define TIKKO_SHELL_STARTUP_H

#include <allegro.h>

// Exit codes of the program. 1 and 2 are the documented fatal ones; the
// others report a library service the game cannot run without.
constexpr int ExitNormal = 0;
constexpr int ExitNoResourceFile = 1;
constexpr int ExitNoVideoMode = 2;
constexpr int ExitNoLibraryService = 3;  // system, timer, mouse or keyboard
constexpr int ExitNoBitmap = 4;          // a program-wide bitmap cannot be created
constexpr int ExitNoTimerCallback = 5;   // the 60 Hz TickCounter cannot be installed

// Runs the start-up steps; answers 0 when the menu can be shown, else the
// exit code of the failure (its console line already printed).
int StartUp(int argc, char** argv);
// The main menu until Exit; answers the exit code.
int RunMainMenu();
// The six picture buttons over the menu picture, at absolute positions.
extern DIALOG MainMenuDialog[];
int MenuButtonProc(int msg, DIALOG* d, int c);

// What one command-line argument asks for.
enum ArgumentKind { ArgLevelSet, ArgColorMap, ArgClearBest, ArgIgnored };
int ClassifyArgument(const char* argument);
// Acts on argv[1..argc-1] from the first to the last.
void WalkArguments(int argc, char** argv);

// Nonzero when data holds every entry the game uses, each of its kind.
int ResourceFileUsable(const DATAFILE* data);

// Rebuilds ColorMap from the palette of the resource file, with progress
// dots on the console, and points the library's color_map at it.
void BuildColorMap();
// Writes the 65536 bytes of ColorMap to filename; nonzero on success.
int WriteColorMapFile(const char* filename);

#endif
