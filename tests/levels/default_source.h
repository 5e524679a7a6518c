// The default level set's source text, read whole for the tests that check
// every default level (empty when the file cannot be read).
#ifndef TIKKO_TESTS_LEVELS_DEFAULT_SOURCE_H
#define TIKKO_TESTS_LEVELS_DEFAULT_SOURCE_H

#include <cstdio>
#include <string>

inline std::string ReadDefaultLevelSource() {
  std::string text;
  FILE* file = fopen(DEFAULT_LEVELS_SOURCE, "rb");
  if (file == nullptr) return text;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  fclose(file);
  return text;
}

#endif
