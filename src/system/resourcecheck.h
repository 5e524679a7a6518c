// The check of the loaded resource file's entries, each of its kind.
#ifndef TIKKO_SHELL_RESOURCECHECK_H
#define TIKKO_SHELL_RESOURCECHECK_H

#include <allegro.h>

// Nonzero when data holds every entry the game uses, each of its kind.
int ResourceFileUsable(const DATAFILE* data);

#endif
