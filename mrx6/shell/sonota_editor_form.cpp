#include "mrx6/shell/sonota_editor_form.h"

#include <algorithm>
#include <cmath>

#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_editor_support.h"
#include "mrx6/shell/spec_lists.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// Which length list each combo offers and how many of its entries.
struct Length_Combo {
  int16_t list;  // Siyo_Size_List: 1 division lengths, 3 extensions, 4 short-pipe lengths
  int16_t entries;
};
constexpr Length_Combo Length_Combos[] = {
    {1, 15},  // CB_Size(0) 共板 R曲長さ
    {1, 15},  // CB_Size(1) FG R曲長さ
    {4, 19},  // CB_Size(2) ﾌﾞﾛｯｸ 短管L
    {3, 8},   // CB_Size(3) ﾌﾞﾛｯｸ ﾀﾞｸﾄ伸び
    {4, 19},  // CB_Size(4) 最低内R
};

// The set's list positions in the order of CB_Size(0) to (4).
std::array<int16_t*, 5> Positions(Siyo_Sonota_Type& s) {
  return {&s.共板_R曲長さ, &s.FG_R曲長さ, &s.ﾌﾞﾛｯｸ_短管L, &s.ﾌﾞﾛｯｸ_ﾀﾞｸﾄ伸び, &s.最低内R};
}

int Set_Count() {
  int n = 0;
  while (n < Siyo_Set_Count && !Siyo_Sonota_Ary[static_cast<std::size_t>(n + 1)].仕様名.empty()) ++n;
  return n;
}

// A stored position shows as that entry; 0, or a position the combo does not offer, as no choice.
void Show_Position(vb::ComboBox& combo, int16_t position) {
  combo.ListIndex = position >= 1 && position <= combo.ListCount() ? static_cast<int16_t>(position - 1) : -1;
}

}  // namespace

Set_Sonota_F_Form::Set_Sonota_F_Form() {
  Caption = "その他設定";
  F_Bunkatu.Caption = "分割条件(ｴﾙﾎﾞ･S管)";
  F_LongSide.Caption = "ﾀﾞｸﾄの長辺";
  F_RBend.Caption = "R曲線長さ";
  F_Block.Caption = "ブロック_角";
  F_Tankan.Caption = "短管最短Ｌ寸法";
  F_Nobi.Caption = "ﾀﾞｸﾄ伸び(㎜/本)";
  F_MinR.Caption = "最低内Ｒ";
  F_Mitsui.Caption = "三井ハゼ 変換Ｌ";
  F_Weight.Caption = "鋼板重量";
  F_FGHosei.Caption = "ＦＧ巾補正";
  TB_Size[0].Container = &F_LongSide;
  CB_Size[0].Container = &F_RBend;
  CB_Size[1].Container = &F_RBend;
  CB_Size[2].Container = &F_Tankan;
  CB_Size[3].Container = &F_Nobi;
  CB_Size[4].Container = &F_MinR;
  TB_Size[1].Container = &F_Mitsui;
  TB_Size[2].Container = &F_Weight;
  TB_Size[3].Container = &F_FGHosei;
  for (vb::ComboBox& c : CB_Size) c.Style = 2;  // chosen from the list, never typed
  CB_New.Caption = "仕様追加";
  CB_ReName.Caption = "仕様名変更";
  CB_Input.Caption = "修正";
  CB_Delete.Caption = "削除";
  CB_Close.Caption = "戻る";

  Load = [this] { Form_Load(); };
  LBox_List1.Click = [this] { LBox_List1_Click(); };
  CB_New.Click = [this] { CB_New_Click(); };
  CB_ReName.Click = [this] { CB_ReName_Click(); };
  CB_Input.Click = [this] { CB_Input_Click(); };
  CB_Delete.Click = [this] { CB_Delete_Click(); };
  CB_Close.Click = [this] { CB_Close_Click(); };
  TB_Size.Click = [this](int16_t i) { TB_Size_Click(i); };
  TB_Size.KeyPress = [this](int16_t i, int16_t& k) { TB_Size_KeyPress(i, k); };
}

void Set_Sonota_F_Form::Form_Load() {
  LBox_List1.Clear();
  Sonota_List_Set();
  TB_Size[2].Text = vb::CStr(Siyo_Sonota_Ary[1].鋼板重量);
  TB_Size[3].Text = vb::CStr(Siyo_Sonota_Ary[1].FG補正値);
}

void Set_Sonota_F_Form::Sonota_List_Set() {
  LBox_List1.Clear();
  for (vb::ComboBox& c : CB_Size) c.Clear();
  const int n = Set_Count();
  for (int k = 1; k <= n; ++k) LBox_List1.AddItem(Siyo_Sonota_Ary[static_cast<std::size_t>(k)].仕様名);
  for (std::size_t c = 0; c < std::size(Length_Combos); ++c)
    for (int i = 1; i <= Length_Combos[c].entries; ++i)
      CB_Size[static_cast<int>(c)].AddItem(vb::CStr(Siyo_Size_Entry(Length_Combos[c].list, i)));
  initialise();
}

