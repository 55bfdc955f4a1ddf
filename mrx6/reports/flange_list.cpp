// The flange and reinforcement list: the steel the workshop cuts for the job and the office prices. Every
// weight stays a formula, so the workbook recalculates what is ordered.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "mrx6/common/current_job.h"
#include "mrx6/common/item_delete.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/reports/report_rows.h"
#include "mrx6/reports/report_run.h"
#include "mrx6/reports/report_text.h"
#include "mrx6/reports/round_opening_sheets.h"
#include "platform/db/recordset.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

constexpr const char* Flange_Sheet = "ﾌﾗﾝｼﾞﾘｽﾄ";
constexpr int32_t Flange_Page_End = 49;
constexpr int32_t Flange_First_Line = 9;
constexpr int32_t Flange_Page_Lines = 38;

// The square items' reinforcements of the job, one group per kind, material, steel size, sizes and unit
// weight, with the pieces summed.
constexpr const char* Square_Query =
    "SELECT Data_角_単体設定.ﾃﾞｰﾀＩＤ, Data_角_補強.補強ID, Spec_補強名称.補強名, Spec_補強_材質.材質名, "
    "Spec_補強_ｻｲｽﾞ.鋼材ｻｲｽﾞ, Data_角_補強.Wｻｲｽﾞ, Data_角_補強.Ｈｻｲｽﾞ, Data_角_補強.Lｻｲｽﾞ, Data_角_補強.重量, "
    "Sum(Data_角_補強.枚数) AS 枚数の合計, 印刷_フラグ.日付フラグ AS 日付フラグ "
    "FROM Data_角_単体設定 "
    "INNER JOIN Data_角_補強 ON Data_角_補強.入力ＩＤ = Data_角_単体設定.入力ＩＤ "
    "INNER JOIN Spec_補強名称 ON Spec_補強名称.補強ID = Data_角_補強.補強ID "
    "INNER JOIN Spec_補強_ｻｲｽﾞ ON Spec_補強_ｻｲｽﾞ.補強鋼材ｻｲｽﾞＩＤ = Data_角_補強.鋼材ｻｲｽﾞID "
    "INNER JOIN Spec_補強_材質 ON Spec_補強_材質.補強材質ＩＤ = Data_角_補強.鋼材材質ID "
    "INNER JOIN 印刷_フラグ ON 印刷_フラグ.日付 = Data_角_単体設定.入力日付 "
    "GROUP BY Data_角_単体設定.ﾃﾞｰﾀＩＤ, Data_角_補強.補強ID, Spec_補強名称.補強名, Spec_補強_材質.材質名, "
    "Spec_補強_ｻｲｽﾞ.鋼材ｻｲｽﾞ, Data_角_補強.Wｻｲｽﾞ, Data_角_補強.Ｈｻｲｽﾞ, Data_角_補強.Lｻｲｽﾞ, Data_角_補強.重量, "
    "印刷_フラグ.日付フラグ "
    "HAVING Data_角_単体設定.ﾃﾞｰﾀＩＤ = ? "
    "ORDER BY Data_角_補強.補強ID";

// The three sources of secondary steel frames: each gives the item's angle size and material, W1, H1,
// quantity and the unit weight of its angle size.
// One query text from its pieces, appended in turn into one buffer.
std::string Query_Text(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text.append(piece);
  return text;
}

constexpr const char* Frame_Columns =
    "SELECT Data_丸副_単体設定.ｱﾝｸﾞﾙｻｲｽﾞ, Data_丸副_単体設定.ｱﾝｸﾞﾙ材質, Data_丸副_ｻｲｽﾞ.W1, Data_丸副_ｻｲｽﾞ.H1, "
    "Data_丸副_単体設定.数量, Spec_補強_ｻｲｽﾞ.重量";
constexpr const char* Frame_Joins =
    "INNER JOIN Data_丸副_ｻｲｽﾞ ON Data_丸副_ｻｲｽﾞ.丸副入力ID = Data_丸副_単体設定.丸副入力ID "
    "INNER JOIN 印刷_フラグ ON 印刷_フラグ.日付 = Data_丸副_単体設定.入力日付 "
    "INNER JOIN Spec_補強_ｻｲｽﾞ ON Spec_補強_ｻｲｽﾞ.補強鋼材ｻｲｽﾞＩＤ = Data_丸副_単体設定.ｱﾝｸﾞﾙｻｲｽﾞ ";
constexpr const char* Frame_Where =
    "WHERE Data_丸副_単体設定.ﾃﾞｰﾀID = ? AND 印刷_フラグ.日付フラグ <> 0 ";

