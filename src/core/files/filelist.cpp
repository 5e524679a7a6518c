// Listing folders for the file selector, and its rules for typed paths.
#include "core/files/filelist.h"

#include <dirent.h>
#include <errno.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

namespace {

const char ExtensionSeparators[] = " ,;";
constexpr int ExtensionListMax = 79;  // characters of the extension list looked at

int IsFolderName(const char* name) {
  size_t length = strlen(name);
  return length > 0 && name[length - 1] == '/';
}

// Display order: folders before files, each group in ascending order without
// regard to letter case (names differing only in case by their bytes).
int CompareNames(const char* a, const char* b) {
  int folderA = IsFolderName(a), folderB = IsFolderName(b);
  if (folderA != folderB) return folderB - folderA;
  int c = strcasecmp(a, b);
  return c ? c : strcmp(a, b);
}

// Puts a copy of name at its place, dropping the last name when the list is
// full and name comes before it.
void InsertName(FileList* list, const char* name) {
  int at = list->count;
  while (at > 0 && CompareNames(name, list->names[at - 1]) < 0) at--;
  if (at >= FileListLimit) return;
  char* copy = strdup(name);
  if (!copy) return;
  if (list->count == FileListLimit) {
    free(list->names[FileListLimit - 1]);
    list->count--;
  }
  memmove(list->names + at + 1, list->names + at, (list->count - at) * sizeof(char*));
  list->names[at] = copy;
  list->count++;
}

// The folder part of path (up to and including its last "/"), or "./".
void FolderOf(const char* path, char* folder) {
  const char* slash = strrchr(path, '/');
  if (!slash) {
    strcpy(folder, "./");
    return;
  }
  size_t length = static_cast<size_t>(slash - path) + 1;
  if (length >= SelectorPathSize) length = SelectorPathSize - 1;
  memcpy(folder, path, length);
  folder[length] = '\0';
}

// Adds one entry of the folder being listed, if it is to be shown.
void ConsiderEntry(FileList* list, const char* name, const char* extensions, int isRoot) {
  if (name[0] == '.' && strcmp(name, "..") != 0) return;  // hidden, and "." itself
  if (isRoot && strcmp(name, "..") == 0) return;
  size_t folderLength = strlen(list->folder);
  size_t nameLength = strlen(name);
  // The folder and the name (with a "/" for a folder) must fit in a path
  // buffer, or choosing the name would give a cut, wrong path.
  if (folderLength + nameLength > SelectorPathSize - 1) return;
  char full[SelectorPathSize];
  memcpy(full, list->folder, folderLength);
  memcpy(full + folderLength, name, nameLength + 1);
  struct stat info;
  if (stat(full, &info) != 0) return;
  if (S_ISDIR(info.st_mode)) {
    if (folderLength + nameLength + 1 > SelectorPathSize - 1) return;
    char shown[SelectorPathSize];
    memcpy(shown, name, nameLength);
    strcpy(shown + nameLength, "/");
    InsertName(list, shown);
    return;
  }
  if (!S_ISREG(info.st_mode)) return;  // no FIFOs, devices or sockets
  if (extensions && extensions[0] && !ExtensionMatches(name, extensions)) return;
  InsertName(list, name);
}

}  // namespace

void FreeFileList(FileList* list) {
  for (int i = 0; i < list->count; i++) free(list->names[i]);
  list->count = 0;
}

int ListFolder(FileList* list, const char* path, const char* extensions) {
  FreeFileList(list);
  FolderOf(path, list->folder);
  DIR* folder = opendir(list->folder);
  // A folder that does not exist (or a file where it would be) holds nothing;
  // only one that is there and cannot be read is an error.
  if (!folder) return errno == ENOENT || errno == ENOTDIR ? 0 : -1;
  int isRoot = strcmp(list->folder, "/") == 0;
  int failed = 0;
  for (;;) {
    errno = 0;
    struct dirent* entry = readdir(folder);
    if (!entry) {
      failed = errno != 0;
      break;
    }
    ConsiderEntry(list, entry->d_name, extensions, isRoot);
  }
  closedir(folder);
  return failed ? -1 : 0;
}

int ExtensionMatches(const char* name, const char* extensions) {
  const char* dot = strrchr(name, '.');
  if (!dot) return 0;
  const char* extension = dot + 1;
  char parts[ExtensionListMax + 1];
  strncpy(parts, extensions, ExtensionListMax);
  parts[ExtensionListMax] = '\0';
  char* rest = nullptr;
  for (char* part = strtok_r(parts, ExtensionSeparators, &rest); part;
       part = strtok_r(nullptr, ExtensionSeparators, &rest))
    if (strcasecmp(part, extension) == 0) return 1;
  return 0;
}

