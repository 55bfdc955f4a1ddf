// The hoods ﾌｰﾄﾞR and ﾌｰﾄﾞ角 from the side, with their front view beside them, and the rain caps 陣笠_丸 and
// 陣笠_角: from the side on a printed sheet, in plan and lying on their side on the entry form.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/later_frame/later_frame.h"
#include "mrx6/figures/site_fittings/site_figures.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr double kHoodPi = 3.14159265358979323846;

using H = Hood_Sizes;
constexpr Size_Order<H, 10> Hood_Order = {&H::W1, &H::H1, &H::L1, &H::R1, &H::C1,
                                         &H::C2, &H::C3, &H::C4, &H::F1, &H::F2};
constexpr std::array<int16_t, 10> Hood_Slots = {Sym::W1, Sym::H1, Sym::L1, Sym::R1, Sym::C1,
                                               Sym::C2, Sym::C3, Sym::C4, Sym::F1, Sym::F2};
using J = Jingasa_Sizes;
constexpr Size_Order<J, 4> Jingasa_Order = {&J::W1, &J::H1, &J::L1, &J::S1};
constexpr std::array<int16_t, 4> Jingasa_Slots = {Sym::W1, Sym::H1, Sym::L1, Sym::S1};

bool Hood_Printed() { return Print_Mode == vb::Text_True; }

void Hood_Side(const H& s, bool round) {
  const std::array<Figure_Point, 5> P = Hood_Points(s, round);
  const bool printed = Hood_Printed();
  const double o = printed ? 200 : 300;
  const double low = P[0].y < P[4].y ? P[0].y : P[4].y;
  Pic_DimPairFix(Size_Box(Sym::W1), 1, P[0].x, P[0].y, P[1].x, P[1].y, 0, 180, o, 100);
  Pic_DimPairFix(Size_Box(Sym::L1), 0, P[0].x - 20, low, P[4].x, low, 0, 270, o, -100);
  if (!round && s.C1 > 0) Pic_DimPairFix(Size_Box(Sym::C1), 0, P[1].x - 20, P[1].y, P[2].x, P[2].y, 0, 90, o, -100);
  // A top of no length still gets its box, on a line of no length beside the duct end.
  if (!round && s.C1 == 0)
    Pic_DimPairFix(Size_Box(Sym::C1), 0, P[1].x - 20, P[1].y, P[2].x - 20, P[2].y, 0, 90, o, -100);
  Pic_DimPairFix(Size_Box(round ? Sym::R1 : Sym::C2), 0, P[3].x, P[2].y, P[3].x, P[3].y, 0, 0, o, 100);
  Pic_DimPairFix(Size_Box(round ? Sym::C2 : Sym::C3), 0, P[3].x, P[3].y, P[4].x, P[4].y, 0, 0, o, 100);
  if (!printed) {
    const double W = Input_F->Pic1.Width;
    Pic_TextAbs(W - 1000, 2200, Cap_CuffSeam);
    Pic_SizeBoxAbs(Size_Box(Sym::F1), W - 1100, 2000);
    Pic_TextAbs(W - 1650, 1500, "0=ｶｯﾄ無 1=ｶｯﾄ有");
    Pic_SizeBoxAbs(Size_Box(Sym::F2), W - 1100, 1300);
  }
  Pic_Line(P[1].x, P[1].y, P[2].x, P[2].y, 2);
  if (round) Pic_Circle(P[3].x - s.R1, P[3].y, s.R1, 0, 90, 1, 2);
  else Pic_Line(P[2].x, P[2].y, P[3].x, P[3].y, 2);
  Pic_Line(P[3].x, P[3].y, P[4].x, P[4].y, 2);
  Pic_Line(P[4].x, P[4].y, P[0].x, P[0].y, 2);
  // The duct's walls run on into the hood.
  Pic_Line(P[0].x, P[0].y, P[4].x + 50, P[0].y, 26);
  Pic_Line(P[2].x, P[2].y, P[3].x + 50, P[2].y, 26);
  Setuzoku_Call(P[0].x, P[0].y, 90, s.W1, 1);
  Pic_SetuNum(1, P[1].x, P[1].y, 90, 200);
  if (printed) Print_End_Code(1, P[1].x, P[1].y, 90, 150);
}

