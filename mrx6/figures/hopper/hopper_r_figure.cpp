#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/elbow/common.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/hopper/hopper_drawing.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr std::array<int16_t, 21> HopperR_Slots = {0, 1, 2, 3, 8, 9, 12, 31, 32, 33, 34, 35, 36,
                                                   16, 17, 18, 19, 41, 42, 43, 44};
constexpr Size_Order<HopperR_Sizes, 21> HopperR_Order = {
    &HopperR_Sizes::W1, &HopperR_Sizes::H1, &HopperR_Sizes::W2, &HopperR_Sizes::H2, &HopperR_Sizes::F1,
    &HopperR_Sizes::F2, &HopperR_Sizes::L1, &HopperR_Sizes::C1, &HopperR_Sizes::C2, &HopperR_Sizes::C3,
    &HopperR_Sizes::C4, &HopperR_Sizes::C5, &HopperR_Sizes::C6, &HopperR_Sizes::R1, &HopperR_Sizes::R2,
    &HopperR_Sizes::R3, &HopperR_Sizes::R4, &HopperR_Sizes::T1, &HopperR_Sizes::T2, &HopperR_Sizes::T3,
    &HopperR_Sizes::T4};
constexpr std::array<int16_t, 9> Hopper_2Mai_Slots = {0, 1, 2, 3, 8, 12, 13, 28, 29};

struct Bands {
  double e, d;
};

// The FG-type ends' flange entries, each end with its own size and no side text.
void Two_End_Accessories(double W1, double H1, double W2, double H2) {
  Accessory_Clear();
  Accessory_Extra = 0;
  Accessory_FG_Count = FG_End_Count();
  Accessory_Tate_Count = Tate_Hokyo_Count();
  Accessory_Redim();
  for (int16_t i = 0; i < Setu_Count && static_cast<std::size_t>(i) < Setu_Names.size(); ++i) {
    if (!Is_FG_Joint(Setu_Names[static_cast<std::size_t>(i)])) continue;
    if (i < 2) {
      Accessory_End_W = i == 0 ? W1 : W2;
      Accessory_End_H = i == 0 ? H1 : H2;
    }
    Accessory_Dir.clear();
    Accessory_AddEnd(i);
    ++Accessory_Pos;
  }
}

// Three body terms, each kept as a Single in square metres, by the coefficient of the bent hoppers.
float Three_Term_Area(double a, double b, double c) {
  const float sum = static_cast<float>(a / 1000000) + static_cast<float>(b / 1000000) + static_cast<float>(c / 1000000);
  return static_cast<float>(static_cast<double>(sum) * Heibei_Keisu[1]);
}

// A C line drawn when its part is there, as a line of no length at the joint end when it is 0 (the
// box still needs its place), and not at all for a negative part or a zero on a printed sheet.
void Part_Line(int symbol, double C, double x, double y_joint, double y_to, double a, double o, double e) {
  if (C > 0) Pic_DimPair(Size_Box(symbol), 0, x, y_joint, x, y_to, 99, a, o, e);
  else if (C == 0 && !Hopper_Printed()) Pic_DimPair(Size_Box(symbol), 0, x, y_joint, x, y_joint, 99, a, o, e);
}

}  // namespace

HopperR_Sizes HopperR_Sizes::From(std::span<const double> args) { return Sizes_From(HopperR_Order, args); }
std::array<double, 21> HopperR_Sizes::As_Args() const { return Sizes_As_Args(*this, HopperR_Order); }

HopperR_Points HopperR_Compute(const HopperR_Sizes& s) {
  HopperR_Points p;
  p.Ax = s.F1;
  p.Bx = s.W1 + s.F1;
  p.x = {0, s.F1, 0, 0, s.W1 + s.F1, s.W1 + s.F1 + s.F2, s.W1 + s.F1 + s.F2};
  p.y = {0, s.C1, s.C1 + s.C5, s.C1 + s.C5 + s.C2, s.C3, s.C3 + s.C6, s.C3 + s.C6 + s.C4};
  return p;
}

