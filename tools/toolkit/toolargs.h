// What the command-line tools share: one argument reader driven by a table of
// options, number checks with ranges, and reading the level a command names,
// all with the same messages.
//
// Options may stand anywhere among the arguments, as "--name value" or
// "--name=value"; "--" ends them; "--help" and "--version" are every tool's.
// Adding an option is one entry in the tool's table:
//   Whole("--steps", &steps, 0, 1000000000)
#ifndef TIKKO_TOOLS_TOOLARGS_H
#define TIKKO_TOOLS_TOOLARGS_H

#include <string>
#include <vector>

#include "core/levels/levelsource.h"
#include "core/model/model.h"

struct ToolInfo {
  const char* name;   // "tikko-run", the first word of every message
  const char* usage;  // the synopsis lines, printed with every usage error
  const char* help;   // what --help prints after the usage
  int badUsage;       // the exit code of a usage error
};

enum OptionKind { OptionFlag, OptionWhole, OptionNumber, OptionText, OptionWords };

struct ToolOption {
  const char* name;  // "--steps", or a short "-o"
  OptionKind kind;
  bool* flag;
  long* whole;
  double* number;
  const char** text;
  std::vector<const char*>* words;
  double low, high;  // a whole number: low..high; a number: above low, at most high
  bool (*takes)(const char*);  // words: which of the following arguments belong to it
};

ToolOption Flag(const char* name, bool* value);
ToolOption Whole(const char* name, long* value, long low, long high);
// A real number above low and at most high; never infinite or NaN.
ToolOption Number(const char* name, double* value, double low, double high);
// The next argument as it stands, even "-".
ToolOption Text(const char* name, const char** value);
// The next argument, then each following one takes() accepts; the tool
// checks them all.
ToolOption Words(const char* name, std::vector<const char*>* value, bool (*takes)(const char*));

// The value ReadToolArguments answers when the tool should go on.
const int ArgumentsRead = -1;

// Reads argv against the options, putting every other argument into
// positionals in order. Answers ArgumentsRead, or the exit code: 0 after
// printing the help or version on stdout, tool.badUsage after naming what
// is wrong and printing the usage on stderr.
int ReadToolArguments(const ToolInfo& tool, const ToolOption* options, int optionCount, int argc,
                      char** argv, std::vector<const char*>* positionals);
template <int N>
int ReadToolArguments(const ToolInfo& tool, const ToolOption (&options)[N], int argc, char** argv,
                      std::vector<const char*>* positionals) {
  return ReadToolArguments(tool, options, N, argc, argv, positionals);
}

// Prints "tool: what" and the usage on stderr; answers tool.badUsage.
int UsageError(const ToolInfo& tool, const char* what);

// A whole decimal number low..high (digits only), or a finite real number
// above low and at most high; false for anything else.
bool ParseWhole(const char* text, long low, long high, long* value);
bool ParseNumber(const char* text, double low, double high, double* value);
// True for a word of digits only.
bool IsDigits(const char* text);

// "FILE.set INDEX" from the positionals; false after a usage error.
bool ReadSetAndIndex(const ToolInfo& tool, const std::vector<const char*>& positionals, long* index);

// Level index of the set at path, or nullptr after telling on stderr, as
// "tool: ...", why there is none. The caller frees the level.
LevelRecord* ReadNamedLevel(const char* tool, const char* path, long index);

// Reads and parses a level source file (a regular file of at most 16 MB);
// answers false with what is wrong in *error.
bool ReadLevelSourceFile(const char* path, LevelSetSource* set, std::string* error);

#endif
