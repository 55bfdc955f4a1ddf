#include "dbmend/data_update.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fstream>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "dbmend/data_steps.h"
#include "dbmend/old_files_fixture.h"
#include "formats/job_schema.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/takeoff_schema.h"
#include "platform/db/quote_ident.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/files/file_swap.h"
#include "platform/files/test_folder.h"
#include "platform/process/launch.h"
#include "platform/files/test_template.h"

namespace dbmend {
namespace {

namespace fs = std::filesystem;
using testing::Back_To_Version;
using testing::Dump;

class DataUpdateTest : public testing::Old_File_Test {
 public:
  DataUpdateTest() : Old_File_Test("Data.mdb") {}
  // A Data.mdb of data version `v`, opened on `con`.
  void File_At(int v) {
    con.Close();
    fs::remove(file);
    mrx6::testing::New_DataMdb(file);
    con.Open(file);
    Back_To_Version(con, v);
  }
  int Version() { return con.Scalar("SELECT Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号").AsInt32(); }
  std::string Text(const std::string& sql, const std::vector<db::Value>& params = {}) {
    return con.Scalar(sql, params).AsString("(null)");
  }
};

// Which procedures a stored version runs: from max(v, 2) to 26, the two of versions 15 and 18 in their order.
TEST(DataProcedures, FollowTheGateOfEveryStep) {
  const auto first = [](int16_t v) {
    const std::vector<std::string> p = Data_Procedures(v);
    return p.empty() ? std::string("-") : p.front() + ".." + p.back() + " " + std::to_string(p.size());
  };
  EXPECT_EQ(first(1), "Data_Up_02..Data_Up_26 27");
  EXPECT_EQ(first(2), "Data_Up_02..Data_Up_26 27");
  EXPECT_EQ(first(4), "Data_Up_04..Data_Up_26 25");
  EXPECT_EQ(first(13), "Data_Up_13..Data_Up_26 16");
  EXPECT_EQ(first(14), "Data_Up_14..Data_Up_26 15");
  EXPECT_EQ(first(18), "Eng_Name_Set..Data_Up_26 10");
  EXPECT_EQ(first(22), "Data_Up_22..Data_Up_26 5");
  EXPECT_EQ(first(26), "Data_Up_26..Data_Up_26 1");
  EXPECT_EQ(first(27), "-");
  EXPECT_EQ(first(28), "-");
  const std::vector<std::string> from13 = Data_Procedures(13);
  EXPECT_EQ(from13[2], "Data_Up_15");
  EXPECT_EQ(from13[3], "Data_Up_15_2");
  EXPECT_EQ(from13[6], "Eng_Name_Set");
  EXPECT_EQ(from13[7], "Data_Up_18");
}

// A file of version 2 updated to 27 holds what the steps make, the take-off's objects as a new file has
// them, and a copy of itself as it was.
TEST_F(DataUpdateTest, AnOldFileIsBroughtToTheNewestVersion) {
  File_At(2);
  const Update_Result r = DataDB_Update(con, file, 2);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.version, 27);
  EXPECT_EQ(Version(), 27);
  EXPECT_EQ(r.backup, dir / "Data.mdb.v2.bak");
  {
    db::Connection old;
    old.Open(r.backup);
    EXPECT_EQ(old.Scalar("SELECT Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号").AsInt32(), 2);
  }
  for (const char* c : {"ネスティングフラグ", "切断フラグ", "組み立てフラグ", "取り付けフラグ"})
    EXPECT_TRUE(db::ColumnExists(con, "Data_角_単体設定", c)) << c;
  EXPECT_EQ(Text("SELECT group_concat(工法名, ',') FROM (SELECT 工法名 FROM Spec_工法 WHERE 工法ＩＤ >= 15 ORDER BY 工法ＩＤ)"),
            "ﾊｾﾞ抜き,差込S,差込W,ﾐﾐ付共板,KD共板,KDFG");
  EXPECT_EQ(Text("SELECT COUNT(*) FROM [Spec_形状名（角）] WHERE 形状名ID BETWEEN 119 AND 160"), "42");
  const struct {
    int id;
    const char* name;
    const char* english;
  } shapes[] = {{4, "内ﾃｰﾊﾟｰｴﾙﾎﾞ", "Elbow In T　"}, {125, "丸WRE90°管", "SP WRE 90"}, {130, "２又_R-C", "Forked R C"},
                {133, "ﾀﾞｷ短管", ""},              {153, "変形短管", "Variety Short"},  {157, "丸H管", "SP H"},
                {159, "丸ｴﾙﾎﾞ_横繋ぎ", "SP Elbow　Side"}, {160, "ｶﾞﾗﾘﾁｬﾝﾊﾞｰﾎﾞｯｸｽ型", "Louver Box"}};
  for (const auto& s : shapes)
    EXPECT_EQ(Text("SELECT 形状名 || '/' || 形状名_英語 FROM [Spec_形状名（角）] WHERE 形状名ID = ?", {s.id}),
              std::string(s.name) + "/" + s.english)
        << s.id;
  EXPECT_EQ(Text("SELECT 形状名 FROM [Spec_形状名（丸副）] WHERE 形状名ID = 59"), "ﾌﾞﾗｹｯﾄ4");
  EXPECT_EQ(Text("SELECT group_concat(形状, ',') FROM (SELECT 形状 FROM Spec_開口形状 ORDER BY 開口形状ID)"),
            "四角,丸,ｵｰﾊﾞﾙ,ｵｰﾊﾞﾙ横指定,ｵｰﾊﾞﾙ縦指定");
  EXPECT_EQ(Text("SELECT ﾌﾚｷ名称 FROM 拾い転送_ﾌﾚｷ変換 WHERE ﾌﾚｷ種類ID = 15"), "HH214端末なし");
  EXPECT_EQ(Text("SELECT COUNT(*) FROM 拾い転送_形状名称変換 WHERE 形状名ＩＤ >= 147"), "14");
  EXPECT_EQ(Text("SELECT 変更形状名 FROM 拾い転送_形状名称変換_副資材 WHERE 形状名ＩＤ = 30"), "FＧ（副資材） ");
  EXPECT_EQ(con.Scalar("SELECT COUNT(*) FROM MRX6設定 WHERE 表示項目追加 = 0").AsInt32(), 1);
  EXPECT_EQ(con.Scalar("SELECT 鋼板重量 FROM 仕様_その他設定 ORDER BY rowid LIMIT 1").AsDouble(), 35.32);
  EXPECT_EQ(con.Scalar("SELECT [1㎡以下の追加] FROM 拾い転送_設定").AsDouble(), 0);
  for (std::string_view q : {mrx6::Takeoff_Query, mrx6::Takeoff_Secondary_Query, mrx6::Takeoff_Chosen_Query,
                             mrx6::Takeoff_Totals_Query, mrx6::Takeoff_Totals_Add_Query})
    EXPECT_TRUE(db::ViewExists(con, q)) << q;
  EXPECT_EQ(db::Columns(con, "拾い転送_Base").back().name, "相ＦＧ");
  // The take-off's tables, rows and stored queries are those of a new file.
  const auto takeoff = [](db::Connection& c) {
    std::string text;
    db::Recordset rs;
    rs.Open(c, "SELECT name, sql FROM sqlite_master WHERE name LIKE '拾い転送%' OR name = 'Data_拾いＩＤ' ORDER BY name");
    std::vector<std::string> tables;
    for (; !rs.Eof(); rs.MoveNext()) {
      text += rs["name"].AsString() + ": " + rs["sql"].AsString("") + "\n";
      tables.push_back(rs["name"].AsString());
    }
    for (const std::string& t : tables) {
      db::Recordset rows;
      rows.Open(c, "SELECT * FROM " + db::QuoteIdent(t));
      for (; !rows.Eof(); rows.MoveNext()) {
        for (int i = 0; i < rows.FieldCount(); ++i) text += rows[i].AsString("(null)") + "|";
        text += "\n";
      }
    }
    return text;
  };
  const fs::path fresh_file = dir / "fresh" / "Data.mdb";
  fs::create_directories(fresh_file.parent_path());
  mrx6::testing::New_DataMdb(fresh_file);
  db::Connection fresh;
  fresh.Open(fresh_file);
  EXPECT_EQ(takeoff(con), takeoff(fresh));

