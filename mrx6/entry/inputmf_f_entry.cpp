/*
 * Runs the entry form for round ducts, flexible ducts, flanges and secondary materials: it fills
 * the form's lists and turns a click on a kind button into a ready form with its sketch. Each kind
 * handler clears what the earlier kind left, sets the shared entry state (First_Pass,
 * Figure_Ready), stores the kind's name, shows and presets its controls, sets the sketch base,
 * then resets, draws and focuses box 0. The stored name drives the later steps, so it has to be
 * set before the base and the button colour are worked out. Lists are preset by position, which
 * ties the handlers to the fill order in initialise.
 */
#include "mrx6/entry/inputmf_f_entry.h"

#include "mrx6/checks/maru_figure_call.h"
#include "mrx6/common/entry_state.h"
#include "mrx6/common/job_header_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/shell/spec_lists.h"
#include "mrx6/shell/start_f.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/lang_spec.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/error.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

// Both hooks start as functions that do nothing, so a call before a real one is assigned returns
// quietly, with mode unchanged, where an empty std::function would throw.
std::function<void(int16_t& mode)> DataMF_Save = [](int16_t&) {};
std::function<void()> Make_ListMF = [] {};

namespace {

// Clears first, so filling a list again replaces its entries instead of repeating them.
void MF_Fill(vb::ListControl& list, std::initializer_list<const char*> items) {
  list.Clear();
  for (const char* item : items) list.AddItem(item);
}

// Takes addresses of the words, so their text is read at the moment of filling and a later fill
// picks up a changed word.
void MF_Fill(vb::ListControl& list, std::initializer_list<const std::string*> items) {
  list.Clear();
  for (const std::string* item : items) Add_Word(list, *item);
}

// ends is the number of connection method lists CB_Maru_Kisei_Click shows, counted from list 0; 0
// shows none. 丸_TM and 丸_ｸﾛｽM go through a branch of their own that does not read it.
struct MF_Kind_Row {
  const char* kind;
  int16_t ends;
};
// The position is the CB_Maru button index, so reordering the names would give the buttons other
// kinds.
constexpr const char* MF_MaruPz_Kinds[] = {"丸_ｴﾙﾎﾞ", "丸_S", "丸_T", "丸_Y", "丸_ﾚｼﾞｭｰｻｰ", "丸_ﾆｯﾌﾟﾙ"};
// Rows stand in CB_Maru_Kisei button order, 0 to 23. The handler also tests 0 (丸_直), 21 (丸_ｽﾘｰﾌﾞ)
// and 22 (丸_1.6) by number, so a row inserted before these would shift their special treatment to
// other kinds.
constexpr MF_Kind_Row MF_Kisei_Kinds[] = {
    {"丸_直", 2},   {"丸_90", 2},    {"丸_45", 2},    {"丸_ﾚｼﾞｭｰｻｰ", 2}, {"丸_T", 3},       {"丸_RT", 3},
    {"丸_TM", 2},   {"丸_ｸﾛｽ", 4},   {"丸_ｸﾛｽM", 3},  {"丸_Rｸﾛｽ", 4},     {"丸_ﾆｯﾌﾟﾙ", 0},   {"丸_ﾈｯｸ", 0},
    {"丸_ｷｬｯﾌﾟ", 0}, {"丸_ｶﾗｰ", 0},   {"丸_ﾋﾟﾝｷｰ", 0}, {"丸_Y", 3},       {"丸_RY", 3},      {"丸_TY", 3},
    {"丸_RTY", 3},  {"丸_90ﾌﾟﾚｽ", 2}, {"丸_45ﾌﾟﾚｽ", 2}, {"丸_ｽﾘｰﾌﾞ", 0},   {"丸_1.6", 2},     {"丸_S", 2},
};

// The sketch base of the flange-type and other kinds, by kind: X and the distance above the bottom of
// Pic1's inner height; a kind in no row takes (0, 0).
struct MF_Base_Row {
  // Rows with fewer than seven names leave the remaining places null, and the search has to skip
  // them.
  std::array<const char*, 7> kinds;
  double x, up;
};
// With an inner height of 8000, FG_穴無 gets the base (500, 7000) and ﾀﾞｸﾄ足 gets (1500, 7000).
constexpr MF_Base_Row MF_FG_Bases[] = {
    {{"FG_穴有", "FG_穴無", "共板ﾌﾗﾝｼﾞ", "合丸FG_穴無", "ﾌﾚ止め", "ｽﾞﾘ止め", "Wｱﾝｸﾞﾙ3分"}, 500, 1000},
    {{"ﾌﾞﾗｹｯﾄ1", "ﾌﾞﾗｹｯﾄ2", "ﾌﾞﾗｹｯﾄ3", "ﾌﾞﾗｹｯﾄ4"}, 1000, 2000},
    {{"ｳﾏ_2本足", "ﾀﾞｸﾄ足"}, 1500, 1000},
};
// Listed by shape name: the secondary-material form's kinds; its box hood bears a square shape's name.
constexpr MF_Base_Row MF_Hoka_Bases[] = {
    {{"ﾌｰﾄﾞ箱形", "金網", "ｷｬﾝﾊﾞｽ"}, 1000, 2000},
};

// Returns the first row that names the kind, or null. The null test must come before the
// comparison, because comparing a std::string with a null pointer is undefined. An empty kind
// matches no row.
template <std::size_t N>
const MF_Base_Row* MF_Base_Of(const MF_Base_Row (&rows)[N], const std::string& kind) {
  for (const MF_Base_Row& row : rows)
    for (const char* name : row.kinds)
      if (name != nullptr && kind == name) return &row;
  return nullptr;
}

}  // namespace

