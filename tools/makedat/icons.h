// Small pictures drawn from character art: pointers, action icons, digits.
#ifndef TIKKO_MAKEDAT_ICONS_H
#define TIKKO_MAKEDAT_ICONS_H

#include "core/board/layout.h"  // ActionCount, ActionIconSize, DigitWidth, DigitHeight

struct BITMAP;

BITMAP* DrawPointer(int kind);     // kinds 1..4
BITMAP* DrawActionIcons();         // 19 icons of 12 x 12 in a row
BITMAP* DrawDigits();              // ten 5 x 7 digits in a row

#endif