// The hood from the front, as wide as the duct end lets the shop bend it.
void Hood_Front(const H& s, bool round) {
  const double Lh = Hood_Front_Width(s.W1, s.H1), W1 = s.W1, ye = Hood_Lower_Edge(s, round);
  Pic_Line(0, W1, Lh, W1, 2);
  Pic_Line(0, 0, 0, W1, 2);
  Pic_Line(Lh, 0, Lh, W1, 2);
  if (ye > 0) Pic_Line(0, ye, Lh, ye, 2);
  if (ye >= 0) {
    Pic_Line(0, 0, Lh, 0, 2);
    return;
  }
  Pic_Line(0, ye, Lh, ye, 2);
  Pic_Line(0, 0, 0, ye, 2);
  Pic_Line(Lh, 0, Lh, ye, 2);
  Pic_Line(0, 0, Lh, 0, 26);
}

// On a printed sheet: the cap from the side, standing on its base (a pyramid over its skirt).
void Cap_Standing(const J& s, bool round) {
  const double W1 = s.W1, H1 = s.H1, S1 = round ? 0 : s.S1;
  Pic_Line(0, S1, W1, S1, 2);
  Pic_Line(0, S1, W1 / 2, S1 + H1, 2);
  Pic_Line(W1, S1, W1 / 2, S1 + H1, 2);
  if (!round && S1 > 0) {
    Pic_Line(0, 0, 0, S1, 2);
    Pic_Line(W1, 0, W1, S1, 2);
    Pic_Line(0, 0, W1, 0, 2);
  }
  if (round) {
    Pic_DimTextFix(0, 0, W1, 0, 270, 200, -100, vb::CStr(W1) + "φ");
    Pic_DimPairFix(Size_Box(Sym::H1), 0, W1, 0, W1, H1, 0, 0, 200, 100);
    return;
  }
  Pic_DimTextFix(0, 0, W1, 0, 270, 200, -100, vb::CStr(W1) + "×" + vb::CStr(s.L1));
  Pic_DimPairFix(Size_Box(Sym::H1), 0, W1, S1, W1, S1 + H1, 0, 0, 200, 100);
  Pic_DimPairFix(Size_Box(Sym::S1), 0, W1, 0, W1, S1, 0, 0, 200, 100);
}

void Cap_Plan(const J& s, bool round) {
  const double W1 = s.W1, L1 = s.L1;
  if (round) {
    Pic_Circle(W1 / 2, W1 / 2, W1 / 2, 0, 359, 1, 2);
    Pic_Line(W1 / 2, 0, W1 / 2, W1 / 2, 2);
  } else {
    Pic_Line(0, 0, W1, 0, 2);
    Pic_Line(W1, 0, W1, L1, 2);
    Pic_Line(W1, L1, 0, L1, 2);
    Pic_Line(0, L1, 0, 0, 2);
    Pic_Line(0, 0, W1, L1, 2);
    Pic_Line(0, L1, W1, 0, 2);
    Pic_DimPairFix(Size_Box(Sym::L1), 0, 0, 0, 0, L1, 0, 180, 300, 100);
  }
  Pic_DimPairFix(Size_Box(Sym::W1), 0, 0, 0, W1, 0, 0, 270, 300, -100);
}

// The cap lying on its side, the apex to the left.
void Cap_Lying(const J& s, bool round) {
  const double H1 = s.H1, across = round ? s.W1 : s.L1, S1 = s.S1;
  Pic_Line(H1, 0, H1, across, 2);
  Pic_Line(0, across / 2, H1, 0, 2);
  Pic_Line(0, across / 2, H1, across, 2);
  Pic_DimPairFix(Size_Box(Sym::H1), 0, 0, 0, H1, 0, 0, 270, 300, -100);
  if (round) return;
  if (S1 > 0) {
    Pic_Line(H1 + S1, 0, H1 + S1, across, 2);
    Pic_Line(H1, 0, H1 + S1, 0, 2);
    Pic_Line(H1, across, H1 + S1, across, 2);
  }
  Pic_DimPairFix(Size_Box(Sym::S1), 0, H1, across, H1 + S1, across, 0, 90, 300, -100);
}

}  // namespace

H H::From(std::span<const double> args) { return Sizes_From(Hood_Order, args); }
std::array<double, 10> H::As_Args() const { return Sizes_As_Args(*this, Hood_Order); }
J J::From(std::span<const double> args) { return Sizes_From(Jingasa_Order, args); }
std::array<double, 4> J::As_Args() const { return Sizes_As_Args(*this, Jingasa_Order); }

