// The LZSS compression of the graphics library's packed files: a 4096-byte
// ring of zeros, flag bytes read low bit first, 1 a literal byte, 0 a two-byte
// reference of 3 to 18 bytes back in the ring. No Allegro here.
#ifndef TIKKO_SHELL_LZSS_H
#define TIKKO_SHELL_LZSS_H

#include <cstddef>
#include <vector>

// Unpacks all size bytes of packed data into *out (replacing its content).
// Answers 1, or 0 when the result would grow past maxOut bytes.
int UnpackLzss(const unsigned char* data, size_t size, size_t maxOut, std::vector<unsigned char>* out);

#endif
