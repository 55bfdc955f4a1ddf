#include "mrx6/shell/sonota_editor_form.h"

#include <algorithm>
#include <cmath>

#include "mrx6/common/form_captions.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/name_lists.h"
#include "mrx6/common/numeric.h"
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

using P = Caption_Property;

// In the order of the form's English caption list. The explanations run to two lines, the second
// indented five blanks; the block frame's one is made taller and raised to hold its second line.
constexpr Caption_Row kSet_Sonota_F_English[] = {
    Title("Other set up"),
    Cap("Label2", 1, "※ Please choose a spec name to correct by click."),
    Cap("Label2", 4, "Change / addition name"),
    Cap("Frame2", "Division conditions (Elbow,S)"),
    Cap("Frame3", 2, "Length"),
    Cap("Frame3", 3, "R curvilinear length"),
    Cap("Label2", 3, "TFD"),
    Cap("Label3", "If a preset value is exceeded, it will divide automatically."),
    Cap("Frame1", "Block"),
    Cap("Frame3", 0, "Short shortest L size"),
    Cap("Frame3", 4, "Duct growth"),
    Cap("Label4", "When shorter than a shortest L size," "\r" "     " "it absorbs with R size of an elbow."),
    Set("Label4", P::Height, 375),
    Set("Label4", P::Top, 1200),
    Cap("Frame3", 1, "Inside R of the minimum"),
    Cap("Frame3", 5, "Mitsui seam  Conversion L"),
    Cap("Label5", "When L size of a duct is shorter than the above-mentioned setting size," "\r" "     "
                  "it becomes the Mitsui goby automatically."),
    Cap("Label6", "If inner R smaller than the above-mentioned preset value is inputted," "\r" "     "
                  "an alarm display will be carried out in the pictures. "),
    Cap("CB_ReName", "Change spec name"),
    Cap("CB_New", "Add spec"),
    Cap("CB_Input", "Modification"),
    Set("CB_Input", P::FontSize, 9),
    Cap("CB_Close", "Return"),
};

}  // namespace

void Lang_Set_Sonota_F() { Apply_Captions(*Set_Sonota_F, kSet_Sonota_F_English); }

Set_Sonota_F_Form::Set_Sonota_F_Form() : Spec_Set_Editor("その他設定") {
  Name_Labels(Label2[1], Label2[4]);
  // A set's name is typed in Japanese.
  TB_NewName.IMEMode = vb::vbIMEHiragana;
  Frame2.Caption = "分割条件(ｴﾙﾎﾞ･S管)";
  Frame1.Caption = "ブロック_角";
  static const char* const frames[] = {"短管最短Ｌ寸法", "最低内Ｒ", "ﾀﾞｸﾄの長辺", "R曲線長さ", "ﾀﾞｸﾄ伸び(㎜/本)",
                                       "三井ハゼ 変換Ｌ"};
  for (int16_t i = 0; i < 6; ++i) Frame3[i].Caption = frames[i];
  Frame3[2].Container = &Frame2;
  Frame3[3].Container = &Frame2;
  Frame3[0].Container = &Frame1;
  Frame3[4].Container = &Frame1;
  Label2[3].Container = &Frame3[3];
  Label2[3].Caption = "共板";
  Label3.Caption = "設定値を超えると自動分割します";
  Label4.Caption = "最短L寸法より短い場合は、ｴﾙﾎﾞのR寸法で吸収します。";
  Label5.Caption = "ﾀﾞｸﾄのＬ寸法が上記設定寸法より短い場合は、自動的に三井ﾊｾﾞになります";
  Label6.Caption = "上記設定値より小さい内Ｒが入力されると画面で警告表示します";
  F_Weight.Caption = "鋼板重量";
  F_FGHosei.Caption = "ＦＧ巾補正";
  TB_Size[0].Container = &Frame3[2];
  CB_Size[0].Container = &Frame3[3];
  CB_Size[1].Container = &Frame3[3];
  CB_Size[2].Container = &Frame3[0];
  CB_Size[3].Container = &Frame3[4];
  CB_Size[4].Container = &Frame3[1];
  TB_Size[1].Container = &Frame3[5];
  TB_Size[2].Container = &F_Weight;
  TB_Size[3].Container = &F_FGHosei;
  for (vb::ComboBox& c : CB_Size) c.Style = 2;  // chosen from the list, never typed
  CB_Delete.Caption = "削除";
  L_Koumoku.Caption = "項目名";
  L_DblClick.Caption = "※項目名をﾀﾞﾌﾞﾙｸﾘｯｸで選択して下さい";
  L_FG.Caption = "ＦＧ";
  L_mm.Caption = "mm";
  Lay_Out();

  // The program-wide values of set 1 are shown once, on opening; showing another set leaves them.
  Load = [this] {
    English_Captions();
    List_Refresh();
    TB_Size[2].Text = vb::CStr(Siyo_Sonota_Ary[1].鋼板重量);
    TB_Size[3].Text = vb::CStr(Siyo_Sonota_Ary[1].FG補正値);
  };
  TB_Size.Click = [this](int16_t i) { Select_All(TB_Size[i]); };
  TB_Size.KeyPress = [this](int16_t i, int16_t& k) { TB_Size_KeyPress(i, k); };
}

