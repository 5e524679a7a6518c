// Writing a datafile byte by byte.
#include "datafile.h"

#include <allegro.h>
#include <cstdio>

// Packs pictures, palettes, samples, fonts and raw bytes into typed records held in memory, then
// strings the records into one file image. Each maker fills an object's data with just the payload
// of its type, so names and sizes are added later, when EncodeDatafile walks the list. Fields
// carry no tags, so the order of the Put calls is the file format itself. Type ids hold their
// first character in the top byte: "BMP " becomes 0x424D5020, which written big-endian reads as
// the same four letters in the file.
unsigned DatType(const char* c) {
  return ((unsigned)(unsigned char)c[0] << 24) | ((unsigned)(unsigned char)c[1] << 16) |
         ((unsigned)(unsigned char)c[2] << 8) | (unsigned)(unsigned char)c[3];
}

// Keeps only the low 16 bits: 300 goes out as 01 2C, but 65536 would go out as 0.
void PutBigEndian16(Bytes& out, int value) {
  out.push_back((unsigned char)((value >> 8) & 0xff));
  out.push_back((unsigned char)(value & 0xff));
}

void PutBigEndian32(Bytes& out, unsigned value) {
  out.push_back((unsigned char)(value >> 24));
  out.push_back((unsigned char)(value >> 16));
  out.push_back((unsigned char)(value >> 8));
  out.push_back((unsigned char)value);
}

// The leading 8 is the colour depth in bits, so a picture passed here must be an 8-bit one with a
// byte for each pixel.
static void PutPictureHeader(Bytes& out, BITMAP* picture) {
  PutBigEndian16(out, 8);
  PutBigEndian16(out, picture->w);
  PutBigEndian16(out, picture->h);
}

DatObject MakeBitmapObject(const std::string& name, BITMAP* picture) {
  DatObject object{DatType("BMP "), name, {}};
  PutPictureHeader(object.data, picture);
  for (int y = 0; y < picture->h; y++)
    for (int x = 0; x < picture->w; x++) object.data.push_back((unsigned char)getpixel(picture, x, y));
  return object;
}

// Allegro's own encoder gives the run-length bytes of an 8-bit sprite:
// signed counts, positive for solid runs, negative for skips, 0 ends a row.
DatObject MakeRleSpriteObject(const std::string& name, BITMAP* picture) {
  DatObject object{DatType("RLE "), name, {}};
  RLE_SPRITE* sprite = get_rle_sprite(picture);
  PutPictureHeader(object.data, picture);
  // Encoded rows differ in length, so a reader can't work out the byte count from width and height
  // and needs it here.
  PutBigEndian32(object.data, (unsigned)sprite->size);
  const unsigned char* bytes = (const unsigned char*)sprite->dat;
  object.data.insert(object.data.end(), bytes, bytes + sprite->size);
  destroy_rle_sprite(sprite);
  return object;
}

DatObject MakePaletteObject(const std::string& name, const PaletteColour* palette) {
  DatObject object{DatType("PAL "), name, {}};
  // An entry takes four bytes, the last one filler, which makes 1024 in all; the caller must
  // supply 256 colours.
  for (int i = 0; i < 256; i++) {
    object.data.push_back(palette[i].r);
    object.data.push_back(palette[i].g);
    object.data.push_back(palette[i].b);
    object.data.push_back(0);
  }
  return object;
}

DatObject MakeRawObject(const std::string& name, const unsigned char* bytes, int count) {
  DatObject object{DatType("DATA"), name, {}};
  object.data.assign(bytes, bytes + count);
  return object;
}

// Allegro reads 16-bit sample words low byte first.
DatObject MakeSampleObject(const std::string& name, int frequency,
                           const std::vector<short>& values) {
  DatObject object{DatType("SAMP"), name, {}};
  PutBigEndian16(object.data, 16);
  PutBigEndian16(object.data, frequency);
  // The length counts samples, not bytes: 1000 values give 1000 here and 2000 bytes below.
  PutBigEndian32(object.data, (unsigned)values.size());
  for (short v : values) {
    // Moves the signed range up to start at zero: -32768 becomes 0, silence becomes 0x8000 and
    // 32767 becomes 0xFFFF.
    unsigned stored = (unsigned)(v + 0x8000) & 0xffff;
    object.data.push_back((unsigned char)(stored & 0xff));
    object.data.push_back((unsigned char)(stored >> 8));
  }
  return object;
}

DatObject MakeMonoFontObject(const std::string& name, int first,
                             const std::vector<MonoGlyph>& glyphs) {
  DatObject object{DatType("FONT"), name, {}};
  PutBigEndian16(object.data, 0);  // the range-based font format
  PutBigEndian16(object.data, 1);  // one range
  object.data.push_back(1);        // monochrome glyphs
  PutBigEndian32(object.data, (unsigned)first);
  // The end of the range is inclusive: 95 glyphs from 32 end at 126.
  PutBigEndian32(object.data, (unsigned)(first + (int)glyphs.size() - 1));
  for (const MonoGlyph& g : glyphs) {
    PutBigEndian16(object.data, g.width);
    PutBigEndian16(object.data, g.height);
    // No row length is stored, so the bytes must number exactly (width + 7) / 8 * height or the
    // glyphs after this one are misread.
    object.data.insert(object.data.end(), g.rows.begin(), g.rows.end());
  }
  return object;
}

static void PutProperty(Bytes& out, const char* type, const std::string& text) {
  PutBigEndian32(out, DatType("prop"));
  PutBigEndian32(out, DatType(type));
  PutBigEndian32(out, (unsigned)text.size());
  out.insert(out.end(), text.begin(), text.end());
}

Bytes EncodeDatafile(const std::vector<DatObject>& objects) {
  Bytes out;
  PutBigEndian32(out, DatType("slh."));
  PutBigEndian32(out, DatType("ALL."));
  PutBigEndian32(out, (unsigned)objects.size());
  for (const DatObject& object : objects) {
    // Properties come before the object they belong to.
    PutProperty(out, "NAME", object.name);
    PutBigEndian32(out, object.type);
    PutBigEndian32(out, (unsigned)object.data.size());  // stored size
    PutBigEndian32(out, (unsigned)object.data.size());  // positive: not compressed
    out.insert(out.end(), object.data.begin(), object.data.end());
  }
  return out;
}

int WriteDatafile(const char* path, const std::vector<DatObject>& objects) {
  Bytes bytes = EncodeDatafile(objects);
  FILE* file = std::fopen(path, "wb");
  if (!file) return -1;
  size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file);
  // Buffered bytes may reach the disk only on closing, so a full disk can first show up here.
  int closed = std::fclose(file);
  return (written == bytes.size() && closed == 0) ? 0 : -1;
}
