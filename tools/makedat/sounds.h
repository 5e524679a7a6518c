// Synthesised sound effects: 16-bit mono at SoundRate, played at their own
// pitch with frequency 1000.
#ifndef TIKKO_MAKEDAT_SOUNDS_H
#define TIKKO_MAKEDAT_SOUNDS_H

#include <vector>

constexpr int SoundRate = 22050;

// The sample of a sound entry 34..49.
std::vector<short> SynthesiseSound(int entry);

#endif
