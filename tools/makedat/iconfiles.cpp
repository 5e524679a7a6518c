// A small PNG encoder (palette pictures compressed through zlib) and an XPM
// writer.
#include "iconfiles.h"

#include <allegro.h>
#include <zlib.h>

#include <cstdio>

namespace {

void PutBig32(std::vector<uint8_t>* out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(std::vector<uint8_t>* out, const char* type, const std::vector<uint8_t>& body) {
  PutBig32(out, static_cast<uint32_t>(body.size()));
  size_t start = out->size();
  out->insert(out->end(), type, type + 4);
  out->insert(out->end(), body.begin(), body.end());
  PutBig32(out, static_cast<uint32_t>(crc32(0, out->data() + start, static_cast<uInt>(out->size() - start))));
}

// The rows as one zlib stream at zlib's best compression: the same bytes
// every run, for the same library. Empty when zlib fails (out of memory).
std::vector<uint8_t> Compressed(const std::vector<uint8_t>& data) {
  uLongf size = compressBound(data.size());
  std::vector<uint8_t> out(size);
  if (compress2(out.data(), &size, data.data(), data.size(), Z_BEST_COMPRESSION) != Z_OK) return {};
  out.resize(size);
  return out;
}

// 0..63 palette levels to 0..255.
uint8_t Level(unsigned char sixBits) { return static_cast<uint8_t>(sixBits * 255 / 63); }

}  // namespace

std::vector<uint8_t> EncodePng(BITMAP* picture, const PaletteColour* palette, bool transparentZero) {
  // One palette index a pixel, each row after its filter byte (none: the
  // even areas of pixel art compress best unfiltered).
  // The palette stops at the last colour the picture uses.
  std::vector<uint8_t> rows;
  rows.reserve(static_cast<size_t>(picture->w + 1) * picture->h);
  int colourCount = 1;
  for (int y = 0; y < picture->h; y++) {
    rows.push_back(0);
    for (int x = 0; x < picture->w; x++) {
      int index = getpixel(picture, x, y);
      rows.push_back(static_cast<uint8_t>(index));
      if (index >= colourCount) colourCount = index + 1;
    }
  }
  std::vector<uint8_t> data = Compressed(rows);
  if (data.empty()) return {};
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutBig32(&header, static_cast<uint32_t>(picture->w));
  PutBig32(&header, static_cast<uint32_t>(picture->h));
  header.insert(header.end(), {8, 3, 0, 0, 0});  // 8 bits, palette, deflate, filters, no interlace
  PutChunk(&png, "IHDR", header);
  std::vector<uint8_t> colours;
  for (int i = 0; i < colourCount; i++)
    colours.insert(colours.end(), {Level(palette[i].r), Level(palette[i].g), Level(palette[i].b)});
  PutChunk(&png, "PLTE", colours);
  if (transparentZero) PutChunk(&png, "tRNS", {0});  // colour 0 clear, the rest opaque
  PutChunk(&png, "IDAT", data);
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
