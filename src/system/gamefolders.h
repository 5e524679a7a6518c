// Where this run of the game reads its data and writes its files, decided
// once at start-up. Started in a folder holding tikko.dat (the build's game
// folder, or a copied game), everything is in the working folder. Otherwise
// the data comes from the installed data folder and everything the game
// writes goes to the user's folders: tik.cfg to the config folder, the rest
// to the data folder, which becomes the working folder, so every file named
// by a bare name lands there and the installed data is never written.
#ifndef TIKKO_SYSTEM_GAMEFOLDERS_H
#define TIKKO_SYSTEM_GAMEFOLDERS_H

#include <string>

struct GameFolders {
  int installed;            // nonzero: running from the installed data
  std::string data;         // the read-only data ("" for the working folder)
  std::string config;       // the folder of tik.cfg ("" for the working folder)
  std::string startFolder;  // the working folder the game was started in
  // Nonzero when the installed game cannot use the user's data folder: its
  // files are then kept in memory until it ends, and nothing is written.
  int inMemory;
  std::string unusableFolder;  // the user's data folder that cannot be used
  std::string whyUnusable;     // why, as the system says it
};
extern GameFolders Folders;
extern const char LostAtEndLine[];  // said with why

// Decides the folders. When running from installed data it makes the user's
// data folder, works in it, and gives it a copy of the default level set
// when it has none, for the editor to change. When the user's folder cannot
// be used it says so on the console and works in a private folder in memory
// (the runtime folder, /dev/shm, else the temporary folder), removed when
// the game ends: nothing is written into the folder it was started in.
void FindGameFolders();

// A read-only file of the game by its bare name: the one in the working
// folder when there is one, else the installed one. Other names as they are.
std::string DataFilePath(const char* name);

// Where the settings file is.
std::string SettingsFilePath();

// A file named on the command line as seen from the folder the game was
// started in.
std::string StartedPath(const char* path);

#endif
