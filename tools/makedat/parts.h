// Pictures of the board parts, 32 x 32, colour 0 transparent.
#ifndef TIKKO_MAKEDAT_PARTS_H
#define TIKKO_MAKEDAT_PARTS_H

#include "core/model/model.h"  // CellSize

struct BITMAP;

// Picture numbers 1..160 (entry 58 + number).
BITMAP* DrawPartPicture(int pictureNumber);
// The shut look of exit pictures 145..160.
BITMAP* DrawClosedExit(int pictureNumber);
// Runner look and start-cell background: colour index 0/1, size index 0/1.
BITMAP* DrawRunnerLook(int colourIndex, int sizeIndex);
// The runner ball with a diameter between the two sizes; colourMix 0..1
// wipes from colour 1 (0) to colour 2 (1) from the bottom up.
void PaintRunnerBall(BITMAP* target, float cx, float cy, float radius, int colourIndex,
                     float colourMix);
constexpr float SmallBallRadius = 6.0f, LargeBallRadius = 11.0f;

#endif
