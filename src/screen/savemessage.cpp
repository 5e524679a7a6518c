// Saves that never fail silently: when a write of a level set fails, the
// designer is told, and the level stays in memory as edited so that it can be
// saved elsewhere. A set that cannot be read is told the same way.
#include <cstdio>

#include "core/model/levelset.h"
#include "core/board/layout.h"
#include "screen/boardmenus.h"
#include "screen/dialogkit.h"
#include "screen/unsavedwork.h"
#include "system/globals.h"

namespace {

constexpr int WidestShownPath = 560;  // the message box stays on the 640-pixel screen
const char Ellipsis[] = "...";

}  // namespace

void ShownPath(const char* path, char* out, size_t size) {
  const char* tail = path;
  int ellipsis = 0;
  while (*tail && ellipsis + text_length(font, tail) > WidestShownPath) {
    tail++;
    ellipsis = text_length(font, Ellipsis);
  }
  snprintf(out, size, "%s%s", tail == path ? "" : Ellipsis, tail);
}

namespace {

// A message box of one line and the path under it.
void ReportPathProblem(const char* line, const char* path) {
  static char shown[512];
  ShownPath(path, shown, sizeof shown);
  SetMouseCursor(PointerNormal);
  SkinAlert(line, shown, nullptr, "OK", nullptr, EnterKey, 0);
}

}  // namespace

int ReportSaveResult(int result, const char* path) {
  if (result == 0) return 0;
  ReportPathProblem("Unable to save the level set.", path);
  return result;
}

void ReportUnreadableSet(const char* path) { ReportPathProblem("Unable to read the level set.", path); }

void ReportEmptySet(const char* path) { ReportPathProblem("This level set has no levels.", path); }

int SaveCurrentLevel(const BoardScreen& board, ModalAnswer* answer) {
  int result = ReportSaveResult(WriteLevel(board.level, LevelSetPath, board.levelIndex), LevelSetPath);
  if (result == 0) NoteLevelSaved(board, answer);
  return result;
}