  // Nothing is left to do: a second run from 27 changes nothing and makes no copy.
  const std::string after = Dump(con);
  const Update_Result again = DataDB_Update(con, file, 27);
  EXPECT_TRUE(again.ok);
  EXPECT_TRUE(again.backup.empty());
  EXPECT_EQ(Dump(con), after);
}

// A file newer than the tool is left alone, never lowered.
TEST_F(DataUpdateTest, ANewerFileIsNeverLowered) {
  File_At(28);
  con.Execute("UPDATE ﾊﾞｰｼﾞｮﾝ番号 SET Ver_No = 28");
  const Update_Result r = DataDB_Update(con, file, 28);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(Version(), 28);
  EXPECT_FALSE(fs::exists(dir / "Data.mdb.v28.bak"));
}

TEST_F(DataUpdateTest, RefusesWhileMRX6RunsOrWithoutItsCopy) {
  File_At(20);
  {
    vb::InstanceLock mrx6;
    ASSERT_TRUE(mrx6.Acquire(dir / "home" / "MRX6.lock"));
    const Update_Result r = DataDB_Update(con, file, 20);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "MRX6 を終了してから実行してください。");
    EXPECT_EQ(Version(), 20);
  }
  {
    // An MRX6 of another home has this folder open: another process holds the folder's own lock.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
      vb::InstanceLock lock;
      const char held = lock.Acquire(mrx6::Data_Folder_Lock_Path(dir)) ? 'y' : 'n';
      (void)!::write(ready[1], &held, 1);
      ::pause();
      ::_exit(0);
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    const Update_Result r = DataDB_Update(con, file, 20);
    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "MRX6 を終了してから実行してください。");
    EXPECT_EQ(Version(), 20);
  }
  // The copy's names count on when one is there.
  std::ofstream(dir / "Data.mdb.v20.bak") << "x";
  EXPECT_EQ(Backup_Path(file, 20), dir / "Data.mdb.v20.2.bak");
  // A copy that cannot be written (a folder of someone's files stands where it is built): nothing runs.
  fs::remove(dir / "Data.mdb.v20.bak");
  const fs::path building = vb::Temporary_Beside(dir / "Data.mdb.v20.bak");
  fs::create_directories(building);
  std::ofstream(building / "kept.txt") << "x";
  const Update_Result r = DataDB_Update(con, file, 20);
  EXPECT_NE(r.message.find("バックアップ"), std::string::npos) << r.message;
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.failed_step, 0);
  EXPECT_EQ(Version(), 20);
  EXPECT_FALSE(fs::exists(dir / "Data.mdb.v20.bak"));
  EXPECT_TRUE(fs::exists(building / "kept.txt"));
}

