// A small PNG encoder (RGBA, stored deflate blocks) and an XPM writer.
#include "iconfiles.h"

#include <allegro.h>
#include <cstdio>

namespace {

// The CRC that PNG chunks use, worked out a byte at a time from a table. The complement at the
// start undoes the one at the end, so passing an earlier result as `crc` carries on over a further
// piece of data.
uint32_t Crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
  static uint32_t table[256];
  // Entry 0 is zero even in a finished table, but entry 1 is not, so it tells whether the table
  // has been built.
  if (table[1] == 0)
    for (uint32_t n = 0; n < 256; n++) {
      uint32_t c = n;
      for (int k = 0; k < 8; k++) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
  crc = ~crc;
  for (size_t i = 0; i < size; i++) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// Reducing at each step keeps both sums within 16 bits. Empty data gives 1; the single byte 97
// makes both sums 98, so 0x00620062.
uint32_t Adler32(const std::vector<uint8_t>& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PutBig32(std::vector<uint8_t>* out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(std::vector<uint8_t>* out, const char* type, const std::vector<uint8_t>& body) {
  PutBig32(out, static_cast<uint32_t>(body.size()));
  // The checksum covers type and body but not the length, so the start is taken after the length
  // is out.
  size_t start = out->size();
  out->insert(out->end(), type, type + 4);
  out->insert(out->end(), body.begin(), body.end());
  PutBig32(out, Crc32(out->data() + start, out->size() - start));
}

// A zlib stream of stored deflate blocks of at most 65535 bytes each.
std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& data) {
  std::vector<uint8_t> out = {0x78, 0x01};
  size_t at = 0;
  // Tests at the end, so empty data still gets the one final block that a stream needs.
  do {
    // 70000 bytes become blocks of 65535 and 4465.
    size_t length = data.size() - at > 65535 ? 65535 : data.size() - at;
    bool last = at + length == data.size();
    out.push_back(last ? 1 : 0);
    out.push_back(static_cast<uint8_t>(length));
    out.push_back(static_cast<uint8_t>(length >> 8));
    // A stored block repeats its length inverted, both low byte first, unlike the Adler sum at the
    // end.
    out.push_back(static_cast<uint8_t>(~length));
    out.push_back(static_cast<uint8_t>(~length >> 8));
    out.insert(out.end(), data.begin() + at, data.begin() + at + length);
    at += length;
  } while (at < data.size());
  PutBig32(&out, Adler32(data));
  return out;
}

// 0..63 palette levels to 0..255.
uint8_t Level(unsigned char sixBits) { return static_cast<uint8_t>(sixBits * 255 / 63); }

}  // namespace

// Turns palette indices into RGBA rows, each led by a filter byte, so a 16 x 16 picture gives 16 *
// 65 = 1040 bytes before wrapping. The palette must cover each index in the picture.
std::vector<uint8_t> EncodePng(BITMAP* picture, const PaletteColour* palette, bool transparentZero) {
  std::vector<uint8_t> rows;
  for (int y = 0; y < picture->h; y++) {
    rows.push_back(0);  // no filter
    for (int x = 0; x < picture->w; x++) {
      int index = getpixel(picture, x, y);
      const PaletteColour& c = palette[index];
      rows.insert(rows.end(), {Level(c.r), Level(c.g), Level(c.b),
                               static_cast<uint8_t>(transparentZero && index == 0 ? 0 : 255)});
    }
  }
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBig32(&header, static_cast<uint32_t>(picture->w));
  PutBig32(&header, static_cast<uint32_t>(picture->h));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
  PutChunk(&png, "IHDR", header);
  PutChunk(&png, "IDAT", StoredZlib(rows));
  PutChunk(&png, "IEND", {});
  return png;
}

std::string EncodeXpm(BITMAP* picture, const PaletteColour* palette, const char* name) {
  // Two characters per pixel name every palette index in use.
  static const char Letters[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  const int base = sizeof Letters - 1;
  bool used[256] = {};
  int colours = 0;
  for (int y = 0; y < picture->h; y++)
    for (int x = 0; x < picture->w; x++) {
      int index = getpixel(picture, x, y);
      // Counts an index only when first met, because the header's colour count must equal the
      // number of colour lines written below.
      if (!used[index]) colours++;
      used[index] = true;
    }
  // Writes the index in base 62: 255 is 4 * 62 + 7, giving "eh".
  auto code = [&](int index) { return std::string{Letters[index / base], Letters[index % base]}; };
  char line[128];
  std::string text = "/* XPM */\nstatic const char* const ";
  text += name;
  text += "[] = {\n";
  snprintf(line, sizeof line, "\"%d %d %d 2\",\n", picture->w, picture->h, colours);
  text += line;
  for (int i = 0; i < 256; i++) {
    if (!used[i]) continue;
    // Index 0 is transparent here without a switch, unlike in EncodePng.
    if (i == 0)
      snprintf(line, sizeof line, "\"%s c None\",\n", code(i).c_str());
    else
      snprintf(line, sizeof line, "\"%s c #%02X%02X%02X\",\n", code(i).c_str(), Level(palette[i].r),
               Level(palette[i].g), Level(palette[i].b));
    text += line;
  }
  for (int y = 0; y < picture->h; y++) {
    text += "\"";
    for (int x = 0; x < picture->w; x++) text += code(getpixel(picture, x, y));
    // The last row closes the array instead of adding a comma.
    text += y + 1 < picture->h ? "\",\n" : "\"};\n";
  }
  return text;
}
