// Drawing the frames of the run's animations.
#include "animations.h"

#include <allegro.h>
#include <cmath>

#include "palette.h"
#include "parts.h"

static const float Pi = 3.14159265f;

// Strength 0..1 of an effect at a pixel, by kind of row.
typedef float (*EffectField)(float x, float y, float t);
typedef int (*RowOf)(int strength);

static BITMAP* FieldFrame(int size, int frame, EffectField field, RowOf row) {
  BITMAP* b = create_bitmap(size, size);
  clear_to_color(b, 0);
  float t = (frame + 0.5f) / EffectFrames;  // the last frame still shows a trace
  for (int y = 0; y < size; y++)
    for (int x = 0; x < size; x++) {
      float s = field(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f, t);
      int strength = (int)(s * 63 + 0.5f);
      if (strength >= 1) putpixel(b, x, y, row(strength > 63 ? 63 : strength));
    }
  return b;
}

static float Clamp01(float v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
// 1 on a ring of the given radius, falling off over `width` pixels.
static float Ring(float d, float radius, float width) { return Clamp01(1 - std::fabs(d - radius) / width); }
// Small deterministic noise for smoke, 0..1.
static float Noise(int x, int y) {
  unsigned h = (unsigned)x * 374761393u + (unsigned)y * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return ((h ^ (h >> 16)) & 1023) / 1023.0f;
}

// The vanishing part collapses into a glowing point with sparks.
static float VanishField(float x, float y, float t) {
  float d = std::sqrt(x * x + y * y);
  float disc = Clamp01(1 - d / (14 * (1 - 0.85f * t))) * (1 - t * 0.6f);
  float a = std::atan2(y, x);
  float sparks = Ring(d, 4 + 11 * t, 2.0f) * Clamp01(std::cos(4 * a) * 3 - 2) * (1 - t);
  return Clamp01(disc * 0.8f + sparks);
}

static float TokenStar(float x, float y, float t) {
  float d = std::sqrt(x * x + y * y), a = std::atan2(y, x);
  float arms = std::pow(std::fabs(std::cos(2 * a)), 12.0f) * Clamp01(1 - d / (6 + 10 * std::sin(t * Pi)));
  float core = Clamp01(1 - d / (5 * (1 - t) + 1));
  return Clamp01((arms + core) * (1 - 0.7f * t));
}

static float TeleportField(float x, float y, float t) {
  float d = std::sqrt(x * x + y * y);
  return Clamp01((Ring(d, 2 + 13 * t, 2.5f) + 0.6f * Ring(d, 13 * t * 0.5f, 2.0f)) * (1 - 0.8f * t));
}

// A cloud of smoke that fills most of its square at once and spreads to
// the corners while it thins, so even a fast run shows it.
static float FailureSmoke(float x, float y, float t) {
  float d = std::sqrt(x * x + y * y);
  float radius = 20 + 18 * t;
  float edge = Clamp01((radius - d) / 6 + (Noise((int)x / 3 + 40, (int)y / 3 + 40) - 0.5f));
  return edge * (0.9f - 0.5f * t * t);
}

static float FailureFlash(float x, float y, float t) {
  float d = std::sqrt(x * x + y * y);
  return Clamp01(1 - d / (10 + 16 * t)) * Clamp01(1 - t * 2.5f);
}

static float SuccessRays(float x, float y, float t) {
  float d = std::sqrt(x * x + y * y), a = std::atan2(y, x) + t * 1.2f;
  float rays = std::pow(std::fabs(std::cos(4 * a)), 6.0f) * Clamp01(1 - d / (10 + 22 * t));
  return Clamp01(rays * (1 - 0.6f * t) + Ring(d, 6 + 22 * t, 3) * (1 - t));
}

static float SuccessCore(float x, float y, float t) {
  float d = std::sqrt(x * x + y * y);
  return Clamp01(1 - d / 12) * (1 - 0.8f * t);
}

static float ChangedRing(float x, float y, float t) {
  float d = std::sqrt(x * x + y * y), a = std::atan2(y, x);
  float sparkle = Ring(d, 10 + 16 * t, 2.5f) * Clamp01(std::cos(8 * a) * 2);
  return Clamp01((Ring(d, 6 + 18 * t, 3) * 0.7f + sparkle) * (1 - t));
}

// Lays a second field over a frame where it is stronger than nothing.
static void Overlay(BITMAP* b, int frame, EffectField field, RowOf row) {
  BITMAP* extra = FieldFrame(b->w, frame, field, row);
  for (int y = 0; y < b->h; y++)
    for (int x = 0; x < b->w; x++)
      if (getpixel(extra, x, y)) putpixel(b, x, y, getpixel(extra, x, y));
  destroy_bitmap(extra);
}

BITMAP* DrawVanishFrame(int frame) { return FieldFrame(32, frame, VanishField, GlowRow); }
BITMAP* DrawTokenFrame(int frame) { return FieldFrame(32, frame, TokenStar, TintRow); }
BITMAP* DrawTeleportFrame(int frame) { return FieldFrame(32, frame, TeleportField, GlowRow); }

BITMAP* DrawFailureFrame(int frame) {
  BITMAP* b = FieldFrame(64, frame, FailureSmoke, DarkenRow);
  Overlay(b, frame, FailureFlash, LightenRow);
  return b;
}

BITMAP* DrawSuccessFrame(int frame) {
  BITMAP* b = FieldFrame(64, frame, SuccessRays, TintRow);
  Overlay(b, frame, SuccessCore, GlowRow);
  return b;
}

BITMAP* DrawPartChangedFrame(int frame) { return FieldFrame(64, frame, ChangedRing, LightenRow); }

BITMAP* DrawSizeChangeFrame(int colourIndex, int frame) {
  BITMAP* b = create_bitmap(32, 32);
  clear_to_color(b, 0);
  float r = SmallBallRadius + (LargeBallRadius - SmallBallRadius) * frame / (ChangeFrames - 1);
  PaintRunnerBall(b, 16, 16, r, colourIndex, 0);
  return b;
}

BITMAP* DrawColourChangeFrame(int sizeIndex, int frame) {
  BITMAP* b = create_bitmap(32, 32);
  clear_to_color(b, 0);
  PaintRunnerBall(b, 16, 16, sizeIndex ? LargeBallRadius : SmallBallRadius, 0,
                  frame / (float)(ChangeFrames - 1));
  return b;
}
