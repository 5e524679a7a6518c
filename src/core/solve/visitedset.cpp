// A bucketed table of set hashes that forgets the deepest sets first: a
// shallow set stands for a larger part of the search than a deep one.
#include "core/solve/visitedset.h"

#include <new>

namespace {

constexpr uint64_t DepthBits = 15;

uint64_t Entry(uint64_t hash, int depth) {
  uint64_t d = static_cast<uint64_t>(depth < 1 ? 1 : depth > VisitedMaxDepth ? VisitedMaxDepth : depth);
  return (hash & ~DepthBits) | d;  // never 0
}

std::atomic<uint64_t>* Bucket(const VisitedSet* set, uint64_t hash) {
  return set->slots + VisitedWays * ((hash >> 4) & set->bucketMask);
}

}  // namespace

bool CreateVisitedSet(VisitedSet* set, size_t slots) {
  size_t buckets = 1;
  while (buckets * VisitedWays < slots) buckets *= 2;
  set->slots = new (std::nothrow) std::atomic<uint64_t>[buckets * VisitedWays];
  set->bucketMask = buckets - 1;
  if (set->slots == nullptr) return false;
  for (size_t i = 0; i < buckets * VisitedWays; i++) set->slots[i].store(0, std::memory_order_relaxed);
  return true;
}

void DestroyVisitedSet(VisitedSet* set) {
  delete[] set->slots;
  set->slots = nullptr;
}

uint64_t PlacementHash(int cell, int code) {
  // The finaliser of SplitMix64 over the placement's number.
  uint64_t z = (static_cast<uint64_t>(cell) << 16 | static_cast<uint64_t>(code)) + 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

int IsVisited(const VisitedSet* set, uint64_t hash) {
  const std::atomic<uint64_t>* bucket = Bucket(set, hash);
  for (int i = 0; i < VisitedWays; i++) {
    uint64_t entry = bucket[i].load(std::memory_order_relaxed);
    if (entry != 0 && (entry & ~DepthBits) == (hash & ~DepthBits)) return 1;
  }
  return 0;
}

void MarkVisited(VisitedSet* set, uint64_t hash, int depth) {
  std::atomic<uint64_t>* bucket = Bucket(set, hash);
  uint64_t entry = Entry(hash, depth);
  int victim = 0;
  uint64_t deepest = 0;
  for (int i = 0; i < VisitedWays; i++) {
    uint64_t old = bucket[i].load(std::memory_order_relaxed);
    if (old == 0 || (old & ~DepthBits) == (hash & ~DepthBits)) {
      bucket[i].store(entry, std::memory_order_relaxed);
      return;
    }
    if ((old & DepthBits) >= deepest) {
      deepest = old & DepthBits;
      victim = i;
    }
  }
  // A full bucket: a set no shallower than this one makes room.
  if (deepest >= (entry & DepthBits)) bucket[victim].store(entry, std::memory_order_relaxed);
}
