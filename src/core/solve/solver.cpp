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
//    need not be explored again (the visited table may forget a set, which
//    only costs time, and finds a set only by comparing it whole).
// 5. A run that comes back to an earlier state exactly (runner and board)
//    loops for ever and cannot be solved; the loop test is exact.
//
// On several threads each pass is shared out by the boards of SplitDepth
// parts (one part deeper when the pass before had too few such boards to
// keep the threads busy): every thread walks the few boards above that depth
// the same way, numbering those at it, and explores the ones whose numbers
// it takes from a common counter. The threads share the visited table. The pass that finds
// a solution (it has the fewest parts, as every pass before was complete)
// runs to its end: it meets every fewest-part solution, so they can be
// counted, and the answer is the first of them in a fixed order, whichever
// thread found what first.
#include "core/solve/solver.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "core/board/toolrules.h"
#include "core/run/runner.h"
#include "core/solve/visitedset.h"

namespace {

constexpr int LeftButton = 1, RightButton = 2;
constexpr int SplitDepth = 2;
constexpr long UnitsPerThread = 64;  // fewer boards at the split depth: split deeper
constexpr size_t MinVisitedSlots = size_t(1) << 12;
constexpr size_t MaxVisitedSlots = size_t(1) << 23;  // 64 MB

struct Node {
  LevelRecord level;  // counts are what is left, as the board screen keeps them
  unsigned char lock[BoardCells];
};

// What every thread of a pass shares.
struct Pass {
  const SolveOptions* options;
  int withNeighbours;  // moves, swaps or rebounds act (rule 1)
  int ordered;         // rule 3 with its order; else only its weaker form
  int limit;           // parts allowed in this pass
  int split;           // boards of this many parts are shared out; 0: one thread
  int resumable;       // a board's run is its parent's until it first enters the new part
  std::chrono::steady_clock::time_point deadline;
  bool hasDeadline;
  VisitedSet visited;
  std::atomic<long> nextUnit;
  long unitsBefore;  // boards at the split depth in the pass before
  std::atomic<bool> solved, timeOver, cancelled, cutOff, incomplete;
  std::mutex answerLock;
  std::vector<SolvePlacement> answer;       // the first solution in the fixed order
  std::set<std::vector<int>> solutions;     // each as the placements the runner enters
};

// One thread's walk through a pass.
struct Walker {
  Pass* pass;
  SolvePlacement path[MaxSolveParts];
  VisitedKey key[VisitedMaxDepth + 1];  // of the set of the first i placements
  int depth;
  long unitsMet;   // boards of `split` parts met so far
  long unitTaken;  // the number of the one this thread explores next
  VisitedSet above;  // sets above the split, the same in every thread
  RunResume firstEntry[BoardCells];  // of the board whose children are the last of the pass
  bool counts;     // this thread counts the runs above the split
  long runs, calls;
};

ToolRules PlayRules() {
  ToolRules rules = {1, 0, 0, 0};
  return rules;
}

bool Stopped(const Pass* p) {
  return p->timeOver.load(std::memory_order_relaxed) || p->cancelled.load(std::memory_order_relaxed);
}

// Looks at the cancel flag after every run and the clock every 64 runs.
bool OutOfTime(Walker* w) {
  Pass* p = w->pass;
  if (Stopped(p)) return true;
  if (p->options->cancel != nullptr && p->options->cancel->load(std::memory_order_relaxed)) {
    p->cancelled = true;
    p->incomplete = true;
    return true;
  }
  if (!p->hasDeadline || (w->runs & 63) != 0) return false;
  if (std::chrono::steady_clock::now() < p->deadline) return false;
  p->timeOver = true;
  p->incomplete = true;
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

VisitedSet* TableFor(Walker* w) {
  return w->pass->split > 0 && w->depth < w->pass->split ? &w->above : &w->pass->visited;
}

// Sets deeper than a key holds are not kept: met again, they are explored again.
bool Visited(Walker* w) {
  return w->depth <= VisitedMaxDepth && IsVisited(TableFor(w), w->key[w->depth]) != 0;
}

void MarkSetVisited(Walker* w) {
  if (w->depth <= VisitedMaxDepth) MarkVisited(TableFor(w), w->key[w->depth], w->depth);
}

// The fixed order of solutions: by their placements sorted by cell.
bool Before(const std::vector<SolvePlacement>& a, const std::vector<SolvePlacement>& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](const SolvePlacement& x, const SolvePlacement& y) {
                                        int cx = CellIndex(x.column, x.row), cy = CellIndex(y.column, y.row);
                                        return cx != cy ? cx < cy : x.code < y.code;
                                      });
}