void Set_Sonota_F_Form::English_Captions() { Lang_Set_Sonota_F(); }

// The names on the left. Then the values of a set in two columns: the division frame over the block
// frame, and the smallest inner R and the 三井 seam length each over what it does; under them the two
// program-wide values of set 1, and the buttons at the foot.
void Set_Sonota_F_Form::Lay_Out() {
  constexpr double Frame_Width = 4800, Second = Values_Left + Frame_Width + Margin, Second_Width = 4440;
  Form_Size(*this, Second + Second_Width + Margin, Editor_Height);
  Name_Column({{&L_Koumoku, Label_Height}, {&Label2[1], Two_Lines}, {&L_DblClick, Label_Height}}, Label2[4]);

  // A small frame holding one value box or list.
  auto holder = [](vb::Control& frame, vb::Control& box, double left, double top, double width, double box_width) {
    frame.Move(left, top, width, 720);
    box.Move(120, 300, box_width, Box_Height);
  };
  Frame2.Move(Values_Left, 120, Frame_Width, 1980);
  holder(Frame3[2], TB_Size[0], 120, 270, 1500, 1260);
  Frame3[3].Move(1740, 270, 2940, 1080);
  Label2[3].Move(120, 330, 600, Label_Height);
  CB_Size[0].Move(780, 300, 2040, Box_Height);
  L_FG.Move(120, 690, 600, Label_Height);
  CB_Size[1].Move(780, 660, 2040, Box_Height);
  Label3.Move(120, 1440, Frame_Width - 240, Two_Lines);

  Frame1.Move(Values_Left, 2220, Frame_Width, 1740);
  holder(Frame3[0], CB_Size[2], 120, 270, 2220, 1980);
  holder(Frame3[4], CB_Size[3], 2460, 270, 2220, 1980);
  Label4.Move(120, 1140, Frame_Width - 240, Label_Height);

  // What the smallest inner R does runs to four lines in English, what the 三井 length does to three.
  holder(Frame3[1], CB_Size[4], Second, 120, 2880, 1800);
  Label6.Move(Second, 870, Second_Width, 960);
  holder(Frame3[5], TB_Size[1], Second, 1860, 2880, 1260);
  Label5.Move(Second, 2610, Second_Width, 720);
  holder(F_Weight, TB_Size[2], Second, 3360, 2040, 1260);
  holder(F_FGHosei, TB_Size[3], Second + 2160, 3360, 2280, 1260);
  L_mm.Move(1500, 330, 600, Label_Height);

  Foot_Buttons(Second + Second_Width, {&CB_Input, &CB_Delete, &CB_Close});
  Tab_Order(*this, {&LBox_List1, &TB_Size[0], &CB_Size[0], &CB_Size[1], &CB_Size[2], &CB_Size[3], &CB_Size[4],
                    &TB_Size[1], &TB_Size[2], &TB_Size[3], &CB_Input, &TB_NewName, &CB_New, &CB_ReName, &CB_Delete,
                    &CB_Close});
}