// Turns a stored name back into its button index, or -1 for a name not in this table. Some names
// stand in both tables with different positions: 丸_S is 1 here and 23 in MF_Kisei_Index, so the
// caller must know which group the name came from.
int16_t MF_MaruPz_Index(const std::string& kind) {
  for (int16_t i = 0; i < static_cast<int16_t>(std::size(MF_MaruPz_Kinds)); ++i)
    if (kind == MF_MaruPz_Kinds[i]) return i;
  return -1;
}

int16_t MF_Kisei_Index(const std::string& kind) {
  for (int16_t i = 0; i < static_cast<int16_t>(std::size(MF_Kisei_Kinds)); ++i)
    if (kind == MF_Kisei_Kinds[i].kind) return i;
  return -1;
}

// Chooses an entry so that its Click runs even when the entry is already chosen, since assigning
// an unchanged ListIndex raises no event. An index outside the list, or any index on an empty
// list, leaves the list as it is.
void MF_Choose(vb::ListControl& list, int16_t index) {
  if (index < 0 || index >= list.ListCount()) return;
  if (list.ListIndex == index)
    vb::Raise(list.Click);
  else
    list.ListIndex = index;
}

// The handlers capture this, so they are valid for as long as this form object exists.
InputMF_F_Entry::InputMF_F_Entry() {
  Load = [this] { Form_Load(); };
  Wire_Kinds();
  Wire_Options();
  Wire_Keys();
}

void InputMF_F_Entry::Wire_Kinds() {
  CB_Maru.Click = [this](int16_t i) { CB_Maru_Click(i); };
  CB_Maru_Kisei.Click = [this](int16_t i) { CB_Maru_Kisei_Click(i); };
  CB_Fureki.Click = [this](int16_t i) { CB_Fureki_Click(i); };
  CB_FG.Click = [this](int16_t i) { CB_FG_Click(i); };
}

void InputMF_F_Entry::Form_Load() {
  TB_TanpinNbr1.MaxLength = 3;
  TB_TanpinNbr2.MaxLength = 3;
  // Item numbers are letters and digits: no Japanese input method in their boxes.
  TB_TanpinNbr1.IMEMode = vb::vbIMEOff;
  TB_TanpinNbr2.IMEMode = vb::vbIMEOff;
  // -1 means that no choice is remembered yet for that flexible kind; CB_Fureki_Click then uses
  // its defaults.
  Fureki_Zai_Memo = {-1, -1};
  Fureki_L_Memo = {-1, -1};
}

