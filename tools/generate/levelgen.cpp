/*
 * Draws boards from a template and lets the solver decide which are worth keeping. Scatter makes a
 * candidate, Tighten may add hazards to it, Propose judges it and fills the proposal, and Tidy
 * then strips that proposal by asking Propose again for each cell it tries to restore. Tidy
 * therefore needs a proposal that Propose has already accepted. Randomness comes only from the
 * caller's seed.
 */
#include "levelgen.h"

#include <cstring>
#include <map>

#include "core/run/runpath.h"
#include "core/solve/solver.h"

namespace {

uint64_t NextRandom(uint64_t* state) {  // xorshift64*: small, fast, reproducible
  // A zero state would stay zero through every shift and xor, so a fixed nonzero value replaces
  // it.
  uint64_t x = *state ? *state : 0x9e3779b97f4a7c15ull;
  x ^= x >> 12;
  x ^= x << 25;
  x ^= x >> 27;
  *state = x;
  return x * 0x2545f4914f6cdd1dull;
}


// Searches once, with one tool kind barred when without is above 0, and adds the boards examined
// to *runs.
int Outcome(const LevelRecord& level, const GenerateOptions& options, int without, long* runs,
            SolveResult* result) {
  SolveOptions solve;
  DefaultSolveOptions(&solve);
  solve.seconds = options.seconds;
  if (without > 0) solve.without[without] = 1;
  int outcome = SolveLevel(&level, &solve, result);
  *runs += result->runs;
  return outcome;
}

int ToolsGiven(const LevelRecord& level) {
  int n = 0;
  for (int kind = 1; kind < ToolKindCount; kind++) n += level.tools[kind].count > 0 ? level.tools[kind].count : 0;
  return n;
}

}  // namespace

LevelRecord Scatter(const LevelRecord& level, const std::vector<int>& codes, uint64_t* seed) {
  LevelRecord board = level;
  for (int code : codes) {
    int free = 0;
    // Counted anew for each code, since the part placed before took a cell. With 3 free cells and
    // pick 1, the loop below passes the first empty cell and fills the second.
    for (int32_t cell : board.board) free += cell == CodeEmpty;
    if (free == 0) break;
    int pick = static_cast<int>(NextRandom(seed) % static_cast<uint64_t>(free));
    for (int32_t& cell : board.board) {
      if (cell != CodeEmpty) continue;
      if (pick-- == 0) {
        cell = code;
        break;
      }
    }
  }
  return board;
}


bool Propose(const LevelRecord& level, const GenerateOptions& options, LevelSource* proposal,
             long* runs, ProposalMeasures* measures) {
  static thread_local SolveResult result;
  *runs = 0;
  if (Outcome(level, options, 0, runs, &result) != SolveSolved) return false;
  if (result.partCount < options.minParts) return false;
  if (options.unique && (result.solutions != 1 || !result.allSeen)) return false;
  // With 7 tools given and 5 parts used, 2 are spare, so a minSpare of 3 refuses the level.
  if (ToolsGiven(level) - result.partCount < options.minSpare) return false;
  if (measures != nullptr) *measures = {result.solutions, result.revisits};
  LevelSource found;
  found.record = level;
  found.line = 0;
  for (int i = 0; i < result.partCount; i++)
    found.solution.push_back({result.parts[i].code, result.parts[i].column, result.parts[i].row, 0});
  // Kept apart from result, whose part count is still compared after these searches.
  static thread_local SolveResult other;
  for (int kind = 1; kind < ToolKindCount; kind++) {
    if (level.tools[kind].count == 0) continue;
    // Only a proven lack of solutions makes a kind needed; a search that gives up leaves it out.
    if (Outcome(level, options, kind, runs, &other) == SolveNone) found.needs.push_back(kind);
  }
  // A level that sets actions needs them: without any, it takes more parts
  // or cannot be solved.
  LevelRecord plain = level;
  ClearActions(&plain);
  if (std::memcmp(&plain, &level, sizeof plain) != 0) {
    int outcome = Outcome(plain, options, 0, runs, &other);
    // If the level takes 5 parts, a plain one solved with 5 refuses it, while 6 or no solution
    // lets it pass. Giving up proves nothing, so it refuses too.
    if (outcome == SolveGaveUp || (outcome == SolveSolved && other.partCount <= result.partCount))
      return false;
  }
  *proposal = found;
  return true;
}

void Tidy(const LevelRecord& level, const GenerateOptions& options, LevelSource* proposal,
          long* runs, ProposalMeasures* measures) {
  GenerateOptions same = options;
  // Propose now refuses fewer parts than the proposal has, and the size comparison below refuses
  // more.
  same.minParts = static_cast<int>(proposal->solution.size());
  for (int cell = 0; cell < BoardCells; cell++) {
    if (proposal->record.board[cell] == level.board[cell]) continue;
    LevelRecord fewer = proposal->record;
    fewer.board[cell] = level.board[cell];
    LevelSource tidier;
    long more = 0;
    ProposalMeasures tidierMeasures;
    bool kept = Propose(fewer, same, &tidier, &more, &tidierMeasures) &&
                tidier.solution.size() == proposal->solution.size();
    if (kept && measures != nullptr) *measures = tidierMeasures;
    *runs += more;
    // Later cells are tried on the board already tidied, so the removals hold together and not
    // just singly.
    if (kept) *proposal = tidier;
  }
}

bool Tighten(const GenerateOptions& options, LevelRecord* level, long* runs) {
  static thread_local SolveResult result;
  std::vector<std::vector<int>> solutions;
  std::vector<int> banned(BoardCells, 0);
  int par = -1;
  for (int added = 0;; added++) {
    SolveOptions solve;
    DefaultSolveOptions(&solve);
    solve.seconds = options.seconds;
    solve.solutionsOut = &solutions;
    int outcome = SolveLevel(level, &solve, &result);
    *runs += result.runs;
    // Without all solutions seen, a count of one would not prove uniqueness.
    if (outcome != SolveSolved || !result.allSeen) return false;
    if (par < 0) par = result.partCount;
    if (par < options.minParts) return false;
    if (result.partCount != par) return false;
    if (result.solutions == 1) return true;
    // Tested after the search, so N hazards allow N + 1 searches and the last hazard is still
    // judged. A false answer can leave hazards in *level.
    if (added >= options.tighten) return false;
    LevelRecord solved = *level;
    // The trace needs the first solution's parts in place; filling their cells also rules them out
    // for a hazard.
    for (int i = 0; i < result.partCount; i++)
      solved.board[CellIndex(result.parts[i].column, result.parts[i].row)] = result.parts[i].code;
    RunPath path;
    TraceRunPath(&solved, solve.maxCallsPerRun, &path);
    // The free cell off the first solution's way that most other solutions use.
    std::map<int, int> uses;
    for (const std::vector<int>& other : solutions)
      for (int part : other) {
        // The cell is the part's value divided by 256: 1290 gives cell 5.
        int cell = part / 256;
        if (solved.board[cell] == CodeEmpty && !IsOnRunPath(&path, cell) && !banned[cell]) uses[cell]++;
      }
    if (uses.empty()) return false;
    int best = uses.begin()->first;
    // The map runs in cell order and only a higher count wins, so ties go to the lowest cell:
    // counts of 2, 3 and 3 on cells 12, 30 and 41 choose 30.
    for (const auto& [cell, n] : uses)
      if (n > uses[best]) best = cell;
    banned[best] = 1;
    level->board[best] = CodeHazard;
  }
}
