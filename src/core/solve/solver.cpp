// Iterative deepening over sets of placements: all sets of one part, then of
// two, and so on, so the first solution found uses the fewest parts.
//
// Why the search may skip what it skips (each rule keeps a solution of the
// fewest parts whenever there is one):
// 1. A run is deterministic and reads a cell only where the runner stands, or
//    a neighbour of it when a move, swap or rebound acts. A part added on a
//    cell the run never read leaves that run exactly as it was. So if parts P
//    solve the level and the parts Q placed so far do not, some part of P not
//    yet placed lies on a cell the run of Q read: otherwise Q plus the rest of
//    P would run as Q does. Each board is extended only on cells its own run
//    read.
// 2. Teleporters also act through their pair, which the run's start builds
//    from the whole board: a teleporter is tried on any free cell when one of
//    its code already stands on a cell the run read (its partner changes).
// 3. Without moves, swaps and rebounds a step reads at most one cell, and a
//    part that lets the runner pass straight on (it does not fit, or is met
//    from a side it ignores) changes nothing but its own cell. Order the parts
//    of a smallest solution by the step at which each first does more than let
//    the runner pass. The first k of them run exactly as the whole solution
//    does until part k+1 first acts, so part k+1 acts later than part k on
//    that board too. Hence, when no teleporter is given, a board is extended
//    only on cells the runner enters after its newest part first acted, and a
//    new part must itself act, and act after that. With teleporters given, a
//    new part other than a teleporter must at least act at some time.
//    (Every part of a smallest solution acts: one that never does could go.)
// 4. Placing is independent of order (counts and the teleporter limit depend
//    only on how many of a kind are down), so a set explored once in a pass
//    is not explored again.
// 5. A run that comes back to an earlier state exactly (runner and board)
//    loops for ever and cannot be solved; the loop test is exact.
#include "core/solve/solver.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <unordered_set>

#include "core/run/runner.h"
#include "core/board/toolrules.h"

