// PCX pictures read only through the game's own checked path.
#ifndef TIKKO_DIALOGS_PCXCHECK_H
#define TIKKO_DIALOGS_PCXCHECK_H

#include <allegro.h>

#include <cstddef>

// What a picture may take in memory, counted both as the bitmap it becomes
// (up to four bytes a pixel for three planes) and as the lines the file holds.
constexpr long long MaxPictureBytes = 16LL << 20;

// Nonzero when bytes start with a whole PCX header of 8-bit planes (one or
// three) whose picture is 1..maxWidth by 1..maxHeight pixels and needs at most
// MaxPictureBytes, as a bitmap and as the lines of the file.
int PcxHeaderPlausible(const unsigned char* bytes, size_t size, int maxWidth, int maxHeight);

// The picture in the PCX file filename, or null. The name is a file name and
// nothing else (the library's "file#object" datafile syntax does not apply):
// only a regular file is read, once and whole, and the bytes checked are the
// bytes the library's decoder is given. A FIFO, a device, a missing file, a
// damaged header or a file larger than such a picture can be gives null.
// The picture's own palette goes to palette when it is not null.
BITMAP* LoadCheckedPcx(const char* filename, int maxWidth, int maxHeight, RGB* palette);

#endif
