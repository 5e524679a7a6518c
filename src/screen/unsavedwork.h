// The editor's safety net for unsaved work: the level as its set holds it,
// the question asked before changes would be lost, and the window title that
// names the set and level and marks unsaved changes.
#ifndef TIKKO_SCREEN_UNSAVEDWORK_H
#define TIKKO_SCREEN_UNSAVEDWORK_H

#include "core/board/boardcommands.h"

// The level at board's levelIndex as the set holds it now (after a load or a
// save; null when it cannot be read, or in play mode).
LevelRecord* ReadStoredLevel(const BoardScreen& board);
// After a save in the editor: *answer says the level was saved, with the level
// as its set holds it now.
void NoteLevelSaved(const BoardScreen& board, ModalAnswer* answer);
// On opening a level in the editor: board notes the level as its set holds it.
void NoteLevelAsStored(BoardScreen* board);
// Before the level edited is left or replaced: with unsaved changes asks
// "Save the changes to this level?" ("Save" on Enter writes as S does,
// "Discard" on D, "Cancel" on Escape). Answers nonzero to go on (nothing to
// save, saved, or discarded), 0 to stay (Cancel, or a save that failed and
// said so). A save is noted in *answer.
int ConfirmLeavingLevel(const BoardScreen& board, ModalAnswer* answer);
// Before Revert to Saved: with unsaved changes asks "Revert to the saved
// level? Your changes will be lost." ("Revert" on Enter, "Cancel" on
// Escape); nonzero to revert.
int ConfirmRevert(const BoardScreen& board);
// The window's close button was pressed in the board screen: nonzero to end
// the game, 0 when the designer cancelled and editing goes on. A save is
// noted in *answer. After a signal nothing is asked: unsaved changes are
// kept by KeepUnsavedWork.
int ConfirmClosingWindow(const BoardScreen& board, ModalAnswer* answer);
// The editor's unsaved changes (those of the level aside during Test as
// Player too) written to the level's recovery file in the data folder
// (core/model/recovery.h); nothing without changes.
void KeepUnsavedWork(const BoardScreen* board);
// On opening a set in the editor: the first level with a recovery file is
// offered, "Restore the unsaved changes to level N?" ("Restore" on Enter
// shows that level with the kept changes, unsaved; "Discard" on D). Either
// answer removes the file; Escape keeps it for the next time.
void OfferKeptWork(BoardScreen* board);
// The window title of the editor, set when it changes; the game's own title
// again on leaving the editor.
void ShowEditorTitle(const BoardScreen& board);
void ShowGameTitle();

#endif
