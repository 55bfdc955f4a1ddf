#include "mrx6/common/job_db.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "mrx6/common/job_db_test_fixture.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/text_file.h"
#include "platform/process/launch.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;
using testing::JobDbTest;

// A Data.mdb of `version` in `folder`, closed again, ready for DB_OpenClose.
fs::path MakeDatabase(const fs::path& folder, double version) {
  fs::create_directories(folder);
  fs::path file = folder / "Data.mdb";
  testing::New_DataMdb(file);
  db::Connection con;
  con.Open(file);
  con.Execute("DELETE FROM [Spec_形状名(角）] WHERE 形状名ID >= 161");  // as a database of version 27 holds it
  con.Execute("UPDATE ﾊﾞｰｼﾞｮﾝ番号 SET Ver_No = ?", {version});
  return file;
}

double Version(const fs::path& file) {
  db::Connection con;
  con.Open(file);
  return con.Scalar("SELECT Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号").AsDouble();
}

std::vector<std::string> ShapesFrom161(const fs::path& file) {
  db::Connection con;
  con.Open(file);
  db::Recordset rs;
  rs.Open(con, "SELECT 形状名ID, 形状名, 展開ﾌﾗｸﾞ, 消耗品ﾌﾗｸﾞ FROM [Spec_形状名（角）] WHERE 形状名ID >= 161 ORDER BY 形状名ID");
  std::vector<std::string> rows;
  for (; !rs.Eof(); rs.MoveNext())
    rows.push_back(rs[0].AsString() + " " + rs[1].AsString() + " " + rs[2].AsString() + " " + rs[3].AsString());
  return rows;
}

TEST_F(JobDbTest, FreshMachineGetsDatabasesWithSchemaAndStartingRows) {
  std::vector<std::string> labels;
  // The menu's label is the shell's, above this library: the opening is seen naming the folder to it.
  Show_DBName = [&labels, real = Show_DBName](const std::string& text) {
    labels.push_back(text);
    real(text);
  };

  DB_OpenClose("Open");

  const fs::path data = home / "Data" / "Main" / "Data.mdb";
  ASSERT_TRUE(Data_Con.IsOpen());
  EXPECT_EQ(Data_Con.path(), data);
  EXPECT_TRUE(fs::exists(home / "3DData.mdb"));
  EXPECT_EQ(labels, std::vector<std::string>{"Main"});
  EXPECT_EQ(DataInf_Rec.Data_Path, DataInf_Field(Data_Folder));
  EXPECT_EQ(Data_Con.Scalar("SELECT Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号").AsDouble(), 28);

  // Column order is part of the format: the step to 28 writes the shape columns in this order.
  std::vector<std::string> columns;
  for (const auto& c : db::Columns(Data_Con, "Spec_形状名(角）")) columns.push_back(c.name);
  EXPECT_EQ(columns, (std::vector<std::string>{"形状名ID", "形状名", "単品図ＩＤ", "ﾘｽﾄＩＤ", "消耗品ﾌﾗｸﾞ", "㎡ﾌﾗｸﾞ",
                                               "展開ﾌﾗｸﾞ", "形状名_英語"}));
  // Every table of the job database layer resolves in either width.
  for (const char* table : {"Data_メイン_設定", "Data_角_単体設定", "Data_丸副_ﾌﾗﾝｼﾞ類", "Data_ブロック_プラズマ",
                            "Spec_発注先(角ダクト)", "仕様_パッキン設定", "拾い転送_設定", "MRX6設定"}) {
    SCOPED_TRACE(table);
    EXPECT_TRUE(db::TableExists(Data_Con, table));
  }

  // The starting rows, loaded into memory.
  EXPECT_EQ(Siyo_Name_List[15][1], "共板");
  EXPECT_EQ(Siyo_Name_List[15][2], "FG");
  EXPECT_EQ(Siyo_Name_List[15][3], "");
  EXPECT_EQ(Siyo_Slit_Ary[4].仕様名, "ｽﾘｯﾀ1");
  EXPECT_EQ(Siyo_Heibei_Ary[13].仕様名, "器具短管・閉止板");
  EXPECT_EQ(Siyo_Main_Ary[1].仕様名, "");  // no spec set until the shop makes one
  EXPECT_EQ(Hiroi_Setting, (std::array<int16_t, 3>{1, 1, 0}));
  EXPECT_EQ(Hyouji_Koumoku, 0);
  EXPECT_EQ(Kei_Name_List[1], "定尺");
  EXPECT_EQ(Kei_Name_List[58], "勾配_ｴﾙﾎ");
  EXPECT_EQ(Kei_Name_List[159], "丸ｴﾙﾎﾞ_横繋ぎ");
  EXPECT_EQ(Kei_Name_List[164], "ﾊﾟﾈﾙ");
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM 仕様_総合設定").AsInt32(), 20);
  EXPECT_EQ(Data_Con.Scalar("SELECT MAX(ID) FROM 仕様_ﾊﾟｯｷﾝ設定").AsInt32(), 20);
  EXPECT_EQ(Data_Con.Scalar("SELECT 鋼板重量 FROM 仕様_その他設定 WHERE ID = 1").AsDouble(), 35.32);
  EXPECT_EQ(Data_Con.Scalar("SELECT COUNT(*) FROM 仕様_その他設定 WHERE 鋼板重量 IS NOT NULL").AsInt32(), 1);
  EXPECT_EQ(Data_Con.Scalar("SELECT 現場名 FROM Spec_現場名").AsString(), "なし");

  DB_OpenClose("Close");
  EXPECT_FALSE(Data_Con.IsOpen());
  EXPECT_EQ(labels.back(), "");
}

