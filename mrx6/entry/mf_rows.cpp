/*
 * Turns the state of InputMF_F into the database rows of one item. DataMF_Spec_IDs first resolves
 * the chosen names into MF_Spec_IDs and MF_End_IDs; DataMF_Tantai_Save then writes the item row
 * and sets Nyuryoku_ID, the key that the other writers store. DataMF_Kind_Save picks the kind's
 * own writer, and for canvas and net that writer also fills MF_Hokyo_List, which DataMF_Hokyo_Save
 * weighs, stores and empties. The consumables are worked out last, from the form's sizes and
 * joints. These module variables carry the data between steps, so calling a writer out of order
 * would store ids or frames of an earlier item.
 */
#include "mrx6/entry/mf_rows.h"

#include <string_view>

#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/item_delete.h"
#include "mrx6/common/job_db.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/consumables_rows.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/entry/item_rows.h"
#include "mrx6/entry/mf_weight.h"
#include "mrx6/entry/spec_id_resolve.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/sketch/lang_spec.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

MF_Spec_ID_Set MF_Spec_IDs;
// Refilled only while the ready-made method frame is shown; for other kinds it keeps its former
// content, which DataMF_Kind_Save then does not store.
std::array<MF_End_ID, 4> MF_End_IDs{};
// An entry's H decides whether it is stored, so H has to be 0 in entries that hold no frame.
std::array<MF_Hokyo_Rec, 3> MF_Hokyo_List{};
MF_Syoumou_Type MF_Syoumou_Rec;

namespace {

// The id of a name shown on the form; 0 for an empty text, which no table is asked about.
int16_t MF_ID(std::string_view table, std::string_view id_column, std::string_view name_column, const std::string& text) {
  // Trailing blanks are cut before the test, so a text of blanks alone also counts as empty and
  // gives 0.
  const std::string name = vb::RTrim(text);
  return name.empty() ? int16_t{0} : Item_Spec_ID(table, id_column, name_column, name);
}

// The caption of the chosen option of a group; empty when none is chosen.
std::string Chosen_Caption(vb::ControlArray<vb::OptionButton>& group) {
  for (vb::OptionButton& b : group)
    if (b.Value) return b.Caption;
  return "";
}

// Gives 0 for a size the current kind does not have, so callers may ask for any symbol without
// checking the kind.
double Slot(std::string_view symbol) { return MF_Slot_Value(Size_Symbol_Index(symbol)); }

double Quantity() { return vb::Val(InputMF_F->Size[13].Text.get()); }

bool Is_One_Of(const std::string& name, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (name == n) return true;
  return false;
}

// Data_丸副_ｻｲｽﾞ positions 1-21 and the slot each holds.
constexpr std::string_view MF_Size_Symbols[] = {"W1", "H1", "L1", "W2", "H2", "L2", "W3", "H3", "L3", "C1", "C2",
                                                "C3", "C4", "C5", "C6", "F1", "F2", "S1", "S2", "Sita1", "R1"};

}  // namespace

std::string MF_Kind_Name(int16_t& group) {
  const std::string* kinds[] = {&MF_Maru_Name, &MF_Kisei_Name, &MF_FG_Name, &MF_Hood_Name};
  // The array order is the priority and g + 1 the group: with MF_Maru_Name empty and MF_Kisei_Name
  // set, g is 1 and the group 2. Were both set, the plasma-cut name would win with group 1.
  for (int16_t g = 0; g < 4; ++g)
    if (!kinds[g]->empty()) {
      group = static_cast<int16_t>(g + 1);
      return *kinds[g];
    }
  group = 0;
  return "";
}

