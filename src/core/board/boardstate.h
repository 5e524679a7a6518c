// The board screen's state as one record: the level shown and how it is
// played or edited, the tool in hand, the tool page, the looks of the side
// panel's rows, the cells the player may not touch, the hover marks of the
// three regions and the editor's undo history. The board screen's loop holds
// one and hands it to the commands (core/board/boardcommands.h and the
// headers beside it), which are the only code that writes it; the view and
// the modal steps are handed it to read.
#ifndef TIKKO_CORE_BOARD_BOARDSTATE_H
#define TIKKO_CORE_BOARD_BOARDSTATE_H

#include "core/board/toolrules.h"
#include "core/model/levelhistory.h"
#include "core/model/model.h"
#include "core/run/runpath.h"

// Where the pointer is for one region of the screen (board, side panel, tool
// bar): inside it or not, and the position (cell, row or slot) last marked.
struct HoverMark {
  int inside;  // 0 or -1
  int a, b;    // board: column and row; panel and tool bar: row or slot, 0
};

struct BoardScreen {
  int playMode;                        // nonzero: play mode; 0: editor
  int levelIndex;                      // index of `level` in the level set
  LevelRecord* level;                  // owned; never null while the screen shows
  int selectedTool;                    // part kind, or NoTool
  int toolPage;                        // 0..6, the page the tool bar shows
  int panelRowState[PanelRows];        // 1 lit, 0 normal, -1 blank
  unsigned char lockMask[BoardCells];  // LockedCell: a part of the level (play mode)
  int leaveRequested;                  // the screen has no level to show: leave after the pass
  HoverMark boardHover, panelHover, toolHover;
  LevelHistory history;                // the editor's undo steps of `level`
  LevelRecord saved;                   // the editor's level as its set holds it
  int testing;                         // play mode testing the editor's level: Escape returns
  int runEndShown;                     // the line of the last run's end is on the screen
  int runEndCell;                      // the cell it marks, -1 none
  int lineKind, lineArg, lineDetail;   // the drawing step of that line and its arguments
  BoardScreen* aside;                  // testing: the editor's record, waiting; else null
  RunPath runPath;                     // the cells the last run passed, marked with its end (count 0: none)
  int cursorFresh;                     // no arrow key yet and the pointer not moved over the board since the level opened
  ToolRules switches;                  // the game's tool switches the last pointer pass gave: previews follow them
};

#endif
