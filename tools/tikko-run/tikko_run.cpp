// tikko-run FILE.set INDEX [--steps N] [--events] [--path] [--board [--tokens]]
// Runs level INDEX exactly as the machine does and prints the outcome, then
// optionally every sound and effect, the cells the runner passed, and the board as the run left it, in
// cell codes or in the cell tokens of level sources.
#include <cstdio>
#include <vector>

#include "core/levels/levelsource.h"
#include "core/model/levelset.h"
#include "core/run/runner.h"
#include "core/run/runpath.h"
#include "core/run/runstep.h"
#include "toolkit/toolargs.h"

namespace {

const ToolInfo Tool = {
    "tikko-run",
    "usage: tikko-run FILE.set INDEX [--steps N] [--events] [--path] [--board [--tokens]]\n",
    "Runs level INDEX (counted from 0) of FILE.set (\"-\": the standard input) as the\n"
    "machine does and prints solved S, failed S or running S, S the state calls made.\n"
    "  -s, --steps=N  stop after N state calls (0..1000000000, default 100000)\n"
    "  -e, --events   list every sound and effect as it happens\n"
    "  -p, --path     print the cells the runner passed, as COLUMN,ROW in order\n"
    "  -b, --board    print the board as the run left it, in cell codes\n"
    "  -t, --tokens   print the board in the cell tokens of level sources\n"
    "  -h, --help     print this help\n"
    "  -V, --version  print the version\n"
    "Exit code 0 solved, 1 failed, 2 still running, 3 bad usage or unreadable level,\n"
    "4 the standard output could not be written.\n",
    3, 4};

// Events are printed as they happen, each with the number of the state
// call in progress.
void PrintSound(void* run, int entry) {
  printf("%ld sound %d\n", static_cast<RunState*>(run)->stateCalls, entry);
}

void PrintEffect(void* run, int animation, int column, int row) {
  printf("%ld effect %d %d %d\n", static_cast<RunState*>(run)->stateCalls, animation, column, row);
}

// The path as the board screen marks it, from the same routine.
void PrintPath(const LevelRecord* level, long maxCalls) {
  RunPath path;
  TraceRunPath(level, maxCalls, &path);
  printf("path");
  for (int i = 0; i < path.count; i++) printf(" %d,%d", path.cells[i] / BoardRows, path.cells[i] % BoardRows);
  printf("\n");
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

int Run(int argc, char** argv) {
  long maxCalls = 100000;
  bool events = false, path = false, board = false, tokens = false;
  std::vector<const char*> positionals;
  const ToolOption table[] = {
      Short('s', Whole("--steps", &maxCalls, 0, 1000000000)),
      Short('e', Flag("--events", &events)),
      Short('p', Flag("--path", &path)),
      Short('b', Flag("--board", &board)),
      Short('t', Flag("--tokens", &tokens)),
  };
  int done = ReadToolArguments(Tool, table, argc, argv, &positionals);
  if (done != ArgumentsRead) return done;
  long index = 0;
  if (!ReadSetAndIndex(Tool, positionals, &index)) return Tool.badUsage;
  board = board || tokens;  // the board in tokens; --board may be left out
  LevelRecord* level = ReadNamedLevel(Tool.name, positionals[0], index);
  if (level == nullptr) return Tool.badUsage;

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
  if (path) PrintPath(level, maxCalls);
  if (board) PrintBoard(&run, tokens);
  FreeLevel(level);
  return result == 1 ? 0 : result == -1 ? 1 : 2;
}

}  // namespace

int main(int argc, char** argv) { return RunTool(Tool, Run, argc, argv); }
