// The rules for where a user's files go and where the installed data is.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "core/files/userpaths.h"

namespace {

// Config and data are worked out separately: with no home but an XDG config of /x/cfg, config is
// /x/cfg/tikko while data is empty. An empty XDG value counts as unset, and a closing slash does
// not give a double one. A home that is null, empty or relative yields an empty string rather than
// a path under the working folder.
TEST(UserPaths, XdgFoldersAndTheirFallbacks) {
  struct {
    const char *home, *config, *data;
    std::string wantConfig, wantData;
  } cases[] = {
      {"/home/a", nullptr, nullptr, "/home/a/.config/tikko", "/home/a/.local/share/tikko"},
      {"/home/a", "/x/cfg", "/x/data/", "/x/cfg/tikko", "/x/data/tikko"},
      {"/home/a/", "", "", "/home/a/.config/tikko", "/home/a/.local/share/tikko"},
      // Relative XDG values are ignored, as the base-directory rules say.
      {"/home/a", "cfg", "data", "/home/a/.config/tikko", "/home/a/.local/share/tikko"},
      {nullptr, "/x/cfg", nullptr, "/x/cfg/tikko", ""},
      {"relative", nullptr, nullptr, "", ""},
      {"", nullptr, nullptr, "", ""},
  };
  for (const auto& c : cases) {
    UserFolders folders = UserFoldersFrom(c.home, c.config, c.data);
    EXPECT_EQ(folders.config, c.wantConfig) << (c.home ? c.home : "(no HOME)");
    EXPECT_EQ(folders.data, c.wantData) << (c.home ? c.home : "(no HOME)");
  }
}

TEST(UserPaths, NamesInFoldersAndBesideTheExecutable) {
  EXPECT_EQ(InFolder("/a", "b.set"), "/a/b.set");
  EXPECT_EQ(InFolder("/a/", "b.set"), "/a/b.set");
  // An absolute name wins over the folder, and an empty folder adds no slash, which would turn
  // b.set into a file at the root.
  EXPECT_EQ(InFolder("/a", "/c/b.set"), "/c/b.set");
  EXPECT_EQ(InFolder("", "b.set"), "b.set");
  EXPECT_EQ(FolderOf("/usr/games/tikko"), "/usr/games");
  EXPECT_EQ(FolderOf("/tikko"), "/");
  EXPECT_EQ(FolderOf("tikko"), "");
  // The .. stays in the text: the path is joined, not resolved.
  EXPECT_EQ(FolderBesideExecutable("/opt/p/games/tikko", "../share/games/tikko"),
            "/opt/p/games/../share/games/tikko");
  EXPECT_EQ(FolderBesideExecutable("/opt/p/games/tikko", "/usr/share/games/tikko"),
            "/usr/share/games/tikko");
}

TEST(UserPaths, MakeFoldersMakesEveryMissingFolderOnce) {
  char pattern[] = "/tmp/userpaths_test_XXXXXX";
  // mkdtemp writes the chosen name over the X's, so pattern has to be a writable array.
  ASSERT_NE(mkdtemp(pattern), nullptr);
  std::string root = pattern;
  std::string deep = root + "/a/b/c";
  EXPECT_EQ(MakeFolders(deep), 0);
  struct stat info;
  ASSERT_EQ(stat(deep.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(MakeFolders(deep), 0);  // already there
  // A file in the way is no folder.
  std::string file = root + "/file";
  FILE* f = fopen(file.c_str(), "w");
  ASSERT_NE(f, nullptr);
  fclose(f);
  EXPECT_EQ(MakeFolders(file), -1);
  EXPECT_EQ(MakeFolders(file + "/below"), -1);
  EXPECT_EQ(MakeFolders(""), -1);
  // rmdir removes only empty folders, so the chain goes from c up to a, with root last.
  rmdir(deep.c_str());
  rmdir((root + "/a/b").c_str());
  rmdir((root + "/a").c_str());
  unlink(file.c_str());
  rmdir(root.c_str());
}

}  // namespace
