// Reading the graphics library's datafiles without the library's loader,
// which trusts every size and kind in the file. Every field is checked before
// use, packed files and packed objects are unpacked within fixed limits, and
// only the kinds the game uses are accepted: 8-bit bitmaps and RLE sprites,
// fonts, samples, the palette, and plain data (any kind the library does not
// know itself is kept as plain bytes, as the library keeps it). What this
// accepts, the game's builder turns into library objects without further
// checks. No Allegro here.
#ifndef TIKKO_SHELL_DATACHECK_H
#define TIKKO_SHELL_DATACHECK_H

#include <cstddef>
#include <vector>

// Limits that keep any file within a few hundred megabytes and seconds.
constexpr long long MaxDatafileFileBytes = 32LL << 20;
constexpr size_t MaxDatafileUnpackedBytes = 64u << 20;  // the file and its objects unpacked
constexpr size_t MaxDatafileObjects = 4096;
constexpr size_t MaxDatafileBuiltBytes = 96u << 20;     // what the built objects may take

enum DatafileKind { DatKindBitmap, DatKindRleSprite, DatKindFont, DatKindSample, DatKindPalette, DatKindRaw };

struct DatafileGlyph {
  int width, height;
  const unsigned char* pixels;  // mono: rows of (width + 7) / 8 bytes; else width bytes
};

struct DatafileFontRange {
  int first, last;  // character codes, inclusive
  std::vector<DatafileGlyph> glyphs;
};

struct DatafileObject {
  unsigned type;  // the four letters of the stored kind, first letter highest
  int kind;       // DatafileKind
  const unsigned char* data;  // the object's bytes after its little header
  size_t size;                // bytes at data (for raw data the whole object)
  int width, height;          // bitmaps and sprites (8 bits per pixel)
  int sampleBits, stereo, frequency;
  unsigned length;            // sample frames
  int mono;                   // fonts: 1 monochrome glyphs, 0 8-bit glyphs
  int fontHeight;
  std::vector<DatafileFontRange> ranges;
};

struct DatafileContents {
  std::vector<unsigned char> unpacked;  // the file's bytes after unpacking
  std::vector<std::vector<unsigned char>> objectBytes;  // objects packed one by one
  std::vector<DatafileObject> objects;  // pointing into the bytes above or the input
};

// Reads the bytes of a datafile. Answers 1 and fills *contents, or 0 when
// anything is cut, inconsistent, of another kind or beyond the limits. The
// input must outlive *contents.
int ReadDatafileBytes(const unsigned char* bytes, size_t size, DatafileContents* contents);

// 1 when ReadDatafileBytes accepts the bytes, 0 otherwise.
int DatafileIsComplete(const unsigned char* bytes, size_t size);
// The same for a regular file on disk; 0 for anything else.
int DatafileFileIsComplete(const char* path);

#endif
