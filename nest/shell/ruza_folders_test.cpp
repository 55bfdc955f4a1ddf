#include "nest/shell/ruza_folders.h"

#include <gtest/gtest.h>

#include "nest/shell/shell_test_fixture.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

using RuzaFoldersTest = testing::ShellTest;

// Windows paths of shops' settings land inside the home folder; paths of this system stay.
TEST_F(RuzaFoldersTest, WindowsPathsMapIntoTheHomeFolder) {
  struct Case {
    const char* text;
    fs::path expected;
  };
  const fs::path h = home;
  const Case cases[] = {
      {"C:\\MRX\\Data", h / "MRX" / "Data"},
      {"C:\\NestWork\\", h / "NestWork"},
      {"c:\\program files\\BRENMORE\\MRX6\\", h},
      {"C:\\Program Files\\BRENMORE\\MRX6\\NESTData\\2\\", h / "NESTData" / "2"},
      {"C:\\Program Files\\BRENMORE\\MRX60", h / "Program Files" / "BRENMORE" / "MRX60"},
      {"NESTData\\1", h / "NESTData" / "1"},
      {"D:\\..\\..\\etc", h / "etc"},  // never out of the home folder
      {"..\\..\\etc", h / "etc"},
      {"C:\\a\\.\\b\\..\\c", h / "a" / "c"},
      {"\\\\server\\share\\x", h / "share" / "x"},  // the server is dropped
      {"\\\\server", h},
      {"/srv/jobs/3/", "/srv/jobs/3"},
      {"/srv/jobs/../x", "/srv/x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(MapStoredFolder(c.text), c.expected);
  }
}

// A text without a root lies under AppFolder; before start-up has set it, under the home folder.
TEST_F(RuzaFoldersTest, ARelativeFolderLiesUnderAppFolder) {
  SetRuzaFolders(home / "app");
  EXPECT_EQ(MapStoredFolder("NC1"), home / "app" / "NC1");
  EXPECT_EQ(MapStoredFolder("..\\NC1"), home / "app" / "NC1");
  Reset_Ruza_Folders_State();
  EXPECT_EQ(MapStoredFolder("NC1"), home / "NC1");
}

TEST_F(RuzaFoldersTest, AFolderHasARootWithADriveAShareOrASlash) {
  for (const char* rooted : {"C:\\x", "c:", "\\\\s\\x", "/x"}) EXPECT_TRUE(HasFolderRoot(rooted)) << rooted;
  for (const char* relative : {"x", "\\x", "1:\\x", ""}) EXPECT_FALSE(HasFolderRoot(relative)) << relative;
}

}  // namespace
}  // namespace nest
