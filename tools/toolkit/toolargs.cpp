/*
 * Reads a command line against a table of options, each holding a pointer to the variable it
 * fills, and supports the rest of a tool's run: reading inputs, picking a level from a set and
 * checking that the standard output was written. ReadToolArguments walks argv with a shared cursor
 * and sends each option word to ReadLong or ReadShort, which look it up and pass it to TakeOption,
 * where the variable is set. Each step answers ArgumentsRead to go on or an exit code that is
 * passed straight up. Values are stored as they are read, so earlier options stay set when a later
 * one fails.
 */
#include "toolkit/toolargs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/model/levelset.h"
#include "core/model/safefile.h"

ToolOption Flag(const char* name, bool* value) {
  // The values follow ToolOption's field order. The last one, letter, is 0 until Short() sets it,
  // and FindShort is never asked for 0, so such a row has no short form.
  return {name, OptionFlag, value, nullptr, nullptr, nullptr, nullptr, 0, 0, nullptr, 0};
}

ToolOption Whole(const char* name, long* value, long low, long high) {
  // The bounds travel as doubles and are cast back to long in TakeValue, so they should be whole
  // numbers a double holds exactly, up to 2^53 in size.
  return {name, OptionWhole, nullptr, value, nullptr, nullptr, nullptr,
          static_cast<double>(low), static_cast<double>(high), nullptr, 0};
}

ToolOption Number(const char* name, double* value, double low, double high) {
  return {name, OptionNumber, nullptr, nullptr, value, nullptr, nullptr, low, high, nullptr, 0};
}

ToolOption Text(const char* name, const char** value) {
  return {name, OptionText, nullptr, nullptr, nullptr, value, nullptr, 0, 0, nullptr, 0};
}

ToolOption Words(const char* name, std::vector<const char*>* value, bool (*takes)(const char*)) {
  return {name, OptionWords, nullptr, nullptr, nullptr, nullptr, value, 0, 0, takes, 0};
}

// The row comes in by value, so a changed copy is returned and the calls nest inside a table's
// initializer.
ToolOption Short(char letter, ToolOption option) {
  option.letter = letter;
  return option;
}

bool IsDigits(const char* text) {
  if (*text == '\0') return false;
  for (const char* p = text; *p; p++)
    if (*p < '0' || *p > '9') return false;
  return true;
}

// The digit test comes first because strtol would accept blanks, a sign or trailing text. A sign
// is therefore refused even when low is negative. Base 10 reads "010" as 10. *value is written
// only on success.
bool ParseWhole(const char* text, long low, long high, long* value) {
  if (!IsDigits(text)) return false;
  // strtol sets errno on overflow but does not clear it, so an old ERANGE would refuse a good
  // number. The check matters when high is LONG_MAX, the very value strtol returns on overflow.
  errno = 0;
  long parsed = strtol(text, nullptr, 10);
  if (errno == ERANGE || parsed < low || parsed > high) return false;
  *value = parsed;
  return true;
}

bool ParseNumber(const char* text, double low, double high, double* value) {
  // strtod would also skip leading blanks, read hex, and give inf and NaN.
  if (!((*text >= '0' && *text <= '9') || *text == '.' || *text == '-' || *text == '+'))
    return false;
  // A hexadecimal number such as "0x10" starts with a digit and passes the test above, so it is
  // stopped here.
  if (strpbrk(text, "xX") != nullptr) return false;
  errno = 0;
  char* end = nullptr;
  double parsed = strtod(text, &end);
  // "5x" leaves end at the x, and "-" converts nothing and leaves end at the dash, so both fail on
  // *end. "1e999" fails on ERANGE, and "-inf" gets past the first-character test but not isfinite.
  if (*end != '\0' || errno == ERANGE || !std::isfinite(parsed)) return false;
  // The low end is excluded and the high end included: with 0 and 1 as limits, 0 is refused and 1
  // is taken.
  if (!(parsed > low && parsed <= high)) return false;
  *value = parsed;
  return true;
}

