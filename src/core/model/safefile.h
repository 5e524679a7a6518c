// Opening files the player may point anywhere, and replacing files whole.
// Reading: only regular files count; a FIFO, a device or a folder is treated
// as missing, and opening never blocks. Writing: every file the game writes is
// made as a new file in the same folder and renamed over the old one only when
// it is complete, so a crash, a kill or a full disk never leaves a cut file.
#ifndef TIKKO_MODEL_SAFEFILE_H
#define TIKKO_MODEL_SAFEFILE_H

#include <cstddef>
#include <cstdio>
#include <vector>

// 1 when the path (after symbolic links) names a regular file, else 0.
int IsRegularFile(const char* path);

// Size in bytes of a regular file, -1 for anything else.
long long RegularFileSize(const char* path);

// Opens a regular file for reading ("rb") or update ("r+b") without blocking
// on FIFOs or devices; nullptr for anything that is not a regular file.
FILE* OpenRegularFile(const char* path, const char* mode);

// Reads a whole regular file of at most maxBytes bytes into *bytes.
// Answers 0, or -1 when it is not a regular file, is larger than maxBytes or
// cannot be read (then *bytes is left empty).
int ReadRegularFile(const char* path, long long maxBytes, std::vector<unsigned char>* bytes);

// Where a writer may put a new file: a missing name, a regular file, or a
// symbolic link that leads to a regular file. A device, a FIFO, a socket, a
// folder, or a link to one of them or to nothing is never replaced.
int IsReplaceable(const char* path);

// A file the user may not write (access), or one without any write bit (so
// also for the super-user), is not replaceable either.

// Replaces the file at path with size bytes of data: 0 on success, -1 on
// failure (also for a name that is not replaceable), when the old file is left
// as it was and no new file remains. A symbolic link keeps pointing at its
// file, which is the one replaced.
int ReplaceFileWith(const char* path, const void* data, size_t size);

// Creates a file at path holding size bytes of data, only when nothing exists
// there yet (checked and created in one step): 0, or -1 when something is
// already there or the file cannot be made whole, when nothing new remains.
int CreateFileWith(const char* path, const void* data, size_t size);

// A new file being written beside the one it replaces. Its name is
// ".NAME.tikko-" and six random characters (NAME cut to fit a name's 255
// bytes); the writer holds a lock on it while it lives, so that a later writer
// can tell a killed writer's leftover (removed when it next replaces the same
// file) from a live writer's file (kept). No file of another form is removed.
constexpr size_t ReplacementPathBytes = 4096 + 16;
struct Replacement {
  char tempPath[ReplacementPathBytes];  // the new file; empty when none
  char target[ReplacementPathBytes];    // the file it will replace
  int fd;                               // open for writing, holds the lock
};

// BeginReplacement creates the empty new file beside path (beside the file a
// link leads to) and removes that file's earlier leftovers: 0, or -1 when path
// is not replaceable or nothing can be made. The writer then adds bytes with
// WriteReplacement (or writes tempPath by name, for writers that need a name),
// and FinishReplacement(r, written) renames the new file over the old one when
// written is nonzero and the file can be synced, or removes it otherwise. It
// answers 0 when the target now holds the new file, -1 otherwise; either way
// the new file is closed and no leftover remains.
int BeginReplacement(const char* path, Replacement* r);
int WriteReplacement(Replacement* r, const void* data, size_t size);
// Adds length bytes of the open file fromFd, read from offset on (the file's
// own position is left alone): 0, or -1 when fewer are there or writing fails.
int CopyIntoReplacement(Replacement* r, int fromFd, long long offset, long long length);
int FinishReplacement(Replacement* r, int written);

// Keeps the file at path (the file a link leads to) also as that name with
// suffix added, over an earlier one, before the file is replaced: 0, or -1
// when path is not a replaceable regular file or the copy cannot be made.
int KeepAside(const char* path, const char* suffix);

// A read-merge-replace: the writer takes the lock beside the file (on
// ".NAME.lock", beside the file a link leads to), reads the file, merges its
// own change into what it read, replaces the file, and lets go. Two games
// saving one file then each keep what the other wrote. LockBeside waits up to
// LockWaitMilliseconds: 0 when held, -1 when not (the lock file cannot be
// made, is not a regular file, or another writer holds it too long); the
// writer then goes on without it. Unlock lets go (also of a lock not held).
constexpr int LockWaitMilliseconds = 3000;
struct FileLock {
  int fd;  // open lock file holding the lock, -1 for none
};
int LockBeside(const char* path, FileLock* lock);
void Unlock(FileLock* lock);

#endif
