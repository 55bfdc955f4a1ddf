// Test fixture of the main menu, the job header and the job list: a fresh home folder per test
// (HELMCAM_HOME under the test output folder), every module's state reset, and a small shop's spec data
// written into the new job database the start-up creates. Header only, for the shell's tests.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mrx6/forms/entry_sizes.h"
#include "mrx6/shell/shell_state_reset.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/settings_tables.h"
#include "mrx6/common/shop_lists_fixture.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/common/tenkai_store.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/shell/startup.h"
#include "mrx6/sketch/tanpin_no.h"
#include "platform/db/recordset.h"
#include "platform/db/schema.h"
#include "platform/files/paths.h"
#include "platform/files/test_folder.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6::testing {

namespace fs = std::filesystem;

class ShellTest : public vb::FormsTest {
 protected:
  // Every library the test program links back to its start; a fixture of a later library resets its own.
  virtual void Reset_Tested_State() { Reset_Shell_State(); }

  void SetUp() override {
    home = vb::testing::FreshTestFolder();
    ::setenv("HELMCAM_HOME", home.c_str(), 1);
    Reset_Tested_State();
    Entry_Sizes_Hand();
    Date_Today = [] { return std::string("2024-09-30"); };
  }
  void TearDown() override {
    vb::FormsTest::TearDown();
    Reset_Tested_State();
    ::unsetenv("HELMCAM_HOME");
  }

  // Runs the start-up; the menu must come up.
  void Start() { ASSERT_TRUE(Start_F->Form_Initialize()); }

  // Start-up, then the shop's spec sets and name lists as the update tool and the shop leave them. The
  // new databases that a fresh machine's start-up would make are copied from the templates beforehand
  // (the tests of Start() alone see the start-up make them).
  void Start_With_Shop_Data() {
    New_Default_Databases();
    Start();
    Shop_Data();
    Spec_LoadAll();
  }

  // The new Data.mdb, 3DData.mdb and 展開Data.mdb a fresh machine's start-up would make, copied from the
  // templates into their default places.
  void New_Default_Databases() {
    vb::MkDirs(Default_Data_Folder());
    New_DataMdb(fs::path(Default_Data_Folder()) / "Data.mdb");
    New_Data3D(home / "3DData.mdb");
    vb::MkDirs(Default_Tenkai_Folder());
    New_TenkaiMdb(fs::path(Default_Tenkai_Folder()) / "展開Data.mdb");
  }

  static void Exec(const std::string& sql, const std::vector<db::Value>& params = {}) { Data_Con.Execute(sql, params); }

  static void Shop_Data() {
    db::Transaction tr(Data_Con);  // one commit, not one per statement
    Shop_List_Rows();
    Shop_Spec_Set_Rows();
    tr.Commit();
  }

  // The shop's name lists and name tables alone, for a test in which the shop makes its spec sets in the
  // editors. MRX6 itself never edits these.
  static void Shop_Name_Lists() {
    db::Transaction tr(Data_Con);
    Shop_List_Rows();
    tr.Commit();
  }