int UsageError(const ToolInfo& tool, const char* what) {
  fprintf(stderr, "%s: %s\n", tool.name, what);
  fputs(tool.usage, stderr);
  return tool.badUsage;
}

namespace {

std::string FormatLimit(double value) {
  char text[64];
  // Fifteen significant digits keep a limit such as 1000000000 in plain digits, where the default
  // %g would print 1e+09.
  snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string RangeWords(const ToolOption& option) {
  if (option.kind == OptionWhole)
    return "a whole number " + FormatLimit(option.low) + ".." + FormatLimit(option.high);
  return "a number above " + FormatLimit(option.low) + " and at most " + FormatLimit(option.high);
}

int BadValue(const ToolInfo& tool, const ToolOption& option, const char* value) {
  std::string what = std::string(option.name) + " needs " + RangeWords(option) + ", not '" + value + "'";
  return UsageError(tool, what.c_str());
}

// Sets the option from its value; answers ArgumentsRead or the exit code.
int TakeValue(const ToolInfo& tool, const ToolOption& option, const char* value) {
  switch (option.kind) {
    case OptionWhole: {
      long parsed = 0;
      if (!ParseWhole(value, static_cast<long>(option.low), static_cast<long>(option.high), &parsed))
        return BadValue(tool, option, value);
      *option.whole = parsed;
      break;
    }
    case OptionNumber:
      // ParseNumber leaves its target alone when it fails, so the tool's variable keeps its
      // default after a bad value.
      if (!ParseNumber(value, option.low, option.high, option.number))
        return BadValue(tool, option, value);
      break;
    case OptionText:
      *option.text = value;
      break;
    case OptionWords:
      option.words->push_back(value);  // the tool checks each word
      break;
    case OptionFlag:
      break;
  }
  return ArgumentsRead;
}

// Every tool's own options, after the table's.
enum ToolAction { ActionHelp = 1, ActionVersion = 2 };
const struct {
  const char* name;
  char letter;
  ToolAction action;
} CommonOptions[] = {
    {"--help", 'h', ActionHelp},
    {"--version", 'V', ActionVersion},
};

// One option as the command line named it: a table row, a common action, or
// neither.
struct Found {
  const ToolOption* option;
  // 0 means no action, which is why ToolAction starts at 1. When option is also nullptr, nothing
  // was found.
  int action;
};

// The option a long name stands for: its exact name, or the one option whose
// name it begins; *ambiguous when it begins several.
Found FindLong(const ToolOption* options, int count, const std::string& name, bool* ambiguous) {
  // An exact name returns at once, even after several prefix matches, so an option whose name
  // begins another's can still be given. Prefix matches are only counted, and the last one is kept
  // in found.
  Found found = {nullptr, 0};
  int matches = 0;
  *ambiguous = false;
  for (int i = 0; i < count; i++) {
    if (name == options[i].name) return {&options[i], 0};
    if (strncmp(options[i].name, name.c_str(), name.size()) == 0) found = {&options[i], 0}, matches++;
  }
  // The common names count in the same tally. With "--height" in the table, "--he" matches it and
  // "--help" and is ambiguous, while "--hel" leaves only "--help".
  for (const auto& common : CommonOptions) {
    if (name == common.name) return {nullptr, common.action};
    if (strncmp(common.name, name.c_str(), name.size()) == 0) found = {nullptr, common.action}, matches++;
  }
  *ambiguous = matches > 1;
  return matches == 1 ? found : Found{nullptr, 0};
}

// The table is searched first, so a tool that gives 'h' or 'V' to its own option hides the common
// short form.
Found FindShort(const ToolOption* options, int count, char letter) {
  for (int i = 0; i < count; i++)
    if (options[i].letter == letter) return {&options[i], 0};
  for (const auto& common : CommonOptions)
    if (common.letter == letter) return {nullptr, common.action};
  return {nullptr, 0};
}

// The 0 returned is the exit code for success. It differs from ArgumentsRead, so reading stops and
// later arguments are not looked at.
int DoAction(const ToolInfo& tool, int action) {
  if (action == ActionHelp) {
    fputs(tool.usage, stdout);
    fputs(tool.help, stdout);
  } else {
    printf("%s (Mr. Tikko) %s\nHome page: %s\nReport bugs: %s\n", tool.name, TIKKO_VERSION,
           TIKKO_HOMEPAGE, TIKKO_BUG_TRACKER);
  }
  return 0;
}

// The state of one reading: the arguments and the next one to look at.
struct ArgumentCursor {
  int argc;
  char** argv;
  // Index of the first argument not yet consumed. An option moves it past its own values, so the
  // main loop does not see them again.
  int next;
};

// Takes the value of a valued option: inline (after "=" or the letter) when
// given, else the next argument whatever it is, as getopt does.
int TakeOption(const ToolInfo& tool, const ToolOption& option, const std::string& shown,
               const char* inline_value, ArgumentCursor* at) {
  if (option.kind == OptionFlag) {
    *option.flag = true;
    return ArgumentsRead;
  }
  const char* value = inline_value;
  if (value == nullptr) {
    // Only a missing value ends here. An empty inline one, as in "--steps=", is not nullptr and is
    // judged by the option's kind.
    if (at->next >= at->argc) return UsageError(tool, (shown + " needs a value").c_str());
    value = at->argv[at->next++];
  }
  if (option.kind == OptionText) {
    if (*value == '\0') return UsageError(tool, (shown + " needs a name, not an empty word").c_str());
    // The tool's variable itself records whether the option was given, so it must start as
    // nullptr. Repeated numbers are not refused: the last one wins.
    if (*option.text != nullptr) return UsageError(tool, (shown + " is given twice").c_str());
  }
  int done = TakeValue(tool, option, value);
  if (done != ArgumentsRead) return done;
  // The first word was stored without asking takes(). The words after it are consumed until one is
  // refused, and that one goes back to the main loop as an ordinary argument.
  if (option.kind == OptionWords)
    while (at->next < at->argc && option.takes(at->argv[at->next]))
      option.words->push_back(at->argv[at->next++]);
  return ArgumentsRead;
}

int ReadLong(const ToolInfo& tool, const ToolOption* options, int count, const char* argument,
             ArgumentCursor* at) {
  // The split is at the first '=', so a value may contain more of them: "--output=a=b" gives the
  // name "--output" and the value "a=b".
  const char* equals = strchr(argument, '=');
  std::string name = equals ? std::string(argument, equals) : std::string(argument);
  bool ambiguous = false;
  Found found = FindLong(options, count, name, &ambiguous);
  // This must come before the unknown-option test, since FindLong returns an empty Found for an
  // ambiguous name too.
  if (ambiguous) return UsageError(tool, ("option '" + name + "' is ambiguous").c_str());
  if (found.option == nullptr && found.action == 0)
    return UsageError(tool, ("unknown option '" + name + "'").c_str());
  bool valued = found.option != nullptr && found.option->kind != OptionFlag;
  // Messages give a table option's full name even when it was typed shortened.
  std::string shown = found.option ? found.option->name : name;
  // Tested before the action runs, so "--help=x" is a usage error and prints no help.
  if (equals && !valued) return UsageError(tool, (shown + " takes no value").c_str());
  if (found.action != 0) return DoAction(tool, found.action);
  return TakeOption(tool, *found.option, shown, equals ? equals + 1 : nullptr, at);
}

// "-abc": flags a and b, then c; a letter that takes a value takes the rest
// of the word, or the next argument.
int ReadShort(const ToolInfo& tool, const ToolOption* options, int count, const char* argument,
              ArgumentCursor* at) {
  for (const char* p = argument + 1; *p; p++) {
    Found found = FindShort(options, count, *p);
    std::string shown = std::string("-") + *p;
    if (found.action != 0) return DoAction(tool, found.action);
    if (found.option == nullptr) return UsageError(tool, ("unknown option '" + shown + "'").c_str());
    bool valued = found.option->kind != OptionFlag;
    // With a valued option n, "-n5" passes "5", while "-n" passes nullptr and TakeOption uses the
    // next argument. A flag gets nullptr whatever follows it, since the next letter is another
    // option.
    int done = TakeOption(tool, *found.option, shown, valued && p[1] ? p + 1 : nullptr, at);
    // After a valued option the rest of the word was its value, so the loop must not read it as
    // letters.
    if (done != ArgumentsRead || valued) return done;
  }
  return ArgumentsRead;
}

}  // namespace

int ReadToolArguments(const ToolInfo& tool, const ToolOption* options, int optionCount, int argc,
                      char** argv, std::vector<const char*>* positionals) {
  // Reading starts at 1 because argv[0] is the program's name.
  ArgumentCursor at = {argc, argv, 1};
  bool optionsEnded = false;
  while (at.next < argc) {
    const char* argument = argv[at.next++];
    bool isOption = !optionsEnded && argument[0] == '-' && argument[1] != '\0' &&
                    !(argument[1] >= '0' && argument[1] <= '9');
    if (!isOption) {
      positionals->push_back(argument);
      continue;
    }
    if (strcmp(argument, "--") == 0) {
      optionsEnded = true;
      continue;
    }
    // The bare "--" was handled above; as a long name it would be a prefix of every name starting
    // with two dashes.
    int done = argument[1] == '-' ? ReadLong(tool, options, optionCount, argument, &at)
                                  : ReadShort(tool, options, optionCount, argument, &at);
    if (done != ArgumentsRead) return done;
  }
  return ArgumentsRead;
}

namespace {

// A closed descriptor 0..2 is opened on /dev/null for the other direction:
// reading a closed standard input and writing a closed standard output then
// fail as they should, and no file the tool opens takes their place.
void GuardStandardStreams() {
  // open returns the lowest free descriptor, so going upward normally opens the closed one in
  // place. dup2 covers the case where a lower one stayed closed and was returned instead.
  for (int fd = 0; fd <= 2; fd++) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int opened = open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY);
    if (opened >= 0 && opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

}  // namespace

int RunTool(const ToolInfo& tool, int (*run)(int argc, char** argv), int argc, char** argv) {
  // This must precede run(), which may open files that would otherwise receive descriptor 0, 1 or
  // 2.
  GuardStandardStreams();
  int result = run(argc, argv);
  // Whatever waits in the buffer is written now; an error seen earlier stays
  // seen (ferror), so one lost line among many still counts.
  bool failed = fflush(stdout) != 0 || ferror(stdout);
  int error = errno;
  // Closing can report an error that flushing did not, and its errno then replaces the earlier
  // one. Nothing may be printed on stdout after this.
  if (fclose(stdout) != 0) failed = true, error = errno;
  if (!failed) return result;
  fprintf(stderr, "%s: cannot write the standard output: %s\n", tool.name, strerror(error));
  return tool.writeFailed;
}

bool IsStandardStream(const char* path) { return strcmp(path, "-") == 0; }

int ReadInput(const char* path, long long maxBytes, std::vector<unsigned char>* bytes) {
  if (!IsStandardStream(path)) return ReadRegularFile(path, maxBytes, bytes);
  // Read in pieces to one byte past the limit, so a larger input is refused.
  bytes->clear();
  unsigned char piece[65536];
  for (;;) {
    ssize_t got = read(STDIN_FILENO, piece, sizeof piece);
    // A signal interrupted the read before any data came, so it is tried again.
    if (got < 0 && errno == EINTR) continue;
    if (got == 0) return 0;
    // The size is tested before the piece is added, so *bytes never exceeds maxBytes. With a limit
    // of 100000, a first piece of 65536 fits; a second of 34464 reaches the limit exactly and is
    // kept, and one byte more is refused.
    if (got < 0 || static_cast<long long>(bytes->size()) + got > maxBytes) {
      bytes->clear();
      return -1;
    }
    bytes->insert(bytes->end(), piece, piece + got);
  }
}

std::string InputName(const char* path) {
  return IsStandardStream(path) ? "standard input" : path;
}

// An output that doesn't exist yet cannot be examined and so gives false. Devices, pipes and
// terminals also give false, so using one for both input and output is not reported.
bool IsSameFile(const char* input, const char* output) {
  struct stat in, out;
  bool inOk = IsStandardStream(input) ? fstat(STDIN_FILENO, &in) == 0 : stat(input, &in) == 0;
  bool outOk = IsStandardStream(output) ? fstat(STDOUT_FILENO, &out) == 0 : stat(output, &out) == 0;
  return inOk && outOk && S_ISREG(in.st_mode) && S_ISREG(out.st_mode) && in.st_dev == out.st_dev &&
         in.st_ino == out.st_ino;
}

bool ReadSetAndIndex(const ToolInfo& tool, const std::vector<const char*>& positionals, long* index) {
  if (positionals.size() != 2) {
    UsageError(tool, positionals.size() < 2 ? "FILE.set and INDEX are needed"
                                            : "too many arguments");
    return false;
  }
  // The upper limit is INT_MAX because ReadNamedLevel casts the index to int. A word such as "-1"
  // arrives here as a positional and fails the digit test.
  if (ParseWhole(positionals[1], 0, INT_MAX, index)) return true;
  UsageError(tool, (std::string("INDEX must be a level number, not ") + positionals[1]).c_str());
  return false;
}

namespace {

// Level index of a whole set read from standard input, or nullptr; *count
// receives its number of levels (0 for what is no level set).
LevelRecord* ReadStandardInputLevel(long index, long long* count) {
  std::vector<unsigned char> bytes;
  *count = 0;
  if (ReadInput("-", MaxLevelSetBytes, &bytes) != 0 || !IsLevelSetImage(bytes.data(), bytes.size()))
    return nullptr;
  *count = (static_cast<long long>(bytes.size()) - LevelSetHeaderBytes) / LevelRecordBytes;
  if (index >= *count) return nullptr;
  LevelRecord* level = NewLevel();
  DecodeLevel(bytes.data() + LevelSetHeaderBytes + index * LevelRecordBytes, level);
  return level;
}

}  // namespace

LevelRecord* ReadNamedLevel(const char* tool, const char* path, long index) {
  long long count = 0;
  LevelRecord* level = nullptr;
  if (IsStandardStream(path)) {
    level = ReadStandardInputLevel(index, &count);
  } else {
    level = ReadLevel(path, static_cast<int>(index));
    // The file's levels are counted only after a failure, as the number serves just the message
    // below.
    if (level == nullptr) count = CountLevels(path);
  }
  if (level != nullptr) return level;
  std::string name = InputName(path);
  if (count == 0)
    fprintf(stderr, "%s: no level can be read from %s\n", tool, name.c_str());
  else
    fprintf(stderr, "%s: %s has %lld level%s; there is no level %ld\n", tool, name.c_str(), count,
            count == 1 ? "" : "s", index);
  return nullptr;
}

bool ReadLevelSourceFile(const char* path, LevelSetSource* set, std::string* error) {
  std::vector<unsigned char> bytes;
  if (ReadInput(path, MaxLevelSourceBytes, &bytes) != 0) {
    *error = "cannot read " + InputName(path) + " (missing, not a regular file, or over " +
             std::to_string(MaxLevelSourceBytes >> 20) + " MB)";
    return false;
  }
  // Built from a range rather than a C string, so a zero byte in the file does not cut the text
  // short.
  return ParseLevelSource(std::string(bytes.begin(), bytes.end()), set, error);
}