// The kind handlers choose from these lists by index, so a changed order here changes their
// presets.
void InputMF_F_Entry::initialise() {
  MF_Fill(CB_Maru_Bun, {&Word_Div2, &Word_Div3, &Word_Div4, &Word_Div5});
  TB_Set_Siro.Text = vb::CStr(End_Siro);
  MF_Fill(CB_Maru_Kouhou, {&Word_Kind_Insert, &Word_Kind_FG});
  for (int16_t k = 0; k <= 1; ++k) MF_Fill(CB_Ana_Size[k], {"10φ", "16φ"});
  for (int16_t k = 0; k <= 1; ++k) MF_Fill(CB_Ana_Point[k], {"ｾﾝﾀｰ", "芯振分"});
  TB_Ana_Pich.Text = "100";
  // Cleared as well, so a second initialise on an open form does not list the counts twice.
  CB_Ana_Kazu.Clear();
  CB_Ana_Kazu.AddItem("0");
  CB_Ana_Kazu.AddItem("1");
  // The list runs 0, 1, 2, 4, 6 up to 20. Position and count agree up to 2 and then part: index 3
  // is 4 holes.
  for (int n = 2; n <= 20; n += 2) CB_Ana_Kazu.AddItem(std::to_string(n));
  MF_Fill(CB_Ana_Basyo, {"縦", "横"});
  MF_Fill(CB_Kyan_Zai, {"ﾅｲﾛﾝﾀｰﾎﾟﾘﾝ", "ｻｰﾓｸﾛｽｼﾙﾊﾞ", "AS-110", "AS-123", "AS-132", "AS-800"});
  MF_Fill(CB_Kyan_Spec, {"S", "W", "WP1", "WP2"});
  for (int16_t k = 0; k <= 1; ++k)
    MF_Fill(CB_Kuti[k], {&Word_TFD, &Word_FG, &Word_Com_FG, &Word_Free_Seam, &Word_Don_TFD, &Word_Don_FG});
  // Listed by shape name: the hood kinds the secondary-material form's list offers.
  MF_Fill(CB_Hood_Kata, {"ﾌｰﾄﾞ箱形", "ﾌｰﾄﾞ山形"});
  MF_Fill(CB_Hood_Siage, {"片面研磨", "両面研磨", "ﾍｱｰﾗｲﾝ"});
  MF_Fill(CB_Hood_Bun, {&Word_Div_None, &Word_Div2, &Word_Div3, &Word_Div4});
  // Index 0 is N and index 1 is S, the two presets CB_Maru_Kisei_Click uses.
  for (int16_t n = 0; n <= 3; ++n) MF_Fill(CB_Kisei_Kouhou[n], {"N", "S", Word_Kind_FG.c_str()});
  MF_Fill(CB_Fureki_L, {"0.5", "1", "1.5", "2", "3", "4", "5", "7.5", "10"});
  TB_TanpinNbr1.SetFocus();
}

// Empties all four kind names and hides the kind's controls, so a handler shows just what its kind
// needs. The names must be emptied together: a flange or hood name left behind would win over a
// new ready-made name in MF_Select_Bottan.
void InputMF_F_Entry::InputMF_Clear_M() {
  MF_FG_Name.clear();
  MF_Hood_Name.clear();
  MF_Maru_Name.clear();
  MF_Kisei_Name.clear();
  for (vb::Control* c : Kind_Controls()) c->Visible = false;
  // The registration stores the allowance box whether it is shown or not: a kind that hides it has no
  // connection allowance, and stores none rather than what an earlier kind or the form's opening left.
  TB_Set_Siro.Text = vb::CStr(0);
}

// Returns true after telling the user, and the calling handler then leaves before it changes the
// kind. Empty text alone counts as missing; a number such as 0 passes.
bool InputMF_F_Entry::TanpinNo_Missing() {
  if (!TB_TanpinNbr1.Text.get().empty() && !TB_TanpinNbr2.Text.get().empty()) return false;
  vb::MsgBox("単品No.を入力してください", vb::vbExclamation + vb::vbOKOnly);
  TB_TanpinNbr1.SetFocus();
  return true;
}

void InputMF_F_Entry::Focus_Box(int16_t k) {
  Size[k].SetFocus();
  Size[k].BackColor = MF_Box_Current;
}

// The kind handlers set First_Pass to vb::Text_True before presetting their lists. While it holds
// that value, this call and Redraw_If_Not_First do nothing.
void InputMF_F_Entry::Focus_Box_If_Not_First(int16_t k) {
  if (First_Pass != vb::Text_True) Focus_Box(k);
}

void InputMF_F_Entry::Redraw_If_Not_First() {
  if (First_Pass != vb::Text_True) Byouga_Maru_Call();
}

