// The round duct list "丸ﾀﾞｸﾄﾘｽﾄ": the round sheet-metal items summed per kind over the chosen dates,
// then the flexible ducts per kind, length and date, under the legend of the port lettering.
#include <cmath>
#include <string>

#include "mrx6/common/current_job.h"
#include "mrx6/common/job_db.h"
#include "mrx6/forms/printplus_f.h"
#include "mrx6/reports/print_dates.h"
#include "mrx6/reports/report_cells.h"
#include "mrx6/reports/report_lists.h"
#include "mrx6/reports/report_rows.h"
#include "mrx6/reports/report_run.h"
#include "platform/db/recordset.h"
#include "platform/picture/picture.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr const char* Round_Sheet = "丸ﾀﾞｸﾄﾘｽﾄ";

// Round sheet-metal items: every item with a plate material, grouped by all it shows and by the date
// flag, in the order the first item of each group was entered.
constexpr const char* Round_Query =
    "SELECT Data_丸副_単体設定.ﾃﾞｰﾀID, Data_丸副_単体設定.形状種類, [Spec_形状名（丸副）].形状名, Spec_ﾀﾞｸﾄ材質.材質名, "
    "Spec_板厚.板厚名, Data_丸副_ｻｲｽﾞ.C1, Data_丸副_ｻｲｽﾞ.C2, Data_丸副_ｻｲｽﾞ.C3, Data_丸副_ｻｲｽﾞ.C4, Data_丸副_ｻｲｽﾞ.L1, "
    "Data_丸副_ｻｲｽﾞ.F1, Spec_丸工法.工法名 AS 工法名1, Spec_丸工法_1.工法名 AS 工法名2, Spec_丸工法_2.工法名 AS 工法名3, "
    "Spec_丸工法_3.工法名 AS 工法名4, Sum(Data_丸副_単体設定.数量) AS 数量の合計, 印刷_フラグ.日付フラグ "
    "FROM Data_丸副_単体設定 "
    "INNER JOIN [Spec_形状名（丸副）] ON [Spec_形状名（丸副）].形状名ＩＤ = Data_丸副_単体設定.丸副名ID "
    "INNER JOIN Spec_ﾀﾞｸﾄ材質 ON Spec_ﾀﾞｸﾄ材質.ﾀﾞｸﾄ材質ＩＤ = Data_丸副_単体設定.鉄板材質 "
    "INNER JOIN Spec_板厚 ON Spec_板厚.板厚ＩＤ = Data_丸副_単体設定.鉄板寸度 "
    "INNER JOIN Data_丸副_ｻｲｽﾞ ON Data_丸副_ｻｲｽﾞ.丸副入力ＩＤ = Data_丸副_単体設定.丸副入力ID "
    "INNER JOIN Data_丸副_接続口 ON Data_丸副_接続口.丸副入力ID = Data_丸副_単体設定.丸副入力ID "
    "INNER JOIN Spec_丸工法 ON Spec_丸工法.丸工法ID = Data_丸副_接続口.C1工法 "
    "INNER JOIN Spec_丸工法 AS Spec_丸工法_1 ON Spec_丸工法_1.丸工法ID = Data_丸副_接続口.C2工法 "
    "INNER JOIN Spec_丸工法 AS Spec_丸工法_2 ON Spec_丸工法_2.丸工法ID = Data_丸副_接続口.C3工法 "
    "INNER JOIN Spec_丸工法 AS Spec_丸工法_3 ON Spec_丸工法_3.丸工法ID = Data_丸副_接続口.C4工法 "
    "INNER JOIN 印刷_フラグ ON 印刷_フラグ.日付 = Data_丸副_単体設定.入力日付 "
    "WHERE Data_丸副_単体設定.ﾃﾞｰﾀID = ? AND Spec_ﾀﾞｸﾄ材質.材質名 <> ? "
    "GROUP BY Data_丸副_単体設定.ﾃﾞｰﾀID, Data_丸副_単体設定.形状種類, [Spec_形状名（丸副）].形状名, Spec_ﾀﾞｸﾄ材質.材質名, "
    "Spec_板厚.板厚名, Data_丸副_ｻｲｽﾞ.C1, Data_丸副_ｻｲｽﾞ.C2, Data_丸副_ｻｲｽﾞ.C3, Data_丸副_ｻｲｽﾞ.C4, Data_丸副_ｻｲｽﾞ.L1, "
    "Data_丸副_ｻｲｽﾞ.F1, Spec_丸工法.工法名, Spec_丸工法_1.工法名, Spec_丸工法_2.工法名, Spec_丸工法_3.工法名, "
    "印刷_フラグ.日付フラグ "
    "ORDER BY Min(Data_丸副_単体設定.丸副入力ID)";