// The service procedure of the reinforcement names gives the names of the newest version, so it undoes
// none of the later steps.
TEST_F(DataUpdateTest, TheReinforcementNamesAloneKeepTheLaterNames) {
  File_At(27);
  con.Execute("DELETE FROM Spec_補強名称 WHERE 補強ID > 0");  // the kinds of this file alone
  for (int id = 1; id <= 11; ++id)
    con.Execute("INSERT INTO Spec_補強名称 (補強ID, 補強名) VALUES (?, ?)", {id, "k" + std::to_string(id)});
  Step_Db db(con);
  Data_Up_14(db);
  EXPECT_EQ(Text("SELECT group_concat(転送名称, ',') FROM (SELECT 転送名称 FROM Spec_補強名称 ORDER BY rowid)"),
            "なし,FG,FG,FG,相ＦＧ,補強,補強,補強,補強,補強,縦補強,補強");
}

// An unbroken update of a version-2 file, taken once per test program: the file after each step (a copy
// and its contents), the number of changes each step made, and the end state.
struct Unbroken_Run {
  fs::path folder;
  std::map<int, std::string> dump;  // by the step last done (1: none yet)
  std::map<int, int> changes;
  std::string final_state;
  ~Unbroken_Run() {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
};

const Unbroken_Run& Unbroken(DataUpdateTest& t) {
  static const Unbroken_Run run = [&] {
    Unbroken_Run r;
    vb::testing::Remove_Folders_Of_Ended_Processes("helmcam-dbmend-");
    r.folder = fs::temp_directory_path() / ("helmcam-dbmend-" + std::to_string(getpid()));
    fs::remove_all(r.folder);
    fs::create_directories(r.folder);
    t.File_At(2);
    r.dump[1] = Dump(t.con);
    t.con.Execute("VACUUM INTO ?", {(r.folder / "after1.mdb").string()});
    Update_Watch watch;
    watch.after_step = [&](int16_t k, int changes) {
      r.changes[k] = changes;
      r.dump[k] = Dump(t.con);
      t.con.Execute("VACUUM INTO ?", {(r.folder / ("after" + std::to_string(k) + ".mdb")).string()});
    };
    EXPECT_TRUE(DataDB_Update(t.con, t.file, 2, watch).ok);
    r.final_state = Dump(t.con);
    return r;
  }();
  return run;
}

class StepFailureTest : public DataUpdateTest, public ::testing::WithParamInterface<int> {};

// A failure at a change of a step (its first, its middle and its last) takes the step back whole: the file
// is as after the step before, holding that step's version, the result names the step, and a rerun ends
// where an unbroken run ends.
TEST_P(StepFailureTest, LeavesTheStepsBeforeItAndARerunFinishes) {
  const int k = GetParam();
  const Unbroken_Run& run = Unbroken(*this);
  ASSERT_TRUE(run.changes.count(k));
  const int count = run.changes.at(k);
  ASSERT_GT(count, 0);
  std::vector<int> at = {1, count};
  if (count > 2) at.push_back((count + 1) / 2);
  for (int n : at) {
    SCOPED_TRACE("change " + std::to_string(n) + " of " + std::to_string(count));
    con.Close();
    fs::remove(file);
    fs::copy_file(run.folder / ("after" + std::to_string(k - 1) + ".mdb"), file);
    con.Open(file);
    Update_Watch fail;
    fail.before_step = [&](int16_t step, Step_Db& db) {
      if (step == k) db.Fail_At(n);
    };
    const Update_Result r = DataDB_Update(con, file, static_cast<int16_t>(k), fail);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failed_step, k);
    EXPECT_FALSE(r.message.empty());
    EXPECT_EQ(Version(), k);
    EXPECT_EQ(Dump(con), run.dump.at(k - 1));
    const Update_Result rerun = DataDB_Update(con, file, static_cast<int16_t>(k));
    EXPECT_TRUE(rerun.ok) << rerun.message;
    EXPECT_EQ(Dump(con), run.final_state);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryStep, StepFailureTest, ::testing::Range(2, 27));

}  // namespace
}  // namespace dbmend
