// The command line: level set paths and the switches.
#ifndef TIKKO_SHELL_CMDLINE_H
#define TIKKO_SHELL_CMDLINE_H

// What one command-line argument asks for.
enum ArgumentKind { ArgLevelSet, ArgColorMap, ArgClearBest, ArgIgnored };
int ClassifyArgument(const char* argument);
// Acts on argv[1..argc-1] from the first to the last.
void WalkArguments(int argc, char** argv);

#endif
