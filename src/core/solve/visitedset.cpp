// A bucketed table of whole sets that forgets the deepest sets first: a
// shallow set stands for a larger part of the search than a deep one.
#include "core/solve/visitedset.h"

#include <new>

namespace {

constexpr int PerWord = 4;

int Entry(const VisitedKey& key, int i) {
  return static_cast<int>((key.words[i / PerWord] >> (16 * (i % PerWord))) & 0xffff);
}

void SetEntry(VisitedKey* key, int i, int value) {
  uint64_t& word = key->words[i / PerWord];
  int shift = 16 * (i % PerWord);
  word = (word & ~(uint64_t{0xffff} << shift)) | (static_cast<uint64_t>(value) << shift);
}

bool SameKey(const VisitedKey& a, const VisitedKey& b) {
  for (int i = 0; i < VisitedMaxDepth / PerWord; i++)
    if (a.words[i] != b.words[i]) return false;
  return true;
}

// The finaliser of SplitMix64 over the key's words: only where the set goes.
size_t BucketOf(const VisitedSet* set, const VisitedKey& key) {
  uint64_t z = 0x9e3779b97f4a7c15ULL;
  for (int i = 0; i < VisitedMaxDepth / PerWord; i++) {
    z ^= key.words[i];
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    z ^= z >> 31;
  }
  return static_cast<size_t>(z) & set->bucketMask;
}

size_t BucketsFor(size_t slots) {
  size_t buckets = 1;
  while (buckets * VisitedWays < slots) buckets *= 2;
  return buckets;
}

// Held for a handful of loads and stores: a spin is cheaper than a mutex.
struct BucketHold {
  VisitedBucket* bucket;
  explicit BucketHold(VisitedBucket* b) : bucket(b) {
    while (bucket->busy.exchange(1, std::memory_order_acquire) != 0)
      while (bucket->busy.load(std::memory_order_relaxed) != 0) {
      }
  }
  ~BucketHold() { bucket->busy.store(0, std::memory_order_release); }
};

}  // namespace

bool CreateVisitedSet(VisitedSet* set, size_t slots) {
  size_t buckets = BucketsFor(slots);
  set->buckets = new (std::nothrow) VisitedBucket[buckets];
  set->bucketMask = buckets - 1;
  if (set->buckets == nullptr) return false;
  for (size_t b = 0; b < buckets; b++) {
    set->buckets[b].busy.store(0, std::memory_order_relaxed);
    for (int i = 0; i < VisitedWays; i++) set->buckets[b].depth[i] = 0;
  }
  return true;
}

void DestroyVisitedSet(VisitedSet* set) {
  delete[] set->buckets;
  set->buckets = nullptr;
}

size_t VisitedSetBytes(size_t slots) { return BucketsFor(slots) * sizeof(VisitedBucket); }

VisitedKey EmptyVisitedKey() {
  VisitedKey key;
  for (uint64_t& word : key.words) word = 0;
  return key;
}

VisitedKey KeyWithPlacement(const VisitedKey& set, int depth, int cell, int code) {
  int value = cell * 256 + code;
  VisitedKey key = set;
  int at = 0;
  while (at < depth && Entry(set, at) < value) at++;
  if (at < depth && Entry(set, at) == value) return key;
  SetEntry(&key, at, value);
  for (int i = at; i < depth; i++) SetEntry(&key, i + 1, Entry(set, i));
  return key;
}

int IsVisited(VisitedSet* set, const VisitedKey& key) {
  VisitedBucket* bucket = set->buckets + BucketOf(set, key);
  BucketHold hold(bucket);
  for (int i = 0; i < VisitedWays; i++)
    if (bucket->depth[i] != 0 && SameKey(bucket->keys[i], key)) return 1;
  return 0;
}

void MarkVisited(VisitedSet* set, const VisitedKey& key, int depth) {
  if (depth < 1 || depth > VisitedMaxDepth) return;
  VisitedBucket* bucket = set->buckets + BucketOf(set, key);
  BucketHold hold(bucket);
  int victim = 0, deepest = 0;
  for (int i = 0; i < VisitedWays; i++) {
    if (bucket->depth[i] == 0 || SameKey(bucket->keys[i], key)) {
      bucket->depth[i] = static_cast<uint8_t>(depth);
      bucket->keys[i] = key;
      return;
    }
    if (bucket->depth[i] >= deepest) {
      deepest = bucket->depth[i];
      victim = i;
    }
  }
  // A full bucket: a set no shallower than this one makes room.
  if (deepest >= depth) {
    bucket->depth[victim] = static_cast<uint8_t>(depth);
    bucket->keys[victim] = key;
  }
}