namespace {

// One run of ﾎｯﾊﾟｰR: its points and the text distance e and dimension offset d of its size band.
struct HopperR_Run {
  HopperR_Points p;
  double e = 0, d = 0;
  Figure_Worked item;  // the sizes the run leaves in the item
};

// What ﾎｯﾊﾟｰR's figure works out before it draws anything: the sizes it leaves in the item, the 天地 frames the sizes
// show and their default, and the largest sizes the completion and the job-spec check read. The frames
// stand on the sketch's scale and origin, which are set here for the drawing too.
HopperR_Run HopperR_Work_Out(const HopperR_Sizes& s) {
  HopperR_Run run;
  run.item = Sizes_Worked(HopperR_Slots, s.As_Args());
  run.p = HopperR_Compute(s);
  const HopperR_Points& p = run.p;
  const auto &x = p.x, &y = p.y;
  const float base = Scale_BaseSize = Scale_Base_Of({x[6], y[6]});
  if (Hopper_Printed()) {
    Figure_Origin(0);
  } else {
    Figure_Origin_X = Figure_Base_X + 500;
    Figure_Origin_Y = Figure_Base_Y - 500;
  }
  Bands band{50, 120};
  if (base <= 400) band = {25, 50};
  else if (base <= 550) band = {25, 60};
  else if (base <= 650) band = {30, 80};
  else if (base <= 1200) band = {30, 95};
  run.e = band.e;
  run.d = band.d;
  Tenchi_Clear();
  Pic_TenchiFrame(1, p.Ax, 0, p.Bx, 0, 270, 2 * run.d + 50, "左");
  Pic_TenchiFrame(2, x[3], y[3], x[6], y[6], 90, run.d, "左");
  // A printed sheet shows the stored item: its offsets are the report run's, and the entry form's
  // frames are neither changed nor read.
  if (!Hopper_Printed()) {
    if (s.H1 != s.H2) Tenchi_Default(1);
    Tenchi_Read();
    Tenchi_Offset(1, 2, s.H1, s.H2);
  }
  // The largest sizes of the two ends, which the completion and the job-spec check read.
  Publish_Figure_Outputs(Elbow_Largest_Sizes(s.W1, s.H1, s.W2, s.H2));
  return run;
}

// What ﾎｯﾊﾟｰ2枚取り's figure works out before it draws: the sizes it leaves in the item (into `item`), the offsets it has none of and the
// largest sizes, on the scale and origin set here for the drawing; it gives the size band's e and d.
Bands Hopper_2Mai_Work_Out(double W1, double H1, double W2, double H2, double F1, double L1, double L2,
                           double S1, double S2, Figure_Worked& item) {
  item = Sizes_Worked(Hopper_2Mai_Slots, {W1, H1, W2, H2, F1, L1, L2, S1, S2});
  // The shape has no top/bottom setting: its side view and area take no offset, whatever the item
  // before it left behind.
  Tenchi_Top[0] = Tenchi_Bottom[0] = 0;
  Tenchi_Values[0] = 0;
  const float base = Scale_BaseSize = Scale_Base_Of({W1, W2, L1});
  if (Hopper_Printed()) {
    Figure_Origin(0);
  } else {
    Figure_Origin_X = Figure_Base_X + 300;
    Figure_Origin_Y = Figure_Base_Y - 500;
  }
  Publish_Figure_Outputs(Elbow_Largest_Sizes(W1, H1, W2, H2));
  if (base <= 400) return {25, 80};
  if (base <= 550) return {25, 90};
  if (base <= 1200) return {30, 100};
  return {50, 120};
}

}  // namespace

Figure_Worked HopperR_Figure_Sizes(const HopperR_Sizes& s) { return HopperR_Work_Out(s).item; }

