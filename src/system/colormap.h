// The colour map of translucent drawing rebuilt from the game palette, and
// its file "cmap.bin".
#ifndef TIKKO_SHELL_COLORMAP_H
#define TIKKO_SHELL_COLORMAP_H

// Rebuilds ColorMap from the palette of the resource file, with progress
// dots on the console, and points the library's color_map at it.
void BuildColorMap();
// Writes the 65536 bytes of ColorMap to filename; nonzero on success.
int WriteColorMapFile(const char* filename);

#endif
