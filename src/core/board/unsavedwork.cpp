// Unsaved work in the editor, without the graphics library.
#include "core/board/unsavedwork.h"

#include <cstring>

#include "core/model/levelhistory.h"

namespace {

constexpr size_t LongestTitlePart = 60;

// Cut after a whole character: a UTF-8 sequence is never split.
std::string TitlePart(const char* text) {
  std::string part;
  for (const char* p = text; *p != '\0'; p++) {
    unsigned char c = static_cast<unsigned char>(*p);
    // The length counts bytes, and past the limit only continuation bytes (10xxxxxx) are still
    // taken. A two-byte character that begins as byte 60 is therefore finished, giving 61 bytes.
    if (part.size() >= LongestTitlePart && (c & 0xC0) != 0x80) break;
    part += static_cast<char>(c);
  }
  return part;
}

}  // namespace

void NoteSavedLevel(BoardScreen* board, const LevelRecord* stored) {
  // With neither a stored level nor a level on the board, the earlier saved copy stays.
  if (stored != nullptr)
    board->saved = *stored;
  else if (board->level != nullptr)
    board->saved = *board->level;
}

int HasUnsavedChanges(const BoardScreen* board) {
  // The null test has to come before SameLevel, which is handed the level's pointer.
  return !board->playMode && board->level != nullptr && !SameLevel(board->level, &board->saved) ? -1
                                                                                                 : 0;
}

std::string EditorWindowTitle(const char* setPath, const char* levelName, int unsaved) {
  // Without a "/" the whole path serves as the file name.
  const char* slash = strrchr(setPath, '/');
  std::string name = TitlePart(levelName);
  if (name.empty()) name = "Unnamed level";
  return std::string(unsaved ? "*" : "") + name + " - " + TitlePart(slash ? slash + 1 : setPath) +
         " - Mr. Tikko Level Editor";
}
