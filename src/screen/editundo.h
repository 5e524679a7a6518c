// Undo in the level editor: every change to the level being edited (its
// board, its tools, its name) is one step back to the level as it was loaded.
#ifndef TIKKO_SCREEN_EDITUNDO_H
#define TIKKO_SCREEN_EDITUNDO_H

// Forgets every step: Board.level is the level as loaded.
void StartEditHistory();
// Records a change of Board.level since the last step; the editor's loop
// calls it after each pass. Nothing in play mode.
void NoteEditorChange();
// Ctrl+Z and Ctrl+Y: one step back or forward, shown on the board and the tool
// bar. Nothing in play mode.
void UndoEditorChange();
void RedoEditorChange();

#endif
