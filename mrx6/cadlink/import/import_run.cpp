#include "mrx6/cadlink/import/import_run.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "mrx6/cadlink/import/cadlink_f.h"
#include "mrx6/cadlink/import/cadlinkerr_f.h"
#include "mrx6/cadlink/import/link_member.h"
#include "mrx6/cadlink/import/member_codes.h"
#include "mrx6/cadlink/import/size_conv.h"
#include "mrx6/cadlink/link_table.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_header_row.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/entry_reset.h"
#include "platform/db/connection.h"
#include "platform/db/recordset.h"
#include "platform/dialogs/msgbox.h"
#include "platform/forms/runtime.h"

namespace mrx6 {

namespace {

db::Recordset The_Run_Rows;
// The system number of the next member whose row has none.
double Next_Running_No = 1;

// 0, or the column when it is greater than 0.
double Positive(db::Recordset& rs, std::string_view column) {
  const std::optional<double> v = Link_Column(rs, column);
  return v && *v > 0 ? *v : 0;
}

// 0, or the column, sign kept, when it is not 0.
double Signed(db::Recordset& rs, std::string_view column) {
  const std::optional<double> v = Link_Column(rs, column);
  return v && *v != 0 && std::isfinite(*v) ? *v : 0;
}

// The list entry of each row, by the row's key: rows and entries are matched by key, so a row the list
// does not show is never taken for another's entry.
std::unordered_map<int64_t, int16_t> Entries_By_Key() {
  std::unordered_map<int64_t, int16_t> entries;
  for (std::size_t i = 0; i < CADLink_RowText.size() && i <= 32767; ++i)
    entries.emplace(CADLink_RowText[i].Key, static_cast<int16_t>(i));
  return entries;
}

// Whether the list entry of the row is chosen.
bool Chosen(const std::unordered_map<int64_t, int16_t>& entries, int64_t key) {
  const auto it = entries.find(key);
  if (it == entries.end()) return false;
  const vb::ListBox& list = CADLink_F->List_Data;
  return it->second < list.ListCount() && list.Selected(it->second);
}

void Read_Member(db::Recordset& rs) {
  Link_Member_Type& m = Link_Member;
  int16_t num = Link_Whole(rs, "Num", 1);
  m.Num = num == 0 ? 1 : num;
  m.Haze = Link_Whole(rs, "Haze", 0);
  m.Zai = Link_Whole(rs, "Zai", 0);
}

void Read_Fields(db::Recordset& rs) {
  Link_Member_Type& m = Link_Member;
  m.Keitou_Name = rs["Keitou_Name"].IsNull() ? "Link" : rs["Keitou_Name"].AsString();
  if (const std::optional<double> no = Link_Column(rs, "Keitou_No"); no && std::isfinite(*no)) {
    m.Keitou_No = *no;
  } else {
    m.Keitou_No = Next_Running_No;
    Next_Running_No += 1;
  }
  const std::optional<double> thickness = Link_Column(rs, "Board_Thickness");
  m.Board_Thickness = thickness.value_or(0);
  // The completion of the member takes the coefficients of the legs the form shows no thickness for by
  // the member's own; a member that gives none counts as the thickest plate.
  Buzai_Thickness = thickness && std::isfinite(*thickness) ? *thickness : 9999;
  m.Windward_Shape_Fg1 = Positive(rs, "Windward_Shape_Fg1");
  m.Windward_Shape_Fg2 = Positive(rs, "Windward_Shape_Fg2");
  m.Windward_Shape_Fg3 = Positive(rs, "Windward_Shape_Fg3");
  m.Windward_Shape_Fg4 = Positive(rs, "Windward_Shape_Fg4");
  if (m.CADLink_BuzaiCode == 10008) m.Windward_Shape_Fg2 = 100;
  // Revit: a short straight duct of a standard length is a standard-length duct.
  if (CADLink_Soft == "Revit" && m.CADLink_BuzaiCode == 30001) {
    const double la = Link_Column(rs, "La").value_or(0);
    const bool tfd = m.Windward_Shape_Fg1 == 4 && m.Windward_Shape_Fg2 == 4;
    const bool fg = m.Windward_Shape_Fg1 == 1 && m.Windward_Shape_Fg2 == 1;
    for (int k = 1; k <= 2; ++k) {
      const CADLink_Teisyaku_Pair& p = CADLink_Teisyaku[static_cast<std::size_t>(k)];
      if ((tfd && la == p.共板) || (fg && la == p.FG)) m.CADLink_BuzaiCode = 30010;
    }
  }
  m.Buzai_Fure_Fg1 = Positive(rs, "Buzai_Fure_Fg1");
  m.Buzai_Fure_Fg2 = Positive(rs, "Buzai_Fure_Fg2");
  m.Buzai_Fure_Fg3 = Positive(rs, "Buzai_Fure_Fg3");
  m.Buzai_Fure_Size1 = Signed(rs, "Buzai_Fure_Size1");
  m.Buzai_Fure_Size2 = Signed(rs, "Buzai_Fure_Size2");
  m.Buzai_Fure_Size3 = Signed(rs, "Buzai_Fure_Size3");
  m.Buzai_Agari_Fg1 = Positive(rs, "Buzai_Agari_Fg1");
  m.Buzai_Agari_Fg2 = Positive(rs, "Buzai_Agari_Fg2");
  m.Buzai_Agari_Fg3 = Positive(rs, "Buzai_Agari_Fg3");
  m.Buzai_Agari_Size1 = Signed(rs, "Buzai_Agari_Size1");
  m.Buzai_Agari_Size2 = Signed(rs, "Buzai_Agari_Size2");
  m.Buzai_Agari_Size3 = Signed(rs, "Buzai_Agari_Size3");
}

void Read_Holes(db::Recordset& rs) {
  Link_Hole = {};
  for (int n = 1; n <= 9; ++n) {
    const std::string nn = "0" + std::to_string(n);
    const auto read = [&](const char* group) { return Link_Column(rs, std::string("Open_hole_") + group + nn).value_or(0); };
    if (!(read("Info_A") > 0)) continue;
    Link_Hole_Type& h = Link_Hole[static_cast<std::size_t>(n - 1)];
    h = {read("Info_A"), read("Info_B"), read("Info_C"), read("Info_D"), read("Size_A"), read("Size_B"), read("Size_C")};
  }
}

// The members of one chosen row, up to the filling.
void Import_Row(db::Recordset& rs) {
  vb::DoEvents();
  Link_Member = {};
  CADLink_BuzaiCode = Link_Column(rs, "Buzai_Code").value_or(0);
  Read_Member(rs);
  if (CADLink_BuzaiCode == 99950801) CADLink_BuzaiCode = 70002;
  if (!CADLink_Accepted(CADLink_BuzaiCode)) return;
  Read_Fields(rs);
  if (!Buzai_SizeConv(rs)) {
    // A size the conversion could not work out: the member is listed, not guessed at.
    CADLink_ErrAdd_Member("不可　転送不可");
    return;
  }
  Read_Holes(rs);
  if (CADLink_Soft != "Revit") CADLink_KaikouMen();
  if (CADLink_Fill) {
    CADLink_Fill();
  } else {
    int16_t filled = 0;
    CADLink_TransCheck(filled);
  }
}

// One member whose sizes the entry form's arithmetic cannot take (a size beyond what a whole number
// holds, say) is refused with that reason, and the run goes on with the members after it.
void Import_Member(db::Recordset& rs) {
  try {
    Import_Row(rs);
  } catch (const vb::RuntimeError& e) {
    CADLink_ErrAdd_Member(std::string("不可　転送不可 サイズが扱える範囲を超えています（") + e.what() + "）");
  }
}

// The entry form closed and the pointer back, whichever way the run ends.
void End_Of_Run() {
  vb::Screen.MousePointer = vb::vbDefault;
  // The user's own entries after the run are no member's.
  Buzai_Thickness = 9999;
  if (Input_F.IsLoaded()) Input_F_E->CB_Cancel_Click();
  if (The_Run_Rows.IsOpen() && !The_Run_Rows.EditPending()) The_Run_Rows.Close();
}

}  // namespace

db::Recordset& LinkBuzai_RS = The_Run_Rows;
std::function<void()> CADLink_Fill;

void LinkBuzai_Open_Rows(db::Recordset& rs, db::Connection& con) {
  rs.Open(con, std::string("SELECT rowid AS ") + Link_RowKey + ", * FROM LINKBUZAI ORDER BY rowid");
}

int64_t LinkBuzai_RowKey(db::Recordset& rs) { return std::llround(rs[Link_RowKey].AsDouble(0)); }

void CADLink_Start() {
  Renban_Mode = 0;
  if (Bukken_ID == 0) {
    vb::MsgBox("データが選択されていません。データを新規作成・選択してから再度クリックして下さい。", vb::vbOKOnly,
               "印刷選択エラー");
    return;
  }
  BuzaiDB_Conn("Open");
  if (!BuzaiDB_Open) return;
  try {
    CADLink_Main();
  } catch (...) {
    BuzaiDB_Conn("Close");
    throw;
  }
  BuzaiDB_Conn("Close");
}

void CADLink_Main() {
  Link_MinR = 100;
  Link_MinR_Branch = 50;
  LinkBuzai_Open_Rows(The_Run_Rows, BuzaiDB_Con);
  try {
    MF_Maru_Name.clear();
    MF_Kisei_Name.clear();
    MF_FG_Name.clear();
    Shape_Name.clear();
    Print_Mode = "False";
    Next_Running_No = 1;
    Link_FaceSize = {};
    CADLink_ErrClear();
    CADLink_CheckList.clear();
    CADLink_CheckCount = 0;
    Input_F_Entry& f = *Input_F_E;
    f.Syoki_Set();
    Pic_Clear();
    Target_Form = &f;
    Input_Form_Name = "Input_F";
    Kanren_No = 1;
    Input_Mode = "True";
    int16_t hidden = 1;
    f.InputF_Call(hidden);
    vb::Screen.MousePointer = vb::vbHourglass;

    const std::unordered_map<int64_t, int16_t> entries = Entries_By_Key();
    for (; !The_Run_Rows.Eof(); The_Run_Rows.MoveNext())
      if (Chosen(entries, LinkBuzai_RowKey(The_Run_Rows))) Import_Member(The_Run_Rows);
  } catch (...) {
    End_Of_Run();
    throw;
  }
  End_Of_Run();
  if (!CADLink_ErrList.empty() && !CADLink_ErrList[0].empty())
    CADLinkERR_F->Show(vb::vbModeless);
  else
    vb::MsgBox("CADデータの転送終了", vb::vbOKOnly, "確認");
  CADLink_ListSelect(0);
}

void CADLink_KaikouMen() {
  const double c = CADLink_BuzaiCode;
  double r = 0;
  for (int s = 0; s <= 9; ++s) {
    double& face = Link_Hole[static_cast<std::size_t>(s)].Open_hole_Size_A;
    const double f = face;
    if (c == 30001 || c == 70003) {
      if (f == 0) r = 1;
      if (f == 5) r = 2;
      if (f == 4) r = 3;
      if (f == 1) r = 4;
    } else if (c == 70002) {
      if (f == 0) r = 1;
      if (f == 5) r = 2;
      if (f == 2) r = 3;
      if (f == 3) r = 4;
      if (f == 4) r = 5;
      if (f == 1) r = 6;
    } else if (c == 71001) {
      r = 1;
    } else if (c == 70001) {
      r = std::isfinite(f) ? std::nearbyint(f) : 0;
    } else {
      r = 0;
    }
    face = r;
  }
}

void CADLink_KutiSizeSet() {
  const Link_Member_Type& m = Link_Member;
  const Link_Size_Type& s = Link_Size;
  const double codes[4] = {m.Windward_Shape_Fg1, m.Windward_Shape_Fg2, m.Windward_Shape_Fg3, m.Windward_Shape_Fg4};
  const double widths[4] = {s.WA, s.WB, s.WC, s.WD};
  const double heights[4] = {s.HA, s.HB, s.HC, s.HD};
  for (int i = 0; i < 4; ++i) {
    const double c = codes[i];
    if (c == 0) break;
    if (!Code_In({1, 2, 6, 20, 102, 103}, c)) continue;
    const double largest = Max_Of(widths[i], heights[i]);
    std::size_t k = 0;
    while (k <= 4 && largest > Job_Angle_Size[k]) ++k;
    // Larger than every size class, or a class the list does not hold: no angle size for the end.
    const int angle_class = k <= 4 ? Job_Angle_Kubun[k] : 0;
    if (angle_class < 1 || angle_class > Siyo_Name_Entries) {
      CADLink_ErrAdd_Member("警告　アングルサイズ");
      continue;
    }
    Input_F_E->CB_Kuti[static_cast<int16_t>(3 * i + 1)].Text = Siyo_Name_Entry(4, angle_class);
  }
}

void Reset_Import_Run_State() {
  if (The_Run_Rows.IsOpen() && !The_Run_Rows.EditPending()) The_Run_Rows.Close();
  Next_Running_No = 1;
  CADLink_Fill = nullptr;
}

}  // namespace mrx6
