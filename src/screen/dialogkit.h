// The common shape of the board screen's dialogs: a window, a title bar and
// the title drawn twice for its shadow, then buttons, labels and fields in
// the house colours. Each dialog is centred on the screen and restores what
// it covered when it closes.
#ifndef TIKKO_SCREEN_DIALOGKIT_H
#define TIKKO_SCREEN_DIALOGKIT_H

#include "dialogs/dialogs.h"

constexpr int DialogTitleItems = 4;  // items 0..3: window, title bar, title shadow, title
constexpr int EnterKey = 13;

#define BOARD_DIALOG_HEAD(w, h, title)                                                     \
  {SkinBoxProc, 0, 0, w, h, 0, 25, 0, 0, 0, 0, nullptr, nullptr, nullptr},                 \
  {SkinBoxProc, 0, 0, 232, 18, 1, 31, 0, 0, 0, 0, nullptr, nullptr, nullptr},              \
  {SkinCTextProc, 116, 1, 100, 17, 1, -1, 0, 0, 0, 0, (void*)(title), nullptr, nullptr},   \
  {SkinCTextProc, 115, 1, 100, 17, 235, -1, 0, 0, 0, 0, (void*)(title), nullptr, nullptr}

#define BOARD_BUTTON(x, y, w, h, key, label) \
  {SkinButtonProc, x, y, w, h, 235, 231, key, D_EXIT, 0, 0, (void*)(label), nullptr, nullptr}
#define BOARD_OK_BUTTON(y) BOARD_BUTTON(32, y, 168, 24, EnterKey, "OK")
#define BOARD_LABEL(proc, x, y, w, label) \
  {proc, x, y, w, 17, 235, -1, 0, 0, 0, 0, (void*)(label), nullptr, nullptr}
#define BOARD_EDIT_FIELD(x, y, w, maxChars) \
  {EditFieldProc, x, y, w, 18, 235, 231, 0, 0, maxChars, 0, nullptr, nullptr, nullptr}
#define BOARD_DIALOG_END {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr}

// Centres the dialog and runs it with the item focus focused (-1 for none);
// answers the item that closed it, or -1 for Escape.
int RunBoardDialog(DIALOG* dialog, int focus);

#endif
