// The text of the settings file: the values of one section set in place, every
// other line (comments, other sections, unknown keys) kept as it was.
#ifndef TIKKO_SHELL_SETTINGSTEXT_H
#define TIKKO_SHELL_SETTINGSTEXT_H

#include <string>

struct SettingsPair {
  const char* key;
  std::string value;
};

// The text with each key of section set to its value: a key already in the
// section has its line rewritten where it stands; missing keys follow the
// section's last line in the order given; a missing section is added at the
// end. Section and key names match without regard to case, as the library
// reads them. Line breaks in a value are dropped, so a value cannot add lines.
std::string SetSectionValues(const std::string& text, const char* section, const SettingsPair* pairs,
                             int count);

#endif