TEST_F(JobDbTest, EveryOpeningCompactsTheFile) {
  const fs::path file = MakeDatabase(Data_Folder, 28);
  {
    db::Connection con;
    con.Open(file);
    con.Execute("CREATE TABLE Scratch (Blob TEXT)");
  }
  auto fill_and_empty = [&] {
    db::Connection con;
    con.Open(file);
    for (int i = 0; i < 200; ++i) con.Execute("INSERT INTO Scratch VALUES (?)", {std::string(4000, 'x')});
    con.Execute("DELETE FROM Scratch");  // the pages stay in the file until it is compacted
  };
  fill_and_empty();
  const auto bloated = fs::file_size(file);
  DB_OpenClose("Open");
  const auto compacted = fs::file_size(file);
  EXPECT_LT(compacted + 200 * 4000 / 2, bloated);

  DB_OpenClose("Close");
  fill_and_empty();
  DB_OpenClose("Open");  // again after a close
  EXPECT_LT(fs::file_size(file) + 200 * 4000 / 2, bloated);
  EXPECT_FALSE(fs::exists(file.string() + ".compacting"));
}

TEST_F(JobDbTest, VersionCheckAndUpgrade) {
  const std::vector<std::string> four = {"161 内共板面指定 -1 0", "162 ﾄﾞﾚﾝﾊﾟﾝ -1 0", "163 厨房ﾌｰﾄﾞ -1 0", "164 ﾊﾟﾈﾙ -1 0"};
  const struct {
    double stored;
    double after;
    bool shapes_added;
  } cases[] = {{27, 28, true}, {28, 28, false}, {31, 31, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    Data_Folder = (home / ("v" + std::to_string(static_cast<int>(c.stored)))).string();
    const fs::path file = MakeDatabase(Data_Folder, c.stored);
    DB_OpenClose("Open");
    EXPECT_TRUE(Data_Con.IsOpen());
    EXPECT_EQ(Kei_Name_List[162], c.shapes_added ? "ﾄﾞﾚﾝﾊﾟﾝ" : "");
    DB_OpenClose("Close");
    EXPECT_EQ(Version(file), c.after);
    EXPECT_EQ(ShapesFrom161(file), c.shapes_added ? four : std::vector<std::string>{});
    // A second opening finds nothing left to do.
    DB_OpenClose("Open");
    DB_OpenClose("Close");
    EXPECT_EQ(ShapesFrom161(file).size(), c.shapes_added ? 4u : 0u);
  }
}

TEST_F(JobDbTest, OlderVersionIsRefusedBeforeAnythingIsLoaded) {
  // 26 is too old; a text that reads as no number counts as 0.
  const auto show_name = Show_DBName;  // the menu's label is the shell's, above this library
  for (const db::Value& stored : {db::Value(26.0), db::Value("abc")}) {
    SCOPED_TRACE(::testing::PrintToString(stored));
    const fs::path file = MakeDatabase(Data_Folder, 28);
    {
      db::Connection con;
      con.Open(file);
      con.Execute("UPDATE ﾊﾞｰｼﾞｮﾝ番号 SET Ver_No = ?", {stored});
      con.Execute("UPDATE 仕様_総合設定 SET 仕様名 = 'A' WHERE ID = 1");
    }
    bool labelled = false;
    Show_DBName = [&labelled, real = show_name](const std::string& text) {
      labelled = true;
      real(text);
    };
    dialogs.Answer(vb::vbOK, "Dataのバージョンが違います。", "データベースエラー");
    EXPECT_THROW(DB_OpenClose("Open"), Program_End);
    EXPECT_FALSE(Data_Con.IsOpen());
    EXPECT_FALSE(labelled);
    EXPECT_EQ(Siyo_Main_Ary[1].仕様名, "");
    EXPECT_EQ(DataInf_Rec.Data_Path, "");
    fs::remove(file);
  }
}

TEST_F(JobDbTest, ADataFolderAnotherMrx6IsWritingIsRefusedUntouched) {
  const fs::path file = MakeDatabase(Data_Folder, 28);
  const std::string before = vb::ReadFileBytes(file);
  const fs::path lock = fs::path(Data_Folder) / "MRX6.lock";
  vb::InstanceLock other;  // the MRX6 that has the folder open
  ASSERT_TRUE(other.Acquire(lock));
  dialogs.Answer(vb::vbOK, Data_Folder + "\rこのデータフォルダは他のMRX6が使用中のため開けません。", "データベースエラー");
  EXPECT_THROW(DB_OpenClose("Open"), Program_End);
  EXPECT_FALSE(Data_Con.IsOpen());
  EXPECT_EQ(vb::ReadFileBytes(file), before);  // not even compacted
  EXPECT_EQ(DataInf_Rec.Data_Path, "");

  // Once the other has closed it, this one opens the folder and holds it for the rest of its run: across
  // an opening again and a closing, which reopens or opens another folder next.
  other.Release();
  DB_OpenClose("Open");
  EXPECT_TRUE(Data_Con.IsOpen());
  DB_OpenClose("Open");
  vb::InstanceLock second;
  EXPECT_FALSE(second.Acquire(lock));
  DB_OpenClose("Close");
  EXPECT_FALSE(second.Acquire(lock));
  Reset_Job_DB_State();  // the run ends
  EXPECT_TRUE(second.Acquire(lock));
}

TEST_F(JobDbTest, AnotherFolderOpenedLetsTheFolderLeftGoUnlessTheRunComesBack) {
  const std::string first = Data_Folder;
  MakeDatabase(first, 28);
  const std::string copy = (fs::path(first).parent_path() / "Copy").string();
  MakeDatabase(copy, 28);
  vb::InstanceLock other;
  DB_OpenClose("Open");
  {  // the run works on the copy and comes back: its own folder stays its own meanwhile
    const Data_Folder_Lock_Keep keep;
    DB_OpenClose("Close");
    Data_Folder = copy;
    DB_OpenClose("Open");
    EXPECT_FALSE(other.Acquire(Data_Folder_Lock_Path(first)));
    DB_OpenClose("Close");
  }
  Data_Folder = first;
  DB_OpenClose("Open");
  EXPECT_TRUE(other.Acquire(Data_Folder_Lock_Path(copy)));  // the copy is free for another MRX6
  other.Release();
  // Choosing the copy for good lets the first folder go.
  DB_OpenClose("Close");
  Data_Folder = copy;
  DB_OpenClose("Open");
  EXPECT_TRUE(other.Acquire(Data_Folder_Lock_Path(first)));
  EXPECT_FALSE(vb::InstanceLock().Acquire(Data_Folder_Lock_Path(copy)));
}

TEST_F(JobDbTest, ShapesAStoppedUpgradeLeftAreNotAddedTwice) {
  const fs::path file = MakeDatabase(Data_Folder, 27);
  {  // an earlier run stored shape 162 and stopped before the version
    db::Connection con;
    con.Open(file);
    con.Execute("INSERT INTO [Spec_形状名（角）] (形状名ID, 形状名) VALUES (162, 'ﾄﾞﾚﾝﾊﾟﾝ')");
  }
  DB_OpenClose("Open");
  DB_OpenClose("Close");
  EXPECT_EQ(Version(file), 28);
  const auto rows = ShapesFrom161(file);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1], "162 ﾄﾞﾚﾝﾊﾟﾝ 0 0");  // the row that was there stays as it was
}

