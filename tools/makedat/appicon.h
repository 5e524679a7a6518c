// The game's icon: the runner ball rolling through a curve on a board tile,
// drawn afresh at each size so small icons stay crisp.
#ifndef TIKKO_MAKEDAT_APPICON_H
#define TIKKO_MAKEDAT_APPICON_H

struct BITMAP;

// The sizes of the installed icons; the window icon is the largest that
// stays small in the program.
constexpr int IconSizes[] = {16, 32, 48, 64, 128, 256};
constexpr int WindowIconSize = 64;

// A size x size picture in the game palette, colour 0 transparent.
BITMAP* DrawAppIcon(int size);

#endif
