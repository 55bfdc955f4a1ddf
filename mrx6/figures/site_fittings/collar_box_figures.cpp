// The frame collar 額縁 from the front, with its profile drawn three times its size beside it, and the
// sloped box 勾配ﾎﾞｯｸｽ in plan with its side view. Neither has connection ends.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/later_frame/later_frame.h"
#include "mrx6/figures/site_fittings/site_figures.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using G = Gakubuchi_Sizes;
constexpr Size_Order<G, 12> Gakubuchi_Order = {&G::W1, &G::H1, &G::W2, &G::H2, &G::F1, &G::F2,
                                              &G::F3, &G::F4, &G::C1, &G::C2, &G::S1, &G::S2};
constexpr std::array<int16_t, 12> Gakubuchi_Slots = {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::F1, Sym::F2,
                                                    Sym::F3, Sym::F4, Sym::C1, Sym::C2, Sym::S1, Sym::S2};
using K = KoubaiBox_Sizes;
constexpr Size_Order<K, 5> KoubaiBox_Order = {&K::W1, &K::L1, &K::L2, &K::C1, &K::H1};
constexpr std::array<int16_t, 5> KoubaiBox_Slots = {Sym::W1, Sym::L1, Sym::L2, Sym::C1, Sym::H1};

bool Collar_Printed() { return Print_Mode == vb::Text_True; }

void Collar_Front(const G& s) {
  const double W1 = s.W1, H1 = s.H1, W2 = s.W2, H2 = s.H2, F1 = s.F1, F2 = s.F2, F3 = s.F3, F4 = s.F4;
  const double C1 = s.C1, C2 = s.C2, S1 = s.S1, S2 = s.S2;
  Pic_Line(0, 0, W2, 0, 2);
  Pic_Line(W2, 0, W2, H2, 2);
  Pic_Line(W2, H2, 0, H2, 2);
  Pic_Line(0, H2, 0, 0, 2);
  Pic_Line(F1, F3, F1 + W1, F3, 2);
  Pic_Line(F1 + W1, F3, F1 + W1, F3 + H1, 2);
  Pic_Line(F1 + W1, F3 + H1, F1, F3 + H1, 2);
  Pic_Line(F1, F3 + H1, F1, F3, 2);
  // Where the four trapezoid plates meet.
  Pic_Line(0, 0, F1, F3, 1);
  Pic_Line(W2, 0, W2 - F2, F3, 1);
  Pic_Line(F1, F3 + H1, 0, H2, 1);
  Pic_Line(F1 + W1, F3 + H1, W2, H2, 1);
  // The knees of the profile at the corners.
  Pic_Line(0, 0, F1 - C1, F3 - C2, 26);
  Pic_Line(F1, F3, F1 - C1, F3 - C2, 6);
  Pic_Line(W2, 0, W2 - F2 + C1, F3 - C2, 26);
  Pic_Line(W2 - F2 + C1, F3 - C2, W2 - F2, F3, 26);
  Pic_Line(F1, F3 + H1, F1 - C1, F3 + H1 + C2, 26);
  Pic_Line(F1 - C1, F3 + H1 + C2, 0, H2, 26);
  Pic_Line(W2 - F2, H2 - F4, W2 - F2 + C1, H2 - F4 + C2, 26);
  Pic_Line(W2 - F2 + C1, H2 - F4 + C2, W2, H2, 26);
  if (S2 > 0) {
    Pic_Line(S2, S2, W2 - S2, S2, 26);
    Pic_Line(S2, S2, S2, H2 - S2, 26);
    Pic_Line(W2 - S2, S2, W2 - S2, H2 - S2, 26);
    Pic_Line(S2, H2 - S2, W2 - S2, H2 - S2, 26);
  }
  if (S1 > 0) {
    Pic_Line(F1, F3 - S1, F1 + W1, F3 - S1, 26);
    Pic_Line(F1 - S1, F3, F1 - S1, F3 + H1, 26);
    Pic_Line(F1 + W1 + S1, F3, F1 + W1 + S1, F3 + H1, 26);
    Pic_Line(F1, F3 + H1 + S1, F1 + W1, F3 + H1 + S1, 26);
  }
  Pic_DimPairFix(Size_Box(Sym::W1), 0, F1, 0, F1 + W1, 0, 0, 270, 600, 300);
  Pic_DimPairFix(Size_Box(Sym::F1), 0, 0, 0, F1, 0, 0, 270, 600, -100);
  Pic_DimPairFix(Size_Box(Sym::F2), 0, F1 + W1, 0, W2, 0, 0, 270, 600, -100);
  Pic_DimPairFix(Size_Box(Sym::H1), 0, 0, F3, 0, F3 + H1, 0, 180, 200, 80);
  Pic_DimPairFix(Size_Box(Sym::F3), 0, 0, 0, 0, F3, 0, 180, 200, 80);
  Pic_DimPairFix(Size_Box(Sym::F4), 0, 0, F3 + H1, 0, H2, 0, 180, 200, 80);
  // The outer sizes follow from the others once the opening's height is typed.
  if (Size_Box_Filled(Sym::H1)) {
    Pic_DimTextFix(0, H2, W2, H2, 90, 200, 0, vb::CStr(W2));
    Pic_DimTextFix(W2, 0, W2, H2, 0, 200, 220, vb::CStr(H2));
  }
  const double W = Input_F->Pic1.Width;
  Pic_TextAbs(W - 1000, 2300, "内_" + Cap_CuffSeam);
  Pic_SizeBoxAbs(Size_Box(Sym::S1), W - 1100, 2050);
  Pic_TextAbs(W - 1000, 1600, "外_" + Cap_CuffSeam);
  Pic_SizeBoxAbs(Size_Box(Sym::S2), W - 1100, 1350);
}

