// The command line: level set paths and the two switches.
#include "shell/cmdline.h"

#include <cstdio>
#include <cstring>

#include "results/besttimes.h"
#include "system/colormap.h"
#include "system/globals.h"

int ClassifyArgument(const char* argument) {
  if (argument[0] == 0) return ArgIgnored;  // names no file
  if (argument[0] != '/') return ArgLevelSet;
  if (strcmp(argument, "/cmap") == 0) return ArgColorMap;
  if (strcmp(argument, "/clearbest") == 0) return ArgClearBest;
  // Switches are one word after the "/"; an argument with a further "/" is
  // an absolute path, which on this system also begins with "/".
  if (strchr(argument + 1, '/')) return ArgLevelSet;
  return ArgIgnored;
}

static void RebuildAndWriteColorMap() {
  BuildColorMap();
  printf("Writing color map data to CMAP.BIN\n");
  if (!WriteColorMapFile("cmap.bin")) printf("Unable to write CMAP.BIN, color map not saved.\n");
  fflush(stdout);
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
        ReplaceString(&LevelSetPath, argv[i]);
        break;
      default:
        break;
    }
  }
}
