// The picture loader trusts the header's corners and plane counts; a damaged
// header would make it build an impossible or enormous bitmap, so such files
// are refused before loading.
#include "system/pcxcheck.h"

#include <cstdio>

#include "core/model/safefile.h"

// What a picture may take in memory, counted both as the bitmap it becomes
// (up to four bytes a pixel for three planes) and as the lines the file holds.
static const long long MaxPictureBytes = 16LL << 20;

// Reads a little-endian 16-bit value from a PCX header.
static int HeaderWord(const unsigned char* header, int at) { return header[at] | (header[at + 1] << 8); }

int PcxHeaderPlausible(const char* filename, int maxWidth, int maxHeight) {
  if (!filename) return 0;
  FILE* file = OpenRegularFile(filename, "rb");  // a FIFO or device is no picture
  if (!file) return 0;
  unsigned char header[128];
  size_t got = fread(header, 1, sizeof(header), file);
  fclose(file);
  if (got != sizeof(header)) return 0;
  int bitsPerPlane = header[3];
  int planes = header[65];
  int width = HeaderWord(header, 8) - HeaderWord(header, 4) + 1;
  int height = HeaderWord(header, 10) - HeaderWord(header, 6) + 1;
  int bytesPerLine = HeaderWord(header, 66);
  if (bitsPerPlane != 8 || (planes != 1 && planes != 3)) return 0;
  if (width < 1 || height < 1 || width > maxWidth || height > maxHeight || bytesPerLine < 1) return 0;
  long long pixelBytes = static_cast<long long>(width) * height * (planes == 3 ? 4 : 1);
  long long lineBytes = static_cast<long long>(bytesPerLine) * planes * height;
  return pixelBytes <= MaxPictureBytes && lineBytes <= MaxPictureBytes;
}