TEST_F(JobDbTest, AnUpgradeStoppedHalfWayLeavesVersionAndRowsUnchanged) {
  const fs::path file = MakeDatabase(Data_Folder, 27);
  {  // the database refuses the third shape, after two have gone in
    db::Connection con;
    con.Open(file);
    con.Execute("CREATE TRIGGER refuse_163 BEFORE INSERT ON [Spec_形状名（角）] WHEN NEW.形状名ID = 163 "
                "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  }
  dialogs.Answer(vb::vbOK, file.string() + "\rこのデータベースを開けないため、終了します。", "データベースエラー");
  EXPECT_THROW(DB_OpenClose("Open"), Program_End);
  EXPECT_FALSE(Data_Con.IsOpen());
  EXPECT_EQ(Version(file), 27);
  EXPECT_TRUE(ShapesFrom161(file).empty());
}

TEST_F(JobDbTest, AFailedCompactionLeavesTheFileAsItWasAndIsReported) {
  // Not a database at all; and a database another program holds in a write transaction.
  {
    fs::create_directories(Data_Folder);
    const fs::path file = fs::path(Data_Folder) / "Data.mdb";
    vb::WriteFileBytes(file, "not a database, but somebody's data");
    dialogs.Answer(vb::vbOK, std::nullopt, "データベースエラー");
    EXPECT_THROW(DB_OpenClose("Open"), Program_End);
    EXPECT_EQ(vb::ReadFileBytes(file), "not a database, but somebody's data");
    EXPECT_FALSE(Data_Con.IsOpen());
    fs::remove(file);
  }
  {
    const fs::path file = MakeDatabase(Data_Folder, 28);
    const std::string before = vb::ReadFileBytes(file);
    db::Connection other;
    other.Open(file);
    other.BeginTrans();
    other.Execute("UPDATE MRX6設定 SET 表示項目追加 = 10");  // holds the write lock
    dialogs.Answer(vb::vbOK, file.string() + "\r他のプログラムが使用中です。\rこのデータベースを開けないため、終了します。",
                   "データベースエラー");
    EXPECT_THROW(DB_OpenClose("Open"), Program_End);
    other.CommitTrans();
    other.Close();
    EXPECT_EQ(Version(file), 28);
    EXPECT_FALSE(fs::exists(file.string() + ".compacting"));
  }
  // The compaction refuses to run under this program's own open connection.
  const fs::path file = fs::path(Data_Folder) / "Data.mdb";
  Data_ConStr = file.string();
  Data_Con.Open(file);
  EXPECT_THROW(Data_Compact(0), db::Error);
  EXPECT_TRUE(Data_Con.IsOpen());
}

TEST_F(JobDbTest, OtherKindWordsDoNothing) {
  for (const char* kind : {"open", "OPEN", "Close ", ""}) {
    SCOPED_TRACE(kind);
    DB_OpenClose(kind);
    EXPECT_FALSE(Data_Con.IsOpen());
    EXPECT_FALSE(fs::exists(fs::path(Data_Folder) / "Data.mdb"));
  }
}

TEST_F(JobDbTest, FolderExistsForAnyFolderWhateverItsAttributes) {
  const fs::path plain = home / "plain";
  const fs::path locked = home / "locked";
  const fs::path hidden = home / ".hidden";
  for (const auto& p : {plain, locked, hidden}) fs::create_directories(p);
  ::chmod(locked.c_str(), 0555);
  vb::WriteFileBytes(home / "file.txt", "x");
  EXPECT_TRUE(Folder_Exists(plain.string()));
  EXPECT_TRUE(Folder_Exists(locked.string()));
  EXPECT_TRUE(Folder_Exists(hidden.string()));
  EXPECT_FALSE(Folder_Exists((home / "file.txt").string()));
  EXPECT_FALSE(Folder_Exists((home / "missing").string()));
  EXPECT_FALSE(Folder_Exists(""));
  ::chmod(locked.c_str(), 0755);
}

TEST_F(JobDbTest, FolderLabelIsTheLastFolderName) {
  EXPECT_EQ(Folder_LastName("/srv/helmcam/Data/Main"), "Main");
  EXPECT_EQ(Folder_LastName("/srv/helmcam/Data/Main/"), "");
  EXPECT_EQ(Folder_LastName("Main"), "");
}

TEST_F(JobDbTest, The3DDatabaseOpensSilentlyOrNotAtAll) {
  DB3D_OpenClose("Open");  // no 3DData.mdb: no message, flag 0
  EXPECT_EQ(Data3D_Open, 0);
  EXPECT_FALSE(Data3D_Con.IsOpen());
  DB3D_OpenClose("Close");

  testing::New_Data3D(home / "3DData.mdb");
  {
    db::Connection con;
    con.Open(home / "3DData.mdb");
    for (int id : {5, 12, 7}) con.Execute("INSERT INTO Data_角_単体設定 (入力ＩＤ) VALUES (?)", {id});
  }
  DB3D_OpenClose("Open");
  EXPECT_EQ(Data3D_Open, -1);
  Last_3D_NyuryokuID();
  EXPECT_EQ(Data3D_No, 12);
  DB3D_OpenClose("Close");
  EXPECT_FALSE(Data3D_Con.IsOpen());
}

}  // namespace
}  // namespace mrx6