void InputMF_F_Entry::CB_Maru_Click(int16_t Index) {
  if (TanpinNo_Missing()) return;
  InputMF_Clear_M();
  InputMF_Clear();
  End_Bead = 10;
  End_Siro = 60;
  Set_Siro = vb::CInt(End_Siro);
  // 60 + 10 = 70, the figure CB_Maru_Kisei_Click sets directly.
  End_Length = End_Siro + End_Bead;
  First_Pass = vb::Text_True;
  Figure_Ready = 0;
  Siyo_Set();
  if (Index < 0 || Index > 5) throw vb::RuntimeError("CB_Maru: no plasma-cut kind " + std::to_string(Index));
  MF_Maru_Name = MF_MaruPz_Kinds[Index];
  F_Teppan.Visible = true;
  L_Set_Siro.Visible = true;
  TB_Set_Siro.Visible = true;
  // The division frame is shown for the elbow alone, though its list is preset for every kind.
  if (Index == 0) F_Maru_Bun.Visible = true;
  MF_Choose(CB_Maru_Bun, 0);
  MF_Choose(CB_Tepp_Zai, 0);
  MF_Choose(CB_Tepp_Size, 0);
  MF_Choose(CB_Angle_Zai, 0);
  MF_Choose(CB_Angle_Size, 1);
  // InputMF_Clear_M put 0 in this box, so the allowance has to be written again after it.
  TB_Set_Siro.Text = vb::CStr(Set_Siro);
  MF_Choose(CB_Maru_Kouhou, 0);
  Figure_Base_X = 0;
  // The sketch base lies 2000 above the bottom: an inner height of 8000 gives 6000.
  Figure_Base_Y = Pic1.ScaleHeight() - 2000;
  InputMF_Reset();
  Byouga_Maru_Call();
  Focus_Box(0);
}

// The index is checked before anything is cleared, so a wrong one leaves the present kind
// standing.
void InputMF_F_Entry::CB_Maru_Kisei_Click(int16_t Index) {
  if (TanpinNo_Missing()) return;
  if (Index < 0 || Index > 23) throw vb::RuntimeError("CB_Maru_Kisei: no ready-made kind " + std::to_string(Index));
  InputMF_Clear_M();
  End_Length = 70;
  End_Bead = 10;
  End_Siro = 60;
  Figure_Ready = 0;
  First_Pass = vb::Text_True;
  Siyo_Set();
  F_Maru_Kisei_Kouhou.Visible = true;
  const MF_Kind_Row& row = MF_Kisei_Kinds[Index];
  MF_Kisei_Name = row.kind;
  F_Teppan.Visible = true;
  // 丸_ｽﾘｰﾌﾞ and 丸_1.6 get plate lists of their own. They are filled before the presets further
  // down, which would otherwise choose from the general lists.
  if (Index == 21 || Index == 22) {
    MF_Fill(CB_Tepp_Zai, {&Word_SS, &Word_SUS304});
    MF_Fill(CB_Tepp_Size, {"1.6", "1.5", "2.3"});
  }
  if (MF_Kisei_Name == "丸_TM" || MF_Kisei_Name == "丸_ｸﾛｽM") {
    // End C2 of these fittings takes no method.
    for (int16_t k = 0; k <= 3; ++k) {
      CB_Kisei_Kouhou[k].Visible = false;
      CB_Kisei_Angle_Zai[k].Visible = false;
      CB_Kisei_Angle_Size[k].Visible = false;
    }
    // 丸_TM shows lists 0 and 2, 丸_ｸﾛｽM shows 0, 2 and 3; list 1 stays hidden for both.
    for (int16_t k : {0, 2, 3}) {
      if (k == 3 && MF_Kisei_Name == "丸_TM") continue;
      CB_Kisei_Kouhou[k].Visible = true;
      CB_Kisei_Kouhou[k].Text = "N";
    }
  } else {
    // All four are hidden first, since going from 丸_ｸﾛｽ with 4 ends to 丸_90 with 2 would otherwise
    // leave two lists showing.
    for (int16_t k = 0; k <= 3; ++k) {
      CB_Kisei_Kouhou[k].Visible = false;
      CB_Kisei_Angle_Zai[k].Visible = false;
      CB_Kisei_Angle_Size[k].Visible = false;
    }
    for (int16_t k = 0; k < row.ends; ++k) CB_Kisei_Kouhou[k].Visible = true;
    if (row.ends > 0) {
      // The straight duct starts with S at both ends, other kinds with N. The N goes into all four
      // lists, hidden ones included.
      if (Index == 0) {
        MF_Choose(CB_Kisei_Kouhou[0], 1);
        MF_Choose(CB_Kisei_Kouhou[1], 1);
      } else {
        for (int16_t k = 0; k <= 3; ++k) MF_Choose(CB_Kisei_Kouhou[k], 0);
      }
    }
  }
  MF_Choose(CB_Tepp_Zai, 0);
  MF_Choose(CB_Tepp_Size, Index == 0 ? 0 : 1);
  Figure_Base_X = 0;
  Figure_Base_Y = Pic1.ScaleHeight() - 2000;
  InputMF_Reset();
  Byouga_Maru_Call();
  Focus_Box(0);
  MF_Select_Bottan(Index);
}

