// startup_bench GAME_DIR WORK_DIR RUNS, on the X display in DISPLAY: how long
// the game takes from its process start to the main menu fully on the screen.
// The menu as it stands three seconds after a first start is the picture
// waited for; each run polls the screen until it shows exactly that picture.
// Prints every run and the median, in milliseconds.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

namespace {

double Now() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

std::vector<char> Grab(Display* display) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), 0, 0, 640, 480, AllPlanes, ZPixmap);
  std::vector<char> bytes;
  if (!image) return bytes;
  bytes.assign(image->data, image->data + image->bytes_per_line * image->height);
  XDestroyImage(image);
  return bytes;
}

pid_t StartGame(const std::string& game, const char* work) {
  fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(work) != 0 || !freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr))
      _exit(127);
    execl(game.c_str(), game.c_str(), (char*)nullptr);
    _exit(127);
  }
  return pid;
}

void StopGame(pid_t pid) {
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

void Pause(double seconds) {
  timespec t = {(time_t)seconds, (long)((seconds - (time_t)seconds) * 1e9)};
  nanosleep(&t, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: startup_bench GAME_DIR WORK_DIR RUNS\n");
    return 2;
  }
  char* gameDir = realpath(argv[1], nullptr);  // the game starts in WORK_DIR
  if (!gameDir) {
    fprintf(stderr, "startup_bench: no folder %s\n", argv[1]);
    return 2;
  }
  std::string game = std::string(gameDir) + "/tikko";
  free(gameDir);
  const char* work = argv[2];
  int runs = atoi(argv[3]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    fprintf(stderr, "startup_bench: no X display\n");
    return 2;
  }
  std::vector<char> empty = Grab(display);
  pid_t pid = StartGame(game, work);
  Pause(3.0);
  std::vector<char> menu = Grab(display);
  StopGame(pid);
  if (menu.empty() || menu == empty) {
    fprintf(stderr, "startup_bench: the game showed no menu\n");
    return 1;
  }

  std::vector<double> times;
  for (int run = 0; run < runs; run++) {
    while (Grab(display) != empty) Pause(0.01);  // the last window is gone
    double start = Now();
    pid = StartGame(game, work);
    while (Grab(display) != menu) {
      if (Now() - start > 10) {
        StopGame(pid);
        fprintf(stderr, "startup_bench: no menu within 10 s\n");
        return 1;
      }
    }
    double ms = (Now() - start) * 1000;
    StopGame(pid);
    times.push_back(ms);
    printf("run %d: %.1f ms\n", run + 1, ms);
  }
  std::sort(times.begin(), times.end());
  printf("median %.1f ms to the menu over %d runs\n", times[times.size() / 2], runs);
  XCloseDisplay(display);
  return 0;
}
