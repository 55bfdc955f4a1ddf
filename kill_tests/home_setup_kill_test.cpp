// The first start's set-up of a home folder cut off by SIGKILL at every point of it: the folders made, the
// resources copied beside their names, given their names and their copies' names removed, the log
// appended. The next start on what each kill left finishes the set-up: every resource stands whole under
// its name and no copy of the killed set-up is left beside one.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "kill_tests/kill_points.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"
#include "setup/home_setup.h"

namespace {

namespace fs = std::filesystem;

// Every file below `folder` by its path relative to it, with its bytes; the set-up log left out.
std::map<fs::path, std::string> Files_Below(const fs::path& folder) {
  std::map<fs::path, std::string> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().filename() == "Setuplog.txt") continue;
    files.emplace(fs::relative(entry.path(), folder), vb::ReadFileBytes(entry.path()));
  }
  return files;
}

TEST(HomeSetupKill, TheNextStartLeavesEveryResourceWholeAndNoCopyBesideIt) {
  const fs::path root = vb::testing::FreshTestFolder();
  const fs::path shared = root / "share" / "helmcam";
  const fs::path home = root / "home";
  // A few resources as the package ships them: in the shared folder itself and in folders below it.
  const std::map<fs::path, std::string> resources{
      {"license.txt", "licence text\r\n"},
      {"BaseSheet.xlsx", std::string(3000, 'x')},
      {fs::path("bmp") / "矢印" / "矢印＿下.jpg", std::string(2000, 'j')},
  };
  for (const auto& [name, bytes] : resources) {
    fs::create_directories((shared / name).parent_path());
    vb::WriteFileBytes(shared / name, bytes);
  }
  const auto set_up = [&] { setup::Home_Setup(home, shared); };
  const helmcam::kill::Killed_Run whole = helmcam::kill::Run_Killed_At(0, set_up);
  ASSERT_TRUE(whole.Finished);
  ASSERT_EQ(Files_Below(home), resources);
  ASSERT_GT(whole.Calls, 6);
  for (int n = 1; n <= whole.Calls; ++n) {
    SCOPED_TRACE("killed before file-changing call " + std::to_string(n) + " of " + std::to_string(whole.Calls));
    fs::remove_all(home);
    ASSERT_FALSE(helmcam::kill::Run_Killed_At(n, set_up).Finished);
    setup::Home_Setup(home, shared);
    EXPECT_EQ(Files_Below(home), resources);
    // The next start after that one finds nothing more to do and nothing to clear.
    setup::Home_Setup(home, shared);
    EXPECT_EQ(Files_Below(home), resources);
  }
}

}  // namespace
