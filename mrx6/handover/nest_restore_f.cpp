/*
 * Fills the list box with one text row per transferred item and hands the chosen items to
 * NestFlag_Set to have their flags taken back. List_Build writes the list box and the shared
 * Nest_Item_List in step, so row i and entry i are the same item, and the later steps rely on that
 * index alone. On restore, the selection is copied into the entries before NestFlag_Set runs; the
 * form then unloads and the transfer form rebuilds its list.
 */
#include "mrx6/handover/nest_restore_f.h"

#include <cstddef>
#include <vector>

#include "mrx6/common/current_job.h"
#include "mrx6/common/form_captions.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/list_heads.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/handover/nest_items.h"
#include "mrx6/handover/select_nest_f.h"
#include "platform/db/db_error.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

constexpr Caption_Row kSelect_CheckNest_F_English[] = {
    Title("Ruza transmission"),
    Cap("Label1", 0, "Item No"),
    Cap("Label1", 1, "Name of shape"),
    Cap("Label1", 2, "Material"),
    Cap("Label1", 4, "Thickness"),
    Cap("Label1", 5, "Quantity"),
    Cap("Label1", 6, "Date"),
    Cap("Frame1", "Select all data"),
    Cap("CB_RePair", "Return flag"),
    Cap("CB_Exit", "Return"),
    // Controls the English list leaves in Japanese although the user sees them: English too.
    Cap("Label1", 3, "W/φ"),
};

// Lead blanks and widths (CP932 bytes) of the row fields, square rows and round rows.
struct Field_Width {
  const char* lead;
  int16_t square, round;
};
// One entry per field, in the order of `values` in Restore_Row_Text, which uses the same i for
// both. A field added there without a width here would make the loop read past the end of this
// table.
constexpr Field_Width Row_Fields[] = {
    {"  ", 30, 6},    // item number 1
    {"    ", 6, 6},   // item number 2 (round rows lead with two blanks)
    {"  ", 30, 14},   // shape name
    {"  ", 10, 10},   // material
    {"  ", 6, 6},     // thickness
    {"  ", 6, 6},     // first size
    {"  ", 6, 6},     // second size
    {"  ", 4, 4},     // quantity
    {"  ", 20, 20},   // date and time
};

// The inner joins drop an item whose material, thickness, shape or size row is missing, so it
// cannot be restored from this form. GROUP BY keeps an item to one row even where a join matches
// several.
const char* const Square_Query =
    "SELECT s.入力ＩＤ AS id, s.単品番号1 AS nbr1, s.単品番号2 AS nbr2, k.形状名 AS shape, k.形状名_英語 AS shape_en, "
    "z.材質名 AS material, z.材質名_英語 AS material_en, t.板厚名 AS thickness, d.W1, d.H1, d.R1, s.数量 AS quantity, "
    "s.入力日付 AS day, s.入力時間 AS time "
    "FROM Data_角_単体設定 AS s "
    "INNER JOIN Spec_ﾀﾞｸﾄ材質 AS z ON z.ﾀﾞｸﾄ材質ＩＤ = s.ﾀﾞｸﾄ材質ＩＤ "
    "INNER JOIN Spec_板厚 AS t ON t.板厚ＩＤ = s.板厚ＩＤ1 "
    "INNER JOIN [Spec_形状名(角）] AS k ON k.形状名ID = s.形状名ID "
    "INNER JOIN Data_角_ｻｲｽﾞ AS d ON d.入力ＩＤ = s.入力ＩＤ "
    "WHERE s.ﾃﾞｰﾀＩＤ = ? AND k.展開ﾌﾗｸﾞ <> 0 AND s.ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ <> 0 "
    "GROUP BY s.入力ＩＤ ORDER BY s.入力ＩＤ";

// Both plasma flags must be set here, while the square query tests one flag on the item and one on
// its shape. No English names are selected, so round rows show the stored Japanese ones in either
// language.
const char* const Round_Query =
    "SELECT m.丸副入力ID AS id, m.単品No1 AS nbr1, m.単品No2 AS nbr2, k.形状名 AS shape, z.材質名 AS material, "
    "t.板厚名 AS thickness, d.C1, d.C2, d.Sita, m.数量 AS quantity, m.入力日付 AS day, m.入力時間 AS time "
    "FROM Data_丸副_単体設定 AS m "
    "INNER JOIN Spec_板厚 AS t ON t.板厚ＩＤ = m.鉄板寸度 "
    "INNER JOIN Spec_ﾀﾞｸﾄ材質 AS z ON z.ﾀﾞｸﾄ材質ＩＤ = m.鉄板材質 "
    "INNER JOIN Spec_形状名（丸副） AS k ON k.形状名ID = m.丸副名ID "
    "INNER JOIN Data_丸副_ｻｲｽﾞ AS d ON d.丸副入力ID = m.丸副入力ID "
    "WHERE m.ﾃﾞｰﾀID = ? AND m.ﾌﾟﾗｽﾞﾏ変換設定ﾌﾗｸﾞ <> 0 AND m.ﾌﾟﾗｽﾞﾏ変換ﾌﾗｸﾞ <> 0 "
    "GROUP BY m.丸副入力ID ORDER BY m.丸副入力ID";

