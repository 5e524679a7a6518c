// Test helper: writes the raw bytes of one entry of a datafile to a file.
//   e2e_dat_entry FILE.dat INDEX OUT
#include <allegro.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: e2e_dat_entry FILE.dat INDEX OUT\n");
    return 2;
  }
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
  DATAFILE* data = load_datafile(argv[1]);
  if (!data) {
    fprintf(stderr, "cannot load %s\n", argv[1]);
    return 1;
  }
  int index = atoi(argv[2]);
  for (int i = 0; i <= index; i++) {
    if (data[i].type == DAT_END) {
      fprintf(stderr, "%s has only %d entries\n", argv[1], i);
      return 1;
    }
  }
  FILE* out = fopen(argv[3], "wb");
  if (!out) return 1;
  size_t written = fwrite(data[index].dat, 1, (size_t)data[index].size, out);
  fclose(out);
  return written == (size_t)data[index].size ? 0 : 1;
}
END_OF_MAIN()
