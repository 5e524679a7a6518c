// The editor's window title, without the graphics library.
#include "core/board/editortitle.h"

#include <cstring>

namespace {

// This holds for the level name and the file name separately, counted in bytes; the mark and the
// fixed words come on top.
constexpr size_t LongestTitlePart = 60;

std::string TitlePart(const char* text) {
  std::string part;
  for (const char* p = text; *p != '\0' && part.size() < LongestTitlePart; p++) {
    unsigned char c = static_cast<unsigned char>(*p);
    part += c < 32 || c >= 127 ? '?' : static_cast<char>(c);
  }
  return part;
}

}  // namespace

std::string EditorWindowTitle(const char* setPath, const char* levelName, int unsaved) {
  const char* slash = strrchr(setPath, '/');
  std::string name = TitlePart(levelName);
  if (name.empty()) name = "Unnamed level";
  return std::string(unsaved ? "*" : "") + name + " - " + TitlePart(slash ? slash + 1 : setPath) +
         " - Mr. Tikko Level Editor";
}
