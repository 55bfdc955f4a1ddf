#include "mrx6/figures/drain_slope/angle_hopper_figure.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/later_frame/later_frame.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace drain_slope_angle_hopper_figure {
namespace {

using S = Kakudo_Hopper_Sizes;
using P = Figure_Point;
constexpr Size_Order<S, 13> Hopper_Order = {&S::W1, &S::H1, &S::W2, &S::H2, &S::L1, &S::L2, &S::L3,
                                            &S::F1, &S::F2, &S::S1, &S::S2, &S::C1, &S::C2};
// The arguments' slots, then L4.
constexpr std::array<int16_t, 14> Hopper_Slots = {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::L1, Sym::L2, Sym::L3,
                                                  Sym::F1, Sym::F2, Sym::S1, Sym::S2, Sym::C1, Sym::C2, Sym::L4};

bool Printed() { return Print_Mode == vb::Text_True; }

// The text distance d1 and offset d2 of the scaled dimension lines by the governing size (the band up to
// 600 has the wider text distance).
struct Band {
  float upto;
  double d1, d2;
};
constexpr Band Bands[] = {{450, 20, 70}, {600, 50, 100}, {900, 30, 100}, {1500, 50, 150}, {2100, 70, 200}, {0, 80, 250}};
Band Band_Of(float s) {
  for (std::size_t i = 0; i + 1 < std::size(Bands); ++i)
    if (s <= Bands[i].upto) return Bands[i];
  return Bands[std::size(Bands) - 1];
}

// The straight drawn at an end: what the straight leaves past the flange margin, the margin itself when
// the straight is no longer than it, none without a straight.
double Drawn_Straight(double straight, double margin) {
  if (straight > margin) return straight - margin;
  return straight > 0 ? margin : 0;
}

void Line(P a, P b, int16_t pen) { Pic_Line(a.x, a.y, b.x, b.y, pen); }

struct Run {
  const S& s;
  const Kakudo_Hopper_Plan& p;
  double d1 = 0, d2 = 0;
};

void Front_Dimensions(const Run& r) {
  const S& s = r.s;
  const Kakudo_Hopper_Plan& p = r.p;
  const bool pr = Printed();
  const double d1 = r.d1, d2 = r.d2, a = p.Alpha, m1 = p.m1;
  Pic_DimPairFix(Size_Box(Sym::W1), 1, p.FL1.x, p.FL1.y, p.FR1.x, p.FR1.y, 0, 270, pr ? 520 : 700, -120);
  if (s.L1 > s.L2) {
    Pic_DimPair(Size_Box(Sym::W2), 1, p.FL4.x, p.FL4.y, p.FR4.x, p.FR4.y, 1, 90 - a, d2, d1);
  } else if (s.L2 >= s.L3) {
    Pic_DimPair(Size_Box(Sym::W2), 1, p.FL4.x, p.FL4.y, p.FR4.x, p.FR4.y, 1, 90 + a, d2, d1);
  } else {
    Pic_DimPair(Size_Box(Sym::W2), 1, p.FT1.x, p.FT1.y, p.FT2.x, p.FT2.y, 1, 90 + a, d2, d1);
  }
  if (s.S2 >= 0) {
    if (s.L1 > s.L2) {
      const P top{p.FL4.x + p.ms, p.FL4.y + p.mc};
      const P from = s.S2 > 0 ? p.FL3 : P{p.FL3.x, p.FL3.y + m1};
      const P to = s.S2 > 0 ? top : from;
      Pic_DimPair(Size_Box(Sym::S2), 0, from.x, from.y, to.x, to.y, 99, 180 - a, 2 * d2, d1);
    } else {
      const P top{p.FR4.x - p.ms, p.FR4.y + p.mc};
      const P from = s.S2 > 0 ? p.FR3 : P{p.FR3.x, p.FR3.y + m1};
      const P to = s.S2 > 0 ? top : from;
      Pic_DimPair(Size_Box(Sym::S2), 0, from.x, from.y, to.x, to.y, 99, a, 2 * d2, d1);
    }
  }
  Pic_DimPairFix(Size_Box(Sym::F1), 0, p.FL1.x, p.FL1.y, p.FL3.x, p.FL1.y, 99, 270, pr ? 150 : 200, pr ? -90 : -120);
  if (pr || !Input_F->Size[Size_Box(Sym::F1)].Text.get().empty())
    Pic_DimTextFix(p.FR3.x, p.FR1.y, p.FR1.x, p.FR1.y, 270, pr ? 150 : 200, pr ? -50 : -120,
                   vb::CStr(Round_Off(s.F2, 0)));
  const double xL = Min_Of(p.FL1.x, p.FL3.x), xR = Max_Of(p.FR1.x, p.FR3.x);
  if (s.S2 >= 0) {
    const double lift = s.S2 == 0 ? p.mc : 0;
    Pic_DimPairFix(Size_Box(Sym::L1), 0, xL, -m1, xL, p.FL3.y + lift, 99, 180, 300, 120);
    Pic_DimPairFix(Size_Box(Sym::L2), 0, xR, -m1, xR, p.FR3.y + lift, 99, 0, pr ? 600 : 300, pr ? 90 : 120);
    if (pr) Pic_DimPairFix(Size_Box(Sym::L3), 0, xR, -m1, xR, s.L3, 99, 0, 150, 90);
  }
  if (s.S1 > 0) {
    Pic_DimPairFix(Size_Box(Sym::S1), 0, xR, -m1, xR, p.FR2.y, 99, 0, pr ? 700 : 500, 120);
  } else if (s.S1 == 0) {
    Pic_DimPairFix(Size_Box(Sym::S1), 0, xR, -m1, xR, -m1, 99, 0, pr ? 700 : 500, pr ? 90 : 120);
  }
  if (pr) {
    // How far end 1 stands off the floor.
    const std::string setting = s.C2 == 0 ? std::string("地平")
                                          : std::string(s.C2 > 0 ? "地上" : "地下") +
                                                vb::CStr(std::fabs(Round_Off(s.C2, 0)));
    Pic_TextCenter(p.FL1.x + s.W1 / 2 - 20, 100, setting);
  }
}

void Front_Outline(const Run& r) {
  const S& s = r.s;
  const Kakudo_Hopper_Plan& p = r.p;
  Line(p.FL1, p.FL2, 2);
  Line(p.FL2, p.FL3, 2);
  Line(p.FL3, p.FL4, 2);
  Line(p.FR1, p.FR2, 2);
  Line(p.FR2, p.FR3, 2);
  Line(p.FR3, p.FR4, 2);
  if (s.L2 > s.L3) {
    // The back corners stand lower: what the front hides of them is dotted.
    Line(p.FL4, p.FT1, p.FT1.x >= p.FL2.x ? 6 : 2);
    Line(p.FT1, p.FT2, 6);
    const int16_t right = p.FR2.x >= p.FT2.x ? (p.FR4.x >= p.FT2.x ? 6 : 2) : 2;
    Line(p.FR4, p.FT2, right);
    Line(p.FL4, p.FT2, 6);
    Line(p.FR4, p.FT1, 6);
    if (s.S2 == 0) {
      if (p.FL2.x != p.FT1.x) Line(p.FT1, p.FL2, p.FL2.x < p.FT1.x ? 6 : 2);
      Line(p.FT2, p.FR2, right);
    }
  } else if (s.L2 < s.L3) {
    Line(p.FL4, p.FT1, 2);
    Line(p.FT1, p.FT2, 2);
    Line(p.FR4, p.FT2, 2);
    Line(p.FL4, p.FT2, 2);
    Line(p.FR4, p.FT1, 2);
    if (s.S2 == 0) {
      if (p.FL4.x >= p.FT1.x) Line(p.FT1, p.FL2, 2);
      if (p.FR4.x <= p.FT2.x) Line(p.FT2, p.FR2, 2);
    }
  }
}

void Front_Ends(const Run& r) {
  const S& s = r.s;
  const Kakudo_Hopper_Plan& p = r.p;
  Setuzoku_Call(p.FR1.x, p.FR1.y, 180, s.W1, 1);
  if (s.L2 != s.L3) {
    Line(p.FL4, p.FR4, 2);
  } else {
    Setuzoku_Call(p.FL4.x, p.FL4.y, s.L1 > s.L2 ? 360 - p.Alpha : p.Alpha, s.W2, 2);
  }
  // Where the straights meet the slanted body; grey dotted over them for an offset in the other depth.
  for (auto [offset, pen] : {std::pair<double, int16_t>{s.C1, 1}, {s.C2, 26}}) {
    if (offset == 0) continue;
    if (s.S1 > 0) Line(p.FL2, p.FR2, pen);
    if (s.S2 > 0) Line(p.FL3, p.FR3, pen);
  }
}

void Side_View(const Run& r) {
  const S& s = r.s;
  const Kakudo_Hopper_Plan& p = r.p;
  const double d2 = r.d2;
  Figure_Origin_X = Figure_Base_X + 5300;
  Figure_Origin_Y = Figure_Base_Y - 400;
  if (Size_Box_Filled(Sym::H2)) {
    Pic_TextCenter(p.SL1.x + (p.SR1.x - p.SL1.x) / 2, p.SL1.y + 50, vb::CStr(s.H1));
    const P a = s.L1 > s.L2 ? p.ST1 : p.SL4, b = s.L1 > s.L2 ? p.ST2 : p.SR4;
    Pic_TextCenter(a.x + (b.x - a.x) / 2, Min_Of(a.y, b.y) + std::fabs(a.y - b.y) / 2 + 100, vb::CStr(s.H2));
  }
  if (Size_Box_Filled(Sym::C2))
    Pic_DimTextFix(p.SL1.x, p.SL1.y, p.SL3.x, p.SL1.y, 270, 600, -120, vb::CStr(Round_Off(s.C1, 0)));
  Pic_DimPairFix(Size_Box(Sym::C2), 0, p.SR1.x, p.SR1.y, p.SR3.x, p.SR1.y, 99, 270, 200, -120);
  const double xS = Max_Of(p.SR1.x, p.SR3.x);
  if (s.S2 >= 0) Pic_DimTextFix(xS, -p.m1, xS, p.SR3.y + (s.S2 == 0 ? p.mc : 0), 0, 300, 180, "L3");
  Pic_SizeBoxAbs(Size_Box(Sym::L3), Input_F->Pic1.Width - 950, 1650);

  Line(p.SL1, p.SL2, 2);
  Line(p.SL2, p.SL3, 2);
  Line(p.SL3, p.SL4, 2);
  Line(p.SR1, p.SR2, 2);
  Line(p.SR2, p.SR3, 2);
  Line(p.SR3, p.SR4, 2);

  const P ST1 = p.ST1, ST2 = p.ST2, SL2 = p.SL2, SL4 = p.SL4, SR2 = p.SR2, SR4 = p.SR4;
  if (s.L1 > s.L2) {
    // Corners 1 and 4 stand higher: the back edges are seen.
    Line(ST1, ST2, 2);
    Line(SL4, ST1, 2);
    if (s.S2 == 0) {
      if (ST1.x < SL4.x) {
        Line(SL2, ST1, 2);
      } else if (ST1.x > SL4.x) {
        Line(SL2, ST1, 6);
      } else {
        Line(SL4, ST1, 2);
        Line(SL2, ST1, SL2.x >= ST1.x ? 6 : 2);
      }
      if (ST2.x < SR4.x) {
        Line(SR4, ST2, 6);
        Line(SR2, ST2, 6);
      } else if (ST2.x > SR4.x) {
        Line(SR4, ST2, 2);
        Line(SR2, ST2, 2);
      } else {
        Line(SR4, ST2, 2);
        Line(SR2, ST2, SR2.x > ST2.x ? 2 : 6);
      }
    } else {
      Line(SR4, ST2, 2);
    }
    Line(ST1, SR4, 2);
    Line(SL4, ST2, 2);
  } else {
    if (s.L1 < s.L2) {
      Line(ST1, ST2, 6);
      Line(ST1, SR4, 6);
      Line(SL4, ST2, 6);
    }
    if (s.S2 == 0) {
      int16_t left = ST1.x < SL4.x ? 2 : 6;
      if (ST1.x == SL4.x) left = SL2.x < ST1.x ? 6 : 2;
      Line(SL4, ST1, left);
      Line(SL2, ST1, left);
      int16_t right = ST2.x < SR4.x ? 6 : 2;
      if (ST2.x == SR4.x) right = SR2.x > ST2.x ? 6 : 2;
      Line(SR4, ST2, right);
      Line(SR2, ST2, right);
    }
  }

  if (s.F1 != 0 || s.F2 != 0) {
    const int16_t pen = s.F2 != 0 ? 1 : 26;
    if (s.S1 > 0) Line(p.SL2, p.SR2, pen);
    if (s.S2 > 0) Line(p.SL3, p.SR3, pen);
  }
  Setuzoku_Call(p.SR1.x, p.SR1.y, 180, s.H1, 1);
  if (s.L1 != s.L2) {
    Line(p.SL4, p.SR4, 2);
  } else {
    Setuzoku_Call(p.SL4.x, p.SL4.y, s.L2 > s.L3 ? 360 - p.Beta : p.Beta, s.H2, 2);
  }
  Pic_TextCenter((SL4.x > ST1.x ? ST1.x : p.SL1.x) - 2 * d2, (SL4.y - p.SL1.y) / 2, Cap_TopRight);
}

void Draw(const Run& r) {
  Front_Dimensions(r);
  Front_Outline(r);
  Front_Ends(r);
  const Kakudo_Hopper_Plan& p = r.p;
  if (!Printed()) {
    Side_View(r);
    Pic_SetuNum(1, p.SL1.x, p.SL1.y, 180, r.d2);
    Pic_SetuNum(2, p.SL4.x, p.SL4.y, 180, r.d2);
  } else {
    Print_End_Code(1, p.FR1.x, -r.d2, 0, r.d2);
    Print_End_Code(2, p.FR4.x + r.d2, p.FR4.y + r.d2, 0, r.d2);
  }
}

}  // namespace
}  // namespace drain_slope_angle_hopper_figure

