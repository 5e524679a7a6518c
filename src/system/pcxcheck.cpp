// The picture loader trusts the header's corners and plane counts, and reads
// "#" in a name as an object inside a datafile; so a picture file is read
// whole by the game, its header checked, and only those bytes are decoded.
#include "system/pcxcheck.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/model/safefile.h"

namespace {

const size_t PcxHeaderBytes = 128;
const size_t PcxPaletteBytes = 1 + 768;
// A run-length coded line takes at most two bytes for each of its bytes.
const long long MaxPcxFileBytes = PcxHeaderBytes + 2 * MaxPictureBytes + PcxPaletteBytes;

// Reads a little-endian 16-bit value from a PCX header.
int HeaderWord(const unsigned char* header, int at) { return header[at] | (header[at + 1] << 8); }

// The file's bytes in memory, as the library's loader reads a packed file.
struct MemoryReader {
  const unsigned char* bytes;
  size_t size;
  size_t at;
};

MemoryReader* Reader(void* userdata) { return static_cast<MemoryReader*>(userdata); }

int MemoryClose(void*) { return 0; }

int MemoryGetc(void* userdata) {
  MemoryReader* r = Reader(userdata);
  return r->at < r->size ? r->bytes[r->at++] : EOF;
}

int MemoryUngetc(int c, void* userdata) {
  MemoryReader* r = Reader(userdata);
  if (r->at == 0) return EOF;
  r->at--;
  return c;
}

long MemoryRead(void* p, long n, void* userdata) {
  MemoryReader* r = Reader(userdata);
  size_t count = std::min(static_cast<size_t>(n < 0 ? 0 : n), r->size - r->at);
  memcpy(p, r->bytes + r->at, count);
  r->at += count;
  return static_cast<long>(count);
}

int MemoryPutc(int, void*) { return EOF; }

long MemoryWrite(const void*, long, void*) { return 0; }

int MemorySeek(void* userdata, int offset) {  // forward from where reading is
  MemoryReader* r = Reader(userdata);
  if (offset < 0 || static_cast<size_t>(offset) > r->size - r->at) return -1;
  r->at += static_cast<size_t>(offset);
  return 0;
}

int MemoryEof(void* userdata) { return Reader(userdata)->at >= Reader(userdata)->size; }

int MemoryError(void*) { return 0; }

const PACKFILE_VTABLE MemoryVtable = {MemoryClose, MemoryGetc,  MemoryUngetc,
                                      MemoryRead,  MemoryPutc,  MemoryWrite,
                                      MemorySeek,  MemoryEof,   MemoryError};

}  // namespace

int PcxHeaderPlausible(const unsigned char* header, size_t size, int maxWidth, int maxHeight) {
  if (!header || size < PcxHeaderBytes) return 0;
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

BITMAP* LoadCheckedPcx(const char* filename, int maxWidth, int maxHeight, RGB* palette) {
  std::vector<unsigned char> bytes;
  if (!filename || ReadRegularFile(filename, MaxPcxFileBytes, &bytes) != 0) return nullptr;
  if (!PcxHeaderPlausible(bytes.data(), bytes.size(), maxWidth, maxHeight)) return nullptr;
  MemoryReader reader = {bytes.data(), bytes.size(), 0};
  PACKFILE* file = pack_fopen_vtable(&MemoryVtable, &reader);
  if (!file) return nullptr;
  PALETTE ignored;
  BITMAP* picture = load_pcx_pf(file, palette ? palette : ignored);
  pack_fclose(file);
  return picture;
}