std::string Date_Text(db::Recordset& rs) { return rs["day"].AsString("") + " " + rs["time"].AsString(""); }

}  // namespace

std::string Restore_Row_Text(bool round, const std::string& nbr1, const std::string& nbr2, const std::string& shape,
                             const std::string& material, const std::string& thickness, double size1, double size2,
                             double quantity, const std::string& date) {
  const std::string values[] = {nbr1,          nbr2,          shape,            material, thickness,
                                vb::CStr(size1), vb::CStr(size2), vb::CStr(quantity), date};
  std::string t;
  for (std::size_t i = 0; i < std::size(values); ++i) {
    const Field_Width& f = Row_Fields[i];
    if (i > 0) t += '\t';
    // Item number 2 takes 4 + 6 = 10 bytes in a square row and 2 + 6 = 8 in a round one, the TAB
    // not counted.
    t += (round && i == 1) ? "  " : f.lead;
    t += Fix_Width2(values[i], round ? f.round : f.square);
  }
  return t;
}

Select_CheckNest_F_Form::Select_CheckNest_F_Form() {
  Caption = "Nest展開データ復帰";
  Move(0, 0, 12120, 7500);
  ScaleWidth = 12000;
  ScaleHeight = 7080;

  struct Heading {
    int16_t index;
    const char* caption;
    double left;
  };
  // Each column as wide as the longer of its heading in either language and the fields under it; each
  // heading reaches up to the next one.
  constexpr Heading headings[] = {{0, "単品番号", 120},  {1, "形状名", 2520}, {2, "材質名", 4800}, {4, "板厚", 5880},
                                  {3, "W・φ", 6960},     {7, "H", 7560},      {5, "数量", 8160},   {6, "作成・更新日時", 9180}};
  // Collected from left to right, which is not index order: "H" has index 7 but stands between 3
  // and 5.
  std::vector<vb::Label*> heads;
  for (const Heading& h : headings) {
    Label1[h.index].Caption = h.caption;
    Label1[h.index].Move(h.left, 120, 0, 255);
    heads.push_back(&Label1[h.index]);
  }
  // Simple multiple selection: a click toggles one row and leaves the others, and the ON button
  // can select all rows at once.
  List_Data.MultiSelect = 1;
  List_Data.Move(120, 420, 11760, 5400);
  // Must follow List_Data.Move, as the right limit is read from the list: 120 + 11760 = 11880.
  Heads_Side_By_Side(heads, List_Data.Left + List_Data.Width);

  Frame1.Caption = "転送データ一括選択";
  Frame1.Move(120, 6000, 3000, 900);
  CB_CKOnOFF[0].Caption = "ON";
  CB_CKOnOFF[0].Move(120, 330, 1200, 420);
  CB_CKOnOFF[1].Caption = "OFF";
  CB_CKOnOFF[1].Move(1560, 330, 1200, 420);
  CB_RePair.Caption = "復帰";
  CB_RePair.Move(8640, 6300, 1500, 495);
  CB_Exit.Caption = "ｷｬﾝｾﾙ";
  CB_Exit.Move(10320, 6300, 1500, 495);

  Load = [this] { Form_Load(); };
  CB_CKOnOFF.Click = [this](int16_t i) { CB_CKOnOFF_Click(i); };
  CB_RePair.Click = [this] { CB_RePair_Click(); };
  CB_Exit.Click = [this] { CB_Exit_Click(); };
}

void Lang_Select_CheckNest_F() { Apply_Captions(*Select_CheckNest_F, kSelect_CheckNest_F_English); }

void Select_CheckNest_F_Form::Form_Load() { Lang_Select_CheckNest_F(); }

