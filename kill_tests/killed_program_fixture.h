// MRX6 as main() starts it (Install_MRX6 on the new databases a fresh machine makes, the menu's start-up,
// a small shop's data), for work that is then killed at every point of its writing: the parts of the home
// folder that work changes are kept once and put back before each kill. Header only, for the kill tests.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/job_db.h"
#include "mrx6/program/program_fixture.h"

namespace helmcam::kill::testing {

namespace fs = std::filesystem;

class KilledProgramTest : public mrx6::testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    kept = home.parent_path() / (home.filename().string() + ".kept");
    fs::remove_all(kept);
  }
  void TearDown() override {
    ProgramTest::TearDown();
    std::error_code ec;
    fs::remove_all(kept, ec);
  }

  // The program's databases closed, so that the killed child opens its own and nothing of the parent's
  // is written twice; the child closes what it opened before it ends.
  static void Close_Databases() {
    mrx6::Data_Con.Close();
    mrx6::Data3D_Con.Close();
  }
  static fs::path Data_File() { return fs::path(mrx6::Data_Folder) / "Data.mdb"; }

  // Keeps the files and folders of the home folder at `parts` (relative to it) as they are now.
  void Keep(std::vector<fs::path> parts) {
    kept_parts = std::move(parts);
    fs::remove_all(kept);
    for (const fs::path& part : kept_parts) {
      if (!fs::exists(home / part)) continue;
      fs::create_directories((kept / part).parent_path());
      fs::copy(home / part, kept / part, fs::copy_options::recursive);
    }
  }
  // Puts the kept parts back as they were kept: what the killed work made there goes, what it removed
  // comes back; a database's journal left by the kill goes with its file.
  void Back_To_Kept() const {
    for (const fs::path& part : kept_parts) {
      fs::remove_all(home / part);
      for (const char* journal : {"-journal", "-wal", "-shm"}) fs::remove(home / (part.string() + journal));
      if (!fs::exists(kept / part)) continue;
      fs::copy(kept / part, home / part, fs::copy_options::recursive);
    }
  }

  fs::path kept;
  std::vector<fs::path> kept_parts;
};

}  // namespace helmcam::kill::testing
