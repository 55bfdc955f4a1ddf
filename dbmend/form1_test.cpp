#include "dbmend/form1.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "dbmend/dbmend_state_reset.h"
#include "dbmend/old_files_fixture.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/tenkai_schema.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/error_log.h"
#include "platform/files/test_folder.h"
#include "platform/files/text_file.h"
#include "platform/process/launch.h"
#include "platform/forms/forms_fixture.h"

namespace dbmend {
namespace {

namespace fs = std::filesystem;

class Form1Test : public vb::FormsTest {
 protected:
  void SetUp() override {
    FormsTest::SetUp();
    dir = vb::testing::FreshTestFolder();
    fs::create_directories(dir / "home");
    setenv("HELMCAM_HOME", (dir / "home").c_str(), 1);
    Reset_All_State();
    Form1->Show();
  }
  void TearDown() override {
    Reset_All_State();
    FormsTest::TearDown();
    unsetenv("HELMCAM_HOME");
  }
  // A Data.mdb of data version `v` in a folder of its own.
  fs::path Data_At(int v, const std::string& folder = "job") {
    fs::path file = dir / folder / "Data.mdb";
    fs::create_directories(file.parent_path());
    fs::remove(file);
    mrx6::testing::New_DataMdb(file);
    db::Connection con;
    con.Open(file);
    testing::Back_To_Version(con, v);
    return file;
  }
  int Stored(const fs::path& file) {
    db::Connection con;
    con.Open(file);
    return con.Scalar("SELECT Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号").AsInt32();
  }
  fs::path dir;
};

TEST_F(Form1Test, OpensWithNothingChosenAndTheNewestVersions) {
  Form1_Form& f = *Form1;
  EXPECT_EQ(f.Caption.get(), "Dbmend");
  EXPECT_EQ(f.L_Ver[0].Caption.get(), "未選択");
  EXPECT_EQ(f.L_Ver[1].Caption.get(), "未選択");
  EXPECT_EQ(f.L_Ver[2].Caption.get(), "最新　            Ver 27");
  EXPECT_EQ(f.L_Ver[3].Caption.get(), "最新　            Ver 22");
  EXPECT_FALSE(f.CB_DB_Up.Visible.get());
  EXPECT_FALSE(f.CB_TenkaiDB_Up.Visible.get());
  EXPECT_EQ(f.L_Ver[3].Container.get(), &f.Frame1[1]);
  EXPECT_EQ(f.CB_DataDB.Container.get(), &f.Frame1[0]);
  EXPECT_GT(f.Command5.Left.get(), f.ScaleWidth.get());  // a service button beyond the designed width
}

// A cancelled choice and a file of another name are refused and change nothing.
TEST_F(Form1Test, AChoiceOfNoFileOrAnotherFileIsRefused) {
  Form1_Form& f = *Form1;
  dialogs.AnswerOpenFile(std::nullopt);
  dialogs.Answer(vb::vbOK, "ファイルが選択されていません", "選択エラー");
  f.CB_DataDB.Click();
  const fs::path file = Data_At(13);
  const fs::path other = file.parent_path() / "data.mdb";
  fs::copy_file(file, other);
  dialogs.AnswerOpenFile(other.string());
  dialogs.Answer(vb::vbOK, "選択されたファイルはMRXデータファイルではありません", "選択エラー");
  f.CB_DataDB.Click();
  EXPECT_EQ(f.L_Ver[0].Caption.get(), "未選択");
  EXPECT_FALSE(DataDB_Con.IsOpen());
  // The dialog starts at the default data folder's Data.mdb.
  EXPECT_EQ(dialogs.Transcript().front().request.initial_folder, mrx6::Default_Data_Folder());
  EXPECT_EQ(dialogs.Transcript().front().request.file_name, "Data.mdb");
  EXPECT_EQ(dialogs.Transcript().front().request.filter, "ﾃﾞｰﾀﾌｧｲﾙ (*.mdb)|*.mdb");
}

// A version-13 file: its version shown, the update offered and run, the window telling the new version and
// the copy it made.
TEST_F(Form1Test, AnOldFileIsChosenAndUpdated) {
  Form1_Form& f = *Form1;
  const fs::path file = Data_At(13);
  dialogs.AnswerOpenFile(file.string());
  f.CB_DataDB.Click();
  EXPECT_EQ(f.L_Ver[0].Caption.get(), " Ver 13");
  EXPECT_TRUE(f.CB_DB_Up.Visible.get());
  EXPECT_FALSE(f.Command1.Visible.get());  // the reinforcement list comes with version 15
  dialogs.Answer(vb::vbOK, "Ver 27 に更新しました。\n更新前のファイル: Data.mdb.v13.bak", "Dbmend");
  f.CB_DB_Up.Click();
  EXPECT_EQ(f.L_Ver[0].Caption.get(), " Ver 27");
  EXPECT_FALSE(f.CB_DB_Up.Visible.get());
  DataDB_Con.Close();
  EXPECT_EQ(Stored(file), 27);
  EXPECT_TRUE(fs::exists(file.parent_path() / "Data.mdb.v13.bak"));
}

// Dbmend holds the chosen Data.mdb's data folder as an MRX6 does: not while an MRX6 has it, and no MRX6
// takes it while Dbmend has the file open.
TEST_F(Form1Test, AFolderAnMrx6HoldsIsRefusedAndAChosenOneIsHeld) {
  Form1_Form& f = *Form1;
  const fs::path file = Data_At(13);
  const fs::path lock = mrx6::Data_Folder_Lock_Path(file.parent_path());
  vb::InstanceLock mrx6;
  ASSERT_TRUE(mrx6.Acquire(lock));
  dialogs.AnswerOpenFile(file.string());
  dialogs.Answer(vb::vbOK, file.parent_path().string() + "\rこのデータフォルダはMRX6が使用中です。MRX6を終了してから選び直してください。",
                 "データベースエラー");
  f.CB_DataDB.Click();
  EXPECT_EQ(f.L_Ver[0].Caption.get(), "未選択");
  EXPECT_FALSE(f.CB_DB_Up.Visible.get());
  EXPECT_FALSE(DataDB_Con.IsOpen());

  mrx6.Release();
  dialogs.AnswerOpenFile(file.string());
  f.CB_DataDB.Click();
  EXPECT_EQ(f.L_Ver[0].Caption.get(), " Ver 13");
  EXPECT_FALSE(mrx6.Acquire(lock));
  // Another folder chosen lets the first go.
  const fs::path other = Data_At(27, "other");
  dialogs.AnswerOpenFile(other.string());
  f.CB_DataDB.Click();
  EXPECT_TRUE(mrx6.Acquire(lock));
}

// A file at the newest version or above offers no update; from version 15 the reinforcement kinds are
// listed with their transfer names, every one of them.
TEST_F(Form1Test, ACurrentFileOffersNoUpdateAndListsTheReinforcementKinds) {
  Form1_Form& f = *Form1;
  const fs::path file = Data_At(28);
  {
    db::Connection con;
    con.Open(file);
    con.Execute("UPDATE ﾊﾞｰｼﾞｮﾝ番号 SET Ver_No = 28");
    con.Execute("DELETE FROM Spec_補強名称 WHERE 補強ID > 0");  // the kinds of this file alone
    con.Execute("INSERT INTO Spec_補強名称 (補強ID, 補強名, 転送名称) VALUES (1, 'ＦＧ補強', 'FG'), (2, ?, '補強')",
                {std::string("長い名前の補強材十六文字あいうえ")});
  }
  dialogs.AnswerOpenFile(file.string());
  f.CB_DataDB.Click();
  EXPECT_EQ(f.L_Ver[0].Caption.get(), " Ver 28");
  EXPECT_FALSE(f.CB_DB_Up.Visible.get());
  EXPECT_TRUE(f.Command1.Visible.get());
  ASSERT_EQ(f.List1.ListCount(), 3);
  EXPECT_EQ(f.List1.List(0), "なし             \tなし");
  EXPECT_EQ(f.List1.List(1), "ＦＧ補強           \tFG");
  EXPECT_EQ(f.List1.List(2), "長い名前の補強材十六文字あいうえ\t補強");
}

// The flexible kinds 11 and 15 of before, HH16M and HH16M端末なし, are renamed HH214 and HH214端末なし in the
// rows that hold them, wherever those stand: in kinds from 0 as a new file holds them, from 1, fourteen
// kinds, or kinds renamed already. Every other kind keeps its name, no name stands twice, and a table
// without the earlier names is left as it is with a line in Dbmend's log. The service button that renames
// them alone then changes nothing more.
TEST_F(Form1Test, TheFlexibleKindsAreRenamedOnlyInTheRowsThatHoldTheirEarlierNames) {
  Form1_Form& f = *Form1;
  // Kinds 0 to 16 renamed: the take-off's conversion of kinds 1-16 with 11 and 15 under their new names.
  const std::vector<std::string> renamed = {
      "なし",     "ｱﾙﾐﾌﾚｷ",       "鉄ﾌﾚｷ",         "ﾜｲﾔｰｱﾙﾐﾌﾚｷ",   "ﾊﾟﾜｰﾌﾚｷ",     "SDﾌﾚｷ",
      "SUSﾌﾚｷ",   "硬質ﾌﾚｷ",       "二重ｱﾙﾐﾌﾚｷ",     "ｱﾙﾐｼﾞｬｹｯﾄ保温ﾌﾚｷ", "ﾎﾟﾘｼﾞｬｹｯﾄ保温ﾌﾚｷ", "HH214",
      "HH24ACNN", "高圧保温ﾌﾚｷ",   "耐湿保温ﾌﾚｷ",   "HH214端末なし", "HH24ACNN端末なし"};
  struct Layout {
    const char* name;
    const char* change;  // from the kinds of a new file of version 13, kinds 0 to 16 under their names of before
    int first, last;     // the kinds the table holds
    const char* logged;  // what the log says of the kinds after the file's name; nullptr for no line
  };
  const Layout layouts[] = {
      {"from kind 0, as a new file", "", 0, 16, nullptr},
      {"from kind 1", "DELETE FROM Spec_ﾌﾚｷ種類名 WHERE ﾌﾚｷ種類ID = 0", 1, 16, nullptr},
      {"fourteen kinds", "DELETE FROM Spec_ﾌﾚｷ種類名 WHERE ﾌﾚｷ種類ID = 0 OR ﾌﾚｷ種類ID > 14", 1, 14,
       "HH16M端末なし の行がないため、その行は書き換えていません。\n"},
      {"from kind 0 renamed already, as a new file now holds them", "UPDATE Spec_ﾌﾚｷ種類名 SET ﾌﾚｷ種類名 = REPLACE(ﾌﾚｷ種類名, 'HH16M', 'HH214')", 0, 16,
       "HH16M、HH16M端末なし の行がないため、その行は書き換えていません。HH214、HH214端末なし はすでにあります。\n"},
  };
  const fs::path log = vb::Error_Log_Path("Dbmend");
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.name);
    Reset_All_State();
    Form1->Show();
    fs::remove(log);
    const fs::path file = Data_At(13, l.name);
    {
      db::Connection con;
      con.Open(file);
      if (*l.change) con.Execute(l.change);
    }
    const auto kinds = [&] {
      db::Connection con;
      con.Open(file);
      std::vector<std::string> names;
      db::Recordset rs;
      rs.Open(con, "SELECT ﾌﾚｷ種類ID, ﾌﾚｷ種類名 FROM Spec_ﾌﾚｷ種類名 ORDER BY rowid");
      for (; !rs.Eof(); rs.MoveNext()) names.push_back(rs[0].AsString() + " " + rs[1].AsString());
      return names;
    };
    std::vector<std::string> want;
    for (int id = l.first; id <= l.last; ++id) want.push_back(std::to_string(id) + " " + renamed[id]);
    dialogs.AnswerOpenFile(file.string());
    f.CB_DataDB.Click();
    dialogs.Answer(vb::vbOK, "Ver 27 に更新しました。\n更新前のファイル: Data.mdb.v13.bak", "Dbmend");
    f.CB_DB_Up.Click();
    const std::string logged = fs::exists(log) ? vb::ReadFileBytes(log) : "";
    if (l.logged) EXPECT_NE(logged.find(file.string() + " : Spec_ﾌﾚｷ種類名 : 列 ﾌﾚｷ種類名 に " + l.logged), std::string::npos) << logged;
    else EXPECT_EQ(logged.find("Spec_ﾌﾚｷ種類名"), std::string::npos) << logged;
    f.Command4.Click();
    DataDB_Con.Close();
    EXPECT_EQ(kinds(), want);
    {
      db::Connection con;
      con.Open(file);
      EXPECT_EQ(con.Scalar("SELECT group_concat(ﾌﾚｷ種類2, ',') FROM (SELECT ﾌﾚｷ種類2 FROM 仕様_名称 WHERE ﾌﾚｷ種類2 <> '' ORDER BY rowid)")
                    .AsString(),
                "ｱﾙﾐｼﾞｬｹｯﾄ保温ﾌﾚｷ,ﾎﾟﾘｼﾞｬｹｯﾄ保温ﾌﾚｷ,HH214,HH24ACNN,高圧保温ﾌﾚｷ,耐湿保温ﾌﾚｷ,HH214端末なし,HH24ACNN端末なし");
      EXPECT_EQ(con.Scalar("SELECT group_concat(ﾌﾚｷ名称, ',') FROM (SELECT ﾌﾚｷ名称 FROM 拾い転送_ﾌﾚｷ変換 WHERE ﾌﾚｷ種類ID >= 10 ORDER BY rowid)")
                    .AsString(),
                "ﾎﾟﾘｼﾞｬｹｯﾄ保温ﾌﾚｷ,HH214,HH24ACNN,高圧保温ﾌﾚｷ,耐湿保温ﾌﾚｷ,HH214端末なし,HH24ACNN端末なし");
    }
  }
}

