// Writes an Allegro 4 datafile byte by byte: the uncompressed packfile magic,
// the datafile magic, the object count and every object with a NAME
// property. Allegro's datafile integers are big-endian.
#ifndef TIKKO_MAKEDAT_DATAFILE_H
#define TIKKO_MAKEDAT_DATAFILE_H

#include <string>
#include <vector>

#include "core/resources/colortables.h"

struct BITMAP;

typedef std::vector<unsigned char> Bytes;

struct DatObject {
  unsigned type;  // four-character type id, e.g. DatType("BMP ")
  std::string name;
  Bytes data;
};

// One glyph of a monochrome font: rows of (width + 7) / 8 bytes, the
// leftmost pixel in the high bit.
struct MonoGlyph {
  int width, height;
  Bytes rows;
};

unsigned DatType(const char* fourChars);
void PutBigEndian16(Bytes& out, int value);
void PutBigEndian32(Bytes& out, unsigned value);

DatObject MakeBitmapObject(const std::string& name, BITMAP* picture);
DatObject MakeRleSpriteObject(const std::string& name, BITMAP* picture);
DatObject MakePaletteObject(const std::string& name, const PaletteColour* palette);
DatObject MakeRawObject(const std::string& name, const unsigned char* bytes, int count);
// 16-bit mono sample; values -32768..32767, stored the way Allegro keeps
// them (unsigned, offset by 0x8000).
DatObject MakeSampleObject(const std::string& name, int frequency,
                           const std::vector<short>& values);
// Glyphs for the characters first, first + 1, ... in one range.
DatObject MakeMonoFontObject(const std::string& name, int first,
                             const std::vector<MonoGlyph>& glyphs);

// Serialises the whole file; returns 0 on success, -1 when it cannot be
// written.
Bytes EncodeDatafile(const std::vector<DatObject>& objects);
int WriteDatafile(const char* path, const std::vector<DatObject>& objects);

#endif
