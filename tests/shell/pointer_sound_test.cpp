// The menu sounds, the menu loop and the mouse pointer choice. Without a sound
// card, a mouse or a keyboard the library would drop these calls, so this test
// program answers play_sample, set_mouse_sprite, set_mouse_sprite_focus, the
// dialog player and allegro_exit itself and keeps what it was asked.
#include <vector>

#include "system/globals.h"
#include "shell/menu.h"
#include "core/resources/resources.h"
#include "test_support.h"

namespace {

struct PlayedSample {
  const SAMPLE* sample;
  int volume, pan, frequency, loop;
};
std::vector<PlayedSample> played;
BITMAP* pointerPicture = nullptr;
int pointerFocusX = -1, pointerFocusY = -1;

// The menu dialog closes with these results in turn.
std::vector<int> dialogResults;
size_t dialogRuns = 0;
std::vector<int> dialogFocus;
std::vector<DIALOG*> dialogsRun;
DIALOG_PLAYER scriptedPlayer;
int libraryExits = 0;

}  // namespace

DIALOG_PLAYER* init_dialog(DIALOG* dialog, int focus_obj) {
  dialogsRun.push_back(dialog);
  dialogFocus.push_back(focus_obj);
  return &scriptedPlayer;
}

int update_dialog(DIALOG_PLAYER*) { return 0; }

int shutdown_dialog(DIALOG_PLAYER*) {
  // Past the script the player picks Exit, so a faulty loop still ends.
  return dialogRuns < dialogResults.size() ? dialogResults[dialogRuns++] : 6;
}

void allegro_exit() { libraryExits++; }

int play_sample(const SAMPLE* spl, int vol, int pan, int freq, int loop) {
  played.push_back({spl, vol, pan, freq, loop});
  return 0;
}

void set_mouse_sprite(BITMAP* sprite) { pointerPicture = sprite; }

void set_mouse_sprite_focus(int x, int y) {
  pointerFocusX = x;
  pointerFocusY = y;
}

namespace {

// A resource file whose entries are told apart by their addresses only.
class FakeResources : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < EntryCount; i++) {
      entries_[i].dat = &objects_[i];
      entries_[i].type = DAT_DATA;
    }
    entries_[EntryCount].type = DAT_END;
    ResourceFile = entries_;
    SoundInstalled = 1;
    played.clear();
    pointerPicture = nullptr;
    pointerFocusX = pointerFocusY = -1;
  }
  void TearDown() override {
    ResourceFile = nullptr;
    SoundInstalled = 0;
  }
  // The entry index of a recorded object, or -1.
  int EntryOf(const void* object) const {
    for (int i = 0; i < EntryCount; i++)
      if (object == &objects_[i]) return i;
    return -1;
  }
  std::vector<int> PlayedEntries() const {
    std::vector<int> entries;
    for (const PlayedSample& p : played) entries.push_back(EntryOf(p.sample));
    return entries;
  }
  static const int EntryCount = 50;
  DATAFILE entries_[EntryCount + 1] = {};
  long objects_[EntryCount] = {};
};

TEST_F(FakeResources, MenuSoundPlaysItsEntryAtFullVolumeCentredOnce) {
  PlayMenuSound(SndMenuChoice);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(EntryOf(played[0].sample), 36);
  EXPECT_EQ(played[0].volume, 255);
  EXPECT_EQ(played[0].pan, 128);
  EXPECT_EQ(played[0].frequency, 1000);
  EXPECT_EQ(played[0].loop, 0);
}

TEST_F(FakeResources, PointerKindsSetTheirPictureAndHotSpot) {
  const struct {
    int kind;
    int focusX, focusY;
  } cases[] = {{1, 3, 1}, {2, 3, 1}, {3, 3, 4}, {4, 3, 4}};
  for (const auto& c : cases) {
    pointerPicture = nullptr;
    SetMouseCursor(c.kind);
    EXPECT_EQ(EntryOf(pointerPicture), c.kind) << "kind " << c.kind;
    EXPECT_EQ(pointerFocusX, c.focusX) << "kind " << c.kind;
    EXPECT_EQ(pointerFocusY, c.focusY) << "kind " << c.kind;
  }
  for (int kind : {0, 5, -1}) {
    pointerPicture = nullptr;
    pointerFocusX = -1;
    SetMouseCursor(kind);
    EXPECT_EQ(pointerPicture, nullptr) << "kind " << kind;
    EXPECT_EQ(pointerFocusX, -1) << "kind " << kind;
  }
}

// Escape (and any result that is no button) plays the choice sound and shows
// the menu again, unfocused; Exit is silent, shuts the library down and ends
// with code 0.
TEST_F(FakeResources, MenuLoopSoundsEveryChoiceButExit) {
  dialogResults = {-1, 0, -1, 6};
  dialogRuns = 0;
  dialogFocus.clear();
  dialogsRun.clear();
  libraryExits = 0;
  EXPECT_EQ(RunMainMenu(), 0);
  EXPECT_EQ(dialogRuns, 4u);
  EXPECT_EQ(PlayedEntries(), std::vector<int>({36, 36, 36}));
  EXPECT_EQ(libraryExits, 1);
  for (size_t i = 0; i < dialogsRun.size(); i++) {
    EXPECT_EQ(dialogsRun[i], MainMenuDialog) << i;
    EXPECT_EQ(dialogFocus[i], -1) << i;
  }
  EXPECT_EQ(EntryOf(pointerPicture), 1);  // the normal pointer in the menu
}

class MenuButtonSound : public FakeResources {
 protected:
  void SetUp() override {
    FakeResources::SetUp();
    saved_screen_ = screen;
    screen = create_bitmap(640, 480);
    MenuPicture = create_bitmap(640, 480);
    highlight_ = create_bitmap(143, 62);
    clear_to_color(highlight_, 60);
    button_ = MainMenuDialog[1];
    button_.dp2 = highlight_;
    button_.d1 = 0;
  }
  void TearDown() override {
    destroy_bitmap(highlight_);
    destroy_bitmap(MenuPicture);
    MenuPicture = nullptr;
    destroy_bitmap(screen);
    screen = saved_screen_;
    FakeResources::TearDown();
  }
  BITMAP* saved_screen_ = nullptr;
  BITMAP* highlight_ = nullptr;
  DIALOG button_;
};

TEST_F(MenuButtonSound, EveryRedrawOfTheFocusedButtonPlaysTheHighlightSound) {
  button_.flags |= D_GOTFOCUS;
  MenuButtonProc(MSG_DRAW, &button_, 0);
  MenuButtonProc(MSG_DRAW, &button_, 0);
  EXPECT_EQ(PlayedEntries(), std::vector<int>({45, 45}));
  // Losing the focus repaints silently, and so does every later redraw.
  button_.flags &= ~D_GOTFOCUS;
  MenuButtonProc(MSG_DRAW, &button_, 0);
  MenuButtonProc(MSG_DRAW, &button_, 0);
  EXPECT_EQ(PlayedEntries(), std::vector<int>({45, 45}));
  // Messages other than drawing make no sound of their own.
  MenuButtonProc(MSG_WANTFOCUS, &button_, 0);
  MenuButtonProc(MSG_KEY, &button_, 0);
  EXPECT_EQ(played.size(), 2u);
}

}  // namespace
