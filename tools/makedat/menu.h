// The main-menu picture and its six highlight pictures.
#ifndef TIKKO_MAKEDAT_MENU_H
#define TIKKO_MAKEDAT_MENU_H

struct BITMAP;

// The buttons' places, words and highlight entries: MenuButtons.
#include "core/board/layout.h"

BITMAP* DrawMenuPicture();                                // 640 x 480
BITMAP* DrawMenuHighlight(BITMAP* menuPicture, int button);  // the button's size

#endif