  static void Shop_List_Rows() {
    // The shop's lists stand in place of those the installation shipped. Name lists: entry i in row i.
    // Row 1 and 2 exist (工法); row 3 is added.
    Replace_Shipped_Lists(Data_Con);
    Exec("INSERT INTO 仕様_名称 (工法) VALUES (NULL)");
    const char* const lists[][4] = {
        // column, entry 1, entry 2, entry 3
        {"ﾊｾﾞ名称", "ﾎﾞﾀﾝ", "ﾋﾟｯﾂ", ""},  {"ﾘﾌﾞ名称", "ﾘﾌﾞ無", "ﾘﾌﾞ有", "X"}, {"ｱﾝｸﾞﾙ色", "無塗装", "錆止め", "黒"},
        {"ｱﾝｸﾞﾙ材質", "SS", "SUS", ""},   {"ﾊﾟｯｷﾝ", "ｽﾎﾟﾝｼﾞ", "", ""},     {"ﾊﾟｯｷﾝｻｲｽﾞ", "3t", "5t", ""},
        {"ｼｰﾙ", "ｼﾘｺﾝ", "", ""},          {"消耗品材質", "鉄", "", ""},      {"鉄板材質", "亜鉛", "SUS", ""},
    };
    for (const auto& l : lists)
      for (int row = 1; row <= 3; ++row)
        Exec("UPDATE 仕様_名称 SET [" + std::string(l[0]) + "] = ? WHERE rowid = ?",
             {l[row][0] ? db::Value(l[row]) : db::Null, row});
    // Name tables of the list-bound names. Rib and angle paint are numbered from 0, the others from 1,
    // as the header form's positions presume.
    int id = 1;
    for (const char* k : {"SA", "RA", "SOA", "OA", "EA", "SEA"}) Exec("INSERT OR REPLACE INTO Spec_系統名 VALUES (?, ?)", {id++, k});
    id = 0;
    for (const char* k : {"ﾘﾌﾞ無", "ﾘﾌﾞ有", "X"}) Exec("INSERT INTO Spec_ﾘﾌﾞ (ﾘﾌﾞID, ﾘﾌﾞ名称) VALUES (?, ?)", {id++, k});
    id = 0;
    for (const char* k : {"無塗装", "錆止め", "黒"}) Exec("INSERT INTO Spec_ｱﾝｸﾞﾙ塗装 VALUES (?, ?)", {id++, k});
    Exec("INSERT OR REPLACE INTO Spec_ﾀﾞｸﾄ材質 (ﾀﾞｸﾄ材質ＩＤ, 材質名) VALUES (1, '亜鉛'), (2, 'SUS')");
    Exec("INSERT INTO Spec_補強_材質 VALUES (1, 'SS'), (2, 'SUS')");
    Exec("INSERT INTO Spec_消耗品材質 VALUES (1, '鉄')");
    Exec("INSERT INTO Spec_ｼｰﾙ VALUES (1, 'ｼﾘｺﾝ')");
    Exec("INSERT INTO Spec_制限時間 (時間名称) VALUES ('午前'), ('午後')");
    // The item records add the quantity of a square item.
    if (!db::ColumnExists(Data_Con, "Data_角_単体設定", "数量"))
      Exec("ALTER TABLE Data_角_単体設定 ADD COLUMN 数量 DOUBLE");
  }

  static void Shop_Spec_Set_Rows() {
    // Spec sets 1 and 2 and their parts.
    Exec("UPDATE 仕様_総合設定 SET 仕様名 = '標準仕様', 板厚ID = 1, 工法ID = 1, 補強ID = 1, ｱﾝｸﾞﾙID = 1, ﾊｾﾞID = 1 WHERE ID = 1");
    Exec("UPDATE 仕様_総合設定 SET 仕様名 = '高圧仕様', 板厚ID = 1, 工法ID = 1, 補強ID = 1, ｱﾝｸﾞﾙID = 1, ﾊｾﾞID = 2 WHERE ID = 2");
    Exec("UPDATE 仕様_板厚区分 SET 仕様名 = '板厚A', [05t] = 450, [06t] = 750, [08t] = 1500, [10t] = 2.5, [12t] = 3.5 "
         "WHERE rowid = 1");
    Exec("UPDATE 仕様_工法設定 SET 仕様名 = '工法A' WHERE rowid = 1");
    // Horizontal reinforcement above 750 (either pressure) every 1000 along the duct: a shop's set, so that
    // the job-spec check and the sketches agree on which items take it.
    Exec("UPDATE 仕様_補強設定 SET 仕様名 = '補強A', [横補強　低圧] = 750, [横補強　高圧] = 750, [横補強　間隔] = 1000 "
         "WHERE rowid = 1");
    Exec("UPDATE 仕様_ｱﾝｸﾞﾙ設定 SET 仕様名 = 'ｱﾝｸﾞﾙA' WHERE rowid = 1");
    Exec("UPDATE 仕様_その他設定 SET 仕様名 = '標準その他', ﾀﾞｸﾄ長辺 = 1000.5 WHERE ID = 1");
    Exec("UPDATE 仕様_ﾊﾟｯｷﾝ設定 SET 仕様名 = '標準ﾊﾟｯｷﾝ', [共板　材質] = 1, [共板　ｻｲｽﾞ] = 2 WHERE ID = 1");
  }