// The frames summed by joint method, steel, material, sizes, unit weight and angle width.
constexpr const char* Secondary_Query =
    "SELECT Data_丸副_集計.補強ID AS 補強ID, Spec_工法.工法名 AS 工法名, Spec_補強_ｻｲｽﾞ.鋼材ｻｲｽﾞ AS 鋼材ｻｲｽﾞ, "
    "Spec_補強_材質.材質名 AS 材質名, Data_丸副_集計.W AS W, Data_丸副_集計.H AS H, Data_丸副_集計.重量 AS 重量, "
    "Spec_補強_ｻｲｽﾞ.幅 AS 幅, Sum(Data_丸副_集計.数量) AS 数量の合計 "
    "FROM Data_丸副_集計 "
    "INNER JOIN Spec_補強_ｻｲｽﾞ ON Spec_補強_ｻｲｽﾞ.補強鋼材ｻｲｽﾞＩＤ = Data_丸副_集計.鋼材ｻｲｽﾞID "
    "INNER JOIN Spec_工法 ON Spec_工法.工法ＩＤ = Data_丸副_集計.補強ID "
    "INNER JOIN Spec_補強_材質 ON Spec_補強_材質.補強材質ＩＤ = Data_丸副_集計.鋼材材質ID "
    "GROUP BY Data_丸副_集計.補強ID, Spec_工法.工法名, Spec_補強_ｻｲｽﾞ.鋼材ｻｲｽﾞ, Spec_補強_材質.材質名, "
    "Data_丸副_集計.W, Data_丸副_集計.H, Data_丸副_集計.重量, Spec_補強_ｻｲｽﾞ.幅 "
    "ORDER BY Data_丸副_集計.補強ID";

void Add_Frame(int16_t joint, db::Recordset& rs) {
  Data_Con.Execute(
      "INSERT INTO Data_丸副_集計 (補強ID, 鋼材ｻｲｽﾞID, 鋼材材質ID, W, H, 数量, 重量) VALUES (?, ?, ?, ?, ?, ?, ?)",
      {joint, rs[0].AsInt32(0), rs[1].AsInt32(0), vb::Val(rs[2].AsString("0")), vb::Val(rs[3].AsString("0")),
       vb::Val(rs[4].AsString("0")), rs[5].AsDouble(0)});
}

// The scratch table refilled: the 丸副名ID 30 items, the nets of joint method 2, then each canvas's
// joints of method 2, 3 or 9 (joint 1 before joint 2). True when it holds a row afterwards.
bool Collect_Frames() {
  Delete_Rows(0, "Data_丸副_集計", "補強ID");
  bool any = false;
  {
    db::Recordset rs;
    rs.Open(Data_Con,
            Query_Text({Frame_Columns, " FROM Data_丸副_単体設定 ", Frame_Joins,
                        "INNER JOIN [Spec_形状名（丸副）] ON [Spec_形状名（丸副）].形状名ＩＤ = Data_丸副_単体設定.丸副名ID ",
                        Frame_Where, "AND Data_丸副_単体設定.丸副名ID = 30 ORDER BY Data_丸副_単体設定.丸副入力ID"}),
            {Bukken_ID});
    for (; !rs.Eof(); rs.MoveNext(), any = true) Add_Frame(2, rs);
  }
  {
    db::Recordset rs;
    rs.Open(Data_Con,
            Query_Text({Frame_Columns, " FROM Data_丸副_単体設定 ", Frame_Joins,
                        "INNER JOIN Data_丸副_金網 ON Data_丸副_金網.丸副入力ID = Data_丸副_単体設定.丸副入力ID ", Frame_Where,
                        "AND Data_丸副_金網.工法ID = 2 ORDER BY Data_丸副_単体設定.丸副入力ID"}),
            {Bukken_ID});
    for (; !rs.Eof(); rs.MoveNext(), any = true) Add_Frame(2, rs);
  }
  {
    db::Recordset rs;
    rs.Open(Data_Con,
            Query_Text({Frame_Columns,
                        ", Data_丸副_ｷｬﾝﾊﾞｽ.接合設定1ID, Data_丸副_ｷｬﾝﾊﾞｽ.接合設定2ID FROM Data_丸副_単体設定 ", Frame_Joins,
                        "INNER JOIN Data_丸副_ｷｬﾝﾊﾞｽ ON Data_丸副_ｷｬﾝﾊﾞｽ.丸副入力ID = Data_丸副_単体設定.丸副入力ID ",
                        Frame_Where, "ORDER BY Data_丸副_単体設定.丸副入力ID"}),
            {Bukken_ID});
    for (; !rs.Eof(); rs.MoveNext()) {
      for (int column : {6, 7}) {
        const int16_t joint = rs[column].AsInt16(0);
        if (joint == 2 || joint == 3 || joint == 9) {
          Add_Frame(joint, rs);
          any = true;
        }
      }
    }
  }
  return any;
}