// The profile of the bottom plate at three times its size: the plate F2 across falling F3, its knee, the
// cuff seams turned up at either edge.
void Collar_Profile(const G& s) {
  const double f2 = 3 * s.F2, f3 = 3 * s.F3, c1 = 3 * s.C1, c2 = 3 * s.C2, s1 = 3 * s.S1, s2 = 3 * s.S2;
  Pic_Line(0, f3, c1, f3 - c2, 2);
  Pic_Line(c1, f3 - c2, f2, 0, 2);
  Pic_Line(0, f3, 0, f3 + 250, 2);
  Pic_Line(f2, 0, f2, f3 + 250, 2);
  Pic_Line(c1, 0, c1, f3 + 250, 26);
  Pic_Line(-20, f3, f2 + 80, f3, 26);
  Pic_Line(c1 - 40, f3 - c2, f2 + 20, f3 - c2, 26);
  Pic_Line(0, f3, 0, 0, 26);
  Pic_Line(0, f3, f2, 0, 16);
  if (s.S1 > 0) {
    Pic_Line(0, f3, -s1, f3 + s1, 1);
    Pic_Line(-s1, f3 + s1, -s1, f3 + 250, 1);
  }
  if (s.S2 > 0) {
    Pic_Line(f2, 0, f2 + s2, s2, 1);
    Pic_Line(f2 + s2, s2, f2 + s2, f3 + 250, 1);
  }
  Pic_DimPairFix(Size_Box(Sym::C2), 0, 0, f3, 0, f3 - c2, 0, 180, 200, 80);
  Pic_DimPairFix(Size_Box(Sym::C1), 0, 0, 0, c1, 0, 0, 270, 300, -100);
  Pic_DimTextFix(0, f3 + 250, f2, f3 + 250, 90, 200, 0, "F2=" + vb::CStr(s.F2));
  Pic_DimTextFix(f2, 0, f2, f3, 0, 500, 400, "F3=" + vb::CStr(s.F3));
}

void Box_Plan(const K& s) {
  const double W1 = s.W1, L1 = s.L1, L2 = s.L2, C1 = s.C1;
  Pic_Line(0, 0, W1, 0, 2);
  Pic_Line(0, 0, 0, L1, 2);
  Pic_Line(W1, 0, W1, L2, 2);
  Pic_Line(0, L1, W1 - C1, L2, 2);
  Pic_Line(W1, L2, W1 - C1, L2, 2);
  if (!Collar_Printed()) {
    Pic_DimPairFix(Size_Box(Sym::W1), 0, 0, 0, W1, 0, 0, 270, 350, -100);
    Pic_DimPairFix(Size_Box(Sym::L1), 0, 0, 0, 0, L1, 0, 180, 350, 100);
    Pic_DimPairFix(Size_Box(Sym::L2), 0, W1, 0, W1, L2, 0, 0, 350, 100);
    Pic_DimPairFix(Size_Box(Sym::C1), 0, W1, L2, W1 - C1, L2, 0, 90, 350, -100);
    return;
  }
  // The printed pair is the width and the height: the box after W1's is L1's, so the pair is written out.
  if (s.W1 != 0) Pic_DimTextFix(0, 0, W1, 0, 270, 250, -100, vb::CStr(s.W1) + "×" + vb::CStr(s.H1));
  Pic_DimPairFix(Size_Box(Sym::L1), 0, 0, 0, 0, L1, 0, 180, 250, 0);
  Pic_DimPairFix(Size_Box(Sym::L2), 0, W1, 0, W1, L2, 0, 0, 250, 100);
  Pic_DimPairFix(Size_Box(Sym::C1), 0, W1, L2, W1 - C1, L2, 0, 90, 250, -100);
}

