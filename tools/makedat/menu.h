// The main-menu picture and its six highlight pictures.
#ifndef TIKKO_MAKEDAT_MENU_H
#define TIKKO_MAKEDAT_MENU_H

struct BITMAP;

// Buttons in the order of their highlight entries 14..19: Best Times,
// Level Editor, Exit, Options, Play!, Password.
constexpr int MenuButtonCount = 6;
struct MenuButtonArea {
  int x, y, w, h;
  const char* word;
};
extern const MenuButtonArea MenuButtons[MenuButtonCount];

BITMAP* DrawMenuPicture();                                // 640 x 480
BITMAP* DrawMenuHighlight(BITMAP* menuPicture, int button);  // the button's size

#endif
