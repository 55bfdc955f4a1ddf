/*
 * Works mostly through shared globals, so the order of calls counts. Elbow_Division_Joints sets
 * Div_Joint_Count, and Elbow_Accessories later reads it to decide whether division joints add
 * entries, so the joints must come first. Elbow_Base_Area alone touches no shared state; its
 * result goes into Elbow_Show_Area, which scales it and adds the closing plates.
 */
#include "mrx6/figures/elbow_common.h"

#include <algorithm>

#include "mrx6/common/entry_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

// Off the printed sheet, any other Muki_LR leaves the origin as it was.
void Elbow_Origin(double down_right) {
  if (Print_Mode == vb::Text_True || Muki_LR == "左") {
    Figure_Origin(0);
  } else if (Muki_LR == "右") {
    Figure_Origin_X = Figure_Base_X - 400;
    Figure_Origin_Y = Figure_Base_Y - down_right;
  }
}

void Elbow_Division_Joints(const std::vector<double>& lengths, int16_t count, bool whole, double H1, double H2) {
  if (count <= 0 || lengths.empty()) return;
  Div_Joint_Count = count;
  // The list only grows, so Div_Joint_Count, not its size, tells how many entries belong to this
  // figure.
  if (Div_Joint_Sizes.size() < static_cast<std::size_t>(count)) Div_Joint_Sizes.resize(static_cast<std::size_t>(count));
  for (int16_t i = 0; i < count; ++i) {
    // Every joint gets its own line's length; a list shorter than the count repeats its last line.
    const double length = lengths[std::min<std::size_t>(static_cast<std::size_t>(i), lengths.size() - 1)];
    Div_Joint_Sizes[static_cast<std::size_t>(i)].W = whole ? vb::Int(length) : length;
  }
  Div_Positions(H1, H2, count);
  DivJoint_Count2 = count;
}

void Elbow_Accessories(double W1, double H1, double W2, double H2, double rise, const std::string& side1,
                       const std::string& side2, int16_t flag) {
  Accessory_Clear();
  Accessory_Extra = rise;
  Accessory_FG_Count = FG_End_Count();
  Accessory_Tate_Count = Tate_Hokyo_Count();
  Accessory_Redim();
  for (int16_t i = 0; i < Setu_Count && i < 2 && i < static_cast<int16_t>(Setu_Names.size()); ++i) {
    if (!Is_FG_Joint(Setu_Names[static_cast<std::size_t>(i)])) continue;
    // Accessory_AddEnd gets only the index, so the end's size and side are put in the shared
    // fields first.
    Accessory_End_W = i == 0 ? W1 : W2;
    Accessory_End_H = i == 0 ? H1 : H2;
    Accessory_Dir = i == 0 ? side1 : side2;
    Accessory_AddEnd(i);
    ++Accessory_Pos;
  }
  Accessory_Steel_Max = Angle_Size_Max();
  Accessory_Flag = flag;
  if (Div_Joint_Count > 0) Accessory_AddDivFG();
}

double Elbow_Base_Area(double W1, double H1, double W2, double H2, double F1, double F2, double R2,
                       double offset) {
  // With W1 400, W2 300, F1 and F2 100 and R2 0, end 1 reaches further (500 against 400), so L is
  // 400 + 200 + 150 = 750; a positive R2 takes the mean width instead, giving 550.
  double L;
  if (R2 > 0) L = (W1 + W2) / 2 + F1 + F2;
  else if (F2 + W2 >= W1 + F1) L = W2 + F1 + F2 + W1 / 2;
  else L = W1 + F1 + F2 + W2 / 2;
  return (L + offset / 2) * (W1 + W2 + H1 + H2) / 1000000;
}

void Elbow_Show_Area(double base_area, double W1, double H1, double W2, double H2) {
  Input_F_Form& f = *Input_F;
  if (Option_Changed == -1 || Size_Entered == -1) {
    // The coefficient scales the base only; plates are added afterwards at full size, so a 400 x
    // 300 one adds 0.12.
    float area = static_cast<float>(base_area * Heibei_Keisu[0]);
    const double W[2] = {W1, W2}, H[2] = {H1, H2};
    for (int i = 0; i < 2; ++i)
      if (f.CK_Mekura[i].Visible && f.CK_Mekura[i].Value == vb::vbChecked)
        area = static_cast<float>(area + W[i] * H[i] / 1000000);
    if (Guru_Flag == -1)
      for (std::size_t i = 0; i < 2 && i < Setu_Names.size(); ++i)
        if (Setu_Names[i] == Word_Close) area = static_cast<float>(area + W[i] * H[i] / 1000000);
    Item_Area = area;
    f.LB_Heibei.Caption = vb::Format(Item_Area, "0.00");
  }
}

void Elbow_Show_Outer_Length(double outer_length) {
  SotoR_Text = Figure_Ready == -1 ? vb::CStr(vb::Int(outer_length)) : "";
}

}  // namespace mrx6
