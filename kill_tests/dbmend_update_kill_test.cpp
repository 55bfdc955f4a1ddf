// Dbmend's update of a job database cut off by SIGKILL at every point of its writing: the backup it
// copies first, then the update step. Dbmend starts as its main() starts it (its window shown), the user
// chooses the file and presses the update button. After each kill the job database opens and holds the
// old data or the updated data, never a mixture; a backup under its name opens and holds the old data
// whole; the updated data stands only beside a whole backup; Dbmend started again leaves nothing of the
// cut-off backup beside the database.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "dbmend/dbmend_state_reset.h"
#include "dbmend/form1.h"
#include "dbmend/old_files_fixture.h"
#include "kill_tests/kill_points.h"
#include "kill_tests/killed_program_fixture.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/new_databases_fixture.h"
#include "platform/db/connection.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/test_folder.h"
#include "platform/forms/form.h"
#include "platform/forms/forms_fixture.h"

namespace {

namespace fs = std::filesystem;

class DbmendUpdateKillTest : public vb::FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    home = vb::testing::FreshTestFolder();
    ::setenv("HELMCAM_HOME", home.c_str(), 1);
    dbmend::Reset_All_State();
    dbmend::Form1->Show();
    // A job database of data version 26 in the default data folder, as an older MRX6 left it.
    file = fs::path(mrx6::Default_Data_Folder()) / "Data.mdb";
    fs::create_directories(file.parent_path());
    mrx6::testing::New_DataMdb(file);
    db::Connection con;
    con.Open(file);
    dbmend::testing::Back_To_Version(con, 26);
    con.Close();
    kept = home.parent_path() / (home.filename().string() + ".kept");
    fs::remove_all(kept);
    fs::copy(file.parent_path(), kept, fs::copy_options::recursive);
  }
  void TearDown() override {
    dbmend::Reset_All_State();
    FormsTest::TearDown();
    ::unsetenv("HELMCAM_HOME");
    fs::remove_all(kept);
  }

  // The data folder as it was before the update.
  void Back_To_Kept() const {
    fs::remove_all(file.parent_path());
    fs::copy(kept, file.parent_path(), fs::copy_options::recursive);
  }

  static std::string Picture(const fs::path& database) {
    db::Connection con;
    con.Open(database, db::OpenMode::MustExist);
    std::string picture = dbmend::testing::Dump(con);
    con.Close();
    return picture;
  }

  fs::path Backup() const { return file.parent_path() / "Data.mdb.v26.bak"; }

  fs::path home, file, kept;
};

TEST_F(DbmendUpdateKillTest, TheOldDatabaseStaysWholeAndReadableWhereverTheUpdateIsKilled) {
  const std::string before = Picture(file);
  // The child chooses the file and presses the update button, as the user does.
  const auto update = [this] {
    dialogs.AnswerOpenFile(file.string());
    dbmend::Form1->CB_DataDB.Click();
    dialogs.Answer(vb::vbOK, "Ver 27 に更新しました。\n更新前のファイル: Data.mdb.v26.bak", "Dbmend");
    dbmend::Form1->CB_DB_Up.Click();
    dbmend::DataDB_Con.Close();
  };
  const helmcam::kill::Killed_Run whole = helmcam::kill::Run_Killed_At(0, update);
  ASSERT_TRUE(whole.Finished);
  const std::string after = Picture(file);
  ASSERT_NE(after, before);
  ASSERT_TRUE(Picture(Backup()) == before) << "the backup does not hold the old database whole";
  // The backup's pages and the step's transaction.
  ASSERT_GT(whole.Calls, 20);

  // The backup takes its name at one point: no kill before it leaves one, every kill after it does.
  int last_without = 0, first_with = whole.Calls + 1;
  for (int n = 1; n <= whole.Calls; ++n) {
    SCOPED_TRACE("killed before file-changing call " + std::to_string(n) + " of " + std::to_string(whole.Calls));
    Back_To_Kept();
    ASSERT_FALSE(helmcam::kill::Run_Killed_At(n, update).Finished);
    const std::string now = Picture(file);
    ASSERT_TRUE(now == before || now == after);
    const bool backed_up = fs::exists(Backup());
    if (backed_up) {
      ASSERT_TRUE(Picture(Backup()) == before) << "the backup does not hold the old database whole";
      first_with = std::min(first_with, n);
    } else {
      last_without = n;
    }
    if (now == after) {
      ASSERT_TRUE(backed_up);
    }
    // Dbmend started again on what the kill left: the half-made backup beside the database goes.
    vb::Unload(*dbmend::Form1);
    dbmend::Reset_All_State();
    dbmend::Form1->Show();
    ASSERT_EQ(helmcam::kill::testing::Temporaries_Of(file.parent_path()), "");
  }
  // The kills fell inside the copy, at its naming and after it, in the step (whose commit is its last
  // call: a step killed anywhere is rolled back whole).
  EXPECT_GT(last_without, 1);
  EXPECT_EQ(first_with, last_without + 1);
  EXPECT_LT(first_with, whole.Calls);
}

}  // namespace
