// The canvas's whole-number scaling, as plain arithmetic.
#include "core/display/canvasplacement.h"

namespace {

int Clamp(int value, int low, int high) { return value < low ? low : (value > high ? high : value); }

// The largest scale at which the canvas and the room beside it fit; 0 if none.
int LargestFit(int width, int height, int roomX, int roomY) {
  int scale = 0;
  // Tests the next scale before taking it. A desktop of 1920 x 1080 with room 32 and 96 gives 2:
  // scale 2 needs 1312 x 1056, while scale 3 would need a width of 1952.
  while (scale < MaxWindowScale && CanvasWidth * (scale + 1) + roomX <= width &&
         CanvasHeight * (scale + 1) + roomY <= height)
    scale++;
  return scale;
}

int CanvasOf(int surface, int offset, int scale, int size) {
  // FullScreenPlacement answers scale 0 when nothing fits; this keeps the division below from
  // dividing by zero, and every position then counts as 0.
  if (scale < 1) return 0;
  int at = surface - offset;
  // Division rounds toward zero: a pixel left of the canvas is its edge anyway.
  return Clamp(at < 0 ? 0 : at / scale, 0, size - 1);
}

}  // namespace

int FittingWindowScale(int desktopWidth, int desktopHeight) {
  int scale = LargestFit(desktopWidth, desktopHeight, WindowRoomX, WindowRoomY);
  // The answer is at least 1 even when the window is larger than the desktop, so ChosenWindowScale
  // can use it as an upper bound.
  return scale < 1 ? 1 : scale;
}

int ChosenWindowScale(int setting, int desktopWidth, int desktopHeight) {
  int fitting = FittingWindowScale(desktopWidth, desktopHeight);
  if (setting <= 0) return fitting;
  return Clamp(setting, 1, fitting);
}

CanvasPlacement WindowPlacement(int scale) {
  // Unlike the full screen, a window never has scale 0, whatever is passed in.
  scale = Clamp(scale, 1, MaxWindowScale);
  return {scale, 0, 0, CanvasWidth * scale, CanvasHeight * scale};
}

CanvasPlacement FullScreenPlacement(int screenWidth, int screenHeight) {
  int scale = LargestFit(screenWidth, screenHeight, 0, 0);
  if (scale < 1) return {0, 0, 0, screenWidth, screenHeight};
  // On 1920 x 1080 the scale is 2 and the margins are 320 and 60. When the space left over is odd,
  // the extra pixel falls on the right or bottom.
  return {scale, (screenWidth - CanvasWidth * scale) / 2, (screenHeight - CanvasHeight * scale) / 2,
          screenWidth, screenHeight};
}

int CanvasXOf(const CanvasPlacement& place, int x) {
  return CanvasOf(x, place.left, place.scale, CanvasWidth);
}

int CanvasYOf(const CanvasPlacement& place, int y) {
  return CanvasOf(y, place.top, place.scale, CanvasHeight);
}

int SurfaceXOf(const CanvasPlacement& place, int x) {
  // Adding half a square makes CanvasXOf lead back to the same column: with left 320 and scale 2,
  // column 2 gives 325, and (325 - 320) / 2 is 2 again.
  return place.left + x * place.scale + place.scale / 2;
}

int SurfaceYOf(const CanvasPlacement& place, int y) {
  return place.top + y * place.scale + place.scale / 2;
}