struct Line_Cursor {
  int32_t row = Flange_First_Line - 1;
  int32_t page_end = Flange_Page_End;

  void Next() {
    if (row != page_end) {
      ++row;
      return;
    }
    const int32_t start = page_end + 1;
    page_end = start + Flange_Page_Lines - 1;
    Report_CopyRows(Flange_First_Line, Flange_Page_End, start, page_end, Flange_Sheet);
    row = start;
  }
};

// Columns G to K of a line: count, unit weight, count times unit weight, 1, and that again.
void Weight_Columns(sheet::Worksheet& s, int32_t row, double count, const std::string& unit_weight) {
  const std::string r = std::to_string(row);
  s.SetNumber(row, 7, count);
  s.SetFormula(row, 8, "=RoundUp(" + unit_weight + ",2)");
  s.SetFormula(row, 9, "=RoundUp(" + Excel_Col(7) + r + "*" + Excel_Col(8) + r + ",2)");
  s.SetNumber(row, 10, 1);
  s.SetFormula(row, 11, "=RoundUp(" + Excel_Col(10) + r + "*" + Excel_Col(9) + r + ",2)");
}

void Put_Text(sheet::Worksheet& s, int32_t row, int32_t col, const std::string& text) { s.SetText(row, col, text); }

}  // namespace

std::string Flange_Frame_Weight(double unit_weight, double w, double h, double width) {
  // The angle frame round the opening: both W and both H sides, each side lengthened by the angle's
  // width and the flange allowance at both ends.
  return vb::CStr(unit_weight * 2 * (w / 1000 + h / 1000 + 2 * (width + FG_Hosei) / 1000));
}

void Print_FlangeList(int16_t) {
  Report_CopyRows(0, 0, 1, Flange_Page_End, Flange_Sheet);
  sheet::Worksheet& s = *Report_Sheet;
  Header_Cells = {};
  Header_Cells.Cell_Supplier = "A3";
  Header_Cells.Cell_Site = "A4";
  Header_Cells.Cell_JobNo = "A5";
  Header_Cells.Cell_Floor = "B5";
  Header_Cells.Cell_System = "E3";
  Header_Cells.Cell_Orderer = "E5";
  Header_Cells.Cell_Company = "I1";
  Header_Cells.Cell_Date = "I3";
  Header_Cells.Cell_DueDate = "I4";
  Header_Cells.Cell_DueTime = "K4";
  Header_Cells.Cell_DuePlace = "I5";
  Header_Cells.Cell_AnglePaint = "E4";
  Report_JobHeader(Flange_Sheet);

  const bool secondary = Collect_Frames();

  Line_Cursor line;
  {
    db::Recordset square;
    square.Open(Data_Con, Square_Query, {Bukken_ID});
    for (; !square.Eof(); square.MoveNext()) {
      if (!square["日付フラグ"].AsBool(false)) continue;
      line.Next();
      if (line.row == Flange_First_Line && secondary) {
        Put_Text(s, line.row, 1, "<角ダクト>");
        line.Next();
      }
      const int32_t r = line.row;
      Put_Text(s, r, 1, square[2].AsString(""));
      Put_Text(s, r, 2, square[3].AsString(""));
      Put_Text(s, r, 3, square[4].AsString(""));
      for (int k = 0; k < 3; ++k) {
        const double size = square[5 + k].AsDouble(0);
        if (size > 0) s.SetNumber(r, 4 + k, size);
      }
      Weight_Columns(s, r, square[9].AsDouble(0), vb::CStr(square[8].AsDouble(0)));
    }
  }

  if (secondary) {
    line.Next();
    Put_Text(s, line.row, 1, "<副資材>");
    db::Recordset frames;
    frames.Open(Data_Con, Secondary_Query);
    for (; !frames.Eof(); frames.MoveNext()) {
      line.Next();
      const int32_t r = line.row;
      const double w = frames["W"].AsDouble(0), h = frames["H"].AsDouble(0);
      Put_Text(s, r, 1, frames["工法名"].AsString(""));
      Put_Text(s, r, 2, frames["材質名"].AsString(""));
      Put_Text(s, r, 3, frames["鋼材ｻｲｽﾞ"].AsString(""));
      s.SetNumber(r, 4, w);
      s.SetNumber(r, 5, h);
      Weight_Columns(s, r, frames["数量の合計"].AsDouble(0),
                     Flange_Frame_Weight(frames["重量"].AsDouble(0), w, h, frames["幅"].AsDouble(0)));
    }
  }

  s.SetActiveCell("A1");
  Report_TemplateSheet = nullptr;
}

}  // namespace mrx6
