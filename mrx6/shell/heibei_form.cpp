#include "mrx6/shell/heibei_form.h"

#include "mrx6/common/form_captions.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/spec_tables.h"
#include "mrx6/shell/spec_editor_support.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// Shape groups in the dispatcher's order, and the thickness columns.
constexpr const char* Row_Labels[Siyo_Heibei_Count] = {
    "直管", "エルボ類", "角度ｴﾙﾎﾞ類", "ホッパー", "Ｓ管", "ハリマキ", "消音ｴﾙﾎﾞ",
    "Ｔ管・ｸﾛｽ管", "角丸", "６面BOX", "５面・ＢＬ５面BOX", "ＢＬ６面BOX", "器具短管・閉止板"};
constexpr const char* Column_Headings[6] = {"0.5ｔ", "0.6ｔ", "0.8ｔ", "1.0ｔ", "1.2ｔ", "1.6ｔ(1.5t)"};
constexpr int Boxes = Siyo_Heibei_Count * 6;

using P = Caption_Property;

// In the order of the form's English caption list: the shape groups by the palette's English names.
constexpr Caption_Row kSet_Heibei_F_English[] = {
    Title("㎡ coefficient set up"),
    Cap("Label", 0, "Name of shape"),
    Cap("Label1", 0, "Straight"),
    Cap("Label1", 1, "Elbows"),
    Cap("Label1", 2, "Angle E"),
    Cap("Label1", 3, "Hopper"),
    Cap("Label1", 4, "S"),
    Cap("Label1", 5, "WS"),
    Cap("Label1", 6, "Silent E"),
    Cap("Label1", 7, "T,Cross"),
    Cap("Label1", 8, "Square to Round"),
    Cap("Label1", 9, "6Box"),
    Cap("Label1", 10, "5Box,BL5Box"),
    Cap("Label1", 11, "BL6Box"),
    Cap("Label1", 12, "Instrumen,Closure"),
    Cap("CB_Input", "Modification"),
    Set("CB_Input", P::FontSize, 9),
    Cap("CB_Close", "Return"),
};

}  // namespace

void Lang_Set_Heibei_F() { Apply_Captions(*Set_Heibei_F, kSet_Heibei_F_English); }

Set_Heibei_F_Form::Set_Heibei_F_Form() {
  Caption = "㎡係数";
  Label[0].Caption = "形状名";
  for (int r = 0; r < Siyo_Heibei_Count; ++r) Label1[r].Caption = Row_Labels[r];
  for (int c = 0; c < 6; ++c) LB_Column[c].Caption = Column_Headings[c];
  for (vb::TextBox& b : TB_Kazu) b.MaxLength = 4;
  CB_Input.Caption = "修正";
  CB_Close.Caption = "戻る";

  // The grid: the shape groups down the left under 形状名, the thicknesses across the top; the buttons
  // under its right-hand end. Tab runs through the grid row by row, as Enter does, then to the buttons.
  constexpr double Grid_Left = 2760, Column = 1200, Row = 360, Cell_Width = 1140;
  Form_Size(*this, 10140, 5895);
  Label[0].Move(240, 120, 2400, 255);
  for (int16_t c = 0; c < 6; ++c) {
    LB_Column[c].Move(Grid_Left + c * Column, 120, Cell_Width, 255);
    LB_Column[c].Alignment = 2;
  }
  for (int16_t r = 0; r < Siyo_Heibei_Count; ++r) {
    Label1[r].Move(240, 510 + r * Row, 2400, 255);
    for (int16_t c = 0; c < 6; ++c) TB_Kazu[6 * r + c].Move(Grid_Left + c * Column, 480 + r * Row, Cell_Width, 300);
  }
  CB_Input.Move(6990, 5280, 1380, 495);
  CB_Close.Move(8520, 5280, 1380, 495);

  Load = [this] { Form_Load(); };
  CB_Input.Click = [this] { CB_Input_Click(); };
  CB_Close.Click = [this] { CB_Close_Click(); };
  // 戻る and the window's close command alike hand the settings menu back.
  Unload = [](int16_t& /*Cancel*/) { Settings_Menu_Return(); };
  TB_Kazu.KeyPress = [this](int16_t i, int16_t& k) { TB_Kazu_KeyPress(i, k); };
  TB_Kazu.Click = [this](int16_t i) { TB_Kazu_Click(i); };
}

void Set_Heibei_F_Form::Form_Load() {
  Lang_Set_Heibei_F();
  for (int r = 0; r < Siyo_Heibei_Count; ++r)
    for (int c = 0; c < 6; ++c)
      TB_Kazu[6 * r + c].Text =
          vb::Format(Siyo_Heibei_Ary[static_cast<std::size_t>(r) + 1].係数[static_cast<std::size_t>(c)], "0.00");
}

void Set_Heibei_F_Form::initialise() { Focus_Select_All(TB_Kazu[0]); }

void Set_Heibei_F_Form::CB_Input_Click() {
  for (int i = 0; i < Boxes; ++i)
    if (TB_Kazu[i].Text->empty()) {
      Msg_Show(29);
      return;
    }
  for (int r = 0; r < Siyo_Heibei_Count; ++r)
    for (int c = 0; c < 6; ++c)
      Siyo_Heibei_Ary[static_cast<std::size_t>(r) + 1].係数[static_cast<std::size_t>(c)] =
          vb::Val(TB_Kazu[6 * r + c].Text);
  Siyo_Heibei_LoadSave("SAVE");
}

void Set_Heibei_F_Form::CB_Close_Click() { vb::Unload(*this); }

void Set_Heibei_F_Form::TB_Kazu_KeyPress(int16_t Index, int16_t& KeyAscii) {
  KeyAscii = Key_Filter(KeyAscii, "0123456789.");
  if (KeyAscii != vb::vbKeyReturn) return;
  TB_Kazu[Index].Text = vb::Format(vb::Val(TB_Kazu[Index].Text), "0.00");
  Focus_Select_All(TB_Kazu[(Index + 1) % Boxes]);
}

void Set_Heibei_F_Form::TB_Kazu_Click(int16_t Index) { Select_All(TB_Kazu[Index]); }

}  // namespace mrx6
