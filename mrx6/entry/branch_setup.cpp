// The two-way and three-way branch buttons, the kinds of the two-way branch, their option frames
// (向き, エルボ向き, フレ向き, 内ハゼ) and the left/right option 向き that many other shapes share.
#include <array>
#include <iterator>
#include <string>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/current_job.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/entry/family_hooks.h"
#include "mrx6/entry/input_f_entry.h"
#include "mrx6/entry/item_inputs.h"
#include "mrx6/entry/palette_tables.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// The two-way branch's set-up row of the current shape.
const Branch_Setup& Branch_Row() { return Family_Rows_Of(Shape_Name).branch_setup; }

bool Item_Numbers_Missing(Input_F_Form& f) {
  if (!std::string(f.TB_TanpinNbr1.Text).empty() && !std::string(f.TB_TanpinNbr2.Text).empty()) return false;
  // Shape reselection: no question while the program drives the form (see input_palette.cpp)
  if (Silent_Check == -1) return false;
  Msg_Show(1000);
  f.TB_TanpinNbr1.SetFocus();
  return true;
}

// The elbow-direction list, showing "横". Its text is set rather than its position, so that filling it
// does not count as the user's choice and runs no second check.
void Fill_R_Muki(Input_F_Form& f) {
  f.CBox_R_Muki.Clear();
  for (const char* item : {"横", "立上げ", "立下げ"}) f.CBox_R_Muki.AddItem(item);
  f.CBox_R_Muki.Text = "横";
}

void Show_Two_Legs(Input_F_Form& f) {
  f.LB_Tepp_Size[1].Visible = true;
  f.LB_Tepp_Size[0].Visible = true;
  f.CB_Tepp_Size[1].Visible = true;
}

void Leg_Captions(Input_F_Form& f, bool swapped) {
  f.LB_Tepp_Size[0].Caption = swapped ? "右" : "左";
  f.LB_Tepp_Size[1].Caption = swapped ? "左" : "右";
}

// The leg labels of the thickness combos by the direction, as the branch's row says: swapped for "右"
// where they follow it (on a change of the elbow direction only where the row says so too), always 左, 右
// where they are fixed.
void Leg_Labels(Input_F_Form& f, bool elbow_direction) {
  const Branch_Setup& row = Branch_Row();
  if (row.legs_by_direction && (!elbow_direction || row.legs_by_turn)) {
    Leg_Captions(f, Muki_LR == "右");
  } else if (row.legs_fixed) {
    Leg_Captions(f, false);
  }
}

bool Rising(const std::string& muki_tate) { return muki_tate == "立上げ" || muki_tate == "立下げ"; }

void Division_Types_None() {
  Bunkatu_Type = 0;
  Bunkatu_Set();
  Bunkatu_Type2 = 0;
  Bunkatu_Set2();
}

// Shows the division combo at "無" when the list offers it (a drop-down list takes no other text).
void Show_Div_None(vb::ComboBox& combo) {
  if (combo.Style != 2 || combo.FindItem(Word_Div_None) >= 0) combo.Text = Word_Div_None;
}

}  // namespace

void Input_F_Entry::CBb_2_Mata_Click() {
  if (Item_Numbers_Missing(*this)) return;
  Muki_Lock = 1;
  if (Silent_Check == 0) Shape_Name = palette::Mata2_Kinds[0];
  palette::Set_Shape_Ends(palette::Mata2_Kinds[0]);
  Fure_Kind = "芯ﾌﾚ";
  Muki_Tate = "横";
  OB_Muki[1].Value = true;
  InputF_Reset();
  Syoki_Set();
  Select_Button_2Mata(0);
  Fill_R_Muki(*this);
  Show_Two_Legs(*this);
  Leg_Captions(*this, false);
  Division_Types_None();
  Muki_Lock = 0;
  Mata2_M();
  First_Pass = vb::Text_True;
  NumSet_Call(Sizes());
  if (Auto_Input_ID == 0) Move_First_TB(0);
}

void Input_F_Entry::CBb_3_Mata_Click() {
  if (Item_Numbers_Missing(*this)) return;
  if (Silent_Check == 0) Shape_Name = palette::Mata3_Names[0];
  palette::Set_Shape_Ends(palette::Mata3_Names[0]);
  InputF_Reset();
  Syoki_Set();
  palette::Direction_None(*this);
  static const char* const legs[] = {"左", "右", "中"};
  for (int16_t k = 0; k < 3; ++k) {
    LB_Tepp_Size[k].Caption = legs[k];
    LB_Tepp_Size[k].Visible = true;
  }
  CB_Tepp_Size[1].Visible = true;
  CB_Tepp_Size[2].Visible = true;
  Division_Types_None();
  F_Haze2.Visible = true;
  NumSet_Call(Sizes());
  if (Auto_Input_ID == 0) Move_First_TB(0);
}