// A 展開Data.mdb: one of version 3 is offered the update and comes out at 22 with a copy of itself; one
// that MRX6 has raised to 24 gets no button.
TEST_F(Form1Test, AnOldDevelopmentSettingsFileIsChosenAndUpdated) {
  Form1_Form& f = *Form1;
  const fs::path file = dir / "settings" / "展開Data.mdb";
  fs::create_directories(file.parent_path());
  mrx6::testing::New_TenkaiMdb(file);
  {
    db::Connection con;
    con.Open(file);
    testing::Tenkai_Back_To_Version(con, 3);
  }
  dialogs.AnswerOpenFile(file.string());
  f.CB_TenkaiDB.Click();
  EXPECT_EQ(f.L_Ver[1].Caption.get(), " Ver 3");
  EXPECT_TRUE(f.CB_TenkaiDB_Up.Visible.get());
  EXPECT_EQ(TenkaiDB_Folder, file.parent_path().string());
  EXPECT_EQ(dialogs.Transcript().front().request.file_name, "展開Data.mdb");
  dialogs.Answer(vb::vbOK, "Ver 22 に更新しました。\n更新前のファイル: 展開Data.mdb.v3.bak", "Dbmend");
  f.CB_TenkaiDB_Up.Click();
  EXPECT_EQ(f.L_Ver[1].Caption.get(), " Ver 22");
  EXPECT_FALSE(f.CB_TenkaiDB_Up.Visible.get());
  TenkaiDB_Con.Close();
  EXPECT_EQ(Stored(file), 22);

  fs::remove(file);
  mrx6::testing::New_TenkaiMdb(file);
  dialogs.AnswerOpenFile(file.string());
  f.CB_TenkaiDB.Click();
  EXPECT_EQ(f.L_Ver[1].Caption.get(), " Ver 24");
  EXPECT_FALSE(f.CB_TenkaiDB_Up.Visible.get());
}

