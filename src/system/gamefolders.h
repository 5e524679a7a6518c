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
};
extern GameFolders Folders;

// Decides the folders. When running from installed data it makes the user's
// data folder, works in it, and gives it a copy of the default level set
// when it has none, for the editor to change. Prints a console line when
// the user's folder cannot be made (the game then works where it started).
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