void DataMF_Spec_IDs() {
  InputMF_F_Form& f = *InputMF_F;
  MF_Spec_ID_Set& s = MF_Spec_IDs;
  const std::string kind = MF_Kind_Name(s.Kind_Group);
  // Thrown before any lookup. Kind_Group has already been overwritten with 0 here, which the
  // caller's snapshot puts right.
  if (kind.empty()) throw Item_Record_Error("InputMF_F に種類が選ばれていません");
  s.Kind_Name_ID = Item_Spec_ID("[Spec_形状名（丸副）]", "形状名ＩＤ", "形状名", kind);
  s.Tepp_Zai_ID = MF_ID("[Spec_ﾀﾞｸﾄ材質]", "ﾀﾞｸﾄ材質ＩＤ", "材質名", Stored_Name(f.CB_Tepp_Zai));
  s.Tepp_Size_ID = MF_ID("[Spec_板厚]", "板厚ＩＤ", "板厚名", Stored_Name(f.CB_Tepp_Size));
  s.Angle_Size_ID = MF_ID("[Spec_補強_ｻｲｽﾞ]", "補強鋼材ｻｲｽﾞID", "鋼材ｻｲｽﾞ", Stored_Name(f.CB_Angle_Size));
  s.Angle_Zai_ID = MF_ID("[Spec_補強_材質]", "補強材質ID", "材質名", Stored_Name(f.CB_Angle_Zai));
  if (f.F_Maru_Kisei_Kouhou.Visible) {
    // All four ends are cleared first, because the loop assigns only the ids whose combo is
    // visible; a hidden combo must end as 0, not as the id of the previous item.
    MF_End_IDs = {};
    for (int16_t n = 0; n < 4; ++n) {
      MF_End_ID& e = MF_End_IDs[static_cast<std::size_t>(n)];
      if (f.CB_Kisei_Kouhou[n].Visible)
        e.Kouhou_ID = MF_ID("[Spec_丸工法]", "丸工法ID", "工法名", Stored_Name(f.CB_Kisei_Kouhou[n]));
      if (f.CB_Kisei_Angle_Size[n].Visible)
        e.Angle_Size_ID = MF_ID("[Spec_補強_ｻｲｽﾞ]", "補強鋼材ｻｲｽﾞID", "鋼材ｻｲｽﾞ", Stored_Name(f.CB_Kisei_Angle_Size[n]));
      if (f.CB_Kisei_Angle_Zai[n].Visible)
        e.Angle_Zai_ID = MF_ID("[Spec_補強_材質]", "補強材質ID", "材質名", Stored_Name(f.CB_Kisei_Angle_Zai[n]));
    }
  }
  // The ids below depend on their frame being visible. A hidden frame's combos can still hold a
  // choice made for another kind, and such a choice is stored as 0 instead of being looked up.
  const bool kyan = f.F_Kyan.Visible;
  s.Kyan_Zai_ID = kyan ? MF_ID("[Spec_ｷｬﾝﾊﾞｽ材質]", "ｷｬﾝﾊﾞｽ材質ID", "材質名", Stored_Name(f.CB_Kyan_Zai)) : int16_t{0};
  s.Kyan_Spec_ID = kyan ? MF_ID("[Spec_ｷｬﾝﾊﾞｽ仕様]", "ｷｬﾝﾊﾞｽ仕様ID", "仕様名", Stored_Name(f.CB_Kyan_Spec)) : int16_t{0};
  s.Kyan_Kuti1_ID = kyan ? MF_ID("[Spec_工法]", "工法ID", "工法名", Stored_Name(f.CB_Kuti[0])) : int16_t{0};
  s.Kyan_Kuti2_ID = kyan ? MF_ID("[Spec_工法]", "工法ID", "工法名", Stored_Name(f.CB_Kuti[1])) : int16_t{0};
  s.Bun_ID = f.F_Maru_Bun.Visible ? MF_ID("[Spec_分割数]", "分割数ID", "分割数", Stored_Name(f.CB_Maru_Bun)) : int16_t{0};
  const bool hood = f.F_Hood.Visible;
  s.Hood_Siage_ID = hood ? MF_ID("[Spec_ﾌｰﾄﾞ仕上]", "ﾌｰﾄﾞ仕上ID", "仕上名", Stored_Name(f.CB_Hood_Siage)) : int16_t{0};
  s.Hood_Bun_ID = hood ? MF_ID("[Spec_分割数]", "分割数ID", "分割数", Stored_Name(f.CB_Hood_Bun)) : int16_t{0};
  s.Fureki_ID = f.F_Fureki_Set.Visible ? MF_ID("[Spec_ﾌﾚｷ種類名]", "ﾌﾚｷ種類ID", "ﾌﾚｷ種類名", Stored_Name(f.CB_Fureki_Zai))
                                       : int16_t{0};
  const bool ami = f.F_Ami.Visible;
  // The net's choices are option buttons, so the caption of the chosen one is the name looked up;
  // a group with nothing chosen gives an empty caption and id 0.
  s.Ami_Zai1_ID = ami ? MF_ID("[Spec_金網材質]", "金網材質ID", "金網材質名", Chosen_Caption(f.OB_Ami_Zai)) : int16_t{0};
  s.Ami_Zai2_ID = ami ? MF_ID("[Spec_金網材質]", "金網材質ID", "金網材質名", Chosen_Caption(f.OB_Ami_Kata)) : int16_t{0};
  s.Ami_Kouhou_ID = ami ? MF_ID("[Spec_工法]", "工法ＩＤ", "工法名", Chosen_Caption(f.OB_Ami_Kouhou)) : int16_t{0};
  s.Ami_Ho_ID = ami ? MF_ID("[Spec_金網補強形状]", "補強形状ID", "種類", Chosen_Caption(f.OB_Ami_Ho)) : int16_t{0};
  // Only the flange-type row stores the holes; other kinds leave these as they were.
  if (!MF_FG_Name.empty()) {
    const bool sizes = f.F_Ana_Size.Visible;
    // Two combos serve four columns, and the label's caption tells which one is meant. With
    // LB_Ana1 reading 足, the W側 call returns 0 and the 足 call returns the id from CB_Ana_Size[0],
    // so the same choice is not stored in both columns.
    auto hole = [&](const vb::Label& label, std::string_view word, vb::ComboBox& combo) -> int16_t {
      if (!sizes || !label.Visible || label.Caption.get() != word) return 0;
      return MF_ID("[Spec_穴ｻｲｽﾞ設定]", "穴ｻｲｽﾞID", "ｻｲｽﾞ", Stored_Name(combo));
    };
    s.Ana_W_ID = hole(f.LB_Ana1, "W側", f.CB_Ana_Size[0]);
    s.Ana_H_ID = hole(f.LB_Ana2, "H側", f.CB_Ana_Size[1]);
    s.Ana_Asi_ID = hole(f.LB_Ana1, "足", f.CB_Ana_Size[0]);
    s.Ana_Heiban_ID = hole(f.LB_Ana2, "平板", f.CB_Ana_Size[1]);
    const bool point = f.F_Ana_Point.Visible;
    s.Ana_PointW_ID = point ? MF_ID("[Spec_穴ｻｲｽﾞ設定]", "穴ｻｲｽﾞID", "ｻｲｽﾞ", Stored_Name(f.CB_Ana_Point[0])) : int16_t{0};
    s.Ana_PointH_ID = point ? MF_ID("[Spec_穴ｻｲｽﾞ設定]", "穴ｻｲｽﾞID", "ｻｲｽﾞ", Stored_Name(f.CB_Ana_Point[1])) : int16_t{0};
  }
}

