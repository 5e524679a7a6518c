/*
 * Walks the bytes of a datafile from header to last object and checks that each size read lies
 * within the bytes that remain, without loading or building any object. DatafileIsComplete checks
 * the header, then ObjectsFit and ObjectFits call each other to go down into nested datafiles. A
 * Reader is the shared position: passed by reference it moves on, passed by value it lets a
 * content check look ahead without moving its caller.
 */
#include "shell/datacheck.h"

#include <cstdio>
#include <vector>

namespace {

struct Reader {
  const unsigned char* p;
  size_t left;
};

// Compares n with what is left before moving, so the pointer cannot pass the end. On failure the
// reader stays where it was; a null at just skips.
bool Take(Reader& r, size_t n, const unsigned char** at) {
  if (n > r.left) return false;
  if (at) *at = r.p;
  r.p += n;
  r.left -= n;
  return true;
}

bool Get32(Reader& r, unsigned* v) {
  const unsigned char* b;
  if (!Take(r, 4, &b)) return false;
  *v = ((unsigned)b[0] << 24) | ((unsigned)b[1] << 16) | ((unsigned)b[2] << 8) | b[3];
  return true;
}

// The high byte comes first and the value is signed: FF E0 reads as -32, a depth that
// BytesPerPixel knows.
bool Get16(Reader& r, int* v) {
  const unsigned char* b;
  if (!Take(r, 2, &b)) return false;
  *v = (short)((b[0] << 8) | b[1]);
  return true;
}

// Packs four characters in the byte order of Get32, so the results compare directly. Short names
// need their trailing blank, as in "BMP ".
unsigned Id(const char* c) {
  return ((unsigned)(unsigned char)c[0] << 24) | ((unsigned)(unsigned char)c[1] << 16) |
         ((unsigned)(unsigned char)c[2] << 8) | (unsigned char)c[3];
}

int BytesPerPixel(int bits) {
  switch (bits) {
    case 8: return 1;
    case 15: case 16: return 2;
    case 24: return 3;
    case 32: case -32: return 4;
    default: return 0;
  }
}

bool PictureFits(Reader r, bool rle) {
  int bits, w, h;
  if (!Get16(r, &bits) || !Get16(r, &w) || !Get16(r, &h)) return false;
  if (w < 0 || h < 0 || !BytesPerPixel(bits)) return false;
  if (rle) {
    unsigned size;
    return Get32(r, &size) && size <= r.left;
  }
  // The cast comes first so that the product is formed in size_t; a large w * h * 4 would overflow
  // an int.
  return (size_t)w * h * BytesPerPixel(bits) <= r.left;
}

bool SampleFits(Reader r) {
  int bits, freq;
  unsigned len;
  if (!Get16(r, &bits) || !Get16(r, &freq) || !Get32(r, &len)) return false;
  // Negative bits mean two channels: -16 with a length of 1000 needs 4000 bytes.
  int channels = bits < 0 ? 2 : 1, absBits = bits < 0 ? -bits : bits;
  if (absBits != 8 && absBits != 16) return false;
  return (size_t)len * channels * (absBits / 8) <= r.left;
}

bool FontFits(Reader r) {
  int format, ranges;
  if (!Get16(r, &format) || format != 0 || !Get16(r, &ranges) || ranges < 0) return false;
  for (int i = 0; i < ranges; i++) {
    const unsigned char* mono;
    unsigned first, last;
    if (!Take(r, 1, &mono) || !Get32(r, &first) || !Get32(r, &last)) return false;
    if (last < first || last - first > 0x10ffff) return false;
    for (unsigned c = first; c <= last; c++) {
      int w, h;
      if (!Get16(r, &w) || !Get16(r, &h) || w < 0 || h < 0) return false;
      // One-bit glyphs pad each row to whole bytes: 10 by 12 takes 24 bytes, against 120 at one
      // byte a pixel.
      size_t bytes = *mono == 1 ? (size_t)((w + 7) / 8) * h : (size_t)w * h;
      if (!Take(r, bytes, nullptr)) return false;
    }
  }
  return true;
}

bool ObjectsFit(Reader& r, unsigned count, int depth);

bool ObjectFits(Reader& r, int depth) {
  unsigned type;
  for (;;) {  // properties come first
    if (!Get32(r, &type)) return false;
    if (type != Id("prop")) break;
    unsigned propType, propSize;
    if (!Get32(r, &propType) || !Get32(r, &propSize) || !Take(r, propSize, nullptr)) return false;
  }
  unsigned stored, expanded;
  // Differing sizes mark a packed object, which is refused.
  if (!Get32(r, &stored) || !Get32(r, &expanded) || stored != expanded) return false;
  // Limited to this object's own bytes, so a size inside it cannot reach into the next object.
  Reader inner{r.p, stored};
  if (!Take(r, stored, nullptr)) return false;
  if (type == Id("BMP ")) return PictureFits(inner, false);
  if (type == Id("RLE ")) return PictureFits(inner, true);
  if (type == Id("SAMP")) return SampleFits(inner);
  if (type == Id("PAL ")) return stored >= 1024;
  if (type == Id("FONT")) return FontFits(inner);
  if (type == Id("FILE")) {
    unsigned count;
    // The depth limit bounds the recursion, however deeply the file nests.
    return depth < 8 && Get32(inner, &count) && ObjectsFit(inner, count, depth + 1);
  }
  return true;  // plain data and kinds the game never reads
}

// An overstated count ends at the first object for which the bytes run out; a count of 0 passes.
bool ObjectsFit(Reader& r, unsigned count, int depth) {
  for (unsigned i = 0; i < count; i++)
    if (!ObjectFits(r, depth)) return false;
  return true;
}

}  // namespace

int DatafileIsComplete(const unsigned char* bytes, size_t size) {
  Reader r{bytes, size};
  unsigned pack, magic, count;
  if (!Get32(r, &pack) || pack != Id("slh.") || !Get32(r, &magic) || magic != Id("ALL.")) return 0;
  if (!Get32(r, &count)) return 0;
  return ObjectsFit(r, count, 0) ? 1 : 0;
}

// An empty file gives size 0 and fails at the first Get32, before any byte is read.
int DatafileFileIsComplete(const char* path) {
  FILE* f = std::fopen(path, "rb");
  if (!f) return 0;
  std::vector<unsigned char> bytes;
  unsigned char chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.insert(bytes.end(), chunk, chunk + n);
  std::fclose(f);
  return DatafileIsComplete(bytes.data(), bytes.size());
}
