/*
 * Turns text of uncertain encoding into a window title, either as valid UTF-8 or as plain ASCII.
 * Both functions walk the text with CharacterAt, which hands back one character and the bytes to
 * step over, drop control characters and write out the rest. A byte that begins no valid sequence
 * counts as the character of its own value, so byte E9 alone becomes U+00E9.
 */
#include "core/display/titletext.h"

#include <cstddef>

namespace {

// The character at text[at] and the bytes it takes: a whole UTF-8 sequence
// (no overlong form, no surrogate, at most U+10FFFF), else the one byte.
unsigned long CharacterAt(const std::string& text, size_t at, size_t* length) {
  unsigned char first = static_cast<unsigned char>(text[at]);
  *length = 1;
  int more = first >= 0xF0 ? (first <= 0xF4 ? 3 : 0) : first >= 0xE0 ? 2 : first >= 0xC2 ? 1 : 0;
  // A sequence cut off by the end of the text is not read past it; its first byte stands alone.
  if (more == 0 || at + more >= text.size()) return first;
  // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for 1, 2 or 3 further bytes.
  unsigned long c = first & (0x3F >> more);
  for (int i = 1; i <= more; i++) {
    unsigned char next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return first;
    c = (c << 6) | (next & 0x3F);
  }
  static const unsigned long Least[] = {0, 0x80, 0x800, 0x10000};
  // Least is indexed by the further bytes, so E0 80 80, which decodes to 0, is refused as below
  // 0x800.
  if (c < Least[more] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return first;
  *length = static_cast<size_t>(more) + 1;
  return c;
}

bool IsControl(unsigned long c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

void AppendUtf8(unsigned long c, std::string* out) {
  if (c < 0x80) {
    *out += static_cast<char>(c);
  } else if (c < 0x800) {
    *out += static_cast<char>(0xC0 | (c >> 6));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out += static_cast<char>(0xE0 | (c >> 12));
    *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out += static_cast<char>(0xF0 | (c >> 18));
    *out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string TitleUtf8(const std::string& text) {
  std::string out;
  size_t length = 1;
  for (size_t at = 0; at < text.size(); at += length) {
    unsigned long c = CharacterAt(text, at, &length);
    if (!IsControl(c)) AppendUtf8(c, &out);
  }
  return out;
}

std::string TitleAscii(const std::string& text) {
  std::string out;
  size_t length = 1;
  for (size_t at = 0; at < text.size(); at += length) {
    unsigned long c = CharacterAt(text, at, &length);
    // One "?" stands for a whole character, however many bytes it took.
    if (!IsControl(c)) out += c < 0x80 ? static_cast<char>(c) : '?';
  }
  return out;
}
