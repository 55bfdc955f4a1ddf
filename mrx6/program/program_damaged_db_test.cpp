// MRX6 on a damaged job database, as the shop meets it: a table or a column gone, a number column holding
// a text, a folder under the database's name. The start-up refuses the file naming it and what in it is
// wrong, in the user's language, and writes nothing to it.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/job_db.h"
#include "mrx6/development/settings/db.h"
#include "mrx6/development/settings/nest_settings.h"
#include "mrx6/handover/select_nest_f.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/program/transfer_form_fixture.h"
#include "mrx6/shell/dataapp_form.h"
#include "mrx6/shell/start_f.h"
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

// Data.mdb of 0 bytes, or held by another program: the box tells which, and the start ends.
TEST_F(DamagedStartTest, AnEmptyDatabaseOrOneAnotherProgramHoldsIsToldAsSuch) {
  fs::remove(Data_File());
  vb::WriteFileBytes(Data_File(), "");
  dialogs.Answer(vb::vbOK, Ending_Box("データベースのファイルが空です（0 バイト）。表が一つもありません。"), "データベースエラー");
  EXPECT_FALSE(Start_F->Form_Initialize());
  EXPECT_EQ(fs::file_size(Data_File()), 0u);
  EXPECT_EQ(dialogs.Pending(), 0u) << dialogs.PendingDescription();

  Reset_All_State();
  Install_MRX6();
  fs::remove(Data_File());
  testing::New_DataMdb(Data_File());
  db::Connection holder;
  holder.Open(Data_File());
  holder.Execute("PRAGMA locking_mode = EXCLUSIVE");
  holder.Execute("BEGIN EXCLUSIVE");
  db::SetLockWait(std::chrono::milliseconds(100));  // the lock is never given up: no need to wait it out
  dialogs.Answer(vb::vbOK, Ending_Box("他のプログラムが使用中です。"), "データベースエラー");
  EXPECT_FALSE(Start_F->Form_Initialize());
  EXPECT_EQ(dialogs.Pending(), 0u) << dialogs.PendingDescription();
  db::ResetLockWait();
}

// 展開Data.mdb as a folder, or of 0 bytes: named as it is, as Data.mdb is, not as a database that exists
// or lacks its version table.
TEST_F(DamagedStartTest, AFolderOrAnEmptyFileUnderTheDevelopmentDatabasesNameIsToldAsSuch) {
  const fs::path tenkai = fs::path(Default_Tenkai_Folder()) / "展開Data.mdb";
  const struct {
    const char* name;
    std::function<void()> damage;
    const char* reason;
  } cases[] = {
      {"a folder", [&] { fs::create_directories(tenkai / "inside"); },
       "データベースの名前のフォルダがあります。データベースのファイルではありません。"},
      {"0 bytes", [&] { vb::WriteFileBytes(tenkai, ""); }, "データベースのファイルが空です（0 バイト）。表が一つもありません。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset_All_State();
    Install_MRX6();
    fs::remove_all(tenkai);
    c.damage();
    dialogs.Answer(vb::vbOK, "展開Data.mdbを開けませんでした。\r" + tenkai.string() + "\r" + c.reason, "データベースエラー");
    Start_F->Form_Initialize();
    ASSERT_FALSE(dialogs.Transcript().empty());
    EXPECT_EQ(dialogs.Pending(), 0u) << dialogs.PendingDescription();
    EXPECT_FALSE(Tenkai_Con.IsOpen());
  }
}

using DamagedJobTest = testing::ProgramTest;

// 既存物件 → 選択 of a job whose spec set's id is a text: the box names the file, the table, the column and
// the text; the job open before stays the current one and the list stays for another choice.
TEST_F(DamagedJobTest, AJobWithATextForItsSpecSetIsRefusedByNameAndTheOpenJobStays) {
  New_Job();
  const double damaged = Bukken_ID;
  New_Job();
  const double open = Bukken_ID;
  ASSERT_NE(open, damaged);
  Exec("UPDATE Data_ﾒｲﾝ_設定 SET 仕様ID = 'x' WHERE ﾃﾞｰﾀＩＤ = ?", {damaged});
  Start_F->CB_LoadBukken.UserClick();
  DataApp_F_Form& list = *DataApp_F;
  ASSERT_EQ(list.List_Data.ListCount(), 2);
  list.List_Data.UserSelect(int16_t{1});  // newest first: the damaged job is the second row
  dialogs.Answer(vb::vbOK, Data_Con.path().string() + "\r表 Data_ﾒｲﾝ_設定 の列 仕様ID に数値でない値「x」があります。",
                 "データベースエラー");
  list.CB_Load.UserClick();
  EXPECT_EQ(dialogs.Pending(), 0u) << dialogs.PendingDescription();
  EXPECT_TRUE(vb::Forms::IsLoaded("DataApp_F"));
  EXPECT_EQ(Bukken_ID, open);
  EXPECT_EQ(Job_Siyo_Name, "標準仕様" + std::string(16, ' '));
}

// The job of three straight ducts SA 1 to SA 3, handed over from the main menu's プラズマ転送 with every
// item selected.
class DamagedHandoverTest : public testing::TransferFormTest {
 protected:
  void Send_All() {
    Start_F->CB_Purazuma.UserClick();
    SelectNest_F_Form& f = *SelectNest_F;
    ASSERT_EQ(f.List_Data.ListCount(), 3);
    f.CB_CKOnOFF[0].UserClick();
    f.CB_Send.UserClick();
  }
};

// SA 2's W1 holds a text: the list still shows the job's three items, the hand-over refuses SA 2 alone,
// naming it and its column, and SA 1 and SA 3 go to Ruza, flagged.
TEST_F(DamagedHandoverTest, OneItemWithATextForANumberIsLeftOutByNameAndTheRestGo) {
  Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET W1 = 'x' WHERE 入力ＩＤ = ?", {ids[1]});
  dialogs.Answer(vb::vbOK,
                 "次の単品は展開できないため転送しません。\nSA 2：この単品は読み込めません。登録データが不完全です。\n"
                 "W1 に数値でない値「x」があります。",
                 "転送");
  Send_All();
  EXPECT_EQ(dialogs.Pending(), 0u) << dialogs.PendingDescription();
  EXPECT_NE(Started_With("ruza"), "not started");
  EXPECT_TRUE(Flag(ids[0]));
  EXPECT_FALSE(Flag(ids[1]));
  EXPECT_TRUE(Flag(ids[2]));
}

// 展開Data.mdb without 設定_NEST: its start says the table could not be read, and the hand-over, whose
// limits no row gave, names the table instead of refusing every item as more than 0 pieces.
TEST_F(DamagedHandoverTest, AHandOverWithoutItsLimitsTableNamesIt) {
  Tenkai_Con.Execute("DROP TABLE 設定_NEST");
  // As the opening of 展開Data.mdb loads it (which tells the table that could not be read).
  EXPECT_THROW(TenkaiSet_Nest("LOAD"), helmcam::Error);
  EXPECT_FALSE(Nest_Settings_Read());
  const std::string file = (fs::path(Tenkai_Folder) / "展開Data.mdb").string();
  dialogs.Answer(vb::vbOK, file + " の表 設定_NEST を読み込めないため、転送規定本数がわからず転送できません。", "選択エラー");
  Send_All();
  EXPECT_EQ(dialogs.Pending(), 0u) << dialogs.PendingDescription();
  EXPECT_EQ(Started_With("ruza", std::chrono::milliseconds(200)), "not started");
  for (double id : ids) EXPECT_FALSE(Flag(id));
}

}  // namespace
}  // namespace mrx6

