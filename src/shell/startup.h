// Start-up: the library, the settings, the resource file, the command line,
// the graphics mode and everything the menu needs, in order; the exit codes.
#ifndef TIKKO_SHELL_STARTUP_H
#define TIKKO_SHELL_STARTUP_H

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

#endif
