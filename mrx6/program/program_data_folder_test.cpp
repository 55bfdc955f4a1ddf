// The data folder as the program's start-up meets it: a disk too full to compact Data.mdb, a folder the
// program cannot write, a folder whose Data.mdb has gone, and the folder's lock across the closings and
// openings of a run (the data copy, 既存物件クリア).
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/datacopy_form.h"
#include "mrx6/common/dbinf_form.h"
#include "mrx6/common/job_db.h"
#include "mrx6/program/program_fixture.h"
#include "mrx6/shell/dataapp_form.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/files/binary_file.h"
#include "platform/files/text_file.h"
#include "platform/files/test_mounts.h"
#include "platform/process/launch.h"
#include "platform/text/cp932.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

// The program installed on a fresh home folder; each test starts it as the shop meets it.
class DataFolderTest : public testing::ProgramTest {
 protected:
  // The program's fixture without its start: each test starts the program itself.
  void SetUp() override {
    ShellTest::SetUp();  // NOLINT(bugprone-parent-virtual-call)
    Install_MRX6();
  }
  // The shop's spec sets and lists on the databases the start-up opened.
  void Shop_Lists() {
    Shop_Data();
    Shop_Item_Lists();
    Spec_LoadAll();
  }
  // MRX6 ended (終了) and started anew on the same home folder.
  void End_Run() {
    Start_F->CB_Exit.UserClick();
    Reset_All_State();
    Install_MRX6();
  }
  // The data folder as DataInf.txt names it.
  std::string Recorded_Data_Folder() const {
    vb::BinaryFile file(home / "DataInf.txt", vb::FileMode::Read);
    return vb::RTrim(vb::FromCP932(file.Get(DataInf_Field_Len, 1)));
  }
  fs::path Folder() const { return Default_Data_Folder(); }
};

TEST_F(DataFolderTest, ADiskWithoutRoomForTheCompactionOpensTheFolderUncompactedAndSaysSo) {
  testing::New_DataMdb(home / "size.mdb");
  const auto size = fs::file_size(home / "size.mdb");
  fs::remove(home / "size.mdb");
  // Room for Data.mdb and half of it again: the compacted copy would need the whole of it. Where no disk
  // can be mounted, no file may grow past two thirds of Data.mdb (展開Data.mdb, far smaller, still compacts).
  vb::testing::Small_Disk disk(Folder(), size * 3 / 2);
  New_Default_Databases();
  {  // the shop has worked in it since it was made: a compaction has something to copy
    db::Connection con;
    con.Open(Folder() / "Data.mdb");
    con.Execute("DELETE FROM Data_ﾒｲﾝ_設定");
  }
  std::optional<vb::testing::File_Size_Limit> limit;
  if (!disk.Mounted()) limit.emplace(size * 2 / 3);
  if (limit && !limit->Ready()) GTEST_SKIP() << "neither a small disk nor a file size limit here";
  dialogs.Answer(vb::vbOK,
                 Folder().string() +
                     "\rディスクの空き容量が足りないため、データベースを最適化せずに開きます。空き容量を増やしてください。",
                 "データベースエラー");
  Start();
  limit.reset();
  ASSERT_TRUE(Data_Con.IsOpen());
  EXPECT_FALSE(Data_Read_Only);
  EXPECT_FALSE(fs::exists(Folder() / "Data.mdb.compacting"));
  // The shop works on: a job is made.
  Shop_Lists();
  New_Job();
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定").AsInt32(), 1);
}

