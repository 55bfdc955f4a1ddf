#include "mrx6/shell/angle_editor_form.h"

#include "mrx6/shell/spec_lists.h"

namespace mrx6 {

namespace {

// The angle-size names offered: entries 1 to 8 of the ｱﾝｸﾞﾙｻｲｽﾞ name list.
constexpr int Angle_Name_List = 4;
constexpr int Angle_Names_Offered = 8;

}  // namespace

Set_Angle_F_Form::Set_Angle_F_Form() : Spec_Set_Editor("ｱﾝｸﾞﾙ設定", "※修正したい工法名をｸﾘｯｸで選択して下さい") {
  F_Kouatu.Caption = "低・高圧選択";
  Option1[0].Caption = "低圧";
  Option1[1].Caption = "高圧";
  for (vb::ComboBox& c : CB_Angle_Size) c.Style = 2;
  CB_Delete.Caption = "削除";
  Size_Ring_Wire(TB_ItaSize);
}

void Set_Angle_F_Form::Fill_Choices() {
  for (vb::ComboBox& c : CB_Angle_Size) Choice_Fill(c, Angle_Name_List, Angle_Names_Offered);
}

// A class the combos do not offer shows no choice and is stored as 0 by the next 修正.
void Set_Angle_F_Form::Show_Set(int k) {
  for (int16_t i = 0; i < 5; ++i) {
    Value_Show(TB_ItaSize[i], At(k).サイズ区分[static_cast<std::size_t>(i)]);
    Choice_Select(CB_Angle_Size[i], At(k).ｱﾝｸﾞﾙ区分[static_cast<std::size_t>(i)]);
  }
}

void Set_Angle_F_Form::Store_Set(int k) {
  for (int16_t i = 0; i < 5; ++i) {
    At(k).サイズ区分[static_cast<std::size_t>(i)] = Value_Of(TB_ItaSize[i]);
    At(k).ｱﾝｸﾞﾙ区分[static_cast<std::size_t>(i)] = static_cast<int16_t>(CB_Angle_Size[i].ListIndex + 1);
  }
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

void Set_Angle_F_Form::Clear_Record() {
  Angle_Rec_Clear();
  List_Combo = nullptr;
}

}  // namespace mrx6
