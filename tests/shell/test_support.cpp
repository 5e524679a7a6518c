#include "test_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shell/resources.h"

void ScratchFolderTest::SetUp() {
  char cwd[4096];
  previous_ = getcwd(cwd, sizeof cwd) ? cwd : "/";
  char pattern[] = "/tmp/tikko-shell-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  folder_ = pattern;
  ASSERT_EQ(chdir(folder_.c_str()), 0);
}

void ScratchFolderTest::TearDown() {
  if (chdir(previous_.c_str()) != 0) return;
  std::string command = "rm -rf '" + folder_ + "'";
  if (system(command.c_str()) != 0) ADD_FAILURE() << "could not remove " << folder_;
}

void WriteFileBytes(const char* path, const std::vector<unsigned char>& bytes) {
  FILE* f = fopen(path, "wb");
  ASSERT_NE(f, nullptr) << path;
  if (!bytes.empty()) fwrite(bytes.data(), 1, bytes.size(), f);
  fclose(f);
}

std::vector<unsigned char> ReadFileBytes(const char* path) {
  std::vector<unsigned char> bytes;
  FILE* f = fopen(path, "rb");
  if (!f) return bytes;
  int c;
  while ((c = fgetc(f)) != EOF) bytes.push_back((unsigned char)c);
  fclose(f);
  return bytes;
}

void MakeSyntheticPalette(PaletteColour* palette) {
  for (int i = 0; i < 256; i++) {
    palette[i].r = (unsigned char)((i * 37) % 64);
    palette[i].g = (unsigned char)((i * 11 + i / 64 * 5) % 64);
    palette[i].b = (unsigned char)(i / 4);
  }
}

FakeResourceFile::FakeResourceFile(const PaletteColour* colours) {
  memset(entries, 0, sizeof entries);
  for (int i = 0; i < 256; i++) {
    palette[i].r = colours[i].r;
    palette[i].g = colours[i].g;
    palette[i].b = colours[i].b;
    palette[i].filler = 0;
  }
  entries[ResPalette].type = DAT_PALETTE;
  entries[ResPalette].dat = palette;
  entries[ResPalette].size = sizeof palette;
  entries[22].type = DAT_END;
}

// The library comes up without a display, in 8-bit colour, once for all tests.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) {
    fprintf(stderr, "cannot start the library\n");
    return 1;
  }
  set_color_depth(8);
  return RUN_ALL_TESTS();
}
END_OF_MAIN()
