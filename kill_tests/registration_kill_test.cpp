// The registration of an item cut off by SIGKILL at every point of its writing: MRX6 started as main()
// starts it, a short duct entered on the entry form and 登録 pressed; Data.mdb afterwards holds every
// row of the item or none of them, and the job's other items as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "dbmend/old_files_fixture.h"
#include "kill_tests/kill_points.h"
#include "kill_tests/killed_program_fixture.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/shell/start_f.h"

namespace {

namespace fs = std::filesystem;

class RegistrationKillTest : public helmcam::kill::testing::KilledProgramTest {
 protected:
  // Everything a reader could see in Data.mdb, as one text.
  static std::string Database_Picture() {
    db::Connection con;
    con.Open(Data_File());
    std::string picture = dbmend::testing::Dump(con);
    con.Close();
    return picture;
  }

  // A short duct on the entry form, 500 x 300, 600 long, its item number typed and the piece completed
  // with "+", both ends 共板: ready for 登録.
  void Short_Duct(const std::string& number) {
    mrx6::Input_F_Entry& f = *mrx6::Input_F_E;
    f.CB_Tyoku.UserClick();
    f.CBs_Choku[1].UserClick();
    ASSERT_EQ(mrx6::Shape_Name, "短管");
    Item_Number("SA", number);
    Sizes_Typed({{"W1", "500"}, {"H1", "300"}, {"L1", "600"}});
    f.Size[26].Type("1+");
    ASSERT_EQ(mrx6::Figure_Ready, -1);
    for (int16_t k : {0, 3}) f.CB_Kuti[k].UserSelect(std::string_view("共板"));
  }
};

TEST_F(RegistrationKillTest, AnItemIsRegisteredWholeOrNotAtAllWhereverItIsKilled) {
  // One item of the job registered already; the second is the one killed.
  New_Job();
  mrx6::Start_F->CB_KakuInput.UserClick();
  ASSERT_NO_FATAL_FAILURE(Short_Duct("1"));
  dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
  mrx6::Input_F_E->CB_Out.UserClick();
  ASSERT_NO_FATAL_FAILURE(Short_Duct("2"));
  Close_Databases();
  const std::string before = Database_Picture();
  Keep({fs::relative(Data_File(), home), "3DData.mdb"});

  // The child presses 登録 and answers the question as the user does.
  const fs::path data3d = home / "3DData.mdb";
  const auto registration = [this, &data3d] {
    mrx6::Data_Con.Open(Data_File());
    mrx6::Data3D_Con.Open(data3d);
    dialogs.Answer(vb::vbOK, "登録しますか?", "確認");
    mrx6::Input_F_E->CB_Out.UserClick();
    Close_Databases();
  };
  const helmcam::kill::Killed_Run whole = helmcam::kill::Run_Killed_At(0, registration);
  ASSERT_TRUE(whole.Finished);
  const std::string after = Database_Picture();
  ASSERT_NE(after, before);
  ASSERT_GT(whole.Calls, 3);

  for (int n = 1; n <= whole.Calls; ++n) {
    SCOPED_TRACE("killed before file-changing call " + std::to_string(n) + " of " + std::to_string(whole.Calls));
    Back_To_Kept();
    ASSERT_FALSE(helmcam::kill::Run_Killed_At(n, registration).Finished);
    const std::string picture = Database_Picture();
    ASSERT_TRUE(picture == before || picture == after);
  }
  Back_To_Kept();
  mrx6::Data_Con.Open(Data_File());  // as the program left it, for the fixture's own end
}

}  // namespace
