// Unpacking the library's LZSS-packed files.
#include "core/resources/lzss.h"

namespace {

const unsigned RingSize = 4096;
const unsigned LongestMatch = 18;
const unsigned MatchThreshold = 2;  // references copy at least this plus one bytes
// At most eight references of 18 bytes per flag byte and 16 bytes of input.
const size_t MostBytesPerGroup = 8 * LongestMatch;
const size_t LeastGroupBytes = 17;

}  // namespace

int UnpackLzss(const unsigned char* data, size_t size, size_t maxOut, std::vector<unsigned char>* out) {
  size_t bound = (size / LeastGroupBytes + 1) * MostBytesPerGroup;
  out->assign(bound < maxOut ? bound : maxOut, 0);
  unsigned char* put = out->data();
  size_t room = out->size(), made = 0;
  unsigned char ring[RingSize] = {};
  unsigned at = RingSize - LongestMatch;
  size_t in = 0;
  unsigned flags = 0;
  int result = 1;
  while (in < size) {
    flags >>= 1;
    if ((flags & 0x100) == 0) {  // the ninth bit marks how many flags are left
      flags = data[in++] | 0xff00u;
      if (in >= size) break;
    }
    if (flags & 1) {
      if (made == room) {
        result = 0;
        break;
      }
      put[made++] = ring[at] = data[in++];
      at = (at + 1) & (RingSize - 1);
      continue;
    }
    if (size - in < 2) break;
    unsigned from = data[in] | ((data[in + 1] & 0xf0u) << 4);
    unsigned length = (data[in + 1] & 0x0fu) + MatchThreshold + 1;
    in += 2;
    if (room - made < length) {
      result = 0;
      break;
    }
    for (unsigned k = 0; k < length; k++) {
      put[made++] = ring[at] = ring[(from + k) & (RingSize - 1)];
      at = (at + 1) & (RingSize - 1);
    }
  }
  out->resize(result ? made : 0);
  return result;
}
