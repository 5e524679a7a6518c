// tikko-solve FILE.set INDEX [--without KIND...] [--max-parts N] [--seconds S] [--stats]
// Finds the fewest parts that solve level INDEX (counted from 0) and prints
// them as place lines of the level source format.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "core/levels/levelsource.h"
#include "core/model/levelset.h"
#include "core/solve/solver.h"
#include "toolkit/toolargs.h"

namespace {

const char Usage[] =
    "usage: tikko-solve FILE.set INDEX [--without KIND...] [--max-parts N] [--seconds S] "
    "[--stats]\n"
    "  KIND is a tool kind as level sources name it (C11, B1*, KK, T1, ...) or its\n"
    "  number 1..48 in the catalogue\n";
const int ExitBadUsage = 3;

int Fail(const char* message, const char* detail) {
  fprintf(stderr, "tikko-solve: %s%s\n", message, detail);
  return ExitBadUsage;
}

// A tool kind as a source names it, or its catalogue number; 0 when the word
// is neither (it may be the next option).
int ToolKindOf(const char* word) {
  int kind = 0;
  if (ParseToolKind(word, &kind)) return kind;
  long number = ParseCount(word);
  return number >= 1 && number <= LastToolKind ? static_cast<int>(number) : 0;
}

// The kinds after --without, up to the next option; false after telling
// what is wrong.
bool ReadWithout(int argc, char** argv, int* i, SolveOptions* options) {
  if (*i + 1 >= argc || strncmp(argv[*i + 1], "--", 2) == 0) {
    Fail("--without needs tool kinds (C11, KK, T1, ... or 1..48)", "");
    return false;
  }
  while (*i + 1 < argc && strncmp(argv[*i + 1], "--", 2) != 0) {
    const char* word = argv[++*i];
    int kind = ToolKindOf(word);
    if (kind == 0) {
      Fail("not a tool kind (C11, KK, T1, ... or 1..48): ", word);
      return false;
    }
    options->without[kind] = 1;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  long index = 0;
  if (!ReadSetAndIndex("tikko-solve", Usage, argc, argv, &index)) return ExitBadUsage;
  const char* path = argv[1];
  SolveOptions options;
  DefaultSolveOptions(&options);
  bool stats = false;
  for (int i = 3; i < argc; i++) {
    if (strcmp(argv[i], "--without") == 0) {
      if (!ReadWithout(argc, argv, &i, &options)) return ExitBadUsage;
    } else if (strcmp(argv[i], "--max-parts") == 0 && i + 1 < argc) {
      long parts = ParseCount(argv[++i]);
      if (parts < 0 || parts > MaxSolveParts) return Fail("--max-parts needs 0..64, not ", argv[i]);
      options.maxParts = static_cast<int>(parts);
    } else if (strcmp(argv[i], "--seconds") == 0 && i + 1 < argc) {
      char* end = nullptr;
      errno = 0;
      double seconds = strtod(argv[++i], &end);
      if (*end != '\0' || errno == ERANGE || !(seconds > 0))
        return Fail("--seconds needs a positive number, not ", argv[i]);
      options.seconds = seconds;
    } else if (strcmp(argv[i], "--stats") == 0) {
      stats = true;
    } else {
      fputs(Usage, stderr);
      return ExitBadUsage;
    }
  }

  LevelRecord* level = ReadNamedLevel("tikko-solve", path, index);
  if (level == nullptr) return ExitBadUsage;
  static SolveResult result;
  clock_t begun = clock();
  SolveLevel(level, &options, &result);
  double seconds = static_cast<double>(clock() - begun) / CLOCKS_PER_SEC;
  FreeLevel(level);
  if (result.outcome == SolveSolved) {
    printf("solved %d\n", result.partCount);
    for (int i = 0; i < result.partCount; i++)
      printf("place %s %d %d\n", CellToken(result.parts[i].code).c_str(), result.parts[i].column,
             result.parts[i].row);
  } else {
    printf("%s\n", result.outcome == SolveNone ? "none" : "gave up");
  }
  fflush(stdout);  // the placements first, then the figures
  if (stats)
    fprintf(stderr, "runs %ld, state calls %ld, %.3f s, %.0f runs/s\n", result.runs, result.calls,
            seconds, seconds > 0 ? result.runs / seconds : 0.0);
  return result.outcome;
}
