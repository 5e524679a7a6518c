// The headless runner as a level designer uses it: outcome line, events,
// board, and exit codes.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/model/levelset.h"
#include "../toolrun.h"

namespace {

typedef ToolOutput Output;

Output RunTool(const std::string& arguments) {
  return RunToolCommand(TIKKO_RUN_PATH, arguments, " 2>/dev/null");
}

class TikkoRun : public ::testing::Test {
 protected:
  std::string path;
  void SetUp() override {
    path = NewScratchSet("tikko_run_test");
    ASSERT_EQ(CountLevels(path.c_str()), 1);
    LevelRecord level = {};
    level.board[CellIndex(0, 0)] = 141;
    level.board[CellIndex(2, 0)] = 139;
    level.board[CellIndex(3, 0)] = 157;
    WriteLevel(&level, path.c_str(), 0);
    level = {};
    level.board[CellIndex(14, 0)] = 141;
    AppendLevel(&level, path.c_str());
    level = {};  // no start cell
    AppendLevel(&level, path.c_str());
    level = {};  // bounces between two bumpers for ever
    level.board[CellIndex(0, 0)] = 37;
    level.board[CellIndex(2, 0)] = 141;
    level.board[CellIndex(5, 0)] = 37;
    AppendLevel(&level, path.c_str());
  }
  void TearDown() override { unlink(path.c_str()); }
};

TEST_F(TikkoRun, OutcomesAndExitCodes) {
  struct {
    std::string arguments, firstLine;
    int exitCode;
  } cases[] = {
      {"0", "solved 176\n", 0},
      {"1", "failed 128\n", 1},
      {"2", "failed 0\n", 1},
      {"3", "running 100000\n", 2},
      {"3 --steps 7", "running 7\n", 2},
      {"0 --steps 0", "running 0\n", 2},
  };
  for (const auto& c : cases) {
    Output out = RunTool(path + " " + c.arguments);
    EXPECT_EQ(out.text.substr(0, out.text.find('\n') + 1), c.firstLine) << c.arguments;
    EXPECT_EQ(out.exitCode, c.exitCode) << c.arguments;
  }
}

TEST_F(TikkoRun, EventsAndBoard) {
  Output out = RunTool(path + " 0 --events --board");
  std::string want =
      "solved 176\n"
      "64 effect 11 2 0\n"
      "64 sound 41\n"
      "64 effect 11 3 0\n"
      "96 sound 40\n"
      "141 0 0 157 0 0 0 0 0 0 0 0 0 0 0 0\n";
  EXPECT_EQ(out.text.substr(0, want.size()), want);
  int lines = 0;
  for (char ch : out.text) lines += ch == '\n';
  EXPECT_EQ(lines, 5 + 14);
}

// The cells passed, as the board screen marks them after a run, after the
// outcome line: the start, the token, the exit; the edge cell a runner left
// from; a stopped run's cells so far; no cells without a start cell.
TEST_F(TikkoRun, PathOfTheRunner) {
  const struct {
    std::string arguments, output;
  } cases[] = {
      {"0 --path", "solved 176\npath 0,0 1,0 2,0 3,0\n"},
      {"1 --path", "failed 128\npath 14,0 15,0\n"},
      {"3 --path --steps 20", "running 20\npath 2,0 3,0\n"},
      {"2 --path", "failed 0\npath\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.output, RunTool(path + " " + c.arguments).text) << c.arguments;
}

// Peak memory in kilobytes of one run of the tool, its output thrown away.
long PeakKilobytes(const std::string& path, const char* steps) {
  pid_t pid = fork();
  if (pid == 0) {
    int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, 1);
    dup2(nowhere, 2);
    execl(TIKKO_RUN_PATH, TIKKO_RUN_PATH, path.c_str(), "3", "--steps", steps, "--events",
          (char*)nullptr);
    _exit(127);
  }
  int status = 0;
  rusage usage = {};
  wait4(pid, &status, 0, &usage);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << steps;
  return usage.ru_maxrss;
}

// The events of a long run are printed as they happen, not gathered first:
// a hundred times the steps, and some 60 000 more lines, take no more memory.
TEST_F(TikkoRun, EventsOfALongRunKeepMemoryFlat) {
  Output shortRun = RunTool(path + " 3 --steps 100000 --events");
  Output longRun = RunTool(path + " 3 --steps 10000000 --events");
  std::string shortEvents = shortRun.text.substr(shortRun.text.find('\n') + 1);
  std::string longEvents = longRun.text.substr(longRun.text.find('\n') + 1);
  EXPECT_EQ(longRun.text.substr(0, longRun.text.find('\n') + 1), "running 10000000\n");
  // The first steps make the same events however long the run goes on.
  EXPECT_EQ(longEvents.compare(0, shortEvents.size(), shortEvents), 0);
  int longLines = 0;
  for (char ch : longEvents) longLines += ch == '\n';
  ASSERT_GT(longLines, 50000);
  EXPECT_LT(PeakKilobytes(path, "10000000") - PeakKilobytes(path, "100000"), 1024);
}

TEST_F(TikkoRun, BadUsageAndUnreadableLevels) {
  const char* cases[] = {"", "4", "-1", "x", "0 --steps", "0 --steps -3", "0 --bogus",
                         "99999999999999999999"};
  for (const char* arguments : cases)
    EXPECT_EQ(RunTool(path + " " + arguments).exitCode, 3) << arguments;
  EXPECT_EQ(RunTool("/nonexistent/file.set 0").exitCode, 3);
  EXPECT_EQ(RunTool("").exitCode, 3);
  // A FIFO or a device is no level set; opening it must not block.
  std::string fifo = path + ".fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(RunTool(fifo + " 0").exitCode, 3);
  unlink(fifo.c_str());
  EXPECT_EQ(RunTool("/dev/zero 0").exitCode, 3);
}

}  // namespace
