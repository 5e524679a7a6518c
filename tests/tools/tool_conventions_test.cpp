// The three command-line tools as a shell user meets them: -h/--help,
// -V/--version, unknown options, option placement and value forms, standard
// input for "-", a standard output closed or full, and their exit codes.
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
  int writeFailed;
  std::string command;  // one that prints on standard output
};

const Tool Tools[] = {
    {TIKKO_RUN_PATH, "tikko-run", 3, 4, Set + " 0 --board"},
    {TIKKO_SOLVE_PATH, "tikko-solve", 3, 4, Set + " 0"},
    {TIKKO_LEVELS_PATH, "tikko-levels", 3, 1, "dump " + Set},
    {TIKKO_LEVELS_PATH, "tikko-levels", 3, 1, "passwords " + Set},
    {TIKKO_LEVELS_PATH, "tikko-levels", 3, 1, "check " + Scratch + "_one.lvl"},
};

// A one-level source of the default set, for the commands that read sources:
// the header and the first level, up to the second "level" line.
void WriteOneLevelSource() {
  std::string command = std::string(TIKKO_LEVELS_PATH) + " dump " + Set +
                        " | awk '/^level /{n++} n<2' > " + Scratch + "_one.lvl";
  ASSERT_EQ(system(command.c_str()), 0);
}

TEST(ToolConventions, HelpAndVersionOnStandardOutput) {
  for (const Tool& tool : Tools) {
    for (const char* option : {"--help", "-h"}) {
      ToolOutput help = RunToolCommand(tool.path, option, " 2>/dev/null");
      EXPECT_EQ(help.exitCode, 0) << tool.name;
      EXPECT_EQ(help.text.compare(0, 7 + strlen(tool.name), std::string("usage: ") + tool.name), 0)
          << help.text;
    }
    for (const char* option : {"--version", "-V"}) {
      ToolOutput version = RunToolCommand(tool.path, option, " 2>/dev/null");
      EXPECT_EQ(version.exitCode, 0) << tool.name;
      EXPECT_EQ(version.text, std::string(tool.name) + " (Mr. Tikko) " TIKKO_VERSION
                                  "\nHome page: " TIKKO_HOMEPAGE "\nReport bugs: " TIKKO_BUG_TRACKER "\n");
    }
  }
}

// Every command, help and version too, tells when its standard output is
// closed or full (redirected by the shell; no device is given as a file).
TEST(ToolConventions, AClosedOrFullStandardOutputIsAnError) {
  WriteOneLevelSource();
  for (const Tool& tool : Tools) {
    for (const std::string& arguments : {std::string("--help"), std::string("-V"), tool.command}) {
      for (const char* redirect : {" 2>&1 >&-", " 2>&1 >/dev/full"}) {
        ToolOutput out = RunToolCommand(tool.path, arguments, redirect);
        EXPECT_EQ(out.exitCode, tool.writeFailed) << tool.name << " " << arguments << redirect;
        std::string line = std::string(tool.name) + ": cannot write the standard output: ";
        EXPECT_NE(out.text.find(line), std::string::npos) << arguments << redirect << ": " << out.text;
      }
    }
  }
}

// "-" reads the standard input, a pipe here, with the same checks as a file.
TEST(ToolConventions, ADashReadsStandardInput) {
  WriteOneLevelSource();
  std::string one = Scratch + "_one.lvl";
  struct {
    std::string input;
    const char* path;
    std::string arguments, first;
    int exitCode;
  } cases[] = {
      {Set, TIKKO_RUN_PATH, "- 0 --steps 10", "running 10\n", 2},
      {Set, TIKKO_RUN_PATH, "- 99999", "tikko-run: standard input has ", 3},
      {one, TIKKO_RUN_PATH, "- 0", "tikko-run: no level can be read from standard input", 3},
      {Set, TIKKO_SOLVE_PATH, "- 0 --max-parts=0", "none", 1},
      {one, TIKKO_LEVELS_PATH, "check -", "-:5: level 0 \"First Steps\": without place lines", 1},
      {one, TIKKO_LEVELS_PATH, "compile - - | " TIKKO_LEVELS_PATH " dump - | head -n 1", "; Mr. Tikko level set source", 0},
      {one, TIKKO_LEVELS_PATH, "dump -", "tikko-levels: standard input is not a level set", 1},
      {"/dev/null", TIKKO_LEVELS_PATH, "compile - " + Scratch + "_x.set", "-:1: the source holds no level", 1},
      {Set, TIKKO_LEVELS_PATH, "passwords -", "tikko-levels: passwords needs the set's file name", 3},
  };
  for (const auto& c : cases) {
    ToolOutput out = RunToolCommand("cat " + c.input + " | " + c.path, c.arguments, " 2>&1");
    EXPECT_EQ(out.exitCode, c.exitCode) << c.arguments;
    EXPECT_EQ(out.text.compare(0, c.first.size(), c.first), 0) << c.arguments << ": " << out.text;
  }
}

