// Shipped files on real folders: the first use copies the shipped file home, a home file (the shop's
// own) is never overwritten, and a name that is not there or leads out of the home folder gives nothing.
// The test is another program of the suite: it finds the files beside MRX6, a stand-in first on PATH.
#include "mrx6/common/shipped_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "mrx6/common/common_state_reset.h"
#include "platform/files/test_folder.h"
#include "platform/process/testing/path_first.h"

namespace fs = std::filesystem;

namespace mrx6 {
namespace {

std::string Content(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

class ShippedFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path dir = vb::testing::FreshTestFolder();
    home = dir / "home";
    shipped = dir / "program";
    fs::create_directories(home);
    ::setenv("HELMCAM_HOME", home.c_str(), 1);
    Write(shipped / "mrx6", "#!/bin/sh\nexit 0\n");
    fs::permissions(shipped / "mrx6", fs::perms::owner_all);
    suite.emplace(shipped);
  }
  void TearDown() override {
    suite.reset();
    Reset_Common_State();
    ::unsetenv("HELMCAM_HOME");
  }
  fs::path home, shipped;
  std::optional<vb::testing::Path_First> suite;
};

TEST_F(ShippedFilesTest, TheFirstUseCopiesTheShippedFileHomeWithItsFolder) {
  Write(shipped / "bmp" / "直管開口.jpg", "ours");
  const fs::path got = Shipped_File_At_Home(fs::path("bmp") / "直管開口.jpg");
  EXPECT_EQ(got, home / "bmp" / "直管開口.jpg");
  EXPECT_EQ(Content(got), "ours");
  // A later shipped version does not replace the copy the shop has been using.
  Write(shipped / "bmp" / "直管開口.jpg", "newer");
  EXPECT_EQ(Content(Shipped_File_At_Home(fs::path("bmp") / "直管開口.jpg")), "ours");
}

TEST_F(ShippedFilesTest, AFileAlreadyAtHomeIsKeptAsItIs) {
  Write(shipped / "BaseSheet.xlsx", "ours");
  Write(home / "BaseSheet.xlsx", "the shop's own");
  EXPECT_EQ(Shipped_File_At_Home("BaseSheet.xlsx"), home / "BaseSheet.xlsx");
  EXPECT_EQ(Content(home / "BaseSheet.xlsx"), "the shop's own");
}

TEST_F(ShippedFilesTest, NothingToCopyOrNoPlaceForItGivesAnEmptyPath) {
  Write(shipped / "x.jpg", "ours");
  fs::create_directories(home / "y.jpg");  // a folder where the file would go
  Write(shipped / "y.jpg", "ours");
  Write(home.parent_path() / "outside.jpg", "not ours");
  struct Case {
    fs::path relative;
  } cases[] = {{fs::path("bmp") / "missing.jpg"}, {"y.jpg"}, {fs::path("..") / "outside.jpg"}, {shipped / "x.jpg"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.relative.string());
    EXPECT_TRUE(Shipped_File_At_Home(c.relative).empty());
  }
  EXPECT_FALSE(fs::exists(home / "bmp" / "missing.jpg"));
  EXPECT_TRUE(fs::is_directory(home / "y.jpg"));
}

TEST_F(ShippedFilesTest, WithoutMRX6WhereTheSuiteIsLookedForNothingIsShipped) {
  Write(shipped / "BaseSheet.xlsx", "ours");
  suite.reset();
  // Nothing of the suite on PATH, whatever the machine has installed.
  const vb::testing::Path_Only nowhere(home.parent_path() / "no-suite");
  EXPECT_TRUE(Shipped_File_At_Home("BaseSheet.xlsx").empty());
  EXPECT_FALSE(fs::exists(home / "BaseSheet.xlsx"));
  EXPECT_TRUE(fs::is_directory(Program_Folder()));
}

}  // namespace
}  // namespace mrx6