void Select_CheckNest_F_Form::List_Build() {
  Nest_Item_List.clear();
  List_Data.Clear();
  const bool english = UI_Language == "英語";
  db::Recordset rs;
  rs.Open(Data_Con, Square_Query, {Bukken_ID});
  for (; !rs.Eof(); rs.MoveNext()) {
    // The stored name is read in either language because the family lookup goes by it; the English
    // name only enters the row text.
    const std::string shape = rs["shape"].AsString("");
    const Family_Shape* shape_row = Family_Shape_Of(shape);
    // A shape listed by diameter shows R1 and a second size of 0. A name the lookup does not find
    // counts as an ordinary W1 and H1 shape.
    const bool plate = shape_row != nullptr && shape_row->nest_listing.by_diameter;
    const double size1 = rs[plate ? "R1" : "W1"].AsDouble(0);
    const double size2 = plate ? 0 : rs["H1"].AsDouble(0);
    List_Data.AddItem(Restore_Row_Text(false, rs["nbr1"].AsString(""), vb::CStr(rs["nbr2"].AsDouble(0)),
                                       english ? rs["shape_en"].AsString("") : shape,
                                       rs[english ? "material_en" : "material"].AsString(""),
                                       rs["thickness"].AsString(""), size1, size2, rs["quantity"].AsDouble(0),
                                       Date_Text(rs)));
    // Pushed right after its row, which keeps both lists at the same index. The entry starts as
    // selected (-1).
    Nest_Item_List.push_back({rs["id"].AsDouble(0), -1, 0, ""});
  }
  rs.Close();
  // Taken before the round items are appended, since it marks where the square ones end: three
  // square items give 2, none gives -1.
  Nest_Item_LastKaku = static_cast<int32_t>(Nest_Item_List.size()) - 1;

  rs.Open(Data_Con, Round_Query, {Bukken_ID});
  for (; !rs.Eof(); rs.MoveNext()) {
    const std::string shape = rs["shape"].AsString("");
    const double c1 = rs["C1"].AsDouble(0);
    double second = rs["C2"].AsDouble(0);
    // The second size depends on the round shape: the elbow shows Sita in place of C2, and the two
    // shapes below show 0.
    if (shape == "丸_ｴﾙﾎﾞ") second = rs["Sita"].AsDouble(0);
    if (shape == "丸_S" || shape == "丸_ﾆｯﾌﾟﾙ") second = 0;
    List_Data.AddItem(Restore_Row_Text(true, rs["nbr1"].AsString(""), vb::CStr(rs["nbr2"].AsDouble(0)), shape,
                                       rs["material"].AsString(""), rs["thickness"].AsString(""), c1, second,
                                       rs["quantity"].AsDouble(0), Date_Text(rs)));
    Nest_Item_List.push_back({rs["id"].AsDouble(0), -1, 0, ""});
  }
  rs.Close();
  // Last index over both kinds: three square and two round items give 4. Without round items it
  // equals Nest_Item_LastKaku.
  Nest_Item_Last = static_cast<int32_t>(Nest_Item_List.size()) - 1;
  Nest_Item_LastMaru = Nest_Item_Last;
}

void Select_CheckNest_F_Form::SelectRepairList_Make(int16_t) {
  vb::Load(*this);
  List_Build();
  CB_CKOnOFF_Click(0);
  // Modal, so it returns only after the form is closed; the rows and their selection have to be in
  // place before it.
  Show(vb::vbModal);
}

void Select_CheckNest_F_Form::Nest転送CK_チェック() {
  // Bounded by both counts, so neither list is read past its end. Flags are stored as -1 and 0,
  // the VB truth values.
  for (std::size_t i = 0; i < Nest_Item_List.size() && i < static_cast<std::size_t>(List_Data.ListCount()); ++i)
    Nest_Item_List[i].Selected = static_cast<int16_t>(List_Data.Selected(static_cast<int16_t>(i)) ? -1 : 0);
}

void Select_CheckNest_F_Form::CB_CKOnOFF_Click(int16_t Index) {
  // Index 0 is the ON button and selects every row; any other index clears them. An empty list is
  // left as it is.
  for (int16_t i = 0; i < List_Data.ListCount(); ++i) List_Data.SetSelected(i, Index == 0);
}

void Select_CheckNest_F_Form::CB_RePair_Click() {
  // NestFlag_Set gets no list of its own and works from the shared entries, so the selection must
  // be copied into them first.
  Nest転送CK_チェック();
  // Square rows in Data_角_単体設定, round and secondary-material rows in Data_丸副_単体設定, together.
  try {
    NestFlag_Set(2);
  } catch (const db::Error& e) {
    // After a database error the message is shown and the form still closes, so the user returns
    // to the rebuilt transfer list either way.
    Msg_Show_Failure(130, e);
  }
  // Closing has to wait until the flags are written, because it makes the transfer form rebuild
  // its list. Nest_List_Select comes last so that it acts on the rebuilt list.
  CB_Exit_Click();
  SelectNest_F->Nest_List_Select(0);
}

void Select_CheckNest_F_Form::CB_Exit_Click() {
  vb::Unload(*this);
  SelectNest_F->SelectList_Make(0);
}

}  // namespace mrx6
