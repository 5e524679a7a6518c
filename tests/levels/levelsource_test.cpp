/*
 * Pins the text form of level sets against the records and bytes it stands for. Single words are
 * printed, read back and compared with their numbers. Whole sources go through ParseLevelSource,
 * which fills a LevelSetSource or names the failing line in its error string; the parsed levels
 * are then checked by CheckSolutionTools, played by ReplaySolution or written out again by
 * FormatLevelSource. Grid supplies the 14-row board for these sources, so its row count fixes the
 * line numbers the error tests expect.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/levels/levelsource.h"
#include "core/model/levelset.h"

namespace {

std::string Grid(const std::string& firstRow = ". . . . . . . . . . . . . . . .") {
  std::string text = firstRow + "\n";
  for (int i = 1; i < 14; i++) text += ". . . . . . . . . . . . . . . .\n";
  return text;
}

// The first tokens a process reads may come from several threads at once (a
// tool checking levels side by side); each reads every token right.
TEST(CellTokens, ThreadsReadingTheFirstTokensAtOnceAgree) {
  std::atomic<int> waiting{8}, wrong{0};
  std::vector<std::thread> readers;
  for (int t = 0; t < 8; t++) {
    readers.emplace_back([&] {
      // A start gate: each thread counts itself in and spins until all 8 have arrived. Without it
      // the first reader could finish before the last is created, and the first calls would not
      // overlap.
      waiting--;
      while (waiting > 0) {
      }
      for (int code = CellCodeCount - 1; code >= 0; code--) {
        int back = -1;
        if (!ParseCellToken(CellToken(code), &back) || back != code) wrong++;
      }
    });
  }
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(wrong, 0);
}

// The round trip also proves the tokens distinct: if two codes shared one, it could read back as
// only one of them and the other would fail.
TEST(CellTokens, EveryCodeHasItsOwnToken) {
  for (int code = 0; code < CellCodeCount; code++) {
    std::string token = CellToken(code);
    int back = -1;
    ASSERT_TRUE(ParseCellToken(token, &back)) << token;
    EXPECT_EQ(back, code) << token;
    EXPECT_LE(token.size(), 4u);
  }
  // Fixed pairs, since a round trip alone would still pass if tokens and codes were renumbered
  // together. A # takes a plain number, negative or up to the largest 32-bit int.
  struct {
    const char* token;
    int code;
  } examples[] = {{".", 0},      {"CJ11", 1},   {"C7**", 36},  {"B|11", 37},  {"B-21", 44},
                  {"O>11", 55},  {"M/11", 91},  {"M\\11", 92}, {"K>1", 109},  {"Z>1", 121},
                  {"Z>2", 125},  {"KK", 133},   {"ZZ", 134},   {"T1", 135},   {"T4", 138},
                  {"$", 139},    {"X", 140},    {"S>11", 141}, {"Sv21", 150}, {"E>11", 157},
                  {"E^22", 172}, {"#-5", -5},   {"#999", 999}, {"#2147483647", 2147483647}};
  for (const auto& e : examples) {
    int code = -1;
    ASSERT_TRUE(ParseCellToken(e.token, &code)) << e.token;
    EXPECT_EQ(code, e.code) << e.token;
  }
  // 173 comes right after E^22 at 172 and has no token of its own, so it is printed as a number.
  EXPECT_EQ(CellToken(173), "#173");
  for (const char* bad : {"", "C", "CJ13", "#", "#x", "#99999999999", "T5", "E*11"}) {
    int code = 0;
    EXPECT_FALSE(ParseCellToken(bad, &code)) << bad;
  }
}

TEST(LevelSource, ParsesHeaderBoardToolsAndSolution) {
  // The older tool form, with the action as its last word. CJ11 stands for its whole kind, 1; the
  // empty cell can hold an action with a count of 0; and an action may be a number, here 18 for
  // ActionRebound.
  std::string text = "; a comment\nset \"My \\\"Set\\\"\"\nauthor \"Me\"\n\nlevel \"One\"\n" +
                     Grid("S>11 . . #999 . . . . . . . . . . . E>11") +
                     "tool CJ11 3 rotate-right\ntool . 0 swap-up\ntool T2 1 18\n"
                     "place C711 4 0\n";
  LevelSetSource set;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(text, &set, &error)) << error;
  EXPECT_STREQ(set.header.name, "My \"Set\"");
  EXPECT_STREQ(set.header.author, "Me");
  ASSERT_EQ(set.levels.size(), 1u);
  const LevelRecord& r = set.levels[0].record;
  EXPECT_STREQ(r.name, "One");
  EXPECT_EQ(r.board[CellIndex(0, 0)], 141);
  EXPECT_EQ(r.board[CellIndex(3, 0)], 999);
  EXPECT_EQ(r.board[CellIndex(15, 0)], 157);
  EXPECT_EQ(r.tools[1].count, 3);
  EXPECT_EQ(r.tools[1].action, ActionRotateRight);
  EXPECT_EQ(r.tools[0].action, ActionSwapUp);
  EXPECT_EQ(r.tools[46].action, ActionRebound);
  ASSERT_EQ(set.levels[0].solution.size(), 1u);
  // C711 is code 4, a turned part of kind 1, so the tool given as CJ11 pays for it and the check
  // below finds no problem.
  EXPECT_EQ(set.levels[0].solution[0].code, 4);
  EXPECT_EQ(CheckSolutionTools(set.levels[0]), "");
  EXPECT_EQ(WithSolution(set.levels[0]).board[CellIndex(4, 0)], 4);
}

// Expected texts are compared as prefixes, so the end of a message may change freely. Several
// cases sit one step past a limit: a name of 40 characters, a count of 100, column 16. CL11 after
// CJ11 is a second line for the same kind.
TEST(LevelSource, ErrorsNameTheirLine) {
  struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"level \"A\"\n" + Grid("Q . . . . . . . . . . . . . . ."), "line 2: unknown cell token 'Q'"},
      {"level \"A\"\n. . .\n", "line 2: a board row needs 16 cell tokens"},
      {"level \"A\"\n. . . . . . . . . . . . . . . .\n", "line 2: the last board has fewer than 14 rows"},
      {"level \"" + std::string(40, 'n') + "\"\n", "line 1: a level name has at most 39"},
      {"tool CJ11 1 none\n", "line 1: 'tool' outside a level"},
      {"level \"A\"\n" + Grid() + "tool CJ11 100 none\n", "line 16: a tool count is 0..99"},
      {"level \"A\"\n" + Grid() + "tool CJ11 1 jump\n", "line 16: unknown action 'jump'"},
      {"level \"A\"\n" + Grid() + "tool $ 1 none\n", "line 16: '$' is not a tool part"},
      {"level \"A\"\n" + Grid() + "tool CJ11 1 none\ntool CL11 1 none\n",
       "line 17: a second tool line"},
      {"level \"A\"\n" + Grid() + "place CJ11 16 0\n", "line 16: a placement needs"},
      {"set \"unterminated\n", "line 1: bad quoted text"},
      {"level \"A\"\n" + Grid() + "set \"late\"\n", "line 16: set belongs before"},
      {"frobnicate\n", "line 1: 'frobnicate' outside a level"},
      {"level \"A\"\n" + Grid() + "frobnicate\n", "line 16: unknown line"},
  };
  for (const auto& c : cases) {
    LevelSetSource set;
    std::string error;
    EXPECT_FALSE(ParseLevelSource(c.text, &set, &error)) << c.text;
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.text;
  }
}

// The same source with LF, CRLF or CR line ends gives the same set; CR-only
// sources once compiled to a set without levels.
TEST(LevelSource, EveryLineEndReadsAlike) {
  std::string lf = "; two levels\nset \"S\"\nlevel \"One\"\n" + Grid("S>11 . . . . . . . . . . . . . . E>11") +
                   "tool CJ11 3 none\nlevel \"Two\"\n" + Grid();
  LevelSetSource want;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(lf, &want, &error)) << error;
  ASSERT_EQ(want.levels.size(), 2u);
  for (const char* end : {"\r\n", "\r"}) {
    std::string text;
    for (char c : lf) text += c == '\n' ? std::string(end) : std::string(1, c);
    LevelSetSource got;
    ASSERT_TRUE(ParseLevelSource(text, &got, &error)) << error;
    ASSERT_EQ(got.levels.size(), 2u);
    for (size_t i = 0; i < 2; i++) {
      EXPECT_EQ(memcmp(&got.levels[i].record, &want.levels[i].record, sizeof(LevelRecord)), 0);
      EXPECT_EQ(got.levels[i].line, want.levels[i].line);
    }
  }
  LevelSetSource none;
  EXPECT_FALSE(ParseLevelSource("; only a comment\rset \"S\"\r", &none, &error));
  EXPECT_EQ(error, "line 2: the source holds no level");
}

// A line of other blanks (vertical tab, form feed), alone or before a
// comment, is an empty line like any other, also within a board.
TEST(LevelSource, LinesOfOtherBlanksAreEmpty) {
  std::string plain = "set \"S\"\nlevel \"One\"\n" + Grid("S>11 . . . . . . . . . . . . . . E>11");
  LevelSetSource want, got;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(plain, &want, &error)) << error;
  for (const char* blank : {"\v\n", "\f\n", " \v ; a comment\n"}) {
    std::string text = std::string(blank) + "set \"S\"\n" + blank + "level \"One\"\n" + blank +
                       Grid("S>11 . . . . . . . . . . . . . . E>11") + blank;
    ASSERT_TRUE(ParseLevelSource(text, &got, &error)) << error;
    ASSERT_EQ(got.levels.size(), 1u);
    EXPECT_EQ(memcmp(&got.levels[0].record, &want.levels[0].record, sizeof(LevelRecord)), 0);
  }
}

// Bytes of the source quoted in a message are escaped: no terminal escape
// sequence reaches the terminal.
TEST(LevelSource, ErrorsShowControlBytesEscaped) {
  // A hex escape in a C++ literal runs on through all hex digits behind it; here a bracket, a
  // backslash and a space end it. Mind this when changing the text after an escape.
  struct {
    std::string text, error;
  } cases[] = {
      {"\x1b[2Jlevel\n", "line 1: '\\x1b[2Jlevel' outside a level"},
      {"level \"A\"\n" + Grid("\x07\xff . . . . . . . . . . . . . . ."), "line 2: unknown cell token '\\x07\\xff'"},
  };
  for (const auto& c : cases) {
    LevelSetSource set;
    std::string error;
    EXPECT_FALSE(ParseLevelSource(c.text, &set, &error));
    EXPECT_EQ(error, c.error);
  }
}

// S>11 fills cell 0 0 on each board, so a placement there meets a locked cell. Tools are counted
// by kind whatever the turn: CJ11 and CL11 both draw on kind 1, so placing both with a count of 1
// is one too many, while C712 belongs to a kind with no count here.
TEST(LevelSource, SolutionToolChecks) {
  struct {
    std::string lines, problem;
  } cases[] = {
      {"tool CJ11 1 none\nplace CL11 1 1\n", ""},
      {"tool CJ11 1 none\nplace CL11 1 1\nplace CJ11 2 2\n", "more than the level gives"},
      {"tool CJ11 1 none\nplace CL11 0 0\n", "the cell is not free"},
      {"tool CJ11 1 none\nplace C712 1 1\n", "more than the level gives"},  // another kind
      {"place $ 1 1\n", "not a tool part"},
      {"tool T1 2 none\nplace T1 1 1\nplace T1 2 1\n", ""},
      {"tool T1 2 none\nplace T1 1 1\nplace T1 1 1\n", "the cell is not free"},
      // The rules of a player's clicks: a locked cell of the level, a tool
      // the level does not give, a turn a right click can make.
      {"tool CJ11 2 none\nplace CJ11 0 0\n", "a part of the level, locked"},
      {"tool CJ11 0 none\nplace CJ11 1 1\n", "more than the level gives"},
      {"tool CJ11 3 none\nplace C711 1 1\nplace Cr11 2 1\nplace CL11 3 1\n", ""},
      {"tool M/11 1 none\nplace M\\11 1 1\n", ""},
      {"tool T1 1 none\nplace T1 1 1\nplace T1 2 1\n", "more than the level gives"},
  };
  for (const auto& c : cases) {
    LevelSetSource set;
    std::string error;
    ASSERT_TRUE(ParseLevelSource("level \"A\"\n" + Grid("S>11 . . . . . . . . . . . . . . .") +
                                     c.lines, &set, &error))
        << error;
    std::string problem = CheckSolutionTools(set.levels[0]);
    // An empty problem text means success and has to match exactly, because find would locate an
    // empty string in any message.
    if (c.problem.empty()) EXPECT_EQ(problem, "") << c.lines;
    else EXPECT_NE(problem.find(c.problem), std::string::npos) << c.lines << problem;
  }
}

// The replay leaves the board as a player's clicks would, with the tools
// spent and the level's own parts untouched.
TEST(LevelSource, ReplaySpendsTheTools) {
  LevelSetSource set;
  std::string error;
  ASSERT_TRUE(ParseLevelSource("level \"A\"\n" + Grid("S>11 . . . . . . . . . . . . . . .") +
                                   "tool CJ11 2 none\ntool B|11 1 none\nplace C711 1 1\n",
                               &set, &error))
      << error;
  LevelRecord played;
  // Starts non-empty so that the test shows a successful replay clearing it.
  std::string problem = "unset";
  ASSERT_TRUE(ReplaySolution(set.levels[0], &played, &problem));
  EXPECT_EQ(problem, "");
  EXPECT_EQ(played.board[CellIndex(1, 1)], set.levels[0].solution[0].code);
  EXPECT_EQ(played.board[CellIndex(0, 0)], set.levels[0].record.board[CellIndex(0, 0)]);
  EXPECT_EQ(played.tools[PartKindOf(set.levels[0].solution[0].code)].count, 1);
  // Kind 2 has no tool line in this source, and the replay leaves it at -1, not 0.
  EXPECT_EQ(played.tools[2].count, -1);  // not given: as play mode marks it
}

// A set the program wrote, dumped and compiled again, gives the same bytes.
TEST(LevelSource, DumpAndCompileGiveTheSameBytes) {
  LevelSetSource set;
  MakeNewHeader(&set.header);
  // A tab, a backslash, quotes and a byte outside ASCII, which the quoted text has to carry
  // through unchanged.
  strcpy(set.header.author, "Tab\there \\ \"quoted\" \xe9");
  for (int i = 0; i < 3; i++) {
    set.levels.emplace_back();
    LevelRecord& r = set.levels.back().record;
    MakeNewLevel(&r);
    // Codes run from -3 to 176. With 224 cells and a step of 7, which shares no factor with 180,
    // all of them occur, including those below 0 and above 172 that have no token and need the #
    // form.
    for (int c = 0; c < BoardCells; c++) r.board[c] = (c * 7 + i) % 180 - 3;
    for (int k = 0; k < ToolKindCount; k++) r.tools[k] = {(k * 3 + i) % 100, (k + i) % 19};
    snprintf(r.name, sizeof r.name, "Level %d of %s", i, "a very long set name here");
  }
  std::string text = FormatLevelSource(set);
  LevelSetSource back;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(text, &back, &error)) << error;
  ASSERT_EQ(back.levels.size(), 3u);
  uint8_t a[LevelSetHeaderBytes], b[LevelSetHeaderBytes];
  EncodeHeader(&set.header, a);
  EncodeHeader(&back.header, b);
  EXPECT_EQ(memcmp(a, b, sizeof a), 0);
  for (int i = 0; i < 3; i++) {
    uint8_t x[LevelRecordBytes], y[LevelRecordBytes];
    EncodeLevel(&set.levels[i].record, x);
    EncodeLevel(&back.levels[i].record, y);
    EXPECT_EQ(memcmp(x, y, sizeof x), 0) << i;
  }
  // Formatting the reread set gives the same text, so repeated dumps do not drift.
  EXPECT_EQ(FormatLevelSource(back), text);
}

}  // namespace

namespace {

TEST(KindWords, EveryToolKindHasItsOwnWordWithoutATurn) {
  for (int kind = 0; kind <= LastToolKind; kind++) {
    std::string word = KindWord(kind);
    int back = -1;
    ASSERT_TRUE(ParseKindWord(word, &back)) << word;
    EXPECT_EQ(back, kind) << word;
  }
  struct {
    const char* word;
    int kind;
  } examples[] = {{".", 0},   {"C11", 1}, {"C**", 9},  {"B11", 10}, {"O21", 22}, {"M12", 29},
                  {"K1", 37}, {"K*", 39}, {"Z2", 41},  {"KK", 43},  {"ZZ", 44},  {"T4", 48}};
  for (const auto& e : examples) {
    int kind = -1;
    ASSERT_TRUE(ParseKindWord(e.word, &kind)) << e.word;
    EXPECT_EQ(kind, e.kind) << e.word;
  }
  // CJ11 is refused here as a cell token, although a tool line of a source accepts it for its
  // kind.
  for (const char* bad : {"CJ11", "C1", "$", "S11", "E11", "T5", ""}) {
    int kind = 0;
    EXPECT_FALSE(ParseKindWord(bad, &kind)) << bad;
  }
}

// tool, action and needs lines, the older tool line with its action, and
// comments after a row or a line.
TEST(LevelSource, ToolActionAndNeedsLines) {
  // The first comment stands between the level line and the board and must not count as a row; the
  // second follows a row's 16th token and must not count as a 17th. The B|12 line carries its
  // action in the older way.
  std::string text = "level \"A\"\n; 0    1\n" + Grid("S>11 . . . . . . . . . . . . . . . ; 0") +
                     "tool C11 3 ; three curves\naction C11 rotate-right\naction . swap-up\n"
                     "tool T2 1\naction T2 18\ntool B|12 2 vanish\nneeds C11 T2\n";
  LevelSetSource set;
  std::string error;
  ASSERT_TRUE(ParseLevelSource(text, &set, &error)) << error;
  const LevelSource& level = set.levels[0];
  EXPECT_EQ(level.record.board[0], 141);
  EXPECT_EQ(level.record.tools[1].count, 3);
  EXPECT_EQ(level.record.tools[1].action, ActionRotateRight);
  EXPECT_EQ(level.record.tools[0].action, ActionSwapUp);
  EXPECT_EQ(level.record.tools[46].count, 1);
  EXPECT_EQ(level.record.tools[46].action, ActionRebound);
  EXPECT_EQ(level.record.tools[11].count, 2);
  EXPECT_EQ(level.record.tools[11].action, ActionVanish);
  ASSERT_EQ(level.needs.size(), 2u);
  EXPECT_EQ(level.needs[0], 1);
  EXPECT_EQ(level.needs[1], 46);
  std::string formatted = FormatLevelSource(set);
  // The line breaks on both sides pin a whole line: a tool line that still carried its action
  // would not match. The action read from the B|12 tool line comes out as an action line of its
  // own.
  EXPECT_NE(formatted.find("\ntool C11 3\n"), std::string::npos) << formatted;
  EXPECT_NE(formatted.find("\naction B12 vanish\n"), std::string::npos) << formatted;
  EXPECT_NE(formatted.find("\nneeds C11 T2\n"), std::string::npos) << formatted;
  EXPECT_NE(formatted.find("\n; 0    1    2"), std::string::npos) << formatted;
  EXPECT_NE(formatted.find(" ; 13\n"), std::string::npos) << formatted;
}

// An action on the tool line counts as that kind's action line, even when it is none, so a later
// action line is a duplicate. CJ11 and C11 are the same kind, and the message uses the kind word.
// The empty cell, kind 0, can take an action but cannot be needed.
TEST(LevelSource, ToolActionAndNeedsErrors) {
  struct {
    std::string lines, error;
  } cases[] = {
      {"action C11 rotate-right\naction C11 none\n", "line 17: a second action line for 'C11'"},
      {"tool C11 1 none\naction C11 vanish\n", "line 17: a second action line for 'C11'"},
      {"tool C11 1\ntool CJ11 2\n", "line 17: a second tool line for 'C11'"},
      {"action C11\n", "line 16: action needs: action KIND ACTION"},
      {"tool C11\n", "line 16: tool needs: tool KIND COUNT"},
      {"needs\n", "line 16: needs names at least one tool kind"},
      {"needs C11 $\n", "line 16: '$' is not a tool part"},
      {"needs .\n", "line 16: '.' is not a tool a level can need"},
  };
  for (const auto& c : cases) {
    LevelSetSource set;
    std::string error;
    EXPECT_FALSE(ParseLevelSource("level \"A\"\n" + Grid() + c.lines, &set, &error)) << c.lines;
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.lines;
  }
}

}  // namespace
