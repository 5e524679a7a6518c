// Unsaved work in the editor: the level as its set holds it, whether the
// level edited differs from it, and the window title that names the level
// and the set and marks unsaved changes.
#ifndef TIKKO_CORE_BOARD_UNSAVEDWORK_H
#define TIKKO_CORE_BOARD_UNSAVEDWORK_H

#include <string>

#include "core/board/boardstate.h"

// After a load or a save: `stored` is the level as the set holds it now; when
// it could not be read (null), the level shown counts as saved.
void NoteSavedLevel(BoardScreen* board, const LevelRecord* stored);
// Nonzero in the editor while the level differs from the one noted saved.
int HasUnsavedChanges(const BoardScreen* board);

// "*First Steps - default.set - Mr. Tikko Level Editor": the mark first while
// there are unsaved changes, the set by its file name (what follows the last
// "/"), names cut to a length a title bar holds; the window shows them as
// core/display/titletext.h says.
std::string EditorWindowTitle(const char* setPath, const char* levelName, int unsaved);

#endif
