// The Torvex writers on a full disk: a later sheet's program that finds the NC folder's disk full is
// refused with a log line that names the file and the cause in the suite's language, and every file the
// sheet before left there (its program, picture, Location.txt and Setup.Ent) stands whole, with no
// temporary beside it.
#include <gtest/gtest.h>
#include <sys/statvfs.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "nest/nc/torvex_test_fixture.h"
#include "platform/files/file_error.h"
#include "platform/files/file_swap.h"
#include "platform/files/test_mounts.h"
#include "platform/files/text_file.h"

namespace nest {
namespace {

namespace fs = std::filesystem;

// The files of a folder by name, with their bytes.
std::map<std::string, std::string> Files(const fs::path& folder) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) out[entry.path().filename().string()] = vb::ReadFileBytes(entry.path());
  return out;
}

class TorvexFullDiskTest : public testing::TorvexTest {
 protected:
  void TearDown() override {
    disk.reset();
    unsetenv("HELMCAM_LANG");
    TorvexTest::TearDown();
  }
  // The NC folder on a small disk of its own; false where none can be mounted.
  bool Own_Disk() {
    disk.emplace(home / "NC", 1u << 20);
    return disk->Mounted();
  }
  // The disk filled to its last byte.
  void Fill() const {
    const std::string block(4096, 'f');
    for (;;) {
      try {
        vb::Append_File_Flushed(home / "NC" / ".filler", block);
      } catch (const vb::FileError&) {
        return;
      }
    }
  }
  std::optional<vb::testing::Small_Disk> disk;
};

TEST_F(TorvexFullDiskTest, AProgramThatFindsTheDiskFullIsLoggedWithItsCauseAndTheFolderStaysWhole) {
  if (!Own_Disk()) GTEST_SKIP() << "no small disk can be mounted here";
  AddPlate();
  ASSERT_FALSE(Make());
  const std::map<std::string, std::string> before = Files(Folder(3));
  ASSERT_TRUE(before.count("A1") && before.count("Location.txt") && before.count("Setup.Ent"));
  Fill();
  struct Case {
    const char* language;
    const char* cause;
  };
  for (const Case c : {Case{"ja", "ディスクに空きがありません"}, Case{"en", "the disk is full"}}) {
    SCOPED_TRACE(c.language);
    setenv("HELMCAM_LANG", c.language, 1);
    EXPECT_TRUE(Make(false, false));
    EXPECT_EQ(Files(Folder(3)), before);
    // The program this sheet was to get, by the machine's counter.
    const std::string told = (Folder(3) / sheet->NCDataName).string() + " : " + c.cause;
    bool logged = false;
    for (const LogItem& item : MessageLog) logged = logged || item.Caption.find(told) != std::string::npos;
    EXPECT_TRUE(logged) << told << "\nlast: " << (MessageLog.empty() ? std::string() : MessageLog.front().Caption);
  }
}

}  // namespace
}  // namespace nest
