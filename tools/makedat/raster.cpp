// The shape painter and renderer of the generated pictures.
#include "raster.h"

#include <allegro.h>
#include <cmath>

#include "palette.h"

// Paints shapes as region numbers into a grid and turns the grid into palette pixels. A new canvas
// starts empty, the Fill functions set their number on the pixels they cover, so later shapes
// replace earlier ones, and rotation or mirroring moves the numbers about. RenderCanvas comes
// last: it compares a pixel with its neighbours to choose a shade from the region's material.
// PaintBall shades a ball straight into a bitmap and uses no canvas.
Canvas MakeCanvas(int w, int h) { return Canvas{w, h, std::vector<int>(w * h, 0)}; }

// Reading 0 beyond the border makes a shape that runs off the canvas get an outline where it is
// cut.
int RegionAt(const Canvas& c, int x, int y) {
  if (x < 0 || y < 0 || x >= c.w || y >= c.h) return 0;
  return c.region[y * c.w + x];
}

// Tests pixel centres over the whole canvas, so parts of a shape outside it are simply dropped.
template <typename Inside>
static void FillWhere(Canvas& c, int id, Inside inside) {
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++)
      if (inside(x + 0.5f, y + 0.5f)) c.region[y * c.w + x] = id;
}

void FillCircle(Canvas& c, float cx, float cy, float r, int id) {
  FillWhere(c, id, [=](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; });
}

void FillRing(Canvas& c, float cx, float cy, float inner, float outer, int id) {
  FillWhere(c, id, [=](float x, float y) {
    float d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
    return d >= inner && d <= outer;
  });
}

void FillRect(Canvas& c, float x0, float y0, float x1, float y1, int id) {
  FillWhere(c, id, [=](float x, float y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; });
}

void FillCapsule(Canvas& c, float x0, float y0, float x1, float y1, float radius, int id) {
  float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  FillWhere(c, id, [=](float x, float y) {
    // Nearest point on the segment, 0 at one end and 1 at the other; clamping it gives the round
    // ends. Equal end points leave a plain disc.
    float t = len2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / len2 : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    float px = x0 + t * dx - x, py = y0 + t * dy - y;
    return px * px + py * py <= radius * radius;
  });
}

// Even-odd rule, so any simple polygon works.
void FillPolygon(Canvas& c, const Point* p, int n, int id) {
  FillWhere(c, id, [=](float x, float y) {
    bool inside = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
      // Just edges whose ends lie on opposite sides of y count, which also keeps the divisor below
      // from being zero.
      if ((p[i].y > y) != (p[j].y > y) &&
          x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
        inside = !inside;
    }
    return inside;
  });
}

void Stamp(Canvas& c, const Canvas& shape, int id) {
  for (int i = 0; i < c.w * c.h && i < shape.w * shape.h; i++)
    if (shape.region[i]) c.region[i] = id;
}

Canvas Rotated(const Canvas& c, int quarterTurns) {
  Canvas out = c;
  // Negative turns work too: -1 becomes 3.
  for (int t = 0; t < ((quarterTurns % 4) + 4) % 4; t++) {
    Canvas src = out;
    for (int y = 0; y < c.h; y++)
      for (int x = 0; x < c.w; x++)  // clockwise: source (x, y) goes to (h-1-y, x)
        out.region[x * c.w + (c.h - 1 - y)] = src.region[y * c.w + x];
  }
  return out;
}

Canvas MirroredX(const Canvas& c) {
  Canvas out = c;
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) out.region[y * c.w + x] = c.region[y * c.w + (c.w - 1 - x)];
  return out;
}

static bool IsEdge(const Canvas& c, int x, int y) {
  int id = RegionAt(c, x, y);
  if (!id) return false;
  return RegionAt(c, x - 1, y) != id || RegionAt(c, x + 1, y) != id ||
         RegionAt(c, x, y - 1) != id || RegionAt(c, x, y + 1) != id;
}

void RenderCanvas(const Canvas& c, const Material* materials, BITMAP* target, int ox, int oy) {
  for (int y = 0; y < c.h; y++)
    for (int x = 0; x < c.w; x++) {
      int id = RegionAt(c, x, y);
      if (!id) continue;
      const Material& m = materials[id];
      int colour;
      // The outline wins over light and light over dark: across a strip 15 wide the columns are
      // outline, light, eleven mid, dark, outline.
      if (IsEdge(c, x, y))
        colour = m.outline;
      else if (IsEdge(c, x - 1, y) || IsEdge(c, x, y - 1) || IsEdge(c, x - 1, y - 1))
        colour = m.light;
      else if (IsEdge(c, x + 1, y) || IsEdge(c, x, y + 1) || IsEdge(c, x + 1, y + 1))
        colour = m.dark;
      else
        colour = m.mid;
      putpixel(target, ox + x, oy + y, colour);
    }
}

// Integer steps through the band: 37 with 11 shades gives dark 40, mid 43, light 45 and glint 47.
Material BandMaterial(int first, int count) {
  return Material{ColInk, first + count * 3 / 10, first + count * 11 / 20, first + count * 4 / 5,
                  first + count - 1};
}

void PaintBall(BITMAP* target, float cx, float cy, float radius, int first, int count) {
  int x0 = (int)std::floor(cx - radius - 1), x1 = (int)std::ceil(cx + radius + 1);
  int y0 = (int)std::floor(cy - radius - 1), y1 = (int)std::ceil(cy + radius + 1);
  for (int y = y0; y <= y1; y++)
    for (int x = x0; x <= x1; x++) {
      float dx = (x + 0.5f - cx) / radius, dy = (y + 0.5f - cy) / radius;
      float d2 = dx * dx + dy * dy;
      if (d2 > 1.0f) continue;
      float rim = std::sqrt(d2) * radius;
      if (rim > radius - 1.0f) {
        putpixel(target, x, y, ColInk);
        continue;
      }
      float nz = std::sqrt(1.0f - d2);
      // Light from the upper left and a little in front.
      float light = (-0.55f * dx - 0.6f * dy + 0.58f * nz);
      // The quarter of ambient light keeps shadows off the darkest shades: with 16 shades, t =
      // 0.25 rounds to shade 4.
      float t = 0.25f + 0.75f * (light < 0 ? 0 : light);
      float hx = dx + 0.38f, hy = dy + 0.4f;
      if (hx * hx + hy * hy < 0.05f) t = 1.0f;  // glint
      int shade = (int)(t * (count - 1) + 0.5f);
      putpixel(target, x, y, first + (shade < 0 ? 0 : shade >= count ? count - 1 : shade));
    }
}
