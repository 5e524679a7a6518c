/*
 * Turns a command line into typed values by walking argv once and matching each option against the
 * tool's table. A table entry carries a pointer to the tool's own variable, and the value is
 * checked against the entry's range before it is stored there. Words and positionals are kept as
 * pointers into argv, not copies. Bad input goes through UsageError, so the caller only has to
 * return the code it is handed. Once the arguments are read, ReadSetAndIndex must accept the
 * positionals before ReadNamedLevel uses them.
 */
#include "toolkit/toolargs.h"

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
  return {name, OptionFlag, value, nullptr, nullptr, nullptr, nullptr, 0, 0, nullptr};
}

ToolOption Whole(const char* name, long* value, long low, long high) {
  // The limits share the double fields with Number, and TakeValue casts them back to long. Whole
  // numbers up to 2^53 survive that unchanged.
  return {name, OptionWhole, nullptr, value, nullptr, nullptr, nullptr,
          static_cast<double>(low), static_cast<double>(high), nullptr};
}

ToolOption Number(const char* name, double* value, double low, double high) {
  return {name, OptionNumber, nullptr, nullptr, value, nullptr, nullptr, low, high, nullptr};
}

ToolOption Text(const char* name, const char** value) {
  return {name, OptionText, nullptr, nullptr, nullptr, value, nullptr, 0, 0, nullptr};
}

ToolOption Words(const char* name, std::vector<const char*>* value, bool (*takes)(const char*)) {
  return {name, OptionWords, nullptr, nullptr, nullptr, nullptr, value, 0, 0, takes};
}

bool IsDigits(const char* text) {
  // Without this an empty word would pass the loop, and "--steps=" would be read as 0.
  if (*text == '\0') return false;
  for (const char* p = text; *p; p++)
    if (*p < '0' || *p > '9') return false;
  return true;
}

bool ParseWhole(const char* text, long low, long high, long* value) {
  if (!IsDigits(text)) return false;
  // strtol sets errno only on failure, so an old ERANGE must be cleared first. The test is needed
  // because an overflow returns LONG_MAX, which could lie within the range.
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
  // "0x10" gets past the first-character test, and strtod would read it as 16.
  if (strpbrk(text, "xX") != nullptr) return false;
  errno = 0;
  char* end = nullptr;
  double parsed = strtod(text, &end);
  // Trailing text as in "12s" leaves end short of the terminator, and so does a lone "-" or ".",
  // where nothing is converted.
  if (*end != '\0' || errno == ERANGE || !std::isfinite(parsed)) return false;
  // The low limit is left out and the high one included: with 0 and 86400, "0" is refused and
  // "86400" taken.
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
  // Fifteen digits keep large limits readable: 1000000000 prints in full, where plain %g would
  // give 1e+09.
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

const ToolOption* FindOption(const ToolOption* options, int count, const std::string& name) {
  for (int i = 0; i < count; i++)
    if (name == options[i].name) return &options[i];
  return nullptr;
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
      if (!ParseNumber(value, option.low, option.high, option.number))
        return BadValue(tool, option, value);
      break;
    case OptionText:
      *option.text = value;
      break;
    case OptionWords:
      // The first word is stored without asking takes(), so the tool can name a wrong one in its
      // own message.
      option.words->push_back(value);  // the tool checks each word
      break;
    // ReadToolArguments handles flags itself before it gets here.
    case OptionFlag:
      break;
  }
  return ArgumentsRead;
}

}  // namespace

int ReadToolArguments(const ToolInfo& tool, const ToolOption* options, int optionCount, int argc,
                      char** argv, std::vector<const char*>* positionals) {
  bool optionsEnded = false;
  for (int i = 1; i < argc; i++) {
    const char* argument = argv[i];
    // A lone "-" counts as a positional, and after "--" so does everything else, even words that
    // start with a dash.
    if (optionsEnded || argument[0] != '-' || argument[1] == '\0') {
      positionals->push_back(argument);
      continue;
    }
    if (strcmp(argument, "--") == 0) {
      optionsEnded = true;
      continue;
    }
    // Only the first '=' splits, so "--name=a=b" has the value "a=b", and "--name=" has an empty
    // value rather than a missing one.
    const char* equals = strchr(argument, '=');
    std::string name = equals ? std::string(argument, equals) : std::string(argument);
    // Help and version return at once, so later arguments are never looked at, while options
    // already read keep their stored values.
    if (name == "--help") {
      fputs(tool.usage, stdout);
      fputs(tool.help, stdout);
      return 0;
    }
    if (name == "--version") {
      printf("%s (Mr. Tikko) %s\n", tool.name, TIKKO_VERSION);
      return 0;
    }
    const ToolOption* option = FindOption(options, optionCount, name);
    if (option == nullptr)
      return UsageError(tool, ("unknown option '" + name + "'").c_str());
    if (option->kind == OptionFlag) {
      if (equals) return UsageError(tool, (name + " takes no value").c_str());
      *option->flag = true;
      continue;
    }
    const char* value = equals ? equals + 1 : nullptr;
    if (value == nullptr) {
      // Words end at the next option, so one must follow before it.
      bool missing = i + 1 >= argc ||
                     (option->kind == OptionWords && strncmp(argv[i + 1], "--", 2) == 0);
      if (missing) return UsageError(tool, (name + " needs a value").c_str());
      // Except for words, the next argument is taken even if it starts with a dash, so "--seconds
      // -5" is refused by the range check and not as an unknown option.
      value = argv[++i];
    }
    int done = TakeValue(tool, *option, value);
    if (done != ArgumentsRead) return done;
    // Further words are taken until takes() refuses one. That argument stays unread, and the outer
    // loop treats it as an option or a positional.
    if (option->kind == OptionWords)
      while (i + 1 < argc && option->takes(argv[i + 1])) option->words->push_back(argv[++i]);
  }
  return ArgumentsRead;
}

bool ReadSetAndIndex(const ToolInfo& tool, const std::vector<const char*>& positionals, long* index) {
  if (positionals.size() != 2) {
    UsageError(tool, positionals.size() < 2 ? "FILE.set and INDEX are needed"
                                            : "too many arguments");
    return false;
  }
  // The INT_MAX limit lets ReadNamedLevel cast the index to int without loss.
  if (ParseWhole(positionals[1], 0, INT_MAX, index)) return true;
  UsageError(tool, (std::string("INDEX must be a level number, not ") + positionals[1]).c_str());
  return false;
}

LevelRecord* ReadNamedLevel(const char* tool, const char* path, long index) {
  LevelRecord* level = ReadLevel(path, static_cast<int>(index));
  if (level != nullptr) return level;
  // The levels are counted only after a failed read, to choose between the two messages.
  int count = CountLevels(path);
  if (count == 0)
    fprintf(stderr, "%s: no level can be read from %s\n", tool, path);
  else
    fprintf(stderr, "%s: %s has %d level%s; there is no level %ld\n", tool, path, count,
            count == 1 ? "" : "s", index);
  return nullptr;
}

bool ReadLevelSourceFile(const char* path, LevelSetSource* set, std::string* error) {
  const long long maxSourceBytes = 16LL << 20;
  std::vector<unsigned char> bytes;
  if (ReadRegularFile(path, maxSourceBytes, &bytes) != 0) {
    *error = std::string("cannot read ") + path + " (missing, not a regular file, or over 16 MB)";
    return false;
  }
  // Building the string from both ends of the buffer keeps zero bytes in the source instead of
  // stopping at the first.
  return ParseLevelSource(std::string(bytes.begin(), bytes.end()), set, error);
}