// Flexible ducts: one group per kind, length and input date, by date and then in entry order.
constexpr const char* Flex_Query =
    "SELECT Data_丸副_単体設定.ﾃﾞｰﾀID, [Spec_形状名（丸副）].形状名, Spec_ﾌﾚｷ種類名.ﾌﾚｷ種類名, Data_丸副_ﾌﾚｷ.長さ, "
    "Sum(Data_丸副_単体設定.数量) AS 数量の合計, Data_丸副_単体設定.入力日付 "
    "FROM Data_丸副_単体設定 "
    "INNER JOIN [Spec_形状名（丸副）] ON [Spec_形状名（丸副）].形状名ＩＤ = Data_丸副_単体設定.丸副名ID "
    "INNER JOIN Data_丸副_ﾌﾚｷ ON Data_丸副_ﾌﾚｷ.丸副入力ID = Data_丸副_単体設定.丸副入力ID "
    "INNER JOIN Spec_ﾌﾚｷ種類名 ON Spec_ﾌﾚｷ種類名.ﾌﾚｷ種類ID = Data_丸副_ﾌﾚｷ.ﾌﾚｷ種類ID "
    "WHERE Data_丸副_単体設定.ﾃﾞｰﾀID = ? "
    "GROUP BY Data_丸副_単体設定.ﾃﾞｰﾀID, [Spec_形状名（丸副）].形状名, Spec_ﾌﾚｷ種類名.ﾌﾚｷ種類名, Data_丸副_ﾌﾚｷ.長さ, "
    "Data_丸副_単体設定.入力日付 "
    "ORDER BY Data_丸副_単体設定.入力日付, Min(Data_丸副_単体設定.丸副入力ID)";

void Set_Round_Header_Cells() {
  const std::string angle_paint = Header_Cells.Cell_AnglePaint;
  Header_Cells = {"A2", "A3", "A4", "B4", "F2", "", "", "", "F4", "J1", "L2", "L3", "O3", "L4", angle_paint};
}

// The joint text: end 1, then ends 2 to 4 each after " - ", up to the first end without a joint.
std::string Round_Joint_Text(db::Recordset& rs) {
  std::string text = rs["工法名1"].AsString("");
  for (const char* end : {"工法名2", "工法名3", "工法名4"}) {
    const std::string name = rs[end].AsString("");
    if (name == "なし") break;
    text += " - " + name;
  }
  return text;
}

void Write_Round_Line(sheet::Worksheet& s, int32_t row, db::Recordset& rs) {
  const std::string shape = rs["形状名"].AsString("");
  s.Set(row, 2, shape);
  const int32_t length = vb::Len(shape);
  if (length >= 7 && length <= 10) s.SetFontSize(Cell_At(row, 2), 9);
  if (length > 10) s.SetFontSize(Cell_At(row, 2), 8);
  s.Set(row, 3, rs["材質名"].AsString(""));
  s.Set(row, 4, rs["板厚名"].AsString("") + "t");
  s.Set(row, 5, Round_Joint_Text(rs));
  s.Set(row, 6, vb::CStr(rs["C1"].AsDouble(0)) + "φ");
  // The size chain in pairs of cells from G-H: the further ports that have a size, then the length and
  // the offset, closed up without gaps.
  int32_t pair = 7;
  auto chain = [&](const std::string& text) {
    s.Set(row, pair, "×");
    s.Set(row, pair + 1, text);
    pair += 2;
  };
  for (const char* port : {"C2", "C3", "C4"}) {
    const double size = rs[port].AsDouble(0);
    if (size > 0) chain(vb::CStr(size) + "φ");
  }
  const double length_l1 = rs["L1"].AsDouble(0);
  if (length_l1 > 0) chain(vb::CStr(length_l1) + "L");
  const double offset = rs["F1"].AsDouble(0);
  if (offset > 0) chain(vb::CStr(offset) + "ﾌﾚ");
  s.SetNumber(row, 15, rs["数量の合計"].AsDouble(0));
}

// One fitting of the legend: a main run from port A to port B, and its branches.
struct Legend_Fitting {
  const char* name;
  bool up;          // a branch upwards (C)
  bool down;        // a branch downwards (D on the R cross, C on the crosses)
  bool angled;      // the upward branch leaves at 45 degrees
  bool reducing;    // the main run narrows towards B
  const char* down_port;
  const char* note;
};
constexpr Legend_Fitting Legend_Fittings[] = {
    {"RT管", true, false, false, false, "", ""},
    {"RY管", true, false, true, false, "", ""},
    {"RTY管", true, false, true, true, "", ""},
    {"Rｸﾛｽ管", true, true, false, false, "D", ""},
    {"ｸﾛｽ管", true, true, false, false, "C", ""},
    {"ｸﾛｽM管", true, true, false, false, "C", "ｷｬｯﾌﾟ付"},
};