  // What the shop's lists hold beyond the menu's shop, for the tests that enter items: the plate thicknesses and steel sizes of the entry
  // form, and seam names as the seam master names them. After Shop_Data, whose lists have replaced the shipped ones.
  static void Shop_Item_Lists() {
    db::Transaction tr(Data_Con);  // one commit, not one per statement
    const char* const lists[][4] = {
        {"ﾊｾﾞ名称", "BP", "三井", ""},
        {"板圧", "0.5", "0.6", "0.8"},
        {"ｱﾝｸﾞﾙｻｲｽﾞ", "L-25", "L-30", ""},
    };
    for (const auto& l : lists)
      for (int row = 1; row <= 3; ++row)
        Exec("UPDATE 仕様_名称 SET [" + std::string(l[0]) + "] = ? WHERE rowid = ?",
             {l[row][0] ? db::Value(l[row]) : db::Null, row});
    // The steel sizes in the order of the list, as the entry form finds them by position.
    // Consumable counts per 50 mm of side, in place of the starting ones: bolts and nuts S/50, clips S/100,
    // rivets S/10 (100) and S/25 (65).
    for (const char* t : {"Spec_ｻｲｽﾞ（BN）", "Spec_ｻｲｽﾞ（ｸﾘｯﾌﾟ）", "Spec_ｻｲｽﾞ（ﾘﾍﾞｯﾄ）", "Spec_ｻｲｽﾞ（ｽﾊﾟｲﾗﾙﾋﾞｽ）"})
      Exec(std::string("DELETE FROM [") + t + "]");
    for (int size = 100; size <= 3000; size += 50) {
      Exec("INSERT INTO [Spec_ｻｲｽﾞ（BN）] (ｻｲｽﾞ, 個数) VALUES (?, ?)", {size, size / 50.0});
      Exec("INSERT INTO [Spec_ｻｲｽﾞ（ｸﾘｯﾌﾟ）] (ｻｲｽﾞ, 個数) VALUES (?, ?)", {size, size / 100.0});
      Exec("INSERT INTO [Spec_ｻｲｽﾞ（ﾘﾍﾞｯﾄ）] (ｻｲｽﾞ, [個数(100)], [個数(65)]) VALUES (?, ?, ?)", {size, size / 10.0, size / 25.0});
    }
    // Straight ducts on 3尺 and 4尺 plates, 4尺 first.
    Exec("UPDATE 仕様_定尺設定 SET [ｻｲｽﾞ 共板] = 910, [ｻｲｽﾞ FG] = 900, 使用ﾌﾗｸﾞ = 1, 初期ﾌﾗｸﾞ = 0 WHERE 仕様名 = '3尺'");
    Exec("UPDATE 仕様_定尺設定 SET [ｻｲｽﾞ 共板] = 1210, [ｻｲｽﾞ FG] = 1200, 使用ﾌﾗｸﾞ = 1, 初期ﾌﾗｸﾞ = 1 WHERE 仕様名 = '4尺'");
    // Reinforcement kinds the take-off knows: flange frames and the side reinforcements.
    Exec("INSERT INTO Spec_補強名称 (補強ID, 補強名, 転送名称) VALUES (1, 'FG', 'FG'), (2, '四方補強', '四方'), "
         "(5, '内FG', '内FG'), (7, 'Wﾊﾞﾗ補強', 'Wﾊﾞﾗ'), (10, '縦補強', '縦')");
    // The gasket master beside its list (ｽﾎﾟﾝｼﾞ; 3t, 5t).
    Exec("INSERT INTO Spec_ﾊﾟｯｷﾝ種類 (ﾊﾟｯｷﾝ種類ＩＤ, 材質名) VALUES (1, 'ｽﾎﾟﾝｼﾞ')");
    Exec("INSERT INTO Spec_ﾊﾟｯｷﾝｻｲｽﾞ (ﾊﾟｯｷﾝｻｲｽﾞＩＤ, ｻｲｽﾞ) VALUES (1, '3t'), (2, '5t')");
    Exec("INSERT INTO Spec_補強_ｻｲｽﾞ (補強鋼材ｻｲｽﾞＩＤ, 鋼材ｻｲｽﾞ, 幅, 重量) VALUES (1, 'L-25', 25, 1.12), (2, 'L-30', 30, 1.36)");
    tr.Commit();
  }

  static int64_t Jobs() { return Data_Con.Scalar("SELECT COUNT(*) FROM Data_ﾒｲﾝ_設定").AsInt32(); }

  fs::path home;
};

}  // namespace mrx6::testing
