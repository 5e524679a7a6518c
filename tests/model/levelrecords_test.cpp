// The records kept per level and per set: fewest parts and minutes, pars,
// their lines in progress.txt, the par file, the texts the player reads and
// the best-times file of each set.
#include <gtest/gtest.h>

#include <string>

#include "core/progress/levelrecords.h"
#include "core/progress/progress.h"

namespace {

// The lines skipped.
int Parse(const std::string& text, GameProgress* out) {
  return ParseProgress(text.data(), text.size(), out).skipped;
}

TEST(LevelRecords, EachRecordKeepsItsOwnSmallest) {
  // The best of each field is kept on its own: after (5, 10), (4, 20) and (6, 3), level 7 holds 4
  // parts and 3 minutes, a pair that no single game reached.
  std::vector<LevelBest> best;
  NoteBest(&best, 7, 5, 10);
  NoteBest(&best, 7, 4, 20);  // fewer parts, slower
  NoteBest(&best, 7, 6, 3);   // more parts, faster
  NoteBest(&best, 8, 1, 1);
  ASSERT_EQ(2u, best.size());
  const LevelBest* b = FindBest(best, 7);
  ASSERT_NE(nullptr, b);
  EXPECT_EQ(4, b->parts);
  EXPECT_EQ(3, b->minutes);
  EXPECT_EQ(nullptr, FindBest(best, 9));
  // Adding a level can make the vector move its elements, so a pointer found before this must not
  // be used after it.
  NoteBest(&best, 9, -3, 99999999);
  EXPECT_EQ(0, FindBest(best, 9)->parts) << "held in range";
  EXPECT_EQ(MaxRecordMinutes, FindBest(best, 9)->minutes);
}

// Unlike NoteBest, NotePar does not compare: 4 followed by 2 leaves 4. A negative par is stored as
// ParUnknown, so the entry exists and differs from the null of a level with no entry.
TEST(LevelRecords, TheFirstParFoundStays) {
  std::vector<LevelPar> pars;
  NotePar(&pars, 1, 4);
  NotePar(&pars, 1, 2);
  NotePar(&pars, 2, -7);
  ASSERT_EQ(2u, pars.size());
  EXPECT_EQ(4, FindPar(pars, 1)->par);
  EXPECT_EQ(ParUnknown, FindPar(pars, 2)->par) << "a search that gave up is kept as such";
  EXPECT_EQ(nullptr, FindPar(pars, 3)) << "never searched";
}

TEST(LevelRecords, ProgressKeepsHintsRecordsAndPars) {
  // The four numbers of "reached" are level, minutes, cheat and hints. "solved" may end with parts
  // and minutes; without them the level is marked solved but gets no entry in best, hence two
  // solved and one best below. The par of level 3 is kept although that level is not solved.
  const std::string text =
      "Mr. Tikko progress 1\n"
      "set my.set\n"
      "reached 2 17 0 3\n"
      "solved 0000000000000001 4 12\n"
      "solved 0000000000000002\n"
      "par 0000000000000001 3\n"
      "par 0000000000000003 -\n";
  GameProgress p;
  ASSERT_EQ(0, Parse(text, &p));
  const SetProgress& s = p.sets[0];
  EXPECT_EQ(3, s.hints);
  EXPECT_EQ(17, s.minutes);
  ASSERT_EQ(2u, s.solved.size());
  ASSERT_EQ(1u, s.best.size());
  EXPECT_EQ(4, FindBest(s.best, 1)->parts);
  EXPECT_EQ(12, FindBest(s.best, 1)->minutes);
  EXPECT_EQ(3, FindPar(s.pars, 1)->par);
  EXPECT_EQ(ParUnknown, FindPar(s.pars, 3)->par);
  EXPECT_EQ(text, FormatProgress(p));
  // A game without hints writes its line as before.
  GameProgress q;
  ASSERT_EQ(0, Parse("Mr. Tikko progress 1\nset a\nreached 1 2 0\n", &q));
  EXPECT_EQ(0, q.sets[0].hints);
  EXPECT_EQ("Mr. Tikko progress 1\nset a\nreached 1 2 0\n", FormatProgress(q));
}

TEST(LevelRecords, BrokenRecordLinesDoNotRead) {
  // Each line breaks one rule: a hint count that is no number, a number too many, parts without
  // minutes, 1000 parts, a missing par, an extra par field, a digit that is not hexadecimal. Out
  // of range parts are refused here, while NoteBest pulls such values into range.
  const char* lines[] = {
      "reached 1 2 0 x\n",  "reached 1 2 0 1 5\n", "solved 0000000000000001 4\n",
      "solved 0000000000000001 4 x\n", "solved 0000000000000001 1000 1\n",
      "par 0000000000000001\n", "par 0000000000000001 x\n", "par 0000000000000001 3 4\n",
      "par 000000000000000g 3\n",
  };
  for (const char* line : lines) {
    GameProgress p;
    EXPECT_EQ(1, Parse(std::string("Mr. Tikko progress 1\nset a\n") + line, &p)) << line;
    // The set line above still reads, so exactly one line is skipped and the set stands without
    // hints, bests or pars.
    ASSERT_EQ(1u, p.sets.size()) << line;
    EXPECT_TRUE(p.sets[0].hints == 0 && p.sets[0].best.empty() && p.sets[0].pars.empty()) << line;
  }
}

TEST(LevelRecords, HintsGoWithTheMinutesTheyWereReachedWith) {
  SetProgress s;
  NoteLevelReached(&s, 1, 10, 0, 2);
  EXPECT_EQ(2, s.hints);
  // Hints are no record of their own: the 5 that come with 8 minutes are dropped because 10
  // minutes are already kept for level 1.
  NoteLevelReached(&s, 1, 8, 0, 5);
  EXPECT_EQ(2, s.hints) << "fewer minutes are not kept, nor their hints";
  NoteLevelReached(&s, 2, 15, 0, 3);
  EXPECT_EQ(3, s.hints);
  ForgetLevelReached(&s);
  EXPECT_EQ(0, s.hints) << "a new game starts without hints";
}

TEST(LevelRecords, TheParFileReadsWhatItWritesAndSkipsBrokenLines) {
  std::vector<LevelPar> pars = {{0x9f3a0c2b7d1e4f60ull, 3}, {1, ParUnknown}};
  std::string text = FormatParList(pars);
  EXPECT_EQ("Mr. Tikko par 1\n9f3a0c2b7d1e4f60 3\n0000000000000001 -\n", text);
  std::vector<LevelPar> back = ParseParList(text.data(), text.size());
  ASSERT_EQ(2u, back.size());
  EXPECT_EQ(3, FindPar(back, 0x9f3a0c2b7d1e4f60ull)->par);
  // Only two lines give a par. The first line for level 2 has a bad value and does not count as
  // its first par, so the 5 after it is taken; "12 4" fails because a fingerprint needs all 16
  // digits.
  std::string broken = "Mr. Tikko par 1\r\nnonsense\n0000000000000002 x\n0000000000000002 5\r\n12 4\n0000000000000003 6";
  back = ParseParList(broken.data(), broken.size());
  ASSERT_EQ(2u, back.size());
  EXPECT_EQ(5, FindPar(back, 2)->par);
  EXPECT_EQ(6, FindPar(back, 3)->par) << "a last line without its end";
  // The second line would read by itself, but without the right first line nothing is taken.
  std::string other = "Something else\n0000000000000002 5\n";
  EXPECT_TRUE(ParseParList(other.data(), other.size()).empty());
}

TEST(LevelRecords, TheLinesThePlayerReads) {
  struct Case {
    int par, used;
    const char* line;
  } cases[] = {
      {4, 4, "Par 4: you used 4 parts."},
      {4, 5, "Par 4: you used 5 parts."},
      {1, 1, "Par 1: you used 1 part."},
      {ParUnknown, 3, "You used 3 parts."},
  };
  for (const Case& c : cases) EXPECT_EQ(c.line, ParLine(c.par, c.used));
  LevelBest best = {1, 4, 9}, atPar = {1, 3, 9};
  LevelPar par = {1, 3}, none = {1, ParUnknown};
  // A known par is not shown while the level is unsolved. Once solved, the star marks a best that
  // meets the par: 3 against 3 has it, 4 against 3 does not. An unknown par is left out like a
  // missing one.
  EXPECT_EQ("2. Bounce", LevelRowText(2, "Bounce", 0, nullptr, &par));
  EXPECT_EQ("2. Bounce - solved", LevelRowText(2, "Bounce", 1, nullptr, nullptr));
  EXPECT_EQ("2. Bounce - solved, 4 parts, par 3", LevelRowText(2, "Bounce", 1, &best, &par));
  EXPECT_EQ("2. Bounce - solved, 3 parts, par 3 *", LevelRowText(2, "Bounce", 1, &atPar, &par));
  EXPECT_EQ("12. Bounce - solved, 4 parts", LevelRowText(12, "Bounce", 1, &best, &none));
}

TEST(LevelRecords, EachSetHasItsOwnBestTimesFile) {
  uint64_t a = SetFingerprint({1, 2, 3}), b = SetFingerprint({1, 3, 2});
  EXPECT_NE(a, b) << "the order of the levels counts";
  // default.set gets a fixed name without a fingerprint. For other sets the ending .set goes,
  // blanks, dots and slashes become underscores, and the fingerprint follows as 16 hex digits; an
  // empty stem becomes "set", and 100 letters are cut to 40.
  EXPECT_EQ("tikko.bst", BestTimesFileName("default.set", a));
  EXPECT_EQ("my_levels-00000000000000ff.bst", BestTimesFileName("my levels.set", 0xff));
  EXPECT_NE(BestTimesFileName("my.set", a), BestTimesFileName("my.set", b)) << "a changed set starts anew";
  EXPECT_EQ("set-0000000000000001.bst", BestTimesFileName(".set", 1));
  EXPECT_EQ("a_b-c_d-0000000000000001.bst", BestTimesFileName("a/b-c.d.set", 1));
  std::string longName(100, 'x');
  EXPECT_EQ(std::string(40, 'x') + "-0000000000000001.bst", BestTimesFileName(longName + ".set", 1));
}

}  // namespace
