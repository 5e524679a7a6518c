// The colour map of translucent drawing, rebuilt from the game palette.
#include "system/colormap.h"

#include <cstdio>

#include "core/model/safefile.h"
#include "core/resources/colortables.h"
#include "system/globals.h"
#include "core/resources/resources.h"

static void PrintProgressDot(int row) {
  if (row % 16 != 0) return;
  putchar('.');
  fflush(stdout);  // the dots show the progress as it happens
}

void BuildColorMap() {
  const RGB* source = (const RGB*)ResourceFile[ResPalette].dat;
  PaletteColour palette[256];
  for (int i = 0; i < 256; i++) {
    palette[i].r = source[i].r;
    palette[i].g = source[i].g;
    palette[i].b = source[i].b;
  }
  printf("Initializing color tables");
  fflush(stdout);
  ComputeColorMap(&ColorMap.data[0][0], palette, PrintProgressDot);
  color_map = &ColorMap;
  printf("\n");
  fflush(stdout);
}

int WriteColorMapFile(const char* filename) {
  return ReplaceFileWith(filename, &ColorMap.data[0][0], ColorMapBytes) == 0;
}
