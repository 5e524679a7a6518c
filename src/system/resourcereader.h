// The resource file read by the game's own checked reader (shell/datacheck.h)
// instead of the library's loader, which trusts every size and kind.
#ifndef TIKKO_SHELL_RESOURCEREADER_H
#define TIKKO_SHELL_RESOURCEREADER_H

#include <allegro.h>

#include "core/resources/datacheck.h"
#include "system/libraryinternals.h"  // BuildDatafile
// Reads a datafile, packed or not, from a regular file; nullptr when it is
// missing, not a regular file, too large, refused by the reader, or memory
// runs out.
DATAFILE* ReadDatafileFile(const char* path);

#endif
