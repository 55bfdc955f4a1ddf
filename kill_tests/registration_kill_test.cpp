// The registration of an item cut off by SIGKILL at every point of its writing: Data.mdb afterwards holds
// every row of the item or none of them, and the job's other items as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "kill_tests/kill_points.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_records_fixture.h"

namespace {

namespace fs = std::filesystem;

class RegistrationKillTest : public mrx6::testing::ItemRecordsTest {
 protected:
  // Every item table of Data.mdb, as one text.
  std::string Database_Picture() const {
    mrx6::Data_Con.Open(Data_File());
    std::string picture = ::testing::PrintToString(Everything());
    mrx6::Data_Con.Close();
    return picture;
  }
  fs::path Data_File() const { return fs::path(mrx6::Data_Folder) / "Data.mdb"; }
};

TEST_F(RegistrationKillTest, AnItemIsRegisteredWholeOrNotAtAllWhereverItIsKilled) {
  // One item of the job registered already; the second is the one killed.
  Straight_Item();
  mrx6::Input_F_E->TB_TanpinNbr2.Text = "1";
  mrx6::Input_F_E->CB_Out.Caption = mrx6::Cap_Touroku;
  mrx6::Nyuryoku_ID = 0;
  dialogs.Answer(vb::vbOK, "登録しますか?");
  Register();
  Straight_Item("3");
  mrx6::Input_F_E->TB_TanpinNbr2.Text = "2";
  mrx6::Input_F_E->CB_Out.Caption = mrx6::Cap_Touroku;
  mrx6::Nyuryoku_ID = 0;
  mrx6::Data_Con.Close();
  const std::string before = Database_Picture();
  const fs::path snapshot = dir / "before.mdb";
  fs::copy_file(Data_File(), snapshot, fs::copy_options::overwrite_existing);

  // The child presses 登録 and answers the question as the user does.
  const auto registration = [this] {
    mrx6::Data_Con.Open(Data_File());
    dialogs.Answer(vb::vbOK, "登録しますか?");
    Register();
    mrx6::Data_Con.Close();
  };
  const helmcam::kill::Killed_Run whole = helmcam::kill::Run_Killed_At(0, registration);
  ASSERT_TRUE(whole.Finished);
  const std::string after = Database_Picture();
  ASSERT_NE(after, before);
  ASSERT_GT(whole.Calls, 3);

  for (int n = 1; n <= whole.Calls; ++n) {
    SCOPED_TRACE("killed before file-changing call " + std::to_string(n) + " of " + std::to_string(whole.Calls));
    fs::copy_file(snapshot, Data_File(), fs::copy_options::overwrite_existing);
    for (const char* journal : {"-journal", "-wal", "-shm"}) fs::remove(Data_File().string() + journal);
    ASSERT_FALSE(helmcam::kill::Run_Killed_At(n, registration).Finished);
    const std::string picture = Database_Picture();
    ASSERT_TRUE(picture == before || picture == after);
  }
  mrx6::Data_Con.Open(Data_File());  // as the fixture left it, for its own end
}

}  // namespace
