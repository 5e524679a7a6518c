// The progress file: its text, its rules and its reading and writing.
#include "core/progress/progress.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/model/safefile.h"

namespace {

const char Header[] = "Mr. Tikko progress 1";
constexpr size_t MaxNameBytes = 255;
constexpr int MaxLevel = 46655, MaxMinutes = 46655;  // what a password can hold

// FormatProgress writes a name as the rest of a "set " line, so a line break in it would split
// that line in two. Reading the characters as unsigned keeps bytes of 128 and up, as in UTF-8
// names, from counting as negative and being refused.
bool NameCanBeKept(const std::string& name) {
  if (name.empty() || name.size() > MaxNameBytes) return false;
  for (unsigned char c : name)
    if (c < 32 || c == 127) return false;
  return true;
}

bool ReadNumber(const std::string& word, int max, int* value) { return ReadDecimalWord(word, max, value); }

bool ReadFingerprint(const std::string& word, uint64_t* value) { return ReadFingerprintWord(word, value); }

// The words of a line, split at runs of blanks.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      i++;
      continue;
    }
    size_t j = line.find_first_of(" \t", i);
    if (j == std::string::npos) j = line.size();
    words.push_back(line.substr(i, j - i));
    i = j;
  }
  return words;
}

// The set a line starts: one read before is merged with it.
SetProgress* StartSet(const std::string& line, GameProgress* out) {
  // The name is everything after "set ", blanks included, which is why ReadLine tests for this
  // line before splitting it into words.
  std::string name = line.substr(4);
  if (!NameCanBeKept(name)) return nullptr;
  for (SetProgress& s : out->sets)
    if (s.name == name) return &s;
  if (static_cast<int>(out->sets.size()) >= MaxProgressSets) return nullptr;
  out->sets.push_back(SetProgress());
  out->sets.back().name = name;
  return &out->sets.back();
}

// "reached LEVEL MINUTES CHEAT [HINTS]": a line without the hints is from
// before they were kept.
bool ReadReached(const std::vector<std::string>& w, SetProgress* set) {
  int level, minutes, cheat, hints = 0;
  if ((w.size() != 4 && w.size() != 5) || !ReadNumber(w[1], MaxLevel, &level) ||
      !ReadNumber(w[2], MaxMinutes, &minutes) || !ReadNumber(w[3], 1, &cheat) ||
      (w.size() == 5 && !ReadNumber(w[4], MaxMinutes, &hints)))
    return false;
  NoteLevelReached(set, level, minutes, cheat, hints);  // a repeated line: the further one
  return true;
}

// "solved FINGERPRINT [PARTS MINUTES]": the level's records follow the mark.
bool ReadSolved(const std::vector<std::string>& w, SetProgress* set) {
  uint64_t fingerprint;
  int parts = 0, minutes = 0;
  if ((w.size() != 2 && w.size() != 4) || !ReadFingerprint(w[1], &fingerprint)) return false;
  if (w.size() == 4 && !ReadBestWords(w[2], w[3], &parts, &minutes)) return false;
  // A full set still takes a line about a level it already holds. A new level makes the line count
  // as skipped, since NoteLevelSolved would drop it silently and UpdateProgressFile would not know
  // to keep the old file aside.
  if (!IsLevelSolved(set, fingerprint) && static_cast<int>(set->solved.size()) >= MaxSolvedPerSet)
    return false;
  NoteLevelSolved(set, fingerprint);
  if (w.size() == 4) NoteBest(&set->best, fingerprint, parts, minutes);
  return true;
}

// "par FINGERPRINT PARTS", or "-" when the solver gave up.
bool ReadPar(const std::vector<std::string>& w, SetProgress* set) {
  uint64_t fingerprint;
  int par;
  if (w.size() != 3 || !ReadFingerprint(w[1], &fingerprint) || !ReadParWord(w[2], &par)) return false;
  if (!FindPar(set->pars, fingerprint) && static_cast<int>(set->pars.size()) >= MaxSolvedPerSet) return false;
  NotePar(&set->pars, fingerprint, par);
  return true;
}

// The lines that belong to the set above them, by their first word.
struct EntryLine {
  const char* word;
  bool (*read)(const std::vector<std::string>& words, SetProgress* set);
};
const EntryLine EntryLines[] = {
    {"reached", ReadReached},
    {"solved", ReadSolved},
    {"par", ReadPar},
};

