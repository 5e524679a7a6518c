// Two games saving the same files at once, as the settings, best-times and
// level-set writers save them: every save succeeds, and whenever a third
// process looks, each file is one of the two whole versions, never a mix;
// nothing is left beside the files.
#include <gtest/gtest.h>
#include <glob.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/model/levelset.h"
#include "core/model/safefile.h"

namespace {

std::string Get(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// One game's versions of the three files.
struct Game {
  std::string settings, bestTimes;
  LevelRecord level;
};

Game MakeGame(char letter, size_t settingsBytes) {
  Game game;
  game.settings = "[MrTikko]\n" + std::string(settingsBytes, letter) + "\n";
  game.bestTimes = std::string(420, letter);
  MakeNewLevel(&game.level);
  memset(game.level.name, letter, 20);
  game.level.name[20] = '\0';
  return game;
}

// Each game saves at least MinRounds times and then until the looking process
// has looked its fill (however slow a loaded machine makes it), at most
// MaxRounds times.
const int MinRounds = 150;
const int MaxRounds = 20000;
const int Looks = 40;
const int Changed = 100;  // the level both games save

std::string StopFile(const std::string& dir) { return dir + "/stop"; }

// A game saving all three files, again and again; exits with its failures.
[[noreturn]] void SaveForever(const std::string& dir, const Game& game) {
  int failures = 0;
  for (int i = 0; i < MaxRounds && (i < MinRounds || access(StopFile(dir).c_str(), F_OK) != 0); i++) {
    failures += ReplaceFileWith((dir + "/tik.cfg").c_str(), game.settings.data(), game.settings.size()) != 0;
    failures += ReplaceFileWith((dir + "/tikko.bst").c_str(), game.bestTimes.data(), game.bestTimes.size()) != 0;
    failures += WriteLevel(&game.level, (dir + "/levels.set").c_str(), Changed) != 0;
  }
  _exit(failures > 100 ? 100 : failures);
}

TEST(ConcurrentSaves, EachFileIsOneOfTheTwoWholeVersions) {
  char pattern[] = "/tmp/concurrent-saves-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  std::string dir = pattern;
  const Game games[2] = {MakeGame('a', 300), MakeGame('b', 9000)};
  // The set before: 200 levels; each game's version has its level at Changed.
  std::string set(LevelSetHeaderBytes + 200 * LevelRecordBytes, '\0');
  LevelSetHeader header;
  MakeNewHeader(&header);
  EncodeHeader(&header, reinterpret_cast<uint8_t*>(&set[0]));
  for (int i = 0; i < 200; i++) {
    LevelRecord level;
    MakeNewLevel(&level);
    EncodeLevel(&level, reinterpret_cast<uint8_t*>(&set[LevelSetHeaderBytes + i * LevelRecordBytes]));
  }
  std::string versions[2] = {set, set};
  for (int g = 0; g < 2; g++)
    EncodeLevel(&games[g].level,
                reinterpret_cast<uint8_t*>(&versions[g][LevelSetHeaderBytes + Changed * LevelRecordBytes]));
  Put(dir + "/tik.cfg", games[0].settings);
  Put(dir + "/tikko.bst", games[0].bestTimes);
  Put(dir + "/levels.set", versions[0]);

  pid_t children[2];
  for (int g = 0; g < 2; g++) {
    children[g] = fork();
    ASSERT_GE(children[g], 0);
    if (children[g] == 0) SaveForever(dir, games[g]);
  }
  int looks = 0, mixed = 0, status[2] = {-1, -1};
  bool done[2] = {false, false};
  while (!done[0] || !done[1]) {
    std::string cfg = Get(dir + "/tik.cfg"), bst = Get(dir + "/tikko.bst"), lvl = Get(dir + "/levels.set");
    mixed += cfg != games[0].settings && cfg != games[1].settings;
    mixed += bst != games[0].bestTimes && bst != games[1].bestTimes;
    mixed += lvl != versions[0] && lvl != versions[1];
    if (++looks == Looks) Put(StopFile(dir), "");
    for (int g = 0; g < 2; g++)
      if (!done[g]) done[g] = waitpid(children[g], &status[g], WNOHANG) == children[g];
  }
  for (int g = 0; g < 2; g++) {
    EXPECT_TRUE(WIFEXITED(status[g]));
    EXPECT_EQ(WEXITSTATUS(status[g]), 0) << "failed saves of game " << g;
  }
  EXPECT_GE(looks, Looks);
  EXPECT_EQ(mixed, 0);
  glob_t found;
  int leftovers = glob((dir + "/.*.tikko-*").c_str(), 0, nullptr, &found) == 0 ? static_cast<int>(found.gl_pathc) : 0;
  globfree(&found);
  EXPECT_EQ(leftovers, 0);
  std::system(("rm -rf '" + dir + "'").c_str());
}

}  // namespace
