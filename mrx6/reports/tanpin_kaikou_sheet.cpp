// The opening detail sheet 単品図_開口: for every opening marked for printing on a square item of a chosen
// input date, the face that holds it drawn as the opening form draws it, with the opening's mark and
// position dimensions, three to a band and nine to a page, in the order of item and face, the openings of
// one face in the order they were entered (the order of their rows, as the opening form lists them).
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/item_rows.h"
#include "mrx6/entry/opening_sketch.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/forms/printplus_f.h"
#include "mrx6/reports/report_cells.h"
#include "mrx6/reports/report_rows.h"
#include "mrx6/reports/report_run.h"
#include "mrx6/reports/round_opening_sheets.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/db/recordset.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr const char* Kaikou_Sheet = "単品図_開口";
constexpr int32_t Kaikou_Page_End = 19;
constexpr int32_t Kaikou_Page_Rows = 12;

constexpr const char* Opening_Query =
    "SELECT Data_角_単体設定.ﾃﾞｰﾀＩＤ, Data_角_単体設定.単品番号1, Data_角_単体設定.単品番号2, "
    "Data_角_開口.入力ＩＤ, Data_角_開口.開口面, Data_角_開口.開口座標Ｘ, Data_角_開口.開口座標Ｙ, "
    "Data_角_開口.開口座標Ｘ2, Data_角_開口.開口座標Ｙ2, Data_角_開口.開口形状ID, Data_角_開口.[Ｗ（φ）ｻｲｽﾞ], "
    "Data_角_開口.Ｈｻｲｽﾞ, Data_角_開口.印刷ﾌﾗｸﾞ, Data_角_開口.基準点, Data_角_開口.開口基点, "
    "[Spec_形状名（角）].形状名 AS 形状名, 工法1.工法名, 工法2.工法名, Data_角_ｻｲｽﾞ.*, "
    "Data_角_単体設定.BL分割数 AS BL分割数, Data_角_接続口.[1閉止板], Data_角_接続口.[2閉止板], "
    "印刷_フラグ.日付フラグ AS 日付フラグ, Data_角_天平地平.[天板UP（1）] AS [天板UP(1)], "
    "Data_角_天平地平.[地板UP（1）] AS [地板UP(1)] "
    "FROM Data_角_単体設定 "
    "INNER JOIN Data_角_ｻｲｽﾞ ON Data_角_ｻｲｽﾞ.入力ＩＤ = Data_角_単体設定.入力ＩＤ "
    "INNER JOIN Data_角_開口 ON Data_角_開口.入力ＩＤ = Data_角_単体設定.入力ＩＤ "
    "INNER JOIN Data_角_接続口 ON Data_角_接続口.入力ＩＤ = Data_角_単体設定.入力ＩＤ "
    "INNER JOIN Data_角_天平地平 ON Data_角_天平地平.入力ＩＤ = Data_角_単体設定.入力ＩＤ "
    "INNER JOIN [Spec_形状名（角）] ON [Spec_形状名（角）].形状名ＩＤ = Data_角_単体設定.形状名ID "
    "INNER JOIN Spec_工法 AS 工法1 ON 工法1.工法ＩＤ = Data_角_接続口.[1工法ID] "
    "INNER JOIN Spec_工法 AS 工法2 ON 工法2.工法ＩＤ = Data_角_接続口.[2工法ID] "
    "INNER JOIN 印刷_フラグ ON 印刷_フラグ.日付 = Data_角_単体設定.入力日付 "
    "WHERE Data_角_単体設定.ﾃﾞｰﾀＩＤ = ? AND Data_角_開口.印刷ﾌﾗｸﾞ <> 0 "
    "ORDER BY Data_角_単体設定.入力ＩＤ, Data_角_開口.開口面, Data_角_開口.rowid";
namespace K {
enum : int { Number1 = 1, Number2 = 2, Face = 4, X = 5, Y = 6, X2 = 7, Y2 = 8, Shape_Id = 9, W = 10, H = 11,
             Joint1 = 16, Joint2 = 17 };
}  // namespace K

void Print_At(vb::Picture& pic, double x, double y, const std::string& text) {
  pic.CurrentX = x;
  pic.CurrentY = y;
  pic.Print(text);
}

// A small box in oblique view: front w x h, depth d up and to the right.
void Legend_Box(vb::Picture& pic, double x, double y, double w, double h, double d) {
  pic.Line(x, y, x + w, y);
  pic.Line(x + w, y, x + w, y + h);
  pic.Line(x + w, y + h, x, y + h);
  pic.Line(x, y + h, x, y);
  pic.Line(x, y, x + d, y - d);
  pic.Line(x + d, y - d, x + w + d, y - d);
  pic.Line(x + w + d, y - d, x + w, y);
  pic.Line(x + w + d, y - d, x + w + d, y + h - d);
  pic.Line(x + w + d, y + h - d, x + w, y + h);
}

