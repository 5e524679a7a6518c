// Level passwords: round trips, rejections and the level set's check value.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/progress/password.h"

namespace {

// The expected sum of a name's bytes. Without the cast the byte 0xE9 would count -23 instead of
// 233 where char is signed.
int Sum(const char* s) {
  int sum = 0;
  for (; *s; s++) sum += static_cast<unsigned char>(*s);
  return sum;
}

// The folder and everything from the name's first dot on count for nothing, so a.b.set gives just
// the 97 of its a, and a name that begins with a dot gives 0. A dot in a folder name does not end
// the sum.
TEST(LevelSetCheckValue, AddsTheNameUpToItsFirstDotAfterTheFirstCharacter) {
  struct Case {
    const char* path;
    int expected;
  } cases[] = {
      {"default.set", Sum("default")},
      {"/home/player/levels/default.set", Sum("default")},
      {"levels/default.set", Sum("default")},
      {"a.b.set", Sum("a")},
      {"noextension", Sum("noextension")},
      {".hidden.set", 0},
      {"/some/folder/.set", 0},
      {"dotted.folder/name.set", Sum("name")},
      {"\xe9t\xe9.set", 0xe9 + 't' + 0xe9},  // bytes count unsigned
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(LevelSetCheckValue(c.path), c.expected) << c.path;
}

TEST(LevelSetCheckValue, IsTakenModulo46656) {
  // 46656 is 36 * 36 * 36, the number of values three base-36 digits can hold; 102000 leaves 8688.
  std::string longName(400, '\xff');  // 400 * 255 = 102000
  EXPECT_EQ(LevelSetCheckValue(longName.c_str()), 102000 % 46656);
}

TEST(Password, ShapeIsTenSymbolsAndANul) {
  char out[16];
  // The filling shows a write past the terminator: ten symbols take 0 to 9, the NUL takes 10, and
  // 11 must still hold its filler.
  memset(out, '#', sizeof(out));
  MakePassword(out, 5, 1, 77, "default.set");
  EXPECT_EQ(out[PasswordLength], '\0');
  EXPECT_EQ(out[11], '#');
  for (int i = 0; i < PasswordLength; i++)
    EXPECT_TRUE((out[i] >= 'A' && out[i] <= 'Z') || (out[i] >= '0' && out[i] <= '9')) << i;
}

// Level and minutes each keep three base-36 digits, so they come back modulo 46656: level 100000
// returns as 6688 and 3000000 minutes as 14016. The rows sit at the digit edges, such as 35, 1295
// (35 * 36 + 35) and 46655, where a lost carry would show.
TEST(Password, RoundTripsGiveBackLevelFlagAndMinutes) {
  struct Case {
    int level, cheat, minutes;
    const char* path;
    int expectLevel, expectMinutes;
  } cases[] = {
      {0, 0, 0, "default.set", 0, 0},
      {2, 0, 7, "default.set", 2, 7},
      {2, 1, 7, "default.set", 2, 7},
      {35, 1, 36, "x.set", 35, 36},
      {1295, 0, 1296, "/tmp/my.set", 1295, 1296},
      {46655, 1, 46655, ".hidden.set", 46655, 46655},
      {46656, 0, 46657, "default.set", 0, 1},  // only the lowest three digits
      {100000, 1, 3000000, "default.set", 100000 % 46656, 3000000 % 46656},
  };
  for (const Case& c : cases) {
    char text[PasswordLength + 1];
    MakePassword(text, c.level, c.cheat, c.minutes, c.path);
    // No case expects these start values, so an output that CheckPassword left unset would fail
    // its comparison.
    int level = -1, minutes = -1;
    unsigned char cheat = 9;
    ASSERT_EQ(CheckPassword(text, c.path, &level, &cheat, &minutes), 1) << text;
    EXPECT_EQ(level, c.expectLevel) << text;
    EXPECT_EQ(minutes, c.expectMinutes) << text;
    EXPECT_EQ(cheat, c.cheat) << text;
  }
}

TEST(Password, LowerCaseIsAcceptedAndTurnedIntoUpperCase) {
  char made[PasswordLength + 1];
  MakePassword(made, 3, 1, 12, "default.set");
  char typed[PasswordLength + 1];
  for (int i = 0; i <= PasswordLength; i++)
    typed[i] = (made[i] >= 'A' && made[i] <= 'Z') ? static_cast<char>(made[i] - 'A' + 'a') : made[i];
  int level = 0, minutes = 0;
  unsigned char cheat = 0;
  ASSERT_EQ(CheckPassword(typed, "default.set", &level, &cheat, &minutes), 1);
  // CheckPassword rewrites the caller's text in place, so it needs a writable buffer.
  EXPECT_STREQ(typed, made);
  EXPECT_EQ(level, 3);
  EXPECT_EQ(minutes, 12);
  EXPECT_EQ(cheat, 1);
}

// A text derived from a valid password by one change, and whether it passes.
TEST(Password, RejectionsLeaveTheOutputsAlone) {
  char valid[PasswordLength + 1];
  MakePassword(valid, 4, 0, 9, "default.set");
  struct Case {
    const char* what;
    int position;  // replaced character, or -1
    char with;
    const char* path;
  } cases[] = {
      {"nine characters", 9, '\0', "default.set"},
      {"empty", 0, '\0', "default.set"},
      {"a dash", 3, '-', "default.set"},
      {"a blank", 0, ' ', "default.set"},
      {"an 8-bit letter", 5, '\xe9', "default.set"},
      {"another level set", -1, 0, "other.set"},
      {"changed check digit", 8, '\0', "default.set"},
  };
  for (const Case& c : cases) {
    char text[PasswordLength + 1];
    memcpy(text, valid, sizeof(text));
    if (c.position >= 0) {
      // A NUL shortens the text: at position 9 it leaves nine symbols, at position 0 none.
      text[c.position] = c.with;
      // The NUL from the table row is replaced by a symbol sure to differ from the valid one: A
      // becomes B, anything else becomes A.
      if (c.position == 8) text[8] = valid[8] == 'A' ? 'B' : 'A';
    }
    // A refusal must not touch the caller's variables; the valid password (level 4, 9 minutes,
    // flag 0) would overwrite all three of these values.
    int level = -5, minutes = -5;
    unsigned char cheat = 7;
    EXPECT_EQ(CheckPassword(text, c.path, &level, &cheat, &minutes), 0) << c.what;
    EXPECT_EQ(level, -5) << c.what;
    EXPECT_EQ(minutes, -5) << c.what;
    EXPECT_EQ(cheat, 7) << c.what;
  }
}

// The name enters a password through its check value, so names with equal sums are
// interchangeable: ab and ba both give 97 + 98 = 195, and the extension does not count.
TEST(Password, TheSameNameInAnotherFolderOrWithTheSameSumIsAccepted) {
  char text[PasswordLength + 1];
  MakePassword(text, 1, 0, 2, "/home/a/levels.set");
  int level = 0, minutes = 0;
  unsigned char cheat = 0;
  EXPECT_EQ(CheckPassword(text, "/tmp/elsewhere/levels.set", &level, &cheat, &minutes), 1);
  MakePassword(text, 1, 0, 2, "ab.set");
  EXPECT_EQ(CheckPassword(text, "ba.pcx", &level, &cheat, &minutes), 1);  // same sum
  MakePassword(text, 1, 0, 2, ".one.set");
  EXPECT_EQ(CheckPassword(text, ".two.set", &level, &cheat, &minutes), 1);  // both 0
}

TEST(Password, OnlyTheOnMarkerMeansExtraTools) {
  char on[PasswordLength + 1], off[PasswordLength + 1];
  MakePassword(on, 1, 1, 1, "default.set");
  MakePassword(off, 1, 0, 1, "default.set");
  // The two passwords differ in the flag alone, so this shows that position 6 carries it;
  // otherwise the loop below would prove nothing.
  ASSERT_NE(on[6], off[6]);
  int accepted = 0, flagged = 0;
  for (char symbol : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789")) {
    char text[PasswordLength + 1];
    memcpy(text, off, sizeof(text));
    text[6] = symbol;
    int level = 0, minutes = 0;
    unsigned char cheat = 0;
    accepted += CheckPassword(text, "default.set", &level, &cheat, &minutes);
    flagged += cheat;
    EXPECT_EQ(cheat, symbol == on[6] ? 1 : 0) << symbol;
  }
  // All 36 symbols pass because the check digits do not cover position 6, and a symbol other than
  // the on marker simply reads as flag 0.
  EXPECT_EQ(accepted, 36);
  EXPECT_EQ(flagged, 1);
}

TEST(Password, EverySymbolIsUsedForExactlyOneValue) {
  // Levels 0..35 put each value into position 0 once.
  std::string seen;
  // Position 0 holds the level's lowest digit, so 36 levels without a repeated symbol show that
  // values and symbols match one to one; a shared symbol could not be decoded.
  for (int level = 0; level < 36; level++) {
    char text[PasswordLength + 1];
    MakePassword(text, level, 0, 0, "default.set");
    EXPECT_EQ(seen.find(text[0]), std::string::npos) << level;
    seen += text[0];
  }
  EXPECT_EQ(seen.size(), 36u);
}

}  // namespace