void Set_Sonota_F_Form::initialise() {
  if (LBox_List1.ListCount() == 0) return;  // no set stored: nothing to show
  LBox_List1.ListIndex = 0;
  Show_Set(0);
}

void Set_Sonota_F_Form::LBox_List1_Click() {
  if (LBox_List1.ListIndex >= 0) Show_Set(LBox_List1.ListIndex);
}

void Set_Sonota_F_Form::Show_Set(int16_t position) {
  Siyo_Sonota_Type& s = Siyo_Sonota_Ary[static_cast<std::size_t>(position + 1)];
  TB_Size[0].Text = vb::CStr(s.ﾀﾞｸﾄ長辺);
  TB_Size[1].Text = vb::CStr(s.三井ﾊｾﾞ変換L);
  const auto pos = Positions(s);
  for (int c = 0; c < 5; ++c) Show_Position(CB_Size[c], *pos[static_cast<std::size_t>(c)]);
}

void Set_Sonota_F_Form::Store_Shown(int n) {
  Siyo_Sonota_Type& s = Siyo_Sonota_Ary[static_cast<std::size_t>(n)];
  s.ﾀﾞｸﾄ長辺 = vb::Val(TB_Size[0].Text);
  s.三井ﾊｾﾞ変換L = vb::Val(TB_Size[1].Text);
  const auto pos = Positions(s);
  for (int c = 0; c < 5; ++c) *pos[static_cast<std::size_t>(c)] = static_cast<int16_t>(CB_Size[c].ListIndex + 1);
}

bool Set_Sonota_F_Form::Size_Err_Flag() {
  bool refused = false;
  if (vb::Val(TB_Size[0].Text) < 300) {
    Msg_Show(27);
    refused = true;
  }
  if (vb::Val(TB_Size[1].Text) < 50) {
    Msg_Show(28);
    refused = true;
  }
  return refused;
}

void Set_Sonota_F_Form::Data_Clear() {
  Sonota_Rec_Clear();
  TB_Size[0].Text = "";
  TB_Size[1].Text = "";
  for (vb::ComboBox& c : CB_Size) c.Clear();
  Sonota_List_Set();
}

void Set_Sonota_F_Form::CB_New_Click() {
  if (TB_NewName.Text->empty()) {
    Msg_Show(23);
    return;
  }
  const int n = Set_Count();
  if (n >= Siyo_Set_Count) {
    Msg_Show(24);
    return;
  }
  if (Size_Err_Flag()) return;
  Siyo_Sonota_Ary[static_cast<std::size_t>(n + 1)].仕様名 = TB_NewName.Text;
  Store_Shown(n + 1);
  Siyo_Sonota_LoadSave("SAVE");
  Sonota_List_Set();
  TB_NewName.Text = "";
}

void Set_Sonota_F_Form::CB_ReName_Click() {
  if (TB_NewName.Text->empty()) {
    Msg_Show(23);
    return;
  }
  const int16_t p = LBox_List1.ListIndex;
  if (p < 0) return;
  Siyo_Sonota_Ary[static_cast<std::size_t>(p + 1)].仕様名 = TB_NewName.Text;
  Siyo_Sonota_LoadSave("SAVE");
  Sonota_List_Set();
  TB_NewName.Text = "";
  LBox_List1.ListIndex = p;
}

void Set_Sonota_F_Form::CB_Input_Click() {
  if (Size_Err_Flag()) return;
  const int16_t p = LBox_List1.ListIndex;
  if (p < 0) return;
  Store_Shown(p + 1);
  if (p == 0) {
    // Program-wide values, kept with set 1 only; the FG correction is whole millimetres.
    Siyo_Sonota_Ary[1].鋼板重量 = vb::Val(TB_Size[2].Text);
    const double fg = std::floor(vb::Val(TB_Size[3].Text));
    Siyo_Sonota_Ary[1].FG補正値 = static_cast<int16_t>(std::clamp(fg, -32768.0, 32767.0));
    FG_Hosei = Siyo_Sonota_Ary[1].FG補正値;
  }
  Siyo_Sonota_LoadSave("SAVE");
}

void Set_Sonota_F_Form::CB_Delete_Click() {}

void Set_Sonota_F_Form::CB_Close_Click() {
  Sonota_Rec_Clear();
  List_Combo = nullptr;
  vb::Unload(*this);
  Settings_Menu_Return();
}

void Set_Sonota_F_Form::TB_Size_Click(int16_t Index) { Select_All(TB_Size[Index]); }

void Set_Sonota_F_Form::TB_Size_KeyPress(int16_t Index, int16_t& KeyAscii) {
  KeyAscii = Key_Filter(KeyAscii, "0123456789.");
  if (KeyAscii != vb::vbKeyReturn) return;
  if (Index == 1) {
    // The job's 三井 conversion length, rounded half to even; a number no 16-bit value holds is not
    // taken.
    const double v = std::nearbyint(vb::Val(TB_Size[1].Text));
    if (v >= -32768 && v <= 32767) Sonota_Rec.Value[6] = static_cast<int16_t>(v);
  }
  CB_Input.SetFocus();
}

}  // namespace mrx6
