// The file selector: a path field, the list of the folder's folders and
// files, a list of places to start from, OK and Cancel.
#ifndef TIKKO_SHELL_FILESELECTOR_H
#define TIKKO_SHELL_FILESELECTOR_H

#include <allegro.h>

// Runs the selector on path (a buffer of SelectorPathSize bytes, empty for
// the working folder). Answers 1 when a file name was confirmed, path then
// holding the full path (with ".ext" added to a bare name when extensions
// names a single extension), or 0 when cancelled (path may have changed).
int SelectFile(const char* title, char* path, const char* extensions);

int PathEditProc(int msg, DIALOG* d, int c);
int FileListProc(int msg, DIALOG* d, int c);
int DriveListProc(int msg, DIALOG* d, int c);

#endif