Figure_Worked Byouga_HopperR(const HopperR_Sizes& s) {
  HopperR_Run run = HopperR_Work_Out(s);
  const HopperR_Points& p = run.p;
  const auto &x = p.x, &y = p.y;
  Figure_Start(Scale_BaseSize);
  const double e = run.e, d = run.d;
  const bool printed = Hopper_Printed();
  Pic_DimPair(Size_Box(Sym::W1), 1, p.Ax, 0, p.Bx, 0, 0, 270, 2 * d + 50, e);
  Pic_DimPair(Size_Box(Sym::W2), 1, x[3], y[3], x[6], y[6], 1, 90, d, printed ? -50 : e);
  Pic_DimPair(Size_Box(Sym::F1), 0, 0, 0, s.F1, 0, 99, 270, d, e);
  Pic_DimPair(Size_Box(Sym::F2), 0, p.Bx, 0, x[6], 0, 99, 270, d, e);
  Pic_DimPair(Size_Box(Sym::L1), 0, 0, -20, 0, y[3] + 20, 99, 180, printed ? d + 50 : 2 * d + 50, e);
  const double left = printed ? 2 * d + 50 : 3 * d + 50, right = printed ? d + 50 : 2 * d + 50;
  Part_Line(Sym::C1, s.C1, 0, -20, s.C1, 180, left, e);
  Part_Line(Sym::C2, s.C2, 0, y[3] + 20, s.C1 + s.C5, 180, left, e);
  Part_Line(Sym::C3, s.C3, x[6], -20, s.C3, 0, right, e);
  Part_Line(Sym::C4, s.C4, x[6], y[6] + 20, s.C3 + s.C6, 0, right, e);
  if (!printed) {
    Pic_SizeBox(Size_Box(Sym::R1), s.F1 - d, s.C1 + d, "左");
    Pic_SizeBox(Size_Box(Sym::R3), s.W1 + s.F1 + d / 2, s.C3 + d, "右");
  }

  Pic_Line(p.Ax, 0, x[1], y[1], 2);
  Pic_Line(p.Bx, 0, x[4], y[4], 2);
  Pic_Line(x[2], y[2], x[3], y[3], 2);
  Pic_Line(x[5], y[5], x[6], y[6], 2);
  // Each bend is two arcs of opposite sense; the upper arcs stop short of their axis angle by 0.1°.
  if (s.F1 > 0) {
    Pic_Circle(s.F1 - s.R1, s.C1, s.R1, 0, s.T1, 1, 2);
    Pic_Circle(s.R2, s.C1 + s.C5, s.R2, 180.1, 180 + s.T2, 1, 2);
  } else if (s.F1 == 0) {
    Pic_Line(x[1], y[1], x[2], y[2], 2);
  }
  if (s.F2 > 0) {
    Pic_Circle(s.W1 + s.F1 + s.R3, s.C3, s.R3, 180 - s.T3, 180, 1, 2);
    Pic_Circle(s.W1 + s.F1 + s.F2 - s.R4, s.C3 + s.C6, s.R4, 359.9 - s.T4, 359.9, 1, 2);
  } else if (s.F2 == 0) {
    Pic_Line(x[4], y[4], x[5], y[5], 2);
  }
  Setuzoku_Call(p.Bx, 0, 180, s.W1, 1);
  Setuzoku_Call(x[3], y[3], 0, s.W2, 2);
  if (printed) {
    Print_End_Code(1, s.W1 + s.F1 + 100, -150, 0, 50);
    Print_End_Code(2, x[6] + 100, y[6] + 100, 90, 50);
    Print_Text(Print_Tenchi_Texts[1], s.W2 / 2 - 50, y[3], 270, 50);
  }
  Two_End_Accessories(s.W1, s.H1, s.W2, s.H2);
  Byouga_HopperR_Side(s.H1, s.H2, s.L1, e, d);
  const double t = Tenchi_Values[0];
  float area = Three_Term_Area(2 * (s.W1 + s.H1) * s.C1, ((s.W1 + s.H1) + (s.W2 + s.H2)) * (s.L1 - s.C1 - s.C2 + t / 2),
                               2 * (s.W2 + s.H2) * s.C2);
  if (Guru_Flag == -1 && Setu_Names.size() > 1 && Setu_Names[1] == Stored_Close)
    area = static_cast<float>(area + s.W2 * s.H2 / 1000000);
  Show_Figure_Area(area, No_Area_Coefficient);
  return std::move(run.item);
}

