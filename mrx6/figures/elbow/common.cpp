/*
 * Turns elbow sizes into values the sketch, the entry form and the accessory list share, mostly by
 * writing global state rather than returning it. Only the largest sizes and the base area are
 * plain calculations. Order matters: Elbow_Division_Lengths sets the joint count and
 * Elbow_One_Yoko the horizontal reinforcement count, and Elbow_Accessories tests both, so it has
 * to run after them.
 */
#include "mrx6/figures/elbow/common.h"

#include <algorithm>
#include <utility>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void Elbow_Side::Line(double x1, double y1, double x2, double y2, int16_t pen) const {
  Pic_Line(X(x1), y1, X(x2), y2, pen);
}

void Elbow_Side::Bend_Arc(double cx, double cy, double r, int16_t pen) const {
  // Mirroring 0 to 90 gives 180 to 90, so start and end trade places to keep the smaller angle
  // first.
  Pic_Circle(X(cx), cy, r, right ? 90 : 0, right ? 180 : 90, 1, pen);
}

// With any other Muki_LR on the entry form, the origin stays as it was.
void Elbow_Origin(double down_right) {
  if (Print_Mode == vb::Text_True || Muki_LR == "左") {
    Figure_Origin(0);
  } else if (Muki_LR == "右") {
    Figure_Origin_X = Figure_Base_X - 400;
    Figure_Origin_Y = Figure_Base_Y - down_right;
  }
}

Figure_Outputs Elbow_Largest_Sizes(double W1, double H1, double W2, double H2, double UP) {
  Figure_Outputs out;
  for (double size : {W1, H1 + UP, W2, H2 + UP}) out.Max_Size = std::max(out.Max_Size, size);
  // The rise plays no part in the comparison: W1 500, H1 400, UP 200 gives a leg of 500, while
  // Max_Size takes the 600.
  out.Leg_Max = {W1 >= H1 ? W1 : H1 + UP, W2 >= H2 ? W2 : H2 + UP};
  return out;
}

void Elbow_Division_Lengths(std::vector<double> lengths, int16_t joints, bool whole, double H1, double H2) {
  // Stored before the early returns, so a printed run and other division methods replace the
  // lengths too.
  Div_Lengths = std::move(lengths);
  if (Print_Mode == vb::Text_True || Bunkatu_Kouhou[0] != 2) return;
  if (joints <= 0 || Div_Lengths.empty()) return;
  Div_Joint_Count = joints;
  // The list only grows; entries past `joints` keep their earlier values.
  if (Div_Joint_Sizes.size() < static_cast<std::size_t>(joints)) Div_Joint_Sizes.resize(static_cast<std::size_t>(joints));
  for (int16_t i = 0; i < joints; ++i) {
    // Every joint gets its own line's length; a list shorter than the count repeats its last line.
    const double length = Div_Lengths[std::min<std::size_t>(static_cast<std::size_t>(i), Div_Lengths.size() - 1)];
    Div_Joint_Sizes[static_cast<std::size_t>(i)].W = whole ? vb::Int(length) : length;
  }
  Div_Positions(H1, H2, joints);
  DivJoint_Count2 = joints;
}

void Elbow_One_Yoko(double length, double height) {
  Input_F->CB_Yoko_Ho.ListIndex = 4;
  Yoko_Hokyo_Su = 1;
  Yoko_Hokyo_List.assign(1, Yoko_Hokyo_Entry(Yoko_Hokyo_Kind, length, height));
}

void Elbow_Accessories(double W1, double H1, double W2, double H2, const Elbow_Accessory_Rows& rows) {
  Accessory_Clear();
  Accessory_Extra = rows.rise;
  Accessory_FG_Count = FG_End_Count();
  Accessory_Tate_Count = Tate_Hokyo_Count();
  Accessory_Redim();
  for (int16_t i = 0; i < Setu_Count && i < 2 && i < static_cast<int16_t>(Setu_Names.size()); ++i) {
    // A skipped end does not advance Accessory_Pos, so end 2 alone leaves no gap.
    if (!Is_FG_Joint(Setu_Names[static_cast<std::size_t>(i)])) continue;
    Accessory_End_W = i == 0 ? W1 : W2;
    Accessory_End_H = i == 0 ? H1 : H2;
    Accessory_Dir = i == 0 ? rows.side1 : rows.side2;
    Accessory_AddEnd(i);
    ++Accessory_Pos;
  }
  Accessory_Steel_Max = Angle_Size_Max();
  Accessory_Flag = rows.flag;
  if (Div_Joint_Count > 0) Accessory_AddDivFG();
  using enum Elbow_Reinforcement_Rows;
  if (rows.reinforcements != None && Yoko_Hokyo_Su > 0) {
    // The loop may have left end 2's side here.
    Accessory_Dir = rows.side1;
    Accessory_AddYoko();
  }
  if (rows.reinforcements == Yoko_And_Tate && Accessory_Tate_Count > 0) Accessory_AddTate();
}

double Elbow_Base_Area(double W1, double H1, double W2, double H2, double F1, double F2, double R2,
                       double offset) {
  // With W1 = W2 = 500 and F1 = F2 = 200, a rounded outer corner gives L = 900 and a square one
  // 500 + 400 + 250 = 1150. At heights of 300 and no offset, the rounded one comes to 900 * 1600 /
  // 1000000 = 1.44.
  double L;
  if (R2 > 0) L = (W1 + W2) / 2 + F1 + F2;
  else if (F2 + W2 >= W1 + F1) L = W2 + F1 + F2 + W1 / 2;
  else L = W1 + F1 + F2 + W2 / 2;
  return (L + offset / 2) * (W1 + W2 + H1 + H2) / 1000000;
}

void Elbow_Show_Area(double base_area, double W1, double H1, double W2, double H2) {
  Show_Figure_Area(base_area, Area_End_Faces{W1, H1, W2, H2});
}

void Elbow_Show_Outer_Length(double outer_length) {
  // Ready is the VB True, -1; anything else blanks an earlier length.
  SotoR_Text = Figure_Ready == -1 ? vb::CStr(vb::Int(outer_length)) : "";
}

}  // namespace mrx6
