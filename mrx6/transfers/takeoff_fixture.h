// Test fixture of the take-off transfer: a fresh Data.mdb with the take-off's tables and conversion rows
// as the update tool leaves them, the program's installer of the job selection, and helpers that write
// the shop's jobs, items and master rows the take-off reads. Header only, for the transfer tests.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "mrx6/common/current_job.h"
#include "mrx6/common/job_data_fixture.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/transfers/job_select.h"
#include "mrx6/transfers/takeoff_build.h"
#include "mrx6/transfers/transfers_state_reset.h"
#include "platform/db/recordset.h"

namespace mrx6::testing {

class TakeoffTest : public JobDataTest {
 protected:
  void Reset_Tested_State() override { Reset_Transfers_State(); }

  void SetUp() override {
    JobDataTest::SetUp();
    Job_Select_Install();
    // The take-off reads the shapes' rows from the families' descriptors, as the start-up registers them.
    Register_Shape_Families(MRX6_Catalogue());
    Date_Today = [] { return std::string("2024-09-30"); };
    db::Transaction tr(Data_Con);  // the starting rows in one commit
    // The names every listed job refers to: system 1, client 1, 仕様 set 1.
    Exec("INSERT OR REPLACE INTO Spec_系統名 (系統ID, 系統名) VALUES (1, 'SA')");
    Exec("INSERT OR REPLACE INTO Spec_客先名 (客先名ID, 客先名) VALUES (1, '山田設備')");
    Exec("INSERT OR REPLACE INTO 仕様_総合設定 (ID, 仕様名) VALUES (1, '標準仕様')");
    // The take-off's own system row, with blanks round its words.
    Exec("DELETE FROM 拾い転送_系統変換 WHERE ＩＤ = 1");
    Exec("INSERT INTO 拾い転送_系統変換 (ＩＤ, 系統名, 拾い系統名, 板厚基準) VALUES (1, 'SA', ' 給気 ', ' 低圧 ')");
    tr.Commit();
  }

  static void Exec(const std::string& sql, const std::vector<db::Value>& params = {}) { Data_Con.Execute(sql, params); }

  // A job of the listed names with its site, number, floor and date ("yyyy-mm-dd"); `id` 0 takes the
  // counter.
  static double New_Job(double id, const std::string& site, const std::string& number = "J-1",
                        const std::string& floor = "3F", const std::string& date = "2024-09-30") {
    db::Transaction tr(Data_Con);
    Exec("INSERT INTO Spec_現場名 (現場名) VALUES (?)", {site});
    const double site_id = static_cast<double>(Data_Con.LastInsertId());
    const db::Value key = id == 0 ? db::Null : db::Value(id);
    Exec("INSERT INTO Data_ﾒｲﾝ_設定 (ﾃﾞｰﾀＩＤ, 物件No, 階, 日付, 物件名ID, 系統ID, 客先名ID, 仕様ID) VALUES (?, ?, ?, ?, ?, 1, 1, 1)",
         {key, number, floor, date, site_id});
    const double job = static_cast<double>(Data_Con.LastInsertId());
    tr.Commit();
    return job;
  }
  // The jobs the take-off form was opened for, in the order of the choice.
  static void Chosen(const std::vector<double>& jobs) {
    db::Transaction tr(Data_Con);
    Exec("DELETE FROM 拾い転送_選択物件");
    for (std::size_t k = 0; k < jobs.size(); ++k)
      Exec("INSERT INTO 拾い転送_選択物件 (選択物件ID, 順番) VALUES (?, ?)", {jobs[k], static_cast<double>(k + 1)});
    tr.Commit();
  }

  // A square shape of its own with its take-off conversion: the converted name, class, size pattern and
  // quantity label as the conversion table holds them.
  static double Square_Shape(const std::string& name, const db::Value& converted, const std::string& kind = "角ダクト",
                             const std::string& sizes = "特殊", const std::string& shown = "本数") {
    db::Transaction tr(Data_Con);
    db::Value id = Data_Con.Scalar("SELECT 形状名ID FROM [Spec_形状名（角）] WHERE 形状名 = ?", {name});
    if (id.IsNull()) {
      id = Data_Con.Scalar("SELECT MAX(形状名ID) + 1 FROM [Spec_形状名（角）]").AsDouble(1);
      Exec("INSERT INTO [Spec_形状名（角）] (形状名ID, 形状名, 展開ﾌﾗｸﾞ) VALUES (?, ?, -1)", {id, name});
    }
    Exec("DELETE FROM 拾い転送_形状名称変換 WHERE 形状名ＩＤ = ?", {id});
    Exec("INSERT INTO 拾い転送_形状名称変換 (形状名ＩＤ, 形状名, 変更形状名, 形状分類名, サイズ表示, 数量表示) VALUES (?, ?, ?, ?, ?, ?)",
         {id, name, converted, kind, sizes, shown});
    tr.Commit();
    return id.AsDouble();
  }
  // A master row of one id, put in place of what the file holds under that id.
  static void Master(const std::string& table, const std::string& key, double id, const std::string& column,
                     const db::Value& value) {
    db::Transaction tr(Data_Con);
    Exec("DELETE FROM " + table + " WHERE " + key + " = ?", {id});
    Exec("INSERT INTO " + table + " (" + key + ", " + column + ") VALUES (?, ?)", {id, value});
    tr.Commit();
  }

  // The row of 拾い転送_Base made from the item (入力ID as the builder stores it).
  struct Row {
    db::Recordset rs;
    db::Field operator[](const char* c) { return rs[c]; }
    db::Field operator[](int c) { return rs[c]; }
  };
  static std::unique_ptr<Row> Base_Row(double input_id) {
    auto r = std::make_unique<Row>();
    r->rs.Open(Data_Con, "SELECT * FROM 拾い転送_Base WHERE 入力ＩＤ = ?", {input_id});
    return r;
  }
  // The build as the form's load runs it; it must succeed without a word to the user.
  void Build() {
    const std::size_t shown = dialogs.Transcript().size();
    ASSERT_TRUE(Takeoff_Make_Rows());
    ASSERT_EQ(dialogs.Transcript().size(), shown);
  }
  // サイズ1 to サイズ4 of the row (positions 22 to 25): the values given, empty where none is.
  static void Expect_Sizes(Row& r, const std::array<std::optional<double>, 4>& sizes) {
    for (int k = 0; k < 4; ++k) {
      const db::Value v = r[22 + k].Get();
      if (sizes[static_cast<std::size_t>(k)])
        EXPECT_EQ(v.AsDouble(-1), *sizes[static_cast<std::size_t>(k)]) << "サイズ" << k + 1;
      else
        EXPECT_TRUE(v.IsNull()) << "サイズ" << k + 1;
    }
  }
  static int64_t Base_Rows() { return Data_Con.Scalar("SELECT COUNT(*) FROM 拾い転送_Base").AsInt32(); }
};

}  // namespace mrx6::testing
