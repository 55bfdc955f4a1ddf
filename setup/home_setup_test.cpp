#include "setup/home_setup.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/test_mounts.h"

namespace setup {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void Write(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

class HomeSetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("home_setup_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    shared = root / "usr/share/helmcam";
    home = root / "user/helmcam";
    Write(shared / "BaseSheet.xlsx", "template");
    Write(shared / "license.txt", "licence");
    Write(shared / "bmp/直管開口.jpg", "picture");
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }
  fs::path root, shared, home;
};

TEST_F(HomeSetupTest, FreshHomeGetsItsFoldersTheResourcesAndTheLog) {
  // The databases a new home starts with ship there too; the program copies them where it makes one.
  Write(shared / "starting_databases/Data.mdb", "database");
  Home_Setup(home, shared);
  EXPECT_FALSE(fs::exists(home / "starting_databases"));
  for (const char* f : {"Data/Main", "TenkaiData/Main", "NESTData", "src/ﾏｽﾀ"}) {
    SCOPED_TRACE(f);
    EXPECT_TRUE(fs::is_directory(home / f));
  }
  EXPECT_EQ(Read(home / "BaseSheet.xlsx"), "template");
  EXPECT_EQ(Read(home / "license.txt"), "licence");
  EXPECT_EQ(Read(home / "bmp/直管開口.jpg"), "picture");
  const std::string h = home.string();
  EXPECT_EQ(Read(home / "Setuplog.txt"),
            "OK : Folder Crate : " + h + "\r\n"
            "OK : Folder Crate : " + h + "/Data/Main\r\n"
            "OK : Folder Crate : " + h + "/TenkaiData/Main\r\n"
            "OK : Folder Crate : " + h + "/NESTData\r\n"
            "OK : Folder Crate : " + h + "/src/ﾏｽﾀ\r\n"
            "OK : Folder Copy : " + shared.string() + " " + h + "\r\n");
  // No half-copied file is left beside the resources.
  for (const auto& e : fs::recursive_directory_iterator(home))
    EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();
  for (const auto& e : fs::recursive_directory_iterator(home))
    EXPECT_EQ(e.path().filename().string().find(".new"), std::string::npos) << e.path();
}

TEST_F(HomeSetupTest, SecondRunKeepsTheUsersFilesAndCopiesOnlyWhatIsNew) {
  Home_Setup(home, shared);
  const std::string log = Read(home / "Setuplog.txt");
  // The user edits the template; the next version ships an edited one too.
  Write(home / "BaseSheet.xlsx", "shop's own");
  Write(shared / "BaseSheet.xlsx", "template 2");
  Home_Setup(home, shared);
  EXPECT_EQ(Read(home / "BaseSheet.xlsx"), "shop's own");
  EXPECT_EQ(Read(home / "Setuplog.txt"), log) << "a run that made and copied nothing logs nothing";

  // A resource a later version adds is copied, and only that is logged.
  Write(shared / "bmp/new.jpg", "new");
  Home_Setup(home, shared);
  EXPECT_EQ(Read(home / "bmp/new.jpg"), "new");
  EXPECT_EQ(Read(home / "BaseSheet.xlsx"), "shop's own");
  EXPECT_EQ(Read(home / "Setuplog.txt"), log + "OK : Folder Copy : " + shared.string() + " " + home.string() + "\r\n");
}

TEST_F(HomeSetupTest, AFolderThatCannotBeMadeIsAnNgLineAndAStop) {
  // A parent nobody may write in (as root a permission does not stop the write: a file stands in the
  // way of the folder instead).
  const fs::path parent = root / "locked";
  fs::create_directories(parent);
  fs::path home_under = parent / "helmcam";
  if (geteuid() == 0) {
    Write(parent / "Data", "a file, not a folder");
    home_under = parent;
  } else {
    fs::permissions(parent, fs::perms::owner_read | fs::perms::owner_exec);
  }
  const fs::path failing = geteuid() == 0 ? parent / "Data/Main" : home_under;
  try {
    Home_Setup(home_under, shared);
    FAIL() << "the set-up went on";
  } catch (const SetupError& e) {
    EXPECT_NE(std::string(e.what()).find(failing.string()), std::string::npos) << e.what();
  }
  if (geteuid() == 0) {
    const std::string log = Read(parent / "Setuplog.txt");
    EXPECT_NE(log.find("NG : Folder Crate : " + failing.string() + "\r\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("OK : Folder Crate : " + failing.string()), std::string::npos) << log;
    EXPECT_FALSE(fs::exists(parent / "BaseSheet.xlsx")) << "nothing is copied into a half-made home";
  } else {
    EXPECT_FALSE(fs::exists(home_under));
  }
}

TEST_F(HomeSetupTest, AFileThatCannotBeCopiedIsAnNgLineNotASilentSkip) {
  Write(shared / "unreadable.txt", "secret");
  if (geteuid() == 0) {
    // A folder of the home stands where the resource would go.
    fs::create_directories(shared / "sub");
    Write(home / "sub", "a file where the resource folder goes");
  } else {
    fs::permissions(shared / "unreadable.txt", fs::perms::none);
  }
  EXPECT_THROW(Home_Setup(home, shared), SetupError);
  const std::string log = Read(home / "Setuplog.txt");
  EXPECT_NE(log.find("NG : Folder Copy : " + shared.string() + " " + home.string() + "\r\n"), std::string::npos) << log;
  EXPECT_EQ(log.find("OK : Folder Copy"), std::string::npos) << log;
}

// A first start on a disk with no room left: the resource cannot be copied and the log cannot take its NG
// line. The stop says, in the desktop's language, which file could not be copied and that the disk is
// full, and leaves no empty Setuplog.txt (an empty log would read as a set-up that logged nothing).
TEST_F(HomeSetupTest, AFullDiskStopIsToldInTheUsersLanguageAndLeavesNoEmptyLog) {
  struct Case {
    const char* lang;
    const char* copy;   // the sentence of the copy that failed
    const char* cause;  // the reason the system gave, as the user reads it
  };
  const Case cases[] = {{"ja", "にコピーできません。", "ディスクに空きがありません"},
                        {"en", "cannot be copied to", "the disk is full"}};
  struct Language_Back {
    const char* was = std::getenv("HELMCAM_LANG");
    std::string kept = was ? was : "";
    ~Language_Back() { was ? ::setenv("HELMCAM_LANG", kept.c_str(), 1) : ::unsetenv("HELMCAM_LANG"); }
  } language_back;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    ::setenv("HELMCAM_LANG", c.lang, 1);
    fs::remove_all(home);
    vb::testing::Small_Disk disk(home, 64 * 1024);
    if (!disk.Mounted()) GTEST_SKIP() << "no small disk can be mounted here";
    // The disk filled to its last byte by what else stands on it.
    try {
      for (;;) vb::Append_File_Flushed(home / ".filler", std::string(4096, 'f'));
    } catch (const vb::FileError&) {
    }
    try {
      Home_Setup(home, shared);
      ADD_FAILURE() << "the set-up went on";
    } catch (const SetupError& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find(c.copy), std::string::npos) << text;
      EXPECT_NE(text.find(c.cause), std::string::npos) << text;
      EXPECT_NE(text.find(home.string()), std::string::npos) << text;
    }
    EXPECT_FALSE(fs::exists(home / "Setuplog.txt") && fs::file_size(home / "Setuplog.txt") == 0);
  }
}

TEST(HomeFolderPath, TheEnvironmentNamesTheHome) {
  const char* was = std::getenv("HELMCAM_HOME");
  const std::string kept = was ? was : "";
  ::setenv("HELMCAM_HOME", "/tmp/some home", 1);
  EXPECT_EQ(Home_Folder_Path(), fs::path("/tmp/some home"));
  ::setenv("HELMCAM_HOME", "", 1);
  EXPECT_EQ(Home_Folder_Path(), fs::path(std::getenv("HOME")) / ".local/share/helmcam");
  if (was) ::setenv("HELMCAM_HOME", kept.c_str(), 1); else ::unsetenv("HELMCAM_HOME");
}

}  // namespace
}  // namespace setup
