// The game's own datafile reader: it builds the same objects the library's
// loader builds from the generated file, packed or not, and refuses every
// hostile variant the library's loader crashed or hung on.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "artfixture.h"
#include "datafile.h"
#include "core/resources/datacheck.h"
#include "system/resourcereader.h"
#include "core/resources/resources.h"

namespace {

Bytes FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::string TempPath(const char* name) {
  return "/tmp/resourcereader_" + std::to_string(getpid()) + "_" + name;
}

void PutFile(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

unsigned Big32(const Bytes& b, size_t at) {
  return (unsigned)b[at] << 24 | (unsigned)b[at + 1] << 16 | (unsigned)b[at + 2] << 8 | b[at + 3];
}

void SetBig32(Bytes* b, size_t at, unsigned v) {
  for (int i = 0; i < 4; i++) (*b)[at + i] = (unsigned char)(v >> (24 - 8 * i));
}

// Offset of entry index's kind in a plain datafile, after its properties.
size_t KindOffset(const Bytes& b, int index) {
  size_t at = 12;
  for (int i = 0;; i++) {
    while (Big32(b, at) == DatType("prop")) at += 12 + Big32(b, at + 8);
    if (i == index) return at;
    at += 12 + Big32(b, at + 4);
  }
}

// Offset just past entry index (where the next one's properties begin).
size_t EndOffset(const Bytes& b, int index) {
  size_t at = KindOffset(b, index);
  return at + 12 + Big32(b, at + 4);
}

// Everything the game takes from an entry is the same in both files.
void ExpectSameObjects(DATAFILE* want, DATAFILE* got) {
  int i = 0;
  for (; want[i].type != DAT_END; i++) {
    SCOPED_TRACE(i);
    ASSERT_EQ(got[i].type, want[i].type);
    void* a = want[i].dat;
    void* b = got[i].dat;
    switch (want[i].type) {
      case DAT_BITMAP: {
        BITMAP* x = (BITMAP*)a;
        BITMAP* y = (BITMAP*)b;
        ASSERT_EQ(bitmap_color_depth(y), 8);
        ASSERT_EQ(x->w, y->w);
        ASSERT_EQ(x->h, y->h);
        EXPECT_TRUE(SamePixels(x, 0, 0, y, 0, 0, x->w, x->h));
        break;
      }
      case DAT_RLE_SPRITE: {
        RLE_SPRITE* x = (RLE_SPRITE*)a;
        RLE_SPRITE* y = (RLE_SPRITE*)b;
        ASSERT_EQ(x->w, y->w);
        ASSERT_EQ(x->h, y->h);
        ASSERT_EQ(x->size, y->size);
        EXPECT_EQ(x->color_depth, y->color_depth);
        EXPECT_EQ(memcmp(x->dat, y->dat, (size_t)x->size), 0);
        break;
      }
      case DAT_SAMPLE: {
        SAMPLE* x = (SAMPLE*)a;
        SAMPLE* y = (SAMPLE*)b;
        ASSERT_EQ(x->bits, y->bits);
        ASSERT_EQ(x->stereo, y->stereo);
        ASSERT_EQ(x->len, y->len);
        EXPECT_EQ(x->freq, y->freq);
        EXPECT_EQ(memcmp(x->data, y->data, x->len * (x->bits / 8) * (x->stereo ? 2 : 1)), 0);
        break;
      }
      case DAT_PALETTE: EXPECT_EQ(memcmp(a, b, sizeof(PALETTE)), 0); break;
      case DAT_FONT: {
        FONT* x = (FONT*)a;
        FONT* y = (FONT*)b;
        EXPECT_EQ(text_height(x), text_height(y));
        char all[256];
        for (int c = 1; c < 256; c++) all[c - 1] = (char)c;
        all[255] = '\0';
        EXPECT_EQ(text_length(x, all), text_length(y, all));
        BITMAP* p = create_bitmap(2200, 20);
        BITMAP* q = create_bitmap(2200, 20);
        clear_to_color(p, 0);
        clear_to_color(q, 0);
        textout_ex(p, x, all, 0, 0, 7, 3);
        textout_ex(q, y, all, 0, 0, 7, 3);
        EXPECT_TRUE(SamePixels(p, 0, 0, q, 0, 0, p->w, p->h));
        destroy_bitmap(p);
        destroy_bitmap(q);
        break;
      }
      default:
        ASSERT_EQ(want[i].size, got[i].size);
        EXPECT_EQ(memcmp(a, b, (size_t)want[i].size), 0);
    }
  }
  EXPECT_EQ(got[i].type, DAT_END);
}

class ResourceReader : public ::testing::Test {
 protected:
  void SetUp() override {
    StartLibraryWithoutDisplay();
    plain = FileBytes(GameFile("tikko.dat"));
    ASSERT_GT(plain.size(), 100000u);
  }
  void TearDown() override {
    for (const std::string& p : made) unlink(p.c_str());
  }
  std::string Put(const char* name, const Bytes& bytes) {
    std::string path = TempPath(name);
    PutFile(path, bytes);
    made.push_back(path);
    return path;
  }
  // The file at path reads as the same objects as the game's own file.
  void ExpectReadsAsTheGameFile(const std::string& path) {
    DATAFILE* data = ReadDatafileFile(path.c_str());
    ASSERT_NE(data, nullptr);
    ExpectSameObjects(ResourceFile(), data);
    unload_datafile(data);
  }
  Bytes plain;
  std::vector<std::string> made;
};

TEST_F(ResourceReader, BuildsWhatTheLibraryLoaderBuilds) { ExpectReadsAsTheGameFile(GameFile("tikko.dat")); }

// The library's packer writes the whole file packed ("slh!"); the reader
// unpacks it to the same objects.
TEST_F(ResourceReader, ReadsAFilePackedWhole) {
  std::string path = TempPath("packed.dat");
  made.push_back(path);
  PACKFILE* out = pack_fopen(path.c_str(), F_WRITE_PACKED);
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(pack_fwrite(plain.data() + 4, (long)plain.size() - 4, out), (long)plain.size() - 4);
  pack_fclose(out);
  Bytes packed = FileBytes(path);
  ASSERT_EQ(Big32(packed, 0), DatType("slh!"));
  ASSERT_LT(packed.size(), plain.size() / 2);
  ExpectReadsAsTheGameFile(path);
}

// Objects packed one by one by the library's chunk writer read as the plain
// file does.
TEST_F(ResourceReader, ReadsObjectsPackedOneByOne) {
  std::string path = TempPath("objects.dat");
  made.push_back(path);
  PACKFILE* out = pack_fopen(path.c_str(), F_WRITE_NOPACK);
  ASSERT_NE(out, nullptr);
  pack_mputl((int)DatType("ALL."), out);
  pack_mputl(ResourceEntryCount, out);
  for (int i = 0; i < ResourceEntryCount; i++) {
    size_t at = KindOffset(plain, i);
    unsigned size = Big32(plain, at + 4);
    pack_mputl((int)Big32(plain, at), out);
    out = pack_fopen_chunk(out, 1);
    pack_fwrite(plain.data() + at + 12, (long)size, out);
    out = pack_fclose_chunk(out);
  }
  pack_fclose(out);
  Bytes packed = FileBytes(path);
  size_t first = 12;
  ASSERT_GT((int)Big32(packed, first + 4), 0);
  ASSERT_LT((int)Big32(packed, first + 8), 0);  // negated: a packed object
  ExpectReadsAsTheGameFile(path);
}

Bytes Object(const char* kind, const Bytes& content) {
  Bytes b;
  PutBigEndian32(b, DatType(kind));
  PutBigEndian32(b, (unsigned)content.size());
  PutBigEndian32(b, (unsigned)content.size());
  b.insert(b.end(), content.begin(), content.end());
  return b;
}

// Entry index's whole object (properties included) replaced by replacement.
Bytes WithEntry(const Bytes& plain, int index, const Bytes& replacement) {
  size_t from = index == 0 ? 12 : EndOffset(plain, index - 1);
  Bytes b(plain.begin(), plain.begin() + (long)from);
  b.insert(b.end(), replacement.begin(), replacement.end());
  b.insert(b.end(), plain.begin() + (long)EndOffset(plain, index), plain.end());
  return b;
}

// Picture header: bits, width, height.
Bytes PictureHead(int bits, int w, int h) {
  Bytes b;
  PutBigEndian16(b, bits);
  PutBigEndian16(b, w);
  PutBigEndian16(b, h);
  return b;
}

// The reproductions of the crashes and hangs the library's loader had.
TEST_F(ResourceReader, RefusesWhatCrashedTheLibraryLoader) {
  size_t font = KindOffset(plain, ResTextFont) + 12;  // format, ranges, mono flag
  size_t sprite = KindOffset(plain, ResVanishFrames) + 12;
  struct Case {
    const char* what;
    Bytes bytes;
  };
  std::vector<Case> cases;
  auto edit = [&](const char* what, size_t at, std::initializer_list<unsigned char> values) {
    Bytes b = plain;
    size_t i = at;
    for (unsigned char v : values) b[i++] = v;
    cases.push_back({what, b});
  };
  edit("entry 1 of kind FF FF FF FF", KindOffset(plain, 1), {0xff, 0xff, 0xff, 0xff});
  for (unsigned char bits : {15, 16, 24, 32}) edit("RLE sprite of another depth", sprite + 1, {bits});
  edit("RLE sprite of depth -32", sprite, {0xff, 0xe0});
  edit("colour map retagged as a compiled sprite", KindOffset(plain, ResColorMap), {'C', 'M', 'P', ' '});
  edit("bitmap retagged as a compiled sprite", KindOffset(plain, 1), {'C', 'M', 'P', ' '});
  edit("entry retagged as a nested datafile", KindOffset(plain, 2), {'F', 'I', 'L', 'E'});
  edit("font without ranges", font + 2, {0, 0});
  edit("font in an old format", font, {0, 8});
  edit("sprite row wider than the sprite", sprite + 3, {1});  // width 32 -> 1
  Bytes giant = PictureHead(8, 32767, 32767);
  giant.resize(20, 0);
  cases.push_back({"compiled sprite of 32767 x 32767", WithEntry(plain, ResUnused58, Object("CMP ", giant))});
  cases.push_back({"bitmap of 32767 x 32767 in 20 bytes", WithEntry(plain, ResUnused58, Object("BMP ", giant))});
  Bytes tall = PictureHead(8, 1, 32767);
  tall.resize(6 + 32767, 1);
  Bytes many;
  for (int i = 0; i < 300; i++) {
    Bytes o = Object("BMP ", tall);
    many.insert(many.end(), o.begin(), o.end());
  }
  Bytes manyFile = WithEntry(plain, ResUnused58, many);
  SetBig32(&manyFile, 8, ResourceEntryCount - 1 + 300);
  cases.push_back({"pictures needing more memory than allowed", manyFile});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DatafileContents contents;
    EXPECT_EQ(ReadDatafileBytes(c.bytes.data(), c.bytes.size(), &contents), 0);
    EXPECT_EQ(ReadDatafileFile(Put("case.dat", c.bytes).c_str()), nullptr);
  }
}

// Mono flags the library takes for monochrome (any nonzero value) give the
// same font; unknown kinds stay plain bytes, as the library keeps them.
TEST_F(ResourceReader, AcceptsWhatTheLibraryReadsTheSameWay) {
  Bytes mono = plain;
  mono[KindOffset(plain, ResTextFont) + 12 + 4] = 2;
  Bytes info = WithEntry(plain, ResUnused58, Object("info", {'a', 'b'}));
  for (const Bytes* b : {&mono, &info}) {
    DATAFILE* data = ReadDatafileFile(Put("ok.dat", *b).c_str());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data[ResTextFont].type, DAT_FONT);
    unload_datafile(data);
  }
  DATAFILE* data = ReadDatafileFile(Put("info.dat", info).c_str());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data[ResUnused58].type, (int)DatType("info"));
  EXPECT_EQ(data[ResUnused58].size, 2);
  unload_datafile(data);
}