// An update that stops tells the step and why; the version shown is the one the file keeps.
TEST_F(Form1Test, AStoppedUpdateNamesTheStepAndTheTable) {
  Form1_Form& f = *Form1;
  const fs::path file = dir / "settings" / "展開Data.mdb";
  fs::create_directories(file.parent_path());
  mrx6::testing::New_TenkaiMdb(file);
  {
    db::Connection con;
    con.Open(file);
    testing::Tenkai_Back_To_Version(con, 20);
    con.Execute("DELETE FROM 設定_Box板取形状 WHERE rowid > 5");
  }
  dialogs.AnswerOpenFile(file.string());
  f.CB_TenkaiDB.Click();
  dialogs.Answer(vb::vbOK, "ステップ 21 で更新を止めました。\n設定_Box板取形状 は 5 行しかありません。行 6 がないため更新できません。",
                 "Dbmend");
  f.CB_TenkaiDB_Up.Click();
  EXPECT_EQ(f.L_Ver[1].Caption.get(), " Ver 21");
  EXPECT_TRUE(f.CB_TenkaiDB_Up.Visible.get());
}

TEST_F(Form1Test, TheServiceButtonsNeedAChosenFile) {
  dialogs.Answer(vb::vbOK, "Data.mdb が選択されていません", "選択エラー");
  Form1->Command5.Click();
}

}  // namespace
}  // namespace dbmend
