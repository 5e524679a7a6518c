// How long Select Level takes to read the names of a 50,000-level set, and
// how long and how much memory a save of one level in it takes: the routines
// as they are, beside copies of the earlier ones (a read per level; the whole
// set built in memory), timed in the same run. Run by hand:
//   levelset_bench [FOLDER]    (the set is made in FOLDER, default /tmp)
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "core/model/levelset.h"
#include "core/model/safefile.h"

namespace {

const int Levels = 50000;

// The earlier routines, kept as they were for comparison.
char** EarlierReadLevelNames(const char* path, int* count) {
  *count = 0;
  int levels = CountLevels(path);
  char** names = static_cast<char**>(calloc(static_cast<size_t>(levels) + 1, sizeof(char*)));
  if (names == nullptr) return nullptr;
  for (int i = 0; i < levels; i++) {
    LevelRecord* level = ReadLevel(path, i);
    names[i] = strdup(level != nullptr ? level->name : "");
    FreeLevel(level);
    if (names[i] == nullptr) break;
    *count = i + 1;
  }
  return names;
}

int EarlierWriteLevel(const LevelRecord* level, const char* path, int index) {
  std::vector<unsigned char> image;
  if (ReadRegularFile(path, MaxLevelSetBytes, &image) != 0) return LevelSetWriteFailed;
  if (!IsLevelSetImage(image.data(), image.size())) return LevelSetNotASet;
  long long count = (static_cast<long long>(image.size()) - LevelSetHeaderBytes) / LevelRecordBytes;
  long long at = index >= count ? count : index;
  if (at == count) image.resize(static_cast<size_t>(LevelSetHeaderBytes + (count + 1) * LevelRecordBytes));
  EncodeLevel(level, image.data() + LevelSetHeaderBytes + at * LevelRecordBytes);
  return ReplaceFileWith(path, image.data(), image.size()) == 0 ? 0 : LevelSetWriteFailed;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A value in kB from /proc/self/status ("VmRSS", "VmHWM").
long StatusKb(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, strlen(key), key) == 0) return atol(line.c_str() + strlen(key) + 1);
  return -1;
}

// Memory the process took beyond what it held before, at its peak.
struct Measure {
  double seconds;
  long extraKb;
};

template <typename Work>
Measure Run(Work work) {
  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from now
  long before = StatusKb("VmRSS:");
  auto start = std::chrono::steady_clock::now();
  work();
  double seconds = Seconds(start);
  return {seconds, StatusKb("VmHWM:") - before};
}

template <typename Work>
Measure Best(int times, Work work) {
  Measure best = Run(work);
  for (int i = 1; i < times; i++) {
    Measure m = Run(work);
    if (m.seconds < best.seconds) best.seconds = m.seconds;
    if (m.extraKb > best.extraKb) best.extraKb = m.extraKb;
  }
  return best;
}

void Report(const char* what, Measure earlier, Measure now) {
  printf("%-34s earlier %8.3f s %7.1f MB   now %8.3f s %7.1f MB   time ratio %.3f\n", what,
         earlier.seconds, earlier.extraKb / 1024.0, now.seconds, now.extraKb / 1024.0,
         now.seconds / earlier.seconds);
}

}  // namespace

int main(int argc, char** argv) {
  std::string path = std::string(argc > 1 ? argv[1] : "/tmp") + "/levelset_bench.set";
  unlink(path.c_str());
  LevelSetHeader header;
  MakeNewHeader(&header);
  std::vector<uint8_t> image(LevelSetHeaderBytes + static_cast<size_t>(Levels) * LevelRecordBytes);
  EncodeHeader(&header, image.data());
  LevelRecord level;
  MakeNewLevel(&level);
  for (int i = 0; i < Levels; i++) {
    snprintf(level.name, sizeof level.name, "Level %d", i);
    EncodeLevel(&level, image.data() + LevelSetHeaderBytes + static_cast<size_t>(i) * LevelRecordBytes);
  }
  if (CreateFileWith(path.c_str(), image.data(), image.size()) != 0) {
    fprintf(stderr, "cannot make %s\n", path.c_str());
    return 1;
  }
  std::vector<uint8_t>().swap(image);
  printf("%d levels, %lld bytes\n", Levels, RegularFileSize(path.c_str()));

  auto names = [&](char** (*read)(const char*, int*)) {
    return [&path, read] {
      int count = 0;
      char** list = read(path.c_str(), &count);
      if (count != Levels) fprintf(stderr, "read %d names\n", count);
      FreeLevelNames(list, count);
    };
  };
  Measure earlierNames = Best(3, names(EarlierReadLevelNames));
  Measure nowNames = Best(3, names(ReadLevelNames));
  Report("Select Level (all names)", earlierNames, nowNames);

  strcpy(level.name, "Saved");
  auto save = [&](int (*write)(const LevelRecord*, const char*, int)) {
    return [&path, &level, write] {
      if (write(&level, path.c_str(), Levels / 2) != 0) fprintf(stderr, "save failed\n");
    };
  };
  Measure earlierSave = Best(3, save(EarlierWriteLevel));
  Measure nowSave = Best(3, save(WriteLevel));
  Report("Save of one level", earlierSave, nowSave);
  unlink(path.c_str());
  return 0;
}
