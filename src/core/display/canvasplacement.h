// Where the 640 x 480 canvas is shown: the whole-number scale of the window on
// a desktop, the scale and place of the full screen, and positions between the
// pixels of the window (or full screen) and the pixels of the canvas.
#ifndef TIKKO_CORE_DISPLAY_CANVASPLACEMENT_H
#define TIKKO_CORE_DISPLAY_CANVASPLACEMENT_H

constexpr int CanvasWidth = 640, CanvasHeight = 480;
constexpr int MaxWindowScale = 6;

// What a window needs on a desktop beyond its picture: the frame and title
// bar around it and a task bar along one edge.
constexpr int WindowRoomX = 32, WindowRoomY = 96;

// The canvas on a surface of width x height: every canvas pixel a square of
// scale x scale surface pixels, the top-left one at (left, top).
struct CanvasPlacement {
  int scale;
  int left, top;
  int width, height;
};

// The largest scale whose window fits the desktop with room for its frame
// and a task bar; 1 on a desktop too small even for that, at most MaxWindowScale.
int FittingWindowScale(int desktopWidth, int desktopHeight);
// The window's scale for the WindowScale setting: 0 (or less) chooses the
// fitting scale, 1 to MaxWindowScale is that scale but never more than fits,
// and a larger value counts as MaxWindowScale.
int ChosenWindowScale(int setting, int desktopWidth, int desktopHeight);
// A window exactly the canvas at scale.
CanvasPlacement WindowPlacement(int scale);
// The whole screen, the canvas centred on it at the largest scale that fits;
// scale 0 when the canvas does not fit the screen at all.
CanvasPlacement FullScreenPlacement(int screenWidth, int screenHeight);

// The canvas column or row under a surface pixel; a pixel beside the canvas
// counts as the nearest canvas edge.
int CanvasXOf(const CanvasPlacement& place, int x);
int CanvasYOf(const CanvasPlacement& place, int y);
// The surface pixel in the middle of a canvas pixel's square.
int SurfaceXOf(const CanvasPlacement& place, int x);
int SurfaceYOf(const CanvasPlacement& place, int y);

#endif