Kakudo_Hopper_Sizes Kakudo_Hopper_Sizes::From(std::span<const double> args) {
  return Sizes_From(drain_slope_angle_hopper_figure::Hopper_Order, args);
}
std::array<double, 13> Kakudo_Hopper_Sizes::As_Args() const {
  return Sizes_As_Args(*this, drain_slope_angle_hopper_figure::Hopper_Order);
}

Kakudo_Hopper_Plan Kakudo_Hopper_Compute(const Kakudo_Hopper_Sizes& s, double m1, double m2) {
  using namespace drain_slope_angle_hopper_figure;
  Kakudo_Hopper_Plan p;
  p.m1 = m1, p.m2 = m2;
  const double dW = s.L2 - s.L1, dH = s.L3 - s.L2;
  // Corner 4 lies where corners 1 to 3 put the plane of end 2.
  p.L4 = s.L1 + s.L3 - s.L2;
  // A W2 or H2 shorter than the height it spans has no tilted end to draw.
  p.real = std::fabs(dW) <= s.W2 && std::fabs(dH) <= s.H2;
  if (!p.real) return p;
  // A side of end 2 that spans its whole height stands upright: its slope is 90°, where the safe
  // arctangent of a rise over no run gives 0. H2 standing so took corner 4 down to L1 (no rise), the
  // plates were laid from a corner 271 mm off, and the first plate missed its start by 184 mm.
  const auto slope = [](double rise, double side) {
    const double run = std::sqrt(side * side - rise * rise);
    return run == 0 && rise != 0 ? 90.0 : std::fabs(Atn_Deg(rise, run));
  };
  p.Alpha = slope(dW, s.W2);
  p.Beta = slope(dH, s.H2);
  const double rise = std::fabs(Mul_Sin(s.H2, p.Beta));
  p.L4 = s.L2 >= s.L3 ? s.L1 - rise : s.L1 + rise;
  p.ms = Mul_Sin(m2, p.Alpha);
  p.mc = Mul_Cos(m2, p.Alpha);
  p.e1 = Drawn_Straight(s.S1, m1);
  p.e2 = Drawn_Straight(s.S2, m2);
  // End 2 tilted along the width alone with no straight: the body stops a margin short along the tilt.
  const bool w_tilt = s.S2 == 0 && s.L1 != s.L2 && s.L2 == s.L3;
  const double drop = w_tilt ? p.mc : 0;
  p.k1 = s.L1 - m1 - drop;
  p.k2 = s.L2 - m1 - drop;
  p.k3 = s.L3 - m1 - drop;
  p.f1 = s.F1, p.f2 = s.F2;
  if (s.S2 == 0 && s.L2 == s.L3) {
    const double shift = s.L1 > s.L2 ? -p.ms : p.ms;
    p.f1 += shift, p.f2 += shift;
  }
  if (s.S2 < 0) p.f1 = p.f2 = 0;

  const double x0 = s.F1 >= 0 ? 0 : std::fabs(s.F1);
  const double sa = Mul_Sin(p.e2, p.Alpha), ca = Mul_Cos(p.e2, p.Alpha);
  const double lean = s.L1 > s.L2 ? sa : -sa;
  p.FL1 = {x0, 0};
  p.FL2 = {x0, p.e1};
  p.FL3 = {x0 + p.f1, p.k1};
  p.FL4 = {p.FL3.x + lean, p.k1 + ca};
  p.FR1 = {x0 + s.W1, 0};
  p.FR2 = {p.FR1.x, p.e1};
  p.FR3 = {p.FR1.x + p.f2, p.k2};
  p.FR4 = {p.FR3.x + lean, p.k2 + ca};
  if (s.L2 != s.L3) {
    const double d = std::fabs(s.L2 - s.L3), t = Mul_Tan(d, p.Alpha);
    double dx = 0;
    if (s.L1 > s.L2) dx = s.L2 > s.L3 ? -t : t;
    if (s.L1 < s.L2) dx = s.L2 > s.L3 ? t : -t;
    const double dy = s.L2 > s.L3 ? -d : d;
    p.FT1 = {p.FL4.x + dx, p.FL4.y + dy};
    p.FT2 = {p.FR4.x + dx, p.FR4.y + dy};
  }

  // The side view: corner 2 on the left repeating the front view's right edge, corner 3 on the right.
  p.g1 = s.C1, p.g2 = s.C2;
  if (s.S2 == 0 && s.L2 != s.L3) {
    const double shift = s.L2 > s.L3 ? -p.ms : p.ms;
    p.g1 += shift, p.g2 += shift;
  }
  if (s.S2 < 0 && s.L2 != s.L3) p.g1 = p.g2 = 0;
  const double z0 = s.C1 >= 0 ? 0 : std::fabs(s.C1);
  p.dB = std::fabs(s.L1 - s.L2);
  p.tB = Mul_Tan(p.dB, p.Beta);
  const double sb = Mul_Sin(p.e2, p.Beta), cb = Mul_Cos(p.e2, p.Beta);
  const double lean_b = s.L2 > s.L3 ? sb : -sb;
  p.SL1 = {z0, 0};
  p.SL2 = {z0, p.FR2.y};
  p.SL3 = {z0 + p.g1, p.FR3.y};
  p.SL4 = {p.SL3.x + lean_b, p.FR4.y};
  p.SR1 = {z0 + s.H1, 0};
  p.SR2 = {p.SR1.x, p.e1};
  p.SR3 = {p.SR1.x + p.g2, p.k3};
  p.SR4 = {p.SR3.x + lean_b, p.k3 + cb};
  if (s.S2 < 0) return p;  // the back corners stay at (0, 0)
  const double top = p.FL4.y;
  if (s.L2 == s.L3) {
    p.ST1 = {p.SL4.x, top};
    p.ST2 = {p.SR4.x, top};
    return p;
  }
  const double up = s.L1 > s.L2 ? p.dB : -p.dB;
  double dx = 0;
  if (s.S2 > 0) dx = s.L1 > s.L2 || s.L2 < s.L3 ? p.tB : -p.tB;
  p.ST1 = {p.SL4.x + dx, top};
  p.ST2 = {p.SR4.x + dx, p.SR4.y + up};
  return p;
}

