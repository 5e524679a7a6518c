// Helpers of the shell tests: the library without a display, and a scratch
// working folder per test.
#ifndef TIKKO_TESTS_SHELL_TEST_SUPPORT_H
#define TIKKO_TESTS_SHELL_TEST_SUPPORT_H

#include <allegro.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scratchfolder.h"
#include "core/resources/colortables.h"

// A palette of 256 distinct colours that still leaves the nearest-colour
// search real work (not a plain grey ramp).
void MakeSyntheticPalette(PaletteColour* palette);

// A resource file of only the palette entry, enough for the colour map.
struct FakeResourceFile {
  DATAFILE entries[23];
  PALETTE palette;
  explicit FakeResourceFile(const PaletteColour* colours);
};

#endif
