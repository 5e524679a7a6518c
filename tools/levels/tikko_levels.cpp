// tikko-levels compile SRC.lvl OUT.set
// tikko-levels dump IN.set [-o FILE]
// tikko-levels check SRC.lvl
// tikko-levels passwords IN.set
// Turns a level set source into a .set file, and any .set file back into
// source text (without solutions, which a .set does not hold); checks that a
// source's solutions solve and its needs lines hold; prints the passwords of
// a set's levels.
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/levels/levelcheck.h"
#include "core/levels/levelsource.h"
#include "core/model/levelset.h"
#include "core/model/safefile.h"
#include "core/progress/password.h"
#include "toolkit/toolargs.h"

namespace {

const ToolInfo Tool = {
    "tikko-levels",
    "usage: tikko-levels compile SRC.lvl OUT.set\n"
    "       tikko-levels dump IN.set [-o FILE]\n"
    "       tikko-levels check SRC.lvl\n"
    "       tikko-levels passwords IN.set\n",
    "Turns a level set source into a .set file, and a .set file back into source\n"
    "text (without solutions, which a .set does not hold); checks that a source's\n"
    "solutions solve and its needs lines hold; prints the passwords of a set's\n"
    "levels. Levels are numbered from 0, as tikko-solve and tikko-run take them.\n"
    "  -o FILE     dump: write to FILE instead of standard output\n"
    "  --help, --version\n"
    "Exit code 0 done, 1 a file could not be written or a check failed, 3 bad usage\n"
    "or an unreadable source.\n",
    3};
const int ExitBadUsage = Tool.badUsage;

// Anything but a regular file (a FIFO would block) is refused, and so is a
// source larger than the dump of the largest set: a level's text takes at
// most 3.6 times its record (every cell an unknown code, every byte of the
// name escaped), so every dump compiles back.
const long long MaxSourceBytes = 4 * MaxLevelSetBytes;

// "-" and "/dev/stdout" name the standard output, written as a stream: the
// file behind it is never replaced.
bool IsStandardOutput(const char* path) {
  return strcmp(path, "-") == 0 || strcmp(path, "/dev/stdout") == 0;
}

// Writes through a new file renamed over the old one, or to the standard
// output; false (with nothing replaced) on any failure.
bool WriteOutput(const char* outPath, const void* data, size_t size) {
  if (!IsStandardOutput(outPath)) return ReplaceFileWith(outPath, data, size) == 0;
  return fwrite(data, 1, size, stdout) == size && fflush(stdout) == 0;
}

bool ReadTextFile(const char* path, std::string* text) {
  std::vector<unsigned char> bytes;
  if (ReadRegularFile(path, MaxSourceBytes, &bytes) != 0) return false;
  text->assign(bytes.begin(), bytes.end());
  return true;
}

// The dump goes to the standard output or into a new file being made.
struct DumpOutput {
  FILE* stream;
  Replacement* replacement;
};

bool WriteAll(const DumpOutput& out, const std::string& text) {
  if (out.stream) return fwrite(text.data(), 1, text.size(), out.stream) == text.size();
  return WriteReplacement(out.replacement, text.data(), text.size()) == 0;
}

// "FILE:LINE: message", as compilers and editors read them.
void PrintProblem(FILE* out, const char* path, int line, const std::string& message) {
  fprintf(out, "%s:%d: %s\n", path, line, message.c_str());
}

// A parse error comes as "line N: what".
void PrintParseError(FILE* out, const char* path, const std::string& error) {
  int line = 0;
  size_t colon = error.find(": ");
  if (sscanf(error.c_str(), "line %d", &line) == 1 && colon != std::string::npos)
    PrintProblem(out, path, line, error.substr(colon + 2));  // already escaped
  else
    PrintProblem(out, path, 1, error);
}

// The whole set is built in memory and put in place through a new file
// renamed over the old one: a failed write leaves any old set as it was.
int Compile(const char* sourcePath, const char* outPath) {
  std::string text, error;
  if (!ReadTextFile(sourcePath, &text)) {
    fprintf(stderr, "tikko-levels: cannot read %s (missing, not a regular file, or over %lld MB)\n",
            sourcePath, MaxSourceBytes >> 20);
    return 1;
  }
  LevelSetSource set;
  if (!ParseLevelSource(text, &set, &error)) {
    PrintParseError(stderr, sourcePath, error);
    return 1;
  }
  // A stored solution must be one a player could make.
  for (const LevelSource& level : set.levels) {
    std::string problem = CheckSolutionTools(level);
    if (!problem.empty()) {
      PrintProblem(stderr, sourcePath, level.line,
                   "the solution of level \"" + EscapeText(level.record.name) +
                       "\": " + EscapeText(problem));
      return 1;
    }
  }
  std::vector<uint8_t> image(LevelSetHeaderBytes + set.levels.size() * LevelRecordBytes);
  EncodeHeader(&set.header, image.data());
  for (size_t i = 0; i < set.levels.size(); i++)
    EncodeLevel(&set.levels[i].record, image.data() + LevelSetHeaderBytes + i * LevelRecordBytes);
  if (!WriteOutput(outPath, image.data(), image.size())) {
    fprintf(stderr, "tikko-levels: writing %s failed; it is left as it was\n", outPath);
    return 1;
  }
  return 0;
}

// The source text of the header, then of each level in turn, so that even an
// enormous set never has all its text in memory. The set is read through one
// open file from start to end: a save meanwhile (a new file renamed over it)
// is never seen half.
bool WriteDump(const DumpOutput& out, FILE* set, const char* setPath, long long count,
               const LevelSetHeader& header) {
  LevelSetSource source;
  source.header = header;
  std::string head = FormatLevelSource(source);
  if (!WriteAll(out, head)) return false;
  source.levels.resize(1);
  uint8_t record[LevelRecordBytes];
  for (long long i = 0; i < count; i++) {
    if (fread(record, 1, sizeof record, set) != sizeof record) {
      fprintf(stderr, "tikko-levels: cannot read level %lld of %s\n", i, setPath);
      return false;
    }
    DecodeLevel(record, &source.levels[0].record);
    if (!WriteAll(out, FormatLevelSource(source).substr(head.size()))) return false;
  }
  return true;
}

// The open set's header and its number of whole records; false when it does
// not read as a level set.
bool ReadSetStart(FILE* set, LevelSetHeader* header, long long* count) {
  uint8_t bytes[LevelSetHeaderBytes];
  struct stat info;
  if (fread(bytes, 1, sizeof bytes, set) != sizeof bytes || !IsLevelSetImage(bytes, sizeof bytes) ||
      fstat(fileno(set), &info) != 0)
    return false;
  DecodeHeader(bytes, header);
  *count = (info.st_size - LevelSetHeaderBytes) / LevelRecordBytes;
  return true;
}

int Dump(const char* setPath, const char* outPath) {
  FILE* set = OpenRegularFile(setPath, "rb");
  LevelSetHeader header;
  long long count = 0;
  if (!set || !ReadSetStart(set, &header, &count)) {
    if (set) fclose(set);
    fprintf(stderr,
            "tikko-levels: %s is not a level set (missing, not a regular file, shorter than its "
            "header, or a header whose texts do not end)\n",
            setPath);
    return 1;
  }
  int result = 0;
  if (outPath == nullptr || IsStandardOutput(outPath)) {
    bool ok = WriteDump({stdout, nullptr}, set, setPath, count, header) && fflush(stdout) == 0;
    if (!ok) fprintf(stderr, "tikko-levels: writing the dump failed\n");
    result = ok ? 0 : 1;
  } else {
    Replacement replacement;
    bool begun = BeginReplacement(outPath, &replacement) == 0;
    bool ok = begun && WriteDump({nullptr, &replacement}, set, setPath, count, header);
    if (!begun || FinishReplacement(&replacement, ok) != 0) {
      fprintf(stderr, "tikko-levels: writing %s failed; it is left as it was\n", outPath);
      result = 1;
    }
  }
  fclose(set);
  return result;
}

// One line per level that breaks a promise of its source, then a summary.
int Check(const char* sourcePath) {
  std::string text, error;
  if (!ReadTextFile(sourcePath, &text)) {
    fprintf(stderr, "tikko-levels: cannot read %s (missing, not a regular file, or over %lld MB)\n",
            sourcePath, MaxSourceBytes >> 20);
    return ExitBadUsage;
  }
  LevelSetSource set;
  if (!ParseLevelSource(text, &set, &error)) {
    PrintParseError(stdout, sourcePath, error);
    printf("%s: the source does not parse; no level checked\n", sourcePath);
    return 1;
  }
  LevelCheckLimits limits;
  DefaultLevelCheckLimits(&limits);
  int failing = 0;
  for (size_t i = 0; i < set.levels.size(); i++) {
    const LevelSource& level = set.levels[i];
    LevelCheck check = CheckLevel(level, limits);
    if (check.line == 0) continue;
    failing++;
    PrintProblem(stdout, sourcePath, check.line,
                 "level " + std::to_string(i) + " \"" + EscapeText(level.record.name) + "\": " +
                     EscapeText(check.problem));
    fflush(stdout);  // a long check shows each failure as it is found
  }
  size_t count = set.levels.size();
  printf("%s: %zu level%s checked, %s\n", sourcePath, count, count == 1 ? "" : "s",
         failing == 0 ? "all hold" : (std::to_string(failing) + " fail").c_str());
  return failing == 0 ? 0 : 1;
}

// Each level's password for a fresh game: no minutes played, no extra tools.
int Passwords(const char* setPath) {
  if (!IsLevelSetFile(setPath)) {
    fprintf(stderr, "tikko-levels: %s is not a level set\n", setPath);
    return 1;
  }
  int count = CountLevels(setPath);
  for (int i = 0; i < count; i++) {
    LevelRecord* level = ReadLevel(setPath, i);
    if (level == nullptr) {
      fprintf(stderr, "tikko-levels: cannot read level %d of %s\n", i, setPath);
      return 1;
    }
    char password[PasswordLength + 1];
    MakePassword(password, i, 0, 0, setPath);
    printf("%d %s \"%s\"\n", i, password, EscapeText(level->name).c_str());
    FreeLevel(level);
  }
  return fflush(stdout) == 0 ? 0 : 1;
}

// What each command takes: its name, how many file names, whether -o, and
// what it does.
struct Command {
  const char* name;
  size_t files;
  bool output;
  int (*run)(const std::vector<const char*>& files, const char* outPath);
};

const Command Commands[] = {
    {"compile", 2, false, [](const std::vector<const char*>& f, const char*) { return Compile(f[0], f[1]); }},
    {"dump", 1, true, [](const std::vector<const char*>& f, const char* out) { return Dump(f[0], out); }},
    {"check", 1, false, [](const std::vector<const char*>& f, const char*) { return Check(f[0]); }},
    {"passwords", 1, false, [](const std::vector<const char*>& f, const char*) { return Passwords(f[0]); }},
};

}  // namespace

int main(int argc, char** argv) {
  const char* outPath = nullptr;
  std::vector<const char*> positionals;
  const ToolOption table[] = {
      Text("-o", &outPath),
  };
  int done = ReadToolArguments(Tool, table, argc, argv, &positionals);
  if (done != ArgumentsRead) return done;
  if (positionals.empty()) return UsageError(Tool, "a command is needed");
  for (const Command& command : Commands) {
    if (strcmp(positionals[0], command.name) != 0) continue;
    std::vector<const char*> files(positionals.begin() + 1, positionals.end());
    if (files.size() != command.files)
      return UsageError(Tool, (std::string(command.name) + " takes " +
                               std::to_string(command.files) + " file name" +
                               (command.files == 1 ? "" : "s")).c_str());
    if (outPath != nullptr && !command.output)
      return UsageError(Tool, (std::string("-o is not for ") + command.name).c_str());
    return command.run(files, outPath);
  }
  return UsageError(Tool, (std::string("unknown command '") + positionals[0] + "'").c_str());
}
