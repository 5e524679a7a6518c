// Runs a command-line tool of the build and keeps what it printed and its
// exit code, for the tools' own tests.
#ifndef TIKKO_TESTS_TOOLRUN_H
#define TIKKO_TESTS_TOOLRUN_H

#include <cstdio>
#include <string>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

#include "core/model/levelset.h"

struct ToolOutput {
  std::string text;
  int exitCode;
};

// redirect is appended to the command, e.g. " 2>/dev/null" or " 2>&1".
inline ToolOutput RunToolCommand(const std::string& tool, const std::string& arguments,
                                 const char* redirect) {
  std::string command = tool + " " + arguments + redirect;
  FILE* pipe = popen(command.c_str(), "r");
  ToolOutput out{"", -1};
  if (pipe == nullptr) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.text.append(buffer, n);
  int status = pclose(pipe);
  out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

// A new level set under /tmp holding one new level; the caller unlinks it.
inline std::string NewScratchSet(const char* stem) {
  std::string pattern = std::string("/tmp/") + stem + "_XXXXXX";
  std::string name = pattern;
  int fd = mkstemp(&name[0]);
  if (fd >= 0) close(fd);
  unlink(name.c_str());
  LevelSetHeader header;
  MakeNewHeader(&header);
  CreateLevelSet(name.c_str(), &header);
  return name;
}

#endif