void DataMF_Tantai_Save(int16_t mode) {
  InputMF_F_Form& f = *InputMF_F;
  const MF_Spec_ID_Set& s = MF_Spec_IDs;
  db::Recordset rs;
  if (mode == 1) {
    // Clears the item's part rows so the later writers can add them anew, also when the correction
    // changed the kind. The item row itself has to survive, as it is reopened next and rewritten
    // under the same id.
    Data_DeleteItem(Nyuryoku_ID, "丸・副入力修正");
    rs.Open(Data_Con, "SELECT * FROM Data_丸副_単体設定 WHERE 丸副入力ID = ?", {Nyuryoku_ID});
    if (rs.Eof()) throw Item_Record_Error("修正する単品 (丸副入力ID " + vb::CStr(Nyuryoku_ID) + ") がありません");
  } else {
    rs.OpenTableToAdd(Data_Con, "Data_丸副_単体設定");
    rs.AddNew();
  }
  // Numbers are column positions in the table, so a column inserted there shifts what each line
  // fills. Position 0 is the row's id: it is not assigned here, only read back after the update.
  rs[2] = s.Kind_Name_ID;
  rs[6] = s.Tepp_Zai_ID;
  rs[7] = s.Tepp_Size_ID;
  rs[8] = s.Angle_Zai_ID;
  rs[9] = s.Angle_Size_ID;
  rs[3] = s.Kind_Group;
  rs[1] = Bukken_ID;
  rs[11] = s.Bun_ID;
  rs[12] = Quantity();
  rs[4] = f.TB_TanpinNbr1.Text.get();
  // Read before the box is advanced, so the row gets the number the user saw. A new item numbered
  // 998 leaves 999 in the box; one numbered 999 is still stored, but the box stays and the message
  // appears.
  const double nbr2 = vb::Val(f.TB_TanpinNbr2.Text.get());
  rs[5] = nbr2;
  rs[10] = vb::Val(f.TB_Set_Siro.Text.get());
  // The next item gets the next number, up to the three digits the box takes.
  if (nbr2 + mode <= 998)
    f.TB_TanpinNbr2.Text = vb::CStr(nbr2 + 1);
  else
    vb::MsgBox("999までしか数字は取れません", vb::vbOKOnly, "ERR");
  // Set at every registration: a plasma-cut fitting changed into another kind is no longer one, and the
  // hand-over to nesting picks plasma-cut items by this flag.
  rs["ﾌﾟﾗｽﾞﾏ変換設定ﾌﾗｸﾞ"] = s.Kind_Group == 1;
  rs["入力日付"] = Date_Today();
  rs["入力時間"] = Time_Now();
  rs.Update();
  // Read after Update, when the row has its id. For a new item this replaces the id of whatever
  // item was loaded before, and every part row written from here on is tied to the item through
  // it.
  Nyuryoku_ID = rs[0].AsDouble();
  rs.Close();
}

