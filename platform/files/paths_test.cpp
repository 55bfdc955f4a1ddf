/*
 * Checks the path and text-file functions against real files on disk and against the environment
 * variables that pick the documents and home folders. Each test starts from an emptied folder
 * named after itself and builds what it needs there. Where a variable matters, a ScopedEnv sets it
 * until the end of a scope. Many checks build on what the lines before them left on disk, so their
 * order matters.
 */
#include "platform/files/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/files/file_error.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"

namespace vb {
namespace {
namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // Copies the old value, because the setenv below may invalidate the pointer getenv returned. The
  // name is kept as a bare pointer and must outlive the object. A null value removes the variable.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) ::setenv(name_, old_->c_str(), 1);
    else ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The XDG documents folder when user-dirs.dirs names one, else ~/Documents; "$HOME" alone names none.
TEST(Paths, DocumentsFolderFromTheUserDirectories) {
  const auto home = testing::FreshTestFolder();
  ScopedEnv env_home("HOME", home.c_str());
  ScopedEnv env_config("XDG_CONFIG_HOME", nullptr);
  EXPECT_EQ(Documents_Folder(), home / "Documents");
  fs::create_directories(home / ".config");
  WriteFileBytes(home / ".config" / "user-dirs.dirs", "# dirs\nXDG_DOCUMENTS_DIR=\"$HOME/書類\"\n");
  EXPECT_EQ(Documents_Folder(), home / "書類");
  // A path ending in a slash has an extra empty element and compares unequal, so this passes only
  // if the slash is dropped.
  WriteFileBytes(home / ".config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/data/docs/\"\n");
  EXPECT_EQ(Documents_Folder(), fs::path("/data/docs"));
  WriteFileBytes(home / ".config" / "user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n");
  EXPECT_EQ(Documents_Folder(), home / "Documents");
  // Destroyed before env_config, so the variable first goes back to unset and then to its value
  // from before the test.
  ScopedEnv env_other("XDG_CONFIG_HOME", (home / "other").c_str());
  EXPECT_EQ(Documents_Folder(), home / "Documents");
}

TEST(Paths, HomeFolderFromEnvironmentCreatedOnDemand) {
  const auto dir = testing::FreshTestFolder();
  {
    const fs::path home = dir / "ホーム" / "helmcam";
    ScopedEnv env("HELMCAM_HOME", home.c_str());
    EXPECT_EQ(HomeFolder(), home);
    EXPECT_TRUE(Dir_Exists(home));
  }
  {
    ScopedEnv env("HELMCAM_HOME", "");
    ScopedEnv user("HOME", (dir / "user").c_str());
    EXPECT_EQ(HomeFolder(), dir / "user" / ".local" / "share" / "helmcam");
    EXPECT_TRUE(Dir_Exists(dir / "user" / ".local" / "share" / "helmcam"));
  }
  {
    WriteTextFile(dir / "file", "x");
    ScopedEnv env("HELMCAM_HOME", (dir / "file").c_str());
    EXPECT_THROW(HomeFolder(), FileError);  // a file stands where the folder should be
  }
  EXPECT_EQ(JoinPath(dir, {"TenkaiData", "Main", "展開Data.mdb"}), dir / "TenkaiData" / "Main" / "展開Data.mdb");
}

TEST(Paths, ExistenceTestsLookOnlyAtTheKind) {
  const auto dir = testing::FreshTestFolder();
  MkDir(dir / ".hidden");
  MkDir(dir / "locked");
  WriteTextFile(dir / "locked" / "inside.txt", "x");
  // Without write permission the folder can still be listed and entered, so it and the file inside
  // must be found.
  fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  WriteTextFile(dir / "DataInf.txt", "x");
  EXPECT_TRUE(Dir_Exists(dir / ".hidden"));
  EXPECT_TRUE(Dir_Exists(dir / "locked"));
  EXPECT_TRUE(File_Exists(dir / "locked" / "inside.txt"));
  EXPECT_FALSE(Dir_Exists(dir / "DataInf.txt"));
  EXPECT_TRUE(File_Exists(dir / "DataInf.txt"));
  EXPECT_FALSE(File_Exists(dir / "locked"));
  EXPECT_FALSE(File_Exists(dir / "none.txt"));
  EXPECT_FALSE(Dir_Exists(dir / "none"));
  // Write permission must come back, or an ordinary user's next run could not empty this folder in
  // FreshTestFolder.
  fs::permissions(dir / "locked", fs::perms::owner_all);
}

TEST(Paths, KillMkDirFileCopy) {
  const auto dir = testing::FreshTestFolder();
  WriteTextFile(dir / "座標.dat", "new");
  // Longer than the new text, so a copy that did not truncate would leave a tail and fail the
  // comparison.
  WriteTextFile(dir / "コピー座標.dat", "old contents");
  FileCopy(dir / "座標.dat", dir / "コピー座標.dat");  // over an existing file
  EXPECT_EQ(ReadTextFile(dir / "コピー座標.dat"), "new");
  Kill(dir / "座標.dat");
  EXPECT_FALSE(File_Exists(dir / "座標.dat"));
  try {
    Kill(dir / "座標.dat");
    FAIL() << "killed a missing file";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("座標.dat"), std::string::npos) << e.what();
  }
  EXPECT_THROW(FileCopy(dir / "座標.dat", dir / "x"), FileError);
  MkDir(dir / "NESTData");
  EXPECT_THROW(MkDir(dir / "NESTData"), FileError);
  EXPECT_THROW(MkDir(dir / "a" / "b"), FileError);  // parent missing
  EXPECT_THROW(Kill(dir / "NESTData"), FileError);  // a folder is not a file
  MkDirs(dir / "a" / "b");
  EXPECT_TRUE(Dir_Exists(dir / "a" / "b"));
}

TEST(TextFile, EncodingsAndErrors) {
  const auto dir = testing::FreshTestFolder();
  WriteTextFile(dir / "k.txt", "ｶﾞ①\r\n", TextEncoding::CP932);
  // The two half-width characters take one byte each (B6, DE), the circled digit two (87 40); the
  // line end passes unchanged.
  EXPECT_EQ(ReadFileBytes(dir / "k.txt"), "\xB6\xDE\x87\x40\r\n");
  EXPECT_EQ(ReadTextFile(dir / "k.txt", TextEncoding::CP932), "ｶﾞ①\r\n");
  WriteFileBytes(dir / "bom.txt", "\xEF\xBB\xBF角");
  EXPECT_EQ(ReadTextFile(dir / "bom.txt"), "角");
  // 82 begins a two-byte character whose second byte is absent, so the conversion fails.
  WriteFileBytes(dir / "bad.txt", "\x82");
  EXPECT_THROW(ReadTextFile(dir / "bad.txt", TextEncoding::CP932), FileError);
  EXPECT_THROW(ReadTextFile(dir / "none.txt"), FileError);
  EXPECT_THROW(ReadTextFile(dir), FileError);
  EXPECT_THROW(WriteTextFile(dir / "no" / "such" / "x.txt", "x"), FileError);
}

}  // namespace
}  // namespace vb