struct Legend_Item {
  const char* name;
  const char* faces;  // the face numbers as the opening form names them, front first
};
// Listed by shape name: the printed legend's kinds and their face numbers, the same on every sheet.
constexpr Legend_Item Legend_Items[] = {
    {"直管・ﾁｬﾝﾊﾞｰ", "1:天 2:右 3:地 4:左 5:前 6:後"},
    {"6面ﾎﾞｯｸｽ", "1-4:側 5:天 6:地"},
    {"5面ﾎﾞｯｸｽ", "1-4:側 5:天"},
    {"BL6面ﾎﾞｯｸｽ", "1-4:側 5:天 6:地"},
    {"ｶﾞﾗﾘﾁｬﾝﾊﾞｰ", "1:天 2:右 3:地 4:左"},
    {"Ｌ型ﾎﾞｯｸｽ", "1-6:面"},
    {"Ｕ型ﾎﾞｯｸｽ", "1-6:面"},
    {"Ｔ型ﾎﾞｯｸｽ", "1-7:面"},
};

}  // namespace

// The legend of the opening sheet: each kind's small sketch with W, H, L and its face numbering.
void Kaikou_Legend_Draw() {
  vb::PictureBox& pic = PrintPlus_F->Pic_Kaikou;
  pic.Cls();
  pic.state.FontSize = 7;
  const double cell = 1340;
  for (std::size_t i = 0; i < std::size(Legend_Items); ++i) {
    const double x = 120 + cell * static_cast<double>(i);
    Print_At(pic, x, 40, Legend_Items[i].name);
    Legend_Box(pic, x + 150, 520, 600, 300, 180);
    Print_At(pic, x + 380, 830, "W");
    Print_At(pic, x + 10, 590, "H");
    Print_At(pic, x + 830, 330, "L");
    Print_At(pic, x, 1000, Legend_Items[i].faces);
  }
}