int FilterPathCharacter(int ch) {
  if ((ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9')) return ch;
  switch (ch) {
    case 0:
    case 8:
    case 127:
    case '.':
    case '_':
    case '-':
    case ' ':
    case ':':
    case '/':
      return ch;
    case '\\':
      return '/';
    default:
      return -1;
  }
}

int AddDefaultExtension(char* path, int size, const char* extensions) {
  if (!extensions || !extensions[0] || strpbrk(extensions, ExtensionSeparators)) return 0;
  const char* slash = strrchr(path, '/');
  const char* name = slash ? slash + 1 : path;
  if (strchr(name, '.')) return 0;
  size_t length = strlen(path);
  size_t extensionLength = strlen(extensions);
  if (length + 1 + extensionLength + 1 > static_cast<size_t>(size)) return -1;
  path[length] = '.';
  for (size_t i = 0; i <= extensionLength; i++) {
    char c = extensions[i];
    path[length + 1 + i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return 0;
}

int CanonicalPath(const char* text, const char* workingFolder, char* out, int size) {
  if (!text[0]) text = "./";
  // Work in a buffer large enough for both parts; the result is checked
  // against size at the end.
  size_t textLength = strlen(text), folderLength = strlen(workingFolder);
  char* joined = static_cast<char*>(malloc(textLength + folderLength + 2));
  char* result = static_cast<char*>(malloc(textLength + folderLength + 3));
  if (!joined || !result) {
    free(joined);
    free(result);
    return -1;
  }
  joined[0] = '\0';
  if (text[0] != '/') {
    strcpy(joined, workingFolder);
    strcat(joined, "/");
  }
  strcat(joined, text);

  size_t used = 0;
  int endsAsFolder = 0;
  char* rest = nullptr;
  for (char* part = strtok_r(joined, "/", &rest); part; part = strtok_r(nullptr, "/", &rest)) {
    endsAsFolder = 0;
    if (strcmp(part, ".") == 0) {
      endsAsFolder = 1;
    } else if (strcmp(part, "..") == 0) {
      while (used > 0 && result[used - 1] != '/') used--;  // the last name
      if (used > 0) used--;                                 // and its "/"
      endsAsFolder = 1;
    } else {
      result[used++] = '/';
      size_t partLength = strlen(part);
      memcpy(result + used, part, partLength);
      used += partLength;
    }
  }
  if (text[strlen(text) - 1] == '/') endsAsFolder = 1;
  if (used == 0 || endsAsFolder) result[used++] = '/';
  result[used] = '\0';
  free(joined);
  int fits = used + 1 <= static_cast<size_t>(size);
  if (fits) memcpy(out, result, used + 1);
  free(result);
  return fits ? 0 : -1;
}

namespace {

// The length of the UTF-8 character at text (1..4) and its code in *code,
// or 0 when the bytes there are no UTF-8 character: a stray continuation
// byte, a cut sequence, an overlong form, a surrogate or a code past
// U+10FFFF.
int Utf8Character(const unsigned char* text, int* code) {
  unsigned char lead = text[0];
  int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
  if (length == 0) return 0;
  static const int LeadBits[] = {0, 0x7f, 0x1f, 0x0f, 0x07};
  static const int Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  int value = lead & LeadBits[length];
  for (int i = 1; i < length; i++) {
    if ((text[i] & 0xc0) != 0x80) return 0;
    value = (value << 6) | (text[i] & 0x3f);
  }
  if (value < Smallest[length] || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff)) return 0;
  *code = value;
  return length;
}

bool FontHas(const std::vector<CharacterRange>& font, int code) {
  for (const CharacterRange& range : font)
    if (code >= range.first && code <= range.last) return true;
  return false;
}

}  // namespace

std::string ShownName(const char* name, const std::vector<CharacterRange>& font) {
  std::string shown;
  const unsigned char* at = reinterpret_cast<const unsigned char*>(name);
  while (*at) {
    int code = 0;
    int length = Utf8Character(at, &code);
    bool drawn = length > 0 && code >= 32 && code < 256 && FontHas(font, code);
    shown += drawn ? static_cast<char>(code) : '?';
    at += length > 0 ? length : 1;
  }
  return shown;
}

std::vector<int> ShownCharacterStarts(const char* name) {
  std::vector<int> starts;
  const unsigned char* first = reinterpret_cast<const unsigned char*>(name);
  const unsigned char* at = first;
  while (*at) {
    starts.push_back(static_cast<int>(at - first));
    int code = 0;
    int length = Utf8Character(at, &code);
    at += length > 0 ? length : 1;
  }
  starts.push_back(static_cast<int>(at - first));
  return starts;
}