// Notes the walker's board, which solves: as a candidate for the answer, and
// by the parts its runner enters (a run taken up part way is run again whole
// for them) as one of the solutions counted.
void NoteSolution(Walker* w, const Node* node, const TraceRequest* request, RunTrace* trace) {
  Pass* p = w->pass;
  if (request->from != nullptr) {
    TraceRequest whole = *request;
    whole.from = nullptr;
    whole.firstEntries = nullptr;
    TraceRun(&node->level, &whole, trace);
  }
  std::vector<SolvePlacement> set(w->path, w->path + w->depth);
  std::sort(set.begin(), set.end(), [](const SolvePlacement& x, const SolvePlacement& y) {
    return CellIndex(x.column, x.row) < CellIndex(y.column, y.row);
  });
  std::vector<int> entered;
  for (const SolvePlacement& part : set) {
    int index = CellIndex(part.column, part.row);
    if (trace->seen[index] && trace->lastEntry[index] > 0) entered.push_back(index * 256 + part.code);
  }
  std::lock_guard<std::mutex> hold(p->answerLock);
  if (!p->solved || Before(set, p->answer)) p->answer = set;
  p->solved = true;
  if (static_cast<long>(p->solutions.size()) < MaxCountedSolutions) p->solutions.insert(entered);
}

// A board of `split` parts is this thread's when its number is the one it
// took; then it takes the next.
bool IsMine(Walker* w) {
  Pass* p = w->pass;
  if (p->split == 0 || w->depth != p->split) return true;
  if (w->unitsMet++ != w->unitTaken) return false;
  w->unitTaken = p->nextUnit.fetch_add(1);
  return true;
}

void Explore(Walker* w, const Node* node, Newest newest, const RunResume* from);

// A board of the pass's last parts runs as its parent did until the runner
// first enters the new part (no part acts, no token is taken, the teleporter
// pairs stay): its run is taken up there. Null: from the start.
const RunResume* ResumeFor(const Walker* w, int kind, int index) {
  const Pass* p = w->pass;
  if (!p->resumable || w->depth != p->limit || IsTeleporterKind(kind)) return nullptr;
  return w->firstEntry[index].calls >= 0 ? &w->firstEntry[index] : nullptr;
}

// Places a tool of kind on (x, y) as a left click does, then tries it in every
// turn a right click gives.
void TryPlacement(Walker* w, const Node* node, int kind, int x, int y, long after) {
  Node child = *node;
  BoardEdit edit = {&child.level, child.lock, PlayRules()};
  int index = CellIndex(x, y);
  ClickCell(&edit, kind, x, y, LeftButton);
  int first = child.level.board[index];
  if (first == CodeEmpty) return;  // the rules refused it
  Newest newest = {index, !w->pass->withNeighbours && !IsTeleporterKind(kind), after};
  do {
    int code = child.level.board[index];
    w->path[w->depth] = {code, x, y};
    if (w->depth < VisitedMaxDepth)
      w->key[w->depth + 1] = KeyWithPlacement(w->key[w->depth], w->depth, index, code);
    w->depth++;
    // Numbered before the shared table is asked, so every thread numbers alike.
    if (IsMine(w) && !Visited(w)) Explore(w, &child, newest, ResumeFor(w, kind, index));
    w->depth--;
    if (Stopped(w->pass)) return;
    ClickCell(&edit, kind, x, y, RightButton);
  } while (child.level.board[index] != first);
}

bool AnyToolLeft(const Node* node) {
  for (int kind = 1; kind <= LastToolKind; kind++)
    if (node->level.tools[kind].count > 0) return true;
  return false;
}