double Kakudo_Hopper_Area(const Kakudo_Hopper_Sizes& s) {
  using namespace drain_slope_angle_hopper_figure;
  return static_cast<float>(2 * (s.W2 + s.H2) * s.S2 / 1000000 + 2 * (s.W1 + s.H1) * s.S1 / 1000000 +
                            ((s.L1 + s.L2) / 2) * (s.W1 + s.W2 + s.H1 + s.H2) / 1000000);
}

namespace drain_slope_angle_hopper_figure {
namespace {

// One run of the sketch: drawn on the frame by Later_Figure_Run, or its values alone by Later_Figure_Sizes.
Figure_Worked Kakudo_Hopper_Run(const Kakudo_Hopper_Sizes& s, Later_Pass finish) {
  // The flange margins of this item's own ends, in whole millimetres as the hopper checks take them.
  const double m1 = vb::CInt(FG_Siro[1].FG_W), m2 = vb::CInt(FG_Siro[2].FG_W);
  const Kakudo_Hopper_Plan p = Kakudo_Hopper_Compute(s, m1, m2);
  const std::array<double, 13> args = s.As_Args();
  std::array<double, 14> values{};
  for (std::size_t i = 0; i < args.size(); ++i) values[i] = args[i];
  values[13] = p.L4;
  // The printed hopper sheets choose their small scales by the hopper's own length less 40.
  if (Printed()) Hopper_PrintLength = s.L1 - 40;

  Later_Figure f;
  f.figure = "Byouga_KakudoHopper";
  f.slots = Hopper_Slots;
  f.values = values;
  f.scale_base = Printed() ? Scale_Base_Of({s.W1, s.W2, s.L1, s.L2})
                           : Scale_Base_Of({s.W1, s.W2, s.H1, s.H2, s.L1, s.L2});
  f.origin = [] {
    if (Printed()) {
      Figure_Origin(0);
    } else {
      Figure_Origin_X = Figure_Base_X - 200;
      Figure_Origin_Y = Figure_Base_Y - 400;
    }
  };
  f.sides = {s.W1, s.H1, s.W2, s.H2};
  f.ends = {{s.W1, s.H1}, {s.W2, s.H2}};
  // A hopper that does not stand (W2 or H2 shorter than the height it spans) is sketched on the entry
  // form with end 2 level, so that its boxes stay where the user corrects the sizes the check's message
  // names; a printed sheet shows no such sketch.
  S level = s;
  level.L2 = level.L3 = s.L1;
  const Kakudo_Hopper_Plan level_plan = p.real || Printed() ? p : Kakudo_Hopper_Compute(level, m1, m2);
  const S& drawn = p.real ? s : level;
  if (level_plan.real) {
    f.draw = [&] {
      const Band band = Band_Of(Scale_BaseSize);
      Draw(Run{drawn, level_plan, band.d1, band.d2});
    };
  }
  f.area = Kakudo_Hopper_Area(s);
  return finish(f);
}

}  // namespace
}  // namespace drain_slope_angle_hopper_figure

Figure_Worked Byouga_KakudoHopper(const Kakudo_Hopper_Sizes& s) {
  return drain_slope_angle_hopper_figure::Kakudo_Hopper_Run(s, Later_Figure_Run);
}
Figure_Worked Kakudo_Hopper_Figure_Sizes(const Kakudo_Hopper_Sizes& s) {
  return drain_slope_angle_hopper_figure::Kakudo_Hopper_Run(s, Later_Figure_Sizes);
}

void Register_Angle_Hopper_Figure() {
  using namespace drain_slope_angle_hopper_figure;
  Register_Figure("角度ﾎｯﾊﾟｰ", {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::L1, Sym::L2, Sym::L3, Sym::F1, Sym::F2, Sym::S1, Sym::S2, Sym::C1, Sym::C2}, [](Figure_Args a) { return Byouga_KakudoHopper(Kakudo_Hopper_Sizes::From(a)); });
  Register_Figure_Sizes("角度ﾎｯﾊﾟｰ", [](Figure_Args a) { return Kakudo_Hopper_Figure_Sizes(Kakudo_Hopper_Sizes::From(a)); });
}

}  // namespace mrx6
