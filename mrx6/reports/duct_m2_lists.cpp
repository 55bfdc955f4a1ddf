// The duct area lists "ﾀﾞｸﾄ㎡ﾘｽﾄ", "ﾀﾞｸﾄ㎡ﾘｽﾄ(ﾌﾟﾗｽﾞﾏ)" and "ﾀﾞｸﾄ㎡比較ﾘｽﾄ": what the shop prices plate by
// thickness from. One design for the three: the comparison sheet shows both areas, each with its own
// thickness columns.
#include <string>
#include <vector>

#include "mrx6/common/current_job.h"
#include "mrx6/common/job_db.h"
#include "mrx6/reports/report_cells.h"
#include "mrx6/reports/report_lists.h"
#include "mrx6/reports/report_rows.h"
#include "mrx6/reports/report_run.h"
#include "mrx6/reports/report_text.h"
#include "platform/db/recordset.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr const char* Area_Item_Query =
    "SELECT Data_角_単体設定.入力ＩＤ, Data_角_単体設定.単品番号1, Data_角_単体設定.単品番号2, [Spec_形状名（角）].形状名, "
    "Data_角_㎡数.㎡数, Data_角_㎡数.ﾌﾟﾗｽﾞﾏ㎡数, Data_角_単体設定.数量, Spec_ﾀﾞｸﾄ材質.材質名, Spec_ﾘﾌﾞ.ﾘﾌﾞ名称, "
    "Spec_ﾊｾﾞ.ﾊｾﾞ種類, Spec_工法.工法名 AS 工法名1, Spec_工法_1.工法名 AS 工法名2, Data_角_単体設定.板厚ＩＤ1, "
    "Data_角_単体設定.ﾌﾞﾛｯｸID, 印刷_フラグ.日付フラグ "
    "FROM Data_角_単体設定 "
    "INNER JOIN Data_角_㎡数 ON Data_角_㎡数.入力ＩＤ = Data_角_単体設定.入力ＩＤ "
    "INNER JOIN Spec_ﾀﾞｸﾄ材質 ON Spec_ﾀﾞｸﾄ材質.ﾀﾞｸﾄ材質ＩＤ = Data_角_単体設定.ﾀﾞｸﾄ材質ＩＤ "
    "INNER JOIN Spec_ﾘﾌﾞ ON Spec_ﾘﾌﾞ.ﾘﾌﾞＩＤ = Data_角_単体設定.ﾘﾌﾞＩＤ "
    "INNER JOIN [Spec_形状名（角）] ON [Spec_形状名（角）].形状名ＩＤ = Data_角_単体設定.形状名ID "
    "INNER JOIN Spec_板厚 ON Spec_板厚.板厚ＩＤ = Data_角_単体設定.板厚ＩＤ1 "
    "INNER JOIN Data_角_接続口 ON Data_角_接続口.入力ＩＤ = Data_角_単体設定.入力ＩＤ "
    "INNER JOIN Spec_工法 ON Spec_工法.工法ＩＤ = Data_角_接続口.[1工法ID] "
    "INNER JOIN Spec_工法 AS Spec_工法_1 ON Spec_工法_1.工法ＩＤ = Data_角_接続口.[2工法ID] "
    "INNER JOIN Spec_ﾊｾﾞ ON Spec_ﾊｾﾞ.ﾊｾﾞID = Data_角_単体設定.ﾊｾﾞＩＤ "
    "INNER JOIN 印刷_フラグ ON 印刷_フラグ.日付 = Data_角_単体設定.入力日付 "
    "WHERE Data_角_単体設定.ﾃﾞｰﾀＩＤ = ? ORDER BY Data_角_単体設定.入力ＩＤ";

// The layout of one sheet: its page size, which area columns it shows and where the quantity, the
// products and the totals stand.
struct Area_Layout {
  const char* sheet;
  int32_t template_end;   // last row of the first page, and of the rows each further page copies from 7
  int32_t page_rows;      // rows of each further page
  int32_t quantity_col;
  // Per area shown: the area column, the column of thickness id 1 (ids 1-5 in turn), the "other" column.
  struct Area {
    const char* field;
    int32_t area_col;
    int32_t first_thickness_col;
    int32_t other_col;
  };
  std::vector<Area> areas;
};

const Area_Layout& Layout_Of(int which) {
  static const Area_Layout layouts[] = {
      {"ﾀﾞｸﾄ㎡ﾘｽﾄ", 45, 39, 8, {{"㎡数", 7, 9, 14}}},
      {"ﾀﾞｸﾄ㎡ﾘｽﾄ(ﾌﾟﾗｽﾞﾏ)", 45, 39, 8, {{"ﾌﾟﾗｽﾞﾏ㎡数", 7, 9, 14}}},
      {"ﾀﾞｸﾄ㎡比較ﾘｽﾄ", 31, 25, 9, {{"㎡数", 7, 10, 15}, {"ﾌﾟﾗｽﾞﾏ㎡数", 8, 16, 21}}},
  };
  return layouts[which];
}

void Set_Area_Header_Cells() {
  const std::string angle_paint = Header_Cells.Cell_AnglePaint;
  Header_Cells = {"A2", "A3", "A4", "B4", "E2", "E3", "G3", "G2", "E4", "K1", "K2", "K3", "M3", "K4", angle_paint};
}