void InputMF_F_Entry::CB_Fureki_Click(int16_t Index) {
  if (Index < 0 || Index > 1) throw vb::RuntimeError("CB_Fureki: no flexible kind " + std::to_string(Index));
  InputMF_Clear_M();
  First_Pass = vb::Text_True;
  Figure_Ready = 0;
  Master_Path_Set();
  // NameList_Set takes no arguments, so the list name and the target combo are put in shared state
  // before the call.
  List_Key = Index == 0 ? "Fureki1_M.txt" : "Fureki2_M.txt";
  List_Combo = &CB_Fureki_Zai;
  CB_Fureki_Zai.Clear();
  NameList_Set();
  F_Fureki_Set.Top = static_cast<double>(Pic1.Height) - F_Fureki_Set.Height - 100;
  F_Fureki_Set.Left = 200;
  F_Fureki_Set.Visible = true;
  MF_Kisei_Name = Index == 0 ? "ﾌﾚｷ一般" : "ﾌﾚｷ消音";
  // Raised around the two presets, whose Click may run, to mark them as set by the program and not
  // by the user.
  Fureki_Setting = -1;
  const auto i = static_cast<std::size_t>(Index);
  // Each flexible kind has its own remembered choices. Without one, the material is the first in
  // the list and the length is index 1, which is "1". A remembered index beyond the end of the
  // list is ignored by MF_Choose.
  MF_Choose(CB_Fureki_Zai, Fureki_Zai_Memo[i] == -1 ? 0 : Fureki_Zai_Memo[i]);
  MF_Choose(CB_Fureki_L, Fureki_L_Memo[i] == -1 ? 1 : Fureki_L_Memo[i]);
  Fureki_Setting = 0;
  Figure_Base_X = 0;
  Figure_Base_Y = Pic1.ScaleHeight() - 2000;
  InputMF_Reset();
  Siyo_Set();
  Byouga_Maru_Call();
  Focus_Box(0);
  MF_Select_Bottan(Index);
}