void DataMF_Size_Save() {
  db::Recordset rs;
  rs.OpenTableToAdd(Data_Con, "Data_丸副_ｻｲｽﾞ");
  rs.AddNew();
  rs[0] = Nyuryoku_ID;
  // Position p takes symbol p - 1: column 4 holds W2 and column 21 holds R1. The symbol list must
  // therefore keep the table's column order, and sizes the kind lacks are written as 0.
  for (int p = 1; p <= 21; ++p) rs[p] = Slot(MF_Size_Symbols[p - 1]);
  rs.Update();
  rs.Close();
}

void DataMF_Fureki_Save() {
  db::Recordset rs;
  rs.OpenTableToAdd(Data_Con, "Data_丸副_ﾌﾚｷ");
  rs.AddNew();
  rs[0] = Nyuryoku_ID;
  rs[1] = MF_Spec_IDs.Fureki_ID;
  rs[2] = vb::Val(InputMF_F->CB_Fureki_L.Text.get());
  rs.Update();
  rs.Close();
}

void DataMF_Hood_Save() {
  db::Recordset rs;
  rs.OpenTableToAdd(Data_Con, "Data_丸副_ﾌｰﾄﾞ");
  rs.AddNew();
  rs[0] = Nyuryoku_ID;
  rs[1] = MF_Spec_IDs.Hood_Siage_ID;
  rs[2] = vb::Val(InputMF_F->CB_Hood_Kuchi.Text.get());
  rs[3] = MF_Spec_IDs.Hood_Bun_ID;
  rs.Update();
  rs.Close();
}

void DataMF_Kyan_Save() {
  const MF_Spec_ID_Set& s = MF_Spec_IDs;
  db::Recordset rs;
  rs.OpenTableToAdd(Data_Con, "Data_丸副_ｷｬﾝﾊﾞｽ");
  rs.AddNew();
  rs[0] = Nyuryoku_ID;
  rs[1] = s.Kyan_Zai_ID;
  rs[2] = s.Kyan_Spec_ID;
  rs[3] = s.Kyan_Kuti1_ID;
  rs[4] = s.Kyan_Kuti2_ID;
  rs.Update();
  rs.Close();
  // A frame for each flange joint; the second joint's goes first when the first has none.
  MF_Hokyo_List = {};
  MF_Hokyo_Entry(1, s.Kyan_Kuti1_ID);
  // DataMF_Hokyo_Save stops at the first entry without a height, so the frames must stand without
  // a gap. Methods 2 and 9 fill entry 1 with kind 1 and entry 2 with kind 3; if the first method
  // has no frame, H stays 0 and method 9 goes into entry 1.
  MF_Hokyo_Entry(MF_Hokyo_List[1].H != 0 ? int16_t{2} : int16_t{1}, s.Kyan_Kuti2_ID);
}

