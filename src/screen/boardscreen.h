// The one screen on which levels are played and edited.
#ifndef TIKKO_SCREEN_BOARDSCREEN_H
#define TIKKO_SCREEN_BOARDSCREEN_H

#include "model/model.h"

int EnterBoardScreen(int playMode, int levelIndex, int startMinutes);

#endif
