// tikko-levels compile SRC.lvl OUT.set
// tikko-levels dump IN.set [-o FILE]
// tikko-levels check SRC.lvl
// tikko-levels passwords IN.set
// tikko-levels pars SRC.lvl OUT.par
// Turns a level set source into a .set file, and any .set file back into
// source text (without solutions, which a .set does not hold); checks that a
// source's solutions solve and its needs lines hold; prints the passwords of
// a set's levels; writes the par of each level of a source, as the solver
// proves it, for the game. "-" names the standard input or output.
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
#include "core/progress/levelrecords.h"
#include "core/progress/password.h"
#include "core/progress/progress.h"
#include "core/solve/solver.h"
#include "toolkit/toolargs.h"

namespace {

const ToolInfo Tool = {
    "tikko-levels",
    "usage: tikko-levels compile SRC.lvl OUT.set\n"
    "       tikko-levels dump IN.set [-o FILE]\n"
    "       tikko-levels check SRC.lvl\n"
    "       tikko-levels passwords IN.set\n"
    "       tikko-levels pars SRC.lvl OUT.par\n",
    "Turns a level set source into a .set file, and a .set file back into source\n"
    "text (without solutions, which a .set does not hold); checks that a source's\n"
    "solutions solve and its needs lines hold; prints the passwords of a set's\n"
    "levels; writes each level's par (the fewest parts the solver proves, \"-\"\n"
    "when it gives up) by the level's fingerprint, as the game reads it.\n"
    "Levels are numbered from 0, as tikko-solve and tikko-run take them.\n"
    "SRC.lvl or IN.set \"-\" reads the standard input (not for passwords, which\n"
    "depend on the set's file name); OUT.set \"-\" writes the standard output.\n"
    "  -o, --output=FILE  dump: write to FILE instead of standard output\n"
    "  -h, --help         print this help\n"
    "  -V, --version      print the version\n"
    "Exit code 0 done, 1 a set could not be read, a file or the standard output could\n"
    "not be written, the source does not parse or a check failed, 3 bad usage (an\n"
    "output that is the input too) or an unreadable source.\n",
    3, 1};
const int ExitBadUsage = Tool.badUsage;

// "-" and "/dev/stdout" name the standard output, written as a stream: the
// file behind it is never replaced.
bool IsStandardOutput(const char* path) {
  return IsStandardStream(path) || strcmp(path, "/dev/stdout") == 0;
}

// Writes through a new file renamed over the old one, or to the standard
// output; false (with nothing replaced) on any failure. A failed standard
// output is told at the end, as for every command.
bool WriteOutput(const char* outPath, const void* data, size_t size) {
  if (!IsStandardOutput(outPath)) {
    if (ReplaceFileWith(outPath, data, size) == 0) return true;
    fprintf(stderr, "tikko-levels: writing %s failed; it is left as it was\n", outPath);
    return false;
  }
  return fwrite(data, 1, size, stdout) == size && fflush(stdout) == 0;
}

// A source file, or the standard input; false after saying why not.
bool ReadTextFile(const char* path, std::string* text) {
  std::vector<unsigned char> bytes;
  if (ReadInput(path, MaxLevelSourceBytes, &bytes) == 0) {
    text->assign(bytes.begin(), bytes.end());
    return true;
  }
  fprintf(stderr, "tikko-levels: cannot read %s (missing, not a regular file, or over %lld MB)\n",
          InputName(path).c_str(), MaxLevelSourceBytes >> 20);
  return false;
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

// A parse error comes as "line N: what"; an empty source is told at line 1,
// where editors can go.
void PrintParseError(FILE* out, const char* path, const std::string& error) {
  int line = 0;
  size_t colon = error.find(": ");
  if (sscanf(error.c_str(), "line %d", &line) == 1 && colon != std::string::npos)
    PrintProblem(out, path, line < 1 ? 1 : line, error.substr(colon + 2));  // already escaped
  else
    PrintProblem(out, path, 1, error);
}

// The whole set is built in memory and put in place through a new file
// renamed over the old one: a failed write leaves any old set as it was.
int Compile(const char* sourcePath, const char* outPath) {
  std::string text, error;
  if (!ReadTextFile(sourcePath, &text)) return ExitBadUsage;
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
  return WriteOutput(outPath, image.data(), image.size()) ? 0 : 1;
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

// The open set's header and its number of whole records, its size given;
// false when it does not read as a level set.
bool ReadSetStart(FILE* set, long long size, LevelSetHeader* header, long long* count) {
  uint8_t bytes[LevelSetHeaderBytes];
  if (fread(bytes, 1, sizeof bytes, set) != sizeof bytes || !IsLevelSetImage(bytes, sizeof bytes))
    return false;
  DecodeHeader(bytes, header);
  *count = (size - LevelSetHeaderBytes) / LevelRecordBytes;
  return true;
}

// The set to dump, open for reading, and its size: a regular file read where
// it lies, or the whole standard input (as large as a set may be) read into
// *kept first.
FILE* OpenSet(const char* setPath, std::vector<unsigned char>* kept, long long* size) {
  if (IsStandardStream(setPath)) {
    if (ReadInput(setPath, MaxLevelSetBytes, kept) != 0 || kept->empty()) return nullptr;
    *size = static_cast<long long>(kept->size());
    return fmemopen(kept->data(), kept->size(), "rb");
  }
  FILE* set = OpenRegularFile(setPath, "rb");
  struct stat info;
  if (set != nullptr && fstat(fileno(set), &info) == 0) {
    *size = info.st_size;
    return set;
  }
  if (set != nullptr) fclose(set);
  return nullptr;
}

int Dump(const char* setPath, const char* outPath) {
  std::vector<unsigned char> kept;
  long long size = 0, count = 0;
  FILE* set = OpenSet(setPath, &kept, &size);
  LevelSetHeader header;
  if (!set || !ReadSetStart(set, size, &header, &count)) {
    if (set) fclose(set);
    fprintf(stderr,
            "tikko-levels: %s is not a level set (missing, not a regular file, shorter than its "
            "header, or a header whose texts do not end)\n",
            InputName(setPath).c_str());
    return 1;
  }
  int result = 0;
  if (outPath == nullptr || IsStandardOutput(outPath)) {
    bool ok = WriteDump({stdout, nullptr}, set, setPath, count, header) && fflush(stdout) == 0;
    result = ok ? 0 : 1;  // a failed standard output is told at the end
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
  if (!ReadTextFile(sourcePath, &text)) return ExitBadUsage;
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

// Each level's par, keyed by the fingerprint of the record as the compiled
// set holds it: the size of the source's stored solution, which the level
// proofs hold to be the fewest the solver finds (a search of the expert set
// takes minutes, far more in a sanitizer build); a level stored without one
// is searched to the end on one thread.
int Pars(const char* sourcePath, const char* outPath) {
  std::string text, error;
  if (!ReadTextFile(sourcePath, &text)) {
    fprintf(stderr, "tikko-levels: cannot read %s\n", sourcePath);
    return ExitBadUsage;
  }
  LevelSetSource set;
  if (!ParseLevelSource(text, &set, &error)) {
    PrintParseError(stderr, sourcePath, error);
    return 1;
  }
  std::vector<LevelPar> pars;
  for (const LevelSource& level : set.levels) {
    uint8_t image[LevelRecordBytes];
    LevelRecord record;
    EncodeLevel(&level.record, image);
    DecodeLevel(image, &record);
    if (!level.solution.empty()) {
      NotePar(&pars, LevelFingerprint(&record), static_cast<int>(level.solution.size()));
      continue;
    }
    SolveOptions options;
    DefaultSolveOptions(&options);
    SolveResult result;
    int outcome = SolveLevel(&record, &options, &result);
    NotePar(&pars, LevelFingerprint(&record), outcome == SolveSolved ? result.partCount : ParUnknown);
  }
  std::string out = FormatParList(pars);
  if (!WriteOutput(outPath, out.data(), out.size())) {
    fprintf(stderr, "tikko-levels: writing %s failed; it is left as it was\n", outPath);
    return 1;
  }
  return 0;
}

// What each command takes: its name, how many file names, which of them is
// its output (-1: none), whether -o, and what it does.
struct Command {
  const char* name;
  size_t files;
  int outputFile;
  bool output;
  int (*run)(const std::vector<const char*>& files, const char* outPath);
};

const Command Commands[] = {
    {"compile", 2, 1, false, [](const std::vector<const char*>& f, const char*) { return Compile(f[0], f[1]); }},
    {"dump", 1, -1, true, [](const std::vector<const char*>& f, const char* out) { return Dump(f[0], out); }},
    {"check", 1, -1, false, [](const std::vector<const char*>& f, const char*) { return Check(f[0]); }},
    {"passwords", 1, -1, false, [](const std::vector<const char*>& f, const char*) { return Passwords(f[0]); }},
    {"pars", 2, 1, false, [](const std::vector<const char*>& f, const char*) { return Pars(f[0], f[1]); }},
};

// Refuses what the command cannot do before anything is read or written: a
// wrong number of files, -o where it has no place, an output that is the
// input too (which would destroy the source), passwords from a nameless set.
int CheckCommandUse(const Command& command, const std::vector<const char*>& files,
                    const char* outPath) {
  if (files.size() != command.files)
    return UsageError(Tool, (std::string(command.name) + " takes " +
                             std::to_string(command.files) + " file name" +
                             (command.files == 1 ? "" : "s")).c_str());
  if (outPath != nullptr && !command.output)
    return UsageError(Tool, (std::string("-o is not for ") + command.name).c_str());
  const char* output = command.outputFile >= 0 ? files[command.outputFile] : outPath;
  if (output == nullptr) output = "-";
  if (IsSameFile(files[0], IsStandardOutput(output) ? "-" : output))
    return UsageError(Tool, (std::string("the output ") + output + " is the input " +
                             InputName(files[0]) + " itself; nothing is written").c_str());
  if (strcmp(command.name, "passwords") == 0 && IsStandardStream(files[0]))
    return UsageError(Tool, "passwords needs the set's file name, on which they depend");
  return ArgumentsRead;
}

int Run(int argc, char** argv) {
  const char* outPath = nullptr;
  std::vector<const char*> positionals;
  const ToolOption table[] = {
      Short('o', Text("--output", &outPath)),
  };
  int done = ReadToolArguments(Tool, table, argc, argv, &positionals);
  if (done != ArgumentsRead) return done;
  if (positionals.empty()) return UsageError(Tool, "a command is needed");
  for (const Command& command : Commands) {
    if (strcmp(positionals[0], command.name) != 0) continue;
    std::vector<const char*> files(positionals.begin() + 1, positionals.end());
    int refused = CheckCommandUse(command, files, outPath);
    if (refused != ArgumentsRead) return refused;
    return command.run(files, outPath);
  }
  return UsageError(Tool, (std::string("unknown command '") + positionals[0] + "'").c_str());
}

}  // namespace

int main(int argc, char** argv) { return RunTool(Tool, Run, argc, argv); }
