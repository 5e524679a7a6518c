// The full-screen pictures and the side-panel pictures of the board screen.
#ifndef TIKKO_MAKEDAT_SCREENS_H
#define TIKKO_MAKEDAT_SCREENS_H

#include "core/board/layout.h"

struct BITMAP;

BITMAP* DrawBoardScreenBackground();       // 640 x 480
BITMAP* DrawPanelStrip(int look);          // 32 x 448; LookState0, LookHover or LookState1
BITMAP* DrawPanelCover();                  // 80 x 448
BITMAP* DrawResultsBackdrop();             // 640 x 480
// The dark, quiet night sky behind the results and the menu.
void PaintNightSky(BITMAP* target, int seed);

#endif
