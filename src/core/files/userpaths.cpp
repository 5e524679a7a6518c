/*
 * Works out folder paths as text and makes folders on disk. The user's folders and the one beside
 * the executable are both joined through InFolder, while MakeFolders climbs a path with FolderOf
 * until it meets something that exists. An empty string means no folder: InFolder then returns the
 * bare name, and MakeFolders refuses it.
 */
#include "core/files/userpaths.h"

#include <cerrno>
#include <sys/stat.h>

namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

std::string Below(const char* xdg, const char* home, const char* homeRelative) {
  if (IsAbsolute(xdg)) return InFolder(xdg, "tikko");
  if (IsAbsolute(home)) return InFolder(InFolder(home, homeRelative), "tikko");
  return "";
}

}  // namespace

UserFolders UserFoldersFrom(const char* home, const char* xdgConfigHome, const char* xdgDataHome) {
  return {Below(xdgConfigHome, home, ".config"), Below(xdgDataHome, home, ".local/share")};
}

std::string InFolder(const std::string& folder, const std::string& name) {
  if (folder.empty() || (!name.empty() && name[0] == '/')) return name;
  if (folder.back() == '/') return folder + name;
  return folder + "/" + name;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "";
  // A slash at position 0 is kept, as cutting it off would turn the root into "no folder".
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string FolderBesideExecutable(const std::string& exePath, const std::string& relative) {
  return InFolder(FolderOf(exePath), relative);
}

int MakeFolders(const std::string& path) {
  if (path.empty()) return -1;
  struct stat info;
  if (stat(path.c_str(), &info) == 0) return S_ISDIR(info.st_mode) ? 0 : -1;
  std::string parent = FolderOf(path);
  // FolderOf("/") is "/" again, so comparing parent with path ends the climb at the root. For
  // "a/b/" the parent is "a/b", which is made first; mkdir then reports EEXIST, and that is
  // accepted below.
  if (!parent.empty() && parent != path && MakeFolders(parent) != 0) return -1;
  // Another process may make the folder after the first stat, so EEXIST is no failure in itself;
  // the second stat decides whether a folder is there.
  if (mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) {
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) ? 0 : -1;
  }
  return -1;
}
