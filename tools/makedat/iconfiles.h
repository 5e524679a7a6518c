// Writing a picture of the game palette as a PNG (the desktop's icons and
// the screenshot) or as XPM source (the window icon compiled into the game).
#ifndef TIKKO_MAKEDAT_ICONFILES_H
#define TIKKO_MAKEDAT_ICONFILES_H

#include <cstdint>
#include <string>
#include <vector>

#include "core/resources/colortables.h"

struct BITMAP;

// The PNG file of an 8-bit picture: colour 0 transparent when
// transparentZero, every other colour from the palette; compressed by zlib,
// the same bytes from run to run. Empty when it cannot be made.
std::vector<uint8_t> EncodePng(BITMAP* picture, const PaletteColour* palette, bool transparentZero);

// XPM source text "static const char* const NAME[]", colour 0 "None".
std::string EncodeXpm(BITMAP* picture, const PaletteColour* palette, const char* name);

#endif
