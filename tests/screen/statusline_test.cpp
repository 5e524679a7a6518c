// The status line's text in play and in the editor, and how a long name is
// cut to the strip's width.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/board/statusline.h"
#include "core/model/model.h"

namespace {

// Counts 8 pixels for each character, so the 512 pixels of the cases are exactly 64 characters.
// The cut name shows it: "Level 41 of 61: " takes 16, "A very lo..." 12, the time 16 and the hints
// 20, together 64.
int EightEach(const char* text) { return 8 * static_cast<int>(strlen(text)); }

TEST(StatusLine, PlayAndEditorLines) {
  const struct {
    // The level's position counts from 0 and is shown from 1, so 2 gives "Level 3". In play each
    // hint shows as 5 minutes, so 2 hints add "(+10 min)". Cell -1,-1 leaves out the cell text.
    StatusFacts facts;
    int maxWidth;
    const char* want;
  } cases[] = {
      {{1, 2, 61, "Mirror, Mirror", 12, 0, -1, -1, 0}, 512, "Level 3 of 61: Mirror, Mirror   Time: 12 min   Hints: 0"},
      {{1, 0, 1, "One", 7, 2, -1, -1, 0}, 512, "Level 1 of 1: One   Time: 7 min   Hints: 2 (+10 min)"},
      {{1, 0, 9, "", 0, 0, -1, -1, 0}, 512, "Level 1 of 9   Time: 0 min   Hints: 0"},
      {{1, 40, 61, "A very long name for a level indeed here", 125, 1, -1, -1, 0}, 512,
       "Level 41 of 61: A very lo...   Time: 125 min   Hints: 1 (+5 min)"},
      {{0, 4, 12, "Edit me", 0, 0, 5, 7, 1}, 512, "Level 5 of 12: Edit me   Cell 5,7: curve CJ11"},
      {{0, 4, 12, "Edit me", 0, 0, 0, 13, CodeEmpty}, 512, "Level 5 of 12: Edit me   Cell 0,13: empty"},
      {{0, 0, 1, "Edit me", 0, 0, 2, 3, CodeToken}, 512, "Level 1 of 1: Edit me   Cell 2,3: coin $"},
      {{0, 0, 1, "Edit me", 0, 0, -1, -1, 1}, 512, "Level 1 of 1: Edit me"},
      {{0, 0, 1, "Edit me", 0, 0, 1, 1, 999}, 512, "Level 1 of 1: Edit me   Cell 1,1: unknown part #999"},
  };
  for (const auto& c : cases) {
    std::string line = StatusLineText(c.facts, EightEach, c.maxWidth);
    EXPECT_EQ(c.want, line);
    EXPECT_LE(EightEach(line.c_str()), c.maxWidth) << line;
  }
}

TEST(StatusLine, EveryFamilyHasAWord) {
  // Walks the whole code range, so a new code without a word fails here.
  for (int code = 0; code < CellCodeCount; code++) EXPECT_STRNE("unknown part", PartFamilyWord(code)) << code;
  EXPECT_STREQ("exit", PartFamilyWord(FirstExitCode));
  EXPECT_STREQ("spikes", PartFamilyWord(CodeHazard));
}

}  // namespace
