// The standard-length duct list "定尺ﾘｽﾄ": the standard-length straight ducts of the chosen dates, one
// line per duct or per block, and the totals of quantity and area.
#include <string>

#include "mrx6/common/current_job.h"
#include "mrx6/common/job_db.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/reports/report_cells.h"
#include "mrx6/reports/report_lists.h"
#include "mrx6/reports/report_rows.h"
#include "mrx6/reports/report_run.h"
#include "mrx6/reports/report_text.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr const char* Teisyaku_Sheet = "定尺ﾘｽﾄ";

constexpr const char* Teisyaku_Query =
    "SELECT Data_角_単体設定.ﾃﾞｰﾀＩＤ, Data_角_単体設定.入力ＩＤ, Data_角_単体設定.形状名ID, Data_角_単体設定.単品番号1, "
    "Data_角_単体設定.単品番号2, Spec_ﾀﾞｸﾄ材質.材質名, Spec_板厚.板厚名, Spec_ﾊｾﾞ.ﾊｾﾞ種類, Spec_ﾘﾌﾞ.ﾘﾌﾞ名称, "
    "Spec_工法.工法名 AS 工法名1, Spec_工法_1.工法名 AS 工法名2, Data_角_ｻｲｽﾞ.W1, Data_角_ｻｲｽﾞ.H1, Data_角_ｻｲｽﾞ.L1, "
    "Data_角_単体設定.数量, Data_角_㎡数.㎡数, Data_角_単体設定.ﾌﾞﾛｯｸID, 印刷_フラグ.日付フラグ "
    "FROM Data_角_単体設定 "
    "INNER JOIN Spec_ﾀﾞｸﾄ材質 ON Spec_ﾀﾞｸﾄ材質.ﾀﾞｸﾄ材質ＩＤ = Data_角_単体設定.ﾀﾞｸﾄ材質ＩＤ "
    "INNER JOIN Spec_板厚 ON Spec_板厚.板厚ＩＤ = Data_角_単体設定.板厚ＩＤ1 "
    "INNER JOIN Spec_ﾊｾﾞ ON Spec_ﾊｾﾞ.ﾊｾﾞID = Data_角_単体設定.ﾊｾﾞＩＤ "
    "INNER JOIN Spec_ﾘﾌﾞ ON Spec_ﾘﾌﾞ.ﾘﾌﾞＩＤ = Data_角_単体設定.ﾘﾌﾞＩＤ "
    "INNER JOIN Data_角_接続口 ON Data_角_接続口.入力ＩＤ = Data_角_単体設定.入力ＩＤ "
    "INNER JOIN Spec_工法 ON Spec_工法.工法ＩＤ = Data_角_接続口.[1工法ID] "
    "INNER JOIN Spec_工法 AS Spec_工法_1 ON Spec_工法_1.工法ＩＤ = Data_角_接続口.[2工法ID] "
    "INNER JOIN Data_角_ｻｲｽﾞ ON Data_角_ｻｲｽﾞ.入力ＩＤ = Data_角_単体設定.入力ＩＤ "
    "INNER JOIN Data_角_㎡数 ON Data_角_㎡数.入力ＩＤ = Data_角_単体設定.入力ＩＤ "
    "INNER JOIN 印刷_フラグ ON 印刷_フラグ.日付 = Data_角_単体設定.入力日付 "
    "WHERE Data_角_単体設定.ﾃﾞｰﾀＩＤ = ? AND Data_角_単体設定.形状名ID = 1 ORDER BY Data_角_単体設定.入力ＩＤ";

constexpr const char* Plate_Taking_Query = "SELECT 定尺板取り FROM Data_角_展開設定 WHERE 入力ＩＤ = ?";

void Set_Teisyaku_Header_Cells() {
  const std::string angle_paint = Header_Cells.Cell_AnglePaint;
  Header_Cells = {"", "A2", "A3", "", "G2", "G3", "I3", "I2", "G4", "", "M2", "M3", "N3", "M4", angle_paint};
}

// The first two characters of the item's plate-taking pattern name. An item without development
// settings shows none; a value that names no pattern ends the list.
std::string Plate_Taking_Name(int32_t item) {
  db::Recordset rs;
  rs.Open(Data_Con, Plate_Taking_Query, {item});
  if (rs.Eof()) return {};
  const int32_t value = rs[0].AsInt32(0);
  if (value < 0 || value > 6)
    throw db::Error("item " + std::to_string(item) + " has the plate taking " + std::to_string(value) +
                    ", which names no straight-duct pattern");
  return vb::Left(Tyokkan_ItaTori_Names[static_cast<size_t>(value)].板取り形状, 2);
}

