#include <gtest/gtest.h>

#include "core/run/effects.h"
#include "core/run/runner.h"

namespace {

// The newest effect is the last in the list.
const Effect& Newest(const EffectList& list, int back = 0) { return list.items[list.count - 1 - back]; }

TEST(EffectList, AddKeepsOrderAndCentresBigOnes) {
  EffectList list = {};
  AddEffectToList(&list, AnimToken, 3, 4);        // 32 wide
  AddEffectToList(&list, AnimPartChanged, 3, 4);  // 64 wide: centred on the cell
  AddEffectToList(&list, AnimVanish, 0, 0);
  AddEffectToList(&list, 99, 1, 1);  // no such animation: ignored
  AddEffectToList(&list, -1, 1, 1);
  ASSERT_EQ(list.count, 3);
  EXPECT_EQ(Newest(list).animation, AnimVanish);
  EXPECT_EQ(Newest(list, 1).animation, AnimPartChanged);
  EXPECT_EQ(Newest(list, 1).x, 96 - 16);
  EXPECT_EQ(Newest(list, 1).y, 128 - 16);
  EXPECT_EQ(Newest(list, 2).x, 96);
  EXPECT_EQ(Newest(list, 2).y, 128);
  EXPECT_EQ(Newest(list, 2).frame, 0);
  EXPECT_EQ(Newest(list, 2).elapsed, 0);
  ClearEffects(&list);
  EXPECT_EQ(list.count, 0);
}

TEST(EffectList, AgeingShowsEachFrameTenStepsThenRemoves) {
  EffectList list = {};
  AddEffectToList(&list, AnimTeleport, 1, 1);  // 8 frames
  AgeEffects(&list, 9);
  EXPECT_EQ(Newest(list).frame, 0);
  AgeEffects(&list, 1);
  EXPECT_EQ(Newest(list).frame, 1);
  AddEffectToList(&list, AnimTeleport, 2, 2);
  AgeEffects(&list, 69);
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(Newest(list, 1).frame, 7);
  AgeEffects(&list, 1);  // the older one reaches frame 8 and goes
  ASSERT_EQ(list.count, 1);
  EXPECT_EQ(Newest(list).elapsed, 70);
  EXPECT_EQ(Newest(list).x, 64);
  AgeEffects(&list, 16);  // 8 steps at speed 2
  EXPECT_EQ(list.count, 0);
}

// A full list drops what comes after, and ageing keeps the order of the rest.
TEST(EffectList, AFullListDropsNewEffects) {
  EffectList list = {};
  for (int i = 0; i < MaxRunEffects + 5; i++) AddEffectToList(&list, i % 2 ? AnimToken : AnimSuccess, i % 16, 0);
  ASSERT_EQ(list.count, MaxRunEffects);
  EXPECT_EQ(Newest(list).x, 32 * ((MaxRunEffects - 1) % 16));
  list.items[0].elapsed = 75;  // the oldest is about to end
  AgeEffects(&list, 5);
  ASSERT_EQ(list.count, MaxRunEffects - 1);
  EXPECT_EQ(list.items[0].x, 32);
  EXPECT_EQ(Newest(list).x, 32 * ((MaxRunEffects - 1) % 16));
}

TEST(EffectList, HooksForwardSoundsAndEffects) {
  RunState run = {};
  PlayRunSound(&run, 40);  // no hooks: nothing happens
  AddEffect(&run, AnimToken, 0, 0);
  EXPECT_EQ(run.effects.count, 0);
  run.hooks.addEffect = [](void* r, int a, int c, int w) {
    AddEffectToList(&static_cast<RunState*>(r)->effects, a, c, w);
  };
  run.hooks.context = &run;
  AddEffect(&run, AnimToken, 2, 3);
  EXPECT_EQ(run.effects.count, 1);
}

}  // namespace
