// The list of short effect animations of a run: added by AddEffect, aged by
// the frame loop, drawn by the drawing side. Plain data, no library headers.
#ifndef TIKKO_RUN_EFFECTS_H
#define TIKKO_RUN_EFFECTS_H

#include <cstdint>

struct Effect {
  int32_t animation;  // AnimationTable entry; finished effects leave the list
  int32_t x, y;       // board pixels of the picture's top-left corner
  int32_t frame;      // elapsed / 10
  int32_t elapsed;    // steps since the effect was added
  Effect* next;
};

// Head entry, never drawn; the list runs from the newest to the oldest.
extern Effect EffectListHead;

// 64-pixel animations are centred on the cell.
void AddEffectToList(int animation, int column, int row);
// Adds steps to every effect, unlinks and frees those whose frame has run out.
void AgeEffects(int steps);
void ClearEffects();

#endif
