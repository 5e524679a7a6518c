// The solver on small levels whose answers are known, and against a plain
// exhaustive search on many small random levels.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/board/toolrules.h"
#include "core/levels/levelsource.h"
#include "core/run/runner.h"
#include "core/solve/solver.h"

namespace {

LevelRecord Parse(const std::string& text) {
  LevelSetSource set;
  std::string error;
  EXPECT_TRUE(ParseLevelSource("level \"T\"\n" + text, &set, &error)) << error;
  return set.levels.empty() ? LevelRecord{} : set.levels[0].record;
}

std::string EmptyRows(int n) {
  std::string rows;
  for (int i = 0; i < n; i++) rows += ". . . . . . . . . . . . . . . .\n";
  return rows;
}

struct Case {
  const char* what;
  std::string text;
  int outcome;
  int parts;
};

TEST(Solver, SmallLevelsWithKnownAnswers) {
  const std::string start = ". S>11 . . . . . . . . . . . . . .\n";
  const std::string pushAside = ". S>11 . . B|11 . E>11 . . . . . . . . .\n" + EmptyRows(13);
  const Case cases[] = {
      {"already solved", ". S>11 . . E>11 . . . . . . . . . . .\n" + EmptyRows(13), SolveSolved, 0},
      {"two curves, each turned from the tool's first variant",
       start + EmptyRows(3) + ". . . . . . . . . . . . E>11 . . .\n" + EmptyRows(9) +
           "tool CJ11 2 none\n",
       SolveSolved, 2},
      {"bumpers keep the runner in its row: unsolvable",
       start + EmptyRows(3) + ". . . . . . . . . . . . E>11 . . .\n" + EmptyRows(9) +
           "tool B|11 3 none\n",
       SolveNone, 0},
      {"one curve is not enough",
       start + EmptyRows(3) + ". . . . . . . . . . . . E>11 . . .\n" + EmptyRows(9) +
           "tool CJ11 1 none\n",
       SolveNone, 0},
      {"a bumper turned a quarter sends the runner back up",
       ". Sv11 . . . . . . . . . . . . . .\n. . . . . . . . . . . . . . . .\n"
       ". E^11 . . . . . . . . . . . . . .\n" +
           EmptyRows(11) + "tool B|11 1 none\n",
       SolveSolved, 1},
      {"two parts in order: the mirror matters only after the bumper sends the runner back",
       EmptyRows(1) + ". . E^11 . . . . . . . . . . . . .\n" + EmptyRows(1) +
           ". . . . S>11 . . . . . . . . . . .\n" + EmptyRows(10) +
           "tool B|11 1 none\ntool M/11 1 none\n",
       SolveSolved, 2},
      {"the bumper's action moves it out of the way", pushAside + "tool B|11 1 move-down\n",
       SolveSolved, 1},
      {"without that action the bumper stays in the way", pushAside + "tool B|11 1 none\n",
       SolveNone, 0},
      {"a token to collect first", ". S>11 . . E<11 . . $ . . . . . . . .\n" + EmptyRows(13) +
                                       "tool B|11 1 none\n",
       SolveSolved, 1},
  };
  for (const Case& c : cases) {
    for (int threads : {1, 3}) {
      SCOPED_TRACE(std::string(c.what) + ", threads " + std::to_string(threads));
      LevelRecord level = Parse(c.text);
      SolveOptions options;
      DefaultSolveOptions(&options);
      options.threads = threads;
      static SolveResult result;
      EXPECT_EQ(SolveLevel(&level, &options, &result), c.outcome);
      if (c.outcome == SolveSolved) {
        EXPECT_EQ(result.partCount, c.parts);
      }
    }
  }
}


// The game's hint and Check Level: the level as play mode holds it, with the
// player's parts on the board, kept or taken back.
struct PlayBoard {
  LevelRecord level;
  unsigned char lock[BoardCells];
  void Prepare(const LevelRecord& from) {
    level = from;
    int rows[PanelRows];
    PrepareLevelForPlay(&level, lock, rows);
  }
  // A player's left click with a tool, then right clicks to turn it.
  void Place(int kind, int x, int y, int turns) {
    BoardEdit edit = {&level, lock, {1, 0, 0, 0}};
    ClickCell(&edit, kind, x, y, 1);
    for (int i = 0; i < turns; i++) ClickCell(&edit, kind, x, y, 2);
  }
};

TEST(Solver, PlayLevelKeepsOrTakesBackThePlayersParts) {
  // Two curves take the runner from row 0 down to the exit in row 4.
  LevelRecord level = Parse(". S>11 . . . . . . . . . . . . . .\n" + EmptyRows(3) +
                            ". . . . . . . . . . . . E>11 . . .\n" + EmptyRows(9) +
                            "tool CJ11 2 none\ntool B|11 1 none\n");
  SolveOptions options;
  DefaultSolveOptions(&options);
  static SolveResult result;
  PlayBoard play;
  play.Prepare(level);
  unsigned char keepAll[BoardCells];
  memset(keepAll, 1, sizeof keepAll);
  // Nothing placed yet: the fewest solution of the whole level.
  ASSERT_EQ(SolvePlayLevel(&play.level, play.lock, keepAll, &options, &result), SolveSolved);
  EXPECT_EQ(result.partCount, 2);
  SolvePlacement first = result.parts[0];
  // The player put down the first part of that solution: one more is needed.
  LevelRecord solved = level;
  solved.board[CellIndex(first.column, first.row)] = first.code;
  int turns = 0;
  for (int code = KindFirstCode[PartKindOf(first.code)]; code != first.code;
       code = ApplyTransform(code, ActionRotateRight))
    turns++;
  play.Place(PartKindOf(first.code), first.column, first.row, turns);
  ASSERT_EQ(play.level.board[CellIndex(first.column, first.row)], first.code);
  ASSERT_EQ(SolvePlayLevel(&play.level, play.lock, keepAll, &options, &result), SolveSolved);
  ASSERT_EQ(result.partCount, 1);
  solved.board[CellIndex(result.parts[0].column, result.parts[0].row)] = result.parts[0].code;
  long calls = 0;
  EXPECT_EQ(RunHeadless(&solved, 100000, &calls), 1);
  // A bumper in the runner's way, kept, is searched as if the level had it
  // (with one bumper fewer to give); taken back, the two curves do it again.
  play.Prepare(level);
  play.Place(10, 2, 0, 0);
  ASSERT_NE(play.level.board[CellIndex(2, 0)], CodeEmpty);
  LevelRecord withBumper = level;
  withBumper.board[CellIndex(2, 0)] = play.level.board[CellIndex(2, 0)];
  withBumper.tools[10].count = 0;
  static SolveResult expected;
  int outcome = SolveLevel(&withBumper, &options, &expected);
  EXPECT_EQ(SolvePlayLevel(&play.level, play.lock, keepAll, &options, &result), outcome);
  EXPECT_EQ(result.partCount, expected.partCount);
  EXPECT_EQ(SolvePlayLevel(&play.level, play.lock, nullptr, &options, &result), SolveSolved);
  EXPECT_EQ(result.partCount, 2);
  // The level's own parts stay whatever the keep mask says.
  EXPECT_EQ(play.level.board[CellIndex(1, 0)], level.board[CellIndex(1, 0)]);
  // A part limit counts the added parts (nothing of one part solves; two
  // do); a set cancel flag stops at once.
  options.maxParts = 1;
  play.Prepare(level);
  EXPECT_EQ(SolvePlayLevel(&play.level, play.lock, nullptr, &options, &result), SolveNone);
  options.maxParts = 2;
  EXPECT_EQ(SolvePlayLevel(&play.level, play.lock, nullptr, &options, &result), SolveSolved);
  options.maxParts = -1;
  std::atomic<bool> cancel(true);
  options.cancel = &cancel;
  EXPECT_EQ(SolvePlayLevel(&play.level, play.lock, nullptr, &options, &result), SolveCancelled);
}

// A plain exhaustive search: every set of placements the tools allow, on every
// free cell in every turn, each run by RunHeadless. Answers the fewest parts
// of a solution, or -1.
struct Exhaustive {
  LevelRecord board;
  int left[ToolKindCount];
  int fewest;
  long runs;
  int countAt;  // >= 0: only sets of this many parts are run, and those that solve noted
  std::set<std::vector<int>> solutions;  // each as cell * 256 + code of the parts entered
};

// The placed parts of a solving board whose cells the runner enters, stepped
// one state call at a time.
std::vector<int> EnteredParts(const LevelRecord& board, const LevelRecord& level) {
  RunState run;
  run.hooks = {nullptr, nullptr, nullptr};
  std::vector<bool> entered(BoardCells, false);
  if (PrepareRun(&run, &board)) {
    for (long calls = 0; calls < 100000 && AdvanceRun(&run, 1) == 0; calls++) {
      CellPos cell = CellOfPosition(run.runner.x, run.runner.y);
      if (IsInsideBoard(cell.x, cell.y)) entered[CellIndex(cell.x, cell.y)] = true;
    }
  }
  std::vector<int> parts;
  for (int i = 0; i < BoardCells; i++)
    if (entered[i] && board.board[i] != level.board[i]) parts.push_back(i * 256 + board.board[i]);
  return parts;
}

int Variants(int kind, int* codes) {
  int n = 0, code = KindFirstCode[kind];
  do {
    codes[n++] = code;
    code = ApplyTransform(code, ActionRotateRight);
  } while (code != codes[0]);
  return n;
}

void Enumerate(Exhaustive* e, const LevelRecord& level, int fromCell, int placed) {
  long calls = 0;
  if (e->countAt < 0 || placed == e->countAt) {
    e->runs++;
    bool solves = RunHeadless(&e->board, 5000, &calls) == 1;
    if (solves && (e->fewest < 0 || placed < e->fewest)) e->fewest = placed;
    if (solves && placed == e->countAt) e->solutions.insert(EnteredParts(e->board, level));
  }
  if (placed == e->countAt) return;
  for (int cell = fromCell; cell < BoardCells; cell++) {
    if (e->board.board[cell] != CodeEmpty) continue;
    for (int kind = 1; kind <= LastToolKind; kind++) {
      if (e->left[kind] <= 0) continue;
      int codes[4];
      int n = Variants(kind, codes);
      e->left[kind]--;
      for (int i = 0; i < n; i++) {
        e->board.board[cell] = codes[i];
        Enumerate(e, level, cell + 1, placed + 1);
      }
      e->board.board[cell] = CodeEmpty;
      e->left[kind]++;
    }
  }
}

// Answers the fewest parts of a solution, or -1; with countAt >= 0, only
// sets of that many parts, and *solutions gets their number.
int ExhaustiveSearch(const LevelRecord& level, int countAt, long* runs, long* solutions) {
  Exhaustive e;
  e.countAt = countAt;
  e.board = level;
  for (int kind = 0; kind < ToolKindCount; kind++) e.left[kind] = level.tools[kind].count;
  // A player may hold at most two teleporters of a code, counting the board.
  for (int kind = 45; kind <= 48; kind++) {
    int onBoard = 0;
    for (int32_t c : level.board) onBoard += c == kind + 90;
    if (onBoard + e.left[kind] > 2) e.left[kind] = 0;
  }
  e.fewest = -1;
  e.runs = 0;
  Enumerate(&e, level, 0, 0);
  *runs = e.runs;
  if (solutions != nullptr) *solutions = static_cast<long>(e.solutions.size());
  return e.fewest;
}

int FewestByExhaustiveSearch(const LevelRecord& level, long* runs) {
  return ExhaustiveSearch(level, -1, runs, nullptr);
}

struct Random {
  uint32_t state;
  int Below(int n) {
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 8) % static_cast<uint32_t>(n));
  }
};

