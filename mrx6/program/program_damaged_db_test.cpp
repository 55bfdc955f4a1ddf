// MRX6 on a damaged job database, as the shop meets it: a table or a column gone, a number column holding
// a text, a folder under the database's name. The start-up refuses the file naming it and what in it is
// wrong, in the user's language, and writes nothing to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/job_db.h"
#include "mrx6/program/program_fixture.h"
#include "platform/db/connection.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

// The program installed on a fresh home folder whose new Data.mdb the test damages before the start.
class DamagedStartTest : public testing::ProgramTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();  // NOLINT(bugprone-parent-virtual-call)
    Install_MRX6();
    New_Default_Databases();
  }
  static fs::path Data_File() { return fs::path(Default_Data_Folder()) / "Data.mdb"; }
  static void Damage(const std::string& sql) {
    db::Connection con;
    con.Open(Data_File());
    con.Execute(sql);
  }
  // The box that ends the start: the file, the reason, and that the program ends.
  static std::string Ending_Box(const std::string& reason) {
    return Data_File().string() + "\r" + reason + "\rこのデータベースを開けないため、終了します。";
  }
};

struct Damage_Case {
  const char* sql;
  const char* reason;
};

TEST_F(DamagedStartTest, ATableOrColumnThatDoesNotReadIsNamedAndTheStartEnds) {
  // The first of the nine spec tables, the settings table read last, the job table itself, a column of
  // the size list, and a number of the size list that is a text.
  const Damage_Case cases[] = {
      {"DROP TABLE 仕様_名称", "表 仕様_名称 がありません。"},
      {"DROP TABLE MRX6設定", "表 MRX6設定 がありません。"},
      {"DROP TABLE Data_ﾒｲﾝ_設定", "表 Data_ﾒｲﾝ_設定 がありません。"},
      {"ALTER TABLE 仕様_ｻｲｽﾞ DROP COLUMN [直管Lｻｲｽﾞ]", "表 仕様_ｻｲｽﾞ に列 直管Lｻｲｽﾞ がありません。"},
      {"UPDATE 仕様_ｻｲｽﾞ SET [直管Lｻｲｽﾞ] = 'x'", "表 仕様_ｻｲｽﾞ の列 直管Lｻｲｽﾞ に数値でない値「x」があります。"},
      {"ALTER TABLE Data_ﾒｲﾝ_設定 DROP COLUMN 物件No", "表 Data_ﾒｲﾝ_設定 に列 物件No がありません。"},
  };
  for (const Damage_Case& c : cases) {
    SCOPED_TRACE(c.sql);
    fs::remove(Data_File());
    testing::New_DataMdb(Data_File());
    Damage(c.sql);
    dialogs.Answer(vb::vbOK, Ending_Box(c.reason), "データベースエラー");
    EXPECT_FALSE(Start_F->Form_Initialize());
    EXPECT_FALSE(Data_Con.IsOpen());
    EXPECT_EQ(dialogs.Pending(), 0u) << dialogs.PendingDescription();
    Reset_All_State();
    Install_MRX6();
  }
}

TEST_F(DamagedStartTest, AFolderUnderTheDatabasesNameIsToldAsSuchNotAsAMissingFile) {
  fs::remove(Data_File());
  fs::create_directories(Data_File() / "inside");
  // DataInf.txt names the folder, as after a first start: a missing file would be offered a new database.
  dialogs.Answer(vb::vbOK,
                 Ending_Box("データベースの名前のフォルダがあります。データベースのファイルではありません。"),
                 "データベースエラー");
  EXPECT_FALSE(Start_F->Form_Initialize());
  EXPECT_TRUE(fs::is_directory(Data_File() / "inside"));
  EXPECT_EQ(dialogs.Pending(), 0u) << dialogs.PendingDescription();
}

}  // namespace
}  // namespace mrx6
