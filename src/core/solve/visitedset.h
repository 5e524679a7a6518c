// The sets of placements a search pass has explored, as 60-bit hashes in a
// table of fixed size: a set found there need not be explored again. The
// table may forget (a full bucket gives up its deepest set), which costs
// only a second exploration of that set, never an answer; so its memory is
// bounded. Safe to share between threads without locks.
#ifndef TIKKO_SOLVE_VISITEDSET_H
#define TIKKO_SOLVE_VISITEDSET_H

#include <atomic>
#include <cstddef>
#include <cstdint>

struct VisitedSet {
  std::atomic<uint64_t>* slots;  // 0 empty; else hash bits above 4, depth in the low 4
  size_t bucketMask;             // buckets of VisitedWays slots
};

constexpr int VisitedWays = 4;
constexpr int VisitedMaxDepth = 15;  // deeper sets are kept as if at this depth

// A table of at least `slots` entries (rounded up to a power of two, at least
// one bucket); false when there is no memory for it.
bool CreateVisitedSet(VisitedSet* set, size_t slots);
void DestroyVisitedSet(VisitedSet* set);

// The hash of a placement: the hash of a set is the exclusive or of its
// placements' hashes, so it does not depend on their order.
uint64_t PlacementHash(int cell, int code);

// Nonzero when the set with this hash is in the table.
int IsVisited(const VisitedSet* set, uint64_t hash);
// Notes the set of `depth` placements with this hash.
void MarkVisited(VisitedSet* set, uint64_t hash, int depth);

#endif