// Parts a small random level may hold, and tools it may give.
const int LevelParts[] = {1, 6, 15, 24, 37, 40, 46, 57, 64, 91, 96, 110, 118, 124, 130, 133, 134, 139};
const int ToolKinds[] = {1, 3, 10, 14, 19, 28, 29, 37, 41, 43, 44};

// A level inside a 4 by 4 room in the board's corner (hazards all round, and
// swaps wrap round the board onto them) with a few parts, actions and tools.
LevelRecord RandomRoom(Random* r) {
  LevelRecord level;
  memset(&level, 0, sizeof level);
  for (int i = 0; i < BoardCells; i++) level.board[i] = CodeHazard;
  for (int x = 0; x < 4; x++)
    for (int y = 0; y < 4; y++) level.board[CellIndex(x, y)] = CodeEmpty;
  auto freeCell = [&]() {
    for (;;) {
      int cell = CellIndex(r->Below(4), r->Below(4));
      if (level.board[cell] == CodeEmpty) return cell;
    }
  };
  level.board[freeCell()] = FirstStartCode + r->Below(16);
  level.board[freeCell()] = FirstExitCode + r->Below(16);
  int parts = r->Below(3);
  for (int i = 0; i < parts; i++)
    level.board[freeCell()] = LevelParts[r->Below(sizeof LevelParts / sizeof LevelParts[0])];
  if (r->Below(5) == 0) {
    level.board[freeCell()] = FirstTeleporterCode;
    level.board[freeCell()] = FirstTeleporterCode;
  }
  if (r->Below(6) == 0) {
    level.tools[46].count = 2;  // a teleporter pair to place
  } else {
    int tools = 1 + r->Below(2) + (r->Below(4) == 0);
    for (int i = 0; i < tools; i++)
      level.tools[ToolKinds[r->Below(sizeof ToolKinds / sizeof ToolKinds[0])]].count++;
  }
  // Actions on the empty cells, the level's parts and the tools; in every
  // other level none that moves parts, where the search prunes most.
  bool moves = r->Below(2) == 0;
  for (int kind = 0; kind <= LastToolKind; kind++) {
    bool present = kind == 0 || level.tools[kind].count > 0;
    for (int32_t code : level.board) present = present || PartKindOf(code) == kind;
    if (!present || r->Below(3) != 0) continue;
    int action = r->Below(moves ? ActionCount : ActionMoveUp);
    level.tools[kind].action = action == ActionSwitchSize && !moves ? ActionVanish : action;
  }
  return level;
}

