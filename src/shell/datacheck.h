// Checks that the bytes of an uncompressed Allegro 4 datafile are complete
// and consistent before the library loads them: the library's loader trusts
// every size and crashes on a cut or corrupted file. No Allegro here.
#ifndef TIKKO_SHELL_DATACHECK_H
#define TIKKO_SHELL_DATACHECK_H

#include <cstddef>

// 1 when every object and its inner sizes fit, 0 otherwise. Packed
// (compressed) files and objects are refused: they cannot be checked.
int DatafileIsComplete(const unsigned char* bytes, size_t size);
// The same for a file on disk; 0 when it cannot be read.
int DatafileFileIsComplete(const char* path);

#endif