void Input_F_Entry::CBs_2_Mata_Click(int16_t Index) {
  if (Index < 0 || Index >= static_cast<int16_t>(std::size(palette::Mata2_Kinds))) return;
  // Also while Silent_Check is set: the writer's re-selection picks the stored kind by its button.
  Shape_Name = palette::Mata2_Kinds[static_cast<std::size_t>(Index)];
  const Branch_Setup kind = Branch_Row();
  Select_Button_2Mata(Index);
  if (kind.core_offset) Fure_Kind = "芯ﾌﾚ";
  Muki_Tate = "横";
  Muki_LR = "左";
  if (kind.turn_list) Fill_R_Muki(*this);
  Division_Types_None();
  InputF_Reset();
  Syoki_Set();
  Show_Two_Legs(*this);
  Leg_Captions(*this, false);
  Mata2_M();
  First_Pass = vb::Text_True;
  NumSet_Call(Sizes());
  if (Auto_Input_ID == 0) Move_First_TB(0);
}

void Input_F_Entry::Mata2_M() {
  const double w = F_Muki.Width;
  const double W = Pic1.Width;
  const double P = Pic1.Height;
  // A margin of a third of 200 twips, as the branch frames have always stood.
  auto place = [P](vb::Frame& frame, double left) {
    frame.Top = P - static_cast<double>(frame.Height) - 200.0 / 3;
    frame.Left = left;
  };
  const Branch_Setup& row = Branch_Row();
  place(F_2_Mata, 50);
  place(F_Muki, W - row.muki_a * w - row.muki_b);
  if (row.turn_a != 0) place(F_Erubo, W - row.turn_a * w - row.turn_b);
  if (row.fure_a != 0) place(F_Fure, W - row.fure_a * w - row.fure_b);
  F_Muki.Visible = false;
  F_Fure.Visible = false;
  F_Erubo.Visible = false;
  F_2_Mata.Visible = true;
  if (row.show_muki || (row.muki_when_rising && Rising(Muki_Tate))) F_Muki.Visible = true;
  if (row.show_turn) F_Erubo.Visible = true;
  if (row.show_haze2) F_Haze2.Visible = true;
}

void Input_F_Entry::CBox_R_Muki_Click() {
  static const char* const directions[] = {"横", "立上げ", "立下げ"};
  const int16_t pos = CBox_R_Muki.ListIndex;
  if (pos >= 0 && pos <= 2) Muki_Tate = directions[pos];
  InputF_Reset();
  Syoki_Set();
  Mata2_M();
  Show_Two_Legs(*this);
  Leg_Labels(*this, true);
  Show_Div_None(CB_Bunkatu);
  Show_Div_None(CB_Bunkatu2);
  Bunkatu_Su = {1, 1};
  Division_Types_None();
  NumSet_Call(Sizes());
  Move_First_TB(0);
}

// The offset-kind combo has no items, so a user can never choose in it; loading a stored branch
// writes its text.
void Input_F_Entry::CBox_Fure_Click() {}

void Input_F_Entry::OB_Muki_Click(int16_t Index) {
  const char* side = Index == 0 ? "右" : "左";
  Muki_LR = Muki_LR2 = Muki_LR3 = side;
  const bool left = Index != 0;
  const Family_Shape& rows = Family_Rows_Of(Shape_Name);
  if (const auto slope = Entry_Hooks_Of(Shape_Name).slope_direction) {
    Incline_Lock = -1;
    slope(*this, left);
  }
  Incline_Lock = 0;
  if (!rows.direction_keeps_tenchi) {
    for (int16_t k = 0; k <= 2; ++k) {
      F_Tenchi[k].Visible = false;
      L_Tenchi[k].Visible = false;
    }
  }
  if (rows.branch_setup.muki_when_rising && Muki_Tate != "横" && Silent_Check == 0) {
    InputF_Reset();
    Syoki_Set();
    Mata2_M();
  }
  if (rows.branch_setup.legs_fixed) Show_Two_Legs(*this);
  Leg_Labels(*this, false);
  if (Muki_Lock == 0) NumSet_Call(Sizes());
}

void Input_F_Entry::OB_Muki_MouseUp(int16_t /*Index*/, int16_t /*Button*/, int16_t /*Shift*/, double /*X*/,
                                   double /*Y*/) {
  if (CADLink_Running == -1) return;
  const int16_t first = Size_Map[0];
  vb::TextBox& box = Size[first];
  if (!std::string(box.Text).empty()) {
    Size_TBox_Select(26);
  } else {
    Size_Index = first;
    box.SetFocus();
    box.SelStart = 0;
    box.SelLength = 0;  // the box is empty: its whole text is nothing
  }
}

void Input_F_Entry::OB_Muki_LostFocus(int16_t /*Index*/) {}

}  // namespace mrx6
