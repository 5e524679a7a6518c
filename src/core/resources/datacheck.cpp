// The game's own checked reader of the library's datafiles.
#include "core/resources/datacheck.h"

#include "core/model/safefile.h"
#include "core/resources/lzss.h"

namespace {

// Numbers in a datafile are big-endian.
struct Reader {
  // The unread part of a buffer it does not own. Passing it by value lets a function read ahead
  // without moving the caller's place; passing it by reference moves it.
  const unsigned char* p;
  size_t left;
};

// Every read goes through here, so p never passes the end of the buffer. When too few bytes are
// left nothing moves; a null at just skips the bytes.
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

// The value is signed: bytes ff f8 give -8. ReadSample relies on the sign, and picture sizes above
// 32767 come out negative and are refused.
bool Get16(Reader& r, int* v) {
  const unsigned char* b;
  if (!Take(r, 2, &b)) return false;
  *v = (short)((b[0] << 8) | b[1]);
  return true;
}

bool Get8(Reader& r, int* v) {
  const unsigned char* b;
  if (!Take(r, 1, &b)) return false;
  *v = b[0];
  return true;
}

// Packs four characters the way Get32 reads them, so "slh." is 0x736c682e. The array type makes a
// tag of any other length fail to compile.
constexpr unsigned Id(const char (&c)[5]) {
  return ((unsigned)(unsigned char)c[0] << 24) | ((unsigned)(unsigned char)c[1] << 16) |
         ((unsigned)(unsigned char)c[2] << 8) | (unsigned char)c[3];
}

// Kinds the library itself would build but the game never uses, and the end
// marker, which the library's loader takes for a kind of its own.
const unsigned RefusedKinds[] = {Id("FILE"), Id("CMP "), Id("XCMP"), Id("MIDI"),
                                 Id("PAT "), Id("FLIC"), 0xffffffffu};

// The highest Unicode code point.
const int MaxCharacter = 0x10ffff;
const size_t ObjectCost = 64;           // a table entry and the library's record
const size_t LineCost = 16;             // a row pointer and its share of the record

// Keeps the sum of everything the builder will allocate within the limit.
struct Budget {
  size_t used;
  // used never exceeds the limit, so the subtraction cannot wrap, while adding bytes to used first
  // might.
  bool Spend(size_t bytes) {
    if (bytes > MaxDatafileBuiltBytes - used) return false;
    used += bytes;
    return true;
  }
};

bool PictureHeader(Reader& r, DatafileObject* o) {
  int bits;
  if (!Get16(r, &bits) || !Get16(r, &o->width) || !Get16(r, &o->height)) return false;
  return bits == 8 && o->width > 0 && o->height > 0;
}

// o->data points into the buffer being read, nothing is copied. A 320 x 200 picture costs 64 + 200
// x 16 + 64000 = 67264 bytes of the budget.
bool ReadBitmap(Reader r, DatafileObject* o, Budget* budget) {
  if (!PictureHeader(r, o)) return false;
  size_t pixels = (size_t)o->width * o->height;
  if (!budget->Spend(ObjectCost + (size_t)o->height * LineCost + pixels)) return false;
  o->data = r.p;
  o->size = pixels;
  return Take(r, pixels, nullptr);
}

// Every row is runs of signed counts: positive solid runs with their pixels,
// negative skips, 0 ending the row; no row may be wider than the sprite.
bool ReadRleSprite(Reader r, DatafileObject* o, Budget* budget) {
  unsigned size;
  if (!PictureHeader(r, o) || !Get32(r, &size)) return false;
  // runs is bounded by the stated size alone; the Take on the next line must succeed before
  // anything is read through it.
  Reader runs{r.p, size};
  if (!Take(r, size, nullptr) || !budget->Spend(ObjectCost + size)) return false;
  o->data = runs.p;
  o->size = size;
  for (int y = 0; y < o->height; y++) {
    int x = 0;
    for (;;) {
      const unsigned char* b;
      if (!Take(runs, 1, &b)) return false;
      // In a sprite 8 wide, the bytes 3 a b c, fd, 0 are three solid pixels, a skip of three (fd
      // is -3) and the row's end, with x at 6. A row may end short of the width.
      int count = (signed char)*b;
      if (count == 0) break;
      x += count > 0 ? count : -count;
      if (x > o->width) return false;
      if (count > 0 && !Take(runs, (size_t)count, nullptr)) return false;
    }
  }
  return true;
}

bool ReadSample(Reader r, DatafileObject* o, Budget* budget) {
  int bits, frequency;
  if (!Get16(r, &bits) || !Get16(r, &frequency) || !Get32(r, &o->length)) return false;
  // A negative bit count marks a stereo sample: -16 is 16 bits in two channels.
  o->stereo = bits < 0;
  o->sampleBits = bits < 0 ? -bits : bits;
  // Get16 turns 44100 into -21436; the mask brings it back.
  o->frequency = frequency & 0xffff;  // stored unsigned
  if ((o->sampleBits != 8 && o->sampleBits != 16) || o->frequency == 0 || o->length == 0)
    return false;
  // length counts sampling moments, not bytes: 1000 of them in 16-bit stereo take 1000 x 2 x 2 =
  // 4000 bytes.
  size_t bytes = (size_t)o->length * (o->stereo ? 2 : 1) * (o->sampleBits / 8);
  if (o->length > MaxDatafileUnpackedBytes || !budget->Spend(ObjectCost + bytes)) return false;
  o->data = r.p;
  o->size = bytes;
  return Take(r, bytes, nullptr);
}

bool ReadPalette(Reader r, DatafileObject* o, Budget* budget) {
  const int PaletteBytes = 1024;  // 256 times red, green, blue (0..63) and a pad
  if (!Take(r, PaletteBytes, &o->data) || !budget->Spend(ObjectCost + PaletteBytes)) return false;
  o->size = PaletteBytes;
  // The fourth byte of each entry is the pad and may hold anything.
  for (int i = 0; i < PaletteBytes; i++)
    if (i % 4 != 3 && o->data[i] > 63) return false;
  return true;
}

// Takes the reader by reference, because the glyphs of a range lie one after another and the next
// one starts where this one ends.
bool ReadGlyph(Reader& r, int mono, DatafileGlyph* g, Budget* budget) {
  if (!Get16(r, &g->width) || !Get16(r, &g->height)) return false;
  // A monochrome glyph may be empty, a coloured one may not. Negative sizes must be gone before
  // the casts to size_t below.
  if (mono ? g->width < 0 || g->height < 0 : g->width <= 0 || g->height <= 0) return false;
  // Monochrome rows hold one bit per pixel in whole bytes, so a width of 9 takes 2 bytes; coloured
  // rows hold one byte per pixel.
  size_t rowBytes = mono ? (size_t)(g->width + 7) / 8 : (size_t)g->width;
  size_t bytes = rowBytes * g->height;
  size_t cost = ObjectCost + bytes + (mono ? 0 : (size_t)g->height * LineCost);
  return budget->Spend(cost) && Take(r, bytes, &g->pixels);
}

// The range-based font format, with at least one range, every range of the
// same kind of glyph.
bool ReadFont(Reader r, DatafileObject* o, Budget* budget) {
  int format, rangeCount;
  if (!Get16(r, &format) || format != 0 || !Get16(r, &rangeCount) || rangeCount <= 0) return false;
  o->fontHeight = 0;
  for (int i = 0; i < rangeCount; i++) {
    int mono;
    unsigned first, last;
    if (!Get8(r, &mono) || !Get32(r, &first) || !Get32(r, &last)) return false;
    mono = mono != 0;  // the library takes any nonzero flag for monochrome
    if (i == 0) o->mono = mono;
    // first <= last keeps the count below from wrapping, and the upper bound lets the loop over c
    // come to an end.
    if (mono != o->mono || first > last || last > (unsigned)MaxCharacter) return false;
    // The whole glyph table is charged before any glyph is read, so a range too large for the
    // budget fails at once.
    if (!budget->Spend(ObjectCost + (size_t)(last - first + 1) * sizeof(DatafileGlyph))) return false;
    o->ranges.push_back(DatafileFontRange{(int)first, (int)last, {}});
    DatafileFontRange& range = o->ranges.back();
    for (unsigned c = first; c <= last; c++) {
      DatafileGlyph glyph;
      if (!ReadGlyph(r, mono, &glyph, budget)) return false;
      range.glyphs.push_back(glyph);
      // The font is as high as its tallest glyph over all ranges.
      if (glyph.height > o->fontHeight) o->fontHeight = glyph.height;
    }
  }
  return true;
}

struct KindReader {
  unsigned type;
  int kind;
  bool (*read)(Reader content, DatafileObject* o, Budget* budget);
};

// A new kind needs a row here; without one its objects are passed on as raw bytes.
const KindReader KindReaders[] = {
    {Id("BMP "), DatKindBitmap, ReadBitmap},   {Id("RLE "), DatKindRleSprite, ReadRleSprite},
    {Id("SAMP"), DatKindSample, ReadSample},   {Id("PAL "), DatKindPalette, ReadPalette},
    {Id("FONT"), DatKindFont, ReadFont},
};

// Refused kinds are tested first, since an unknown type is otherwise accepted as raw data. Readers
// may leave o half filled on failure; ReadDatafileBytes then empties the whole result.
bool ReadContent(unsigned type, Reader content, DatafileObject* o, Budget* budget) {
  for (unsigned refused : RefusedKinds)
    if (type == refused) return false;
  o->type = type;
  for (const KindReader& reader : KindReaders) {
    if (type != reader.type) continue;
    o->kind = reader.kind;
    return reader.read(content, o, budget);
  }
  o->kind = DatKindRaw;
  o->data = content.p;
  o->size = content.left;
  return budget->Spend(ObjectCost + content.left);
}

// Properties first (skipped), then the kind and the two sizes: equal for a
// plain object, the negated unpacked size for a packed one.
bool ReadObject(Reader& r, DatafileContents* contents, size_t* unpackedLeft, Budget* budget) {
  unsigned type;
  for (;;) {
    if (!Get32(r, &type)) return false;
    if (type != Id("prop")) break;
    unsigned propType, propSize;
    if (!Get32(r, &propType) || !Get32(r, &propSize) || !Take(r, propSize, nullptr)) return false;
  }
  unsigned stored, expandedField;
  const unsigned char* at;
  if (!Get32(r, &stored) || !Get32(r, &expandedField) || !Take(r, stored, &at)) return false;
  Reader content{at, stored};
  int expanded = (int)expandedField;
  // A size field of fffffc00 is -1024: the stored bytes must unpack to exactly 1024.
  if (expanded < 0) {
    // unpackedLeft is shared by all objects and by the packing of the whole file, so many small
    // packed objects cannot add up to more than the limit.
    if (expanded == (int)0x80000000u || (size_t)-(long long)expanded > *unpackedLeft) return false;
    size_t want = (size_t)-(long long)expanded;
    std::vector<unsigned char> bytes;
    if (!UnpackLzss(at, stored, want, &bytes) || bytes.size() != want) return false;
    *unpackedLeft -= want;
    contents->objectBytes.push_back(std::move(bytes));
    // The content is taken from the buffer at its final place in objectBytes, because the object
    // will keep pointers into it.
    content = Reader{contents->objectBytes.back().data(), want};
  } else if (expandedField != stored) {
    return false;
  }
  contents->objects.push_back(DatafileObject{});
  return ReadContent(type, content, &contents->objects.back(), budget);
}

}  // namespace

