// The par search's worker: it works on copies of the levels and hands its
// results over under a lock; only the main thread writes progress.txt.
#include "screen/parsearch.h"

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "core/model/levelset.h"
#include "core/progress/levelrecords.h"
#include "core/progress/progress.h"
#include "core/solve/solver.h"
#include "screen/playprogress.h"
#include "system/globals.h"

namespace {

// Each level gets this long; a level the solver gives up on has no par.
constexpr double ParSeconds = 10;

// On the heap and never destroyed at exit: a game ended by a signal or a
// lost display leaves while the worker may still run.
struct ParJob {
  std::vector<LevelRecord> levels;
  std::atomic<bool> cancel{false};
  std::mutex lock;
  std::vector<LevelPar> found;  // under lock
  std::thread worker;
};

ParJob* Job = nullptr;

void Search(ParJob* job) {
  for (const LevelRecord& level : job->levels) {
    SolveOptions options;
    DefaultSolveOptions(&options);
    options.seconds = ParSeconds;
    options.cancel = &job->cancel;
    SolveResult result;
    int outcome = SolveLevel(&level, &options, &result);
    if (outcome == SolveCancelled || job->cancel) return;
    std::lock_guard<std::mutex> hold(job->lock);
    job->found.push_back({LevelFingerprint(&level), outcome == SolveSolved ? result.partCount : ParUnknown});
  }
}

}  // namespace

void StartParSearch(int level) {
  StopParSearch();
  std::vector<LevelPar> known = KnownPars();
  int count = CountLevels(LevelSetPath);
  ParJob* job = new ParJob;
  for (int n = 0; n < count; n++) {
    int index = (level + n) % count;
    LevelRecord* read = ReadLevel(LevelSetPath, index);
    if (!read) continue;
    if (!FindPar(known, LevelFingerprint(read))) job->levels.push_back(*read);
    FreeLevel(read);
  }
  if (job->levels.empty()) {
    delete job;
    return;
  }
  Job = job;
  job->worker = std::thread(Search, job);
}

void CollectPars() {
  if (!Job) return;
  std::vector<LevelPar> found;
  {
    std::lock_guard<std::mutex> hold(Job->lock);
    found.swap(Job->found);
  }
  NoteParsFound(found);
}

void StopParSearch() {
  if (!Job) return;
  Job->cancel = true;
  Job->worker.join();
  CollectPars();
  delete Job;
  Job = nullptr;
}