std::string Area_Joint_Text(const std::string& end1, const std::string& end2) {
  if (end1 == "なし") return {};
  if (end2 == "なし") return Setu_Abbrev(end1);
  return Setu_Abbrev(end1) + " - " + Setu_Abbrev(end2);
}

// The current block group: the first member's shape, block and number, and the line it was written on.
struct Block_Group {
  std::string shape;
  double block = 0;
  double first_no2 = 0;
  bool written = false;
  int32_t row = 0;
  double quantity = 0;
};

void Area_List(const Area_Layout& layout) {
  db::Recordset items;
  items.Open(Data_Con, Area_Item_Query, {Bukken_ID});

  int32_t row = 6;
  int32_t page_end = layout.template_end;
  Block_Group group;
  Report_CopyRows(0, 0, 1, layout.template_end, layout.sheet);
  Set_Area_Header_Cells();
  Report_JobHeader("ﾀﾞｸﾄ㎡ﾘｽﾄ");
  sheet::Worksheet& s = *Report_Sheet;

  auto advance = [&] {
    if (row != page_end) {
      ++row;
      return;
    }
    const int32_t start = page_end + 1;
    page_end = start + layout.page_rows - 1;
    Report_CopyRows(7, layout.template_end, start, page_end, layout.sheet);
    row = start;
  };

  for (; !items.Eof(); items.MoveNext()) {
    const double block = items["ﾌﾞﾛｯｸID"].AsDouble(0);
    const std::string shape = items["形状名"].AsString("");
    const std::string no1 = items["単品番号1"].AsString("");
    const double no2 = items["単品番号2"].AsDouble(0);
    const double quantity = items["数量"].AsDouble(0);
    bool first_of_group = false;
    if (block <= 0) {
      group = {};
    } else if (block != group.block || shape != group.shape) {
      group = {shape, block, no2};
      first_of_group = true;
    } else {
      // A further member of the group: its line is the first member's, with the number range and
      // the summed quantity; the products follow the quantity cell.
      if (group.written) {
        group.quantity += quantity;
        s.Set(group.row, 1, "'" + no1 + " - " + vb::CStr(group.first_no2) + "～" + vb::CStr(no2));
        s.SetNumber(group.row, layout.quantity_col, group.quantity);
      }
      continue;
    }
    if (!items["日付フラグ"].AsBool(false)) {
      if (first_of_group) group.written = false;
      continue;
    }
    advance();
    if (first_of_group) {
      group.written = true;
      group.row = row;
      group.quantity = quantity;
    }
    s.Set(row, 1, "'" + no1 + "-" + vb::CStr(no2));
    s.Set(row, 2, shape);
    const int name_length = static_cast<int>(vb::Len(shape));
    if (name_length >= 7 && name_length <= 9) s.SetFontSize(Cell_At(row, 2), 9);
    if (name_length >= 10) s.SetFontSize(Cell_At(row, 2), 8);
    s.Set(row, 3, items["材質名"].AsString(""));
    const std::string joints = Area_Joint_Text(items["工法名1"].AsString(""), items["工法名2"].AsString(""));
    s.Set(row, 4, joints);
    if (vb::Len(joints) > 6) s.SetFontSize(Cell_At(row, 4), 9);
    s.Set(row, 5, items["ﾘﾌﾞ名称"].AsString(""));
    s.Set(row, 6, items["ﾊｾﾞ種類"].AsString(""));
    s.SetNumber(row, layout.quantity_col, quantity);
    // Thickness ids 1 to 5 have a column each; every other id, 0 and below included, goes to the
    // "other" column, never onto the quantity or area cells.
    const int16_t thickness = items["板厚ＩＤ1"].AsInt16(0);
    for (const Area_Layout::Area& a : layout.areas) {
      s.SetFormula(row, a.area_col, "=RoundUp(" + Plain_Number(items[a.field].AsDouble(0)) + ",2)");
      const int32_t product_col = thickness >= 1 && thickness <= 5 ? a.first_thickness_col + thickness - 1 : a.other_col;
      s.SetFormula(row, product_col, "=" + Cell_At(row, layout.quantity_col) + "*" + Cell_At(row, a.area_col));
    }
  }

  // The total line two rows under the last line, or directly under it when that row is the page end.
  advance();
  if (row + 1 != page_end) ++row;
  s.MergeCenter(Cell_At(row, 1) + ":" + Cell_At(row, 6));
  s.Set(row, 1, "合           計");
  for (const Area_Layout::Area& a : layout.areas) {
    for (int32_t c = a.first_thickness_col; c <= a.other_col; ++c) {
      s.SetFormula(row, c, "=Sum(" + Excel_Col(c) + "7:" + Excel_Col(c) + std::to_string(row - 1) + ")");
      s.SetFontSize(Cell_At(row, c), 9);
    }
  }
  s.SetActiveCell("A1");
  Report_TemplateSheet = nullptr;
  items.Close();
}

}  // namespace

void Report_DuctM2List(int16_t kind) { Area_List(Layout_Of(kind == 1 ? 1 : 0)); }

void Report_DuctM2Compare() { Area_List(Layout_Of(2)); }

}  // namespace mrx6
