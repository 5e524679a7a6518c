// What the command-line tools share: reading a count argument and the level
// a command names, with the same messages.
#ifndef TIKKO_TOOLS_TOOLARGS_H
#define TIKKO_TOOLS_TOOLARGS_H

#include "core/model/model.h"

// A whole non-negative decimal number, or -1.
long ParseCount(const char* text);

// Reads "FILE.set INDEX" from argv[1] and argv[2]; answers false after
// printing the usage or what is wrong on stderr.
bool ReadSetAndIndex(const char* tool, const char* usage, int argc, char** argv, long* index);

// Level index of the set at path, or nullptr after telling on stderr, as
// "tool: ...", why there is none. The caller frees the level.
LevelRecord* ReadNamedLevel(const char* tool, const char* path, long index);

#endif
