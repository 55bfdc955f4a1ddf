// Test fixture of the list sheets: a job with its header and the masters the lists join, helpers that
// enter square, block and round items with the rows the lists read, the date choice, and a run of the
// report with chosen boxes read back by openpyxl. Header only, for the test executable.
#pragma once
#include <map>
#include <set>
#include <string>

#include "mrx6/common/report_state.h"
#include "mrx6/common/shop_lists_fixture.h"
#include "mrx6/reports/print_dates.h"
#include "mrx6/reports/reports_fixture.h"

namespace mrx6::testing {

// A test enters items through Duct, Block_Item, Round or Flex, then calls Choose, then Run. Choose
// can select only dates the list holds at that moment, and Run itself sets no date.
class ListsTest : public ReportsTest {
 protected:
  // Both the items and Choose default to this day, so an item counts as chosen unless a test gives
  // it another date.
  static constexpr const char* Chosen = "2024-06-01";
  static constexpr const char* Other = "2024-05-01";

  void SetUp() override {
    // The base goes first: the statements below write through Data_Con, and the closing UPDATE
    // changes nothing unless the row of job exists.
    ReportsTest::SetUp();
    Replace_Shipped_Lists(Data_Con);  // the shop's names below, not the installation's
    // Each statement fixes its id and takes the name as its one parameter. The rows with id 100
    // serve the job header, whose queries join them with INNER JOIN: were one absent, the query
    // would give no row and Report_JobHeader would throw. The small ids are mostly those the item
    // helpers write. OR REPLACE overwrites a row that already holds the id, where a plain INSERT
    // would fail on a duplicate key.
    const std::pair<const char*, const char*> names[] = {
        {"INSERT INTO Spec_現場名 (物件名ID, 現場名) VALUES (100, ?)", "東病院"},
        {"INSERT INTO Spec_制限時間 (制限時間ID, 時間名称) VALUES (100, ?)", "午前"},
        {"INSERT INTO Spec_納品場所 (納品場所ID, 場所名) VALUES (100, ?)", "現場"},
        {"INSERT INTO Spec_系統名 (系統ID, 系統名) VALUES (100, ?)", "SA"},
        {"INSERT INTO Spec_ｱﾝｸﾞﾙ塗装 (ｱﾝｸﾞﾙ塗装ID, 名称) VALUES (100, ?)", "錆止め"},
        {"INSERT INTO Spec_ｼｰﾙ (ｼｰﾙＩＤ, ｼｰﾙ名称) VALUES (100, ?)", "ｼﾘｺﾝ"},
        {"INSERT INTO Spec_客先名 (客先名ID, 客先名) VALUES (100, ?)", "客"},
        {"INSERT INTO Spec_発注者名称 (発注者ID, 名称) VALUES (100, ?)", "山田"},
        {"INSERT INTO Spec_自社名 (自社名ID, 会社名) VALUES (100, ?)", "自社"},
        {"INSERT INTO [Spec_発注先（角ﾀﾞｸﾄ）] (角ﾀﾞｸﾄ発注先ID, 角ﾀﾞｸﾄ発注先名) VALUES (100, ?)", "角屋"},
        {"INSERT INTO [Spec_発注先（丸・副資材）] (丸・副資材発注先ID, 丸・副資材発注先名) VALUES (100, ?)", "丸屋"},
        {"INSERT INTO [Spec_発注先（FG）] (FG発注先ID, FG発注先名) VALUES (100, ?)", "FG屋"},
        {"INSERT INTO Spec_ﾘﾌﾞ (ﾘﾌﾞID, ﾘﾌﾞ名称) VALUES (0, ?)", "ﾘﾌﾞ無"},
        {"INSERT OR REPLACE INTO Spec_ﾀﾞｸﾄ材質 (ﾀﾞｸﾄ材質ＩＤ, 材質名) VALUES (1, ?)", "亜鉛"},
        {"INSERT INTO Spec_消耗品材質 (消耗品材質ＩＤ, 材質名) VALUES (1, ?)", "ﾕﾆｸﾛ"},
        {"INSERT OR REPLACE INTO [Spec_形状名（ﾌﾞﾛｯｸ）] (ﾌﾞﾛｯｸ名ID, ﾌﾞﾛｯｸ名称) VALUES (1, ?)", "角ﾌﾞﾛｯｸ_直管"},
        {"INSERT OR REPLACE INTO [Spec_形状名（ﾌﾞﾛｯｸ）] (ﾌﾞﾛｯｸ名ID, ﾌﾞﾛｯｸ名称) VALUES (2, ?)", "角ﾌﾞﾛｯｸ_S管"},
        {"INSERT OR REPLACE INTO Spec_ﾌﾟﾗｽﾞﾏ_直板寸法 ([直管ｻｲｽﾞ・板寸法ID], 板寸法名称) VALUES (0, ?)", "なし"},
        {"INSERT INTO Spec_ﾌﾟﾗｽﾞﾏ_短管最小寸法 (短管最小寸法ID, ｻｲｽﾞ) VALUES (1, ?)", "300"},
        {"INSERT INTO Spec_ﾌﾟﾗｽﾞﾏ_ﾀﾞｸﾄ伸び設定 (ﾀﾞｸﾄ伸び設定ID, 長さ) VALUES (1, ?)", "50"},
        {"INSERT OR REPLACE INTO [Spec_形状名（丸副）] (形状名ID, 形状名) VALUES (1, ?)", "丸T管"},
        {"INSERT OR REPLACE INTO [Spec_形状名（丸副）] (形状名ID, 形状名) VALUES (2, ?)", "丸S管"},
        {"INSERT OR REPLACE INTO [Spec_形状名（丸副）] (形状名ID, 形状名) VALUES (3, ?)", "ﾌﾚｷ"},
        {"INSERT OR REPLACE INTO [Spec_形状名（丸副）] (形状名ID, 形状名) VALUES (4, ?)", "丸ｴﾙﾎﾞ_内繋ぎ"},
        {"INSERT OR REPLACE INTO [Spec_形状名（丸副）] (形状名ID, 形状名) VALUES (5, ?)", "丸ﾋﾟﾝｷｰ管ﾃﾞﾌｫﾙﾄ型"},
        {"INSERT OR REPLACE INTO Spec_丸工法 (丸工法ID, 工法名) VALUES (0, ?)", "なし"},
        {"INSERT OR REPLACE INTO Spec_丸工法 (丸工法ID, 工法名) VALUES (1, ?)", "差込"},
        {"INSERT OR REPLACE INTO Spec_丸工法 (丸工法ID, 工法名) VALUES (2, ?)", "ﾌﾗﾝｼﾞ"},
        {"INSERT OR REPLACE INTO Spec_丸工法 (丸工法ID, 工法名) VALUES (3, ?)", "ﾊﾞﾝﾄﾞ"},
        {"INSERT INTO Spec_ﾌﾚｷ種類名 (ﾌﾚｷ種類ID, ﾌﾚｷ種類名) VALUES (1, ?)", "ｱﾙﾐ"},
        {"INSERT INTO Spec_ﾊﾟｯｷﾝ種類 (ﾊﾟｯｷﾝ種類ＩＤ, 材質名) VALUES (1, ?)", "ｽﾎﾟﾝｼﾞ"},
        {"INSERT INTO Spec_ﾊﾟｯｷﾝｻｲｽﾞ (ﾊﾟｯｷﾝｻｲｽﾞＩＤ, ｻｲｽﾞ) VALUES (1, ?)", "3×15"},
    };
    for (const auto& [sql, name] : names) Data_Con.Execute(sql, {name});
    // The values avoid the header's markers for unset fields ("-" and "なし"), so none is skipped on
    // that account. With all three seal flags true the seal place reads "全周", and the curing flag
    // gives "養生あり".
    Data_Con.Execute(
        "UPDATE Data_ﾒｲﾝ_設定 SET 物件No = 'J-7', 階 = '3F', 物件名ID = 100, 納期時間ID = 100, 納期場所ID = 100, "
        "系統ID = 100, ｱﾝｸﾞﾙ塗装ID = 100, ｼｰﾙ材質ID = 100, 客先名ID = 100, 発注者ID = 100, 自社名ID = 100, "
        "角ﾀﾞｸﾄ発注先ID = 100, [丸・副資材発注先ID] = 100, FG発注先ID = 100, 消耗品材質ID = 1, 日付 = '2024-05-01', "
        "養生ID = ?, [ｼｰﾙ場所(ﾊｾﾞ)] = ?, [ｼｰﾙ場所(ｱﾝｸﾞﾙ)] = ?, [ｼｰﾙ場所(ﾘﾍﾞｯﾄ)] = ? WHERE ﾃﾞｰﾀＩＤ = ?",
        {true, true, true, true, job});
  }

