// Changed areas and scaled copies on plain rows of pixels.
#include "core/display/canvascopy.h"

#include <cstring>

namespace {

bool RowsDiffer(const unsigned char* a, const unsigned char* b, int width) {
  return std::memcmp(a, b, static_cast<size_t>(width)) != 0;
}

}  // namespace

PixelArea ChangedArea(const unsigned char* const* now, const unsigned char* const* shown, int width,
                      int height) {
  // Rows are compared whole first, so pictures that are equal cost one pass and no search by
  // column.
  int top = 0;
  while (top < height && !RowsDiffer(now[top], shown[top], width)) top++;
  if (top == height) return {0, 0, 0, 0};
  // This search needs no lower bound: row top is known to differ, so it stops there at the latest.
  int bottom = height - 1;
  while (!RowsDiffer(now[bottom], shown[bottom], width)) bottom--;
  // These values stand for an empty span, so the first differing row is searched from both sides.
  // With width 10 and changes in columns 3 and 7, left becomes 3 and right 7; later rows then look
  // only at columns 0 to 2 and 9 to 8.
  int left = width, right = -1;
  for (int y = top; y <= bottom; y++) {
    if (!RowsDiffer(now[y], shown[y], width)) continue;
    const unsigned char* a = now[y];
    const unsigned char* b = shown[y];
    // Only the columns outside what is known to have changed need a look.
    for (int x = 0; x < left; x++)
      if (a[x] != b[x]) {
        left = x;
        break;
      }
    for (int x = width - 1; x > right; x--)
      if (a[x] != b[x]) {
        right = x;
        break;
      }
  }
  return {left, top, right - left + 1, bottom - top + 1};
}

void ScaleArea(const unsigned char* const* source, const PixelArea& area, int scale,
               unsigned char* const* target) {
  // Takes the empty area that ChangedArea returns for equal pictures. Nothing else is clipped: the
  // area must lie inside source, and its scaled form inside target.
  if (area.w <= 0 || area.h <= 0 || scale < 1) return;
  const size_t rowBytes = static_cast<size_t>(area.w) * static_cast<size_t>(scale);
  for (int y = area.y; y < area.y + area.h; y++) {
    const unsigned char* from = source[y] + area.x;
    // At scale 3, source pixel (2, 1) starts at column 6 of target row 3.
    unsigned char* first = target[y * scale] + area.x * scale;
    unsigned char* to = first;
    for (int x = 0; x < area.w; x++, to += scale) std::memset(to, from[x], static_cast<size_t>(scale));
    // The first target row is built pixel by pixel and then copied to the scale - 1 rows below it;
    // at scale 1 there is nothing to copy.
    for (int copy = 1; copy < scale; copy++)
      std::memcpy(target[y * scale + copy] + area.x * scale, first, rowBytes);
  }
}
