// The file selector dialog. The places list offers the file system's root,
// the home folder and the game's folder (the working folder).
#include "dialogs/fileselector.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dialogs/dialogs.h"
#include "system/present.h"
#include "core/files/filelist.h"

namespace {

enum SelectorItem {
  SelWindow, SelTitle, SelOk, SelCancel, SelPath, SelFiles, SelPlaces, SelItemCount
};

// The path field takes typing up to the buffer's size: folders on Linux
// often have full paths longer than the 79 characters a drive path needed.
constexpr int PathTypedMax = SelectorPathSize - 1;
constexpr int PlaceCountMax = 3;

struct Place {
  const char* label;
  char folder[SelectorPathSize];  // ends with "/"
};

char* ListEntry(int index, int* size);
char* PlaceEntry(int index, int* size);

DIALOG SelectorDialog[SelItemCount + 1] = {
    {SkinBoxProc, 0, 0, 304, 160, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {SkinCTextProc, 152, 8, 1, 1, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
    {SkinButtonProc, 208, 107, 80, 16, 0, 0, 0, D_EXIT, 0, 0, nullptr, nullptr, nullptr},
    {SkinButtonProc, 208, 129, 80, 16, 0, 0, 27, D_EXIT, 0, 0, nullptr, nullptr, nullptr},
    {PathEditProc, 16, 28, 272, 8, 0, 0, 0, EditSelectsName, PathTypedMax, 0, nullptr, nullptr, nullptr},
    {FileListProc, 16, 46, 176, 99, 0, 0, 0, D_EXIT, 0, 0, (void*)ListEntry, nullptr, nullptr},
    {DriveListProc, 208, 46, 80, 51, 0, 0, 0, D_EXIT, 0, 0, (void*)PlaceEntry, nullptr, nullptr},
    {nullptr, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr},
};

FileList Listing;
std::vector<std::string> ShownNames;  // the listing as the font draws it
const char* ListedExtensions = nullptr;
// A listing failed: its alert comes after the pass of the dialog that
// listed, where the path field can be given the focus back.
int DiskErrorPending = 0;
Place Places[PlaceCountMax];
int PlaceCount = 0;
int ListNesting = 0;

char* PathText() { return static_cast<char*>(SelectorDialog[SelPath].dp); }

char* ListEntry(int index, int* size) {
  if (index < 0) {
    *size = Listing.count;
    return nullptr;
  }
  if (index >= static_cast<int>(ShownNames.size())) return nullptr;
  return const_cast<char*>(ShownNames[index].c_str());
}

// The ranges of characters the dialog's font has.
std::vector<CharacterRange> FontCharacters() {
  std::vector<CharacterRange> ranges;
  int count = get_font_ranges(font);
  for (int i = 0; i < count; i++)
    ranges.push_back({get_font_range_begin(font, i), get_font_range_end(font, i)});
  return ranges;
}

void NameTheListing() {
  std::vector<CharacterRange> characters = FontCharacters();
  ShownNames.clear();
  for (int i = 0; i < Listing.count; i++) ShownNames.push_back(ShownName(Listing.names[i], characters));
}

char* PlaceEntry(int index, int* size) {
  if (index < 0) {
    *size = PlaceCount;
    return nullptr;
  }
  return index < PlaceCount ? const_cast<char*>(Places[index].label) : nullptr;
}

int IsFolder(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// Adds a place when folder is an absolute path to a folder that fits, by its
// real path, so that a path typed under it is seen to be there.
void AddPlace(const char* label, const char* given) {
  if (!given || given[0] != '/' || !IsFolder(given)) return;
  char real[PATH_MAX];
  const char* folder = realpath(given, real) ? real : given;
  size_t length = strlen(folder);
  int slash = folder[length - 1] != '/';
  if (length + slash + 1 > SelectorPathSize) return;
  Place* place = &Places[PlaceCount++];
  place->label = label;
  strcpy(place->folder, folder);
  if (slash) strcat(place->folder, "/");
}

void FindPlaces() {
  PlaceCount = 0;
  AddPlace("/", "/");
  AddPlace("Home", getenv("HOME"));
  char working[SelectorPathSize];
  if (getcwd(working, sizeof(working))) AddPlace("Game", working);
}

// The working folder, or "/" when it cannot be named in a path buffer.
void WorkingFolder(char* out) {
  if (!getcwd(out, SelectorPathSize)) strcpy(out, "/");
}

// Turns the path field's text into its canonical full path; a text whose
// full path would not fit gives the working folder instead.
void CanonicalisePathText() {
  char* text = PathText();
  char working[SelectorPathSize];
  WorkingFolder(working);
  char result[SelectorPathSize];
  if (CanonicalPath(text, working, result, sizeof(result)) != 0 &&
      CanonicalPath("./", working, result, sizeof(result)) != 0)
    strcpy(result, "/");
  strcpy(text, result);
}

void Restart(int item) {
  object_message(&SelectorDialog[item], MSG_START, 0);
  HidePointer();
  object_message(&SelectorDialog[item], MSG_DRAW, 0);
  ShowPointer();
}

// Lists the path's folder afresh and shows it, with the path field and the
// place it is under.
void RestartListAndPath() {
  Restart(SelFiles);
  Restart(SelPath);
  Restart(SelPlaces);
}

// The object under the pointer, as the dialog manager finds it.
int ObjectUnderMouse(DIALOG* dialog) {
  int found = -1;
  for (int i = 0; dialog[i].proc; i++) {
    const DIALOG& d = dialog[i];
    if (gui_mouse_x() >= d.x && gui_mouse_y() >= d.y && gui_mouse_x() < d.x + d.w &&
        gui_mouse_y() < d.y + d.h && !(d.flags & (D_HIDDEN | D_DISABLED)) &&
        !(object_message(&dialog[i], MSG_WANTMOUSE, 0) & D_DONTWANTMOUSE))
      found = i;
  }
  return found;
}

// "Disk error", after the pass that listed. The pointer may rest over the
// list when the alert closes; the dialog manager would hand the list the
// focus for it, and typing would go nowhere, so the path field keeps it.
void TellDiskError(DIALOG_PLAYER* player) {
  if (!DiskErrorPending) return;
  DiskErrorPending = 0;
  alert(get_config_text("Disk error"), nullptr, nullptr, get_config_text("OK"), nullptr, 13, 0);
  offer_focus(SelectorDialog, SelPath, &player->focus_obj, TRUE);
  player->mouse_obj = ObjectUnderMouse(SelectorDialog);
}

// Replaces the file-name part of the path with name, when the result fits.
void SetPathName(const char* folder, const char* name) {
  if (strlen(folder) + strlen(name) + 1 > SelectorPathSize) return;
  char* text = PathText();
  strcpy(text, folder);
  strcat(text, name);
}

// Enter in the path field: a folder is entered, anything else confirms.
int EnterPath() {
  char* text = PathText();
  if (!text[0]) strcpy(text, "./");
  size_t length = strlen(text);
  if (text[length - 1] != '/') {
    if (!IsFolder(text)) return D_CLOSE;
    if (length + 2 > SelectorPathSize) return D_O_K;  // no room to enter it
    strcat(text, "/");
  }
  RestartListAndPath();
  return D_O_K;
}

// The path field shows the path as the list shows names, and its cursor
// stands on and moves by the characters shown.
int ShownCaret(const std::vector<int>& starts, int byte) {
  int i = 0;
  while (i + 1 < static_cast<int>(starts.size()) && starts[i] < byte) i++;
  return i;
}

int Swapped = 0;  // the field holds the shown text while it draws or is clicked

int EditShown(int msg, DIALOG* d, int c) {
  if (Swapped) return EditFieldProc(msg, d, c);
  char* text = static_cast<char*>(d->dp);
  std::vector<int> starts = ShownCharacterStarts(text);
  std::string name = ShownName(text, FontCharacters());
  std::vector<char> shown(name.begin(), name.end());
  shown.push_back('\0');
  int caret = d->d2;
  Swapped = 1;
  d->dp = shown.data();
  d->d2 = ShownCaret(starts, caret);
  int result = EditFieldProc(msg, d, c);
  int shownCaret = d->d2 < static_cast<int>(starts.size()) ? d->d2 : static_cast<int>(starts.size()) - 1;
  d->dp = text;
  d->d2 = msg == MSG_CLICK ? starts[shownCaret] : caret;
  Swapped = 0;
  return result;
}

// Left, Right, Backspace and Delete take a whole character: as many of the
// field's one-byte steps as it has bytes.
int StepsOfKey(const DIALOG* d, int scancode) {
  std::vector<int> starts = ShownCharacterStarts(static_cast<const char*>(d->dp));
  int i = ShownCaret(starts, d->d2), last = static_cast<int>(starts.size()) - 1;
  if ((scancode == KEY_LEFT || scancode == KEY_BACKSPACE) && i > 0) return starts[i] - starts[i - 1];
  if ((scancode == KEY_RIGHT || scancode == KEY_DEL) && i < last) return starts[i + 1] - starts[i];
  return 1;
}

}  // namespace

int PathEditProc(int msg, DIALOG* d, int c) {
  if (msg == MSG_DRAW || msg == MSG_CLICK) return EditShown(msg, d, c);
  if (msg == MSG_START) {
    CanonicalisePathText();
    return EditFieldProc(msg, d, c);
  }
  if (msg == MSG_KEY) return EnterPath();
  if (msg == MSG_CHAR) {
    int ch = c & 0xFF;
    // Enter, Escape and Tab belong to the dialog.
    if (ch == '\r' || ch == '\n' || ch == 27 || ch == '\t') return D_O_K;
    int passed = FilterPathCharacter(ch);
    // A dropped key is used up here, so that a blank does not also act as
    // Enter on the field.
    if (passed < 0) return D_USED_CHAR;
    // A selected name goes whole, with one step.
    int steps = EditFieldSelected(d) ? 1 : StepsOfKey(d, c >> 8), result = D_O_K;
    for (int i = 0; i < steps; i++) result = EditFieldProc(msg, d, (c & ~0xFF) | passed);
    return result;
  }
  return EditFieldProc(msg, d, c);
}

int FileListProc(int msg, DIALOG* d, int c) {
  if (msg == MSG_START) {
    if (ListFolder(&Listing, PathText(), ListedExtensions) != 0) DiskErrorPending = 1;
    NameTheListing();
    d->d1 = 0;
    d->d2 = 0;
    return D_O_K;
  }
  if (msg == MSG_END) {
    FreeFileList(&Listing);
    ShownNames.clear();
    return D_O_K;
  }
  int before = d->d1;
  ListNesting++;
  int result = SkinListProc(msg, d, c);
  ListNesting--;
  if (ListNesting > 0 || Listing.count == 0) return result;
  if (d->d1 == before && !(result & D_CLOSE)) return result;
  SetPathName(Listing.folder, Listing.names[d->d1]);
  Restart(SelPath);
  if (!(result & D_CLOSE)) return result;
  int answer = object_message(&SelectorDialog[SelPath], MSG_KEY, 0);
  if (answer & D_REDRAWME) {
    answer &= ~D_REDRAWME;
    SelectorDialog[SelPath].flags |= D_DIRTY;
  }
  return answer;
}

int DriveListProc(int msg, DIALOG* d, int c) {
  if (msg == MSG_START) {
    // The place the path lies in, the deepest one when several hold it.
    const char* text = PathText();
    int best = 0;
    size_t bestLength = 0;
    for (int i = 0; i < PlaceCount; i++) {
      size_t length = strlen(Places[i].folder);
      if (length > bestLength && strncmp(text, Places[i].folder, length) == 0) {
        best = i;
        bestLength = length;
      }
    }
    d->d1 = best;
    d->d2 = 0;
    return D_O_K;
  }
  int result = SkinListProc(msg, d, c);
  if (!(result & D_CLOSE) || d->d1 < 0 || d->d1 >= PlaceCount) return result;
  strcpy(PathText(), Places[d->d1].folder);
  RestartListAndPath();
  return D_O_K;
}

int SelectFile(const char* title, char* path, const char* extensions) {
  SelectorDialog[SelTitle].dp = const_cast<char*>(title);
  SelectorDialog[SelPath].dp = path;
  SelectorDialog[SelOk].dp = const_cast<char*>(get_config_text("OK"));
  SelectorDialog[SelCancel].dp = const_cast<char*>(get_config_text("Cancel"));
  ListedExtensions = extensions;
  FindPlaces();
  if (!path[0]) {
    WorkingFolder(path);
    if (strlen(path) + 2 <= SelectorPathSize && path[strlen(path) - 1] != '/') strcat(path, "/");
  }
  clear_keybuf();
  while (gui_mouse_b()) {
    PresentCanvas();
    rest(1);
  }
  centre_dialog(SelectorDialog);
  set_dialog_color(SelectorDialog, gui_fg_color, gui_bg_color);
  DiskErrorPending = 0;
  int closedBy = RunDialogWith(SelectorDialog, SelPath, TellDiskError);
  if (closedBy < 0 || closedBy == SelCancel) return 0;
  const char* slash = strrchr(path, '/');
  const char* name = slash ? slash + 1 : path;
  if (!name[0]) return 0;
  // A name with no room left for its extension is not confirmed as another.
  if (AddDefaultExtension(path, SelectorPathSize, extensions) != 0) return 0;
  return 1;
}