// A slip that names the source as the output is refused before anything is
// written: the same file by its name, by a symbolic or hard link, or as the
// standard output the shell opened on it.
TEST(ToolConventions, AnInputIsNeverItsOwnOutput) {
  WriteOneLevelSource();
  std::string one = Scratch + "_one.lvl", set = Scratch + "_own.set";
  std::string symbolic = Scratch + "_symbolic.lvl", hard = Scratch + "_hard.set";
  ASSERT_EQ(system(("cp " + Set + " " + set + " && ln -sf " + one + " " + symbolic + " && ln -f " +
                    set + " " + hard).c_str()), 0);
  std::string cases[] = {
      "compile " + one + " " + one,
      "compile " + one + " " + symbolic,
      "compile " + symbolic + " " + one,
      "dump " + set + " -o " + set,
      "dump " + set + " --output=" + hard,
      "dump " + set + " >> " + hard,
      "compile " + one + " - >> " + symbolic,
  };
  FILE* before = fopen(one.c_str(), "rb");
  ASSERT_NE(before, nullptr);
  std::string source(1 << 16, '\0');
  source.resize(fread(&source[0], 1, source.size(), before));
  fclose(before);
  for (const std::string& arguments : cases) {
    // Standard error to the pipe before standard output goes to a file.
    ToolOutput out = RunToolCommand(TIKKO_LEVELS_PATH, "2>&1 " + arguments, "");
    EXPECT_EQ(out.exitCode, 3) << arguments;
    EXPECT_NE(out.text.find("itself; nothing is written"), std::string::npos) << arguments << ": " << out.text;
  }
  ToolOutput sameSet = RunToolCommand("cmp", set + " " + Set, " 2>&1");
  EXPECT_EQ(sameSet.exitCode, 0) << sameSet.text;
  ToolOutput sameSource = RunToolCommand("cat", one, "");
  EXPECT_EQ(sameSource.text, source);
  unlink(set.c_str());
  unlink(hard.c_str());
  unlink(symbolic.c_str());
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
      {TIKKO_RUN_PATH, "-s10 -eb " + Set + " 0", "running 10\n", 2},
      {TIKKO_RUN_PATH, Set + " -1", "tikko-run: INDEX must be a level number, not -1", 3},
      {TIKKO_RUN_PATH, Set + " 0 --ste 10", "running 10\n", 2},
      {TIKKO_SOLVE_PATH, "-m0 -j1 " + Set + " 0", "none", 1},
      {TIKKO_SOLVE_PATH, "--max-parts=0 " + Set + " 0", "none", 1},
      {TIKKO_SOLVE_PATH, Set + " 0 --seconds 1e10", "tikko-solve: --seconds needs a number", 3},
      {TIKKO_SOLVE_PATH, Set + " 0 --seconds=inf", "tikko-solve: --seconds needs a number", 3},
      {TIKKO_SOLVE_PATH, Set + " 0 --seconds 1e308", "tikko-solve: --seconds needs a number", 3},
      // One part more than a search can hold.
      {TIKKO_SOLVE_PATH, Set + " 0 --max-parts " + std::to_string(MaxSolveParts + 1),
       "tikko-solve: --max-parts needs", 3},
      {TIKKO_LEVELS_PATH, "-o " + Dump + " dump " + Set, "", 0},
      {TIKKO_LEVELS_PATH, "dump -o" + Dump + " " + Set, "", 0},
      {TIKKO_LEVELS_PATH, "dump --output=" + Dump + " " + Set, "", 0},
      {TIKKO_LEVELS_PATH, "dump -o '' " + Set, "tikko-levels: -o needs a name", 3},
      {TIKKO_LEVELS_PATH, "dump -o " + Dump + " -o " + Dump + " " + Set, "tikko-levels: -o is given twice", 3},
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
  // An empty source is told at its first line, where an editor can go.
  fclose(fopen(source.c_str(), "w"));
  out = RunToolCommand(TIKKO_LEVELS_PATH, "compile " + source + " " + Scratch + "_bad.set", " 2>&1");
  EXPECT_EQ(out.exitCode, 1);
  EXPECT_EQ(out.text, source + ":1: the source holds no level\n");
  unlink(source.c_str());
}

}  // namespace