void DataMF_Ami_Save() {
  const MF_Spec_ID_Set& s = MF_Spec_IDs;
  db::Recordset rs;
  rs.OpenTableToAdd(Data_Con, "Data_丸副_金網");
  rs.AddNew();
  rs[0] = Nyuryoku_ID;
  rs[1] = s.Ami_Zai1_ID;
  rs[2] = s.Ami_Zai2_ID;
  rs[3] = s.Ami_Kouhou_ID;
  rs[4] = s.Ami_Ho_ID;
  rs.Update();
  rs.Close();
  MF_Hokyo_List = {};
  if (s.Ami_Kouhou_ID == 2) {
    MF_Hokyo_Entry(1, s.Ami_Kouhou_ID);
    // Has to follow MF_Hokyo_Entry, which sets kind 1 for method 2. Only the kind is replaced; the
    // sizes, count and ids it filled in stay.
    MF_Hokyo_List[1].Kind = 11;
  }
}

void DataMF_FG_Save() {
  InputMF_F_Form& f = *InputMF_F;
  const MF_Spec_ID_Set& s = MF_Spec_IDs;
  // The weight first: a kind whose angle size has no row is refused before its row is begun.
  FG_AngleSize_ID = s.Angle_Size_ID;
  const double weight = FG_Kg_Calc(MF_FG_Name);
  db::Recordset rs;
  rs.OpenTableToAdd(Data_Con, "Data_丸副_ﾌﾗﾝｼﾞ類");
  rs.AddNew();
  rs[0] = Nyuryoku_ID;
  // One option group serves both hole types, and the frame's caption says which is meant. With
  // ﾘﾍﾞｯﾄ穴 shown and option 0 chosen, column 1 gets 0 and column 2 gets 1; under any other caption
  // neither column is assigned.
  const int16_t chosen = f.OB_Ana[0].Value ? 1 : 0;
  const std::string holes = f.F_FG_Ana.Caption;
  if (holes == "ﾎﾞﾙﾄ穴") {
    rs[1] = chosen;
    rs[2] = int16_t{0};
  } else if (holes == "ﾘﾍﾞｯﾄ穴") {
    rs[1] = int16_t{0};
    rs[2] = chosen;
  }
  rs[3] = vb::Val(f.CB_Ana_Kazu.Text.get());
  rs[4] = s.Ana_W_ID;
  rs[5] = s.Ana_H_ID;
  rs[6] = s.Ana_Asi_ID;
  rs[7] = s.Ana_Heiban_ID;
  rs[8] = s.Ana_PointW_ID;
  rs[9] = s.Ana_PointH_ID;
  rs[10] = f.TB_Ana_Pich.Text.get();
  rs[11] = weight;
  // Stays なし when the place combo is hidden or its choice is neither of the first two entries.
  std::string place = "なし";
  if (f.F_Ana_Basyo.Visible) {
    if (f.CB_Ana_Basyo.ListIndex == 0) place = "縦";
    if (f.CB_Ana_Basyo.ListIndex == 1) place = "横";
  }
  rs["ﾎﾞﾙﾄ穴場所"] = place;
  rs.Update();
  rs.Close();
}

