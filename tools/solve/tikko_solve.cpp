// tikko-solve FILE.set INDEX [--without KIND...] [--max-parts N] [--seconds S] [--threads N]
//             [--no-actions] [--count] [--stats]
// Finds the fewest parts that solve level INDEX (counted from 0) and prints
// them as place lines of the level source format, with the measures of the
// puzzle asked for.
#include <cstdio>
#include <chrono>
#include <string>
#include <vector>

#include "core/levels/levelsource.h"
#include "core/model/levelset.h"
#include "core/solve/solver.h"
#include "toolkit/toolargs.h"

namespace {

// Turns the command line into solver options, loads one level, runs the solver on it once under a
// timer and prints what it found. Results go to the standard output and the search figures to
// stderr. Run does the work in that order and its return value is the exit code: the solver's
// outcome, or the bad usage code held in this record when the arguments or the level cannot be
// used. ToolKindOf serves twice, as the check on the words given to --without and afterwards to
// turn them into numbers.
const ToolInfo Tool = {
    "tikko-solve",
    "usage: tikko-solve FILE.set INDEX [--without KIND...] [--max-parts N] [--seconds S] "
    "[--threads N] [--no-actions] [--count] [--stats]\n",
    "Finds the fewest parts that solve level INDEX (counted from 0) of FILE.set\n"
    "(\"-\": the standard input).\n"
    "  -w, --without=KIND...  leave these tool kinds out: as level sources name them\n"
    "                         (C11, B1*, KK, T1, ...) or their numbers 1..48 in the\n"
    "                         catalogue\n"
    "  -m, --max-parts=N      try at most N parts (0..64)\n"
    "  -s, --seconds=S        give up after S seconds (above 0, at most 86400: a day)\n"
    "  -j, --threads=N        search on N threads (1..256; default: every core)\n"
    "      --no-actions       solve the level with every kind's action set to none\n"
    "      --count            also print the number of distinct fewest-part solutions\n"
    "      --stats            print the boards examined, the time and the threads on\n"
    "                         stderr, and how the runner meets the solution's parts\n"
    "                         again on the standard output\n"
    "  -h, --help             print this help\n"
    "  -V, --version          print the version\n"
    "Exit code 0 solved, 1 none, 2 gave up, 3 bad usage or unreadable level, 4 the\n"
    "standard output could not be written.\n",
    3, 4};

// The longest search a caller may ask for: a day.
const double MaxSeconds = 86400;

// A tool kind as a source names it, or its catalogue number; 0 when the word
// is neither.
int ToolKindOf(const char* word) {
  // A name is tried before a number. Numbers count from 1, which leaves 0 free to mean that the
  // word is neither.
  int kind = 0;
  if (ParseToolKind(word, &kind)) return kind;
  long number = 0;
  return ParseWhole(word, 1, LastToolKind, &number) ? static_cast<int>(number) : 0;
}

bool IsToolKind(const char* word) { return ToolKindOf(word) != 0; }

// Only 1 takes the singular, so zero reads "0 parts".
const char* Plural(int n, const char* one, const char* more) { return n == 1 ? one : more; }

// With one part entered twice, none met changed and the board unchanged, the line reads "entered
// twice 1 placed part; met changed 0 parts; board met again the same".
void PrintRevisits(const SolveRevisits& r) {
  printf("entered twice %d placed %s; met changed %d %s; board met again %s\n", r.placedTwice,
         Plural(r.placedTwice, "part", "parts"), r.metChanged, Plural(r.metChanged, "part", "parts"),
         r.boardChanged ? "differs" : "the same");
}

int Run(int argc, char** argv) {
  SolveOptions options;
  DefaultSolveOptions(&options);
  bool stats = false, count = false, noActions = false;
  // The option table writes into longs, while the solver's fields are filled by casts further
  // down; the limits in the table keep the values small enough for that. maxParts starts from the
  // solver's default, so leaving the option out changes nothing.
  long maxParts = options.maxParts, threads = 0;  // 0: every core
  std::vector<const char*> without, positionals;
  const ToolOption table[] = {
      Short('w', Words("--without", &without, IsToolKind)),
      Short('m', Whole("--max-parts", &maxParts, 0, MaxSolveParts)),
      Short('s', Number("--seconds", &options.seconds, 0, MaxSeconds)),
      Short('j', Whole("--threads", &threads, 1, 256)),
      Flag("--no-actions", &noActions),
      Flag("--count", &count),
      Flag("--stats", &stats),
  };
  // Any value but ArgumentsRead means there is nothing left to run, and it is passed on as the
  // exit code.
  int done = ReadToolArguments(Tool, table, argc, argv, &positionals);
  if (done != ArgumentsRead) return done;
  long index = 0;
  if (!ReadSetAndIndex(Tool, positionals, &index)) return Tool.badUsage;
  options.maxParts = static_cast<int>(maxParts);
  options.threads = static_cast<int>(threads);
  for (const char* word : without) {
    int kind = ToolKindOf(word);
    if (kind == 0)
      return UsageError(Tool, (std::string("not a tool kind (C11, KK, T1, ... or 1..48): ") + word).c_str());
    // The array is indexed by kind number, so naming a kind twice, once by name and once by
    // number, just sets the same flag again.
    options.without[kind] = 1;
  }

  // The level belongs to this function from here on and is freed once the solver is done.
  LevelRecord* level = ReadNamedLevel(Tool.name, positionals[0], index);
  if (level == nullptr) return Tool.badUsage;
  // Has to happen before the search, which then sees the level without its actions.
  if (noActions) ClearActions(level);
  static SolveResult result;
  // The steady clock does not jump when the system time is changed, and the measured span covers
  // the search alone, not the loading or the printing.
  auto begun = std::chrono::steady_clock::now();
  SolveLevel(level, &options, &result);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  // Everything printed below comes from the result, so the level can go already.
  FreeLevel(level);
  if (result.outcome == SolveSolved) {
    printf("solved %d\n", result.partCount);
    for (int i = 0; i < result.partCount; i++)
      printf("place %s %d %d\n", CellToken(result.parts[i].code).c_str(), result.parts[i].column,
             result.parts[i].row);
    // The count is exact only when allSeen is set; otherwise it is a lower bound and prints as,
    // say, "solutions 12 or more".
    if (count) printf("solutions %ld%s\n", result.solutions, result.allSeen ? "" : " or more");
    if (stats) PrintRevisits(result.revisits);
  } else {
    printf("%s\n", result.outcome == SolveNone ? "none" : "gave up");
  }
  fflush(stdout);  // the placements first, then the figures
  // A search too short for the clock to measure prints 0 boards/s instead of dividing by zero;
  // 5000 boards in 0.5 s print as 10000.
  if (stats)
    fprintf(stderr, "boards examined %ld, state calls %ld, %.3f s, %.0f boards/s, %d threads\n",
            result.runs, result.calls, seconds, seconds > 0 ? result.runs / seconds : 0.0,
            result.threads);
  // The outcome value doubles as the exit code, so the order of its values matters to scripts that
  // call this tool.
  return result.outcome;
}

}  // namespace

int main(int argc, char** argv) { return RunTool(Tool, Run, argc, argv); }
