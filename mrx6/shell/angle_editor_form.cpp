#include "mrx6/shell/angle_editor_form.h"

#include "mrx6/common/form_captions.h"
#include "mrx6/shell/spec_editor_support.h"
#include "mrx6/shell/spec_lists.h"

namespace mrx6 {

namespace {

// The angle-size names offered: entries 1 to 8 of the ｱﾝｸﾞﾙｻｲｽﾞ name list.
constexpr int Angle_Name_List = 4;
constexpr int Angle_Names_Offered = 8;

using P = Caption_Property;

// In the order of the form's English caption list.
constexpr Caption_Row kSet_Angle_F_English[] = {
    Title("Angle set up"),
    Cap("Label2", 3, "※ Please choose a spec name to correct by click."),
    Cap("Label2", 2, "Change / addition name"),
    Cap("Label3", "It is an angle size setup according to duct size."),
    Cap("Label2", 0, "Duct size"),
    Cap("Label2", 1, "Angle size"),
    Cap("CB_ReName", "Change spec name"),
    Cap("CB_New", "Add spec"),
    Cap("CB_Input", "Modification"),
    Set("CB_Input", P::FontSize, 9),
    Cap("CB_Close", "Return"),
};

}  // namespace

void Lang_Set_Angle_F() { Apply_Captions(*Set_Angle_F, kSet_Angle_F_English); }

Set_Angle_F_Form::Set_Angle_F_Form() : Spec_Set_Editor("ｱﾝｸﾞﾙ設定") {
  Name_Labels(Label2[3], Label2[2], "※修正したい工法名をｸﾘｯｸで選択して下さい");
  Label2[0].Caption = "ﾀﾞｸﾄｻｲｽﾞ";
  Label2[1].Caption = "ｱﾝｸﾞﾙｻｲｽﾞ";
  Label3.Caption = "ﾀﾞｸﾄｻｲｽﾞ別にｱﾝｸﾞﾙｻｲｽﾞ設定";
  F_Kouatu.Caption = "低・高圧選択";
  Option1[0].Caption = "低圧";
  Option1[1].Caption = "高圧";
  for (vb::ComboBox& c : CB_Angle_Size) c.Style = 2;
  CB_Delete.Caption = "削除";
  Size_Ring_Wire(TB_ItaSize);
  L_Koumoku.Caption = "項目名";

  // The names on the left under their heading; on the right what the form sets, the pressure choice, and
  // one row per size class: its upper duct size and its angle size.
  Form_Size(*this, Four_Kinds_Width, Editor_Height);
  Name_Column({{&L_Koumoku, Label_Height}, {&Label2[3], Two_Lines}}, Label2[2]);
  Label3.Move(Values_Left, 120, Values_Width, Two_Lines);
  F_Kouatu.Move(Values_Left, 660, Values_Width, 660);
  Option1[0].Move(240, 270, 1500, Box_Height);
  Option1[1].Move(1920, 270, 1500, Box_Height);
  Label2[0].Move(Values_Left, 1440, 1500, Label_Height);
  Label2[1].Move(Values_Left + 1740, 1440, 2000, Label_Height);
  for (int16_t k = 0; k < 5; ++k) {
    TB_ItaSize[k].Move(Values_Left, 1740 + k * 420.0, 1500, Box_Height);
    CB_Angle_Size[k].Move(Values_Left + 1740, 1740 + k * 420.0, 2580, Box_Height);
  }
  Foot_Buttons(Values_Left + Values_Width, {&CB_Input, &CB_Delete, &CB_Close});
  Tab_Order(*this, {&LBox_List1, &Option1[0], &Option1[1], &TB_ItaSize[0], &CB_Angle_Size[0], &TB_ItaSize[1],
                    &CB_Angle_Size[1], &TB_ItaSize[2], &CB_Angle_Size[2], &TB_ItaSize[3], &CB_Angle_Size[3],
                    &TB_ItaSize[4], &CB_Angle_Size[4], &CB_Input, &TB_NewName, &CB_New, &CB_ReName, &CB_Delete,
                    &CB_Close});
}

void Set_Angle_F_Form::English_Captions() { Lang_Set_Angle_F(); }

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
