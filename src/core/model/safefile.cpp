// Regular-file checks and whole-file replacement through a new file in the
// same folder (a rename within one folder is atomic on POSIX file systems).
#include "core/model/safefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

const char TempSuffix[] = ".new-XXXXXX";
const size_t TempPathBytes = 4096 + sizeof TempSuffix;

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

// The file a replacement goes to: the target of a symbolic link (so that a
// linked file is replaced, not the link), else the path itself.
const char* ReplacedFile(const char* path, char resolved[PATH_MAX]) {
  struct stat info;
  if (lstat(path, &info) == 0 && S_ISLNK(info.st_mode) && realpath(path, resolved)) return resolved;
  return path;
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

int BeginReplacement(const char* path, char* tempPath, size_t tempPathSize) {
  if (!path || !tempPath || path[0] == '\0') return -1;
  char resolved[PATH_MAX];
  path = ReplacedFile(path, resolved);
  size_t length = strlen(path);
  if (length + sizeof TempSuffix > tempPathSize) return -1;
  memcpy(tempPath, path, length);
  memcpy(tempPath + length, TempSuffix, sizeof TempSuffix);
  mode_t mode = ModeFor(path);
  int fd = mkstemp(tempPath);
  if (fd < 0) {
    tempPath[0] = '\0';
    return -1;
  }
  int result = fchmod(fd, mode) == 0 ? 0 : -1;
  if (close(fd) != 0) result = -1;
  if (result != 0) {
    unlink(tempPath);
    tempPath[0] = '\0';
  }
  return result;
}

int FinishReplacement(const char* tempPath, const char* path, int written) {
  if (!tempPath || tempPath[0] == '\0') return -1;
  int result = written ? 0 : -1;
  if (result == 0) {
    // The bytes must be on disk before the name points at them.
    int fd = open(tempPath, O_RDONLY | O_CLOEXEC);
    if (fd < 0 || fsync(fd) != 0) result = -1;
    if (fd >= 0) close(fd);
  }
  char resolved[PATH_MAX];
  if (result == 0 && rename(tempPath, ReplacedFile(path, resolved)) != 0) result = -1;
  if (result != 0) unlink(tempPath);
  return result;
}

namespace {

// Writes data into a new file beside path, synced; its name goes to tempPath.
int WriteNewFileBeside(const char* path, const void* data, size_t size, char* tempPath,
                       size_t tempPathSize) {
  if (BeginReplacement(path, tempPath, tempPathSize) != 0) return -1;
  int fd = open(tempPath, O_WRONLY | O_TRUNC | O_CLOEXEC);
  int result = fd >= 0 && WriteAll(fd, static_cast<const unsigned char*>(data), size) == 0 &&
                       fsync(fd) == 0
                   ? 0
                   : -1;
  if (fd >= 0 && close(fd) != 0) result = -1;
  if (result != 0) unlink(tempPath);
  return result;
}

}  // namespace

int ReplaceFileWith(const char* path, const void* data, size_t size) {
  char tempPath[TempPathBytes];
  if (WriteNewFileBeside(path, data, size, tempPath, sizeof tempPath) != 0) return -1;
  char resolved[PATH_MAX];
  if (rename(tempPath, ReplacedFile(path, resolved)) == 0) return 0;
  unlink(tempPath);
  return -1;
}

// A hard link fails when the name is taken, which makes the check and the
// creation one step; file systems without hard links get a plain check first.
int CreateFileWith(const char* path, const void* data, size_t size) {
  struct stat info;
  if (!path || lstat(path, &info) == 0) return -1;  // taken: no need to write anything
  char tempPath[TempPathBytes];
  if (WriteNewFileBeside(path, data, size, tempPath, sizeof tempPath) != 0) return -1;
  int result = link(tempPath, path) == 0 ? 0 : -1;
  if (result != 0 && errno != EEXIST) {
    if (lstat(path, &info) != 0 && errno == ENOENT && rename(tempPath, path) == 0) return 0;
  }
  unlink(tempPath);
  return result;
}