  // A square item with its area, joint, size, development-settings and consumables rows.
  struct Duct_Item {
    const char* date = Chosen;
    int16_t shape = 1;  // 定尺
    const char* no1 = "A";
    double no2 = 1;
    double quantity = 1;
    int16_t thickness = 1;
    double area = 1.25, plasma = 1.5;
    double block = 0;
    int16_t joint1 = 1, joint2 = 2;  // 共板, FG
    int16_t plate_taking = 1;
  };
  // Writes the parent row first, because the four rows after it carry its id in 入力ＩＤ. Material 1
  // and rib 0 are fixed and match the names "亜鉛" and "ﾘﾌﾞ無" entered in SetUp.
  double Duct(const Duct_Item& d) {
    Data_Con.Execute(
        "INSERT INTO Data_角_単体設定 (ﾃﾞｰﾀＩＤ, 形状名ID, ﾀﾞｸﾄ材質ＩＤ, 板厚ＩＤ1, 数量, ﾊｾﾞＩＤ, ﾘﾌﾞＩＤ, 単品番号1, 単品番号2, "
        "ﾌﾞﾛｯｸID, 入力日付) VALUES (?, ?, 1, ?, ?, 1, 0, ?, ?, ?, ?)",
        {job, d.shape, d.thickness, d.quantity, d.no1, d.no2, d.block, d.date});
    // Read before the next INSERT, which would put its own row id in place of this one.
    const double id = static_cast<double>(Data_Con.LastInsertId());
    Data_Con.Execute("INSERT INTO Data_角_㎡数 (入力ＩＤ, ㎡数, ﾌﾟﾗｽﾞﾏ㎡数) VALUES (?, ?, ?)", {id, d.area, d.plasma});
    Data_Con.Execute("INSERT INTO Data_角_接続口 (入力ＩＤ, [1工法ID], [2工法ID]) VALUES (?, ?, ?)", {id, d.joint1, d.joint2});
    Data_Con.Execute("INSERT INTO Data_角_ｻｲｽﾞ (入力ＩＤ, W1, H1, L1) VALUES (?, 500, 300, 1820)", {id});
    Data_Con.Execute("INSERT INTO Data_角_展開設定 (入力ＩＤ, 定尺板取り) VALUES (?, ?)", {id, d.plate_taking});
    return id;
  }

