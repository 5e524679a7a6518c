// Regular-file checks and whole-file replacement through a new file in the
// same folder (a rename within one folder is atomic on POSIX file systems).
#include "core/model/safefile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// A new file is ".NAME.tikko-" and six random characters: hidden, and a name
// no one would choose, so the cleaner never takes a file of the user's. A
// long NAME is cut so that the whole stays within a name's 255 bytes.
const char TempMark[] = ".tikko-";
const char TempRandom[] = "XXXXXX";
const char LockMark[] = ".lock";
constexpr size_t MaxNameBytes = 255;
constexpr size_t KeptNameBytes = MaxNameBytes - 1 - (sizeof TempMark - 1) - (sizeof TempRandom - 1);

// Permissions a plain fopen would give a new file, or the old file's own.
mode_t ModeFor(const char* path) {
  struct stat old;
  if (stat(path, &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

int WriteAll(int fd, const unsigned char* data, size_t size) {
  while (size > 0) {
    ssize_t put = write(fd, data, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return -1;
    data += put;
    size -= static_cast<size_t>(put);
  }
  return 0;
}

// Opens without blocking (a FIFO would wait for a writer), then keeps only
// regular files and turns blocking back on for plain reads and writes.
int OpenRegularDescriptor(const char* path, int flags) {
  int fd = open(path, flags | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return -1;
  }
  int status = fcntl(fd, F_GETFL);
  if (status < 0 || fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// A file the user made read-only stays as it is: one they may not write, and,
// since the super-user may write anything, one without any write bit.
bool MayBeWritten(const char* path, const struct stat& info) {
  return (info.st_mode & 0222) != 0 && access(path, W_OK) == 0;
}

// The file a replacement of path goes to, put in target: path itself when it
// is missing or a regular file, the end of the chain when it is a symbolic link
// that leads to a regular file. -1 for anything else, and for a file that may
// not be written.
int ReplacedFile(const char* path, char* target, size_t targetSize) {
  if (!path || path[0] == '\0' || strlen(path) >= targetSize) return -1;
  struct stat info;
  if (lstat(path, &info) != 0) {
    if (errno != ENOENT) return -1;
    strcpy(target, path);
    return 0;
  }
  if (S_ISREG(info.st_mode)) {
    if (!MayBeWritten(path, info)) return -1;
    strcpy(target, path);
    return 0;
  }
  char resolved[PATH_MAX];
  if (!S_ISLNK(info.st_mode) || !realpath(path, resolved)) return -1;  // a dangling link too
  if (stat(resolved, &info) != 0 || !S_ISREG(info.st_mode) || strlen(resolved) >= targetSize ||
      !MayBeWritten(resolved, info))
    return -1;
  strcpy(target, resolved);
  return 0;
}

// Whether the name is still a regular file or missing, checked again just
// before the rename: something else put there meanwhile is left alone.
int StillReplaceable(const char* target) {
  struct stat info;
  if (lstat(target, &info) != 0) return errno == ENOENT ? 1 : 0;
  return S_ISREG(info.st_mode) ? 1 : 0;
}

// The folder part of path ("." for none) and the name part.
void SplitPath(const char* path, std::string* folder, std::string* name) {
  const char* slash = strrchr(path, '/');
  if (!slash) {
    *folder = ".";
    *name = path;
  } else {
    *folder = slash == path ? std::string("/") : std::string(path, slash);
    *name = slash + 1;
  }
}

// The start of the names of a target's new files, folder part included.
std::string BesideWithMark(const char* target, const char* mark) {
  const char* slash = strrchr(target, '/');
  std::string folder = slash ? std::string(target, slash + 1) : "";
  std::string name = slash ? slash + 1 : target;
  return folder + "." + name.substr(0, KeptNameBytes) + mark;
}

std::string TempPrefix(const char* target) { return BesideWithMark(target, TempMark); }

// A killed writer's new file: ".NAME.tikko-" and six characters, a regular
// file whose lock nobody holds. A live writer holds its lock until it
// finishes. Nothing else is ever removed.
void RemoveLeftovers(const char* target, const char* ownTemp) {
  std::string folder, prefix;
  SplitPath(TempPrefix(target).c_str(), &folder, &prefix);
  DIR* listing = opendir(folder.c_str());
  if (!listing) return;
  std::string own;
  SplitPath(ownTemp, &folder, &own);
  int folderFd = dirfd(listing);
  while (struct dirent* entry = readdir(listing)) {
    const char* entryName = entry->d_name;
    if (strncmp(entryName, prefix.c_str(), prefix.size()) != 0) continue;
    if (strlen(entryName) != prefix.size() + sizeof TempRandom - 1 || own == entryName) continue;
    int fd = openat(folderFd, entryName, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info, now;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        fstatat(folderFd, entryName, &now, AT_SYMLINK_NOFOLLOW) == 0 && now.st_ino == info.st_ino &&
        now.st_dev == info.st_dev)
      unlinkat(folderFd, entryName, 0);
    close(fd);
  }
  closedir(listing);
}

// Creates the new file and takes its lock. A cleaner may have taken the lock
// of the file between its creation and our lock; then it is gone and another
// one is made.
int MakeLockedTemp(Replacement* r, mode_t mode) {
  std::string pattern = TempPrefix(r->target) + TempRandom;
  if (pattern.size() >= sizeof r->tempPath) return -1;
  for (int attempt = 0; attempt < 8; attempt++) {
    memcpy(r->tempPath, pattern.c_str(), pattern.size() + 1);
    int fd = mkostemp(r->tempPath, O_CLOEXEC);
    if (fd < 0) break;
    struct stat info;
    if (flock(fd, LOCK_EX) == 0 && fstat(fd, &info) == 0 && info.st_nlink > 0) {
      if (fchmod(fd, mode) != 0) {
        close(fd);
        unlink(r->tempPath);
        break;
      }
      r->fd = fd;
      return 0;
    }
    close(fd);
  }
  r->tempPath[0] = '\0';
  return -1;
}

}  // namespace

int IsRegularFile(const char* path) {
  struct stat info;
  return path && stat(path, &info) == 0 && S_ISREG(info.st_mode) ? 1 : 0;
}

long long RegularFileSize(const char* path) {
  struct stat info;
  if (!path || stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return -1;
  return static_cast<long long>(info.st_size);
}

FILE* OpenRegularFile(const char* path, const char* mode) {
  if (!path || !mode) return nullptr;
  int flags;
  if (strcmp(mode, "rb") == 0 || strcmp(mode, "r") == 0) {
    flags = O_RDONLY;
  } else if (strcmp(mode, "r+b") == 0 || strcmp(mode, "rb+") == 0 || strcmp(mode, "r+") == 0) {
    flags = O_RDWR;
  } else {
    return nullptr;
  }
  int fd = OpenRegularDescriptor(path, flags);
  if (fd < 0) return nullptr;
  FILE* file = fdopen(fd, mode);
  if (!file) close(fd);
  return file;
}

int ReadRegularFile(const char* path, long long maxBytes, std::vector<unsigned char>* bytes) {
  bytes->clear();
  if (!path) return -1;
  int fd = OpenRegularDescriptor(path, O_RDONLY);
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) != 0 || info.st_size < 0 || info.st_size > maxBytes) {
    close(fd);
    return -1;
  }
  bytes->resize(static_cast<size_t>(info.st_size));
  size_t have = 0;
  int result = 0;
  while (have < bytes->size()) {
    ssize_t got = read(fd, bytes->data() + have, bytes->size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {  // cut short while we read, or a read error
      result = -1;
      break;
    }
    have += static_cast<size_t>(got);
  }
  close(fd);
  if (result != 0) bytes->clear();
  return result;
}

int IsReplaceable(const char* path) {
  char target[ReplacementPathBytes];
  return ReplacedFile(path, target, sizeof target) == 0 ? 1 : 0;
}

int BeginReplacement(const char* path, Replacement* r) {
  r->tempPath[0] = '\0';
  r->target[0] = '\0';
  r->fd = -1;
  if (ReplacedFile(path, r->target, sizeof r->target) != 0) return -1;
  if (MakeLockedTemp(r, ModeFor(r->target)) != 0) return -1;
  RemoveLeftovers(r->target, r->tempPath);
  return 0;
}

int WriteReplacement(Replacement* r, const void* data, size_t size) {
  if (r->fd < 0) return -1;
  return WriteAll(r->fd, static_cast<const unsigned char*>(data), size);
}

namespace {

// The copy through a buffer of our own, where the kernel cannot copy between
// the two files itself.
int CopyThroughBuffer(int toFd, int fromFd, long long offset, long long length) {
  std::vector<unsigned char> buffer(static_cast<size_t>(std::min(length, 1LL << 20)));
  while (length > 0) {
    size_t want = static_cast<size_t>(std::min(length, static_cast<long long>(buffer.size())));
    ssize_t got = pread(fromFd, buffer.data(), want, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0 || WriteAll(toFd, buffer.data(), static_cast<size_t>(got)) != 0) return -1;
    offset += got;
    length -= got;
  }
  return 0;
}

}  // namespace

int CopyIntoReplacement(Replacement* r, int fromFd, long long offset, long long length) {
  if (r->fd < 0 || offset < 0 || length < 0) return -1;
  loff_t from = static_cast<loff_t>(offset);
  while (length > 0) {
    size_t chunk = static_cast<size_t>(std::min(length, 1LL << 30));
    ssize_t copied = copy_file_range(fromFd, &from, r->fd, nullptr, chunk, 0);
    if (copied < 0 && errno == EINTR) continue;
    if (copied < 0 && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP))
      return CopyThroughBuffer(r->fd, fromFd, static_cast<long long>(from), length);
    if (copied <= 0) return -1;  // an error, or the file is shorter
    length -= copied;
  }
  return 0;
}

int FinishReplacement(Replacement* r, int written) {
  if (r->fd < 0) return -1;
  // The bytes must be on disk before the name points at them.
  int result = written && fsync(r->fd) == 0 ? 0 : -1;
  if (result == 0 && (!StillReplaceable(r->target) || rename(r->tempPath, r->target) != 0))
    result = -1;
  if (result != 0) unlink(r->tempPath);
  close(r->fd);  // the lock goes with it, after the name is settled
  r->fd = -1;
  r->tempPath[0] = '\0';
  return result;
}

int ReplaceFileWith(const char* path, const void* data, size_t size) {
  Replacement r;
  if (BeginReplacement(path, &r) != 0) return -1;
  return FinishReplacement(&r, WriteReplacement(&r, data, size) == 0);
}

// A hard link fails when the name is taken, which makes the check and the
// creation one step; file systems without hard links get a plain check first.
int CreateFileWith(const char* path, const void* data, size_t size) {
  struct stat info;
  if (!path || lstat(path, &info) == 0) return -1;  // taken: no need to write anything
  Replacement r;
  if (BeginReplacement(path, &r) != 0) return -1;
  if (WriteReplacement(&r, data, size) != 0 || fsync(r.fd) != 0) {
    FinishReplacement(&r, 0);
    return -1;
  }
  int result = link(r.tempPath, path) == 0 ? 0 : -1;
  if (result != 0 && errno != EEXIST) {
    if (lstat(path, &info) != 0 && errno == ENOENT && rename(r.tempPath, path) == 0) {
      r.tempPath[0] = '\0';
      result = 0;
    }
  }
  if (r.tempPath[0]) unlink(r.tempPath);
  close(r.fd);
  return result;
}

namespace {

// The file a lock is taken on: beside the file itself (a link's end), since
// the file is replaced and its own lock would go with the old one.
std::string LockPathOf(const char* path) {
  char resolved[PATH_MAX];
  struct stat info;
  const char* file = path;
  if (lstat(path, &info) == 0 && S_ISLNK(info.st_mode) && realpath(path, resolved)) file = resolved;
  if (strlen(file) >= ReplacementPathBytes) return "";
  return BesideWithMark(file, LockMark);
}

}  // namespace

int LockBeside(const char* path, FileLock* lock) {
  lock->fd = -1;
  if (!path || path[0] == '\0') return -1;
  std::string lockPath = LockPathOf(path);
  if (lockPath.empty()) return -1;
  int fd = open(lockPath.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return -1;
  }
  // A game stopped while it holds the lock must not stop this one: after a
  // few seconds the save goes ahead unlocked (it still merges what it reads).
  for (int wait = 0; wait < LockWaitMilliseconds / 10; wait++) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      lock->fd = fd;
      return 0;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) break;
    usleep(10000);
  }
  close(fd);
  return -1;
}

void Unlock(FileLock* lock) {
  if (lock->fd >= 0) close(lock->fd);
  lock->fd = -1;
}

int KeepAside(const char* path, const char* suffix) {
  char target[ReplacementPathBytes];
  if (ReplacedFile(path, target, sizeof target) != 0 || !IsRegularFile(target)) return -1;
  std::string aside = std::string(target) + suffix;
  if (!IsReplaceable(aside.c_str())) return -1;
  // A second name for the same file, made under a fresh name and renamed
  // over the earlier copy, so the copy is whole or the earlier one stays.
  std::string fresh = TempPrefix(aside.c_str()) + TempRandom;
  std::vector<char> name(fresh.begin(), fresh.end());
  name.push_back('\0');
  int fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return -1;
  close(fd);
  unlink(name.data());
  if (link(target, name.data()) == 0) {
    if (rename(name.data(), aside.c_str()) == 0) return 0;
    unlink(name.data());
    return -1;
  }
  // A file system without hard links: a copy of its bytes.
  std::vector<unsigned char> bytes;
  if (ReadRegularFile(target, 1LL << 30, &bytes) != 0) return -1;
  return ReplaceFileWith(aside.c_str(), bytes.data(), bytes.size());
}
