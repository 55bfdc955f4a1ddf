// Test fixture of the square single-item sheet and the summary sheet: the report fixture with a job
// header, the name rows the items point at, and a helper that stores a square item with all its rows.
// Header only, for the test executable.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "mrx6/common/shop_lists_fixture.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/forms/entry_sizes.h"
#include "mrx6/reports/print_dates.h"
#include "mrx6/reports/reports_fixture.h"
#include "platform/process/launch.h"

namespace mrx6::testing {

// One stored square item. Ids point at the name rows the fixture makes (see SetUp).
struct Square_Item {
  const char* shape = "ｴﾙﾎﾞ";
  const char* number1 = "SA";
  double number2 = 1;
  const char* date = "2024-05-02";
  double quantity = 1;
  double area = 1, plasma = 1;
  int material = 1;                 // Spec_ﾀﾞｸﾄ材質: 1 SGCC, 2 SUS304
  int thickness[3] = {1, 0, 0};     // Spec_板厚 ids: 1 "0.5", 2 "0.6", 7 "1.6"
  int seam = 1, inner_seam = 0;     // Spec_ﾊｾﾞ: 0 なし, 1 BP, 2 三井
  int rib = 0;                      // Spec_ﾘﾌﾞ: 0 無, 1 有
  int lining = 0;                   // Spec_内貼: 0 なし, 1 25t
  int divisions = 1;
  double block = 0;
  bool yoko = false, tate = false, openings = false;
  int yoko_name = 0;                // Spec_補強名称: 1 四方補強
  int tate_count = 0, tate_first = 0;
  int joints[4] = {2, 2, 0, 0};     // Spec_工法 ids: 1 共板, 2 FG, 8 ﾄﾞﾝ付共板
  int steel[4] = {0, 0, 0, 0};      // Spec_補強_材質: 0 なし, 1 SS400, 2 SUS
  int steel_size[4] = {0, 0, 0, 0}; // Spec_補強_ｻｲｽﾞ: 0 none, 101 3*25, 102 3*40
  bool closed[4] = {false, false, false, false};
  int tenchi[4] = {0, 0, 0, 0};     // Spec_天平地平 ids: 4 地上り, 5 地下り
  double tenchi_size[4] = {0, 0, 0, 0};
  std::map<std::string, double> sizes;  // Data_角_ｻｲｽﾞ columns by name
  int plate_plan = 0;               // 定尺板取り
  int thickness_id_for_summary = 0;  // when not 0, 板厚ＩＤ1 instead of thickness[0]
};

class SquareSheetsTest : public ReportsTest {
 protected:
  void SetUp() override {
    ReportsTest::SetUp();
    Entry_Sizes_Hand();
    Replace_Shipped_Lists(Data_Con);  // the shop's names below (and a derived fixture's), not the installation's
    const std::pair<const char*, std::vector<db::Value>> rows[] = {
        {"INSERT INTO Spec_現場名 (物件名ID, 現場名) VALUES (?, ?)", {100, "東病院"}},
        {"INSERT INTO Spec_制限時間 (制限時間ID, 時間名称) VALUES (?, ?)", {100, "午前"}},
        {"INSERT INTO Spec_納品場所 (納品場所ID, 場所名) VALUES (?, ?)", {100, "現場"}},
        {"INSERT INTO Spec_系統名 (系統ID, 系統名) VALUES (?, ?)", {100, "SA-1"}},
        {"INSERT INTO Spec_ｱﾝｸﾞﾙ塗装 (ｱﾝｸﾞﾙ塗装ID, 名称) VALUES (?, ?)", {100, "錆止め"}},
        {"INSERT INTO Spec_ｼｰﾙ (ｼｰﾙＩＤ, ｼｰﾙ名称) VALUES (?, ?)", {100, "ｼﾘｺﾝ"}},
        {"INSERT INTO Spec_客先名 (客先名ID, 客先名) VALUES (?, ?)", {100, "客"}},
        {"INSERT INTO Spec_発注者名称 (発注者ID, 名称) VALUES (?, ?)", {100, "山田"}},
        {"INSERT INTO Spec_自社名 (自社名ID, 会社名) VALUES (?, ?)", {100, "自社"}},
        {"INSERT INTO [Spec_発注先（角ﾀﾞｸﾄ）] (角ﾀﾞｸﾄ発注先ID, 角ﾀﾞｸﾄ発注先名) VALUES (?, ?)", {100, "角屋"}},
        {"INSERT INTO [Spec_発注先（丸・副資材）] (丸・副資材発注先ID, 丸・副資材発注先名) VALUES (?, ?)", {100, "丸屋"}},
        {"INSERT INTO [Spec_発注先（FG）] (FG発注先ID, FG発注先名) VALUES (?, ?)", {100, "FG屋"}},
        {"INSERT OR REPLACE INTO Spec_ﾀﾞｸﾄ材質 (ﾀﾞｸﾄ材質ＩＤ, 材質名) VALUES (?, ?)", {1, "SGCC"}},
        {"INSERT OR REPLACE INTO Spec_ﾀﾞｸﾄ材質 (ﾀﾞｸﾄ材質ＩＤ, 材質名) VALUES (?, ?)", {2, "SUS304"}},
        {"INSERT INTO Spec_ﾘﾌﾞ (ﾘﾌﾞID, ﾘﾌﾞ名称) VALUES (?, ?)", {0, "無"}},
        {"INSERT INTO Spec_ﾘﾌﾞ (ﾘﾌﾞID, ﾘﾌﾞ名称) VALUES (?, ?)", {1, "有"}},
        {"INSERT INTO Spec_補強名称 (補強ID, 補強名, 転送名称) VALUES (?, ?, ?)", {1, "四方補強", "四方"}},
        {"INSERT INTO Spec_補強_材質 (補強材質ＩＤ, 材質名) VALUES (?, ?)", {1, "SS400"}},
        {"INSERT INTO Spec_補強_材質 (補強材質ＩＤ, 材質名) VALUES (?, ?)", {2, "SUS"}},
        {"INSERT OR REPLACE INTO Spec_補強_ｻｲｽﾞ (補強鋼材ｻｲｽﾞＩＤ, 鋼材ｻｲｽﾞ) VALUES (?, ?)", {101, "3*25"}},
        {"INSERT OR REPLACE INTO Spec_補強_ｻｲｽﾞ (補強鋼材ｻｲｽﾞＩＤ, 鋼材ｻｲｽﾞ) VALUES (?, ?)", {102, "3*40"}},
    };
    for (const auto& [sql, values] : rows) Data_Con.Execute(sql, values);
    Job_Header(job);
    TenkaiSet_TyokkanItaToriKeijo("LOAD");
  }

