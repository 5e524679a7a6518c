// e2e_region_diff [--columns] A B WIDTH X Y W H: how many pixels of the
// rectangle (X, Y, W, H) differ between two raw RGB captures of a screen WIDTH
// pixels wide; with --columns, "FIRST LAST", the leftmost and rightmost screen
// column where they differ, or nothing when they agree. Pixels past the end of
// either file count as differing, so a cut capture never passes for an equal
// one. Exit code 0, or 1 on bad usage or an unreadable file.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

bool ReadAll(const char* path, std::vector<unsigned char>* bytes) {
  FILE* file = fopen(path, "rb");
  if (!file) return false;
  unsigned char buffer[65536];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) bytes->insert(bytes->end(), buffer, buffer + got);
  bool fine = !ferror(file);
  fclose(file);
  return fine;
}

bool ReadNumber(const char* text, long* value) {
  char* end = nullptr;
  *value = strtol(text, &end, 10);
  return end != text && *end == '\0' && *value >= 0 && *value <= 100000;
}

bool SamePixel(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b,
               size_t at) {
  if (at + 3 > a.size() || at + 3 > b.size()) return false;
  return a[at] == b[at] && a[at + 1] == b[at + 1] && a[at + 2] == b[at + 2];
}

}  // namespace

int main(int argc, char** argv) {
  bool columns = argc > 1 && std::string(argv[1]) == "--columns";
  argc -= columns;
  argv += columns;
  long numbers[5];
  bool usage = argc == 8;
  for (int i = 0; usage && i < 5; i++) usage = ReadNumber(argv[3 + i], &numbers[i]);
  if (!usage) {
    fprintf(stderr, "usage: e2e_region_diff [--columns] A B WIDTH X Y W H\n");
    return 1;
  }
  std::vector<unsigned char> a, b;
  if (!ReadAll(argv[1], &a) || !ReadAll(argv[2], &b)) {
    fprintf(stderr, "e2e_region_diff: cannot read the captures\n");
    return 1;
  }
  long width = numbers[0], left = numbers[1], top = numbers[2], w = numbers[3], h = numbers[4];
  long differing = 0, first = -1, last = -1;
  for (long y = top; y < top + h; y++) {
    for (long x = left; x < left + w; x++) {
      if (SamePixel(a, b, static_cast<size_t>((y * width + x) * 3))) continue;
      differing++;
      if (first < 0 || x < first) first = x;
      if (x > last) last = x;
    }
  }
  if (!columns)
    printf("%ld\n", differing);
  else if (differing > 0)
    printf("%ld %ld\n", first, last);
  return 0;
}
