// The records and pars of levels, their words in progress.txt and the par file.
#include "core/progress/levelrecords.h"

#include <cstdio>

namespace {

// ParseParList compares the whole first line with this text and FormatParList writes it, so after
// a change here par files written earlier read as empty.
const char ParHeader[] = "Mr. Tikko par 1";

int Clamp(int v, int max) { return v < 0 ? 0 : v > max ? max : v; }

std::string Parts(int n) { return std::to_string(n) + (n == 1 ? " part" : " parts"); }

}  // namespace

// At most six digits are taken, so v never passes 999999 and cannot overflow before the range
// check. Signs, blanks and an empty word fail, leading zeros pass ("007" gives 7), and *value is
// set only on success.
bool ReadDecimalWord(const std::string& word, int max, int* value) {
  if (word.empty() || word.size() > 6) return false;
  int v = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > max) return false;
  *value = v;
  return true;
}

bool ReadFingerprintWord(const std::string& word, uint64_t* value) {
  if (word.size() != 16) return false;
  uint64_t v = 0;
  for (char c : word) {
    int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
    if (d < 0) return false;
    v = (v << 4) | static_cast<uint64_t>(d);
  }
  *value = v;
  return true;
}

// The two records are kept apart, so they can come from different runs: 4 parts in 12 minutes,
// then 3 parts in 20, leaves 3 and 12. Clamping keeps both within what ReadBestWords accepts when
// the line is read back.
void NoteBest(std::vector<LevelBest>* best, uint64_t fingerprint, int parts, int minutes) {
  parts = Clamp(parts, MaxRecordParts);
  minutes = Clamp(minutes, MaxRecordMinutes);
  for (LevelBest& b : *best) {
    if (b.fingerprint != fingerprint) continue;
    if (parts < b.parts) b.parts = parts;
    if (minutes < b.minutes) b.minutes = minutes;
    return;
  }
  best->push_back({fingerprint, parts, minutes});
}

const LevelBest* FindBest(const std::vector<LevelBest>& best, uint64_t fingerprint) {
  for (const LevelBest& b : best)
    if (b.fingerprint == fingerprint) return &b;
  return nullptr;
}

void NotePar(std::vector<LevelPar>* pars, uint64_t fingerprint, int par) {
  if (FindPar(*pars, fingerprint)) return;
  // Any negative par is stored as ParUnknown, and FindPar counts such an entry as present, so a
  // number noted later does not replace it.
  pars->push_back({fingerprint, par < 0 ? ParUnknown : Clamp(par, MaxRecordParts)});
}

const LevelPar* FindPar(const std::vector<LevelPar>& pars, uint64_t fingerprint) {
  for (const LevelPar& p : pars)
    if (p.fingerprint == fingerprint) return &p;
  return nullptr;
}

// The parts may already be written when the minutes fail, so the outputs count only when the
// answer is true.
bool ReadBestWords(const std::string& parts, const std::string& minutes, int* partsOut, int* minutesOut) {
  return ReadDecimalWord(parts, MaxRecordParts, partsOut) && ReadDecimalWord(minutes, MaxRecordMinutes, minutesOut);
}

bool ReadParWord(const std::string& word, int* par) {
  if (word == "-") {
    *par = ParUnknown;
    return true;
  }
  return ReadDecimalWord(word, MaxRecordParts, par);
}

std::string ParWord(int par) { return par < 0 ? "-" : std::to_string(par); }

std::vector<LevelPar> ParseParList(const char* text, size_t size) {
  std::vector<LevelPar> pars;
  std::string all(text, size);
  size_t at = 0;
  bool first = true;
  while (at < all.size()) {
    size_t end = all.find('\n', at);
    if (end == std::string::npos) end = all.size();
    std::string line = all.substr(at, end - at);
    at = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (first) {
      first = false;
      if (line != ParHeader) return pars;
      continue;
    }
    size_t space = line.find(' ');
    uint64_t fingerprint;
    int par;
    // Everything after the first space has to be the par word, so a second space or trailing text
    // makes the line fail and be skipped.
    if (space == std::string::npos || !ReadFingerprintWord(line.substr(0, space), &fingerprint) ||
        !ReadParWord(line.substr(space + 1), &par))
      continue;
    NotePar(&pars, fingerprint, par);
  }
  return pars;
}

std::string FormatParList(const std::vector<LevelPar>& pars) {
  std::string text = std::string(ParHeader) + "\n";
  char line[40];
  for (const LevelPar& p : pars) {
    snprintf(line, sizeof line, "%016llx ", static_cast<unsigned long long>(p.fingerprint));
    text += line + ParWord(p.par) + "\n";
  }
  return text;
}

std::string ParLine(int par, int used) {
  std::string you = "you used " + Parts(used) + ".";
  if (par < 0) return "Y" + you.substr(1);
  return "Par " + std::to_string(par) + ": " + you;
}

std::string LevelRowText(int number, const char* name, int solved, const LevelBest* best,
                         const LevelPar* par) {
  std::string row = std::to_string(number) + ". " + (name ? name : "");
  if (!solved) return row;
  row += " - solved";
  if (best) row += ", " + Parts(best->parts);
  if (par && par->par >= 0) {
    row += ", par " + std::to_string(par->par);
    // Fewer parts than par earn the star too, not just an equal count.
    if (best && best->parts <= par->par) row += " *";
  }
  return row;
}

uint64_t SetFingerprint(const std::vector<uint64_t>& levels) {
  // The order of the levels matters: the same levels in another order give another value. Each
  // fingerprint goes in lowest byte first, so the machine's byte order does not.
  uint64_t hash = 14695981039346656037ull;
  for (uint64_t f : levels)
    for (int i = 0; i < 8; i++) {
      hash ^= (f >> (8 * i)) & 0xff;
      hash *= 1099511628211ull;  // FNV-1a
    }
  return hash;
}

std::string BestTimesFileName(const std::string& setName, uint64_t setFingerprint) {
  if (setName == "default.set") return "tikko.bst";
  // Without a dot rfind gives npos and the whole name is kept; a name whose only dot comes first,
  // such as ".set", leaves an empty stem, which becomes "set" below.
  std::string stem = setName.substr(0, setName.rfind('.'));
  std::string kept;
  for (char c : stem) {
    if (kept.size() >= 40) break;
    bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
    kept += plain ? c : '_';
  }
  if (kept.empty()) kept = "set";
  // A dash, 16 digits, ".bst" and the terminator take 22 bytes. The fingerprint separates sets
  // whose names become alike, such as "a b.set" and "a_b.set", when their levels differ.
  char tail[24];
  snprintf(tail, sizeof tail, "-%016llx.bst", static_cast<unsigned long long>(setFingerprint));
  return kept + tail;
}
