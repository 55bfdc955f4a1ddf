// The development's settings file 展開Data.mdb as the program's start-up and the job clearing meet it: a
// file of a data version older than the program reads is refused, the user is told, and the program ends.
#include <gtest/gtest.h>

#include <filesystem>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/program/program_fixture.h"
#include "platform/db/connection.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

// The program installed on a fresh home folder with a new installation's databases; each test starts it.
class SettingsFileTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();  // NOLINT(bugprone-parent-virtual-call)
    Install_MRX6();
    New_Default_Databases();
  }
  // The data version 展開Data.mdb in its default place says it holds.
  void Settings_Version(double version) {
    db::Connection con;
    con.Open(fs::path(Default_Tenkai_Folder()) / "展開Data.mdb");
    con.Execute("UPDATE ﾊﾞｰｼﾞｮﾝ番号 SET Ver_No = ?", {version});
  }
  void Told_The_Version_Differs() { dialogs.Answer(vb::vbOK, "展開Dataのバージョンが違います。", "データベースエラー"); }
};

TEST_F(SettingsFileTest, AnOlderSettingsFileEndsTheStartUpAndTheJobClearing) {
  const double shipped = [] {
    db::Connection con;
    con.Open(fs::path(Default_Tenkai_Folder()) / "展開Data.mdb");
    return con.Scalar("SELECT Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号").AsDouble();
  }();
  ASSERT_GE(shipped, TenkaiMdb_Version_Min);

  Settings_Version(TenkaiMdb_Version_Min - 1);
  Told_The_Version_Differs();
  EXPECT_FALSE(Start_F->Form_Initialize());
  EXPECT_FALSE(Tenkai_Con.IsOpen());

  Settings_Version(TenkaiMdb_Version_Min);  // the oldest the program reads
  Start();
  EXPECT_TRUE(Tenkai_Con.IsOpen());
  EXPECT_FALSE(Program_Ended);

  Tenkai_Con.Close();
  Settings_Version(TenkaiMdb_Version_Min - 1);
  Told_The_Version_Differs();
  Start_F->CB_CoadClear.UserClick();
  EXPECT_TRUE(Program_Ended);
  EXPECT_FALSE(Data_Con.IsOpen());
  EXPECT_FALSE(Tenkai_Con.IsOpen());
}

}  // namespace
}  // namespace mrx6