TEST_F(DataFolderTest, AFolderTheProgramCannotWriteOpensReadOnlyShowsTheJobsAndRefusesWrites) {
  New_Default_Databases();
  Start();
  Shop_Lists();
  New_Job();
  End_Run();

  const std::string before = vb::ReadFileBytes(Folder() / "Data.mdb");
  {
    vb::testing::Read_Only_Folder read_only(Folder());
    if (!read_only.Ready()) GTEST_SKIP() << "the folder cannot be made read only here";
    const std::string folder = Folder().string();
    dialogs.Answer(vb::vbOK,
                   folder + "\rこのデータフォルダには書き込めないため、読み取り専用で開きます。"
                            "物件は表示できますが、登録・変更・削除はできません。",
                   "データベースエラー");
    Start();
    ASSERT_TRUE(Data_Con.IsOpen());
    EXPECT_TRUE(Data_Read_Only);
    EXPECT_EQ(Start_F->L_DBName.Caption.get(), "Main");

    // The jobs are there to look at.
    Start_F->CB_LoadBukken.UserClick();
    ASSERT_EQ(DataApp_F->List_Data.ListCount(), 1);
    EXPECT_NE(DataApp_F->List_Data.List(0).find("第一工場増築工事"), std::string::npos);
    DataApp_F->CB_Exit.UserClick();

    // 新規物件, whose form stores the menu's settings as it opens, is refused with the catalogue's words
    // before SQLite is asked to write; the jobs stay as they were.
    try {
      Start_F->CB_Bukken.UserClick();
      ADD_FAILURE() << "written into a read-only folder";
    } catch (const db::ReadOnly& e) {
      EXPECT_EQ(std::string(e.what()), folder + "\rこのデータフォルダは読み取り専用で開いているため、書き込めません。");
    }
    EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定").AsInt32(), 1);
    Start_F->CB_Exit.UserClick();
  }
  EXPECT_EQ(vb::ReadFileBytes(Folder() / "Data.mdb"), before);
}

TEST_F(DataFolderTest, ADataFolderThatHasGoneIsToldNotMadeAnewSilently) {
  // The first start on a new machine makes the databases without a word and records the folder.
  Start();
  ASSERT_TRUE(fs::exists(Folder() / "Data.mdb"));
  EXPECT_EQ(Recorded_Data_Folder(), Folder().string());
  Shop_Lists();
  New_Job();
  End_Run();

  const std::string gone = Folder().string() +
                           "\rこのデータフォルダにData.mdbがありません。削除または移動された可能性があります。"
                           "\r空のデータベースを新しく作りますか？（キャンセルすると終了します）";
  // The folder deleted while MRX6 was closed: Cancel ends the program and makes nothing.
  fs::remove_all(Folder());
  dialogs.Answer(vb::vbCancel, gone, "データベースエラー");
  EXPECT_FALSE(Start_F->Form_Initialize());
  EXPECT_FALSE(Data_Con.IsOpen());
  EXPECT_FALSE(fs::exists(Folder() / "Data.mdb"));
  Reset_All_State();
  Install_MRX6();

  // OK makes a new, empty database, which the shop asked for.
  dialogs.Answer(vb::vbOK, gone, "データベースエラー");
  Start();
  ASSERT_TRUE(Data_Con.IsOpen());
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定").AsInt32(), 0);
}

// Another MRX6 trying to take the data folder again and again while this one closes and opens it: it
// must never get it, and this one must never be refused its own folder (message 103).
TEST_F(DataFolderTest, TheDataFolderStaysThisRunsAcrossEveryClosingAndOpening) {
  New_Default_Databases();
  Start();
  Shop_Lists();
  New_Job();
  const fs::path lock = Data_Folder_Lock_Path(Folder());
  auto other_tries = [&](const std::function<void()>& action) {
    std::atomic<bool> done{false};
    std::atomic<int> taken{0};
    std::thread other([&] {
      while (!done) {
        vb::InstanceLock attempt;
        if (attempt.Acquire(lock)) ++taken;
      }
    });
    try {
      action();
    } catch (...) {
      done = true;
      other.join();
      throw;
    }
    done = true;
    other.join();
    EXPECT_EQ(taken, 0);
    EXPECT_TRUE(Data_Con.IsOpen());
    EXPECT_EQ(fs::path(Data_Folder), Folder());
  };
  {
    SCOPED_TRACE("the data folder copied");
    Start_F->CB_DBInf.UserClick();
    DBInf_F->TB_DBCopyName.Type("Backup");
    dialogs.Answer(vb::vbOK, "コピーしました。");
    other_tries([] { DBInf_F->CB_MakeDB.UserClick(); });
    EXPECT_TRUE(fs::exists(home / "Data" / "Backup" / "Data.mdb"));
  }
  {
    SCOPED_TRACE("a copy holding the chosen job");
    DBInf_F->OB_DBCopy[1].UserClick();
    DataCopy_F->List_Data.SetSelected(0, true);
    DataCopy_F->CB_Load.UserClick();
    DBInf_F->TB_DBCopyName.Text = "";
    DBInf_F->TB_DBCopyName.Type("Extract");
    dialogs.Answer(vb::vbOK, "コピーしました。");
    other_tries([] { DBInf_F->CB_MakeDB.UserClick(); });
    // The copy, opened on the way to trim it, is free for another MRX6.
    vb::InstanceLock copy;
    EXPECT_TRUE(copy.Acquire(Data_Folder_Lock_Path(home / "Data" / "Extract")));
    DBInf_F->CB_Exit.UserClick();
  }
  {
    SCOPED_TRACE("既存物件クリア");
    other_tries([] { Start_F->CB_CoadClear.UserClick(); });
  }
}

