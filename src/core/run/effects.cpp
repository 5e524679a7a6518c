// The run's list of short effect animations, oldest first.
#include "core/run/effects.h"

#include "core/run/runner.h"

// Effects fill a fixed array from the front; ageing advances their frames and closes the gaps left
// by finished ones.
void AddEffectToList(EffectList* list, int animation, int column, int row) {
  if (animation < 0 || animation >= AnimationCount) return;
  if (list->count >= MaxRunEffects) return;  // an effect is only decoration
  const AnimationShape& shape = AnimationShapes[animation];
  Effect& effect = list->items[list->count++];
  effect.animation = animation;
  // A 64-pixel picture starts 16 pixels early, centring it on its 32-pixel cell.
  effect.x = CellSize * column - (shape.width == 64 ? 16 : 0);
  effect.y = CellSize * row - (shape.height == 64 ? 16 : 0);
  effect.frame = 0;
  effect.elapsed = 0;
}

void AgeEffects(EffectList* list, int steps) {
  int kept = 0;
  for (int i = 0; i < list->count; i++) {
    Effect effect = list->items[i];
    effect.elapsed += steps;
    effect.frame = effect.elapsed / 10;
    // Eight frames last through elapsed 79; at 80 the effect is dropped. Since kept never passes
    // i, compacting in place preserves order.
    if (effect.frame < AnimationShapes[effect.animation].count) list->items[kept++] = effect;
  }
  list->count = kept;
}

void ClearEffects(EffectList* list) { list->count = 0; }