namespace {

constexpr int LeftButton = 1, RightButton = 2;

struct Node {
  LevelRecord level;  // counts are what is left, as the board screen keeps them
  unsigned char lock[BoardCells];
};

struct Search {
  const SolveOptions* options;
  int withNeighbours;  // moves, swaps or rebounds act (rule 1)
  int ordered;         // rule 3 with its order; else only its weaker form
  int limit;           // parts allowed in this pass
  bool cutOff;         // some board at the limit had parts left to try
  bool incomplete;     // a run or the clock ended an answer we cannot trust
  bool stopped;        // the time limit is over or the caller cancelled
  bool cancelled;
  std::chrono::steady_clock::time_point deadline;
  bool hasDeadline;
  std::unordered_set<std::string> visited;
  SolvePlacement path[MaxSolveParts];
  int depth;
  SolveResult* result;
};

ToolRules PlayRules() {
  ToolRules rules = {1, 0, 0, 0};
  return rules;
}

// The set of placements as a key: placement order does not matter.
std::string SetKey(const Search* s) {
  uint16_t keys[MaxSolveParts];
  for (int i = 0; i < s->depth; i++)
    keys[i] = static_cast<uint16_t>(CellIndex(s->path[i].column, s->path[i].row) * CellCodeCount +
                                    s->path[i].code);
  std::sort(keys, keys + s->depth);
  return std::string(reinterpret_cast<const char*>(keys), sizeof keys[0] * s->depth);
}

// Looks at the cancel flag after every run and the clock every 64 runs.
bool OutOfTime(Search* s) {
  if (s->stopped) return true;
  if (s->options->cancel != nullptr && s->options->cancel->load(std::memory_order_relaxed)) {
    s->stopped = s->incomplete = s->cancelled = true;
    return true;
  }
  if (!s->hasDeadline || (s->result->runs & 63) != 0) return false;
  if (std::chrono::steady_clock::now() < s->deadline) return false;
  s->stopped = s->incomplete = true;
  return true;
}

bool IsTeleporterKind(int kind) { return kind >= FirstTeleporterKind && kind <= LastTeleporterKind; }

// Teleporter codes of which a part stands on a cell the run read.
void SeenTeleporters(const Node* node, const RunTrace* trace, bool* seen) {
  for (int k = 0; k < 4; k++) seen[k] = false;
  for (int i = 0; i < BoardCells; i++)
    if (trace->seen[i] && IsTeleporterCode(node->level.board[i]))
      seen[node->level.board[i] - FirstTeleporterCode] = true;
}

// The newest part: its cell (or -1 for the bare level) and, under rule 3's
// order, the step at which it first acted on its parent's board.
struct Newest {
  int cell;
  int watched;  // rule 3 applies to it
  long acted;
};

bool Explore(Search* s, const Node* node, Newest newest);

// Places a tool of kind on (x, y) as a left click does, then tries it in every
// turn a right click gives. Answers true when a solution was found.
bool TryPlacement(Search* s, const Node* node, int kind, int x, int y, long after) {
  Node child = *node;
  BoardEdit edit = {&child.level, child.lock, PlayRules()};
  int index = CellIndex(x, y);
  ClickCell(&edit, kind, x, y, LeftButton);
  int first = child.level.board[index];
  if (first == CodeEmpty) return false;  // the rules refused it
  Newest newest = {index, !s->withNeighbours && !IsTeleporterKind(kind), after};
  do {
    s->path[s->depth] = {child.level.board[index], x, y};
    s->depth++;
    if (s->visited.count(SetKey(s)) == 0 && Explore(s, &child, newest)) return true;
    s->depth--;
    if (s->stopped) return false;
    ClickCell(&edit, kind, x, y, RightButton);
  } while (child.level.board[index] != first);
  return false;
}

// Runs the board and, unless it solves, extends it by one part.
bool Explore(Search* s, const Node* node, Newest newest) {
  RunTrace trace;
  TraceRun(&node->level, s->withNeighbours, newest.watched ? newest.cell : -1,
           s->options->maxCallsPerRun, &trace);
  s->result->runs++;
  s->result->calls += trace.calls;
  if (trace.result == 1) return true;
  long after = 0;  // rule 3: later parts enter after this step
  if (trace.result == 2) {
    // Unknown outcome: its cells are unknown too, so every cell counts.
    s->incomplete = true;
    memset(trace.seen, 1, sizeof trace.seen);
  } else if (newest.watched) {
    // Not visited: reached another way, the same set may act in time.
    if (trace.watchFirstAct == 0 || trace.watchFirstAct <= newest.acted) return false;
    if (s->ordered) after = trace.watchFirstAct;
  }
  s->visited.insert(SetKey(s));
  if (OutOfTime(s)) return false;
  bool anyTool = false;
  for (int kind = 1; kind <= LastToolKind; kind++)
    if (node->level.tools[kind].count > 0) anyTool = true;
  if (!anyTool) return false;
  if (s->depth >= s->limit) {
    s->cutOff = true;
    return false;
  }
  bool teleporterSeen[4];
  SeenTeleporters(node, &trace, teleporterSeen);
  for (int kind = 1; kind <= LastToolKind; kind++) {
    if (node->level.tools[kind].count <= 0) continue;
    bool anywhere = IsTeleporterKind(kind) &&
                    teleporterSeen[kind - FirstTeleporterKind];
    for (int x = 0; x < BoardColumns; x++) {
      for (int y = 0; y < BoardRows; y++) {
        int index = CellIndex(x, y);
        if (node->level.board[index] != CodeEmpty || node->lock[index]) continue;
        if (!anywhere && !trace.seen[index]) continue;
        if (after > 0 && trace.lastEntry[index] <= after) continue;
        if (TryPlacement(s, node, kind, x, y, after)) return true;
        if (s->stopped) return false;
      }
    }
  }
  return false;
}

int ToolsGiven(const LevelRecord* level) {
  int n = 0;
  for (int kind = 1; kind <= LastToolKind; kind++)
    if (level->tools[kind].count > 0) n += level->tools[kind].count;  // -1: not given
  return n;
}

bool GivesTeleporters(const LevelRecord* level) {
  for (int kind = FirstTeleporterKind; kind <= LastTeleporterKind; kind++)
    if (level->tools[kind].count > 0) return true;
  return false;
}

}  // namespace

