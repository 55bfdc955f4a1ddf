// Test fixture of the job database layer's deletion, copy and item-number tests: a home folder of its
// own under the test output, a fresh Data.mdb in the default data folder opened on Data_Con, the
// Japanese messages, and a scripted dialog host. Rows are written with small helpers that return the
// new counter. Header only, for the test executable.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "mrx6/common/common_state_reset.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/data_copy.h"
#include "mrx6/common/data_folders.h"
#include "mrx6/common/data_schema.h"
#include "mrx6/common/new_databases_fixture.h"
#include "mrx6/common/item_delete.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/tenkai_store.h"
#include "mrx6/common/ui_language.h"
#include "platform/db/connection.h"
#include "platform/files/test_folder.h"
#include "platform/forms/forms_fixture.h"

namespace mrx6::testing {

class JobDataTest : public vb::FormsTest {
 protected:
  // Every library the test program links back to its start; a fixture of a later library resets its own.
  virtual void Reset_Tested_State() { Reset_Common_State(); }

  void SetUp() override {
    dir = vb::testing::FreshTestFolder();
    home = dir / "home";
    std::filesystem::create_directories(home);
    setenv("HELMCAM_HOME", home.c_str(), 1);
    Reset_Tested_State();
    Lang_Init();
    Data_Folder = Default_Data_Folder();
    Data_DBName = "Data.mdb";
    Tenkai_Folder = Default_Tenkai_Folder();
    Tenkai_DBName = "展開Data.mdb";
    std::filesystem::create_directories(Data_Folder);
    New_Database(std::filesystem::path(Data_Folder) / "Data.mdb");
    Data_Con.Open(std::filesystem::path(Data_Folder) / "Data.mdb");
  }
  // The job database a test starts from: a new Data.mdb; a fixture may start from one of its own.
  virtual void New_Database(const std::filesystem::path& file) { New_DataMdb(file); }
  void TearDown() override {
    Reset_Tested_State();
    FormsTest::TearDown();
    unsetenv("HELMCAM_HOME");
  }

  // A job header row; returns its ﾃﾞｰﾀＩＤ.
  double Job(db::Connection& con = Data_Con) {
    con.Execute("INSERT INTO Data_ﾒｲﾝ_設定 (物件No) VALUES (?)", {"J"});
    return static_cast<double>(con.LastInsertId());
  }
  // A square item with one row in each of its eight part tables; returns its 入力ＩＤ.
  double Kaku(double job, double related = 0, double block = 0, const char* nbr1 = "SA", const char* nbr2 = "1") {
    db::Transaction tr(Data_Con);  // the item's rows in one commit
    Data_Con.Execute("INSERT INTO Data_角_単体設定 (ﾃﾞｰﾀＩＤ, 関連No, ﾌﾞﾛｯｸID, 単品番号1, 単品番号2) VALUES (?, ?, ?, ?, ?)",
                     {job, related, block, nbr1, nbr2});
    const double id = static_cast<double>(Data_Con.LastInsertId());
    for (const char* t : kKakuParts) Data_Con.Execute(std::string("INSERT INTO ") + t + " (入力ＩＤ) VALUES (?)", {id});
    tr.Commit();
    return id;
  }
  // A round or secondary item with a row in each of its nine part tables; returns its 丸副入力ID.
  double Maru(double job, double name_id = 1, const char* nbr1 = "SA", double nbr2 = 1) {
    db::Transaction tr(Data_Con);
    Data_Con.Execute("INSERT INTO Data_丸副_単体設定 (ﾃﾞｰﾀID, 丸副名ID, 単品No1, 単品No2) VALUES (?, ?, ?, ?)",
                     {job, name_id, nbr1, nbr2});
    const double id = static_cast<double>(Data_Con.LastInsertId());
    for (const char* t : kMaruParts) Data_Con.Execute(std::string("INSERT INTO ") + t + " (丸副入力ID) VALUES (?)", {id});
    for (const char* t : {"Data_丸副_消耗品関連", "Data_丸副_補強"})
      Data_Con.Execute(std::string("INSERT INTO ") + t + " (入力ID) VALUES (?)", {id});
    tr.Commit();
    return id;
  }
  // A block item with a row in each of its two part tables; returns its ﾌﾞﾛｯｸ入力ID.
  double Block(double job, const char* nbr1 = "SA", double nbr2 = 1) {
    db::Transaction tr(Data_Con);
    Data_Con.Execute("INSERT INTO Data_ﾌﾞﾛｯｸ_単体設定 (ﾃﾞｰﾀID, 単品No1, 単品No2) VALUES (?, ?, ?)", {job, nbr1, nbr2});
    const double id = static_cast<double>(Data_Con.LastInsertId());
    for (const char* t : {"Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ", "Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ"})
      Data_Con.Execute(std::string("INSERT INTO ") + t + " (ﾌﾞﾛｯｸ入力ID) VALUES (?)", {id});
    tr.Commit();
    return id;
  }

  // Rows of `table` whose `column` holds the value.
  static int64_t Count(const std::string& table, const std::string& column, double value,
                       db::Connection& con = Data_Con) {
    return con.Scalar("SELECT COUNT(*) FROM " + table + " WHERE " + column + " = ?", {value}).AsInt32();
  }
  static int64_t Count(const std::string& table, db::Connection& con = Data_Con) {
    return con.Scalar("SELECT COUNT(*) FROM " + table).AsInt32();
  }
  // Rows of a square item in each of its nine tables, in table order.
  static std::vector<int64_t> KakuRows(double id, db::Connection& con = Data_Con) {
    std::vector<int64_t> n{Count("Data_角_単体設定", "入力ＩＤ", id, con)};
    for (const char* t : kKakuParts) n.push_back(Count(t, "入力ＩＤ", id, con));
    return n;
  }
  static std::vector<int64_t> MaruRows(double id, db::Connection& con = Data_Con) {
    std::vector<int64_t> n{Count("Data_丸副_単体設定", "丸副入力ID", id, con)};
    for (const char* t : kMaruParts) n.push_back(Count(t, "丸副入力ID", id, con));
    for (const char* t : {"Data_丸副_消耗品関連", "Data_丸副_補強"}) n.push_back(Count(t, "入力ID", id, con));
    return n;
  }
  static std::vector<int64_t> BlockRows(double id, db::Connection& con = Data_Con) {
    return {Count("Data_ﾌﾞﾛｯｸ_単体設定", "ﾌﾞﾛｯｸ入力ID", id, con), Count("Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ", "ﾌﾞﾛｯｸ入力ID", id, con),
            Count("Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ", "ﾌﾞﾛｯｸ入力ID", id, con)};
  }

  static constexpr const char* kKakuParts[] = {"Data_角_ｻｲｽﾞ", "Data_角_接続口", "Data_角_補強", "Data_角_天平地平",
                                               "Data_角_㎡数", "Data_角_消耗品関連", "Data_角_開口", "Data_角_展開設定"};
  static constexpr const char* kMaruParts[] = {"Data_丸副_接続口", "Data_丸副_ｻｲｽﾞ", "Data_丸副_ｷｬﾝﾊﾞｽ", "Data_丸副_ﾌｰﾄﾞ",
                                               "Data_丸副_ﾌﾚｷ", "Data_丸副_金網", "Data_丸副_ﾌﾗﾝｼﾞ類"};
  const std::vector<int64_t> kAll9 = std::vector<int64_t>(9, 1);
  const std::vector<int64_t> kNone9 = std::vector<int64_t>(9, 0);

  std::filesystem::path dir, home;
};

}  // namespace mrx6::testing
