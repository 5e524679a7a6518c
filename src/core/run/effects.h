// The short effect animations of a run: added through the run's hooks by
// whoever shows them, aged by the stepping, drawn by the drawing side. A
// fixed list inside the run's record, so a run copies as a value.
#ifndef TIKKO_RUN_EFFECTS_H
#define TIKKO_RUN_EFFECTS_H

#include <cstdint>

struct Effect {
  int32_t animation;  // AnimationTable entry; finished effects leave the list
  int32_t x, y;       // board pixels of the picture's top-left corner
  int32_t frame;      // elapsed / 10
  int32_t elapsed;    // steps since the effect was added
};

// An effect lasts at most 80 steps and a run adds at most a few per cell
// centre it crosses; a frame after a long stall may hold more, and those
// beyond the list are dropped, as an effect is only decoration.
constexpr int MaxRunEffects = 64;

// Oldest first: items[count - 1] is the newest.
struct EffectList {
  Effect items[MaxRunEffects];
  int32_t count;
};

// 64-pixel animations are centred on the cell.
void AddEffectToList(EffectList* list, int animation, int column, int row);
// Adds steps to every effect and removes those whose frame has run out.
void AgeEffects(EffectList* list, int steps);
void ClearEffects(EffectList* list);

#endif
