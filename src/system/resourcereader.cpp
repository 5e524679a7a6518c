// Reads a resource file with the game's checked reader; its objects are
// built in system/libraryinternals.cpp.
#include "system/resourcereader.h"

#include <vector>

#include "core/model/safefile.h"

DATAFILE* ReadDatafileFile(const char* path) {
  std::vector<unsigned char> bytes;
  if (ReadRegularFile(path, MaxDatafileFileBytes, &bytes) != 0) return nullptr;
  DatafileContents contents;
  if (!ReadDatafileBytes(bytes.data(), bytes.size(), &contents)) return nullptr;
  // A file packed whole is read from its unpacked copy: the packed bytes can
  // go before the objects are built.
  if (!contents.unpacked.empty()) std::vector<unsigned char>().swap(bytes);
  return BuildDatafile(contents);
}
