// Test fixture of the MRX4 transfer: a home folder of its own with a fresh Data.mdb (the job database
// fixture) and every library reset, with helpers for the files of <home>/src.
#pragma once
#include <filesystem>
#include <string>

#include "mrx6/common/current_job.h"
#include "mrx6/common/job_data_fixture.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/transfers/transfer_state.h"
#include "mrx6/transfers/transfers_state_reset.h"
#include "platform/files/text_file.h"

namespace mrx6::testing {

class TransfersTest : public JobDataTest {
 protected:
  void Reset_Tested_State() override { Reset_Transfers_State(); }

  // The job of the tests: site "東京ビル", its id in Bukken_ID; the group material 1, class "1.2以下".
  void SetUp() override {
    JobDataTest::SetUp();
    db::Transaction tr(Data_Con);
    Data_Con.Execute("INSERT INTO Spec_現場名 (現場名) VALUES (?)", {"東京ビル"});
    const double site = static_cast<double>(Data_Con.LastInsertId());
    Bukken_ID = Job();
    Data_Con.Execute("UPDATE Data_ﾒｲﾝ_設定 SET 物件名ID = ? WHERE ﾃﾞｰﾀＩＤ = ?", {site, Bukken_ID});
    tr.Commit();
    mrx4::Tensou_Zai_ID = 1;
    mrx4::Tensou_Ita_Jouken = "<=5";
    // A square item's writer is chosen by its shape's descriptor rows, as the program's start-up
    // registers them.
    Register_Shape_Families(MRX6_Catalogue());
  }

  // The id of a square (round) shape name, added as developable when the master lacks it.
  static double Shape_Id(const std::string& name, bool round = false) {
    const std::string table = round ? "[Spec_形状名（丸副）]" : "[Spec_形状名（角）]";
    const db::Value id = Data_Con.Scalar("SELECT 形状名ID FROM " + table + " WHERE 形状名 = ?", {name});
    if (!id.IsNull()) {
      if (!round) Data_Con.Execute("UPDATE " + table + " SET 展開ﾌﾗｸﾞ = -1 WHERE 形状名 = ?", {name});
      return id.AsDouble();
    }
    const double next = Data_Con.Scalar("SELECT MAX(形状名ID) + 1 FROM " + table).AsDouble(1);
    Data_Con.Execute("INSERT INTO " + table + (round ? " (形状名ID, 形状名) VALUES (?, ?)" : " (形状名ID, 形状名, 展開ﾌﾗｸﾞ) VALUES (?, ?, -1)"),
                     {next, name});
    return next;
  }

  // A square item of the group with one row in each part table and no opening; `id` 0 takes the counter.
  double Square(const std::string& shape, double id = 0, const char* nbr1 = "SA", double nbr2 = 1) {
    db::Transaction tr(Data_Con);  // the item's rows in one commit
    if (id == 0) {
      id = Kaku(Bukken_ID, 0, 0, nbr1, "0");
    } else {
      Data_Con.Execute("INSERT INTO Data_角_単体設定 (入力ＩＤ, ﾃﾞｰﾀＩＤ, 単品番号1) VALUES (?, ?, ?)", {id, Bukken_ID, nbr1});
      for (const char* t : kKakuParts) Data_Con.Execute(std::string("INSERT INTO ") + t + " (入力ＩＤ) VALUES (?)", {id});
    }
    Data_Con.Execute("DELETE FROM Data_角_開口 WHERE 入力ＩＤ = ?", {id});
    Data_Con.Execute("UPDATE Data_角_単体設定 SET 形状名ID = ?, ﾀﾞｸﾄ材質ＩＤ = 1, 板厚ＩＤ1 = 2, 数量 = 1, 単品番号2 = ?, ﾊｾﾞＩＤ = 1 "
                     "WHERE 入力ＩＤ = ?",
                     {Shape_Id(shape), nbr2, id});
    tr.Commit();
    return id;
  }
  // Sets columns of a square item's tables.
  static void Set(const std::string& table, const std::string& column, const db::Value& value, double id) {
    Data_Con.Execute("UPDATE " + table + " SET " + column + " = ? WHERE 入力ＩＤ = ?", {value, id});
  }
  static void Opening(double id, int face, double x, double y, double x2, double y2, int kind = 1, double w = 150,
                      double h = 100) {
    db::Transaction tr(Data_Con);
    Data_Con.Execute("INSERT INTO Data_角_開口 (入力ＩＤ, 開口面, 開口座標Ｘ, 開口座標Ｙ, 開口座標Ｘ2, 開口座標Ｙ2, 開口形状ID, "
                     "Ｗ（φ）ｻｲｽﾞ, Ｈｻｲｽﾞ) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {id, face, x, y, x2, y2, kind, w, h});
    Set("Data_角_単体設定", "開口ﾌﾗｸﾞ", true, id);
    tr.Commit();
  }
  // A round item of the group set up for plasma transfers.
  double Round(const std::string& shape, const char* nbr1 = "R", double nbr2 = 1) {
    db::Transaction tr(Data_Con);
    const double id = Maru(Bukken_ID, Shape_Id(shape, true), nbr1, nbr2);
    Data_Con.Execute("UPDATE Data_丸副_単体設定 SET 鉄板材質 = 1, 鉄板寸度 = 3, 数量 = 1, ﾌﾟﾗｽﾞﾏ変換設定ﾌﾗｸﾞ = -1 WHERE 丸副入力ID = ?",
                     {id});
    tr.Commit();
    return id;
  }

  std::filesystem::path Src() const { return home / "src"; }
  std::filesystem::path Masters() const { return home / "src" / "ﾏｽﾀ"; }
  static std::string Bytes(const std::filesystem::path& file) { return vb::ReadFileBytes(file); }
  static void Put(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    vb::WriteFileBytes(file, bytes);
  }
  // The 16-bit little-endian value at `offset` of the bytes.
  static int Int16_At(const std::string& bytes, std::size_t offset) {
    return static_cast<int16_t>(static_cast<uint8_t>(bytes.at(offset)) | (static_cast<uint8_t>(bytes.at(offset + 1)) << 8));
  }
};

}  // namespace mrx6::testing