void Print_Tanpin_Kaikou(int16_t) {
  Print_Base_X = 1250;
  Print_Base_Y = Print_F->Pic1.Height - 1000;
  db::Recordset rs;
  rs.Open(Data_Con, Opening_Query, {Bukken_ID});

  int32_t row = 10, col = 0, page_end = Kaikou_Page_End;
  Report_CopyRows(0, 0, 1, Kaikou_Page_End, Kaikou_Sheet);
  sheet::Worksheet& s = *Report_Sheet;
  int32_t flagged = 0;
  for (; !rs.Eof(); rs.MoveNext())
    if (rs["日付フラグ"].AsBool(false)) ++flagged;
  const int32_t pages = flagged / 9;
  // Each further page repeats the band rows three times.
  for (int32_t page = 1; page <= pages; ++page)
    Report_CopyRows(8, 11, Kaikou_Page_End + (page - 1) * Kaikou_Page_Rows + 1, Kaikou_Page_End + page * Kaikou_Page_Rows,
                    Kaikou_Sheet);

  Header_Cells = {};
  Header_Cells.Cell_Site = "B2";
  Header_Cells.Cell_System = "F2";
  Header_Cells.Cell_Date = "G2";
  Report_JobHeader(Kaikou_Sheet);

  Kaikou_Legend_Draw();
  Place_Picture(PrintPlus_F->Pic_Kaikou, "B4");

  for (rs.MoveFirst(); !rs.Eof(); rs.MoveNext()) {
    if (!rs["日付フラグ"].AsBool(false)) continue;
    if (col == 10) {
      row += 4;
      col = 2;
      if (row > page_end) {
        const int32_t start = page_end + 1;
        row = start + 2;
        page_end = start + Kaikou_Page_Rows - 1;
      }
    } else {
      col = col == 0 ? 2 : col + 4;
    }

    Item_Length.clear();
    Shape_Name = rs["形状名"].AsString("");
    auto size = [&](const char* name) { return rs[name].AsDouble(0); };
    // The printed item's own sizes, which its boxes and the figure scale of some shapes read (W2 and L1
    // of ﾎｯﾊﾟｰR): they are this item's, not those an earlier sheet left.
    Print_Size.fill(0);
    for (const Size_Column& c : Size_Row_Columns) Print_Size[static_cast<std::size_t>(c.slot)] = size(std::string(c.name).c_str());
    Set_SizeSlots(Print_Size);
    Kaikou_Size = {};
    Kaikou_Size.W1 = size("W1"), Kaikou_Size.H1 = size("H1"), Kaikou_Size.L1 = size("L1");
    Kaikou_Size.W2 = size("W2"), Kaikou_Size.H2 = size("H2");
    Kaikou_Size.C1 = size("C1"), Kaikou_Size.C2 = size("C2"), Kaikou_Size.C3 = size("C3");
    Kaikou_Size.F1 = size("F1"), Kaikou_Size.F2 = size("F2"), Kaikou_Size.F3 = size("F3"), Kaikou_Size.F4 = size("F4");
    Kaikou_Size.S1 = size("S1"), Kaikou_Size.S2 = size("S2");
    Kaikou_Size.R1 = Kaikou_Size.R1b = size("R1");
    for (int k = 2; k <= 8; ++k) Kaikou_Size.R[static_cast<std::size_t>(k)] = size(("R" + std::to_string(k)).c_str());
    for (int k = 1; k <= 4; ++k)
      Kaikou_Size.Slot41_44[static_cast<std::size_t>(k - 1)] = size(("SitaR" + std::to_string(k)).c_str());
    Kaikou_Size.W3 = size("W3"), Kaikou_Size.W4 = size("W4");
    Kaikou_Size.C4 = size("C4"), Kaikou_Size.C5 = size("C5"), Kaikou_Size.C6 = size("C6");
    Kaikou_Size.L2 = size("L2");
    BL_Bunkatu[0] = rs["BL分割数"].AsInt16(0);

    Size_Value.fill(0);
    for (const char* name : {"W1", "H1", "L1", "W2", "H2", "C1", "C2", "C3", "F1", "F2", "S1", "S2", "R1"})
      Size_Value[static_cast<std::size_t>(Size_Map[static_cast<std::size_t>(Size_Symbol_Index(name))])] = size(name);

    // The figure scale is chosen from the largest of the main sizes, compared as the scale keeps them.
    Scale_BaseSize = 0;
    for (const char* name : {"W1", "H1", "L1", "W2", "H2"})
      if (static_cast<float>(size(name)) > Scale_BaseSize) Scale_BaseSize = static_cast<float>(size(name));

    Kaikou_Rows.assign(1, Kaikou_Rec{});
    Kaikou_Rec& k = Kaikou_Rows[0];
    const int16_t face = rs[K::Face].AsInt16(0);
    const int16_t shape_id = rs[K::Shape_Id].AsInt16(0);
    k.Men = face;
    k.Keijyou = std::to_string(shape_id);
    k.X = rs[K::X].AsDouble(0), k.Y = rs[K::Y].AsDouble(0);
    k.X2 = rs[K::X2].AsDouble(0), k.Y2 = rs[K::Y2].AsDouble(0);
    k.W = rs[K::W].AsDouble(0), k.H = rs[K::H].AsDouble(0);
    Size_Value[90] = k.X, Size_Value[91] = k.Y, Size_Value[92] = k.X2, Size_Value[93] = k.Y2;

    const std::string joint1 = rs[K::Joint1].AsString(""), joint2 = rs[K::Joint2].AsString("");
    Print_Setu_Texts = {};
    Print_Setu_Texts[0][0] = joint1;
    Print_Setu_Texts[1][0] = joint2;
    Print_Setu_Texts[0][2] = vb::Text_False;
    Print_Setu_Texts[1][2] = vb::Text_False;
    Tenchi_Top[0] = rs["天板UP(1)"].AsDouble(0);
    Tenchi_Bottom[0] = rs["地板UP(1)"].AsDouble(0);

    Print_F->Pic1.Cls();
    Kaikou_Men_Index = static_cast<int16_t>(face - 1);

    // The marks' shift and the opening origin, where X and Y are measured from on the drawn face.
    Kaikou_Mark_DX = 0, Kaikou_Mark_DY = 0;
    Kaikou_Org_X = 0, Kaikou_Org_Y = 0;
    const Family_Shape* shape_row = Family_Shape_Of(Shape_Name);
    if (shape_row != nullptr && shape_row->sheet_rule.opening_face) {
      shape_row->sheet_rule.opening_face(static_cast<int16_t>(face), joint1, joint2);
    }

    Kaikou_Men_Set(Input_F->Sizes());

    const double S = Kaikou_Scale;
    const auto code = static_cast<int16_t>(std::lround(vb::Val(k.Keijyou) - 1));
    if (Kaikou_Form_Is_Alt())
      Kaikou_Byouga(S * k.X, S * k.Y, S * k.W, S * k.H, code, 1, 1);
    else
      Kaikou_Mark(S * k.X, S * k.Y, S * k.W, S * k.H, code);

    Place_Picture(Print_F->Pic1, Cell_At(row, col));

    s.SetText(row - 1, col - 1, Shape_Name + " " + std::to_string(face) + "面");
    s.Set(row - 2, col, "'" + rs[K::Number1].AsString("") + " - " + vb::CStr(rs[K::Number2].AsDouble(0)));
    std::string size_text = "開口サイズ ";
    if (shape_id == 2)
      size_text += Plain_Number(k.W) + "φ";
    else if (shape_id >= 1 && shape_id <= 5)
      size_text += Plain_Number(k.W) + "×" + Plain_Number(k.H);
    s.SetText(row + 1, col + 1, size_text);
  }

  s.SetActiveCell("A1");
  Report_TemplateSheet = nullptr;
  rs.Close();
}

}  // namespace mrx6
