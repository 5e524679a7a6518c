// Where the game's files live: the rules for the user's own folders (the XDG
// base directories) and for the installed data folder beside the executable.
// Pure text rules, except MakeFolders, which makes folders.
#ifndef TIKKO_CORE_FILES_USERPATHS_H
#define TIKKO_CORE_FILES_USERPATHS_H

#include <string>

// The user's folders for the game: settings in config, everything else the
// game writes in data. Empty when neither the XDG variable nor HOME gives an
// absolute path.
struct UserFolders {
  std::string config;  // $XDG_CONFIG_HOME/tikko, else $HOME/.config/tikko
  std::string data;    // $XDG_DATA_HOME/tikko, else $HOME/.local/share/tikko
};

// The folders from the values of HOME, XDG_CONFIG_HOME and XDG_DATA_HOME
// (each may be null). An XDG value that is empty or relative is ignored, as
// the base-directory rules say.
UserFolders UserFoldersFrom(const char* home, const char* xdgConfigHome, const char* xdgDataHome);

// name inside folder; an absolute name, or any name in an empty folder, as it is.
std::string InFolder(const std::string& folder, const std::string& name);

// The folder part of a path ("" for a bare name, "/" for a name in the root).
std::string FolderOf(const std::string& path);

// The data folder of an executable at exePath, given relative to the
// executable's folder (an absolute relative path stands for itself).
std::string FolderBesideExecutable(const std::string& exePath, const std::string& relative);

// Makes the folder and every missing folder above it (mode 0700 for new
// ones, as the base-directory rules ask): 0, or -1 when one cannot be made
// or something that is not a folder is in the way.
int MakeFolders(const std::string& path);

#endif
