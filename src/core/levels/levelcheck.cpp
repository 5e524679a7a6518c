// Checking a level source against the player's rules, the run and the solver.
#include "core/levels/levelcheck.h"

#include "core/run/runstep.h"
#include "core/solve/solver.h"

namespace {

LevelCheck Broken(int line, const std::string& problem) { return LevelCheck{line, problem}; }

// The line of the first place line a player could not click: the shortest
// prefix of the solution that replays with a problem ends there.
LevelCheck CheckPlaceLines(const LevelSource& level, LevelRecord* played) {
  std::string problem;
  if (ReplaySolution(level, played, &problem)) return Broken(0, "");
  LevelSource prefix = level;
  // Each replay starts afresh from level.record, so when the third place line is at fault, n = 1
  // and 2 pass and n = 3 names its line.
  for (size_t n = 1; n <= level.solution.size(); n++) {
    prefix.solution.assign(level.solution.begin(), level.solution.begin() + n);
    if (!ReplaySolution(prefix, played, &problem)) return Broken(level.solution[n - 1].line, problem);
  }
  return Broken(level.line, problem);
}

LevelCheck CheckRun(const LevelSource& level, const LevelRecord& played, long maxCalls) {
  long calls = 0;
  int result = RunHeadless(&played, maxCalls, &calls);
  if (result == 1) return Broken(0, "");
  // The run judges all parts together, so no single place line is to blame; the last one stands
  // for them.
  int line = level.solution.empty() ? level.line : level.solution.back().line;
  std::string what = level.solution.empty() ? "without place lines the level is not solved"
                                            : "the place lines do not solve the level";
  if (result == -1)
    return Broken(line, what + ": the run fails after " + std::to_string(calls) + " steps");
  return Broken(line, what + ": the run has not ended after " + std::to_string(calls) + " steps");
}

LevelCheck CheckNeed(const LevelSource& level, size_t i, const LevelCheckLimits& limits) {
  int kind = level.needs[i];
  int line = i < level.needsLines.size() ? level.needsLines[i] : level.line;
  std::string name = "needs " + KindWord(kind);
  // Checked before the search: banning a tool the player never gets would prove nothing about
  // need.
  if (level.record.tools[kind].count <= 0)
    return Broken(line, name + ": the level gives no such tool");
  SolveOptions options;
  DefaultSolveOptions(&options);
  options.without[kind] = 1;
  options.seconds = limits.proofSeconds;
  SolveResult result;
  // Only SolveNone proves the need. A solution disproves it, and a search that gave up counts as a
  // broken promise too.
  switch (SolveLevel(&level.record, &options, &result)) {
    case SolveNone:
      return Broken(0, "");
    case SolveSolved:
      return Broken(line, name + ": the level is solvable without it, with " +
                              std::to_string(result.partCount) +
                              (result.partCount == 1 ? " part" : " parts"));
    default:
      return Broken(line, name + ": not proven, the search without it gave up");
  }
}

}  // namespace

void DefaultLevelCheckLimits(LevelCheckLimits* limits) {
  limits->maxRunCalls = 20000000;
  // Applies to each needs kind alone, so a level naming three may search for 180 seconds.
  limits->proofSeconds = 60;
}

LevelCheck CheckLevel(const LevelSource& level, const LevelCheckLimits& limits) {
  LevelRecord played;
  LevelCheck check = CheckPlaceLines(level, &played);
  // CheckRun needs the board the replay left in played, complete only when every place line
  // passed; the needs proofs start from level.record instead.
  if (check.line == 0) check = CheckRun(level, played, limits.maxRunCalls);
  for (size_t i = 0; check.line == 0 && i < level.needs.size(); i++)
    check = CheckNeed(level, i, limits);
  return check;
}