  void Job_Header(double of_job, const char* number = "J-100", const char* floor = "3F") {
    Data_Con.Execute(
        "UPDATE Data_ﾒｲﾝ_設定 SET 物件No = ?, 階 = ?, 物件名ID = 100, 納期時間ID = 100, 納期場所ID = 100, "
        "系統ID = 100, ｱﾝｸﾞﾙ塗装ID = 100, ｼｰﾙ材質ID = 100, 客先名ID = 100, 発注者ID = 100, 自社名ID = 100, "
        "角ﾀﾞｸﾄ発注先ID = 100, [丸・副資材発注先ID] = 100, FG発注先ID = 100, 日付 = '2024-05-01', 養生ID = 0 "
        "WHERE ﾃﾞｰﾀＩＤ = ?",
        {number, floor, of_job});
  }

  static int Shape_Id(const char* shape) {
    db::Recordset rs;
    rs.Open(Data_Con, "SELECT 形状名ID, 形状名 FROM [Spec_形状名（角）]");
    for (; !rs.Eof(); rs.MoveNext())
      if (rs[1].AsString("") == shape) return rs[0].AsInt16();
    ADD_FAILURE() << "no shape " << shape;
    return 0;
  }

  // Stores the item with its rows; `without` names a part table left without its row.
  double Store(const Square_Item& it, double of_job = 0, const char* without = "") {
    Data_Con.Execute(
        "INSERT INTO Data_角_単体設定 (ﾃﾞｰﾀＩＤ, 形状名ID, ﾀﾞｸﾄ材質ＩＤ, 板厚ＩＤ1, 板厚ＩＤ2, 板厚ＩＤ3, 開口ﾌﾗｸﾞ, 分割数, 数量, "
        "ﾊｾﾞＩＤ, 内ﾊｾﾞID, ﾘﾌﾞＩＤ, ｼｰﾙＩＤ, 内貼ID, 向きID, 単品番号1, 単品番号2, 関連No, 二又ｴﾙﾎﾞ向きID, 二又ﾌﾚ設定ID, "
        "ﾌﾞﾛｯｸID, 横補強ﾌﾗｸﾞ, 横補強名称, 縦補強ﾌﾗｸﾞ, 縦補強数, 縦補強数1, 勾配向き, 入力日付) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, 1, ?, ?, 0, 1, 0, ?, ?, ?, ?, ?, ?, 9, ?)",
        {of_job ? of_job : job, Shape_Id(it.shape), it.material,
         it.thickness_id_for_summary ? it.thickness_id_for_summary : it.thickness[0], it.thickness[1], it.thickness[2],
         it.openings, it.divisions, it.quantity, it.seam, it.inner_seam, it.rib, it.lining, it.number1, it.number2,
         it.block, it.yoko, it.yoko_name, it.tate, it.tate_count, it.tate_first, it.date});
    const double id = static_cast<double>(Data_Con.LastInsertId());
    auto part = [&](const char* table) { return std::string(without) != table; };
    if (part("Data_角_㎡数"))
      Data_Con.Execute("INSERT INTO Data_角_㎡数 (入力ＩＤ, ㎡数, ﾌﾟﾗｽﾞﾏ㎡数) VALUES (?, ?, ?)", {id, it.area, it.plasma});
    if (part("Data_角_ｻｲｽﾞ")) {
      Data_Con.Execute("INSERT INTO Data_角_ｻｲｽﾞ (入力ＩＤ) VALUES (?)", {id});
      for (const auto& [column, value] : it.sizes)
        Data_Con.Execute("UPDATE Data_角_ｻｲｽﾞ SET [" + column + "] = ? WHERE 入力ＩＤ = ?", {value, id});
    }
    if (part("Data_角_天平地平"))
      Data_Con.Execute(
          "INSERT INTO Data_角_天平地平 (入力ＩＤ, [天平地平（W1)], [天平地平（W1)ｻｲｽﾞ], [天平地平（W2)], [天平地平（W2)ｻｲｽﾞ], "
          "[天平地平（W3)], [天平地平（W3)ｻｲｽﾞ], [天平地平（W4)], [天平地平（W4)ｻｲｽﾞ]) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {id, it.tenchi[0], it.tenchi_size[0], it.tenchi[1], it.tenchi_size[1], it.tenchi[2], it.tenchi_size[2],
           it.tenchi[3], it.tenchi_size[3]});
    if (part("Data_角_接続口"))
      Data_Con.Execute(
          "INSERT INTO Data_角_接続口 (入力ＩＤ, [1工法ID], [1鋼材材質ID], [1閉止板], [2工法ID], [2鋼材材質ID], [2閉止板], "
          "[3工法ID], [3鋼材材質ID], [3閉止板], [4工法ID], [4鋼材材質ID], [4閉止板], "
          "[1鋼材ｻｲｽﾞID], [2鋼材ｻｲｽﾞID], [3鋼材ｻｲｽﾞID], [4鋼材ｻｲｽﾞID]) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
          {id, it.joints[0], it.steel[0], it.closed[0] ? -1 : 0, it.joints[1], it.steel[1], it.closed[1] ? -1 : 0,
           it.joints[2], it.steel[2], it.closed[2] ? -1 : 0, it.joints[3], it.steel[3], it.closed[3] ? -1 : 0,
           it.steel_size[0], it.steel_size[1], it.steel_size[2], it.steel_size[3]});
    if (part("Data_角_展開設定"))
      Data_Con.Execute("INSERT INTO Data_角_展開設定 (入力ＩＤ, 定尺板取り) VALUES (?, ?)", {id, it.plate_plan});
    return id;
  }