// One line of the file, with the set the lines above it opened (null after a
// line that may have been a damaged set line: what follows is not ours to
// give to the set before it). Answers whether the line could be read.
bool ReadLine(const std::string& line, GameProgress* out, SetProgress** current) {
  // sizeof Header is 21 with its terminator, so 19 characters are compared: all but the version
  // digit. Such a line passes wherever it stands and leaves the current set open.
  if (line.compare(0, sizeof Header - 2, Header, sizeof Header - 2) == 0) return true;  // any version
  if (line.compare(0, 4, "set ") == 0) {
    *current = StartSet(line, out);
    return *current != nullptr;
  }
  std::vector<std::string> w = Words(line);
  for (const EntryLine& entry : EntryLines) {
    if (w.empty() || w[0] != entry.word) continue;
    // A known word with bad values fails but leaves the set open, so after "solved xyz" the next
    // good line still goes to the same set. An unknown word closes it below.
    return *current && entry.read(w, *current);
  }
  *current = nullptr;
  return false;
}

void Mix(uint64_t* hash, uint32_t value) {
  for (int i = 0; i < 4; i++) {
    *hash ^= (value >> (8 * i)) & 0xff;
    *hash *= 1099511628211ull;  // FNV-1a
  }
}

}  // namespace

std::string SetNameOfPath(const char* path) {
  if (!path) return "";
  const char* slash = strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// The sizes add up only when the structs have no other field and no padding, so a new field stops
// the build until this sum names it; LevelFingerprint has to mix it as well.
static_assert(sizeof(LevelRecord) == sizeof(LevelRecord::board) + sizeof(LevelRecord::tools) +
                                          sizeof(LevelRecord::name) &&
                  sizeof(ToolAllowance) == sizeof(ToolAllowance::count) + sizeof(ToolAllowance::action),
              "LevelFingerprint mixes every field of a level");

// Solved marks, records and pars are found by this hash, so a change to the fields mixed, their
// order or the constants cuts levels off from what was saved for them.
uint64_t LevelFingerprint(const LevelRecord* level) {
  uint64_t hash = 14695981039346656037ull;
  for (int i = 0; i < BoardCells; i++) Mix(&hash, static_cast<uint32_t>(level->board[i]));
  for (int k = 0; k < ToolKindCount; k++) {
    Mix(&hash, static_cast<uint32_t>(level->tools[k].count));
    Mix(&hash, static_cast<uint32_t>(level->tools[k].action));
  }
  // Bytes after the name's terminator are left out, so leftovers there do not change the
  // fingerprint; a name filling the whole array needs no terminator.
  for (size_t i = 0; i < sizeof level->name && level->name[i]; i++)
    Mix(&hash, static_cast<unsigned char>(level->name[i]));
  return hash;
}

// Lines go through ReadLine in order, with current carrying the open set from one to the next.
// Blank lines count neither as read nor as skipped; UpdateProgressFile takes a skipped count above
// 0 as damage.
ProgressRead ParseProgress(const char* text, size_t size, GameProgress* out) {
  out->sets.clear();
  ProgressRead read;
  SetProgress* current = nullptr;
  size_t at = 0;
  while (at < size) {
    const char* end = static_cast<const char*>(memchr(text + at, '\n', size - at));
    size_t length = end ? static_cast<size_t>(end - (text + at)) : size - at;  // the last may lack its end
    std::string line(text + at, length);
    at += length + 1;
    while (!line.empty() && line.back() == '\r') line.pop_back();  // written on Windows
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    if (line.find('\0') == std::string::npos && ReadLine(line, out, &current)) {
      read.lines++;
    } else {
      read.skipped++;
      if (line.find('\0') != std::string::npos) current = nullptr;
    }
  }
  return read;
}

std::string FormatProgress(const GameProgress& progress) {
  std::string text = std::string(Header) + "\n";
  char line[64];
  for (const SetProgress& set : progress.sets) {
    if (!NameCanBeKept(set.name)) continue;
    text += "set " + set.name + "\n";
    if (set.level >= 0) {
      // A game without hints keeps the line as it always was.
      if (set.hints > 0)
        snprintf(line, sizeof line, "reached %d %d %d %d\n", set.level, set.minutes, set.cheat ? 1 : 0,
                 set.hints);
      else
        snprintf(line, sizeof line, "reached %d %d %d\n", set.level, set.minutes, set.cheat ? 1 : 0);
      text += line;
    }
    // Records are written only through the solved marks, so a best entry for a level not in solved
    // does not reach the file.
    for (uint64_t f : set.solved) {
      const LevelBest* best = FindBest(set.best, f);
      if (best)
        snprintf(line, sizeof line, "solved %016llx %d %d\n", static_cast<unsigned long long>(f), best->parts,
                 best->minutes);
      else
        snprintf(line, sizeof line, "solved %016llx\n", static_cast<unsigned long long>(f));
      text += line;
    }
    for (const LevelPar& p : set.pars) {
      snprintf(line, sizeof line, "par %016llx ", static_cast<unsigned long long>(p.fingerprint));
      text += line + ParWord(p.par) + "\n";
    }
  }
  return text;
}

// Only the file name counts, so sets of one name in different folders share an entry. The pointer
// leads into progress->sets and may dangle once another set is added, as the vector can move its
// storage.
SetProgress* ProgressOfSet(GameProgress* progress, const char* path, int create) {
  std::string name = SetNameOfPath(path);
  for (SetProgress& set : progress->sets)
    if (set.name == name) return &set;
  if (!create || !NameCanBeKept(name) || static_cast<int>(progress->sets.size()) >= MaxProgressSets)
    return nullptr;
  progress->sets.push_back(SetProgress());
  progress->sets.back().name = name;
  return &progress->sets.back();
}

void NoteLevelReached(SetProgress* set, int level, int minutes, int cheat, int hints) {
  if (!set || level < 0 || level > MaxLevel) return;
  if (minutes < 0) minutes = 0;
  if (minutes > MaxMinutes) minutes = MaxMinutes;
  // Further means a higher level, or more minutes on the same level: level 5 at 30 minutes
  // replaces level 5 at 20, and level 6 at 0 replaces both. At a tie cheat and hints stay as they
  // were.
  if (level < set->level || (level == set->level && minutes <= set->minutes)) return;
  set->level = level;
  set->minutes = minutes;
  set->cheat = cheat ? 1 : 0;
  set->hints = hints < 0 ? 0 : hints > MaxMinutes ? MaxMinutes : hints;
}

void NoteLevelSolved(SetProgress* set, uint64_t fingerprint) {
  if (!set || IsLevelSolved(set, fingerprint) || static_cast<int>(set->solved.size()) >= MaxSolvedPerSet)
    return;
  set->solved.push_back(fingerprint);
}

int IsLevelSolved(const SetProgress* set, uint64_t fingerprint) {
  if (!set) return 0;
  for (uint64_t f : set->solved)
    if (f == fingerprint) return 1;
  return 0;
}

void ForgetLevelReached(SetProgress* set) {
  if (!set) return;
  // FormatProgress writes no "reached" line for a level below 0, and any level from 0 up counts as
  // further than -1.
  set->level = -1;
  set->minutes = 0;
  set->cheat = 0;
  set->hints = 0;
}

int LoadProgress(const char* path, GameProgress* progress) {
  progress->sets.clear();
  std::vector<unsigned char> bytes;
  if (ReadRegularFile(path, MaxProgressBytes, &bytes) != 0) return -1;
  ParseProgress(reinterpret_cast<const char*>(bytes.data()), bytes.size(), progress);
  return 0;
}

int SaveProgress(const char* path, const GameProgress& progress) {
  std::string text = FormatProgress(progress);
  return ReplaceFileWith(path, text.data(), text.size());
}

// The change is applied to what the file holds now, not to a copy the caller loaded earlier, so
// entries another game has written since then survive. When change answers false nothing is
// written.
ProgressSave UpdateProgressFile(const char* path, const ProgressChange& change) {
  ProgressSave save;
  FileLock lock;
  LockBeside(path, &lock);  // without it the save still merges what it reads
  std::vector<unsigned char> bytes;
  // Existence is asked apart from reading, so that a file too large or unreadable counts as
  // damaged, while a missing one simply starts empty.
  bool there = RegularFileSize(path) >= 0;
  bool whole = there && ReadRegularFile(path, MaxProgressBytes, &bytes) == 0;
  GameProgress progress;
  ProgressRead read = ParseProgress(reinterpret_cast<const char*>(bytes.data()), bytes.size(), &progress);
  if (change(&progress)) {
    // What could not be read is kept as it was before anything is written.
    bool damaged = there && (!whole || read.skipped > 0);
    if (damaged && KeepAside(path, DamagedSuffix) != 0) {
      // Without the copy the save is given up, since replacing the file would lose what could not
      // be read.
      save.result = -1;
    } else {
      save.keptAside = damaged ? 1 : 0;
      save.nothingRead = damaged && read.lines == 0 ? 1 : 0;
      save.result = SaveProgress(path, progress);
    }
  }
  Unlock(&lock);
  return save;
}

// A solved level is open, and so is the first unsolved one: with solved 1, 0, 1, 0, levels 0, 1
// and 2 are open and 3 is not, because level 1 is still unsolved.
int LevelOpenToPlayer(const unsigned char* solved, int count, int index) {
  if (index < 0 || index >= count) return 0;
  if (solved[index]) return 1;
  for (int i = 0; i < index; i++)
    if (!solved[i]) return 0;
  return 1;
}