// Common presets come first and the switch then adjusts them, for example by hiding F_Angle again.
// The indexes have gaps; one without a case leaves both names empty, so the base becomes (0, 0)
// and no button is coloured.
void InputMF_F_Entry::CB_FG_Click(int16_t Index) {
  LB_Name.Left = 4800;
  LB_Name.Top = 1000;
  if (TanpinNo_Missing()) return;
  InputMF_Clear_M();
  InputMF_Clear();
  Ana_Mode = 0;
  First_Pass = vb::Text_True;
  Figure_Ready = 0;
  Siyo_Set();

  OB_Ana[0].Value = false;
  OB_Ana[1].Value = true;
  CB_Ana_Size[0].Visible = true;
  LB_Ana1.Visible = true;
  F_Angle.Visible = true;
  MF_Choose(CB_Angle_Zai, 0);
  MF_Choose(CB_Angle_Size, 1);
  // The hood's materials replace the list before index 1, Word_SUS304, is chosen from it.
  if (Index == 21) {
    MF_Fill(CB_Tepp_Zai, {&Word_Zinc, &Word_SUS304, &Word_SUS430, &Word_Bonding});
    MF_Choose(CB_Tepp_Zai, 1);
    MF_Choose(CB_Tepp_Size, 2);
  }

  // Frames are placed by the outer height of Pic1, while the sketch base uses its inner
  // ScaleHeight.
  const double H = Pic1.Height;
  auto place = [](vb::Control& c, double top, double left) {
    c.Top = top;
    c.Left = left;
    c.Visible = true;
  };
  // The hole sizes of a leg and its plate, and the bolt holes, of the stand and the duct leg.
  auto leg_holes = [&] {
    // The width of F_Asi_Kazu sets the left edge for the duct leg too, although that kind does not
    // show the frame.
    place(F_Ana_Size, H - F_Ana_Size.Height - 180, F_Asi_Kazu.Width + 200);
    LB_Ana1.Caption = "足";
    LB_Ana2.Caption = "平板";
    MF_Choose(CB_Ana_Size[0], 0);
    MF_Choose(CB_Ana_Size[1], 1);
    place(F_Ana_Kazu, H - 2000, 4500);
    MF_Choose(CB_Ana_Kazu, 0);
  };
  switch (Index) {
    case 0:
      MF_FG_Name = "FG_穴無";
      F_FG_Ana.Caption = "ﾎﾞﾙﾄ穴";
      place(F_FG_Ana, H - 800, 200);
      Ana_Mode = 1;
      MF_Choose(CB_Ana_Point[0], 0);
      MF_Choose(CB_Ana_Point[1], 0);
      break;
    case 1:
      MF_FG_Name = "ﾌﾞﾗｹｯﾄ1";
      place(F_FG_Number, H - 800, 200);
      place(F_Ana_Size, H - F_Ana_Size.Height - 180, F_FG_Number.Width + 200);
      // The three frames stand side by side, so each left edge is the sum of the widths before it
      // plus 200.
      place(F_Ana_Basyo, H - 800 - 110, F_Ana_Size.Width + F_FG_Number.Width + 200);
      LB_Ana1.Caption = "W側";
      LB_Ana2.Caption = "H側";
      MF_Choose(CB_Ana_Size[0], 0);
      MF_Choose(CB_Ana_Size[1], 1);
      MF_Choose(CB_Ana_Basyo, 0);
      Select_Button_Blaket(0);
      break;
    case 3:
      MF_FG_Name = "合丸FG_穴無";
      F_FG_Ana.Caption = "ﾘﾍﾞｯﾄ穴";
      place(F_FG_Ana, H - 800, 200);
      place(F_Ana_Kazu, H - 800, F_FG_Ana.Width + 200);
      // Index 2 of the count list is 2 holes.
      MF_Choose(CB_Ana_Kazu, 2);
      Ana_Mode = 2;
      place(Label10[0], 2000, 3300);
      place(Label10[1], 6000, 3175);
      break;
    case 4: MF_FG_Name = "ﾌﾚ止め"; break;
    case 5: MF_FG_Name = "ｽﾞﾘ止め"; break;
    case 6:
      MF_FG_Name = "Wｱﾝｸﾞﾙ3分";
      place(F_Sukima, H - 800, 200);
      LB_Name.Caption = "３分用";
      LB_Name.Visible = true;
      Select_Button_WAngle(0);
      break;
    case 7:
      MF_FG_Name = "ｳﾏ_2本足";
      place(F_Asi_Kazu, H - 800, 200);
      leg_holes();
      LB_Name.Caption = "足２本";
      LB_Name.Visible = true;
      // Placed for the four-leg stand; the two-leg stand keeps it hidden.
      LB_Label.Top = H - 400;
      LB_Label.Left = F_Ana_Size.Width + F_Asi_Kazu.Width + 400;
      Select_Button_UmaNum(0);
      break;
    case 8:
      MF_FG_Name = "ﾀﾞｸﾄ足";
      leg_holes();
      break;
    case 9:
      MF_FG_Name = "共板ﾌﾗﾝｼﾞ";
      F_Angle.Visible = false;
      break;
    case 21:
      MF_Hood_Name = "ﾌｰﾄﾞ箱形";
      F_Angle.Visible = false;
      Hood_Ready = 0;
      F_Teppan.Visible = true;
      place(F_Hood, H - 800 - 300, 200);
      MF_Choose(CB_Hood_Kata, 0);
      MF_Choose(CB_Hood_Kuchi, 0);
      MF_Choose(CB_Hood_Siage, 0);
      MF_Choose(CB_Hood_Bun, 0);
      break;
    case 31:
      MF_Hood_Name = "金網";
      Kouhou_Name = "共板";
      F_Angle.Visible = false;
      place(F_Ami, H - 2200, 200);
      OB_Ami_Zai[0].Value = true;
      OB_Ami_Zai[1].Value = false;
      OB_Ami_Kata[0].Value = true;
      OB_Ami_Kata[1].Value = false;
      OB_Ami_Kouhou[0].Value = true;
      OB_Ami_Kouhou[1].Value = false;
      OB_Ami_Ho[0].Value = true;
      OB_Ami_Ho[1].Value = false;
      break;
    case 41:
      MF_Hood_Name = "ｷｬﾝﾊﾞｽ";
      // Makes room for both ends before the indexed writes below, and drops names kept from an
      // earlier kind.
      Setu_Names.assign(2, std::string());
      F_Angle.Visible = false;
      place(F_Kyan, H - F_Kyan.Height - 180, 200);
      MF_Choose(CB_Kuti[0], 0);
      MF_Choose(CB_Kuti[1], 0);
      Setu_Names[0] = Stored_Name(CB_Kuti[0]);
      Setu_Names[1] = Stored_Name(CB_Kuti[1]);
      MF_Choose(CB_Kyan_Zai, 0);
      MF_Choose(CB_Kyan_Spec, 0);
      break;
    default: break;
  }
  // Needs the name set in the switch, because the base is looked up by name and not by Index.
  MF_Start_Set(Index);
  InputMF_Reset();
  Byouga_Maru_Call();
  Focus_Box(0);
}

