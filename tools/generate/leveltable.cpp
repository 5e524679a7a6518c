// tikko-leveltable SOURCE.lvl
// Prints the README's table of a level source: per level its number, name,
// the fewest parts that solve it and how many distinct solutions have that
// many, the tools it gives, the tools it needs, the actions it sets and
// whether it needs them (without them it takes more parts or cannot be
// solved), and the boards the solver examined to prove the fewest
// solution (a measure of how hard the level is to search).
#include <cstdio>
#include <string>
#include <vector>

#include "core/levels/levelsource.h"
#include "core/solve/solver.h"
#include "toolkit/toolargs.h"

namespace {

const ToolInfo Tool = {
    "tikko-leveltable", "usage: tikko-leveltable SOURCE.lvl\n",
    "Prints the table of the levels of a level source as the README shows it: per level\n"
    "its fewest parts and fewest-part solutions (searched afresh), the tools it gives and\n"
    "needs, its actions, whether it needs them and the boards the solver examined.\n"
    "  -h, --help     print this help\n"
    "  -V, --version  print the version\n",
    3, 4};

std::string Tools(const LevelRecord& level) {
  std::string out;
  for (int kind = 1; kind < ToolKindCount; kind++) {
    if (level.tools[kind].count <= 0) continue;
    if (!out.empty()) out += ", ";
    out += "`" + KindWord(kind) + "` " + std::to_string(level.tools[kind].count);
  }
  return out;
}

std::string Actions(const LevelRecord& level) {
  std::string out;
  for (int kind = 0; kind < ToolKindCount; kind++) {
    if (level.tools[kind].action == ActionNone) continue;
    if (!out.empty()) out += ", ";
    out += "`" + KindWord(kind) + "` " + ActionKeyword(level.tools[kind].action);
  }
  return out;
}

SolveResult* Solve(const LevelRecord& level) {
  static SolveResult result;
  SolveOptions options;
  DefaultSolveOptions(&options);
  options.threads = 1;  // the count of boards is then the same on every machine
  SolveLevel(&level, &options, &result);
  return &result;
}

bool HasActions(const LevelRecord& level) { return !Actions(level).empty(); }

// "yes" when without its actions the level takes more parts ("yes, 6") or
// none do ("yes, unsolvable").
std::string NeedsActions(const LevelRecord& level, int parts) {
  if (!HasActions(level)) return "";
  LevelRecord bare = level;
  ClearActions(&bare);
  const SolveResult* without = Solve(bare);
  if (without->outcome == SolveNone) return "yes, unsolvable";
  if (without->outcome != SolveSolved) return "?";
  if (without->partCount > parts) return "yes, " + std::to_string(without->partCount);
  return "no";
}

int Run(int argc, char** argv) {
  std::vector<const char*> positionals;
  int done = ReadToolArguments(Tool, nullptr, 0, argc, argv, &positionals);
  if (done != ArgumentsRead) return done;
  if (positionals.size() != 1) return UsageError(Tool, "one level source is needed");
  std::string error;
  LevelSetSource set;
  if (!ReadLevelSourceFile(positionals[0], &set, &error)) return UsageError(Tool, error.c_str());
  printf("| No. | Level | Parts | Solutions | Tools given | Needs | Actions | Needs actions | "
         "Boards examined |\n");
  printf("|---:|---|---:|---:|---|---|---|---|---:|\n");
  for (size_t i = 0; i < set.levels.size(); i++) {
    const LevelSource& level = set.levels[i];
    const SolveResult* result = Solve(level.record);
    bool solved = result->outcome == SolveSolved;
    int partCount = result->partCount;
    long runs = result->runs;
    std::string parts = solved ? std::to_string(partCount) : "?";
    std::string solutions = solved ? std::to_string(result->solutions) : "?";
    std::string needs;
    for (int kind : level.needs) needs += (needs.empty() ? "`" : ", `") + KindWord(kind) + "`";
    std::string needsActions = solved ? NeedsActions(level.record, partCount) : "?";
    printf("| %zu | %s | %s | %s | %s | %s | %s | %s | %ld |\n", i + 1, level.record.name, parts.c_str(),
           solutions.c_str(), Tools(level.record).c_str(), needs.c_str(), Actions(level.record).c_str(),
           needsActions.c_str(), runs);
    fflush(stdout);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return RunTool(Tool, Run, argc, argv); }
