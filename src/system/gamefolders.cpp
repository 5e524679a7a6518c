#include "system/gamefolders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/files/userpaths.h"
#include "core/model/safefile.h"
#include "system/settings.h"

GameFolders Folders;

// The build says where it installs the data: relative to the executable's
// folder (so a moved install still finds it) and as an absolute path.
#if !defined(TIKKO_DATA_FROM_EXECUTABLE) || !defined(TIKKO_DATA_FOLDER)
#error "the build names the installed data folder (src/CMakeLists.txt)"
#endif
// Kept whole in the program rather than folded into its code, so that a
// look into the file shows the one data path it carries.
__attribute__((used)) static const char InstalledDataPath[] = TIKKO_DATA_FOLDER;

static const char ResourceFileName[] = "tikko.dat";
// The level sets shipped with the game, each copied to the data folder on
// the first start so that the file selector's "Game" place shows them.
static const char* const ShippedLevelSets[] = {"default.set", "expert.set"};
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
  return HoldsResourceFile(InstalledDataPath) ? InstalledDataPath : "";
}

// Compares device and inode, so "." matches an absolute or linked name of the same folder. A
// folder that stat cannot read counts as different.
static bool SameFolder(const std::string& a, const std::string& b) {
  struct stat first, second;
  return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The installed level sets the data folder lacks, each copied whole through
// the safe write.
static void CopyShippedLevelSets(const std::string& dataFolder) {
  for (const char* name : ShippedLevelSets) {
    if (access(name, F_OK) == 0) continue;
    std::vector<unsigned char> bytes;
    if (ReadRegularFile(InFolder(dataFolder, name).c_str(), MaxLevelSetBytes, &bytes) == 0)
      ReplaceFileWith(name, bytes.data(), bytes.size());
  }
}

// The folder in memory the game works in when the user's data folder cannot
// be used, so that nothing lands in the folder it was started in. It and
// everything in it go when the game ends.
static std::string MemoryFolder;
const char LostAtEndLine[] = "What the game saves in its own folder is lost when it ends.";

static void RemoveFolderAndFiles(const std::string& folder) {
  if (DIR* listing = opendir(folder.c_str())) {
    while (struct dirent* entry = readdir(listing))
      if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
        unlink(InFolder(folder, entry->d_name).c_str());
    closedir(listing);
  }
  rmdir(folder.c_str());
}

static void RemoveMemoryFolder() {
  if (MemoryFolder.empty()) return;
  RemoveFolderAndFiles(MemoryFolder);
  MemoryFolder.clear();
}

static const char MemoryFolderStart[] = "tikko-";
static const size_t MemoryFolderNameBytes = sizeof MemoryFolderStart - 1 + 6;

// A game holds a lock on its folder while it runs; one killed before it
// could remove its folder leaves it unlocked, and the next game removes it.
static void RemoveKilledGamesFolders(const char* place) {
  DIR* listing = opendir(place);
  if (!listing) return;
  while (struct dirent* entry = readdir(listing)) {
    if (strncmp(entry->d_name, MemoryFolderStart, sizeof MemoryFolderStart - 1) != 0 ||
        strlen(entry->d_name) != MemoryFolderNameBytes)
      continue;
    std::string folder = InFolder(place, entry->d_name);
    int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info;
    if (fstat(fd, &info) == 0 && info.st_uid == geteuid() && flock(fd, LOCK_EX | LOCK_NB) == 0)
      RemoveFolderAndFiles(folder);
    close(fd);
  }
  closedir(listing);
}

// A private folder on a file system in memory: the user's runtime folder,
// the shared-memory one, else the temporary folder.
static int MakeMemoryFolder() {
  const char* runtime = getenv("XDG_RUNTIME_DIR");
  const char* temporary = getenv("TMPDIR");
  const char* places[] = {runtime && runtime[0] == '/' ? runtime : nullptr, "/dev/shm",
                          temporary && temporary[0] == '/' ? temporary : nullptr, "/tmp"};
  for (const char* place : places) {
    if (!place) continue;
    RemoveKilledGamesFolders(place);
    std::string pattern = InFolder(place, std::string(MemoryFolderStart) + "XXXXXX");
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (!mkdtemp(name.data())) continue;
    // Held until the game ends (the descriptor is never closed).
    int fd = open(name.data(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0 || chdir(name.data()) != 0) {
      if (fd >= 0) close(fd);
      rmdir(name.data());
      continue;
    }
    MemoryFolder = name.data();
    atexit(RemoveMemoryFolder);
    return 0;
  }
  return -1;
}

// Says why the user's data folder cannot be used, and works in memory.
static void KeepFilesInMemory(const std::string& folder, int error) {
  Folders.unusableFolder = folder.empty() ? "$HOME/.local/share/tikko" : folder;
  Folders.whyUnusable = folder.empty() ? "neither XDG_DATA_HOME nor HOME names a folder" : strerror(error);
  printf("Unable to use the data folder %s: %s.\n%s\n", Folders.unusableFolder.c_str(),
         Folders.whyUnusable.c_str(), LostAtEndLine);
  fflush(stdout);
  if (MakeMemoryFolder() != 0) return;
  Folders.inMemory = 1;
}

void FindGameFolders() {
  Folders = GameFolders{0, "", "", "", 0, "", ""};
  std::vector<char> working(4096);
  if (getcwd(working.data(), working.size())) Folders.startFolder = working.data();
  std::string installed = InstalledDataFolder();
  // The working folder's data, unless it is the installed folder itself,
  // which is never written.
  if (installed.empty() || (HoldsResourceFile(".") && !SameFolder(".", installed))) return;
  Folders.installed = 1;
  Folders.data = installed;
  UserFolders user = UserFoldersFrom(getenv("HOME"), getenv("XDG_CONFIG_HOME"), getenv("XDG_DATA_HOME"));
  Folders.config = user.config;
  errno = 0;
  if (user.data.empty() || MakeFolders(user.data) != 0 || chdir(user.data.c_str()) != 0) {
    KeepFilesInMemory(user.data, errno ? errno : ENOTDIR);
    if (!Folders.inMemory) return;
  }
  CopyShippedLevelSets(installed);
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