  // The report menu's date list rebuilt from the items, with the newest date alone chosen.
  void Dates() { Print_Date_Make(); }

  // Runs the report with the square sheet ticked; the completion or error message is taken.
  void Run_Square_Sheet(bool without_teisyaku = false) {
    for (int16_t i = 0; i <= 11; ++i) Print_F->CBox_Print[i].Value = i == 0 ? vb::vbChecked : vb::vbUnchecked;
    Print_F->CK_OutTei.Value = without_teisyaku ? vb::vbChecked : vb::vbUnchecked;
    dialogs.Answer(vb::vbOK);
    Print_Make(0);
  }

  std::string Last_Message() const {
    return dialogs.Transcript().empty() ? std::string() : dialogs.Transcript().back().prompt;
  }

  // Pictures of the workbook's sheets for a person to look at: LibreOffice writes a PDF, pdftoppm a PNG
  // per page, under the build folder.
  void Sheet_Pictures(const std::string& name) {
    const std::filesystem::path out = std::filesystem::current_path() / "report_sheet_pictures";
    std::filesystem::create_directories(out);
    const std::filesystem::path work = dir / "pdf";
    std::filesystem::create_directories(work);
    sheet::testing::LibreOffice(work, {"--convert-to", "pdf", "--outdir", work.string(), Book().string()});
    const std::filesystem::path pdf = work / (Book().stem().string() + ".pdf");
    if (std::filesystem::exists(pdf)) vb::RunAndRead("pdftoppm", {"-png", "-r", "60", pdf.string(), (out / name).string()});
  }
};

}  // namespace mrx6::testing