// Runs the board and, unless it solves, extends it by one part. A board whose
// children are the last of the pass notes where its run first entered each
// cell, so that theirs can be taken up there.
void Explore(Walker* w, const Node* node, Newest newest, const RunResume* from) {
  Pass* p = w->pass;
  RunTrace trace;
  bool parentOfLast = p->resumable && w->depth + 1 == p->limit;
  TraceRequest request = {p->withNeighbours, newest.watched ? newest.cell : -1,
                          p->options->maxCallsPerRun, p->options->cancel, from,
                          parentOfLast ? w->firstEntry : nullptr};
  TraceRun(&node->level, &request, &trace);
  if (w->counts || p->split == 0 || w->depth >= p->split) {
    w->runs++;
    w->calls += trace.calls;
  }
  if (trace.result == 1) {
    NoteSolution(w, node, &request, &trace);
    return;  // a solution has as many parts as the pass allows: nothing to add
  }
  long after = 0;  // rule 3: later parts enter after this step
  if (trace.result == 2) {
    // Unknown outcome: its cells are unknown too, so every cell counts.
    p->incomplete = true;
    memset(trace.seen, 1, sizeof trace.seen);
  } else if (newest.watched) {
    // Not visited: reached another way, the same set may act in time.
    if (trace.watchFirstAct == 0 || trace.watchFirstAct <= newest.acted) return;
    if (p->ordered) after = trace.watchFirstAct;
  }
  MarkSetVisited(w);
  if (OutOfTime(w)) return;
  if (!AnyToolLeft(node)) return;
  if (w->depth >= p->limit) {
    p->cutOff = true;
    return;
  }
  // The free cells a new part may go on (rules 1 and 3), in the search's
  // order: column by column, each from the top.
  int cells[BoardCells];
  int cellCount = 0;
  for (int index = 0; index < BoardCells; index++) {
    if (node->level.board[index] != CodeEmpty || node->lock[index]) continue;
    if (!trace.seen[index]) continue;
    if (after > 0 && trace.lastEntry[index] <= after) continue;
    cells[cellCount++] = index;
  }
  bool teleporterSeen[4];
  SeenTeleporters(node, &trace, teleporterSeen);
  for (int kind = 1; kind <= LastToolKind; kind++) {
    if (node->level.tools[kind].count <= 0) continue;
    if (IsTeleporterKind(kind) && teleporterSeen[kind - FirstTeleporterKind]) {
      // Its partner changes: any free cell.
      for (int index = 0; index < BoardCells; index++) {
        if (node->level.board[index] != CodeEmpty || node->lock[index]) continue;
        if (after > 0 && (!trace.seen[index] || trace.lastEntry[index] <= after)) continue;
        TryPlacement(w, node, kind, index / BoardRows, index % BoardRows, after);
        if (Stopped(p)) return;
      }
      continue;
    }
    for (int i = 0; i < cellCount; i++) {
      TryPlacement(w, node, kind, cells[i] / BoardRows, cells[i] % BoardRows, after);
      if (Stopped(p)) return;
    }
  }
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

// Nothing on the board changes in a run: no kind has an action, no token
// lies there.
bool RunsAlikeUntilTheNewPart(const LevelRecord* level) {
  for (int kind = 0; kind <= LastToolKind; kind++)
    if (level->tools[kind].action != ActionNone) return false;
  for (int32_t code : level->board)
    if (code == CodeToken) return false;
  return true;
}

// One thread's share of a pass from the root.
void Walk(Walker* w, const Node* root) {
  w->depth = 0;
  w->key[0] = EmptyVisitedKey();
  w->unitsMet = 0;
  Pass* p = w->pass;
  if (p->split > 0) w->unitTaken = p->nextUnit.fetch_add(1);
  Newest none = {-1, 0, 0};
  Explore(w, root, none, nullptr);
}

int ThreadsFor(const SolveOptions* options) {
  int threads = options->threads;
  if (threads <= 0) threads = static_cast<int>(std::thread::hardware_concurrency());
  return threads < 1 ? 1 : threads > 256 ? 256 : threads;
}

// Runs one pass with the limit set, adding its runs and calls to the
// result; false when there was no memory for its tables.
bool RunPass(Pass* p, const Node* root, int threads, size_t slots, SolveResult* result) {
  if (threads <= 1) p->split = 0;
  p->nextUnit = 0;
  p->cutOff = false;
  if (!CreateVisitedSet(&p->visited, slots)) return false;
  std::vector<Walker> walkers(static_cast<size_t>(threads));
  bool made = true;
  for (int t = 0; t < threads; t++) {
    Walker& w = walkers[static_cast<size_t>(t)];
    w.pass = p;
    w.counts = t == 0;
    w.runs = w.calls = 0;
    w.above.buckets = nullptr;
    if (p->split > 0 && !CreateVisitedSet(&w.above, MinVisitedSlots)) made = false;
  }
  if (made) {
    std::vector<std::thread> others;
    for (int t = 1; t < threads; t++) others.emplace_back(Walk, &walkers[static_cast<size_t>(t)], root);
    Walk(&walkers[0], root);
    for (std::thread& thread : others) thread.join();
  }
  p->unitsBefore = walkers[0].unitsMet;
  for (Walker& w : walkers) {
    result->runs += w.runs;
    result->calls += w.calls;
    DestroyVisitedSet(&w.above);
  }
  DestroyVisitedSet(&p->visited);
  return made;
}

// The pass found solutions: the answer is the first in the fixed order (when
// the time ran out first, the first of those found), measured as it runs.
int Answer(const Pass* p, const Node* root, const SolveOptions* options, SolveResult* result) {
  result->outcome = SolveSolved;
  result->partCount = static_cast<int>(p->answer.size());
  std::copy(p->answer.begin(), p->answer.end(), result->parts);
  result->solutions = static_cast<long>(p->solutions.size());
  if (options->solutionsOut != nullptr)
    options->solutionsOut->assign(p->solutions.begin(), p->solutions.end());
  result->allSeen = !p->timeOver;
  LevelRecord board = root->level;
  unsigned char placed[BoardCells] = {};
  for (const SolvePlacement& part : p->answer) {
    int index = CellIndex(part.column, part.row);
    board.board[index] = part.code;
    placed[index] = 1;
  }
  MeasureRevisits(&board, placed, options->maxCallsPerRun, &result->revisits);
  return result->outcome;
}

// Searches from a board prepared for play, with the tools left in its counts.
int SearchFrom(const Node* root, const SolveOptions* options, SolveResult* result) {
  int given = ToolsGiven(&root->level);
  int threads = ThreadsFor(options);
  Pass p;
  p.options = options;
  p.withNeighbours = LevelMovesParts(&root->level);
  p.ordered = !p.withNeighbours && !GivesTeleporters(&root->level);
  p.resumable = RunsAlikeUntilTheNewPart(&root->level);
  p.hasDeadline = options->seconds > 0;
  p.deadline = std::chrono::steady_clock::now() +
               std::chrono::microseconds(static_cast<long>(options->seconds * 1e6));
  p.solved = p.timeOver = p.cancelled = p.incomplete = p.cutOff = false;
  result->threads = threads;
  int most = given < MaxSolveParts ? given : MaxSolveParts;
  if (options->maxParts >= 0 && options->maxParts < most) most = options->maxParts;
  long lastPassRuns = 0, passBeforeRuns = 0;
  for (p.limit = 0; p.limit <= most; p.limit++) {
    // Room for an eighth of the boards this pass will likely run (as many
    // more than the pass before as that one ran more than its own): most are
    // of the last parts, met once, and the table keeps the shallower first.
    long growth = passBeforeRuns > 0 ? lastPassRuns / passBeforeRuns + 1 : 16;
    if (growth < 4) growth = 4;
    size_t expected = static_cast<size_t>(lastPassRuns) * static_cast<size_t>(growth);
    size_t slots = MinVisitedSlots;
    while (slots < MaxVisitedSlots && slots < expected / 8) slots *= 2;
    if (options->visitedSlots > 0) slots = options->visitedSlots;
    long runsBefore = result->runs;
    passBeforeRuns = lastPassRuns;
    // The split depth, as the pass before shows the boards there to share.
    if (p.limit == 0) p.split = SplitDepth;
    else if (p.split == SplitDepth && p.unitsBefore < UnitsPerThread * threads && p.limit > SplitDepth + 1)
      p.split = SplitDepth + 1;
    if (!RunPass(&p, root, threads, slots, result)) {
      p.incomplete = true;  // no memory: an answer we cannot give
      break;
    }
    lastPassRuns = result->runs - runsBefore;
    if (p.solved && !p.cancelled) return Answer(&p, root, options, result);
    if (Stopped(&p)) break;
    if (!p.cutOff) break;  // no board had anything left to place: all seen
  }
  // A pass cut off by the search's own part limit, not the caller's, is
  // incomplete; within the caller's limit nothing solves.
  bool askedLimit = options->maxParts >= 0 && most == options->maxParts;
  bool complete = !p.incomplete && (!p.cutOff || askedLimit);
  result->outcome = p.cancelled ? SolveCancelled : complete ? SolveNone : SolveGaveUp;
  return result->outcome;
}

// Kinds left out count as used up.
void LeaveOut(Node* node, const SolveOptions* options) {
  for (int kind = 1; kind <= LastToolKind; kind++)
    if (options->without[kind] && node->level.tools[kind].count > 0) node->level.tools[kind].count = 0;
}

}  // namespace

void DefaultSolveOptions(SolveOptions* options) {
  memset(options->without, 0, sizeof options->without);
  options->maxParts = -1;
  options->seconds = 0;
  options->maxCallsPerRun = 20000000;
  options->threads = 1;
  options->cancel = nullptr;
  options->visitedSlots = 0;
  options->solutionsOut = nullptr;
}

void ClearActions(LevelRecord* level) {
  for (int kind = 0; kind < ToolKindCount; kind++) level->tools[kind].action = ActionNone;
}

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
