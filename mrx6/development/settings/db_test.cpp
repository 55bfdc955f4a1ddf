#include "mrx6/development/settings/db.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "mrx6/common/data_folders.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/tenkai_schema.h"
#include "mrx6/common/tenkai_store.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/state_reset_fixture.h"
#include "mrx6/development/settings/joint_settings.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/settings/settings_fixture.h"
#include "mrx6/development/install.h"
#include "mrx6/shell/start_f.h"
#include "platform/db/schema.h"
#include "platform/dialogs/msgbox.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace mrx6 {
namespace {

namespace fs = std::filesystem;

// A fresh home folder, the hooks installed, and the settings folder the default one.
class Tenkai_DB_Test : public testing::Tenkai_Home_Test {
 protected:
  void SetUp() override {
    Tenkai_Home_Test::SetUp();
    ::unsetenv("HELMCAM_DB_PASSWORD");
    Tenkai_Settings_Install();
    Tenkai_Folder = Default_Tenkai_Folder();
  }

  static void Run(const char* word) {
    std::string mode = word;
    TenkaiDB_Open(mode);
  }
  static fs::path Default_File() { return fs::path(Default_Tenkai_Folder()) / "展開Data.mdb"; }

  // A new file in `folder` with the version and the face rows of an older one: version 22 and 21 lack the
  // two face rows of 内共板詳細設定 and the flag row of ﾊｾﾞｶｯﾄ設定, 23 only the flag row.
  static fs::path Older_File(const fs::path& folder, int version) {
    vb::MkDirs(folder);
    fs::path file = folder / "展開Data.mdb";
    mrx6::testing::New_TenkaiMdb(file);
    db::Connection con;
    con.Open(file);
    if (version <= 22)
      con.Execute("DELETE FROM 内共板詳細設定 WHERE rowid NOT IN (SELECT rowid FROM 内共板詳細設定 ORDER BY rowid LIMIT 2)");
    if (version <= 23)
      con.Execute("DELETE FROM ﾊｾﾞｶｯﾄ設定 WHERE rowid NOT IN (SELECT rowid FROM ﾊｾﾞｶｯﾄ設定 ORDER BY rowid LIMIT 2)");
    // Marks that tell a loaded value from an untouched one.
    con.Execute("UPDATE ﾊｾﾞｶｯﾄ設定 SET [Vノッチ ha1] = 7.5");
    con.Execute("UPDATE 設定_円弧分割数 SET 分割数 = 12");
    con.Execute("UPDATE ﾊﾞｰｼﾞｮﾝ番号 SET Ver_No = ?", {static_cast<double>(version)});
    return file;
  }