Figure_Worked Byouga_Hopper_2Mai(double W1, double H1, double W2, double H2, double F1, double L1, double L2,
                                 double S1, double S2) {
  Figure_Worked item;
  const Bands band = Hopper_2Mai_Work_Out(W1, H1, W2, H2, F1, L1, L2, S1, S2, item);
  const double Q2y = S1, Q3y = L2 + S1, Q4y = L2 + S1 + S2;
  Figure_Start(Scale_BaseSize);
  const double e = band.e, d = band.d;
  Pic_DimPair(Size_Box(Sym::W1), 1, 0, 0, W1, 0, 0, 270, d, e);
  Pic_DimPair(Size_Box(Sym::W2), 0, 0, L1, W2, Q4y, 99, 90, d, e);
  Pic_DimPair(Size_Box(Sym::L1), 0, 0, -20, 0, L1 + 20, 99, 180, d, e);
  if (S1 > 0) Pic_DimPair(Size_Box(Sym::S1), 0, W1, -20, W1, Q2y, 99, 0, d, e);
  else if (S1 == 0) Pic_DimPair(Size_Box(Sym::S1), 0, W1, -20, W1, -20, 99, 0, d, e);
  if (S2 > 0) Pic_DimPair(Size_Box(Sym::S2), 0, W2, Q4y + 20, W2, Q3y, 99, 0, d, e);
  else if (S2 == 0) Pic_DimPair(Size_Box(Sym::S2), 0, W2, Q4y + 20, W2, Q4y + 20, 99, 0, d, e);
  Pic_Line(0, 0, 0, L1, 2);
  Pic_Line(W1, 0, W1, Q2y, 2);
  Pic_Line(W2, Q3y, W2, Q4y, 2);
  Pic_Line(W1, Q2y, W2, Q3y, 2);
  Setuzoku_Call(W1, 0, 180, W1, 1);
  Setuzoku_Call(0, L1, 0, W2, 2);
  if (Hopper_Printed()) {
    Print_End_Code(1, W1 + 100, -150, 0, 50);
    Print_End_Code(2, W2 + 100, Q4y + 100, 90, 50);
  }
  Two_End_Accessories(W1, H1, W2, H2);
  Byouga_HopperR_Side(H1, H2, L1, e, d);
  Show_Figure_Area(Three_Term_Area(2 * (W1 + H1) * S1, ((W1 + H1) + (W2 + H2)) * L2, 2 * (W2 + H2) * S2),
                   No_Area_Coefficient);
  return item;
}

Figure_Worked Hopper_2Mai_Figure_Sizes(double W1, double H1, double W2, double H2, double F1, double L1,
                                       double L2, double S1, double S2) {
  Figure_Worked item;
  Hopper_2Mai_Work_Out(W1, H1, W2, H2, F1, L1, L2, S1, S2, item);
  return item;
}

void Byouga_HopperR_Side(double H1, double H2, double L1, double /*e*/, double d) {
  // Beside the front view, from the entry form's picture in every mode.
  Figure_Origin_X = Input_F->Pic1.Width - 3200;
  Figure_Origin_Y = Figure_Base_Y - 500;
  const double T = Tenchi_Top[0], B = Tenchi_Bottom[0];
  Pic_Line(0, 0, -T, L1, 2);
  Pic_Line(H1, 0, H1 - B, L1, 2);
  Setuzoku_Call(H1, 0, 180, H1, 1);
  Setuzoku_Call(-T, L1, 0, H2, 2);
  Pic_TenchiLabel(1, -d, 0, -T - d, L1);
  Pic_SetuNum(1, H1 / 2, 0, 270, d);
  Pic_SetuNum(2, (H1 - B - T) / 2, L1, 90, d);
}

void Register_Hopper_R_Figures() {
  Register_Figure("ﾎｯﾊﾟｰR", HopperR_Slots, [](Figure_Args a) { return Byouga_HopperR(HopperR_Sizes::From(a)); });
  Register_Figure_Sizes("ﾎｯﾊﾟｰR", [](Figure_Args a) { return HopperR_Figure_Sizes(HopperR_Sizes::From(a)); });
  Register_Figure("ﾎｯﾊﾟｰ2枚取り", Hopper_2Mai_Slots,
                  [](Figure_Args a) { return Byouga_Hopper_2Mai(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]); });
  Register_Figure_Sizes("ﾎｯﾊﾟｰ2枚取り", [](Figure_Args a) {
    return Hopper_2Mai_Figure_Sizes(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
  });
}

}  // namespace mrx6
