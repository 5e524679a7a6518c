// The command line: level set paths and the switches.
#ifndef TIKKO_SHELL_CMDLINE_H
#define TIKKO_SHELL_CMDLINE_H

// What one command-line argument asks for.
enum ArgumentKind { ArgLevelSet, ArgColorMap, ArgClearBest, ArgIgnored };
int ClassifyArgument(const char* argument);
// Prints the usage for "--help" or the version for "--version" on standard
// output and answers 1 (the game then ends with 0 before opening a window);
// answers 0 when neither is among the arguments.
int AnswerInformationRequest(int argc, char** argv);
// Acts on argv[1..argc-1] from the first to the last.
void WalkArguments(int argc, char** argv);

#endif