std::array<Figure_Point, 5> Hood_Points(const H& s, bool round) {
  if (round)
    return {{{0, 0}, {0, s.W1}, {s.C1, s.W1}, {s.C1 + s.R1, s.W1 - s.R1}, {s.C1 + s.R1, s.W1 - s.R1 - s.C2}}};
  return {{{0, 0}, {0, s.W1}, {s.C1, s.W1}, {s.C1 + s.C4, s.W1 - s.C2}, {s.C1 + s.C4, s.W1 - s.C2 - s.C3}}};
}

double Hood_Lower_Edge(const H& s, bool round) { return round ? s.W1 - s.R1 - s.C2 : s.W1 - s.C2 - s.C3; }

double Hood_Front_Width(double W1, double H1) {
  const double width = W1 <= 1000 ? 900 : 1500;
  return H1 > width ? width : H1;
}

// Two side plates and the wrap over the top, the bend or slope and the drop, H1 wide.
double Hood_Area(const H& s, bool round) {
  const double ye = Hood_Lower_Edge(s, round);
  if (round) {
    const double below = ye > 0 ? s.C2 * s.L1 / 2 : ye == 0 ? s.C2 * s.L1 : (s.W1 - s.R1 + s.C2) * s.L1 / 2;
    const double side = s.R1 * s.C1 + kHoodPi * s.R1 * s.R1 / 4 + below;
    return 2 * side / 1000000 + (s.C1 + kHoodPi * s.R1 / 2 + s.C2) * s.H1 / 1000000;
  }
  const double side = (s.W1 - s.C2 + s.C3) * s.L1 / 2 + (s.C1 + s.L1) * s.C2 / 2;
  return 2 * side / 1000000 + (s.C1 + std::sqrt(s.C4 * s.C4 + s.C2 * s.C2) + s.C3) * s.H1 / 1000000;
}

// In metres: the cone's developed sector, or the pyramid's four triangles and the skirt round its base.
double Jingasa_Area(const J& s, bool round) {
  const double w = s.W1 / 1000, l = s.L1 / 1000, h = s.H1 / 1000, t = s.S1 / 1000;
  if (round) {
    const double slant = std::sqrt(h * h + (w / 2) * (w / 2));
    const double theta = 360 * w / (2 * slant);
    return kHoodPi * slant * slant - kHoodPi * slant * slant * (360 - theta) / 360;
  }
  return 4 * (w / 2) * std::sqrt(h * h + (l / 2) * (l / 2)) / 2 + 4 * (l / 2) * std::sqrt(h * h + (w / 2) * (w / 2)) / 2 +
         2 * (w + l) * t;
}

namespace {

// Each sketch's run of the frame, its figure's or its sizes part's.
Figure_Worked Hood_Run(const H& s, Later_Pass pass) {
  const bool round = Shape_Name == "ﾌｰﾄﾞR";
  const std::array<double, 10> values = s.As_Args();
  Later_Figure f;
  f.figure = "Byouga_Hood_KakuR";
  f.slots = Hood_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.W1, s.L1, round ? s.R1 + s.C2 : s.C2 + s.C3});
  f.sides = {s.W1, s.H1};
  // The end's steel goes by its larger side, as on every figure with one W × H end.
  f.ends = {{s.W1, s.H1}};
  f.draw = [&] { Hood_Side(s, round); };
  f.second_view = [&] { Hood_Front(s, round); };
  f.area = Hood_Area(s, round);
  return pass(f);
}

Figure_Worked Jingasa_Run(const J& s, Later_Pass pass) {
  const bool round = Shape_Name == "陣笠_丸";
  const std::array<double, 4> values = s.As_Args();
  Later_Figure f;
  f.figure = "Byouga_Jingasa";
  f.slots = Jingasa_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.W1, s.H1, s.L1});
  f.sides = {s.W1, s.L1, s.H1};
  f.draw = [&] {
    if (Hood_Printed()) Cap_Standing(s, round);
    else Cap_Plan(s, round);
  };
  f.second_view = [&] { Cap_Lying(s, round); };
  f.area = Jingasa_Area(s, round);
  return pass(f);
}

}  // namespace

Figure_Worked Byouga_Hood_KakuR(const H& s) { return Hood_Run(s, Later_Figure_Run); }
Figure_Worked Hood_Figure_Sizes(const H& s) { return Hood_Run(s, Later_Figure_Sizes); }
Figure_Worked Byouga_Jingasa(const J& s) { return Jingasa_Run(s, Later_Figure_Run); }
Figure_Worked Jingasa_Figure_Sizes(const J& s) { return Jingasa_Run(s, Later_Figure_Sizes); }

}  // namespace mrx6