void DataMF_Setuzoku_Save() {
  db::Recordset rs;
  rs.OpenTableToAdd(Data_Con, "Data_丸副_接続口");
  rs.AddNew();
  rs[0] = Nyuryoku_ID;
  for (int n = 1; n <= 4; ++n) {
    const MF_End_ID& e = MF_End_IDs[static_cast<std::size_t>(n - 1)];
    // Each end takes three columns: end 1 fills 1 to 3 and end 4 fills 10 to 12. The material goes
    // before the size here, the reverse of their order in MF_End_ID.
    rs[3 * n - 2] = e.Kouhou_ID;
    rs[3 * n - 1] = e.Angle_Zai_ID;
    rs[3 * n] = e.Angle_Size_ID;
  }
  rs.Update();
  rs.Close();
}

void DataMF_Kind_Save() {
  InputMF_F_Form& f = *InputMF_F;
  // Flexible kinds keep their name in MF_Kisei_Name, so their frame must be tested before the
  // ready-made branch, which would otherwise write them a row of ends.
  if (f.F_Fureki_Set.Visible) DataMF_Fureki_Save();
  else if (f.F_Hood.Visible) DataMF_Hood_Save();
  else if (f.F_Kyan.Visible) DataMF_Kyan_Save();
  else if (f.F_Ami.Visible) DataMF_Ami_Save();
  else if (!MF_FG_Name.empty()) DataMF_FG_Save();
  else if (MF_Maru_Name.empty() && !MF_Kisei_Name.empty()) DataMF_Setuzoku_Save();
}

void MF_Hokyo_Entry(int16_t index, int16_t method_id) {
  // The index is used unchecked and must lie within the array; the callers pass 1 or 2.
  MF_Hokyo_Rec& e = MF_Hokyo_List[static_cast<std::size_t>(index)];
  e.Kind = method_id == 2 || method_id == 3 ? 1 : method_id == 9 ? 3 : 0;
  if (e.Kind == 0) return;
  e.W = Slot("W1");
  e.H = Slot("H1");
  e.Count = Quantity();
  e.Size_ID = MF_Spec_IDs.Angle_Size_ID;
  e.Zai_ID = MF_Spec_IDs.Angle_Zai_ID;
}

void DataMF_Hokyo_Save() {
  db::Recordset rs;
  rs.OpenTableToAdd(Data_Con, "Data_丸副_補強");
  for (std::size_t i = 1; i <= 2; ++i) {
    const MF_Hokyo_Rec& e = MF_Hokyo_List[i];
    // The height alone decides. An entry 2 behind an empty entry 1 would not be reached, which is
    // why the canvas writer closes the gap.
    if (e.H <= 0) break;
    // Worked out before AddNew, so a failure in the weight comes before the frame's row is begun.
    const double weight = Hokyo_Weight(e.Kind, e.Size_ID, e.W, e.H, 0);
    rs.AddNew();
    rs["入力ID"] = Nyuryoku_ID;
    rs["補強ID"] = e.Kind;
    rs["鋼材ｻｲｽﾞID"] = e.Size_ID;
    rs["鋼材材質ID"] = e.Zai_ID;
    rs["Wｻｲｽﾞ"] = e.W;
    rs["Hｻｲｽﾞ"] = e.H;
    rs["枚数"] = e.Count;
    rs["重量"] = weight;
    rs.Update();
  }
  rs.Close();
  // Kinds other than canvas and net do not touch the list, so a height left here would give the
  // next such item the frames of this one. The other fields may stay, as they are not read while H
  // is 0.
  MF_Hokyo_List[1].H = 0;
  MF_Hokyo_List[2].H = 0;
}