namespace mrx6 {
namespace {

// The job of three straight ducts, its Data.mdb deleted while MRX6 has it open (a shop's clean-up of the
// folder, a backup tool), and later a copy put back under its name. The next 登録 tells the user, in words
// that say what happened, that nothing was written; what was typed stays on the form; and the copy put
// back is not taken for the file MRX6 has open.
class DeletedUnderItTest : public testing::TransferFormTest {};

TEST_F(DeletedUnderItTest, TheNextRegistrationTellsTheFileWentAndKeepsWhatWasTyped) {
  const fs::path file = Data_Con.path();
  const fs::path copy = home / "copy.mdb";
  fs::copy_file(file, copy);
  fs::remove(file);
  const std::string told = "登録できませんでした。データは書き込まれていません。\n" + file.string() +
                           " は MRX6 が開いている間に削除・移動されたか、置き換えられたため、書き込めません。入力した内容はそのままです。"
                           "MRX6 を終了し、ファイルを元に戻してから起動し直してください。";
  Start_F->CB_KakuInput.UserClick();
  Input_F_Entry& f = *Input_F_E;
  f.CB_Tyoku.UserClick();
  f.CBs_Choku[0].UserClick();
  Item_Number("SA", "7");
  Sizes_Typed({{"W1", "700"}, {"H1", "300"}});
  f.Size[26].Type("1+");
  f.CB_Tepp_Size[0].UserSelect(std::string_view("0.5"));
  for (int16_t k : {0, 3}) {
    f.CB_Kuti[k].UserSelect(std::string_view("FG"));
    f.CB_Kuti[k + 1].UserSelect(std::string_view("L-25"));
  }
  for (int put_back = 0; put_back < 2; ++put_back) {
    SCOPED_TRACE(put_back ? "a copy put back" : "deleted");
    if (put_back) fs::copy_file(copy, file);
    dialogs.Answer(vb::vbOK, Msg_Text(34));
    dialogs.Answer(vb::vbOK, told);
    f.CB_Out.UserClick();
    EXPECT_EQ(dialogs.Pending(), 0u) << dialogs.PendingDescription();
    EXPECT_TRUE(vb::Forms::IsLoaded("Input_F"));
    EXPECT_EQ(f.Size[0].Text.get(), "700");
    EXPECT_EQ(f.TB_TanpinNbr2.Text.get(), "7");
  }
  // The copy put back is as it was: three items, none written into it.
  db::Connection con;
  con.Open(file);
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM Data_角_単体設定").AsInt32(), 3);
}

}  // namespace
}  // namespace mrx6