void Print_At(vb::Picture& pic, double x, double y, const char* text) {
  pic.CurrentX = x;
  pic.CurrentY = y;
  pic.Print(text);
}

}  // namespace

void Maru_Legend_Draw() {
  vb::PictureBox& pic = PrintPlus_F->Pic_Maru;
  pic.Cls();
  pic.state.FontSize = 9;
  Print_At(pic, 120, 40, "ｻｲｽﾞ表示 ｻﾝﾌﾟﾙ図");
  const double cell = 1700, mid_y = 950, half = 90;
  for (size_t i = 0; i < std::size(Legend_Fittings); ++i) {
    const Legend_Fitting& f = Legend_Fittings[i];
    const double x0 = 200 + cell * static_cast<double>(i), x1 = x0 + 1100, cx = (x0 + x1) / 2;
    const double b_half = f.reducing ? half * 0.6 : half;
    pic.Line(x0, mid_y - half, x1, mid_y - b_half);
    pic.Line(x0, mid_y + half, x1, mid_y + b_half);
    pic.Line(x0, mid_y - half, x0, mid_y + half);
    pic.Line(x1, mid_y - b_half, x1, mid_y + b_half);
    if (f.up) {
      const double lean = f.angled ? 300 : 0;
      pic.Line(cx - 70, mid_y - half, cx - 70 + lean, mid_y - 420);
      pic.Line(cx + 70, mid_y - half, cx + 70 + lean, mid_y - 420);
      pic.Line(cx - 70 + lean, mid_y - 420, cx + 70 + lean, mid_y - 420);
      Print_At(pic, cx - 40 + lean, mid_y - 620, "C");
    }
    if (f.down) {
      pic.Line(cx - 70, mid_y + half, cx - 70, mid_y + 420);
      pic.Line(cx + 70, mid_y + half, cx + 70, mid_y + 420);
      pic.Line(cx - 70, mid_y + 420, cx + 70, mid_y + 420);
      Print_At(pic, cx - 40, mid_y + 430, f.down_port);
    }
    Print_At(pic, x0 - 150, mid_y - 90, "A");
    Print_At(pic, x1 + 50, mid_y - 90, "B");
    Print_At(pic, x0, 250, f.name);
    if (*f.note) Print_At(pic, x0 + 700, 250, f.note);
  }
}

void Report_MaruDuctList() {
  int32_t row = 12;
  int32_t page_end = 48;
  Report_CopyRows(0, 0, 1, 48, Round_Sheet);
  Set_Round_Header_Cells();
  Report_JobHeader(Round_Sheet);
  sheet::Worksheet& s = *Report_Sheet;

  Maru_Legend_Draw();
  Place_Picture(PrintPlus_F->Pic_Maru, "B6");

  auto next_line = [&] {
    if (row != page_end) {
      ++row;
      return;
    }
    const int32_t first = page_end + 1;
    const int32_t last = first + 35;
    Report_CopyRows(13, 48, first, last, Round_Sheet);
    page_end = last;
    row = first;
  };

  db::Recordset round;
  round.Open(Data_Con, Round_Query, {Bukken_ID, "なし"});
  for (; !round.Eof(); round.MoveNext()) {
    if (!round["日付フラグ"].AsBool(false)) continue;
    next_line();
    Write_Round_Line(s, row, round);
  }
  round.Close();

  db::Recordset flex;
  flex.Open(Data_Con, Flex_Query, {Bukken_ID});
  for (; !flex.Eof(); flex.MoveNext()) {
    int16_t flag = 0;
    Print_DateFlag_Get(flex["入力日付"].AsString(""), flag);
    if (flag == 0) continue;
    next_line();
    s.Set(row, 2, flex["形状名"].AsString(""));
    s.Set(row, 3, flex["ﾌﾚｷ種類名"].AsString(""));
    s.Set(row, 6, vb::Format(flex["長さ"].AsDouble(0), "###0.00") + "m");
    s.SetNumber(row, 15, flex["数量の合計"].AsDouble(0));
  }
  flex.Close();

  s.SetActiveCell("A1");
  Report_TemplateSheet = nullptr;
}

}  // namespace mrx6
