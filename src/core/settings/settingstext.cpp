// Rewriting the values of one section of a settings text, line by line.
#include "core/settings/settingstext.h"

#include <strings.h>

#include <vector>

namespace {

// Strips spaces and tabs only; a line of nothing else comes back empty, which is how blank lines
// are told.
std::string Trimmed(const std::string& s) {
  size_t first = s.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

bool SameName(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

// "[name]" gives name; anything else is not a section header.
bool SectionHeader(const std::string& line, std::string* name) {
  std::string t = Trimmed(line);
  // The length test also keeps front() and back() off an empty string. "[]" passes and gives an
  // empty name.
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
  *name = t.substr(1, t.size() - 2);
  return true;
}

// The key of a "key = value" line, or "" for comments and other lines.
std::string KeyOf(const std::string& line) {
  std::string t = Trimmed(line);
  if (t.empty() || t[0] == '#' || t[0] == ';') return "";
  // The first '=' ends the key, so "a = b=c" has the key "a".
  size_t equals = t.find('=');
  return equals == std::string::npos ? "" : Trimmed(t.substr(0, equals));
}

// Builds the whole line anew, so the old line's spacing and the spelling of its key give way to
// the pair's.
std::string LineOf(const SettingsPair& pair) {
  std::string value;
  for (char c : pair.value)
    if (c != '\n' && c != '\r') value += c;
  return std::string(pair.key) + " = " + value;
}

// A final line break adds no empty line: "a\nb" and "a\nb\n" both give two lines.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::string SetSectionValues(const std::string& text, const char* section, const SettingsPair* pairs,
                             int count) {
  std::vector<std::string> lines = SplitLines(text);
  std::vector<bool> written(static_cast<size_t>(count), false);
  int inSection = 0;
  long lastOfSection = -1;  // the section's last non-blank line
  long sectionAt = -1;
  for (size_t i = 0; i < lines.size(); i++) {
    std::string name;
    if (SectionHeader(lines[i], &name)) {
      // Lines before the first header belong to no section. When the section occurs twice, keys
      // are rewritten in both.
      inSection = SameName(name, section);
      if (inSection && sectionAt < 0) sectionAt = lastOfSection = static_cast<long>(i);
      continue;
    }
    if (!inSection) continue;
    // Blank lines do not count, so added keys land before the gap that separates the next section.
    if (!Trimmed(lines[i]).empty()) lastOfSection = static_cast<long>(i);
    std::string key = KeyOf(lines[i]);
    // Goes on after a match: if two pairs share a key, the later one's value stands and both count
    // as written.
    for (int k = 0; k < count && !key.empty(); k++) {
      if (!SameName(key, pairs[k].key)) continue;
      lines[i] = LineOf(pairs[k]);
      written[static_cast<size_t>(k)] = true;
    }
  }
  std::vector<std::string> missing;
  for (int k = 0; k < count; k++)
    if (!written[static_cast<size_t>(k)]) missing.push_back(LineOf(pairs[k]));
  if (sectionAt < 0) {
    // Sets the new section off with a blank line, unless the text is empty or already ends in one.
    if (!lines.empty() && !Trimmed(lines.back()).empty()) lines.push_back("");
    lines.push_back(std::string("[") + section + "]");
    lines.insert(lines.end(), missing.begin(), missing.end());
  } else {
    // With the header at 0, a key at 1 and a blank at 2, the missing keys go in at 2 and push the
    // blank down.
    lines.insert(lines.begin() + lastOfSection + 1, missing.begin(), missing.end());
  }
  std::string out;
  // Ends every line with a break, including a last line that had none.
  for (const std::string& line : lines) out += line + '\n';
  return out;
}