namespace {

// The consumables of a flange-type item; false when its kind has none.
bool FG_Consumables(MF_Syoumou_Type& c) {
  const std::string& k = MF_FG_Name;
  // The hole count typed on the form doubles as the number of 3/8 bolts for the leg kinds ﾀﾞｸﾄ足,
  // ｳﾏ_2本足 and ｳﾏ_4本足.
  const double holes = vb::Val(InputMF_F->CB_Ana_Kazu.Text.get());
  if (Is_One_Of(k, {"ﾌﾞﾗｹｯﾄ1", "ﾌﾞﾗｹｯﾄ2", "ﾌﾞﾗｹｯﾄ3", "L型"})) c.BN38 = 2;
  else if (k == "ﾌﾚ止め") c.BN38 = 4;
  else if (k == "ｽﾞﾘ止め") c.M8 = 2, c.BN38 = 2;
  else if (Is_One_Of(k, {"ﾀﾞｸﾄ足", "ｳﾏ_2本足"})) c.M8 = 2, c.BN38 = holes;
  else if (k == "ｳﾏ_4本足") c.M8 = Syoumou_Count("BN", Slot("W1")) + Syoumou_Count("BN", Slot("H1")), c.BN38 = holes;
  else return false;
  return true;
}

// Tape and screws round the diameter C1, for each end whose method is S or N of a ready-made fitting.
bool Kisei_Consumables(MF_Syoumou_Type& c) {
  const std::string& k = MF_Kisei_Name;
  const double c1 = Slot("C1");
  // Twice the circumference, divided by 1000: a C1 of 200 gives about 1.257.
  const double tape = PI * c1 * 2 / 1000;
  if (Is_One_Of(k, {"丸_直", "丸_ｽﾘｰﾌﾞ"})) return false;
  if (Is_One_Of(k, {"丸_ｶﾗｰ", "丸_ﾈｯｸ", "丸_ﾋﾟﾝｷｰ", "丸_ｷｬｯﾌﾟ", "ﾌﾚｷ一般"})) {
    c.Tape = tape;
    c.Bis = Syoumou_Count("ﾋﾞｽ", c1);
    return true;
  }
  if (k == "ﾌﾚｷ消音") {
    // The band is recorded by its diameter, not as a length or a number of pieces.
    c.Band = c1;
    return true;
  }
  const int ends = Slot("C3") > 0 ? 3 : Slot("C4") > 0 ? 4 : 2;
  bool any = false;
  for (int16_t i = 0; i < ends; ++i) {
    const std::string method = InputMF_F->CB_Kisei_Kouhou[i].Text;
    // Ends joined by another method add nothing. With C1 at 200 and two S ends the tape adds up to
    // about 2.513; with no S or N end the result is false and no row is written. The sums rely on
    // the caller having zeroed the record.
    if (method != "S" && method != "N") continue;
    c.Tape += tape;
    c.Bis += Syoumou_Count("ﾋﾞｽ", c1);
    any = true;
  }
  return any;
}

// Bolts, corners, rivets, clips and hex pieces of a canvas joint's or a net's joints.
bool Hoka_Consumables(MF_Syoumou_Type& c) {
  InputMF_F_Form& f = *InputMF_F;
  const std::string& k = MF_Hood_Name;
  const bool canvas = k == "ｷｬﾝﾊﾞｽ";
  std::vector<std::string> joints;
  if (canvas) {
    joints = {f.CB_Kuti[0].Text, f.CB_Kuti[1].Text};
  } else if (k == "金網") {
    if (f.OB_Ami_Kouhou[0].Value) joints = {Word_TFD};
    else if (f.OB_Ami_Kouhou[1].Value) joints = {Word_FG};
  } else {
    return false;
  }
  // Says how the M8 bolts are counted: 固定 is a flat 4, ｻｲｽﾞ goes by the lengths W1 and H1, and
  // empty means none. Only the first joint sets it, while the flags below may come from either
  // joint.
  std::string bolts;
  bool corner = false, rivet = false, size = false, clip = false, hex = false;
  for (std::size_t i = 0; i < joints.size(); ++i) {
    const std::string& j = joints[i];
    const bool first = i == 0;
    if (j == Word_TFD) {
      corner = true;
      if (first) bolts = "固定";
    } else if (j == Word_FG) {
      if (first) bolts = "ｻｲｽﾞ";
      // A flanged net passes here too, but gets bolts without rivets.
      if (canvas) rivet = true;
    } else if (j == Word_Com_FG) {
      if (first) bolts = "ｻｲｽﾞ";
      rivet = true;
    } else if (j == Word_Don_TFD) {
      clip = hex = corner = rivet = size = true;
    } else if (j == Word_Don_FG) {
      hex = rivet = true;
    }
  }
  const double w1 = Slot("W1"), h1 = Slot("H1");
  if (bolts == "ｻｲｽﾞ") c.M8 = Syoumou_Count("BN", w1) + Syoumou_Count("BN", h1);
  if (bolts == "固定") c.M8 = 4;
  if (corner) c.Corner = static_cast<int16_t>(c.Corner + 4);
  if (rivet) c.Rivet = Syoumou_Count("ﾘﾍﾞｯﾄ65", w1) + Syoumou_Count("ﾘﾍﾞｯﾄ65", h1);
  if (size) c.FG_W = w1, c.FG_H = h1;
  if (clip) c.Clip = Syoumou_Count("ｸﾘｯﾌﾟ", w1) + Syoumou_Count("ｸﾘｯﾌﾟ", h1);
  if (hex) c.Hex = 4;
  if (corner) c.Corner = static_cast<int16_t>(c.Corner + 4);
  // False when no joint matched, for example a net with neither method option chosen, and the item
  // then gets no consumables row.
  return !bolts.empty() || corner || rivet || size || clip || hex;
}

}  // namespace

