// The picture loader trusts the header's corners and plane counts; a damaged
// header would make it build an impossible or enormous bitmap, so such files
// are refused before loading.
#include "dialogs/pcxcheck.h"

#include <allegro.h>

// Reads a little-endian 16-bit value from a PCX header.
static int HeaderWord(const unsigned char* header, int at) { return header[at] | (header[at + 1] << 8); }

int PcxHeaderPlausible(const char* filename, int maxWidth, int maxHeight) {
  if (!filename) return 0;
  PACKFILE* file = pack_fopen(filename, F_READ);
  if (!file) return 0;
  unsigned char header[128];
  long got = pack_fread(header, sizeof(header), file);
  pack_fclose(file);
  if (got != static_cast<long>(sizeof(header))) return 0;
  int bitsPerPlane = header[3];
  int planes = header[65];
  int width = HeaderWord(header, 8) - HeaderWord(header, 4) + 1;
  int height = HeaderWord(header, 10) - HeaderWord(header, 6) + 1;
  if (bitsPerPlane != 8 || (planes != 1 && planes != 3)) return 0;
  return width >= 1 && height >= 1 && width <= maxWidth && height <= maxHeight;
}
