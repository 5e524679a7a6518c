// The pixel work of showing the canvas: finding the area that changed since
// it was last shown, and copying an area scaled up, each pixel a square.
// Pictures are rows of 8-bit pixels, given as one pointer per row.
#ifndef TIKKO_CORE_DISPLAY_CANVASCOPY_H
#define TIKKO_CORE_DISPLAY_CANVASCOPY_H

// A rectangle of pixels; w or h 0 is no area.
struct PixelArea {
  int x, y, w, h;
};

// The smallest rectangle holding every pixel in which the two pictures of
// width x height differ (no area when they are equal).
PixelArea ChangedArea(const unsigned char* const* now, const unsigned char* const* shown, int width,
                      int height);
// Copies the area of source into target, every pixel a square of scale x scale
// with its top-left corner at (scale * x, scale * y).
void ScaleArea(const unsigned char* const* source, const PixelArea& area, int scale,
               unsigned char* const* target);

#endif
