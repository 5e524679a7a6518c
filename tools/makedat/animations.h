// Frames of the run's animations. Translucent frames are drawn in the
// colour-map rows of the effect they want (darken, lighten, tint, glow);
// colour 0 leaves the board untouched.
#ifndef TIKKO_MAKEDAT_ANIMATIONS_H
#define TIKKO_MAKEDAT_ANIMATIONS_H

struct BITMAP;

constexpr int EffectFrames = 8, ChangeFrames = 7;

BITMAP* DrawVanishFrame(int frame);       // 32 x 32
BITMAP* DrawTokenFrame(int frame);        // 32 x 32
BITMAP* DrawTeleportFrame(int frame);     // 32 x 32
BITMAP* DrawFailureFrame(int frame);      // 64 x 64
BITMAP* DrawSuccessFrame(int frame);      // 64 x 64
BITMAP* DrawPartChangedFrame(int frame);  // 64 x 64
// Opaque 32 x 32 runner frames, frame 0 the small or colour-1 look.
BITMAP* DrawSizeChangeFrame(int colourIndex, int frame);
BITMAP* DrawColourChangeFrame(int sizeIndex, int frame);

#endif