// A kind without a row gets Y = 0, not the bottom of the picture. A hood name found in its table
// overrides the flange result: ﾌｰﾄﾞ箱形 at an inner height of 8000 gives (1000, 6000).
void InputMF_F_Entry::MF_Start_Set(int16_t Index) {
  const double h = Pic1.ScaleHeight();
  const MF_Base_Row* fg = MF_Base_Of(MF_FG_Bases, MF_FG_Name);
  Figure_Base_X = fg ? fg->x : 0;
  Figure_Base_Y = fg ? h - fg->up : 0;
  if (const MF_Base_Row* hoka = MF_Base_Of(MF_Hoka_Bases, MF_Hood_Name)) {
    Figure_Base_X = hoka->x;
    Figure_Base_Y = h - hoka->up;
  }
  MF_Select_Bottan(Index);
}

// Index alone does not identify a button, since 0 is used in several groups; the stored names
// decide which group it belongs to. The colours of all three groups are put back first, so a
// choice in one group clears the mark in another.
void InputMF_F_Entry::MF_Select_Bottan(int16_t Index) {
  for (vb::CommandButton& b : CB_FG) b.BackColor = MF_Button_Other;
  for (vb::CommandButton& b : CB_Maru_Kisei) b.BackColor = MF_Button_Other;
  for (vb::CommandButton& b : CB_Fureki) b.BackColor = MF_Button_Other;
  if (!MF_FG_Name.empty() || !MF_Hood_Name.empty()) {
    // An index with no button in the group colours nothing instead of failing on the array access.
    if (CB_FG.Exists(Index)) CB_FG[Index].BackColor = MF_Button_Chosen;
  } else if (MF_Kisei_Name == "ﾌﾚｷ一般" || MF_Kisei_Name == "ﾌﾚｷ消音") {
    if (CB_Fureki.Exists(Index)) CB_Fureki[Index].BackColor = MF_Button_Chosen;
  } else if (!MF_Kisei_Name.empty()) {
    if (CB_Maru_Kisei.Exists(Index)) CB_Maru_Kisei[Index].BackColor = MF_Button_Chosen;
  }
}

// The cast gives null when the form was built as its plain type, and the error then names the
// missing install step.
InputMF_F_Entry& InputMF_F_E() {
  auto* form = dynamic_cast<InputMF_F_Entry*>(&*InputMF_F);
  if (!form) throw vb::RuntimeError("InputMF_F was built before InputMF_F_Install ran: it has no entry procedures");
  return *form;
}

// Must run before the form is first built. The hooks look the form up at each call instead of
// keeping a pointer, so they still reach the right object after the form is unloaded and built
// again.
void InputMF_F_Install() {
  InputMF_F.Build_As<InputMF_F_Entry>();
  Menu_Hooks.InputMF_Clear_M = [] { InputMF_F_E().InputMF_Clear_M(); };
  Menu_Hooks.InputMF_Initialise = [] { InputMF_F_E().initialise(); };
}

// Puts back the do-nothing defaults, so hooks assigned earlier, and whatever they captured, are
// released.
void Reset_InputMF_Entry_State() {
  DataMF_Save = [](int16_t&) {};
  Make_ListMF = [] {};
}

}  // namespace mrx6
