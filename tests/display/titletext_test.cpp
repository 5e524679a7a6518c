// Window titles: UTF-8 names kept, other bytes read as Latin-1, control
// characters dropped, and the ASCII form with one "?" a character.
#include <gtest/gtest.h>

#include <string>

#include "core/display/titletext.h"

namespace {

TEST(TitleText, GivesEachNameInBothEncodings) {
  const struct {
    std::string text, utf8, ascii;
  } Cases[] = {
      {"Mirror, Mirror", "Mirror, Mirror", "Mirror, Mirror"},
      {"gr\xC3\xBC\xC3\x9F" "e", "gr\xC3\xBC\xC3\x9F" "e", "gr??e"},          // UTF-8 kept
      {"gr\xFC\xDF" "e", "gr\xC3\xBC\xC3\x9F" "e", "gr??e"},                  // Latin-1 bytes
      {"a\tb\nc\x7F" "d\x1B", "abcd", "abcd"},                                // controls dropped
      {"x\xC2\x85y", "xy", "xy"},                                             // a C1 control in UTF-8
      {"\xE2\x82\xAC 5", "\xE2\x82\xAC 5", "? 5"},                            // three bytes
      {"\xF0\x9F\x8E\xB2", "\xF0\x9F\x8E\xB2", "?"},                          // four bytes
      {"\xC0\xAF", "\xC3\x80\xC2\xAF", "??"},                                 // overlong: two Latin-1
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0", "??"},                             // a surrogate (0x80 a control)
      {"end\xC3", "end\xC3\x83", "end?"},                                     // a cut sequence
      {"", "", ""},
  };
  for (const auto& c : Cases) {
    EXPECT_EQ(c.utf8, TitleUtf8(c.text)) << c.text;
    EXPECT_EQ(c.ascii, TitleAscii(c.text)) << c.text;
  }
}

}  // namespace