  // A block item with its sizes (W1, H1, R1, F1, F2, F3, θ) and, unless left out, its settings.
  double Block_Item(const char* date, int16_t kind, const char* no1, double no2, int16_t joint = 1,
                    bool settings = true, double quantity = 1) {
    // The kind picks a name entered in SetUp: 1 is "角ﾌﾞﾛｯｸ_直管", 2 is "角ﾌﾞﾛｯｸ_S管". Both get the
    // same sizes, whether or not the shape uses them all.
    Data_Con.Execute(
        "INSERT INTO Data_ﾌﾞﾛｯｸ_単体設定 (ﾃﾞｰﾀID, ﾌﾞﾛｯｸ名ID, 単品No1, 単品No2, ﾊｾﾞID, 材質ID, 板厚ID, 数量, ﾘﾌﾞID, 入力日付) "
        "VALUES (?, ?, ?, ?, 1, 1, 2, ?, 0, ?)",
        {job, kind, no1, no2, quantity, date});
    const double id = static_cast<double>(Data_Con.LastInsertId());
    Data_Con.Execute(
        "INSERT INTO Data_ﾌﾞﾛｯｸ_ｻｲｽﾞ (ﾌﾞﾛｯｸ入力ID, W1, H1, R1, F1, F2, F3, Sita) VALUES (?, 600, 400, 150, 800, 300, 0, 45)",
        {id});
    // The joint is stored only in this row, so with settings false the joint argument has no
    // effect. Ids 1 and 1 stand for the minimum length "300" and the stretch "50" of SetUp.
    if (settings)
      Data_Con.Execute(
          "INSERT INTO Data_ﾌﾞﾛｯｸ_ﾌﾟﾗｽﾞﾏ (ﾌﾞﾛｯｸ入力ID, [直管ｻｲｽﾞ・板寸法ID], [直管ｻｲｽﾞ・ｻｲｽﾞ], 短管最小寸法ID, ﾀﾞｸﾄ伸び設定ID, "
          "接合設定工法ID, 接合設定ｻｲｽﾞID, 接合設定材質ID) VALUES (?, 0, 1820, 1, 1, ?, 0, 0)",
          {id, joint});
    return id;
  }