void Box_Side(const K& s) {
  const double H1 = s.H1, L1 = s.L1, L2 = s.L2;
  Pic_Line(0, 0, H1, 0, 2);
  Pic_Line(H1, 0, H1, L2, 2);
  Pic_Line(H1, L2, 0, L2, 2);
  Pic_Line(0, L2, 0, 0, 2);
  if (L1 > 0) Pic_Line(0, L1, H1, L1, 26);
  Pic_DimPairFix(Size_Box(Sym::H1), 0, 0, 0, H1, 0, 0, 270, 350, -100);
}

}  // namespace

G G::From(std::span<const double> args) { return Sizes_From(Gakubuchi_Order, args); }
std::array<double, 12> G::As_Args() const { return Sizes_As_Args(*this, Gakubuchi_Order); }
K K::From(std::span<const double> args) { return Sizes_From(KoubaiBox_Order, args); }
std::array<double, 5> K::As_Args() const { return Sizes_As_Args(*this, KoubaiBox_Order); }

// The four trapezoid plates: the outer rectangle less the opening.
double Gakubuchi_Area(const G& s) { return (s.W2 * s.H2 - s.W1 * s.H1) / 1000000; }

// Both end plates (the plan: the rectangle to L1 and the trapezoid above it) and the wrap of height H1
// around the plan's perimeter.
double KoubaiBox_Area(const K& s) {
  const double rise = s.L2 - s.L1;
  const double plan = s.W1 * s.L1 + rise * (s.W1 - s.C1) / 2 + rise * s.C1;
  const double slope = std::sqrt((s.W1 - s.C1) * (s.W1 - s.C1) + rise * rise);
  return 2 * plan / 1000000 + (s.W1 + s.L1 + s.L2 + s.C1 + slope) * s.H1 / 1000000;
}

namespace {

// Each sketch's run of the frame, its figure's or its sizes part's.
Figure_Worked Gakubuchi_Run(const G& s, Later_Pass pass) {
  const std::array<double, 12> values = s.As_Args();
  Later_Figure f;
  f.figure = "Byouga_Gakubuchi";
  f.slots = Gakubuchi_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.W2, s.H2});
  f.sides = {s.W2, s.H2};
  f.draw = [&] { Collar_Front(s); };
  f.second_view = [&] { Collar_Profile(s); };
  f.area = Gakubuchi_Area(s);
  return pass(f);
}

Figure_Worked KoubaiBox_Run(const K& s, Later_Pass pass) {
  const std::array<double, 5> values = s.As_Args();
  Later_Figure f;
  f.figure = "Byouga_KoubaiBox";
  f.slots = KoubaiBox_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.W1, s.L2, s.H1});
  f.sides = {s.W1, s.H1, s.L2};
  f.draw = [&] { Box_Plan(s); };
  f.second_view = [&] { Box_Side(s); };
  f.area = KoubaiBox_Area(s);
  return pass(f);
}

}  // namespace

Figure_Worked Byouga_Gakubuchi(const G& s) { return Gakubuchi_Run(s, Later_Figure_Run); }
Figure_Worked Gakubuchi_Figure_Sizes(const G& s) { return Gakubuchi_Run(s, Later_Figure_Sizes); }
Figure_Worked Byouga_KoubaiBox(const K& s) { return KoubaiBox_Run(s, Later_Figure_Run); }
Figure_Worked KoubaiBox_Figure_Sizes(const K& s) { return KoubaiBox_Run(s, Later_Figure_Sizes); }

}  // namespace mrx6
