// The colour map computed the plain way: every entry searches the whole
// palette. The reference the game's remembering computation must equal byte
// for byte, and the baseline its benchmark is measured against.
#ifndef TIKKO_TESTS_SHELL_PLAIN_COLORMAP_H
#define TIKKO_TESTS_SHELL_PLAIN_COLORMAP_H

#include "core/resources/colortables.h"

void PlainComputeColorMap(unsigned char* table, const PaletteColour* palette);

#endif