void Set_Sonota_F_Form::Fill_Choices() {
  for (std::size_t c = 0; c < std::size(Length_Combos); ++c) {
    vb::ComboBox& combo = CB_Size[static_cast<int16_t>(c)];
    combo.Clear();
    for (int i = 1; i <= Length_Combos[c].entries; ++i)
      combo.AddItem(vb::CStr(Siyo_Size_Entry(Length_Combos[c].list, i)));
  }
}

// A position the combo does not offer shows no choice and is stored as 0 by the next 修正.
void Set_Sonota_F_Form::Show_Set(int k) {
  Value_Show(TB_Size[0], At(k).ﾀﾞｸﾄ長辺);
  Value_Show(TB_Size[1], At(k).三井ﾊｾﾞ変換L);
  const auto pos = Positions(At(k));
  for (int16_t c = 0; c < 5; ++c) Choice_Select(CB_Size[c], *pos[static_cast<std::size_t>(c)]);
}

void Set_Sonota_F_Form::Store_Set(int k) {
  At(k).ﾀﾞｸﾄ長辺 = Value_Of(TB_Size[0]);
  At(k).三井ﾊｾﾞ変換L = Value_Of(TB_Size[1]);
  const auto pos = Positions(At(k));
  for (int16_t c = 0; c < 5; ++c) *pos[static_cast<std::size_t>(c)] = static_cast<int16_t>(CB_Size[c].ListIndex + 1);
}

void Set_Sonota_F_Form::Modify_Set(int k) {
  Store_Set(k);
  if (k != 1) return;
  // Program-wide values, kept with set 1 only; the FG correction is whole millimetres.
  Siyo_Sonota_Type& s = At(1);
  s.鋼板重量 = Value_Of(TB_Size[2]);
  s.FG補正値 = vb::CInt(std::clamp(vb::Int(Value_Of(TB_Size[3])), -32768.0, 32767.0));
  FG_Hosei = s.FG補正値;
}

void Set_Sonota_F_Form::Keep(int k) {
  Spec_Set_Editor::Keep(k);
  kept_fg_hosei_ = FG_Hosei;
}

void Set_Sonota_F_Form::Restore(int k) {
  Spec_Set_Editor::Restore(k);
  FG_Hosei = kept_fg_hosei_;
}

bool Set_Sonota_F_Form::Size_Err_Flag() {
  bool refused = false;
  if (Value_Of(TB_Size[0]) < 300) {
    Msg_Show(27);
    refused = true;
  }
  if (Value_Of(TB_Size[1]) < 50) {
    Msg_Show(28);
    refused = true;
  }
  return refused;
}

void Set_Sonota_F_Form::Data_Clear() {
  Sonota_Rec_Clear();
  TB_Size[0].Text = "";
  TB_Size[1].Text = "";
  List_Refresh();
}

void Set_Sonota_F_Form::Clear_Record() {
  Sonota_Rec_Clear();
  List_Combo = nullptr;
}

void Set_Sonota_F_Form::TB_Size_KeyPress(int16_t Index, int16_t& KeyAscii) {
  KeyAscii = Key_Filter(KeyAscii, "0123456789.");
  if (KeyAscii != vb::vbKeyReturn) return;
  if (Index == 1) {
    // The job's 三井 conversion length, rounded half to even; a number no 16-bit value holds is not
    // taken.
    const double v = std::nearbyint(Value_Of(TB_Size[1]));
    if (v >= -32768 && v <= 32767) Sonota_Rec.Value[6] = vb::CInt(v);
  }
  CB_Input.SetFocus();
}

}  // namespace mrx6
