// Finding what changed on the canvas, and the scaled copy of an area.
#include "core/display/canvascopy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A picture of plain rows.
struct Picture {
  int width, height;
  std::vector<unsigned char> pixels;
  // Pointers into pixels, the row table the tested functions take. A copied Picture would still
  // point at the original's pixels, so pass it by reference.
  std::vector<unsigned char*> rows;
  Picture(int w, int h, unsigned char fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {
    for (int y = 0; y < h; y++) rows.push_back(&pixels[size_t(y) * size_t(w)]);
  }
  unsigned char& at(int x, int y) { return rows[size_t(y)][x]; }
};

PixelArea Changed(Picture& now, Picture& shown) {
  return ChangedArea(now.rows.data(), shown.rows.data(), now.width, now.height);
}

void ExpectArea(const PixelArea& a, int x, int y, int w, int h) {
  EXPECT_EQ(a.x, x);
  EXPECT_EQ(a.y, y);
  EXPECT_EQ(a.w, w);
  EXPECT_EQ(a.h, h);
}

TEST(CanvasCopy, EqualPicturesHaveNoChangedArea) {
  Picture now(640, 480, 7), shown(640, 480, 7);
  // With no change the size is zero; the position is left unchecked.
  PixelArea a = Changed(now, shown);
  EXPECT_EQ(a.w, 0);
  EXPECT_EQ(a.h, 0);
}

TEST(CanvasCopy, TheChangedAreaHoldsEveryChangedPixelAndNoMore) {
  // Different pixels may set different edges: (10, 20) and (30, 5) span x 10 to 30 and y 5 to 20,
  // which makes 21 by 16.
  const struct {
    std::vector<std::pair<int, int>> changed;
    int x, y, w, h;
  } cases[] = {
      {{{0, 0}}, 0, 0, 1, 1},
      {{{639, 479}}, 639, 479, 1, 1},
      {{{10, 20}, {30, 5}}, 10, 5, 21, 16},
      {{{100, 100}, {5, 300}, {600, 200}}, 5, 100, 596, 201},
      {{{0, 479}, {639, 0}}, 0, 0, 640, 480},
  };
  for (const auto& c : cases) {
    Picture now(640, 480, 3), shown(640, 480, 3);
    for (auto& p : c.changed) now.at(p.first, p.second) = 200;
    PixelArea a = Changed(now, shown);
    ExpectArea(a, c.x, c.y, c.w, c.h);
  }
}

TEST(CanvasCopy, AScaledAreaMakesEveryPixelASquareAndLeavesTheRestAlone) {
  Picture source(4, 3);
  // Gives each pixel its own value, from 1 to 24, so a misplaced one shows and none equals the
  // target's fill of 255.
  for (int y = 0; y < 3; y++)
    for (int x = 0; x < 4; x++) source.at(x, y) = static_cast<unsigned char>(10 * y + x + 1);
  for (int scale : {1, 2, 3, 5}) {
    Picture target(4 * scale, 3 * scale, 255);
    PixelArea area = {1, 1, 2, 2};
    ScaleArea(source.rows.data(), area, scale, target.rows.data());
    for (int y = 0; y < 3 * scale; y++)
      for (int x = 0; x < 4 * scale; x++) {
        // The area keeps its place on the scaled canvas instead of moving to the corner: at scale
        // 3, source columns 1 and 2 land on target columns 3 to 8.
        int cx = x / scale, cy = y / scale;
        bool inside = cx >= 1 && cx < 3 && cy >= 1 && cy < 3;
        EXPECT_EQ(target.at(x, y), inside ? source.at(cx, cy) : 255) << scale << " " << x << "," << y;
      }
  }
}

TEST(CanvasCopy, NoAreaCopiesNothing) {
  Picture source(2, 2, 9), target(4, 4, 1);
  // An empty area and a scale of 0 must each leave the target untouched.
  ScaleArea(source.rows.data(), {0, 0, 0, 0}, 2, target.rows.data());
  ScaleArea(source.rows.data(), {0, 0, 2, 2}, 0, target.rows.data());
  for (unsigned char p : target.pixels) EXPECT_EQ(p, 1);
}

}  // namespace
