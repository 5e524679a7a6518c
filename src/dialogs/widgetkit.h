// Small helpers shared by the widget procedures of the skinned dialogs.
#ifndef TIKKO_DIALOGS_WIDGETKIT_H
#define TIKKO_DIALOGS_WIDGETKIT_H

#include "dialogs/dialogs.h"

// The colour an item draws in: the library's mid colour while disabled.
inline int ItemColour(const DIALOG* d) {
  return (d->flags & D_DISABLED) ? gui_mg_color : d->fg;
}

// Sets the library's text background (-1 draws transparent text); it stays set.
inline void SetTextBackground(int bg) { _textmode = bg < 0 ? -1 : bg; }

// An item's label, or an empty one when the item has none.
inline const char* ItemLabel(const DIALOG* d) {
  return d->dp ? static_cast<const char*>(d->dp) : "";
}

// Redraws one item with the pointer hidden; hidden items stay undrawn.
void RedrawItem(DIALOG* d);
// Lets the other items of the running dialog animate while one tracks the mouse.
void IdleDialog();
// Width in pixels of one 8-bit character in the current font (0 for the terminator).
int CharWidth(char ch);

// The empty-square routine, used by both hook sets.
int DefaultCheckOff(DIALOG* d, int x1, int y1, int x2, int y2);
// The ticked square with its cross in the given colour, used by both hook sets.
int DrawCheckCross(DIALOG* d, int x1, int y1, int x2, int y2, int crossColour);

#endif
