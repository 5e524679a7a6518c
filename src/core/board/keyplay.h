// Playing without the mouse: the arrow keys move a cell cursor over the
// board, Enter and Space act on its cell as the left and right button would
// (Shift+Space as Shift+right-click),
// Tab and Shift+Tab go to the next and previous tool page. The cursor is the
// mouse pointer itself: a cursor key moves the pointer onto the centre of
// the new cell, whose hover outline then shows; moving the mouse moves the
// cursor.
#ifndef TIKKO_CORE_BOARD_KEYPLAY_H
#define TIKKO_CORE_BOARD_KEYPLAY_H

#include "core/board/boardcommands.h"
#include "core/board/boardstate.h"
#include "core/board/toolrules.h"

enum CursorKeyName {
  CursorNone,
  CursorLeft,
  CursorRight,
  CursorUp,
  CursorDown,
  CursorEnter,     // the left button on the cursor's cell
  CursorSpace,     // the right button
  CursorShiftSpace, // Shift and the right button: a part turned back
  CursorTab,       // the next tool page
  CursorShiftTab,  // the previous one
};

// A cursor key of the pass; `x`, `y` the pointer now (canvas pixels).
// Moving: the first arrow after a level opens shows the cursor on the
// top-left cell (unless the pointer was moved over the board first); then
// the cursor goes one cell on, round the board's edges, from the cell under
// the pointer, or shows on its last cell when the pointer is off the board. Enter and Space act on the
// cell under the pointer, nothing when it is off the board. Tab: in play
// mode the pages holding a tool the level gives, in the editor every page.
BoardChange PressCursorKey(BoardScreen* board, int name, int x, int y, ToolRules switches);

#endif
