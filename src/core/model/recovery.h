// The editor's unsaved work kept when the game is ended from outside (a
// signal, a lost display): the changed level in a file of its own beside the
// game's other files, named after its set's file name and the level's number
// as the editor shows it: "default.set.level-3.unsaved" holds level 3 of
// default.set. The file is a level set of that one level, so it is read and
// checked as any set is; it never replaces the set by itself.
#ifndef TIKKO_MODEL_RECOVERY_H
#define TIKKO_MODEL_RECOVERY_H

#include <string>

#include "core/model/model.h"

// The recovery file's name (no folder) for the level at levelIndex (0 for the
// first) of the set at setPath.
std::string RecoveryFileName(const char* setPath, int levelIndex);
// Writes level to path by the safe replacement: 0, or -1 when it failed.
int WriteRecoveryFile(const char* path, const LevelRecord* level);
// The level kept at path (to be freed with FreeLevel), or nullptr when there
// is none or it cannot be read.
LevelRecord* ReadRecoveryFile(const char* path);

#endif
