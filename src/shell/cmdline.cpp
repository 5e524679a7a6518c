// The command line: level set paths and the two switches.
#include "shell/cmdline.h"

#include <cstdio>
#include <cstring>

#include "results/besttimes.h"
#include "system/colormap.h"
#include "system/gamefolders.h"
#include "system/globals.h"

// Sorts the arguments into level set paths and switches and acts on them. AnswerInformationRequest
// has to run before WalkArguments, because ClassifyArgument takes "--help" and "--version" for
// level set paths. WalkArguments carries out the switches on the spot and leaves a chosen set in
// the global LevelSetPath.
int ClassifyArgument(const char* argument) {
  if (argument[0] == 0) return ArgIgnored;  // names no file
  if (argument[0] != '/') return ArgLevelSet;
  if (strcmp(argument, "/cmap") == 0) return ArgColorMap;
  if (strcmp(argument, "/clearbest") == 0) return ArgClearBest;
  // Switches are one word after the "/"; an argument with a further "/" is
  // an absolute path, which on this system also begins with "/".
  if (strchr(argument + 1, '/')) return ArgLevelSet;
  // An unknown switch lands here: "/sound" is ignored, while "/home/my.set" was taken as a path
  // above.
  return ArgIgnored;
}

static void RebuildAndWriteColorMap() {
  BuildColorMap();
  printf("Writing color map data to CMAP.BIN\n");
  if (!WriteColorMapFile("cmap.bin")) printf("Unable to write CMAP.BIN, color map not saved.\n");
  fflush(stdout);
}

static const char Usage[] =
    "usage: tikko [FILE.set] [/cmap] [/clearbest]\n"
    "Mr. Tikko, a puzzle game with a level editor.\n"
    "  FILE.set     play and edit this level set\n"
    "  /cmap        rebuild the colour map and write it to cmap.bin\n"
    "  /clearbest   clear the best times\n"
    "  --help, --version\n";

int AnswerInformationRequest(int argc, char** argv) {
  // Starts at 1, as argv[0] is the program's name; the first of the two requests found is the one
  // answered.
  for (int i = 1; i < argc; i++) {
    if (strcmp(argv[i], "--help") == 0) {
      fputs(Usage, stdout);
      return 1;
    }
    if (strcmp(argv[i], "--version") == 0) {
      printf("tikko (Mr. Tikko) %s\nHome page: %s\nReport bugs: %s\n", TIKKO_VERSION, TIKKO_HOMEPAGE,
             TIKKO_BUG_TRACKER);
      return 1;
    }
  }
  return 0;
}

void WalkArguments(int argc, char** argv) {
  for (int i = 1; i < argc; i++) {
    switch (ClassifyArgument(argv[i])) {
      case ArgColorMap:
        RebuildAndWriteColorMap();
        break;
      case ArgClearBest:
        ResetBestTimes();
        if (!SaveBestTimes()) printf("Unable to save the best times.\n");
        fflush(stdout);
        break;
      case ArgLevelSet:
        // Each set named replaces the one before, so with "a.set b.set" the game uses b.set.
        ReplaceString(&LevelSetPath, StartedPath(argv[i]).c_str());
        break;
      default:
        break;
    }
  }
}
