// The database management form driven as a user would: choosing another Data.mdb, deleting, the drive
// choice of a copy and the default orientation.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "mrx6/common/common_state_reset.h"
#include "mrx6/common/dbinf_form.h"
#include "mrx6/common/job_data_fixture.h"
#include "platform/dialogs/msgbox.h"

namespace fs = std::filesystem;

namespace mrx6 {
namespace {

class DBInfTest : public testing::JobDataTest {
 protected:
  // The menu's job label and its DataInf.txt writer are installed by the shell, the development
  // settings' store by the development, both above this library: the form is seen handing its work to
  // whatever stands in those places, and that is still called.
  void SetUp() override {
    JobDataTest::SetUp();
    Start_F_L_BName = [this, real = kept_label](const std::string& caption) {
      job_label = caption;
      real(caption);
    };
    Start_F_Load_DBTxt = [this, real = kept_datainf](int16_t& mode) {
      datainf_writes.push_back(mode);
      real(mode);
    };
    TenkaiSet_Nest = [this, real = kept_nest](const std::string& mode) {
      tenkai_calls.push_back("Nest " + mode);
      real(mode);
    };
    TenkaiDB_Open = [this, real = kept_open](std::string& mode) {
      tenkai_calls.push_back(mode);
      real(mode);
    };
  }
  void TearDown() override {
    Start_F_L_BName = kept_label;
    Start_F_Load_DBTxt = kept_datainf;
    TenkaiSet_Nest = kept_nest;
    TenkaiDB_Open = kept_open;
    JobDataTest::TearDown();
  }
  // A Data.mdb of the given version in a folder of the home folder's Data.
  fs::path OtherDatabase(const char* folder, int version) {
    const fs::path dir = home / "Data" / folder;
    fs::create_directories(dir);
    testing::New_DataMdb(dir / "Data.mdb");
    db::Connection con;
    con.Open(dir / "Data.mdb");
    con.Execute("UPDATE ﾊﾞｰｼﾞｮﾝ番号 SET Ver_No = ?", {version});
    return dir / "Data.mdb";
  }
  void Msg(const char* text) { dialogs.Answer(vb::vbOK, text); }

