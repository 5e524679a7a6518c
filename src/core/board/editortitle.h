// The editor's window title: the level and the set edited, and a mark while
// the level has unsaved changes.
#ifndef TIKKO_CORE_BOARD_EDITORTITLE_H
#define TIKKO_CORE_BOARD_EDITORTITLE_H

#include <string>

// "*First Steps - default.set - Mr. Tikko Level Editor": the mark first while
// there are unsaved changes, the set by its file name (what follows the last
// "/"), names cut to a length a title bar holds, bytes outside printable
// ASCII shown as "?".
std::string EditorWindowTitle(const char* setPath, const char* levelName, int unsaved);

#endif
