// The rules of placing, removing and turning parts on the board screen, as
// plain code over a level record and its lock mask: which cells change, which
// tool count changes and which sound answers a click. The screen draws the
// outcome; tests check it without a display.
#ifndef TIKKO_SCREEN_TOOLRULES_H
#define TIKKO_SCREEN_TOOLRULES_H

#include "core/model/model.h"

constexpr int ToolPageCount = 7;
constexpr int ToolSlots = 14;
constexpr int StartExitPage = 6;
constexpr int PlayPages = 6;  // pages 0..5 hold the tool kinds
// Part kind of every slot of every tool page; 0 is an empty slot.
extern const int ToolPages[ToolPageCount][ToolSlots];

constexpr int PanelRows = 14;  // side-panel rows, each with a state (PanelRowState)

constexpr int NoTool = -1;
constexpr unsigned char LockedCell = 255;

// Switches of the current game that loosen the play-mode tool counts.
struct ToolRules {
  int playMode;         // nonzero: play mode; 0: editor
  int cheatFlag;        // the game was started with extra or all tools allowed
  int allowExtraTools;  // a given kind may be used beyond its count
  int allowAllTools;    // every kind may be used
};

struct BoardEdit {
  LevelRecord* level;
  unsigned char* lockMask;  // BoardCells entries, LockedCell or 0
  ToolRules rules;
};

// What a click changed besides the clicked cell.
struct ClickOutcome {
  int sound;         // sample to play, 0 for none
  int clearedCell;   // cell index of a start or exit cell moved away, or -1
  int figuresKind;   // kind whose count changed (redraw its figures), or -1
};

int CountCodeOnBoard(const LevelRecord* level, int code);

// Puts the first variant of kind on cell (x, y) under the mode's tool rules;
// answers 1 when placed (the kind's count may have dropped), 0 when refused.
int PlaceTool(BoardEdit* edit, int kind, int x, int y);

// Empties cell (x, y); with refund the part goes back into its kind's count.
// Answers the kind whose count rose, or -1.
int RemovePart(BoardEdit* edit, int x, int y, int refund);

// A click on cell (x, y) with the noted mouse buttons (1 left, 2 right; with
// ButtonShift a right click turns back) and the selected tool (a part kind
// or NoTool). The caller has already refused presses on locked cells in play
// mode.
ClickOutcome ClickCell(BoardEdit* edit, int tool, int x, int y, int buttons);
// The code a left click with `tool` would put on the empty cell (x, y), as
// it would be turned, under the same rules; CodeEmpty when the click would
// place nothing there (an occupied or locked cell, no tool left, no tool).
int PreviewCode(const LevelRecord* level, const unsigned char* lockMask, ToolRules rules, int tool, int x, int y);

// The play-mode preparation of a freshly read level: parts of the level are
// locked, tool pages with tools left light up, rows 6..8 go blank, and counts
// of 0 become -1 (kind not given). Rows 9..13 keep their states.
void PrepareLevelForPlay(LevelRecord* level, unsigned char* lockMask, int* panelRowState);

#endif