// The current block line: the block it lists, its first member's number, the member list and whether
// the line was printed.
struct Block_Line {
  double block = 0;
  double first_no2 = 0;
  std::string members;
  bool printed = false;
  double quantity = 0;
};

}  // namespace

void Report_TeisyakuList() {
  int32_t row = 7;
  int32_t page_end = 45;
  Report_CopyRows(0, 0, 1, 45, Teisyaku_Sheet);
  Set_Teisyaku_Header_Cells();
  Report_JobHeader(Teisyaku_Sheet);
  sheet::Worksheet& s = *Report_Sheet;

  auto new_page = [&] {
    const int32_t first = page_end + 1;
    const int32_t last = first + 37;
    Report_CopyRows(8, 45, first, last, Teisyaku_Sheet);
    page_end = last;
    row = first;
  };
  auto next_line = [&] {
    if (row != page_end)
      ++row;
    else
      new_page();
  };

  db::Recordset items;
  items.Open(Data_Con, Teisyaku_Query, {Bukken_ID});
  Block_Line line;
  for (; !items.Eof(); items.MoveNext()) {
    const double block = items["ﾌﾞﾛｯｸID"].AsDouble(0);
    const std::string no1 = items["単品番号1"].AsString("");
    const double no2 = items["単品番号2"].AsDouble(0);
    const double quantity = items["数量"].AsDouble(0);
    bool first_member = false;
    if (block > 0 && block == line.block) {
      // A further member of the block: the block's line takes its number, quantity and place in the
      // member list; its own date does not matter.
      if (line.printed) {
        line.quantity += quantity;
        line.members += "," + vb::CStr(no2);
        s.Set(row, 1, "'" + no1 + " - " + vb::CStr(line.first_no2) + "～" + vb::CStr(no2));
        s.SetNumber(row, 11, line.quantity);
        s.SetText(row, 14, line.members);
      }
      continue;
    }
    if (block > 0) {
      line = {block, no2, " " + vb::CStr(no2)};
      first_member = true;
    } else {
      line = {};
    }
    if (!items["日付フラグ"].AsBool(false)) continue;

    const std::string plate_taking = Plate_Taking_Name(items["入力ＩＤ"].AsInt32(0));
    next_line();
    if (first_member) {
      line.printed = true;
      line.quantity = quantity;
    }
    s.Set(row, 1, "'" + no1 + "-" + vb::CStr(no2));
    s.Set(row, 2, items["材質名"].AsString(""));
    s.Set(row, 3, Setu_Abbrev(items["工法名1"].AsString("")) + "-" + Setu_Abbrev(items["工法名2"].AsString("")));
    s.Set(row, 4, plate_taking);
    s.Set(row, 5, items["ﾊｾﾞ種類"].AsString(""));
    s.Set(row, 6, items["ﾘﾌﾞ名称"].AsString(""));
    s.Set(row, 7, items["板厚名"].AsString("") + "t");
    s.SetNumber(row, 8, items["W1"].AsDouble(0));
    s.SetNumber(row, 9, items["H1"].AsDouble(0));
    s.SetNumber(row, 10, items["L1"].AsDouble(0));
    s.SetNumber(row, 11, quantity);
    s.SetNumber(row, 12, items["㎡数"].AsDouble(0));
    s.SetFormula(row, 13, "=" + Cell_At(row, 11) + "*" + Cell_At(row, 12));
  }
  items.Close();

  // The totals two rows under the last line; on the page's last row when the last line stands just
  // above it; on the first row of a new page when the last line fills the page.
  if (row + 1 != page_end) ++row;
  if (page_end - 1 >= row)
    ++row;
  else
    new_page();
  s.MergeCenter(Cell_At(row, 1) + ":" + Cell_At(row, 10));
  s.Set(row, 1, "合     計");
  for (int32_t c : {11, 13})
    s.SetFormula(row, c, "=SUM(" + Excel_Col(c) + "8:" + Excel_Col(c) + std::to_string(row - 1) + ")");
  s.SetActiveCell("A8");
  Report_TemplateSheet = nullptr;
}

}  // namespace mrx6
