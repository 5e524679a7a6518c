/*
 * Looks for the resource file to decide between a run from the working folder and a run from
 * installed data, and turns file names into paths to match. FindGameFolders records the result in
 * Folders and may change the process's working folder, so it has to run before the path functions,
 * which only read Folders.
 */
#include "system/gamefolders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/files/userpaths.h"
#include "core/model/safefile.h"
#include "system/settings.h"

GameFolders Folders;

// The build says where it installs the data: relative to the executable's
// folder (so a moved install still finds it) and as an absolute path.
#ifndef TIKKO_DATA_FROM_EXECUTABLE
#define TIKKO_DATA_FROM_EXECUTABLE "../share/games/tikko"
#endif
#ifndef TIKKO_DATA_FOLDER
#define TIKKO_DATA_FOLDER "/usr/local/share/games/tikko"
#endif

static const char ResourceFileName[] = "tikko.dat";
static const char DefaultLevelSet[] = "default.set";
static const long long MaxLevelSetBytes = 256LL << 20;

static std::string ExecutablePath() {
  std::vector<char> path(4096);
  // readlink adds no terminating null, so the string is built from the returned length; a failure
  // gives "" and leaves only the absolute data path to try.
  ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
  return length > 0 ? std::string(path.data(), static_cast<size_t>(length)) : "";
}

static bool HoldsResourceFile(const std::string& folder) {
  return IsRegularFile(InFolder(folder, ResourceFileName).c_str()) != 0;
}

static std::string InstalledDataFolder() {
  std::string exe = ExecutablePath();
  if (!exe.empty()) {
    std::string beside = FolderBesideExecutable(exe, TIKKO_DATA_FROM_EXECUTABLE);
    if (HoldsResourceFile(beside)) return beside;
  }
  return HoldsResourceFile(TIKKO_DATA_FOLDER) ? TIKKO_DATA_FOLDER : "";
}

// Compares device and inode, so "." matches an absolute or linked name of the same folder. A
// folder that stat cannot read counts as different.
static bool SameFolder(const std::string& a, const std::string& b) {
  struct stat first, second;
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The installed default set, copied whole through the safe write.
static void CopyDefaultLevelSet(const std::string& dataFolder) {
  // The bare name is relative, so this must follow the chdir; an existing set, perhaps edited, is
  // kept.
  if (access(DefaultLevelSet, F_OK) == 0) return;
  std::vector<unsigned char> bytes;
  if (ReadRegularFile(InFolder(dataFolder, DefaultLevelSet).c_str(), MaxLevelSetBytes, &bytes) == 0)
    ReplaceFileWith(DefaultLevelSet, bytes.data(), bytes.size());
}

void FindGameFolders() {
  Folders = GameFolders{0, "", "", ""};
  std::vector<char> working(4096);
  // Must be taken before the chdir below, or the folder the user started in is lost.
  if (getcwd(working.data(), working.size())) Folders.startFolder = working.data();
  std::string installed = InstalledDataFolder();
  // The working folder's data, unless it is the installed folder itself,
  // which is never written.
  if (installed.empty() || (HoldsResourceFile(".") && !SameFolder(".", installed))) return;
  // Stays set even if the user's folder fails below, so data is still found in the installed
  // folder.
  Folders.installed = 1;
  Folders.data = installed;
  UserFolders user = UserFoldersFrom(getenv("HOME"), getenv("XDG_CONFIG_HOME"), getenv("XDG_DATA_HOME"));
  Folders.config = user.config;
  if (user.data.empty() || MakeFolders(user.data) != 0 || chdir(user.data.c_str()) != 0) {
    printf("Unable to use the folder %s, files are kept in the working folder.\n",
           user.data.empty() ? "$HOME/.local/share/tikko" : user.data.c_str());
    fflush(stdout);
    return;
  }
  CopyDefaultLevelSet(installed);
}

std::string DataFilePath(const char* name) {
  // Null is tested before name[0] is read. A default.set copied to the working folder wins over
  // the installed one.
  if (!Folders.installed || name == nullptr || name[0] == '/' || IsRegularFile(name)) return name ? name : "";
  return InFolder(Folders.data, name);
}

std::string SettingsFilePath() { return InFolder(Folders.config, SettingsFileName); }

std::string StartedPath(const char* path) {
  return Folders.installed ? InFolder(Folders.startFolder, path) : path;
}