// Every other level is made solvable: its tools are first put down at random
// until the board solves, then taken off again.
LevelRecord RandomSmallLevel(Random* r, bool makeSolvable) {
  for (int attempt = 0; attempt < 500; attempt++) {
    LevelRecord level = RandomRoom(r);
    if (!makeSolvable) return level;
    LevelRecord board = level;
    for (int kind = 1; kind <= LastToolKind; kind++) {
      for (int i = 0; i < level.tools[kind].count; i++) {
        int cell = CellIndex(r->Below(4), r->Below(4));
        if (board.board[cell] != CodeEmpty) continue;
        int codes[4];
        board.board[cell] = codes[r->Below(Variants(kind, codes))];
      }
    }
    long calls = 0;
    if (RunHeadless(&board, 5000, &calls) == 1) return level;
  }
  return RandomRoom(r);
}

TEST(Solver, AgreesWithExhaustiveSearchOnSmallLevels) {
  Random r = {12345};
  int solvable = 0, unsolvable = 0;
  long exhaustiveRuns = 0, solverRuns = 0;
  // The sanitizer build runs several times slower: a smaller sample there.
  int levels = 1000;
#if defined(__SANITIZE_ADDRESS__)
  levels = 400;
  printf("sanitizer build: %d random levels instead of 1000\n", levels);
#endif
  for (int i = 0; i < levels; i++) {
    LevelRecord level = RandomSmallLevel(&r, i % 2 == 0);
    long runs = 0;
    int fewest = FewestByExhaustiveSearch(level, &runs);
    exhaustiveRuns += runs;
    SolveOptions options;
    DefaultSolveOptions(&options);
    static SolveResult result;
    int outcome = SolveLevel(&level, &options, &result);
    solverRuns += result.runs;
    ASSERT_EQ(outcome, fewest >= 0 ? SolveSolved : SolveNone) << "level " << i;
    if (fewest < 0) {
      unsolvable++;
      continue;
    }
    solvable++;
    EXPECT_EQ(result.partCount, fewest) << "level " << i;
    LevelRecord solved = level;
    for (int p = 0; p < result.partCount; p++)
      solved.board[CellIndex(result.parts[p].column, result.parts[p].row)] = result.parts[p].code;
    long calls = 0;
    EXPECT_EQ(RunHeadless(&solved, 1000000, &calls), 1) << "level " << i;
  }
  EXPECT_GE(solvable, levels / 4);
  EXPECT_GE(unsolvable, levels / 4);
  printf("%d solvable, %d not; %ld exhaustive runs, %ld solver runs\n", solvable, unsolvable,
         exhaustiveRuns, solverRuns);
}

}  // namespace

