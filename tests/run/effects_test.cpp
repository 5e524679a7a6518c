#include <gtest/gtest.h>

#include "core/run/effects.h"
#include "core/run/runner.h"

namespace {

int ListLength() {
  int n = 0;
  for (Effect* e = EffectListHead.next; e != nullptr; e = e->next) n++;
  return n;
}

TEST(EffectList, AddPlacesNewestFirstAndCentresBigOnes) {
  ClearEffects();
  AddEffectToList(AnimToken, 3, 4);        // 32 wide
  AddEffectToList(AnimPartChanged, 3, 4);  // 64 wide: centred on the cell
  AddEffectToList(AnimVanish, 0, 0);
  AddEffectToList(99, 1, 1);  // no such animation: ignored
  AddEffectToList(-1, 1, 1);
  ASSERT_EQ(ListLength(), 3);
  Effect* e = EffectListHead.next;
  EXPECT_EQ(e->animation, AnimVanish);
  e = e->next;
  EXPECT_EQ(e->animation, AnimPartChanged);
  EXPECT_EQ(e->x, 96 - 16);
  EXPECT_EQ(e->y, 128 - 16);
  e = e->next;
  EXPECT_EQ(e->x, 96);
  EXPECT_EQ(e->y, 128);
  EXPECT_EQ(e->frame, 0);
  EXPECT_EQ(e->elapsed, 0);
  ClearEffects();
  EXPECT_EQ(EffectListHead.next, nullptr);
}

TEST(EffectList, AgeingShowsEachFrameTenStepsThenRemoves) {
  ClearEffects();
  AddEffectToList(AnimTeleport, 1, 1);  // 8 frames
  AgeEffects(9);
  EXPECT_EQ(EffectListHead.next->frame, 0);
  AgeEffects(1);
  EXPECT_EQ(EffectListHead.next->frame, 1);
  AddEffectToList(AnimTeleport, 2, 2);
  AgeEffects(69);
  ASSERT_EQ(ListLength(), 2);
  EXPECT_EQ(EffectListHead.next->next->frame, 7);
  AgeEffects(1);  // the older one reaches frame 8 and goes
  ASSERT_EQ(ListLength(), 1);
  EXPECT_EQ(EffectListHead.next->elapsed, 70);
  AgeEffects(16);  // 8 steps at speed 2
  EXPECT_EQ(ListLength(), 0);
}

TEST(EffectList, HooksForwardSoundsAndEffects) {
  ClearEffects();
  TheRunHooks = {nullptr, nullptr, nullptr};
  PlayRunSound(40);  // no hooks: nothing happens
  AddEffect(AnimToken, 0, 0);
  EXPECT_EQ(ListLength(), 0);
  TheRunHooks.addEffect = [](void*, int a, int c, int r) { AddEffectToList(a, c, r); };
  AddEffect(AnimToken, 2, 3);
  EXPECT_EQ(ListLength(), 1);
  TheRunHooks = {nullptr, nullptr, nullptr};
  ClearEffects();
}

}  // namespace
