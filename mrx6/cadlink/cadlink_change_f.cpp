/*
 * Runs the form that lists the current job's items and corrects the chosen ones in the database.
 * Make_List reads the joined rows into Change_List, List_ID and the visible list box, which share
 * one row index, and Select_List copies a row from Change_List into the edit row. The correct
 * button gathers item keys into Change_ID, Change_Data_Main writes the edit boxes to those items
 * in one transaction, and Make_List then reads everything again. Single and multiple mode use
 * separate list boxes, with Current_List pointing at the one in use. Several combos stand for a
 * master ID by position, entry 0 being ID 1, so the order of their entries matters.
 */
#include "mrx6/cadlink/cadlink_change_f.h"

#include <algorithm>
#include <cstddef>

#include "mrx6/common/current_job.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shell/joint_lists.h"
#include "mrx6/shell/spec_lists.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// The position is the key: entry n is the name of 板厚ＩＤ n + 1, so reordering would change the
// meaning of stored IDs. 板厚名称変換_M has the length 8 written into its range check.
constexpr const char* Thickness_List[] = {"0.5t", "0.6t", "0.8t", "1.0t", "1.2t", "1.5t", "1.6t", "2.3t"};

// Label1 3 and 4 have no row here because their headings, Ｗ１ and Ｈ１, are not translated by this
// table.
constexpr Caption_Row kCADLinkChange_F_English[] = {
    Title("CAD conversion"),
    Cap("Label1", 0, "Item No1"),
    Cap("Label1", 1, "Item No2"),
    Cap("Label1", 2, "Shape"),
    Cap("Label1", 5, "Qty"),
    Cap("Label1", 6, "Thick.1"),
    Cap("Label1", 7, "Thick.2"),
    Cap("Label1", 8, "Thick.3"),
    Cap("Label1", 9, "Material"),
    Cap("Label1", 10, "W1 joint"),
    Cap("Label1", 11, "W2 joint"),
    Cap("Label1", 12, "W3 joint"),
    Cap("Label1", 13, "W4 joint"),
    Cap("Label1", 14, "Seam S"),
    Cap("Label1", 15, "Seam W"),
    Cap("Label1", 16, "In S"),
    Cap("Label1", 17, "In W"),
    Cap("OB_Sel_P", 0, "Single"),
    Cap("OB_Sel_P", 1, "Multiple"),
    Cap("CB_Rerpair", "Correct"),
    Cap("CB_Exit", "Return"),
};

// The item rows with every master they name; an item lacking one of them is not listed.
constexpr const char* List_Query =
    "SELECT s.入力ＩＤ, s.単品番号1, s.単品番号2, k.形状名, k.形状名_英語, z.W1, z.H1, z.R1, s.数量, m.材質名, "
    "m.材質名_英語, s.ﾀﾞｸﾄ材質ＩＤ, t.ﾊｾﾞｼﾛ_S, t.ﾊｾﾞｼﾛ_W, t.内ﾊｾﾞｼﾛ_S, t.内ﾊｾﾞｼﾛ_W, "
    "k1.工法名 AS 工法名1, k2.工法名 AS 工法名2, k3.工法名 AS 工法名3, k4.工法名 AS 工法名4, "
    "c.[1工法ID], c.[2工法ID], c.[3工法ID], c.[4工法ID], c.[1鋼材ｻｲｽﾞID], c.[2鋼材ｻｲｽﾞID], c.[3鋼材ｻｲｽﾞID], "
    "c.[4鋼材ｻｲｽﾞID], c.[1鋼材材質ID], c.[2鋼材材質ID], c.[3鋼材材質ID], c.[4鋼材材質ID], "
    "s.板厚ＩＤ1, s.板厚ＩＤ2, s.板厚ＩＤ3 "
    "FROM Data_角_単体設定 AS s "
    "INNER JOIN Data_角_ｻｲｽﾞ AS z ON z.入力ＩＤ = s.入力ＩＤ "
    "INNER JOIN [Spec_形状名(角）] AS k ON k.形状名ＩＤ = s.形状名ID "
    "INNER JOIN Spec_板厚 AS p ON p.板厚ＩＤ = s.板厚ＩＤ1 "
    "INNER JOIN Spec_ﾀﾞｸﾄ材質 AS m ON m.ﾀﾞｸﾄ材質ＩＤ = s.ﾀﾞｸﾄ材質ＩＤ "
    "INNER JOIN Data_角_展開設定 AS t ON t.入力ＩＤ = s.入力ＩＤ "
    "INNER JOIN Data_角_接続口 AS c ON c.入力ＩＤ = s.入力ＩＤ "
    "INNER JOIN Spec_工法 AS k1 ON k1.工法ＩＤ = c.[1工法ID] "
    "INNER JOIN Spec_工法 AS k2 ON k2.工法ＩＤ = c.[2工法ID] "
    "INNER JOIN Spec_工法 AS k3 ON k3.工法ＩＤ = c.[3工法ID] "
    "INNER JOIN Spec_工法 AS k4 ON k4.工法ＩＤ = c.[4工法ID] "
    "WHERE s.ﾃﾞｰﾀＩＤ = ? ORDER BY z.入力ＩＤ DESC";