// The extract of chosen jobs as a shop makes it on the database management form: 作成 before any job is
// chosen opens the chooser, whose 選択 makes the copy with the chosen job and says so; 戻る there leaves
// the copy unmade and says so. Neither an extract nor a whole copy carries this run's MRX6.lock.
TEST_F(DataFolderTest, AnExtractIsMadeByTheChoiceItsCreateOpensAndNoCopyCarriesTheLock) {
  New_Default_Databases();
  Start();
  Shop_Lists();
  New_Job();
  const double first = Bukken_ID;
  New_Job();
  const double second = Bukken_ID;
  ASSERT_NE(first, second);
  ASSERT_TRUE(fs::exists(Data_Folder_Lock_Path(Folder())));
  Start_F->CB_DBInf.UserClick();
  DBInf_F_Form& f = *DBInf_F;

  // Chosen as the copy mode, the chooser opens; closed unchosen, nothing is waiting on it.
  f.OB_DBCopy[1].UserClick();
  ASSERT_TRUE(DataCopy_F.IsLoaded());
  DataCopy_F->CB_Exit.UserClick();
  EXPECT_FALSE(DataCopy_F.IsLoaded());

  // 作成 with no job chosen, then 戻る: no copy.
  f.TB_DBCopyName.Type("Extract");
  f.CB_MakeDB.UserClick();
  ASSERT_TRUE(DataCopy_F.IsLoaded());
  dialogs.Answer(vb::vbOK, "フォルダをコピーしていません。", "確認");
  DataCopy_F->CB_Exit.UserClick();
  EXPECT_FALSE(fs::exists(home / "Data" / "Extract"));

  // 作成 again, the older job chosen (the list is newest first): 選択 makes the copy.
  f.CB_MakeDB.UserClick();
  ASSERT_TRUE(DataCopy_F.IsLoaded());
  ASSERT_EQ(DataCopy_F->List_Data.ListCount(), 2);
  DataCopy_F->List_Data.SetSelected(1, true);
  dialogs.Answer(vb::vbOK, "コピーしました。", "確認");
  DataCopy_F->CB_Load.UserClick();
  EXPECT_FALSE(DataCopy_F.IsLoaded());
  const fs::path extract = home / "Data" / "Extract";
  ASSERT_TRUE(fs::exists(extract / "Data.mdb"));
  EXPECT_FALSE(fs::exists(Data_Folder_Lock_Path(extract)));
  {
    db::Connection copy;
    copy.Open(extract / "Data.mdb");
    EXPECT_EQ(copy.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定").AsInt32(), 1);
    EXPECT_EQ(copy.Scalar("SELECT ﾃﾞｰﾀＩＤ FROM Data_ﾒｲﾝ_設定").AsDouble(0), first);
  }
  EXPECT_TRUE(Data_Con.IsOpen());
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定").AsInt32(), 2);
  EXPECT_TRUE(fs::exists(Data_Folder_Lock_Path(Folder())));

  // A whole copy leaves the lock behind too.
  f.OB_DBCopy[0].UserClick();
  f.TB_DBCopyName.Text = "";
  f.TB_DBCopyName.Type("Backup");
  dialogs.Answer(vb::vbOK, "コピーしました。", "確認");
  f.CB_MakeDB.UserClick();
  ASSERT_TRUE(fs::exists(home / "Data" / "Backup" / "Data.mdb"));
  EXPECT_FALSE(fs::exists(Data_Folder_Lock_Path(home / "Data" / "Backup")));
  f.CB_Exit.UserClick();
}

}  // namespace
}  // namespace mrx6