// In a file that is not packed as a whole, plain objects point straight into bytes, so the caller
// must keep bytes alive as long as contents. Copying contents would leave the copy's objects
// pointing into the first one's buffers.
int ReadDatafileBytes(const unsigned char* bytes, size_t size, DatafileContents* contents) {
  *contents = DatafileContents{};
  Reader r{bytes, size};
  unsigned pack, magic, count;
  if (!Get32(r, &pack)) return 0;
  size_t unpackedLeft = MaxDatafileUnpackedBytes;
  if (pack == Id("slh!")) {  // the rest of the file is packed
    if (!UnpackLzss(r.p, r.left, unpackedLeft, &contents->unpacked)) return 0;
    unpackedLeft -= contents->unpacked.size();
    r = Reader{contents->unpacked.data(), contents->unpacked.size()};
  } else if (pack != Id("slh.")) {
    return 0;
  }
  if (!Get32(r, &magic) || magic != Id("ALL.") || !Get32(r, &count)) return 0;
  // The count comes from the file, so it is limited before memory is reserved for it.
  if (count > MaxDatafileObjects) return 0;
  contents->objects.reserve(count);
  contents->objectBytes.reserve(count);  // objects point into these buffers
  Budget budget{0};
  for (unsigned i = 0; i < count; i++) {
    if (!ReadObject(r, contents, &unpackedLeft, &budget)) {
      *contents = DatafileContents{};
      return 0;
    }
  }
  return 1;
}

// Runs the full reader and throws the result away, so a file passes here exactly when
// ReadDatafileBytes accepts it.
int DatafileIsComplete(const unsigned char* bytes, size_t size) {
  DatafileContents contents;
  return ReadDatafileBytes(bytes, size, &contents);
}

// A missing file, one that is not regular and one above MaxDatafileFileBytes all answer 0, just
// like a damaged one.
int DatafileFileIsComplete(const char* path) {
  std::vector<unsigned char> bytes;
  if (ReadRegularFile(path, MaxDatafileFileBytes, &bytes) != 0) return 0;
  return DatafileIsComplete(bytes.data(), bytes.size());
}