namespace {

// Several threads give the same answer as one: the same outcome and number
// of parts, and a solution that solves.
TEST(Solver, SeveralThreadsGiveTheSameAnswers) {
  Random r = {777};
  for (int i = 0; i < 300; i++) {
    LevelRecord level = RandomSmallLevel(&r, i % 2 == 0);
    SolveOptions options;
    DefaultSolveOptions(&options);
    static SolveResult one, four;
    int outcome = SolveLevel(&level, &options, &one);
    options.threads = 4;
    ASSERT_EQ(SolveLevel(&level, &options, &four), outcome) << "level " << i;
    EXPECT_EQ(four.threads, 4);
    if (outcome != SolveSolved) continue;
    EXPECT_EQ(four.partCount, one.partCount) << "level " << i;
    LevelRecord solved = level;
    for (int p = 0; p < four.partCount; p++)
      solved.board[CellIndex(four.parts[p].column, four.parts[p].row)] = four.parts[p].code;
    long calls = 0;
    EXPECT_EQ(RunHeadless(&solved, 1000000, &calls), 1) << "level " << i;
  }
}

}  // namespace

namespace {

LevelRecord WithParts(const LevelRecord& level, const SolveResult& result) {
  LevelRecord solved = level;
  for (int p = 0; p < result.partCount; p++)
    solved.board[CellIndex(result.parts[p].column, result.parts[p].row)] = result.parts[p].code;
  return solved;
}

// The count of fewest-part solutions, and the same search with every action
// set to none, against the exhaustive search; the first also with a visited
// table of one bucket, where every set meets every other: a set is never
// taken for one it is not, so every answer stays right.
TEST(Solver, CountsAndActionlessAnswersAgreeWithExhaustiveSearch) {
  Random r = {12345};
  int counted = 0, several = 0;
  int levels = 150;
#if defined(__SANITIZE_ADDRESS__)
  levels = 60;
#endif
  for (int i = 0; i < levels; i++) {
    // Levels the bare board solves have one solution, with no parts.
    LevelRecord level;
    long calls = 0;
    do level = RandomSmallLevel(&r, i % 3 != 0);
    while (RunHeadless(&level, 5000, &calls) == 1);
    LevelRecord bare = level;
    ClearActions(&bare);
    for (const LevelRecord* which : {&level, &bare}) {
      long runs = 0, solutions = 0;
      int fewest = FewestByExhaustiveSearch(*which, &runs);
      if (fewest >= 0) ExhaustiveSearch(*which, fewest, &runs, &solutions);
      for (size_t slots : {size_t(0), size_t(1)}) {
        SCOPED_TRACE("level " + std::to_string(i) + (which == &bare ? " without actions" : "") +
                     (slots ? ", one-bucket table" : ""));
        SolveOptions options;
        DefaultSolveOptions(&options);
        options.visitedSlots = slots;
        static SolveResult result;
        ASSERT_EQ(SolveLevel(which, &options, &result), fewest >= 0 ? SolveSolved : SolveNone);
        if (fewest < 0) continue;
        EXPECT_EQ(result.partCount, fewest);
        EXPECT_EQ(result.solutions, solutions);
        EXPECT_TRUE(result.allSeen);
        calls = 0;
        LevelRecord solved = WithParts(*which, result);
        EXPECT_EQ(RunHeadless(&solved, 1000000, &calls), 1);
      }
      if (fewest >= 0 && which == &level) counted++;
      if (solutions > 1) several++;
    }
  }
  EXPECT_GE(counted, levels / 3);
  EXPECT_GE(several, levels / 20) << "levels with more than one solution";
}

// The answer is the first of the fewest-part solutions by cell, on any
// number of threads, so a hint from a board is always the same.
TEST(Solver, TheSameBoardGetsTheSameAnswerOnOneFourAndEightThreads) {
  Random r = {9001};
  std::vector<LevelRecord> levels;
  for (int i = 0; i < 150; i++) levels.push_back(RandomSmallLevel(&r, true));
  // An open board of many solutions, where threads race to find one first.
  levels.push_back(Parse(". S>11 . . . . . . . . . . . . . .\n" + EmptyRows(6) +
                         ". . . . . . . . . . . . . E>11 . .\n" + EmptyRows(6) +
                         "tool C11 4 none\ntool B11 2 none\n"));
  for (size_t i = 0; i < levels.size(); i++) {
    SCOPED_TRACE("level " + std::to_string(i));
    SolveOptions options;
    DefaultSolveOptions(&options);
    static SolveResult one, many;
    int outcome = SolveLevel(&levels[i], &options, &one);
    if (outcome != SolveSolved) continue;
    for (int threads : {4, 8}) {
      options.threads = threads;
      ASSERT_EQ(SolveLevel(&levels[i], &options, &many), SolveSolved);
      ASSERT_EQ(many.partCount, one.partCount);
      EXPECT_EQ(many.solutions, one.solutions);
      for (int p = 0; p < one.partCount; p++) {
        EXPECT_EQ(many.parts[p].code, one.parts[p].code) << threads << " threads, part " << p;
        EXPECT_EQ(many.parts[p].column, one.parts[p].column) << threads << " threads, part " << p;
        EXPECT_EQ(many.parts[p].row, one.parts[p].row) << threads << " threads, part " << p;
      }
    }
    // In the fixed order: by cell, column by column.
    for (int p = 1; p < one.partCount; p++)
      EXPECT_LT(CellIndex(one.parts[p - 1].column, one.parts[p - 1].row),
                CellIndex(one.parts[p].column, one.parts[p].row));
  }
}

// A part limit is part of the question: nothing of at most that many parts
// solving is a complete answer, "none".
TEST(Solver, NothingWithinThePartLimitIsNone) {
  LevelRecord level = Parse(". S>11 . . . . . . . . . . . . . .\n" + EmptyRows(3) +
                            ". . . . . . . . . . . . E>11 . . .\n" + EmptyRows(9) +
                            "tool CJ11 2 none\n");
  SolveOptions options;
  DefaultSolveOptions(&options);
  static SolveResult result;
  for (int limit : {0, 1}) {
    options.maxParts = limit;
    EXPECT_EQ(SolveLevel(&level, &options, &result), SolveNone) << limit;
  }
  options.maxParts = 2;
  EXPECT_EQ(SolveLevel(&level, &options, &result), SolveSolved);
  EXPECT_EQ(result.partCount, 2);
}

// How the runner meets its parts again: a curve sends it down past a coin to
// a bumper, which sends it back up through the curve's cell; the curve has
// vanished, so it goes on up to the exit. The curve is met twice and changed,
// and so is the coin's cell.
TEST(Solver, MeasuresThePartsTheRunnerMeetsAgain) {
  std::string walls = ". . . . . . . X . X . . . . . .\n";
  std::string board = EmptyRows(1) + ". . . . . . . . E^11 . . . . . . .\n" + EmptyRows(4) +
                      ". S>11 . . . . . . . . . . . . . .\n" + EmptyRows(1) + walls + walls + walls +
                      ". . . . . . . X $ X . . . . . .\n" + walls + walls;
  struct {
    const char* action;
    int placedTwice, metChanged, boardChanged;
  } cases[] = {
      {"vanish", 1, 2, 1},
      {"none", 0, 0, 0},  // no solution: nothing to measure
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.action);
    LevelRecord level = Parse(board + "tool C11 1 " + c.action + "\ntool B11 1 none\n");
    SolveOptions options;
    DefaultSolveOptions(&options);
    static SolveResult result;
    int outcome = SolveLevel(&level, &options, &result);
    EXPECT_EQ(outcome, c.placedTwice ? SolveSolved : SolveNone);
    EXPECT_EQ(result.revisits.placedTwice, c.placedTwice);
    EXPECT_EQ(result.revisits.metChanged, c.metChanged);
    EXPECT_EQ(result.revisits.boardChanged, c.boardChanged);
  }
}

}  // namespace
