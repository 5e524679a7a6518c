// The status line's text.
#include "core/board/statusline.h"

#include "core/board/hintchoice.h"
#include "core/levels/levelsource.h"
#include "core/model/model.h"

namespace {

// By family, FamilyEmpty first; the words the help uses.
const char* const FamilyWords[] = {
    "empty",       "curve",       "bumper",     "one-way bumper", "mirror", "colour arrow", "size arrow",
    "colour switch", "size switch", "teleporter", "coin",         "spikes", "start",        "exit",
};

std::string LevelPart(const StatusFacts& f, const std::string& name) {
  std::string text = "Level " + std::to_string(f.levelIndex + 1) + " of " + std::to_string(f.levelCount);
  return name.empty() ? text : text + ": " + name;
}

std::string RestOfLine(const StatusFacts& f) {
  const std::string gap = "   ";
  if (f.playMode) {
    std::string text = gap + "Time: " + std::to_string(f.minutes) + " min" + gap + "Hints: " + std::to_string(f.hints);
    // The penalty is turned into whole minutes before it is multiplied: at 300 seconds a hint, 2
    // hints show "+10 min".
    if (f.hints > 0) text += " (+" + std::to_string(f.hints * (HintPenaltySeconds / 60)) + " min)";
    return text;
  }
  // Off the board the editor's line is the level part alone.
  if (f.column < 0 || f.row < 0) return "";
  std::string text = gap + "Cell " + std::to_string(f.column) + "," + std::to_string(f.row) + ": " + PartFamilyWord(f.code);
  if (f.code != CodeEmpty) text += " " + CellToken(f.code);
  return text;
}

}  // namespace

const char* PartFamilyWord(int code) {
  int family = DescribeCode(code).family;
  // A family outside the table gets a fixed word instead of reading past its end.
  if (family < 0 || family >= static_cast<int>(sizeof FamilyWords / sizeof FamilyWords[0])) return "unknown part";
  return FamilyWords[family];
}

std::string StatusLineText(const StatusFacts& facts, int (*width)(const char*), int maxWidth) {
  std::string name = facts.name ? facts.name : "";
  std::string rest = RestOfLine(facts);
  std::string line = LevelPart(facts, name) + rest;
  // Each pass drops one more byte of the name and measures the whole line again, so "Steps"
  // becomes "Step...", then "Ste...". The rest of the line is never shortened: when the name is
  // down to "..." the loop stops, even if the line is still wider than maxWidth. A level without a
  // name skips the loop.
  for (size_t kept = name.size(); kept > 0 && width(line.c_str()) > maxWidth;) {
    --kept;
    line = LevelPart(facts, name.substr(0, kept) + "...") + rest;
  }
  return line;
}
