// The file selector's rules that need no display: listing a folder in display
// order, the extension filter, the typing filter of the path field, the
// extension added to a bare name, and the canonical form of a typed path.
// Paths use "/"; names keep their letter case.
#ifndef TIKKO_SHELL_FILELIST_H
#define TIKKO_SHELL_FILELIST_H

#include <string>
#include <vector>

constexpr int SelectorPathSize = 256;  // path buffers: 255 characters and the NUL
constexpr int FileListLimit = 2048;    // names listed at most

struct FileList {
  char folder[SelectorPathSize];  // the folder listed, ending with "/"
  int count;
  char* names[FileListLimit];  // folders (ending with "/") first, then files
};

// Lists the folder of path (the part up to its last "/") into list, which
// must be empty (count 0) or hold a previous listing, freed first. Folders
// always, regular files only when their extension matches one of the list's
// (blanks, commas or semicolons between them; none for every file). Names
// beginning with "." are hidden, except "..", which the root has not; a name
// that would make a path longer than 255 characters is left out. Of more than
// FileListLimit names the first in display order are kept. Answers 0 (an
// empty list for a folder that does not exist), or -1 when a folder that is
// there cannot be opened or reading it fails (what was read stays).
int ListFolder(FileList* list, const char* path, const char* extensions);
void FreeFileList(FileList* list);

// 1 when name's extension (after its last ".") is one of the list's, compared
// without regard to letter case.
int ExtensionMatches(const char* name, const char* extensions);

// The path field's typing filter for the character part of a key: the
// character the field receives, or -1 when the key is dropped. Letters,
// digits, ".", "_", "-", blanks, ":", "/" and the codes 0, 8 and 127 pass (the
// signs Linux names commonly hold); a backslash becomes "/"; other
// punctuation is dropped.
int FilterPathCharacter(int ch);

// When the file-name part of path has no extension and extensions names one
// single extension, appends "." and that extension in lower case. Answers 0,
// or -1 when the longer path would not fit in size bytes (path unchanged).
int AddDefaultExtension(char* path, int size, const char* extensions);

// The absolute form of text in out (size bytes): relative paths start from
// workingFolder, "." and ".." and doubled "/" are resolved, a trailing "/"
// (or a last "." or "..") keeps the result a folder ending with "/".
// Answers 0, or -1 when the result would not fit (out then unchanged).
int CanonicalPath(const char* text, const char* workingFolder, char* out, int size);

// The characters a font can draw, as ranges of character codes.
struct CharacterRange {
  int first, last;
};

// A name as the list shows it in 8-bit text: each UTF-8 character that the
// font has, with a code below 256, as that one byte; every other character,
// and every byte that is not part of a UTF-8 character, as one "?".
std::string ShownName(const char* name, const std::vector<CharacterRange>& font);

// Where each character ShownName shows begins in name (byte offsets), with
// name's length last: a field editing the name moves by these.
std::vector<int> ShownCharacterStarts(const char* name);

#endif
