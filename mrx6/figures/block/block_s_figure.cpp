/*
 * Works out, checks and draws the S block, whose bend angle is not entered but follows from the
 * width, offset, length and radius. The drawing routine settles the sizes first, because
 * Blk_SKan_Compute needs all four, and then uses the resulting points for the checks, outline,
 * marks and numbers. A failed check sets Size_Check_Error and the drawing still goes on. Division
 * happens only when the entry is marked done, with the straight as the single run between the two
 * bends.
 */
#include "mrx6/figures/block/block_s_figure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/block/block_division.h"
#include "mrx6/figures/division_marks.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/sketch/block_sketch.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// The offset and length of the S; W1, H1, R1 and θ are the block values.
double SKan_F1 = 0, SKan_F2 = 0;

int16_t SKan_Box_Of(int symbol) { return Size_Map[static_cast<std::size_t>(symbol)]; }
vb::TextBox& SKan_Box(int symbol) { return Input_Blk_K_F->Size[SKan_Box_Of(symbol)]; }
double SKan_Value(int symbol) { return vb::Val(SKan_Box(symbol).Text.get()); }
bool SKan_Empty(int symbol) { return SKan_Box(symbol).Text.get().empty(); }

void Tell(const std::string& text) { vb::MsgBox(text, vb::vbExclamation + vb::vbOKOnly, "お知らせ"); }

// The least inner radius of an S of this width: half the width, or the job's minimum when that is more.
double SKan_Least_R1(double W1) { return std::max(W1 / 2, R_Min); }

}  // namespace

// The bend centres are (R2, 0) and (F1 - R1, F2). The straight is the tangent crossing between two
// circles of centreline radius R1 + W1/2, whose radii add up to a, so s² is the squared centre
// distance less a². For W1 600, F1 600, F2 1800, R1 300: s = √(1800² - 600 · 1800) = 1469.7 and θ
// is about 20.8.
Blk_SKan_Geometry Blk_SKan_Compute(double W1, double F1, double F2, double R1) {
  Blk_SKan_Geometry g;
  // Keeps the divisor a² - F2² off zero when F2 equals 2·R1 + W1. With W1 600, R1 300, F1 600 and
  // F2 1200 the quotient would be 0 / 0; the tiny shift gives θ of about 36.87.
  const double w = W1 - 1e-9;
  const double a = 2 * R1 + w;
  // A length too short for the offset makes the radicand negative. The absolute value still yields
  // a number, and the caller detects the case by α + θ missing 90.
  g.s = std::sqrt(std::abs(F2 * F2 - F1 * (4 * R1 + 2 * w - F1)));
  g.theta = Round_Snap(std::atan(((2 * R1 + w - F1) * F2 - a * g.s) / (a * a - F2 * F2)) * 180 / PI);
  if (g.theta < 0) g.theta = -g.theta;
  const double R2 = R1 + W1, c = Cos_Deg(g.theta), sn = Sin_Deg(g.theta);
  g.A1x = R2 - R1 * c;
  g.A1y = R1 * sn;
  g.B1x = R2 - R2 * c;
  g.B1y = R2 * sn;
  g.A2x = F1 - R1 + R1 * c;
  g.A2y = F2 - R1 * sn;
  g.B2x = F1 - R1 + R2 * c;
  g.B2y = F2 - R2 * sn;
  // Measured from the points and not taken as 90 - θ, which is what lets the caller test the
  // geometry. At θ = 90 the straight is level, and setting 0 avoids dividing by a zero width.
  g.alpha = g.theta == 90 ? 0 : std::atan((g.B2y - g.A1y) / (g.B2x - g.A1x)) * 180 / PI;
  return g;
}

