// The sets of placements a search pass has explored, each kept whole (its
// placements sorted, as a key) in a table of fixed size: a set found there
// need not be explored again. A set is found only when the very same set was
// kept, never by a hash alone, so a proof that rests on the table is a proof.
// The table may forget (a full bucket gives up its deepest set), which costs
// only a second exploration of that set, never an answer; so its memory is
// bounded. Safe to share between threads: a short lock per bucket.
#ifndef TIKKO_SOLVE_VISITEDSET_H
#define TIKKO_SOLVE_VISITEDSET_H

#include <atomic>
#include <cstddef>
#include <cstdint>

// A set of at most VisitedMaxDepth placements, each as cell * 256 + code
// (never 0, as a placed code is never empty), in rising order, 0 after the
// last; four to a word.
constexpr int VisitedMaxDepth = 12;  // deeper sets are not kept (explored again when met)
struct VisitedKey {
  uint64_t words[VisitedMaxDepth / 4];
};

constexpr int VisitedWays = 4;

struct VisitedBucket {
  std::atomic<uint32_t> busy;      // held while the bucket is read or written
  uint8_t depth[VisitedWays];      // 0: an empty slot
  VisitedKey keys[VisitedWays];
};

struct VisitedSet {
  VisitedBucket* buckets;
  size_t bucketMask;  // a power of two less one
};

// A table of at least `slots` entries (rounded up to a power of two, at least
// one bucket); false when there is no memory for it.
bool CreateVisitedSet(VisitedSet* set, size_t slots);
void DestroyVisitedSet(VisitedSet* set);
// The bytes a table of `slots` entries takes, as CreateVisitedSet rounds.
size_t VisitedSetBytes(size_t slots);

// The key of the empty set.
VisitedKey EmptyVisitedKey();
// `set` (of `depth` placements, depth < VisitedMaxDepth) with one more
// placement; a placement already in it is not doubled.
VisitedKey KeyWithPlacement(const VisitedKey& set, int depth, int cell, int code);

// Nonzero when this very set is in the table.
int IsVisited(VisitedSet* set, const VisitedKey& key);
// Notes the set of `depth` placements (1..VisitedMaxDepth).
void MarkVisited(VisitedSet* set, const VisitedKey& key, int depth);

#endif
