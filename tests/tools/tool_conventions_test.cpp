// The three command-line tools as a shell user meets them: --help, --version,
// unknown options, option placement and value forms, and their exit codes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../toolrun.h"
#include "core/solve/solver.h"

namespace {

const std::string Set = DEFAULT_SET;
// Output goes to a scratch file: a device given to -o would be replaced.
// Scratch names are the process's own, as tests may run side by side.
const std::string Scratch = "/tmp/tool_conventions_" + std::to_string(getpid());
const std::string Dump = Scratch + "_dump.lvl";

struct Tool {
  const char* path;
  const char* name;
  int badUsage;
};

const Tool Tools[] = {
    {TIKKO_RUN_PATH, "tikko-run", 3},
    {TIKKO_SOLVE_PATH, "tikko-solve", 3},
    {TIKKO_LEVELS_PATH, "tikko-levels", 3},
};

TEST(ToolConventions, HelpAndVersionOnStandardOutput) {
  for (const Tool& tool : Tools) {
    ToolOutput help = RunToolCommand(tool.path, "--help", " 2>/dev/null");
    EXPECT_EQ(help.exitCode, 0) << tool.name;
    EXPECT_EQ(help.text.compare(0, 7 + strlen(tool.name), std::string("usage: ") + tool.name), 0)
        << help.text;
    ToolOutput version = RunToolCommand(tool.path, "--version", " 2>/dev/null");
    EXPECT_EQ(version.exitCode, 0) << tool.name;
    EXPECT_EQ(version.text, std::string(tool.name) + " (Mr. Tikko) " TIKKO_VERSION "\n");
  }
}

TEST(ToolConventions, UnknownOptionsAreNamedWithTheUsage) {
  for (const Tool& tool : Tools) {
    ToolOutput out = RunToolCommand(tool.path, Set + " 0 --bogus", " 2>&1 >/dev/null");
    EXPECT_EQ(out.exitCode, tool.badUsage) << tool.name;
    std::string line = std::string(tool.name) + ": unknown option '--bogus'\nusage: ";
    EXPECT_EQ(out.text.compare(0, line.size(), line), 0) << out.text;
  }
}

TEST(ToolConventions, OptionsAnywhereInBothForms) {
  struct {
    const char* path;
    std::string arguments, first;
    int exitCode;
  } cases[] = {
      {TIKKO_RUN_PATH, "--steps 10 " + Set + " 0", "running 10\n", 2},
      {TIKKO_RUN_PATH, Set + " --steps=10 0", "running 10\n", 2},
      {TIKKO_RUN_PATH, Set + " 0 --steps=1e3", "tikko-run: --steps needs a whole number", 3},
      {TIKKO_RUN_PATH, "-- " + Set + " 0 --steps", "tikko-run: too many arguments", 3},
      {TIKKO_SOLVE_PATH, "--max-parts=0 " + Set + " 0", "gave up", 2},
      {TIKKO_SOLVE_PATH, Set + " 0 --seconds 1e10", "tikko-solve: --seconds needs a number", 3},
      {TIKKO_SOLVE_PATH, Set + " 0 --seconds=inf", "tikko-solve: --seconds needs a number", 3},
      {TIKKO_SOLVE_PATH, Set + " 0 --seconds 1e308", "tikko-solve: --seconds needs a number", 3},
      // One part more than a search can hold.
      {TIKKO_SOLVE_PATH, Set + " 0 --max-parts " + std::to_string(MaxSolveParts + 1),
       "tikko-solve: --max-parts needs", 3},
      {TIKKO_LEVELS_PATH, "-o " + Dump + " dump " + Set, "", 0},
      {TIKKO_LEVELS_PATH, "dump -o=" + Dump + " " + Set, "", 0},
      {TIKKO_LEVELS_PATH, "compile -o x a b", "tikko-levels: -o is not for compile", 3},
      {TIKKO_LEVELS_PATH, "frobnicate", "tikko-levels: unknown command 'frobnicate'", 3},
      {TIKKO_LEVELS_PATH, "", "tikko-levels: a command is needed", 3},
  };
  for (const auto& c : cases) {
    ToolOutput out = RunToolCommand(c.path, c.arguments, " 2>&1");
    EXPECT_EQ(out.exitCode, c.exitCode) << c.arguments;
    EXPECT_EQ(out.text.compare(0, c.first.size(), c.first), 0) << c.arguments << ": " << out.text;
  }
  unlink(Dump.c_str());
}

// A reader's error points at the file and line, the form editors jump to.
TEST(ToolConventions, SourceErrorsNameFileAndLine) {
  std::string source = Scratch + "_bad.lvl";
  FILE* file = fopen(source.c_str(), "w");
  ASSERT_NE(file, nullptr);
  fputs("level \"A\"\nQ\n", file);
  fclose(file);
  ToolOutput out = RunToolCommand(TIKKO_LEVELS_PATH, "compile " + source + " " + Scratch + "_bad.set", " 2>&1");
  EXPECT_EQ(out.exitCode, 1);
  EXPECT_EQ(out.text.compare(0, source.size() + 4, source + ":2: "), 0) << out.text;
  unlink(source.c_str());
}

}  // namespace
