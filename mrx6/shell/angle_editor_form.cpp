#include "mrx6/shell/angle_editor_form.h"

#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/shell/spec_editor_support.h"
#include "mrx6/shell/spec_lists.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// The angle-size names offered: entries 1 to 8 of the ｱﾝｸﾞﾙｻｲｽﾞ name list.
constexpr int Angle_Name_List = 4;
constexpr int Angle_Names_Offered = 8;

int Set_Count() {
  int n = 0;
  while (n < Siyo_Set_Count && !Siyo_Angle_Ary[static_cast<std::size_t>(n + 1)].仕様名.empty()) ++n;
  return n;
}

}  // namespace

Set_Angle_F_Form::Set_Angle_F_Form() {
  Caption = "ｱﾝｸﾞﾙ設定";
  F_Kouatu.Caption = "低・高圧選択";
  Option1[0].Caption = "低圧";
  Option1[1].Caption = "高圧";
  for (vb::TextBox& b : TB_ItaSize) b.MaxLength = 4;
  for (vb::ComboBox& c : CB_Angle_Size) c.Style = 2;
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
  TB_ItaSize.Click = [this](int16_t i) { TB_ItaSize_Click(i); };
  TB_ItaSize.KeyPress = [this](int16_t i, int16_t& k) { TB_ItaSize_KeyPress(i, k); };
}

void Set_Angle_F_Form::Form_Load() {
  LBox_List1.Clear();
  Angle_List_Set();
}

void Set_Angle_F_Form::Angle_List_Set() {
  LBox_List1.Clear();
  for (vb::ComboBox& c : CB_Angle_Size) c.Clear();
  const int n = Set_Count();
  for (int k = 1; k <= n; ++k) LBox_List1.AddItem(Siyo_Angle_Ary[static_cast<std::size_t>(k)].仕様名);
  for (vb::ComboBox& c : CB_Angle_Size)
    for (int i = 1; i <= Angle_Names_Offered; ++i) c.AddItem(Siyo_Name_Entry(Angle_Name_List, i));
  initialise();
}

void Set_Angle_F_Form::initialise() {
  if (LBox_List1.ListCount() == 0) return;  // no set stored: nothing to show
  LBox_List1.ListIndex = 0;
  Show_Set(0);
}

void Set_Angle_F_Form::LBox_List1_Click() {
  if (LBox_List1.ListIndex >= 0) Show_Set(LBox_List1.ListIndex);
}

void Set_Angle_F_Form::Show_Set(int16_t position) {
  const Siyo_Angle_Type& s = Siyo_Angle_Ary[static_cast<std::size_t>(position + 1)];
  for (int k = 0; k < 5; ++k) {
    TB_ItaSize[k].Text = vb::CStr(s.サイズ区分[static_cast<std::size_t>(k)]);
    // 0 (none chosen), or a class the combo does not offer, shows no choice.
    const int16_t cls = s.ｱﾝｸﾞﾙ区分[static_cast<std::size_t>(k)];
    CB_Angle_Size[k].ListIndex = cls >= 1 && cls <= CB_Angle_Size[k].ListCount() ? static_cast<int16_t>(cls - 1) : -1;
  }
}

void Set_Angle_F_Form::Store_Shown(int n) {
  Siyo_Angle_Type& s = Siyo_Angle_Ary[static_cast<std::size_t>(n)];
  for (int k = 0; k < 5; ++k) {
    s.サイズ区分[static_cast<std::size_t>(k)] = vb::Val(TB_ItaSize[k].Text);
    s.ｱﾝｸﾞﾙ区分[static_cast<std::size_t>(k)] = static_cast<int16_t>(CB_Angle_Size[k].ListIndex + 1);
  }
}

bool Set_Angle_F_Form::Size_Err_Flag() {
  for (vb::TextBox& b : TB_ItaSize)
    if (vb::Val(b.Text) == 9999) return false;
  Msg_Show(25);
  return true;
}

void Set_Angle_F_Form::Data_Clear() {
  Angle_Rec_Clear();
  for (vb::TextBox& b : TB_ItaSize) b.Text = "";
  for (vb::ComboBox& c : CB_Angle_Size) {
    c.Clear();
    List_Key = "Angle_Size_M.txt";
    List_Combo = &c;
    NameList_Set();
  }
  List_Key = "Angle_S.txt";
  for (vb::OptionButton& o : Option1) o.Value = false;
}

void Set_Angle_F_Form::CB_New_Click() {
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
  Siyo_Angle_Ary[static_cast<std::size_t>(n + 1)].仕様名 = TB_NewName.Text;
  Store_Shown(n + 1);
  Siyo_Angle_LoadSave("SAVE");
  Angle_List_Set();
  TB_NewName.Text = "";
}

void Set_Angle_F_Form::CB_ReName_Click() {
  if (TB_NewName.Text->empty()) {
    Msg_Show(23);
    return;
  }
  const int16_t p = LBox_List1.ListIndex;
  if (p < 0) return;
  Siyo_Angle_Ary[static_cast<std::size_t>(p + 1)].仕様名 = TB_NewName.Text;
  Siyo_Angle_LoadSave("SAVE");
  Angle_List_Set();
  TB_NewName.Text = "";
  LBox_List1.ListIndex = p;
}

void Set_Angle_F_Form::CB_Input_Click() {
  if (Size_Err_Flag()) return;
  const int16_t p = LBox_List1.ListIndex;
  if (p < 0) return;
  Store_Shown(p + 1);
  Siyo_Angle_LoadSave("SAVE");
}

void Set_Angle_F_Form::CB_Delete_Click() {}

void Set_Angle_F_Form::CB_Close_Click() {
  Angle_Rec_Clear();
  List_Combo = nullptr;
  vb::Unload(*this);
  Settings_Menu_Return();
}

void Set_Angle_F_Form::TB_ItaSize_Click(int16_t Index) { Select_All(TB_ItaSize[Index]); }

void Set_Angle_F_Form::TB_ItaSize_KeyPress(int16_t Index, int16_t& KeyAscii) {
  KeyAscii = Key_Filter(KeyAscii, "0123456789");
  if (KeyAscii == vb::vbKeyReturn) Focus_Select_All(TB_ItaSize[(Index + 1) % 5]);
}

}  // namespace mrx6
