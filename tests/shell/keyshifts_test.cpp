// The queue of keys and the modifiers they were pressed with.
#include <gtest/gtest.h>

#include <thread>

#include "system/keyshifts.h"

namespace {

constexpr int CtrlAltS = (19 << 8);  // KEY_S with Alt held: no character
constexpr int PlainS = (19 << 8) | 's';

TEST(KeyShifts, EachKeyGetsTheModifiersOfItsPress) {
  KeyShiftQueue q;
  NoteKeyShifts(&q, CtrlAltS, 6);
  NoteKeyShifts(&q, PlainS, 0);
  NoteKeyShifts(&q, CtrlAltS, 6);
  int shifts = -1;
  ASSERT_EQ(1, TakeKeyShifts(&q, CtrlAltS, &shifts));
  EXPECT_EQ(6, shifts);
  ASSERT_EQ(1, TakeKeyShifts(&q, PlainS, &shifts));
  EXPECT_EQ(0, shifts);
  ASSERT_EQ(1, TakeKeyShifts(&q, CtrlAltS, &shifts));
  EXPECT_EQ(6, shifts);
  EXPECT_EQ(0, TakeKeyShifts(&q, PlainS, &shifts)) << "nothing left";
}

// Keys read by others (a dialog) or cleared from the library's buffer are
// skipped; the empty buffer forgets what was noted before it was seen.
TEST(KeyShifts, KeysReadElsewhereAreDropped) {
  KeyShiftQueue q;
  NoteKeyShifts(&q, PlainS, 0);
  NoteKeyShifts(&q, 'a', 0);
  NoteKeyShifts(&q, CtrlAltS, 6);
  int shifts = -1;
  ASSERT_EQ(1, TakeKeyShifts(&q, CtrlAltS, &shifts));
  EXPECT_EQ(6, shifts);
  NoteKeyShifts(&q, CtrlAltS, 4);
  ForgetKeyShifts(&q, q.added.load());
  NoteKeyShifts(&q, CtrlAltS, 6);
  ASSERT_EQ(1, TakeKeyShifts(&q, CtrlAltS, &shifts));
  EXPECT_EQ(6, shifts) << "the forgotten Alt+S is not taken for this one";
  EXPECT_EQ(0, TakeKeyShifts(&q, 'x', &shifts));
}

// A full queue drops new keys until the game takes some; it never overwrites.
TEST(KeyShifts, FullQueueKeepsTheOldestKeys) {
  KeyShiftQueue q;
  for (unsigned i = 0; i < KeyShiftQueue::Size + 10; i++) NoteKeyShifts(&q, static_cast<int>(i), 1);
  int shifts = 0;
  EXPECT_EQ(1, TakeKeyShifts(&q, 0, &shifts));
  EXPECT_EQ(1, TakeKeyShifts(&q, KeyShiftQueue::Size - 1, &shifts));
  EXPECT_EQ(0, TakeKeyShifts(&q, KeyShiftQueue::Size, &shifts)) << "dropped when full";
}

// One thread notes, another takes: every key is found with its modifiers.
TEST(KeyShifts, NotingAndTakingOnTwoThreads) {
  KeyShiftQueue q;
  constexpr int Keys = 20000;
  std::thread noter([&q]() {
    for (int i = 1; i <= Keys; i++) {
      while (q.added.load() - q.taken.load() >= KeyShiftQueue::Size) std::this_thread::yield();
      NoteKeyShifts(&q, i, i & 7);
    }
  });
  int found = 0;
  for (int i = 1; i <= Keys; i++) {
    int shifts = -1;
    while (q.added.load() == q.taken.load()) std::this_thread::yield();
    if (TakeKeyShifts(&q, i, &shifts) && shifts == (i & 7)) found++;
  }
  noter.join();
  EXPECT_EQ(Keys, found);
}

}  // namespace
