// Reads arbitrary bytes as a resource file with the game's datafile reader
// and walks everything it accepts the way the builder and the drawing do:
// every pixel, run, glyph and sample byte. Any out-of-bounds access or
// undefined behaviour is a find.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "core/resources/datacheck.h"

namespace {

volatile unsigned Sink;

unsigned SumBytes(const unsigned char* p, size_t n) {
  unsigned sum = 0;
  for (size_t i = 0; i < n; i++) sum += p[i];
  return sum;
}

// Draws the runs of an 8-bit RLE sprite into a row buffer of its width.
void WalkRuns(const DatafileObject& o) {
  const signed char* run = reinterpret_cast<const signed char*>(o.data);
  const signed char* end = run + o.size;
  unsigned char row[32768];
  for (int y = 0; y < o.height; y++) {
    int x = 0;
    for (;;) {
      if (run >= end) abort();
      int count = *run++;
      if (count == 0) break;
      if (count < 0) {
        x -= count;
        continue;
      }
      for (int i = 0; i < count; i++) row[x++] = static_cast<unsigned char>(*run++);
      if (x > o.width) abort();
    }
  }
  Sink = Sink + row[0];
}

void WalkFont(const DatafileObject& o) {
  if (o.ranges.empty()) abort();
  for (const DatafileFontRange& range : o.ranges) {
    if (range.glyphs.size() != static_cast<size_t>(range.last - range.first + 1)) abort();
    for (const DatafileGlyph& g : range.glyphs) {
      size_t row = o.mono ? static_cast<size_t>(g.width + 7) / 8 : static_cast<size_t>(g.width);
      Sink = Sink + SumBytes(g.pixels, row * g.height);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  DatafileContents contents;
  if (!ReadDatafileBytes(data, size, &contents)) return 0;
  for (const DatafileObject& o : contents.objects) {
    switch (o.kind) {
      case DatKindRleSprite: WalkRuns(o); break;
      case DatKindFont: WalkFont(o); break;
      case DatKindBitmap:
        if (o.size != static_cast<size_t>(o.width) * o.height) abort();
        Sink = Sink + SumBytes(o.data, o.size);
        break;
      default: Sink = Sink + SumBytes(o.data, o.size);
    }
  }
  return 0;
}