  static db::Value Cell(const fs::path& file, const std::string& sql) {
    db::Connection con;
    con.Open(file);
    return con.Scalar(sql);
  }
  static int Rows(const fs::path& file, const std::string& table) {
    return Cell(file, "SELECT COUNT(*) FROM [" + table + "]").AsInt32();
  }
};

TEST_F(Tenkai_DB_Test, AFreshMachineGetsADefaultFileThatOpensAndLoads) {
  Run("Open");
  ASSERT_TRUE(Tenkai_Con.IsOpen());
  EXPECT_EQ(Tenkai_Con.path(), Default_File());
  EXPECT_EQ(Tenkai_Con.Scalar("SELECT Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号").AsDouble(), TenkaiMdb_Version);
  EXPECT_EQ(Tenkai_FolderName, "Main");
  EXPECT_EQ(Start_F->L_DBTenkaiName.Caption.get(), "Main");
  EXPECT_EQ(DataInf_Rec.Tenkai_Path, DataInf_Field(Tenkai_Folder));
  EXPECT_EQ(Zai_Names[4], "鋼板");
  EXPECT_TRUE(dialogs.Transcript().empty());  // every member found its rows

  EXPECT_EQ(Naikyou_Ary[3].FG_Siro, 18);  // the starting rows of the face values

  // A value stored while closed is in memory after the next opening; "Close" empties the label.
  Run("Close");
  EXPECT_FALSE(Tenkai_Con.IsOpen());
  EXPECT_EQ(Start_F->L_DBTenkaiName.Caption.get(), "");
  { db::Connection con; con.Open(Default_File()); con.Execute("UPDATE 設定_円弧分割数 SET 分割数 = 16"); }
  Run("Open");
  EXPECT_EQ(EnkoBun_Tbl[10].分割数, 16);
  EXPECT_EQ(Start_F->L_DBTenkaiName.Caption.get(), "Main");

  // Other words, the case of the letters included, do nothing.
  for (const char* word : {"open", "close", "OPEN", ""}) {
    SCOPED_TRACE(word);
    Run(word);
    EXPECT_TRUE(Tenkai_Con.IsOpen());
  }
}

TEST_F(Tenkai_DB_Test, VersionTwentyShowsMessage65LoadsNothingAndEndsTheProgram) {
  const fs::path file = Older_File(Default_Tenkai_Folder(), 20);
  Data_Con.Open(home_ / "job.mdb", db::OpenMode::Create);
  dialogs.Answer(vb::vbOK, "展開Dataのバージョンが違います。", "データベースエラー");
  EXPECT_THROW(Run("Open"), Program_End);
  EXPECT_FALSE(Tenkai_Con.IsOpen());
  EXPECT_FALSE(Data_Con.IsOpen());
  EXPECT_EQ(EnkoBun_Tbl[1].分割数, 0);
  EXPECT_EQ(Start_F->L_DBTenkaiName.Caption.get(), "");
  EXPECT_EQ(Cell(file, "SELECT Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号").AsDouble(), 20);
}

TEST_F(Tenkai_DB_Test, VersionsTwentyTwoAndTwentyThreeReachTwentyFourAtOneOpeningAndLoad) {
  for (int version : {22, 23}) {
    SCOPED_TRACE(version);
    Reset_Development_And_Entry_State();
    Tenkai_Settings_Install();
    const fs::path folder = home_ / "TenkaiData" / ("V" + std::to_string(version));
    const fs::path file = Older_File(folder, version);
    Tenkai_Folder = folder.string();
    Run("Open");
    ASSERT_TRUE(Tenkai_Con.IsOpen());
    EXPECT_EQ(Tenkai_Con.Scalar("SELECT Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号").AsDouble(), 24);
    // The face rows of the inner common plates, in their places 3 and 4, each once.
    EXPECT_EQ(Tenkai_Con.Scalar("SELECT COUNT(*) FROM 内共板詳細設定").AsInt32(), 4);
    EXPECT_EQ(Tenkai_Con.Scalar("SELECT ﾊﾟﾀｰﾝ || ' ' || ﾌﾗﾝｼﾞｼﾛ || ' ' || 返しｼﾛ || ' ' || size1 || ' ' || size2 || ' ' || "
                                "Size3 || ' ' || Size4 FROM 内共板詳細設定 ORDER BY rowid LIMIT 1 OFFSET 2")
                  .AsString(),
              "内共板面外曲げ 18.0 45.0 30.0 10.0 15.0 30.0");
    EXPECT_EQ(Tenkai_Con.Scalar("SELECT ﾊﾟﾀｰﾝ || ' ' || size1 || ' ' || size2 || ' ' || Size3 FROM 内共板詳細設定 "
                                "ORDER BY rowid LIMIT 1 OFFSET 3")
                  .AsString(),
              "内共板面内曲げ 10.0 10.0 0.0");
    // The flag row of the seam cuts, cutting at seam width 0.
    EXPECT_EQ(Tenkai_Con.Scalar("SELECT COUNT(*) FROM ﾊｾﾞｶｯﾄ設定").AsInt32(), 3);
    EXPECT_EQ(Tenkai_Con.Scalar("SELECT [折線Ｖノッチ ha1] FROM ﾊｾﾞｶｯﾄ設定 ORDER BY rowid LIMIT 1 OFFSET 2").AsDouble(), 0);
    // And the settings are loaded at this same opening.
    EXPECT_EQ(HazeCut_Table[1].Vノッチ_ha1, 7.5);
    EXPECT_EQ(HazeCut_ZeroCut, 0);
    EXPECT_EQ(Naikyou_Ary[3].Kaesi_Siro, 45);
    EXPECT_EQ(Naikyou_Ary[4].Size1, 10);
    EXPECT_EQ(EnkoBun_Tbl[1].分割数, 12);
    EXPECT_TRUE(dialogs.Transcript().empty());
    Run("Close");
    EXPECT_EQ(Rows(file, "内共板詳細設定"), 4);
  }
}

TEST_F(Tenkai_DB_Test, VersionTwentyOneStaysAndItsShortTableIsReportedWhileTheOthersLoad) {
  const fs::path file = Older_File(Default_Tenkai_Folder(), 21);
  dialogs.Answer(vb::vbOK, std::nullopt, "データベースエラー");
  Run("Open");
  ASSERT_TRUE(Tenkai_Con.IsOpen());
  ASSERT_EQ(dialogs.Transcript().size(), 1u);
  EXPECT_NE(dialogs.Transcript()[0].prompt.find("ﾊｾﾞｶｯﾄ設定"), std::string::npos);
  EXPECT_EQ(HazeCut_Table[1].Vノッチ_ha1, 0);  // nothing of the short table is loaded
  EXPECT_EQ(EnkoBun_Tbl[1].分割数, 12);          // the members after it still load
  Run("Close");
  EXPECT_EQ(Cell(file, "SELECT Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号").AsDouble(), 21);
  EXPECT_EQ(Rows(file, "ﾊｾﾞｶｯﾄ設定"), 2);
  EXPECT_EQ(Rows(file, "内共板詳細設定"), 2);
}

TEST_F(Tenkai_DB_Test, AnUpgradeStepThatFailsLeavesTheFileAtItsVersion) {
  // Version 22 whose inner-common-plate table lacks Size4: the first step cannot insert its rows.
  const fs::path file = Older_File(Default_Tenkai_Folder(), 22);
  {
    db::Connection con;
    con.Open(file);
    con.Execute("ALTER TABLE 内共板詳細設定 DROP COLUMN Size4");
  }
  dialogs.Answer(vb::vbOK, std::nullopt, "データベースエラー");  // the upgrade
  dialogs.Answer(vb::vbOK, std::nullopt, "データベースエラー");  // the short table of the seam cuts
  Run("Open");
  Run("Close");
  EXPECT_EQ(Cell(file, "SELECT Ver_No FROM ﾊﾞｰｼﾞｮﾝ番号").AsDouble(), 22);
  EXPECT_EQ(Rows(file, "内共板詳細設定"), 2);
  EXPECT_EQ(Rows(file, "ﾊｾﾞｶｯﾄ設定"), 2);
  EXPECT_NE(dialogs.Transcript()[0].prompt.find("バージョン"), std::string::npos);
}

TEST_F(Tenkai_DB_Test, ACompactionThatFailsLeavesTheFileAndIsReported) {
  // Not a database: neither compacted nor opened, both said, and the file untouched.
  {
    vb::MkDirs(Default_Tenkai_Folder());
    vb::WriteFileBytes(Default_File(), "somebody's settings, not a database");
    dialogs.Answer(vb::vbOK, std::nullopt, "データベースエラー");
    dialogs.Answer(vb::vbOK, std::nullopt, "データベースエラー");
    Run("Open");
    EXPECT_FALSE(Tenkai_Con.IsOpen());
    EXPECT_EQ(vb::ReadFileBytes(Default_File()), "somebody's settings, not a database");
    EXPECT_EQ(Start_F->L_DBTenkaiName.Caption.get(), "");
    fs::remove(Default_File());
  }
  // Held by another program in a write transaction: reported, and the file opens as it is.
  const fs::path file = Older_File(Default_Tenkai_Folder(), 24);
  db::Connection other;
  other.Open(file);
  other.BeginTrans();
  other.Execute("UPDATE 設定_円弧分割数 SET 最大サイズ = 1");
  dialogs.Answer(vb::vbOK, std::nullopt, "データベースエラー");
  Run("Open");
  EXPECT_NE(dialogs.Transcript().back().prompt.find("最適化"), std::string::npos);
  other.RollbackTrans();
  other.Close();
  EXPECT_TRUE(Tenkai_Con.IsOpen());
  EXPECT_EQ(EnkoBun_Tbl[1].分割数, 12);
  EXPECT_FALSE(fs::exists(file.string() + ".compacting"));
}

TEST_F(Tenkai_DB_Test, TheMenuShowsTheLastFolderNameOrNothingForAnEndingSeparator) {
  struct Case {
    std::string folder;
    const char* shown;
  };
  const Case cases[] = {{(home_ / "TenkaiData" / "B").string(), "B"}, {(home_ / "TenkaiData" / "C").string() + "/", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    vb::MkDirs(c.folder);
    mrx6::testing::New_TenkaiMdb(fs::path(c.folder) / "展開Data.mdb");
    Tenkai_Folder = c.folder;
    Run("Open");
    ASSERT_TRUE(Tenkai_Con.IsOpen());
    EXPECT_EQ(Start_F->L_DBTenkaiName.Caption.get(), c.shown);
    EXPECT_EQ(DataInf_Rec.Tenkai_Path, DataInf_Field(c.folder));
  }
}

TEST_F(Tenkai_DB_Test, LookupsBindTheirKeysAndFindNothingAsNull) {
  Run("Open");
  Tenkai_Con.Execute("INSERT INTO [材質（ﾀﾞｸﾄ）] (ﾀﾞｸﾄ材質ID, 材質名) VALUES (15, 'O''Neil鋼板')");
  Tenkai_Con.Execute("INSERT INTO [材質（ﾀﾞｸﾄ）] (ﾀﾞｸﾄ材質ID, 材質名) VALUES (16, 'x'' OR ''1''=''1')");
  Tenkai_Con.Execute("INSERT INTO 設定_材質別ｺｰﾄﾞ (材質ID, 展開設定ID, 材質・板厚ID) VALUES (15, 4, 11)");
  EXPECT_EQ(TenkaiDB_Lookup("[材質（ﾀﾞｸﾄ）]", "ﾀﾞｸﾄ材質ID", "材質名", "O'Neil鋼板").AsInt16(), 15);
  EXPECT_TRUE(TenkaiDB_Lookup("[材質（ﾀﾞｸﾄ）]", "ﾀﾞｸﾄ材質ID", "材質名", "ｱﾙﾐ").IsNull());
  EXPECT_TRUE(TenkaiDB_Lookup("[材質（ﾀﾞｸﾄ）]", "ﾀﾞｸﾄ材質ID", "材質名", "' OR '1'='1").IsNull());
  EXPECT_EQ(TenkaiDB_Lookup_Num("[設定_材質別ｺｰﾄﾞ]", "展開設定ID", "材質ID", 15).AsInt16(), 4);
  EXPECT_EQ(TenkaiDB_Lookup_Num("[設定_材質別ｺｰﾄﾞ]", "材質・板厚ID", "材質ID", 15).AsInt16(), 11);
  EXPECT_TRUE(TenkaiDB_Lookup_Num("[設定_材質別ｺｰﾄﾞ]", "展開設定ID", "材質ID", 17).IsNull());
  // A query that fails finds nothing: a missing table, a bracket inside a name.
  EXPECT_TRUE(TenkaiDB_Lookup("[材質]", "ﾀﾞｸﾄ材質ID", "材質名", "SUS").IsNull());
  EXPECT_TRUE(TenkaiDB_Lookup("[材質（ﾀﾞｸﾄ）]", "ﾀﾞｸﾄ材質ID]", "材質名", "SUS").IsNull());
}

// A look-up asked again answers as the file now stands: a row changed here or by another program in
// between is seen, and a closed file finds nothing.
TEST_F(Tenkai_DB_Test, LookupsAskedAgainSeeTheFileAsItNowStands) {
  Run("Open");
  Tenkai_Con.Execute("INSERT INTO 設定_材質別ｺｰﾄﾞ (材質ID, 展開設定ID, 材質・板厚ID) VALUES (15, 4, 11)");
  const auto settings_of = [](int16_t material) {
    return TenkaiDB_Lookup_Num("[設定_材質別ｺｰﾄﾞ]", "展開設定ID", "材質ID", material);
  };
  EXPECT_EQ(settings_of(15).AsInt16(), 4);
  EXPECT_EQ(settings_of(15).AsInt16(), 4);
  EXPECT_TRUE(settings_of(16).IsNull());
  Tenkai_Con.Execute("UPDATE 設定_材質別ｺｰﾄﾞ SET 展開設定ID = 6 WHERE 材質ID = 15");
  Tenkai_Con.Execute("INSERT INTO 設定_材質別ｺｰﾄﾞ (材質ID, 展開設定ID, 材質・板厚ID) VALUES (16, 2, 12)");
  EXPECT_EQ(settings_of(15).AsInt16(), 6);
  EXPECT_EQ(settings_of(16).AsInt16(), 2);
  {
    db::Connection other;
    other.Open(Tenkai_Con.path());
    other.Execute("UPDATE 設定_材質別ｺｰﾄﾞ SET 展開設定ID = 8 WHERE 材質ID = 16");
  }
  EXPECT_EQ(settings_of(16).AsInt16(), 8);
  Tenkai_Con.Close();
  EXPECT_TRUE(settings_of(15).IsNull());
}

TEST_F(Tenkai_DB_Test, TheMaterialCodeIsTheColumnOfTheExactThickness) {
  Run("Open");
  Tenkai_Con.Execute(
      "INSERT INTO 設定_材質板厚ｺｰﾄﾞ (材質名ID, [05], [06], [08], [10], [12], [15], [16], [23]) "
      "VALUES (13, 105, 106, 108, 110, 112, 115, 116, 123)");
  struct Case {
    double thickness;
    int16_t code;
  };
  const Case cases[] = {{0.5, 105}, {1.0, 110}, {1.5, 115}, {1.6, 116}, {2.3, 123},
                        {2.0, 0},   {0.9, 0},   {1.6000001, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.thickness);
    EXPECT_EQ(ZaiItaCode_Get(13, c.thickness), c.code);
  }
  EXPECT_EQ(ZaiItaCode_Get(14, 1.5), 0);  // no codes for that material
  // Codes edited, or given to a material that had none, count from the next part on.
  Tenkai_Con.Execute("UPDATE 設定_材質板厚ｺｰﾄﾞ SET [15] = 215 WHERE 材質名ID = 13");
  Tenkai_Con.Execute("INSERT INTO 設定_材質板厚ｺｰﾄﾞ (材質名ID, [15]) VALUES (14, 315)");
  EXPECT_EQ(ZaiItaCode_Get(13, 1.5), 215);
  EXPECT_EQ(ZaiItaCode_Get(14, 1.5), 315);
}

// Every plate material a new job database offers is known to a new settings file by its name: its class
// picks the margin tables, and its codes tell Ruza its material (tens: 1 亜鉛, 2 SUS, 3 ガルバ, 4 塩ビ,
// 5 ボンデ, 6 鋼板, 7 スーパーダイマ) and thickness (units: 1 for 0.5 up to 8 for 2.3).
TEST_F(Tenkai_DB_Test, EveryMaterialOfANewJobDatabaseHasItsClassAndRuzaCodes) {
  Run("Open");
  testing::New_DataMdb(home_ / "Data.mdb");
  db::Connection data;
  data.Open(home_ / "Data.mdb");
  struct Case {
    const char* name;
    int16_t settings, ruza;
  };
  const Case cases[] = {{"亜鉛", 1, 1},     {"ｶﾞﾙﾊﾞ", 1, 3}, {"SUS304", 2, 2},     {"塩ﾋﾞ片面", 3, 4}, {"塩ﾋﾞ両面", 3, 4},
                        {"鋼板", 4, 6},     {"ﾎﾞﾝﾃﾞ", 4, 5}, {"SUS430", 2, 2},     {"ｽｰﾊﾟｰﾀﾞｲﾏ", 1, 7}, {"SS", 4, 6}};
  EXPECT_EQ(data.Scalar("SELECT COUNT(*) FROM Spec_ﾀﾞｸﾄ材質 WHERE ﾀﾞｸﾄ材質ＩＤ > 0").AsInt32(),
            static_cast<int32_t>(std::size(cases)));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(data.Scalar("SELECT ﾀﾞｸﾄ材質ＩＤ FROM Spec_ﾀﾞｸﾄ材質 WHERE 材質名 = ?", {c.name}).IsNull());
    const db::Value id = TenkaiDB_Lookup("[材質（ﾀﾞｸﾄ）]", "ﾀﾞｸﾄ材質ID", "材質名", c.name);
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(TenkaiDB_Lookup_Num("[設定_材質別ｺｰﾄﾞ]", "展開設定ID", "材質ID", id.AsInt16()).AsInt16(), c.settings);
    const int16_t codes = TenkaiDB_Lookup_Num("[設定_材質別ｺｰﾄﾞ]", "材質・板厚ID", "材質ID", id.AsInt16()).AsInt16();
    EXPECT_EQ(ZaiItaCode_Get(codes, 0.5), c.ruza * 10 + 1);
    EXPECT_EQ(ZaiItaCode_Get(codes, 2.3), c.ruza * 10 + 8);
  }
  data.Close();
}

}  // namespace
}  // namespace mrx6
