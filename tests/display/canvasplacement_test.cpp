// The window's scale on a desktop, the full screen's scale and place, and
// positions between window and canvas pixels.
#include "core/display/canvasplacement.h"

#include <gtest/gtest.h>

namespace {

// Checks the arithmetic that shows a 640 by 480 canvas at a whole-number scale, using plain sizes
// and no display. A desktop size, capped by the user's setting, gives the window's scale; a scale
// or a full screen's size gives a CanvasPlacement; and that placement converts positions between
// surface and canvas in both directions.
TEST(CanvasPlacement, TheWindowTakesTheLargestScaleThatFitsWithRoomForFrameAndTaskBar) {
  // The limits for scale 2 are 1312 = 1280 + 32 and 1056 = 960 + 96, and one pixel less either way
  // drops to 1. Results stay within 1 to 6, even for a 0 by 0 desktop.
  const struct {
    int width, height, scale;
  } cases[] = {
      {1920, 1080, 2}, {1024, 768, 1}, {640, 480, 1},  {320, 200, 1},  {0, 0, 1},
      {1366, 768, 1},  {1280, 1024, 1}, {2560, 1440, 2}, {2560, 1600, 3}, {3840, 2160, 4},
      {7680, 4320, 6}, {100000, 100000, 6}, {1312, 1056, 2}, {1311, 1056, 1}, {1312, 1055, 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FittingWindowScale(c.width, c.height), c.scale) << c.width << "x" << c.height;
}

TEST(CanvasPlacement, TheSettingChoosesAScaleNeverLargerThanFits) {
  // Zero and negative settings take the largest scale that fits, here 2; higher settings are cut
  // down to it.
  const struct {
    int setting, scale;
  } cases[] = {{0, 2}, {-5, 2}, {1, 1}, {2, 2}, {3, 2}, {6, 2}, {7, 2}, {1000000, 2}};
  for (const auto& c : cases) EXPECT_EQ(ChosenWindowScale(c.setting, 1920, 1080), c.scale) << c.setting;
  EXPECT_EQ(ChosenWindowScale(3, 3840, 2160), 3);
  EXPECT_EQ(ChosenWindowScale(9, 7680, 4320), 6);
  EXPECT_EQ(ChosenWindowScale(2, 800, 600), 1);
}

TEST(CanvasPlacement, AWindowIsTheCanvasAtItsScale) {
  CanvasPlacement p = WindowPlacement(2);
  EXPECT_EQ(p.scale, 2);
  EXPECT_EQ(p.left, 0);
  EXPECT_EQ(p.top, 0);
  EXPECT_EQ(p.width, 1280);
  EXPECT_EQ(p.height, 960);
  EXPECT_EQ(WindowPlacement(0).width, 640);   // out of range: kept within 1..6
  EXPECT_EQ(WindowPlacement(99).width, 3840);
}

TEST(CanvasPlacement, TheFullScreenCentresTheLargestScaleThatFitsOnBlack) {
  // No room is kept for a frame, so 1280 by 1024 gets scale 2 here but 1 as a window. At 1920
  // wide, left is (1920 - 1280) / 2 = 320. An odd spare pixel, as at 1281, falls on the right or
  // bottom.
  const struct {
    int width, height, scale, left, top;
  } cases[] = {
      {1920, 1080, 2, 320, 60}, {1280, 1024, 2, 0, 32}, {1024, 768, 1, 192, 144},
      {640, 480, 1, 0, 0},      {3840, 2160, 4, 640, 120}, {1281, 961, 2, 0, 0},
  };
  for (const auto& c : cases) {
    CanvasPlacement p = FullScreenPlacement(c.width, c.height);
    EXPECT_EQ(p.scale, c.scale) << c.width << "x" << c.height;
    EXPECT_EQ(p.left, c.left) << c.width << "x" << c.height;
    EXPECT_EQ(p.top, c.top) << c.width << "x" << c.height;
    // The placement's size is the whole screen's, black borders included.
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
  }
  // A screen smaller than the canvas cannot show it whole.
  EXPECT_EQ(FullScreenPlacement(639, 480).scale, 0);
  EXPECT_EQ(FullScreenPlacement(800, 479).scale, 0);
}

TEST(CanvasPlacement, EverySurfacePixelOfACanvasPixelsSquareMapsBackToIt) {
  const CanvasPlacement places[] = {WindowPlacement(1), WindowPlacement(3),
                                    FullScreenPlacement(1920, 1080), FullScreenPlacement(3840, 2160)};
  for (const CanvasPlacement& p : places) {
    for (int x : {0, 1, 17, 320, 638, 639}) {
      // SurfaceXOf may pick any pixel of the square; the next checks add its first and last. At
      // scale 3 in a window, canvas x 17 owns surface columns 51 to 53.
      int middle = SurfaceXOf(p, x);
      EXPECT_EQ(CanvasXOf(p, middle), x);
      EXPECT_EQ(CanvasXOf(p, p.left + x * p.scale), x);
      EXPECT_EQ(CanvasXOf(p, p.left + x * p.scale + p.scale - 1), x);
    }
    for (int y : {0, 1, 240, 479}) {
      EXPECT_EQ(CanvasYOf(p, SurfaceYOf(p, y)), y);
      EXPECT_EQ(CanvasYOf(p, p.top + y * p.scale + p.scale - 1), y);
    }
  }
}

TEST(CanvasPlacement, PixelsBesideTheCanvasCountAsItsNearestEdge) {
  CanvasPlacement p = FullScreenPlacement(1920, 1080);  // scale 2 at (320, 60)
  EXPECT_EQ(CanvasXOf(p, 0), 0);
  EXPECT_EQ(CanvasXOf(p, 319), 0);
  EXPECT_EQ(CanvasXOf(p, 1919), 639);
  EXPECT_EQ(CanvasYOf(p, 0), 0);
  EXPECT_EQ(CanvasYOf(p, 1079), 479);
  // Positions far outside the surface, negative ones included, are held at the edge too.
  EXPECT_EQ(CanvasXOf(p, -100000), 0);
  EXPECT_EQ(CanvasYOf(p, 100000), 479);
  // An odd offset rounds down: (521 - 320) / 2 gives 100.
  EXPECT_EQ(CanvasXOf(p, 320 + 2 * 100 + 1), 100);
}

}  // namespace