  std::string job_label = "x";
  std::vector<int16_t> datainf_writes;
  std::vector<std::string> tenkai_calls;
  const decltype(Start_F_L_BName) kept_label = Start_F_L_BName;
  const decltype(Start_F_Load_DBTxt) kept_datainf = Start_F_Load_DBTxt;
  const decltype(TenkaiSet_Nest) kept_nest = TenkaiSet_Nest;
  const decltype(TenkaiDB_Open) kept_open = TenkaiDB_Open;
};

TEST_F(DBInfTest, ChoosingTheJobDatabase) {
  const fs::path main_db = fs::path(Data_Folder) / "Data.mdb";
  DBInf_F->Show();
  struct Case {
    std::optional<std::string> chosen;
    const char* message;
  };
  const Case refused[] = {
      {std::nullopt, "ファイルが選択されていません"},
      {(home / "Data" / "Main" / "data.mdb").string(), "選択されたファイルはMRXデータファイルではありません"},
      {(home / "Data" / "Nowhere" / "Data.mdb").string(), "ファイルが選択されていません"},
      {OtherDatabase("Old", 26).string(), "Dataのバージョンが違います。"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.message);
    dialogs.AnswerOpenFile(c.chosen);
    Msg(c.message);
    DBInf_F->CB_Select.UserClick();
    EXPECT_EQ(Data_Con.path(), main_db);  // the working database stays open
  }
  EXPECT_EQ(dialogs.Transcript().at(0).request.file_name, "Data.mdb");
  EXPECT_EQ(dialogs.Transcript().at(0).request.filter, "ﾃﾞｰﾀﾌｧｲﾙ (*.mdb)|*.mdb");
  EXPECT_TRUE(datainf_writes.empty());

  const fs::path other = OtherDatabase("Other", 28);
  dialogs.AnswerOpenFile(other.string());
  DBInf_F->CB_Select.UserClick();
  EXPECT_EQ(Data_Folder, other.parent_path().string());
  EXPECT_EQ(Data_Con.path(), other);
  EXPECT_EQ(datainf_writes, std::vector<int16_t>{1});
}

// DataInf.txt keeps each folder in a field of 200 bytes: a folder of 200 bytes is taken, one of 201 is
// refused with its reason before the working database is closed, and the record is not written.
TEST_F(DBInfTest, AFolderTooLongForTheRecordIsRefused) {
  const fs::path main_db = fs::path(Data_Folder) / "Data.mdb";
  const std::string base = (home / "Data").string() + "/";
  ASSERT_LT(base.size(), 150u);
  // Folder names of 200 - base and 201 - base characters, split in two where a name would be too long.
  auto folder_of = [&](std::size_t total) {
    const std::size_t n = total - base.size() - 1;
    return fs::path(base + std::string(n / 2, 'a') + "/" + std::string(n - n / 2, 'b'));
  };
  const fs::path too_long = folder_of(201), fitting = folder_of(200);
  ASSERT_EQ(too_long.string().size(), 201u);
  for (const fs::path& folder : {too_long, fitting}) {
    fs::create_directories(folder);
    testing::New_DataMdb(folder / "Data.mdb");
  }
  DBInf_F->Show();
  dialogs.AnswerOpenFile((too_long / "Data.mdb").string());
  dialogs.Answer(vb::vbOK, DataInf_Too_Long_Text(too_long.string()), "入力エラー");
  DBInf_F->CB_Select.UserClick();
  EXPECT_EQ(Data_Con.path(), main_db);
  EXPECT_TRUE(datainf_writes.empty());

  dialogs.AnswerOpenFile((fitting / "Data.mdb").string());
  DBInf_F->CB_Select.UserClick();
  EXPECT_EQ(Data_Con.path(), fitting / "Data.mdb");
  EXPECT_EQ(datainf_writes, std::vector<int16_t>{1});

  // Full-width characters count two bytes each.
  EXPECT_TRUE(DataInf_Holds(std::string(190, 'a') + "データ"));   // 196 bytes
  EXPECT_FALSE(DataInf_Holds(std::string(190, 'a') + "データ設定値"));  // 202 bytes
  EXPECT_FALSE(DataInf_Holds("/data/\xF0\x9F\x98\x80"));  // a character CP932 cannot hold
}

// A file under the name that is no database of this system is refused as such; a Data.mdb that another
// program holds locked is one, and the user is told it did not open rather than that it is no data file.
TEST_F(DBInfTest, ALockedDatabaseIsReportedNotTakenForAForeignFile) {
  const fs::path main_db = fs::path(Data_Folder) / "Data.mdb";
  DBInf_F->Show();
  const fs::path text_dir = home / "Data" / "Text";
  fs::create_directories(text_dir);
  std::ofstream(text_dir / "Data.mdb") << "a note saved under the database's name, long enough for a header......";
  const fs::path bare_dir = home / "Data" / "Bare";
  fs::create_directories(bare_dir);
  {
    db::Connection bare;
    bare.Open(bare_dir / "Data.mdb", db::OpenMode::Create);
    bare.Execute("CREATE TABLE メモ (本文 TEXT)");
  }
  for (const fs::path& foreign : {text_dir / "Data.mdb", bare_dir / "Data.mdb"}) {
    SCOPED_TRACE(foreign.string());
    dialogs.AnswerOpenFile(foreign.string());
    Msg("選択されたファイルはMRXデータファイルではありません");
    DBInf_F->CB_Select.UserClick();
    EXPECT_EQ(Data_Con.path(), main_db);
  }

  const fs::path locked = OtherDatabase("Locked", 28);
  db::Connection holder;
  holder.Open(locked);
  holder.Execute("PRAGMA locking_mode = EXCLUSIVE");
  holder.Execute("BEGIN EXCLUSIVE");
  db::SetLockWait(std::chrono::milliseconds(100));  // the lock is never given up: no need to wait it out
  dialogs.AnswerOpenFile(locked.string());
  dialogs.Answer(vb::vbOK, std::nullopt, "データベースエラー");
  DBInf_F->CB_Select.UserClick();
  ASSERT_FALSE(dialogs.Transcript().empty());
  const std::string shown = dialogs.Transcript().back().prompt;
  EXPECT_EQ(shown.rfind("選択されたデータベースを開けませんでした。", 0), 0u) << shown;
  EXPECT_NE(shown.find(locked.string() + " は他のプログラムが使用中です。"), std::string::npos) << shown;
  EXPECT_EQ(Data_Con.path(), main_db);  // the working database stays open
  EXPECT_TRUE(datainf_writes.empty());
}

TEST_F(DBInfTest, ChoosingTheDevelopmentDatabaseRefusesAnOldOne) {
  const fs::path dir = home / "TenkaiData" / "Other";
  fs::create_directories(dir);
  {
    db::Connection con;
    con.Open(dir / "展開Data.mdb", db::OpenMode::Create);
    con.Execute("CREATE TABLE ﾊﾞｰｼﾞｮﾝ番号 (Ver_No DOUBLE)");
    con.Execute("INSERT INTO ﾊﾞｰｼﾞｮﾝ番号 (Ver_No) VALUES (20)");
  }
  DBInf_F->Show();
  tenkai_calls.clear();  // the load's orientation option saved its setting
  dialogs.AnswerOpenFile((dir / "展開Data.mdb").string());
  Msg("展開Dataのバージョンが違います。");
  DBInf_F->CB_TenkaiSelct.UserClick();
  EXPECT_TRUE(tenkai_calls.empty());
  EXPECT_EQ(Tenkai_Folder, Default_Tenkai_Folder());

  db::Connection con;
  con.Open(dir / "展開Data.mdb");
  con.Execute("UPDATE ﾊﾞｰｼﾞｮﾝ番号 SET Ver_No = 21");
  dialogs.AnswerOpenFile((dir / "展開Data.mdb").string());
  DBInf_F->CB_TenkaiSelct.UserClick();
  EXPECT_EQ(tenkai_calls, (std::vector<std::string>{"Close", "Open"}));
  EXPECT_EQ(Tenkai_Folder, dir.string());
  EXPECT_EQ(datainf_writes, std::vector<int16_t>{1});
}

TEST_F(DBInfTest, DeleteNeedsACheckAndACurrentJob) {
  const double job = Job();
  DBInf_F->Show();
  Msg("削除したいデータをチェックしてください。");
  DBInf_F->CB_Del.UserClick();

  DBInf_F->CK_Kind[3].UserClick();
  Msg("物件を選択してください");
  DBInf_F->CB_Del.UserClick();
  EXPECT_EQ(Count("Data_ﾒｲﾝ_設定", "ﾃﾞｰﾀＩＤ", job), 1);
  EXPECT_EQ(DBInf_F->CK_Kind[3].Value, vb::vbUnchecked);
}

TEST_F(DBInfTest, DeletingEverythingAsksFirst) {
  const double job = Job();
  Kaku(job);
  Maru(Job());
  Bukken_ID = job;
  DBInf_F->Show();
  DBInf_F->CK_Kind[3].UserClick();
  DBInf_F->CK_Kind[6].UserClick();
  dialogs.Answer(vb::vbCancel, "削除をしてもいいですか？", "確認");
  DBInf_F->CB_Del.UserClick();
  EXPECT_EQ(Count("Data_ﾒｲﾝ_設定"), 2);
  EXPECT_EQ(Count("Data_丸副_補強"), 1);

  DBInf_F->CK_Kind[3].UserClick();
  DBInf_F->CK_Kind[6].UserClick();
  dialogs.Answer(vb::vbOK, "削除をしてもいいですか？", "確認");
  Msg("削除しました");  // once, for both deletions
  DBInf_F->CB_Del.UserClick();
  EXPECT_EQ(Count("Data_ﾒｲﾝ_設定"), 0);
  EXPECT_EQ(Count("Data_角_単体設定"), 0);
  EXPECT_EQ(Count("Data_丸副_補強"), 0);
  EXPECT_EQ(Count("Spec_現場名"), 1);
  EXPECT_EQ(Bukken_ID, 0);
  EXPECT_EQ(job_label, "");
  EXPECT_EQ(DBInf_F->CK_Kind[6].Value, vb::vbUnchecked);
}

TEST_F(DBInfTest, TheDriveChoiceTakesEffectWhenTheListLosesTheFocus) {
  DBInf_F->Show();
  EXPECT_FALSE(DBInf_F->CB_DriveKind.Visible);
  DBInf_F->CK_CopySend.UserClick();
  EXPECT_TRUE(DBInf_F->CB_DriveKind.Visible);
  EXPECT_EQ(DBInf_F->CB_DriveKind.List(0), "/ : ローカルディスク");
  EXPECT_EQ(Drive_Letters[1], "/");
  EXPECT_EQ(Copy_Drive, "");
  DBInf_F->CB_DriveKind.UserSelect(0);
  DBInf_F->TB_DBCopyName.SetFocus();
  EXPECT_EQ(Copy_Drive, "/");
  DBInf_F->CK_CopySend.UserClick();
  EXPECT_FALSE(DBInf_F->CB_DriveKind.Visible);
  EXPECT_EQ(Copy_Drive, "");
}

// The drive list is module state: a fresh start must not offer the roots a previous run found.
TEST_F(DBInfTest, TheLibraryResetEmptiesTheDriveList) {
  DBInf_F->Show();
  DBInf_F->CK_CopySend.UserClick();
  ASSERT_EQ(Drive_Letters[1], "/");
  Reset_Common_State();
  EXPECT_EQ(Drive_Letters[1], "");
}

TEST_F(DBInfTest, MakingACopyWithAnUntouchedDriveListGoesToTheDataFolder) {
  DBInf_F->Show();
  Msg("フォルダ名称を入力して再度ボタンをクリックして下さい。");
  DBInf_F->CB_MakeDB.UserClick();
  DBInf_F->CK_CopySend.UserClick();
  DBInf_F->TB_DBCopyName.Type("Backup");
  Msg("コピーしました。");
  DBInf_F->CB_MakeDB.UserClick();
  EXPECT_TRUE(fs::exists(home / "Data" / "Backup" / "Data.mdb"));
}

TEST_F(DBInfTest, DriveRootsFromTheMountTable) {
  const std::string mounts =
      "/dev/sda1 / ext4 rw 0 0\n"
      "proc /proc proc rw 0 0\n"
      "/dev/sdb1 /media/shop/USB\\040STICK vfat rw 0 0\n"
      "/dev/sr0 /media/shop/DISC iso9660 ro 0 0\n"
      "server:/x /net/x nfs rw 0 0\n";
  const std::vector<Drive_Root> roots = Drive_Roots_From_Mounts(mounts);
  ASSERT_EQ(roots.size(), 3u);
  EXPECT_EQ(roots[0].path, "/");
  EXPECT_EQ(roots[1].path, "/media/shop/USB STICK");
  EXPECT_EQ(roots[1].kind, "リムーバブルディスク");
  EXPECT_EQ(roots[2].kind, "CD/DVDドライブ");
  std::string many;
  for (int i = 0; i < 20; ++i) many += "/dev/x /mnt/d" + std::to_string(i) + " ext4 rw 0 0\n";
  EXPECT_EQ(Drive_Roots_From_Mounts(many).size(), 11u);  // as many as the letters A to K
}

TEST_F(DBInfTest, OrientationAndLeaving) {
  Shape_Dire_Init = "2";
  DBInf_F->Show();
  EXPECT_TRUE(DBInf_F->OB_Dire[1].Value);
  EXPECT_TRUE(DBInf_F->OB_DBCopy[0].Value);
  DBInf_F->OB_Dire[0].UserClick();
  EXPECT_EQ(Shape_Dire_Init, "1");
  EXPECT_EQ(Shape_Dire_Right, 0);
  EXPECT_EQ(tenkai_calls.back(), "Nest SAVE");

  Bukken_ID = 7;
  DBInf_F->CB_Exit.UserClick();
  EXPECT_EQ(Bukken_ID, 0);
  EXPECT_EQ(job_label, "");
  EXPECT_FALSE(DBInf_F.IsLoaded());
}

}  // namespace
}  // namespace mrx6