void DefaultSolveOptions(SolveOptions* options) {
  memset(options->without, 0, sizeof options->without);
  options->maxParts = -1;
  options->seconds = 0;
  options->maxCallsPerRun = 20000000;
  options->threads = 1;
  options->cancel = nullptr;
}

namespace {

// Searches from a board prepared for play, with the tools left in its counts.
int SearchFrom(const Node* root, const SolveOptions* options, SolveResult* result) {
  int given = ToolsGiven(&root->level);
  Search s;
  s.options = options;
  s.withNeighbours = LevelMovesParts(&root->level);
  s.ordered = !s.withNeighbours && !GivesTeleporters(&root->level);
  s.incomplete = s.stopped = s.cancelled = false;
  s.hasDeadline = options->seconds > 0;
  s.deadline = std::chrono::steady_clock::now() +
               std::chrono::microseconds(static_cast<long>(options->seconds * 1e6));
  s.result = result;
  s.depth = 0;
  result->threads = 1;
  int most = given < MaxSolveParts ? given : MaxSolveParts;
  if (options->maxParts >= 0 && options->maxParts < most) most = options->maxParts;
  for (s.limit = 0; s.limit <= most; s.limit++) {
    s.cutOff = false;
    s.visited.clear();
    Newest none = {-1, 0, 0};
    if (Explore(&s, root, none)) {
      result->outcome = SolveSolved;
      result->partCount = s.depth;
      memcpy(result->parts, s.path, sizeof s.path[0] * s.depth);
      return result->outcome;
    }
    if (s.stopped) break;
    if (!s.cutOff) break;  // no board had anything left to place: all seen
  }
  // A pass that hit the part limit with parts still to try is incomplete.
  bool complete = !s.incomplete && !s.cutOff;
  result->outcome = s.cancelled ? SolveCancelled : complete ? SolveNone : SolveGaveUp;
  return result->outcome;
}

// Kinds left out count as used up.
void LeaveOut(Node* node, const SolveOptions* options) {
  for (int kind = 1; kind <= LastToolKind; kind++)
    if (options->without[kind] && node->level.tools[kind].count > 0) node->level.tools[kind].count = 0;
}

}  // namespace

int SolveLevel(const LevelRecord* level, const SolveOptions* options, SolveResult* result) {
  memset(result, 0, sizeof *result);
  Node root;
  root.level = *level;
  for (int kind = 1; kind <= LastToolKind; kind++)
    if (options->without[kind] || root.level.tools[kind].count < 0) root.level.tools[kind].count = 0;
  int panelRows[PanelRows];
  PrepareLevelForPlay(&root.level, root.lock, panelRows);
  return SearchFrom(&root, options, result);
}

int SolvePlayLevel(const LevelRecord* level, const unsigned char* lock, const unsigned char* keep,
                   const SolveOptions* options, SolveResult* result) {
  memset(result, 0, sizeof *result);
  Node root;
  root.level = *level;
  memcpy(root.lock, lock, sizeof root.lock);
  BoardEdit edit = {&root.level, root.lock, PlayRules()};
  for (int i = 0; i < BoardCells; i++) {
    if (root.lock[i] || root.level.board[i] == CodeEmpty) continue;
    if (keep != nullptr && keep[i]) {
      root.lock[i] = LockedCell;  // stays as it is
    } else {
      RemovePart(&edit, i / BoardRows, i % BoardRows, 1);
    }
  }
  LeaveOut(&root, options);
  return SearchFrom(&root, options, result);
}
