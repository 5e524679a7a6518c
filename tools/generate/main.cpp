// tikko-generate TEMPLATE.lvl INDEX --scatter TOKEN... [--min-parts N]
//                [--tries N] [--from T] [--seed S] [--seconds S] [--unique] [--spare N] [--tighten N]
// Scatters the named cell tokens on free cells of the template's level INDEX,
// tries the given number of boards and prints, as level source, every one
// whose fewest solution has at least N parts and needs its actions,
// with the scattered parts it can do without taken away again. The boards
// examined are noted in a comment above each.
#include <cstdio>
#include <string>
#include <vector>

#include "core/levels/levelsource.h"
#include "core/solve/solver.h"
#include "levelgen.h"
#include "toolkit/toolargs.h"

namespace {

const ToolInfo Tool = {
    "tikko-generate",
    "usage: tikko-generate TEMPLATE.lvl INDEX --scatter TOKEN... [--min-parts N] [--tries N] "
    "[--from T] [--seed S] [--seconds S] [--unique] [--spare N] [--tighten N]\n",
    "Proposes levels: scatters one of each cell TOKEN (C711, X, $, ...) on free cells of\n"
    "level INDEX (counted from 0) of the template source and prints every board the\n"
    "solver finds worth a designer's look, as level source.\n"
    "  --min-parts N  the fewest solution has at least N parts (default 1)\n"
    "  --tries N      boards to try (default 100)\n"
    "  --from T       draw the boards before try T without searching them, so that a\n"
    "                 proposal of an earlier run with the same seed comes back at once\n"
    "  --seed S       the seed of the scattering (default 1)\n"
    "  --seconds S    time for each search (default 2); a search that gives up is dropped\n"
    "  --unique       only boards with exactly one fewest-part solution\n"
    "  --spare N      only boards that give at least N tools beyond their fewest (default 0)\n"
    "  --tighten N    add up to N hazards where other fewest-part solutions put parts, to\n"
    "                 leave one (with --unique)\n"
    "  -h, --help     print this help\n"
    "  -V, --version  print the version\n"
    "TEMPLATE.lvl \"-\" reads the template from the standard input.\n",
    3, 4};

// Serves as the test for the words of --scatter. The code is dropped here, and Run parses each
// word again to keep it.
bool IsCellToken(const char* word) {
  int code = 0;
  return ParseCellToken(word, &code);
}

int Run(int argc, char** argv) {
  // The option table writes through pointers to these, so the values set here are the defaults.
  // The ranges in the table keep the later casts to int and to an unsigned seed from changing a
  // value.
  long minParts = 1, tries = 100, from = 0, seed = 1, spare = 0, tighten = 0;
  bool unique = false;
  double seconds = 2;
  std::vector<const char*> scatter, positionals;
  const ToolOption table[] = {
      Words("--scatter", &scatter, IsCellToken),
      Whole("--min-parts", &minParts, 1, MaxSolveParts),
      Whole("--tries", &tries, 0, 1000000000),
      Whole("--from", &from, 0, 1000000000),
      Whole("--seed", &seed, 0, 2147483647),
      Number("--seconds", &seconds, 0, 86400),
      Flag("--unique", &unique),
      Whole("--spare", &spare, 0, 1000),
      Whole("--tighten", &tighten, 0, BoardCells),
  };
  int done = ReadToolArguments(Tool, table, argc, argv, &positionals);
  if (done != ArgumentsRead) return done;
  if (positionals.size() != 2) return UsageError(Tool, "a template and a level index are needed");
  std::string error;
  LevelSetSource source;
  if (!ReadLevelSourceFile(positionals[0], &source, &error)) return UsageError(Tool, error.c_str());
  long index = 0;
  // The upper bound is the last index, so a template of three levels takes 0 to 2.
  if (!ParseWhole(positionals[1], 0, static_cast<long>(source.levels.size()) - 1, &index))
    return UsageError(Tool, "no such level in the template");
  // Filled by position, so the order must follow the fields of GenerateOptions; several neighbours
  // are plain ints, and a swap would still compile. The scatter list starts empty and is filled
  // below.
  GenerateOptions options = {{}, static_cast<int>(minParts), seconds, static_cast<uint64_t>(seed),
                             unique ? 1 : 0, static_cast<int>(spare), static_cast<int>(tighten)};
  for (const char* word : scatter) {
    int code = 0;
    if (!ParseCellToken(word, &code)) return UsageError(Tool, (std::string("not a cell token: ") + word).c_str());
    // The order of the words counts, because Scatter draws a cell for each code in turn; a word
    // given twice places two parts.
    options.scatter.push_back(code);
  }

  const LevelSource& base = source.levels[index];
  for (long t = 0; t < tries; t++) {
    // Drawn even for tries that are skipped, because each draw advances options.seed and board t
    // depends on all draws before it. With --from 40 and --tries 50, fifty boards are drawn and
    // only tries 40 to 49 are searched; a start at or beyond the number of tries searches none.
    LevelRecord board = Scatter(base.record, options.scatter, &options.seed);
    if (t < from) continue;
    LevelSource proposal;
    long runs = 0;
    ProposalMeasures measures;
    // Changes the board in place, so Propose judges it with the hazards on it. A board that cannot
    // be brought down to one solution is dropped here, with or without --unique.
    if (options.tighten > 0 && !Tighten(options, &board, &runs)) continue;
    if (!Propose(board, options, &proposal, &runs, &measures)) continue;
    // Compared with the template and not with the scattered board, so hazards added by Tighten can
    // be taken away again as well as scattered parts. The measures are replaced with each removal
    // that is kept, so they describe the board printed.
    Tidy(base.record, options, &proposal, &runs, &measures);
    LevelSetSource one;
    // The formatter takes a whole set, so the proposal is wrapped in one under the template's
    // header, which is cut off again below.
    one.header = source.header;
    one.levels.push_back(proposal);
    std::string level = FormatLevelSource(one);
    // The search finds the line break before the first level, and adding 1 starts the text at the
    // word itself. If nothing were found, npos + 1 would wrap to 0 and keep the whole text.
    level = level.substr(level.find("\nlevel ") + 1);  // without the set's header
    // The try number is the t of this loop, so it can be given to --from to return to this board,
    // provided the seed, template level and scatter words are the same.
    printf("; try %ld: %d parts, %ld solutions, %d placed entered twice, %d met changed, %ld boards "
           "examined\n%s\n",
           t, static_cast<int>(proposal.solution.size()), measures.solutions,
           measures.revisits.placedTwice, measures.revisits.metChanged, runs, level.c_str());
    // Searches can take long, so each proposal is pushed out when found, even into a pipe or file.
    fflush(stdout);
  }
  // Finding no proposal is not a failure: the answer is 0 with nothing printed.
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return RunTool(Tool, Run, argc, argv); }
