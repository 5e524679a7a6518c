// The board screen's menus and the level editor's dialogs: the menu of each
// mode, the level's name, the set's name and author, the choice of a level,
// a part kind's count and action, and the message of a save that failed.
#ifndef TIKKO_SCREEN_BOARDMENUS_H
#define TIKKO_SCREEN_BOARDMENUS_H

#include <cstddef>

#include "core/board/boardcommands.h"

// The menus answer the ModeMenuChoice they were closed on; for MenuLoadLevel
// *levelIndex is the level of the set to show. What the editor's menu did to
// the level shown (a save, a new name) it puts in *answer for AfterModal.
int PlayMenu(const BoardScreen& board, int* levelIndex);
// "Levels...": the level chosen to go to, or -1 to stay (or for `shown`,
// the level shown).
int PlayLevelsDialog(int shown);
int EditorMenu(const BoardScreen& board, int* levelIndex, ModalAnswer* answer);

// The shown level's name, edited: the name the dialog closed on (however it
// closed) goes into answer's name, for AfterModal to rename the level.
void LevelOptionsDialog(const BoardScreen& board, ModalAnswer* answer);
// Edits the name and author of the level set being edited and writes them at
// once, whichever way the dialog is closed.
void LevelSetOptionsDialog();
// Lets the designer pick a level of the set at path (in append mode also the
// "<Append New>" row after the last level, whose index is the level count),
// the row of level `shown` chosen at first. Answers the chosen index, or -1
// when closed without choosing.
int SelectLevelDialog(int appendMode, const char* path, int shown);
// The level list under `title`: `count` rows (and "<Append New>" after them
// with appendRow), row `shown` chosen at first; answers the row chosen, or -1.
int ChooseLevelRow(const char* title, char** rows, int count, int appendRow, int shown);
// The tool count and action of one part kind (0..48) of level, as the
// designer leaves them, into answer's partCount and partAction.
void PartOptionsDialog(int kind, const LevelRecord* level, ModalAnswer* answer);

// Ctrl+K and the editor menu's "Check Level": the solver's answer on the
// level as play mode prepares it, off the main loop, Escape stopping it.
// Answers 1 when a solution was shown on the board (which must be drawn
// again), 0 when not.
int CheckLevelCommand(const BoardScreen& board);

// Writes board's level over its place in the level set being edited; a write
// that fails says so. A save that worked is noted in *answer (saved, and the
// level as the set holds it now). Answers 0 on success, -1 on failure.
int SaveCurrentLevel(const BoardScreen& board, ModalAnswer* answer);
// Answers result; when it is not 0 (a write of the level set at path failed)
// the designer is told first, and everything in memory stays as it is.
int ReportSaveResult(int result, const char* path);
// Tells the player that the level set at path cannot be read (missing, or a
// FIFO, device or folder instead of a file), naming it.
void ReportUnreadableSet(const char* path);
// A path as a message box shows it: whole when it fits, else its end after
// "...", so that the file's own name is always seen.
void ShownPath(const char* path, char* out, size_t size);
// Play! on a set that holds no level.
void ReportEmptySet(const char* path);

#endif
