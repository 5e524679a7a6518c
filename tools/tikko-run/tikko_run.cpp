// tikko-run FILE.set INDEX [--steps N] [--events] [--board]
// Runs level INDEX exactly as the machine does and prints the outcome, then
// optionally every sound and effect, and the board as the run left it.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "model/levelset.h"
#include "run/runner.h"
#include "run/runstep.h"
#include "toolkit/toolargs.h"

namespace {

const char Usage[] = "usage: tikko-run FILE.set INDEX [--steps N] [--events] [--board]\n";
const int ExitBadUsage = 3;

struct EventLog {
  std::vector<std::string> lines;
};

void LogSound(void* context, int entry) {
  EventLog* log = static_cast<EventLog*>(context);
  log->lines.push_back(std::to_string(RunStateCalls) + " sound " + std::to_string(entry));
}

void LogEffect(void* context, int animation, int column, int row) {
  EventLog* log = static_cast<EventLog*>(context);
  log->lines.push_back(std::to_string(RunStateCalls) + " effect " + std::to_string(animation) +
                       " " + std::to_string(column) + " " + std::to_string(row));
}

int Fail(const char* message, const char* detail) {
  fprintf(stderr, "tikko-run: %s%s\n", message, detail);
  return ExitBadUsage;
}

void PrintBoard() {
  for (int y = 0; y < BoardRows; y++) {
    for (int x = 0; x < BoardColumns; x++)
      printf(x == 0 ? "%d" : " %d", static_cast<int>(RunBoard[CellIndex(x, y)]));
    printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) {
  long index = 0;
  if (!ReadSetAndIndex("tikko-run", Usage, argc, argv, &index)) return ExitBadUsage;
  const char* path = argv[1];
  long maxCalls = 100000;
  bool events = false, board = false;
  for (int i = 3; i < argc; i++) {
    if (strcmp(argv[i], "--events") == 0) {
      events = true;
    } else if (strcmp(argv[i], "--board") == 0) {
      board = true;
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

  EventLog log;
  // Events are kept only when asked for: a long run of a bouncing level
  // would otherwise pile up lines nobody reads.
  if (events) TheRunHooks = {LogSound, LogEffect, &log};
  long calls = 0;
  int result = RunHeadless(level, maxCalls, &calls);
  printf("%s %ld\n", result == 1 ? "solved" : result == -1 ? "failed" : "running", calls);
  if (events)
    for (const std::string& line : log.lines) printf("%s\n", line.c_str());
  if (board) PrintBoard();
  FreeLevel(level);
  return result == 1 ? 0 : result == -1 ? 1 : 2;
}
