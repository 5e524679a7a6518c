// The PCX pictures beside the resource file: the two help pages, the
// default board backdrop picture and the default border tile.
#ifndef TIKKO_MAKEDAT_HELPPICS_H
#define TIKKO_MAKEDAT_HELPPICS_H

#include <vector>

#include "datafile.h"

constexpr int HelpWidth = 400;

BITMAP* DrawHelpPage(const std::vector<MonoGlyph>& glyphs, int editor);
BITMAP* DrawBackdropPicture();  // 512 x 448
BITMAP* DrawBorderTile();       // 16 x 16

#endif