void DataMF_Syoumou_Save() {
  // Zeroed because the helpers set only what their kind uses and some of them add to the old
  // value; the rest must read 0 in the row.
  MF_Syoumou_Rec = {};
  MF_Syoumou_Type& c = MF_Syoumou_Rec;
  int16_t group = 0;
  MF_Kind_Name(group);
  // The plasma-cut group is tested first, as the kind name is: a plasma-cut fitting has no consumables.
  bool any = false;
  if (group == 3) any = FG_Consumables(c);
  else if (group == 2) any = Kisei_Consumables(c);
  else if (group == 4) any = Hoka_Consumables(c);
  // In a correction the former row went with the other part rows, so returning here leaves the
  // item without consumables.
  if (!any) return;
  const double n = Quantity();
  db::Recordset rs;
  rs.OpenTableToAdd(Data_Con, "Data_丸副_消耗品関連");
  rs.AddNew();
  rs["入力ID"] = Nyuryoku_ID;
  // Most amounts are stored per item and again multiplied by the quantity: 4 bolts and a quantity
  // of 3 give 4 and 12. The two 共板FG lengths have no total.
  rs["数量"] = n;
  rs["M8ﾎﾞﾙﾄﾅｯﾄ"] = c.M8;
  rs["M8ﾎﾞﾙﾄﾅｯﾄ合計数"] = c.M8 * n;
  rs["3/8ﾎﾞﾙﾄﾅｯﾄ"] = c.BN38;
  rs["3/8ﾎﾞﾙﾄﾅｯﾄ合計数"] = c.BN38 * n;
  rs["ｸﾘｯﾌﾟ"] = c.Clip;
  rs["ｸﾘｯﾌﾟ合計数"] = c.Clip * n;
  rs["ﾍｸｽ"] = c.Hex;
  rs["ﾍｸｽ合計数"] = c.Hex * n;
  rs["共板ｺｰﾅｰ"] = c.Corner;
  rs["共板ｺｰﾅｰ合計数"] = c.Corner * n;
  rs["ﾘﾍﾞｯﾄ"] = c.Rivet;
  rs["ﾘﾍﾞｯﾄ合計数"] = c.Rivet * n;
  rs["共板FG（W)"] = c.FG_W;
  rs["共板FG（H)"] = c.FG_H;
  rs["ﾃｰﾌﾟ"] = c.Tape;
  rs["ﾃｰﾌﾟ合計数"] = c.Tape * n;
  rs["ﾋﾞｽ"] = c.Bis;
  rs["ﾋﾞｽ合計数"] = c.Bis * n;
  rs["ﾌﾚｷﾊﾞﾝﾄﾞ"] = c.Band;
  rs["ﾌﾚｷﾊﾞﾝﾄﾞ合計数"] = c.Band * n;
  rs.Update();
  rs.Close();
}

void Reset_MF_Rows_State() {
  // Leaves FG_AngleSize_ID alone; that variable has its own reset in mf_weight.cpp.
  MF_Spec_IDs = {};
  MF_End_IDs = {};
  MF_Hokyo_List = {};
  MF_Syoumou_Rec = {};
}

}  // namespace mrx6
