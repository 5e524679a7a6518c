// The editor's safety net for unsaved work: the level as its set holds it,
// the question asked before changes would be lost, and the window title that
// names the set and level and marks unsaved changes.
#ifndef TIKKO_SCREEN_UNSAVEDWORK_H
#define TIKKO_SCREEN_UNSAVEDWORK_H

#include "core/board/boardstate.h"

// Remembers the level at board's levelIndex as the set holds it now (after a
// load or a save); when it cannot be read, board's level as it is.
void NoteLevelSaved(BoardScreen* board);
// Before the level edited is left or replaced: with unsaved changes asks
// "Save the changes to this level?" ("Save" on Enter writes as S does,
// "Discard" on D, "Cancel" on Escape). Answers nonzero to go on (nothing to
// save, saved, or discarded), 0 to stay (Cancel, or a save that failed and
// said so).
int ConfirmLeavingLevel(BoardScreen* board);
// The window's close button was pressed in the board screen: nonzero to end
// the game, 0 when the designer cancelled and editing goes on.
int ConfirmClosingWindow(BoardScreen* board);
// The window title of the editor, set when it changes; the game's own title
// again on leaving the editor.
void ShowEditorTitle(const BoardScreen& board);
void ShowGameTitle();

#endif
