/*
 * Starts the library for the whole test program and builds palette data for the tests. The
 * synthetic colours can be handed to FakeResourceFile, which keeps its own copy.
 */
#include "test_support.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/resources/resources.h"

void MakeSyntheticPalette(PaletteColour* palette) {
  for (int i = 0; i < 256; i++) {
    // Channels stay within 0 to 63. Blue repeats over four neighbours, while red changes at each
    // step.
    palette[i].r = (unsigned char)((i * 37) % 64);
    palette[i].g = (unsigned char)((i * 11 + i / 64 * 5) % 64);
    palette[i].b = (unsigned char)(i / 4);
  }
}

FakeResourceFile::FakeResourceFile(const PaletteColour* colours) {
  memset(entries, 0, sizeof entries);
  for (int i = 0; i < 256; i++) {
    palette[i].r = colours[i].r;
    palette[i].g = colours[i].g;
    palette[i].b = colours[i].b;
    palette[i].filler = 0;
  }
  entries[ResPalette].type = DAT_PALETTE;
  // Points into this same object, so the entry is valid only while the object lives at this
  // address.
  entries[ResPalette].dat = palette;
  entries[ResPalette].size = sizeof palette;
  entries[22].type = DAT_END;
}

// The library comes up without a display, in 8-bit colour, once for all tests.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
    fprintf(stderr, "cannot start the library\n");
    return 1;
  }
  // Needs the library installed, and sets the depth create_bitmap uses.
  set_color_depth(8);
  return RUN_ALL_TESTS();
}
END_OF_MAIN()
