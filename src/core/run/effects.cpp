// The run's list of short effect animations, newest first after the head.
#include "core/run/effects.h"

#include <cstdlib>

#include "core/run/runner.h"

Effect EffectListHead = {-1, 0, 0, 0, 0, nullptr};

void AddEffectToList(int animation, int column, int row) {
  if (animation < 0 || animation >= AnimationCount) return;
  Effect* effect = static_cast<Effect*>(malloc(sizeof(Effect)));
  if (effect == nullptr) return;  // an effect is only decoration
  const AnimationShape& shape = AnimationShapes[animation];
  effect->animation = animation;
  effect->x = CellSize * column - (shape.width == 64 ? 16 : 0);
  effect->y = CellSize * row - (shape.height == 64 ? 16 : 0);
  effect->frame = 0;
  effect->elapsed = 0;
  effect->next = EffectListHead.next;
  EffectListHead.next = effect;
}

void AgeEffects(int steps) {
  Effect* previous = &EffectListHead;
  while (Effect* effect = previous->next) {
    effect->elapsed += steps;
    effect->frame = effect->elapsed / 10;
    if (effect->frame >= AnimationShapes[effect->animation].count) {
      previous->next = effect->next;
      free(effect);
    } else {
      previous = effect;
    }
  }
}

void ClearEffects() {
  Effect* effect = EffectListHead.next;
  while (effect != nullptr) {
    Effect* next = effect->next;
    free(effect);
    effect = next;
  }
  EffectListHead.next = nullptr;
}
