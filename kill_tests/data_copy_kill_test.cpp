// A copy of the data folder over an older copy of the same name, made from the data management window,
// cut off by SIGKILL at every point of it: the copy, its swap into place, the removal of the old copy
// and the opening of the job database again. MRX6 starts as main() starts it. After each kill the copy's
// folder stands under its name and its Data.mdb opens with the old copy's jobs or the new ones, the data
// folder is as it was, and the next start of MRX6 leaves no hidden remains of the copy beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "kill_tests/kill_points.h"
#include "kill_tests/killed_program_fixture.h"
#include "mrx6/common/dbinf_form.h"
#include "mrx6/shell/start_f.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"

namespace {

namespace fs = std::filesystem;

class DataCopyKillTest : public helmcam::kill::testing::KilledProgramTest {
 protected:
  // The job numbers of the Data.mdb of a folder, each followed by ";", after SQLite's check of the whole
  // file; "no folder" or "no Data.mdb" when that is missing.
  static std::string Jobs(const fs::path& folder) {
    if (!fs::is_directory(folder)) return "no folder";
    if (!fs::is_regular_file(folder / "Data.mdb")) return "no Data.mdb";
    db::Connection con;
    con.Open(folder / "Data.mdb", db::OpenMode::MustExist);
    std::string out = con.Scalar("PRAGMA quick_check").AsString() == "ok" ? "" : "damaged: ";
    db::Recordset rs;
    rs.Open(con, "SELECT 物件No FROM Data_ﾒｲﾝ_設定 ORDER BY ﾃﾞｰﾀＩＤ");
    for (; !rs.Eof(); rs.MoveNext()) out += rs[0].AsString("") + ";";
    rs.Close();
    con.Close();
    return out;
  }
  // The hidden folders beside the copies, by name.
  std::vector<std::string> Hidden() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(home / "Data"))
      if (entry.path().filename().string().starts_with(".")) names.push_back(entry.path().filename().string());
    return names;
  }
  // 作成 of the window's data copy with the name "Backup"; a folder of that name is replaced on Yes.
  void Copy_To_Backup(bool exists) {
    mrx6::DBInf_F->TB_DBCopyName.Text = "Backup";
    if (exists) dialogs.Answer(vb::vbYes, "同じ名称のﾌｫﾙﾀﾞがあります。上書きしても良いですか？", "ﾃﾞｰﾀ確認");
    dialogs.Answer(vb::vbOK, "コピーしました。", "確認");
    mrx6::DBInf_F->CB_MakeDB.UserClick();
  }
};

TEST_F(DataCopyKillTest, TheCopyStandsWholeUnderItsNameWhereverItIsKilled) {
  // An earlier copy "Backup" of the data before the job A-001 was entered.
  mrx6::Start_F->CB_DBInf.UserClick();
  Copy_To_Backup(false);
  mrx6::DBInf_F->Hide();
  New_Job();
  const fs::path backup = home / "Data" / "Backup";
  const std::string old_jobs = Jobs(backup);
  const std::string data_jobs = Jobs(mrx6::Data_Folder);
  ASSERT_EQ(data_jobs, old_jobs + "A-001;");
  mrx6::DB_OpenClose("Close");
  Close_Databases();
  Keep({"Data"});

  // The child presses 作成 and answers as the user does; the database is open as the window leaves it.
  const auto copy = [this] {
    mrx6::Data_Con.Open(Data_File());
    Copy_To_Backup(true);
    mrx6::DB_OpenClose("Close");
  };
  const helmcam::kill::Killed_Run whole = helmcam::kill::Run_Killed_At(0, copy);
  ASSERT_TRUE(whole.Finished);
  ASSERT_EQ(Jobs(backup), data_jobs);
  EXPECT_TRUE(Hidden().empty());
  // The copy, its swap, the old copy's removal and the compaction of the data at its opening.
  ASSERT_GT(whole.Calls, 10);

  bool remains = false;  // some kill left hidden remains of the copy
  int last_old = 0, first_new = whole.Calls + 1;
  for (int n = 1; n <= whole.Calls; ++n) {
    SCOPED_TRACE("killed before file-changing call " + std::to_string(n) + " of " + std::to_string(whole.Calls));
    Back_To_Kept();
    ASSERT_FALSE(helmcam::kill::Run_Killed_At(n, copy).Finished);
    const std::string jobs = Jobs(backup);
    ASSERT_TRUE(jobs == old_jobs || jobs == data_jobs) << jobs;
    ASSERT_EQ(Jobs(mrx6::Data_Folder), data_jobs);
    if (jobs == data_jobs) first_new = std::min(first_new, n);
    else last_old = n;
    remains = remains || !Hidden().empty();
  }
  // The new copy takes the name at one point, and the kills fell before it and after it.
  EXPECT_GT(last_old, 1);
  EXPECT_EQ(first_new, last_old + 1);

  // Killed where it leaves remains, then MRX6 started again: the remains are gone, the copy as it was.
  ASSERT_TRUE(remains);
  for (int n = 1; n <= whole.Calls; ++n) {
    Back_To_Kept();
    ASSERT_FALSE(helmcam::kill::Run_Killed_At(n, copy).Finished);
    if (Hidden().empty()) continue;
    SCOPED_TRACE("killed before file-changing call " + std::to_string(n));
    const std::string jobs = Jobs(backup);
    Start();
    EXPECT_TRUE(Hidden().empty());
    EXPECT_EQ(Jobs(backup), jobs);
    break;
  }
}

}  // namespace