void Byouga_Blk_SKan() {
  Input_Blk_K_F_Form& f = *Input_Blk_K_F;
  const bool printing = Print_Mode == "True";
  if (First_Pass == "True") {
    Blk_W1 = 600;
    Blk_H1 = 500;
    SKan_F1 = 1200;
    SKan_F2 = 1800;
    Blk_R1 = 300;
  }
  if (printing) {
    Blk_W1 = Print_Size[0];
    Blk_H1 = Print_Size[1];
    SKan_F1 = Print_Size[8];
    SKan_F2 = Print_Size[9];
    Blk_R1 = Print_Size[16];
    Blk_Entry_Done = -1;
  } else {
    if (Size_Index == SKan_Box_Of(Sym::W1) && !SKan_Empty(Sym::W1)) Blk_W1 = SKan_Value(Sym::W1);
    // A blank or zero radius takes the least one, a positive one is used as typed, and a negative
    // one leaves Blk_R1 unchanged.
    const double r1 = SKan_Value(Sym::R1);
    if (r1 == 0) {
      Blk_R1 = SKan_Least_R1(Blk_W1);
      if (!SKan_Empty(Sym::W1)) SKan_Box(Sym::R1).Text = vb::CStr(Blk_R1);
    } else if (r1 > 0) {
      Blk_R1 = r1;
    }
    Blk_H1 = SKan_Value(Sym::H1);
    const double w1_box = SKan_Value(Sym::W1);
    // Blank boxes follow the width, F1 before F2 because F2 builds on it: W1 600 gives F1 1200 and
    // F2 2400. With W1 blank too, the earlier values stay.
    if (!SKan_Empty(Sym::F1))
      SKan_F1 = SKan_Value(Sym::F1);
    else if (w1_box > 0)
      SKan_F1 = 2 * w1_box;
    if (!SKan_Empty(Sym::F2))
      SKan_F2 = SKan_Value(Sym::F2);
    else if (w1_box > 0)
      SKan_F2 = 1.5 * SKan_F1 + w1_box;
  }
  const double W1 = Blk_W1, F1 = SKan_F1, F2 = SKan_F2;
  double R1 = Blk_R1, R2 = R1 + W1;
  Blk_SKan_Geometry g = Blk_SKan_Compute(W1, F1, F2, R1);
  Blk_Theta = g.theta;
  const bool f2_given = SKan_Value(Sym::F2) > 0;
  // The box shows θ cut to one decimal; the drawing keeps the full value.
  if (!printing && f2_given) SKan_Box(Sym::Sita1).Text = vb::CStr(std::floor(g.theta * 10) / 10);

  if (!printing) {
    // Reached when the typed radius was not taken above, for instance a negative one; the box goes
    // back to the radius in use.
    if (Size_Index == SKan_Box_Of(Sym::R1) && SKan_Value(Sym::R1) != R1) {
      Tell("R1変更できません！");
      SKan_Box(Sym::R1).Text = vb::CStr(R1);
    }
    // The box is corrected, but F2 keeps the entered value for this drawing, so a geometry message
    // can follow this one.
    if (Size_Index == SKan_Box_Of(Sym::F2) && F2 < R1) {
      Tell("F2入力エラー！" + vb::CStr(R1) + " 以上");
      SKan_Box(Sym::F2).Text = vb::CStr(R1);
      Next_Size_Index = SKan_Box_Of(Sym::F2);
      Size_Check_Error = -1;
    }
  }

  Scale_BaseSize = static_cast<float>(std::max(F1 + W1, F2));
  Pic_DimLine(SKan_Box_Of(Sym::W1), 1, 0, 0, W1, 0, 0, 270, 100);
  Pic_DimLine(SKan_Box_Of(Sym::F1), 0, W1, 0, F1 + W1, 0, 99, 270, 100);
  Pic_DimLine(SKan_Box_Of(Sym::F2), 0, F1 + W1, -20, F1 + W1, F2 + 20, 99, 0, 100);
  Pic_SizeBox(SKan_Box_Of(Sym::Sita1), F1 + W1 + 150, 0, "下右");
  Pic_SizeBox(SKan_Box_Of(Sym::R1), W1 + 150, 0, "上右");
  Pic_TextCenter(F1 - 200, F2 - 100, "R1");

  // A printed block is drawn as stored: no message while a report runs.
  if (f2_given && !printing) {
    // Must come first: α is set to 0 at 90°, so the sum test below would let this case through.
    if (g.theta == 90) {
      Tell(std::string("角度が９０°です！") + "\r\n" + "R1 or F1 or F2 を変更して下さい");
      // The straight has to leave the bend square to its end radius, which means α + θ = 90 within
      // a small tolerance.
      Size_Check_Error = -1;
    } else if (g.alpha + g.theta < 89.9 || g.alpha + g.theta > 90.01) {
      Tell(std::string("分割出来ません！") + "\r\n" + "R1 or F2 を変更して下さい");
      Size_Check_Error = -1;
    } else if (R1 * Sin_Deg(g.theta / 2) < 50) {
      const double least = std::floor(50 / Sin_Deg(g.theta / 2)) + 1;
      Tell("接続口が当たります！" + vb::CStr(least));
      // The next drawing takes the new radius throughout; this one keeps its bends.
      Blk_R1 = least;
      if (!printing) SKan_Box(Sym::R1).Text = vb::CStr(least);
      Next_Size_Index = SKan_Box_Of(Sym::R1);
      Size_Check_Error = -1;
    }
  }

  const double t = g.theta;
  Pic_Circle(W1 + R1, 0, R1, 180 - t, 180, 1, 2);
  Pic_Circle(R2, 0, R2, 180 - t, 180, 1, 2);
  Pic_Circle(F1 - R1, F2, R1, 360 - t, 359.9, 1, 2);
  Pic_Circle(F1 + W1 - R2, F2, R2, 360 - t, 359.9, 1, 2);
  // The bends turn opposite ways, so each edge joins the inner arc of one to the outer arc of the
  // other.
  Pic_Line(g.A1x, g.A1y, g.B2x, g.B2y, 2);
  Pic_Line(g.B1x, g.B1y, g.A2x, g.A2y, 2);
  Setuzoku_Call_Blk(W1, 0, 180, W1, 1);
  Setuzoku_Call_Blk(F1, F2, 0, W1, 2);
  MaxSize_List = {};
  MaxSize_List[0] = std::max(W1, Blk_H1);

  if (Blk_Entry_Done != -1) return;
  Blk_Seg_Length[0] = static_cast<float>(g.s);
  Blk_Divide_Run(0, Blk_Seg_Length[0]);
  const double ca = Cos_Deg(g.alpha), sa = Sin_Deg(g.alpha), step = Blk_ChokuSize;
  // Starts at k = 0 to mark the joint with the first bend. The point passed is that bend's centre
  // moved along the straight, with R1 and the bend's end angle leading to the edge.
  for (int16_t k = 0; k <= Blk_Seg_Count[0]; ++k)
    Bunkatu_Mark_Erubo(R2 + k * step * ca, k * step * sa, R1, 180 - t, W1, Bunkatu_Kouhou[0]);
  const bool short_piece = Blk_Is_Short(Blk_Short_L[0]);
  // A rest too small for a piece of its own gets no mark, frame or number.
  if (short_piece) {
    Bunkatu_Mark_Erubo(g.A2x, g.A2y, 0, 360 - t, W1, Bunkatu_Kouhou[0]);
    f.F_Tankan[1].Visible = true;
    f.LB_Tan_L[1].Caption = vb::CStr(std::floor(Blk_Short_L[0]));
  }
  // Numbers run from the first bend along the straight to the last bend, at half the height of the
  // outer arc for the bends and at mid-piece on the outer edge from B1 for the straight.
  double x = 0, y = R2 * Sin_Deg(t) / 2;
  Blk_Number_Place(x, y, "左", Blk_Number_Count);
  for (int16_t k = 1; k <= Blk_Seg_Count[0]; ++k) {
    const double along = (k - 0.5) * step;
    x = g.B1x + along * ca;
    y = g.B1y + along * sa;
    Blk_Number_Place(x, y, "上左", Blk_Number_Count);
  }
  if (short_piece) {
    const double along = Blk_Seg_Count[0] * step + Blk_Short_L[0] / 2.0;
    x = g.B1x + along * ca;
    y = g.B1y + along * sa;
    Blk_Number_Place(x, y, "上左", Blk_Number_Count);
    // Reads the count right after the short piece was numbered; a later call would show the last
    // bend's number.
    f.LB_TanNbr[0].Caption = vb::CStr(Blk_Number_Count);
  }
  x = F1 + W1;
  y = (F2 + g.B2y) / 2;
  Blk_Number_Place(x, y, "右", Blk_Number_Count);
  Blk_Piece_Make();
}

void Reset_Block_SKan_State() {
  SKan_F1 = 0;
  SKan_F2 = 0;
}

}  // namespace mrx6
