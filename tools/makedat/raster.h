// A small shape painter for the generated pictures. Shapes are painted as
// region numbers into a Canvas; rendering then gives every region its
// material with a one-pixel dark outline, a light upper-left edge and a
// darker lower-right edge, so every part has the same bevelled look.
// Coordinates are floats; pixel (x, y) covers x..x+1, y..y+1.
#ifndef TIKKO_MAKEDAT_RASTER_H
#define TIKKO_MAKEDAT_RASTER_H

#include <vector>

struct BITMAP;

struct Canvas {
  int w, h;
  std::vector<int> region;  // 0 = empty
};

struct Material {
  int outline, dark, mid, light, glint;
};

struct Point {
  float x, y;
};

Canvas MakeCanvas(int w, int h);
int RegionAt(const Canvas& c, int x, int y);  // 0 outside

void FillCircle(Canvas& c, float cx, float cy, float r, int id);
void FillRing(Canvas& c, float cx, float cy, float inner, float outer, int id);
void FillRect(Canvas& c, float x0, float y0, float x1, float y1, int id);
void FillCapsule(Canvas& c, float x0, float y0, float x1, float y1, float radius, int id);
void FillPolygon(Canvas& c, const Point* points, int count, int id);
// Replaces one region number by another where a second canvas is set.
void Stamp(Canvas& c, const Canvas& shape, int id);
// Quarter turns clockwise (square canvases only).
Canvas Rotated(const Canvas& c, int quarterTurns);
Canvas MirroredX(const Canvas& c);

// Materials are indexed by region number; materials[0] is unused.
void RenderCanvas(const Canvas& c, const Material* materials, BITMAP* target, int ox, int oy);
// A band of palette shades as a material (darkest shade first).
Material BandMaterial(int first, int count);

// A shaded ball lit from the upper left, outlined in the ink colour.
void PaintBall(BITMAP* target, float cx, float cy, float radius, int bandFirst, int bandCount);

#endif
