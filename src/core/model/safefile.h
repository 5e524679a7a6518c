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

// Replaces the file at path with size bytes of data: 0 on success, -1 on
// failure, when the old file is left as it was and no new file remains. A
// symbolic link keeps pointing at its file, which is the one replaced.
int ReplaceFileWith(const char* path, const void* data, size_t size);

// Creates a file at path holding size bytes of data, only when nothing exists
// there yet (checked and created in one step): 0, or -1 when something is
// already there or the file cannot be made whole, when nothing new remains.
int CreateFileWith(const char* path, const void* data, size_t size);

// For writers that need a file name of their own (pictures saved by the
// graphics library): BeginReplacement creates an empty new file beside path
// and puts its name in tempPath (0, or -1 when it cannot). The caller writes
// it, then FinishReplacement(tempPath, path, written) renames it over path when
// written is nonzero and the file can be synced, or removes it otherwise.
// Answers 0 when path now holds the new file, -1 otherwise.
int BeginReplacement(const char* path, char* tempPath, size_t tempPathSize);
int FinishReplacement(const char* tempPath, const char* path, int written);

#endif