std::string Right_Aligned(const std::string& text) {
  // Five characters wide; a longer number shows whole rather than losing its leading digits.
  return vb::Len(text) >= 5 ? text : vb::Space(5 - vb::Len(text)) + text;
}

// SelStart goes first, because setting it on a VB text box drops the selection length.
void Select_Whole(vb::TextBox& box) {
  box.SelStart = 0;
  box.SelLength = vb::Len(box.Text.get());
}

// A combo at the entry `id` − 1, none chosen for an id beyond its list.
void Show_Entry(vb::ComboBox& combo, double id) {
  // IDs count from 1 and entries from 0: ID 3 selects entry 2, while ID 0 gives -1 and leaves the
  // combo without a choice.
  const int16_t at = static_cast<int16_t>(id - 1);
  combo.ListIndex = at >= 0 && at < combo.ListCount() ? at : -1;
}

}  // namespace

// Accepts only whole IDs from 1 to 8: 3 gives "0.8t", while 0, 9 and 2.5 give an empty name. The
// whole-number test comes after the range tests, so the cast to int only sees values that fit.
void 板厚名称変換_M(double id, std::string& name) {
  name = id >= 1 && id <= 8 && id == static_cast<int>(id) ? Thickness_List[static_cast<int>(id) - 1] : "";
}

// With zero_blank the format has no forced digit, so 0 becomes five blanks; without it 0 shows as
// "    0". 1200 gives "1,200", which already fills the five places.
std::string Change_Number_Text(double value, bool zero_blank) {
  return Right_Aligned(vb::Format(value, zero_blank ? "##,###" : "##,##0"));
}

// A decimal place is shown only when the value has a fraction: 12.5 gives " 12.5" and 12 gives "
// 12". Zero comes out as five blanks. The text is rounded to one decimal, so it serves the list
// and not the edit boxes.
std::string Change_Seam_Text(double value) {
  const bool fraction = vb::CStr(value).find('.') != std::string::npos;
  return Right_Aligned(vb::Format(value, fraction ? "#,###.0" : "##,###"));
}

// Joins 18 fields in the same order as the 18 headings the constructor lays out, so a field added
// or moved here needs the same change in the columns table. The separator also follows the last
// field.
std::string Change_List_Line(const Change_List_Rec& r) {
  std::vector<std::string> f = {Fix_Width2(r.単品番号1, 16), "   " + r.単品番号2, "   " + Fix_Width2(r.形状名_表示, 20),
                                r.W1_Text, r.H1_Text, r.Quantity_Text};
  for (const std::string& t : r.Thickness_Names) f.push_back(" " + t);
  f.push_back(" " + Fix_Width2(r.材質名, 12));
  for (const std::string& m : r.Method_Names) f.push_back(Fix_Width2(m, 9));
  for (const std::string& s : r.Seam_Texts) f.push_back(s);
  std::string line;
  for (const std::string& field : f) line += field + "\t  |  ";
  return line;
}

// The result holds one list for each of the four ends. When the shape has no descriptor row, or
// its row names no link ends, known is false and the lists are empty.
std::array<std::vector<std::string>, 4> Change_Methods_Of(std::string_view shape, bool& known) {
  std::array<std::vector<std::string>, 4> lists;
  // Which list each end's combo offers is the shape's descriptor row; shapes compare as exact texts.
  const Family_Shape* row = Family_Shape_Of(shape);
  // The first pointer answers for all four: a row that sets link_ends[0] must set the other three
  // as well, since the loop below dereferences each of them.
  known = row != nullptr && row->link_ends[0] != nullptr;
  if (!known) return lists;
  for (std::size_t k = 0; k < 4; ++k) lists[k] = Joint_Methods_Of(*row->link_ends[k]);
  return lists;
}