// Special files, a file beyond the size limit, and a packed stream that
// unpacks without end are refused without reading them whole.
TEST_F(ResourceReader, RefusesSpecialHugeAndEndlessFiles) {
  std::string fifo = TempPath("fifo.dat");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  made.push_back(fifo);
  std::string huge = TempPath("huge.dat");
  made.push_back(huge);
  ASSERT_EQ(truncate(Put("huge.dat", plain).c_str(), MaxDatafileFileBytes + 1), 0);
  // Flag bytes of 0 followed by references of 18 bytes each, repeated.
  Bytes bomb = {'s', 'l', 'h', '!'};
  while (bomb.size() < 8u << 20) {
    bomb.push_back(0);
    for (int i = 0; i < 16; i++) bomb.push_back(0x0f);
  }
  std::string endless = Put("bomb.dat", bomb);
  for (const std::string& path : {fifo, huge, endless, std::string("/dev/zero"), std::string("/dev/null")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(ReadDatafileFile(path.c_str()), nullptr);
    EXPECT_EQ(DatafileFileIsComplete(path.c_str()), 0);
  }
}

// Single changed bytes all over the file: whatever the reader accepts it
// builds and releases (the sanitizer build watches every access).
TEST_F(ResourceReader, ChangedBytesNeverBreakTheBuilder) {
  unsigned seed = 12345;
  int accepted = 0;
  for (int n = 0; n < 300; n++) {
    seed = seed * 1103515245u + 12345u;
    Bytes b = plain;
    size_t at = (seed >> 4) % (n < 200 ? 4096 : b.size());
    b[at] = (unsigned char)(seed >> 20);
    DatafileContents contents;
    if (!ReadDatafileBytes(b.data(), b.size(), &contents)) continue;
    DATAFILE* data = BuildDatafile(contents);
    ASSERT_NE(data, nullptr);
    unload_datafile(data);
    accepted++;
  }
  EXPECT_GT(accepted, 0);
}

}  // namespace
