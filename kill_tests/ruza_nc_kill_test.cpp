// Ruza's NC output of a sheet written again, cut off by SIGKILL at every point of its writing: the
// program, its picture, its copy in NCTempSave, the folder's Location.txt and Setup.Ent, and Ruza's own
// Setup.Ent image. After each kill every file under Ruza's folders and the NC folder is the one before
// the run or the one after it, whole (never missing where the run writes it again, never a part, never
// an empty file under its name), and the next run leaves none of the killed one's temporaries. The sheet is the Torvex writers' small routed sheet (one plate with
// a hole, a marking text and a rib line) in folder 3.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "kill_tests/kill_points.h"
#include "kill_tests/killed_program_fixture.h"
#include "nest/nc/torvex_test_fixture.h"
#include "nest/shell/ruza_folders.h"

namespace {

namespace fs = std::filesystem;
using helmcam::kill::Killed_Run;
using helmcam::kill::Run_Killed_At;
using helmcam::kill::testing::Files_Of;
using helmcam::kill::testing::Neither_Old_Nor_New;

class RuzaNCKillTest : public nest::testing::TorvexTest {
 protected:
  // Every file of the home folder as it is now, kept in memory, and put back as it was.
  void Keep() { kept = Files_Of(home); }
  void Back_To_Kept() const { helmcam::kill::testing::Put_Back(home, kept); }

  // The sheet's program written again by `make`, killed at every point: the files of before or of after.
  // The number of points.
  int Kill_Everywhere(const std::function<void()>& make) {
    Keep();
    const auto before = kept;
    const Killed_Run whole = Run_Killed_At(0, make);
    EXPECT_TRUE(whole.Finished);
    const auto after = Files_Of(home);
    EXPECT_TRUE(after != before) << "the run changed no file";
    RecordProperty("kill_points", whole.Calls);
    for (int n = 1; n <= whole.Calls; ++n) {
      SCOPED_TRACE("killed before file-changing call " + std::to_string(n) + " of " + std::to_string(whole.Calls));
      Back_To_Kept();
      EXPECT_FALSE(Run_Killed_At(n, make).Finished);
      const std::string bad = Neither_Old_Nor_New(before, after, Files_Of(home));
      EXPECT_EQ(bad, "");
      if (!bad.empty()) break;
      // The next run on what the kill left clears what the killed one built beside its files.
      EXPECT_TRUE(Run_Killed_At(0, make).Finished);
      const std::string left = helmcam::kill::testing::Temporaries_Of(home);
      EXPECT_EQ(left, "");
      if (!left.empty()) break;
    }
    Back_To_Kept();
    return whole.Calls;
  }

  std::map<fs::path, std::string> kept;
};

// The first sheet of a run written again: its folder is cleared and every file written anew, the
// program A2 after A1 by the machine's counter.
TEST_F(RuzaNCKillTest, ASheetsProgramWrittenAgainIsTheOldOrTheNewWhereverItIsKilled) {
  AddPlate();
  ASSERT_FALSE(Make());
  ASSERT_TRUE(fs::exists(Folder(3) / "A1"));
  ASSERT_TRUE(fs::exists(Folder(3) / "Location.txt"));
  ASSERT_TRUE(fs::exists(Folder(3) / "Setup.Ent"));
  const int calls = Kill_Everywhere([this] {
    if (Make()) throw std::runtime_error("the program was not written");
  });
  // The program, its picture and its copy, Location.txt and Setup.Ent: three calls each at least.
  EXPECT_GE(calls, 15);
}

// A later sheet of the same run: the folder stays, the program A2 joins A1, Location.txt stands as the
// first sheet wrote it.
TEST_F(RuzaNCKillTest, ALaterSheetOfTheRunIsTheOldOrTheNewWhereverItIsKilled) {
  AddPlate();
  ASSERT_FALSE(Make());
  const int calls = Kill_Everywhere([this] {
    if (Make(false, false)) throw std::runtime_error("the program was not written");
  });
  EXPECT_GE(calls, 9);
}

}  // namespace
