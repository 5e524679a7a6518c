// What the command-line tools share: one argument reader driven by a table of
// options, number checks with ranges, reading the files a command names (or
// standard input for "-"), and the standard output checked at the end, all
// with the same messages.
//
// Arguments are read as getopt_long reads them, options anywhere among them:
// "--name value", "--name=value", a long name shortened while it stays
// unambiguous, "-x value", "-xvalue", short flags clustered ("-eb"); "--" ends
// the options and a lone "-" is an argument. "-h"/"--help" and
// "-V"/"--version" are every tool's. Unlike getopt, a word of a dash and a
// digit ("-1") is an argument, as no tool has a digit for an option, so that
// a negative number is told to be out of range rather than unknown.
// Adding an option is one entry in the tool's table:
//   Whole("--steps", &steps, 0, 1000000000)
//   Short('o', Text("--output", &outPath))
#ifndef TIKKO_TOOLS_TOOLARGS_H
#define TIKKO_TOOLS_TOOLARGS_H

#include <string>
#include <vector>

#include "core/levels/levelsource.h"
#include "core/model/levelset.h"
#include "core/model/model.h"

struct ToolInfo {
  const char* name;   // "tikko-run", the first word of every message
  const char* usage;  // the synopsis lines, printed with every usage error
  const char* help;   // what --help prints after the usage
  int badUsage;       // the exit code of a usage error
  int writeFailed;    // the exit code when the standard output cannot be written
};

enum OptionKind { OptionFlag, OptionWhole, OptionNumber, OptionText, OptionWords };

struct ToolOption {
  const char* name;  // "--steps"
  OptionKind kind;
  bool* flag;
  long* whole;
  double* number;
  const char** text;
  std::vector<const char*>* words;
  double low, high;  // a whole number: low..high; a number: above low, at most high
  bool (*takes)(const char*);  // words: which of the following arguments belong to it
  char letter;                 // the short form "-x", or 0 for none
};

ToolOption Flag(const char* name, bool* value);
ToolOption Whole(const char* name, long* value, long low, long high);
// A real number above low and at most high; never infinite or NaN.
ToolOption Number(const char* name, double* value, double low, double high);
// The next argument as it stands, even "-", but never empty; given once only
// (its variable starts as nullptr).
ToolOption Text(const char* name, const char** value);
// The next argument, then each following one takes() accepts; the tool
// checks them all.
ToolOption Words(const char* name, std::vector<const char*>* value, bool (*takes)(const char*));
// The option with a short form too: Short('o', Text("--output", &out)).
ToolOption Short(char letter, ToolOption option);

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

// A tool's whole run, for its main(): standard streams closed by the caller
// are opened on /dev/null the wrong way round (so a write to a closed
// standard output fails rather than landing in a file the tool opens), then
// run(), then the standard output flushed and closed. A failed write there
// is named on stderr and answers tool.writeFailed; otherwise run()'s answer.
int RunTool(const ToolInfo& tool, int (*run)(int argc, char** argv), int argc, char** argv);

// Prints "tool: what" and the usage on stderr; answers tool.badUsage.
int UsageError(const ToolInfo& tool, const char* what);

// A whole decimal number low..high (digits only), or a finite real number
// above low and at most high; false for anything else.
bool ParseWhole(const char* text, long low, long high, long* value);
bool ParseNumber(const char* text, double low, double high, double* value);
// True for a word of digits only.
bool IsDigits(const char* text);

// True for "-", the name of the standard input (and output).
bool IsStandardStream(const char* path);
// A named regular file, or the standard input for "-" (a pipe, a terminal or
// a file), of at most maxBytes bytes: 0, or -1 (then *bytes is empty).
int ReadInput(const char* path, long long maxBytes, std::vector<unsigned char>* bytes);
// How an input is named in messages: its path, or "standard input".
std::string InputName(const char* path);
// True when the output would be the regular file one of the inputs is (the
// same device and inode, through any link): "-" stands for the standard input as
// an input and the standard output as the output.
bool IsSameFile(const char* input, const char* output);

// "FILE.set INDEX" from the positionals; false after a usage error.
bool ReadSetAndIndex(const ToolInfo& tool, const std::vector<const char*>& positionals, long* index);

// Level index of the set at path ("-": read whole from standard input), or
// nullptr after telling on stderr, as "tool: ...", why there is none. The
// caller frees the level.
LevelRecord* ReadNamedLevel(const char* tool, const char* path, long index);

// The largest level source the tools read: the dump of the largest set, as a
// level's text takes at most 3.6 times its record (every cell an unknown
// code, every byte of the name escaped), so every dump compiles back.
const long long MaxLevelSourceBytes = 4 * MaxLevelSetBytes;

// Reads and parses a level source file (or "-"); answers false with what is
// wrong in *error.
bool ReadLevelSourceFile(const char* path, LevelSetSource* set, std::string* error);

#endif
