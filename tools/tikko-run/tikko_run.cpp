// tikko-run FILE.set INDEX [--steps N] [--events] [--board [--tokens]]
// Runs level INDEX exactly as the machine does and prints the outcome, then
// optionally every sound and effect, and the board as the run left it, in
// cell codes or in the cell tokens of level sources.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/levels/levelsource.h"
#include "core/model/levelset.h"
#include "core/run/runner.h"
#include "core/run/runstep.h"
#include "toolkit/toolargs.h"

namespace {

const char Usage[] =
    "usage: tikko-run FILE.set INDEX [--steps N] [--events] [--board [--tokens]]\n";
const int ExitBadUsage = 3;

// Events are printed as they happen, each with the number of the state
// call in progress.
void PrintSound(void* run, int entry) {
  printf("%ld sound %d\n", static_cast<RunState*>(run)->stateCalls, entry);
}

void PrintEffect(void* run, int animation, int column, int row) {
  printf("%ld effect %d %d %d\n", static_cast<RunState*>(run)->stateCalls, animation, column, row);
}

int Fail(const char* message, const char* detail) {
  fprintf(stderr, "tikko-run: %s%s\n", message, detail);
  return ExitBadUsage;
}

void PrintBoard(const RunState* run, bool tokens) {
  if (tokens) {
    fputs(FormatBoard(run->board).c_str(), stdout);
    return;
  }
  for (int y = 0; y < BoardRows; y++) {
    for (int x = 0; x < BoardColumns; x++)
      printf(x == 0 ? "%d" : " %d", static_cast<int>(run->board[CellIndex(x, y)]));
    printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  long index = 0;
  if (!ReadSetAndIndex("tikko-run", Usage, argc, argv, &index)) return ExitBadUsage;
  const char* path = argv[1];
  long maxCalls = 100000;
  bool events = false, board = false, tokens = false;
  for (int i = 3; i < argc; i++) {
    if (strcmp(argv[i], "--events") == 0) {
      events = true;
    } else if (strcmp(argv[i], "--board") == 0) {
      board = true;
    } else if (strcmp(argv[i], "--tokens") == 0) {
      tokens = board = true;  // the board in tokens; --board may be left out
    } else if (strcmp(argv[i], "--steps") == 0 && i + 1 < argc) {
      maxCalls = ParseCount(argv[++i]);
      if (maxCalls < 0) return Fail("--steps needs a whole number, not ", argv[i]);
    } else {
      fputs(Usage, stderr);
      return ExitBadUsage;
    }
  }

  LevelRecord* level = ReadNamedLevel("tikko-run", path, index);
  if (level == nullptr) return ExitBadUsage;

  // The outcome line comes first, so the level is run once to learn it and,
  // for the events, once more printing each one as it happens: the machine
  // does the same thing every time, and nothing piles up in memory however
  // long the run. Each run is a record of its own, so the second starts as
  // the first did.
  RunState run = {};
  long calls = 0;
  int result = RunHeadless(&run, level, maxCalls, &calls);
  printf("%s %ld\n", result == 1 ? "solved" : result == -1 ? "failed" : "running", calls);
  if (events) {
    run = {};
    run.hooks = {PrintSound, PrintEffect, &run};
    RunHeadless(&run, level, maxCalls, &calls);
  }
  if (board) PrintBoard(&run, tokens);
  FreeLevel(level);
  return result == 1 ? 0 : result == -1 ? 1 : 2;
}
