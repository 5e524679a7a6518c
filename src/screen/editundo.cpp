// Undo in the level editor: the history of the level edited, noted after each
// pass of the loop, and the steps back and forth that Ctrl+Z and Ctrl+Y take.
#include "screen/editundo.h"

#include "core/model/levelhistory.h"
#include "screen/boardscreen.h"
#include "system/globals.h"

namespace {

// The board and the tool bar's counts and actions as the restored level has them.
void ShowRestoredLevel() {
  scare_mouse();
  DrawBoard();
  ComposeToolBar();
  blit(SidePanelBitmap, screen, ToolIconX - SidePanelX, 0, ToolIconX, PanelTop, PanelWidth - (ToolIconX - SidePanelX),
       PanelHeight);
  unscare_mouse();
}

}  // namespace

void StartEditHistory() {
  if (Board.level) StartHistory(&Board.history, Board.level);
}

void NoteEditorChange() {
  if (!Board.playMode && Board.level) NoteLevelState(&Board.history, Board.level);
}

void UndoEditorChange() {
  if (!Board.playMode && Board.level && UndoLevelChange(&Board.history, Board.level)) ShowRestoredLevel();
}

void RedoEditorChange() {
  if (!Board.playMode && Board.level && RedoLevelChange(&Board.history, Board.level)) ShowRestoredLevel();
}