CADLinkChange_F_Form::CADLinkChange_F_Form() {
  Caption = "Form1";
  Move(0, 0, 19800, 9000);
  ScaleWidth = 19680;
  ScaleHeight = 8580;

  // The edit row under the list, each box under its heading.
  struct Column {
    const char* heading;
    double left, width;
  };
  // The index is shared by the headings and the edit controls: 0-1 are TB_Name, 2-5 L_Name, 6-13
  // CB_List 0-7 and 14-17 TB_Size 0-3. CB_FG pairs sit under 10-13. Inserting a column shifts
  // these offsets.
  constexpr Column columns[] = {
      {"単品番号1", 120, 1500},  {"単品番号2", 1680, 960},  {"形状名", 2700, 2000}, {"Ｗ１", 4760, 720},
      {"Ｈ１", 5540, 720},       {"数量", 6320, 600},       {"板厚1", 6980, 900},  {"板厚2", 7940, 900},
      {"板厚3", 8900, 900},      {"材質", 9860, 1500},      {"W1工法", 11420, 1200}, {"W2工法", 12680, 1200},
      {"W3工法", 13940, 1200},   {"W4工法", 15200, 1200},   {"ハゼS", 16460, 700}, {"ハゼW", 17220, 700},
      {"内ハゼS", 17980, 780},   {"内ハゼW", 18820, 780},
  };
  for (int16_t i = 0; i < 18; ++i) {
    Label1[i].Caption = columns[i].heading;
    Label1[i].Move(columns[i].left, 120, columns[i].width, 255);
  }
  // Both lists occupy the same place; OB_Sel_P_Click shows one and hides the other.
  List_Data.Move(120, 420, 19440, 4800);
  List_DataSel.Move(120, 420, 19440, 4800);
  List_DataSel.MultiSelect = 1;
  List_DataSel.Visible = false;

  constexpr double row = 5400;
  TB_Name[0].Move(columns[0].left, row, columns[0].width, 315);
  TB_Name[1].Move(columns[1].left, row, columns[1].width, 315);
  for (int16_t i = 2; i <= 5; ++i) L_Name[i].Move(columns[i].left, row, columns[i].width, 315);
  for (int16_t i = 0; i < 8; ++i) {
    CB_List[i].Style = 2;
    CB_List[i].Move(columns[6 + i].left, row, columns[6 + i].width, 315);
  }
  for (int16_t k = 0; k < 4; ++k) {
    // The two angle-steel combos of an end under its method combo.
    CB_FG[2 * k].Style = 2;
    CB_FG[2 * k].Move(columns[10 + k].left, row + 420, columns[10 + k].width, 315);
    CB_FG[2 * k + 1].Style = 2;
    CB_FG[2 * k + 1].Move(columns[10 + k].left, row + 840, columns[10 + k].width, 315);
  }
  for (int16_t i = 0; i < 4; ++i) TB_Size[i].Move(columns[14 + i].left, row, columns[14 + i].width, 315);

  Frame1.Move(120, 7140, 3000, 900);
  OB_Sel_P[0].Caption = "単体";
  OB_Sel_P[0].Move(240, 360, 1200, 300);
  OB_Sel_P[1].Caption = "複数";
  OB_Sel_P[1].Move(1560, 360, 1200, 300);
  // Set before the Click handler is attached below, so choosing the default mode here does not
  // start Make_List.
  OB_Sel_P[0].Value = true;
  CB_Rerpair.Caption = "修　正";
  CB_Rerpair.Move(14400, 7440, 2000, 600);
  CB_Exit.Caption = "戻　る";
  CB_Exit.Move(16800, 7440, 2000, 600);

  Load = [this] { Form_Load(); };
  OB_Sel_P.Click = [this](int16_t i) { OB_Sel_P_Click(i); };
  List_Data.Click = [this] { List_Data_Click(); };
  List_DataSel.Click = [this] { List_DataSel_Click(); };
  CB_Rerpair.Click = [this] { CB_Rerpair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
  TB_Name.Click = [this](int16_t i) { TB_Name_Click(i); };
  TB_Name.KeyPress = [this](int16_t i, int16_t& k) { TB_Name_KeyPress(i, k); };
  TB_Size.Click = [this](int16_t i) { TB_Size_Click(i); };
  TB_Size.KeyPress = [this](int16_t i, int16_t& k) { TB_Size_KeyPress(i, k); };
  // List_Combo is shared with NameList_Set and may point at a combo of this form, so it is cleared
  // before the form goes away.
  QueryUnload = [](int16_t&, int16_t) { List_Combo = nullptr; };
}

void Lang_CADLinkChange_F() { Apply_Captions(*CADLinkChange_F, kCADLinkChange_F_English); }

void CADLinkChange_F_Form::Form_Load() {
  List_CBox();
  // Make_List adds its rows through this pointer, so it has to agree with the list that is
  // visible.
  Current_List = &List_Data;
  Lang_CADLinkChange_F();
}

// NameList_Set takes no arguments: it works from List_Key and List_Combo, so both must be set
// before each call. In CB_FG the even index holds an end's steel sizes and the odd one its steel
// materials.
void CADLinkChange_F_Form::List_CBox() {
  for (int16_t i = 0; i < 3; ++i) {
    CB_List[i].Clear();
    for (const char* t : Thickness_List) CB_List[i].AddItem(t);
  }
  CB_List[3].Clear();
  List_Key = "Tepp_Zai_M.txt";
  List_Combo = &CB_List[3];
  NameList_Set();
  for (int16_t k = 0; k < 4; ++k) {
    CB_FG[2 * k].Clear();
    List_Key = "Angle_Size_M.txt";
    List_Combo = &CB_FG[2 * k];
    NameList_Set();
    CB_FG[2 * k + 1].Clear();
    List_Key = "Angle_Zai_M.txt";
    List_Combo = &CB_FG[2 * k + 1];
    NameList_Set();
  }
  List_Combo = nullptr;
}

// Reloads the list for Bukken_ID, newest 入力ＩＤ first, and stops at Change_List_Slots rows. Both
// list boxes are emptied but only the current one is filled. The argument is not used. With no
// rows it shows message 6 and returns before Show and Select_List.
void CADLinkChange_F_Form::Make_List(int16_t) {
  const bool english = UI_Language == "英語";
  db::Recordset rs;
  rs.Open(Data_Con, List_Query, {Bukken_ID});
  Row_Count = 0;
  List_Data.Clear();
  List_DataSel.Clear();
  Change_List.clear();
  List_ID.clear();
  for (; !rs.Eof() && Row_Count < Change_List_Slots; rs.MoveNext()) {
    Change_List_Rec r;
    r.入力ID = rs["入力ＩＤ"].AsDouble(0);
    r.単品番号1 = rs["単品番号1"].AsString("");
    r.単品番号2 = vb::CStr(rs["単品番号2"].AsDouble(0));
    // The stored name chooses the shape's joint lists; the shown one follows the language.
    r.形状名 = rs["形状名"].AsString("");
    r.形状名_表示 = english ? rs["形状名_英語"].AsString("") : r.形状名;
    // A null W1 becomes -1 and leaves the text empty. A W1 of 0 shows R1 in its place: W1 = 0 with
    // R1 = 150 lists "  150".
    const double w1 = rs["W1"].AsDouble(-1);
    if (w1 > 0) r.W1_Text = Change_Number_Text(w1, false);
    if (w1 == 0) r.W1_Text = Change_Number_Text(rs["R1"].AsDouble(0), false);
    if (!rs["H1"].IsNull()) r.H1_Text = Change_Number_Text(rs["H1"].AsDouble(), false);
    if (!rs["数量"].IsNull()) r.Quantity_Text = Change_Number_Text(rs["数量"].AsDouble(), false);
    const char* seams[] = {"ﾊｾﾞｼﾛ_S", "ﾊｾﾞｼﾛ_W", "内ﾊｾﾞｼﾛ_S", "内ﾊｾﾞｼﾛ_W"};
    for (std::size_t i = 0; i < 4; ++i) {
      r.Seams[i] = rs[seams[i]].AsDouble(0);
      r.Seam_Texts[i] = Change_Seam_Text(r.Seams[i]);
    }
    r.材質名 = rs[english ? "材質名_英語" : "材質名"].AsString("");
    r.Material_ID = rs["ﾀﾞｸﾄ材質ＩＤ"].AsDouble(0);
    for (std::size_t k = 0; k < 4; ++k) {
      const std::string n = std::to_string(k + 1);
      r.Method_Names[k] = rs["工法名" + n].AsString("");
      r.Method_IDs[k] = rs[n + "工法ID"].AsDouble(0);
      r.Steel_Size_IDs[k] = rs[n + "鋼材ｻｲｽﾞID"].AsDouble(0);
      r.Steel_Material_IDs[k] = rs[n + "鋼材材質ID"].AsDouble(0);
    }
    for (std::size_t k = 0; k < 3; ++k) {
      r.Thickness_IDs[k] = rs["板厚ＩＤ" + std::to_string(k + 1)].AsDouble(0);
      板厚名称変換_M(r.Thickness_IDs[k], r.Thickness_Names[k]);
    }
    // The list box, List_ID and Change_List grow together so that one row index fits all three.
    // The move comes last because the two lines before it still read r.
    Current_List->AddItem(Change_List_Line(r));
    List_ID.push_back(r.入力ID);
    Change_List.push_back(std::move(r));
    Row_Count += 1;
  }
  rs.Close();
  // The index of the last row, -1 for an empty list; the correct button's loop over the selected
  // rows ends on it.
  Last_Row = Row_Count - 1;
  if (Row_Count == 0) {
    Msg_Show(6);
    return;
  }
  Show(vb::vbModeless);
  Current_List->ListIndex = 0;
  Select_List(0);
}

// Fills the edit row and also sets which controls are visible, and later steps read that
// visibility: 工法_全形状表示 counts the shown method combos, and Change_Data_Main decides from it which
// columns to write.
void CADLinkChange_F_Form::Select_List(double row_index) {
  // ListIndex is -1 when nothing is chosen, and the click handlers pass it on unchecked, so it is
  // turned away here.
  if (row_index < 0 || row_index >= static_cast<double>(Change_List.size())) return;
  const Change_List_Rec& r = Change_List[static_cast<std::size_t>(row_index)];
  TB_Name[0].Text = r.単品番号1;
  L_Name[2].Caption = r.形状名_表示;
  L_Name[3].Caption = r.W1_Text;
  L_Name[4].Caption = r.H1_Text;
  L_Name[5].Caption = r.Quantity_Text;
  if (Single_Mode()) {
    TB_Name[1].Visible = true;
    TB_Name[1].Text = r.単品番号2;
    Show_Entry(CB_List[3], r.Material_ID);
    for (int16_t k = 1; k <= 3; ++k) {
      // Hidden first and shown again only for an ID above 0, so an unused second or third
      // thickness has no combo.
      CB_List[k - 1].Visible = false;
      if (r.Thickness_IDs[static_cast<std::size_t>(k - 1)] > 0) {
        Show_Entry(CB_List[k - 1], r.Thickness_IDs[static_cast<std::size_t>(k - 1)]);
        CB_List[k - 1].Visible = true;
      }
    }
    for (int16_t k = 1; k <= 4; ++k) {
      const std::size_t e = static_cast<std::size_t>(k - 1);
      // Method ID 0 hides the end's combo. This must be settled for all four ends before 工法_全形状表示
      // runs below.
      CB_List[3 + k].Visible = r.Method_IDs[e] != 0;
      CB_FG[2 * k - 2].Visible = false;
      CB_FG[2 * k - 1].Visible = false;
      if (r.Method_IDs[e] == 2) {
        // Only method ID 2 brings up the end's two steel combos.
        Show_Entry(CB_FG[2 * k - 2], r.Steel_Size_IDs[e]);
        Show_Entry(CB_FG[2 * k - 1], r.Steel_Material_IDs[e]);
        CB_FG[2 * k - 2].Visible = true;
        CB_FG[2 * k - 1].Visible = true;
      }
    }
    工法_全形状表示(static_cast<int16_t>(row_index));
    // The boxes hold the stored allowances, not the list's rounded texts: an untouched box writes back
    // what was stored.
    for (int16_t i = 0; i < 4; ++i) {
      TB_Size[i].Visible = true;
      TB_Size[i].Text = vb::CStr(r.Seams[static_cast<std::size_t>(i)]);
    }
  } else {
    // In multiple mode the combos start at their first entries and not at the row's own values.
    // Change_Data_Main writes what they then hold to every selected item.
    TB_Name[1].Visible = false;
    CB_List[3].ListIndex = CB_List[3].ListCount() > 0 ? 0 : -1;
    for (int16_t i = 0; i < 3; ++i) {
      CB_List[i].Visible = true;
      CB_List[i].ListIndex = 0;
    }
    for (int16_t k = 4; k <= 7; ++k) CB_List[k].Visible = false;
    for (int16_t i = 0; i < 8; ++i) CB_FG[i].Visible = false;
    for (int16_t i = 0; i < 4; ++i) TB_Size[i].Visible = false;
  }
}

// Needs a row index that Select_List has already checked, and the visibility it has just set. The
// lists are looked up by the stored shape name, so the display language does not affect them.
void CADLinkChange_F_Form::工法_全形状表示(int16_t row_index) {
  const Change_List_Rec& r = Change_List[static_cast<std::size_t>(row_index)];
  bool known = false;
  const auto lists = Change_Methods_Of(r.形状名, known);
  if (!known) return;
  for (int16_t k = 4; k <= 7; ++k) CB_List[k].Clear();
  // The number of shown combos decides which are filled, not the ends they stand for.
  int16_t shown = 0;
  for (int16_t k = 4; k <= 7; ++k)
    if (CB_List[k].Visible) ++shown;
  for (int16_t k = 1; k <= shown; ++k)
    for (const std::string& m : lists[static_cast<std::size_t>(k - 1)]) CB_List[3 + k].AddItem(m);
  for (int16_t k = 1; k <= 4; ++k) {
    vb::ComboBox& c = CB_List[3 + k];
    if (!c.Visible) continue;
    const std::string& name = r.Method_Names[static_cast<std::size_t>(k - 1)];
    // Chosen by name and not by ID - 1 as in the other combos, because the entries here change
    // with the shape.
    c.ListIndex = c.FindItem(name);
  }
}

void CADLinkChange_F_Form::Change_Data_Main(const std::vector<double>& ids, double count) {
  // Every chosen item by its key, both tables together: a failure leaves both as they were.
  const bool single = TB_Name[1].Visible;
  // Select_List shows the second number box and the seam boxes in single mode only, so their
  // visibility tells which columns may be written.
  const bool seams = TB_Size[0].Visible;
  // The reverse of Show_Entry: entry 4 is written as ID 5, and a combo without a choice gives 0.
  const auto position = [this](int16_t i) { return static_cast<double>(CB_List[i].ListIndex + 1); };
  db::Transaction tr(Data_Con);
  for (std::size_t p = 0; p < static_cast<std::size_t>(count) && p < ids.size(); ++p) {
    const double id = ids[p];
    db::Recordset rs;
    // The stored second and third thickness are read first, because an item without one must stay
    // without it. With the combo on "1.0t", a stored 2 becomes 4 but a stored 0 stays 0.
    rs.Open(Data_Con, "SELECT 板厚ＩＤ2, 板厚ＩＤ3 FROM Data_角_単体設定 WHERE 入力ＩＤ = ?", {id});
    if (rs.Eof()) throw vb::RuntimeError("入力ＩＤ " + vb::CStr(id) + " の項目がありません");
    const double t2 = rs["板厚ＩＤ2"].AsDouble(0), t3 = rs["板厚ＩＤ3"].AsDouble(0);
    rs.Close();
    Data_Con.Execute(
        "UPDATE Data_角_単体設定 SET 板厚ＩＤ1 = ?, 板厚ＩＤ2 = ?, 板厚ＩＤ3 = ?, ﾀﾞｸﾄ材質ＩＤ = ?, 単品番号1 = ? "
        "WHERE 入力ＩＤ = ?",
        {position(0), t2 > 0 ? position(1) : t2, t3 > 0 ? position(2) : t3, position(3), TB_Name[0].Text.get(), id});
    if (single)
      Data_Con.Execute("UPDATE Data_角_単体設定 SET 単品番号2 = ? WHERE 入力ＩＤ = ?", {vb::Val(TB_Name[1].Text.get()), id});
    if (seams) {
      const int64_t changed = Data_Con.Execute(
          "UPDATE Data_角_展開設定 SET ﾊｾﾞｼﾛ_S = ?, ﾊｾﾞｼﾛ_W = ?, 内ﾊｾﾞｼﾛ_S = ?, 内ﾊｾﾞｼﾛ_W = ? WHERE 入力ＩＤ = ?",
          {vb::Val(TB_Size[0].Text.get()), vb::Val(TB_Size[1].Text.get()), vb::Val(TB_Size[2].Text.get()),
           vb::Val(TB_Size[3].Text.get()), id});
      // The first table has already been updated for this item, so a missing row in the second is
      // raised as an error before Commit is reached.
      if (changed == 0) throw vb::RuntimeError("入力ＩＤ " + vb::CStr(id) + " の展開設定がありません");
    }
  }
  tr.Commit();
}

// Current_List has to be switched before Make_List, which fills whichever list it points at.
void CADLinkChange_F_Form::OB_Sel_P_Click(int16_t Index) {
  List_Data.Visible = false;
  List_DataSel.Visible = false;
  if (Index == 0) {
    List_Data.Visible = true;
    Current_List = &List_Data;
  } else {
    List_DataSel.Visible = true;
    Current_List = &List_DataSel;
    CB_List[4].Visible = false;
  }
  Make_List(0);
}

void CADLinkChange_F_Form::List_Data_Click() { Select_List(List_Data.ListIndex); }
void CADLinkChange_F_Form::List_DataSel_Click() { Select_List(List_DataSel.ListIndex); }

// Collects keys from List_ID by row index: the one current row in single mode, each selected row
// in multiple mode. After a failure the list and edit boxes are left as they are; after success
// Make_List reloads and goes back to the first row.
void CADLinkChange_F_Form::CB_Rerpair_Click() {
  Change_ID.clear();
  if (Single_Mode()) {
    if (List_Data.ListIndex < 0) return;
    Change_ID.push_back(List_ID[static_cast<std::size_t>(List_Data.ListIndex)]);
  } else {
    for (int16_t row = 0; row <= static_cast<int16_t>(Last_Row); ++row)
      if (List_DataSel.Selected(row)) Change_ID.push_back(List_ID[static_cast<std::size_t>(row)]);
  }
  if (Change_ID.empty()) return;
  try {
    Change_Data_Main(Change_ID, static_cast<double>(Change_ID.size()));
  } catch (const helmcam::Error& e) {
    Msg_Show_Failure(127, e);
    return;
  }
  Make_List(0);
}

void CADLinkChange_F_Form::CB_Exit_Click() { vb::Unload(*this); }

void CADLinkChange_F_Form::TB_Name_Click(int16_t Index) { Select_Whole(TB_Name[Index]); }
void CADLinkChange_F_Form::TB_Size_Click(int16_t Index) { Select_Whole(TB_Size[Index]); }

// step is the chain position of the box being left. The search ends on that box itself: from 0
// with all others hidden, i = 6 gives 6 % 6 = 0, so focus stays there.
void CADLinkChange_F_Form::Focus_Next(int step) {
  // 単品番号1 → 単品番号2 → the four seam boxes → 単品番号1; a hidden box is passed by.
  vb::TextBox* chain[] = {&TB_Name[0], &TB_Name[1], &TB_Size[0], &TB_Size[1], &TB_Size[2], &TB_Size[3]};
  for (int i = 1; i <= 6; ++i) {
    vb::TextBox& next = *chain[(step + i) % 6];
    if (!next.Visible) continue;
    next.SetFocus();
    Select_Whole(next);
    return;
  }
}

void CADLinkChange_F_Form::TB_Name_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (KeyAscii != 13) return;
  // Clearing the code cancels the Enter keystroke, so the text box does not process it as well.
  KeyAscii = 0;
  Focus_Next(Index);
}

void CADLinkChange_F_Form::TB_Size_KeyPress(int16_t Index, int16_t& KeyAscii) {
  if (KeyAscii != 13) return;
  KeyAscii = 0;
  // The seam boxes start at position 2 of the chain, so TB_Size 3 passes 5 and moves on to 6 % 6 =
  // 0, the first number box.
  Focus_Next(2 + Index);
}

}  // namespace mrx6