  // A round item with its sizes and joints; material 0 ("なし") makes it a secondary material.
  struct Round_Item {
    const char* date = Chosen;
    // An id of Spec_形状名（丸副）: 1 "丸T管", 2 "丸S管", 4 "丸ｴﾙﾎﾞ_内繋ぎ", 5 "丸ﾋﾟﾝｷｰ管ﾃﾞﾌｫﾙﾄ型". Id 3, "ﾌﾚｷ", is
    // entered through Flex.
    int16_t name = 1;
    int16_t material = 1;
    double quantity = 1;
    double c1 = 200, c2 = 0, c3 = 0, c4 = 0, l1 = 0, f1 = 0;
    // Ids of Spec_丸工法, one for each of C1 to C4: 0 "なし", 1 "差込", 2 "ﾌﾗﾝｼﾞ", 3 "ﾊﾞﾝﾄﾞ". So c4 = 100
    // with j4 = 2 is a fourth opening of 100 joined by flange.
    int16_t j1 = 1, j2 = 1, j3 = 0, j4 = 0;
  };
  double Round(const Round_Item& r) {
    Data_Con.Execute(
        "INSERT INTO Data_丸副_単体設定 (ﾃﾞｰﾀID, 丸副名ID, 形状種類, 鉄板材質, 鉄板寸度, 数量, 入力日付) "
        "VALUES (?, ?, 1, ?, 1, ?, ?)",
        {job, r.name, r.material, r.quantity, r.date});
    const double id = static_cast<double>(Data_Con.LastInsertId());
    Data_Con.Execute("INSERT INTO Data_丸副_ｻｲｽﾞ (丸副入力ID, C1, C2, C3, C4, L1, F1) VALUES (?, ?, ?, ?, ?, ?, ?)",
                     {id, r.c1, r.c2, r.c3, r.c4, r.l1, r.f1});
    Data_Con.Execute("INSERT INTO Data_丸副_接続口 (丸副入力ID, C1工法, C2工法, C3工法, C4工法) VALUES (?, ?, ?, ?, ?)",
                     {id, r.j1, r.j2, r.j3, r.j4});
    return id;
  }
  // Unlike Round, this adds no size or joint row: the length and the kind "ｱﾙﾐ" (id 1) stand in
  // Data_丸副_ﾌﾚｷ, and material is 0.
  double Flex(const char* date, double length, double quantity = 1) {
    Data_Con.Execute(
        "INSERT INTO Data_丸副_単体設定 (ﾃﾞｰﾀID, 丸副名ID, 形状種類, 鉄板材質, 数量, 入力日付) VALUES (?, 3, 2, 0, ?, ?)",
        {job, quantity, date});
    const double id = static_cast<double>(Data_Con.LastInsertId());
    Data_Con.Execute("INSERT INTO Data_丸副_ﾌﾚｷ (丸副入力ID, ﾌﾚｷ種類ID, 長さ) VALUES (?, 1, ?)", {id, length});
    return id;
  }

  // The date list rebuilt as the menu does, with exactly the dates given chosen.
  void Choose(const std::set<std::string>& dates = {Chosen}) {
    Print_Date_Make();
    vb::ListBox& list = Print_F->PrintList_Data;
    // The list counts from 0 and Print_DateFlags from 1, so entry 0 belongs to flag 1. Cutting the
    // date to ten characters lets "2024-06-01 13:45:00" match "2024-06-01". Entries not asked for
    // are set to false, which clears an earlier selection; an empty set clears them all.
    for (int16_t i = 0; i < list.ListCount(); ++i)
      list.SetSelected(i, dates.count(Print_DateFlags[static_cast<size_t>(i) + 1].date.substr(0, 10)) > 0);
    // Comes after the loop, so that it meets the finished selection.
    Print_DateFlags_Read();
  }

  // A run with the boxes ticked; the workbook read back by openpyxl. The message shown is kept.
  std::map<std::string, std::string> Run(std::initializer_list<int16_t> boxes) {
    // All twelve boxes are cleared first, so a second Run in one test does not inherit the boxes
    // of the first.
    for (int16_t i = 0; i <= 11; ++i) Print_F->CBox_Print[i].Value = vb::vbUnchecked;
    for (int16_t b : boxes) Print_F->CBox_Print[b].Value = vb::vbChecked;
    // The answer must be ready before Print_Make, which may show its message while it runs.
    dialogs.Answer(vb::vbOK);
    Print_Make(0);
    // With several prompts the last one is kept; the test for an empty transcript guards back(),
    // which needs an element.
    message = dialogs.Transcript().empty() ? "" : dialogs.Transcript().back().prompt;
    // Keys join sheet and cell, as in "ﾌﾗﾝｼﾞﾘｽﾄ!D3.format" for a cell's number format.
    return sheet::testing::ReadBack(Book());
  }

  std::string message;
};

}  // namespace mrx6::testing
