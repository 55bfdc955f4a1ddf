// The silencer short duct 消音短管 from above, its lined chamber standing out by the lining on both
// sides, and the sloped closing plates 勾配閉止板_共板 and 勾配閉止板_FG: the nominal trapezoid dotted, the
// plate as cut drawn round it.
#include <array>
#include <cmath>
#include <cstdint>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/later_frame/later_frame.h"
#include "mrx6/figures/site_fittings/site_figures.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using T = SirentTankan_Sizes;
// From and As_Args share this order, so sizes read from a span and handed back out keep the same
// positions. The first six entries of Sirent_Slots follow it too, because SirentTankan_Run matches
// slots to values by index; a size moved here has to move there as well.
constexpr Size_Order<T, 6> Sirent_Order = {&T::W1, &T::H1, &T::L1, &T::L2, &T::L3, &T::S1};
// The sizes, then the chamber's length the figure derives.
constexpr std::array<int16_t, 7> Sirent_Slots = {Sym::W1, Sym::H1, Sym::L1, Sym::L2, Sym::L3, Sym::S1, Sym::L4};
// Matched by index to the values array in KoubaiHeishi_Run, so the two must keep the same order.
constexpr std::array<int16_t, 3> Heishi_Slots = {Sym::W1, Sym::H1, Sym::H2};

void Plate_Segment(Figure_Point a, Figure_Point b, int16_t pen) { Pic_Line(a.x, a.y, b.x, b.y, pen); }

// P takes the point numbers 1 to 12 in the order SirentTankan_Points lists them and subtracts one
// for the array index.
void Sirent_Draw(const T& s) {
  const std::array<Figure_Point, 12> p = SirentTankan_Points(s);
  const auto P = [&](int k) { return p[static_cast<std::size_t>(k - 1)]; };
  const double S1 = s.S1;
  Pic_DimPairFix(Size_Box(Sym::W1), 1, P(1).x, P(1).y, P(2).x, P(2).y, 0, 180, 300, 150);
  Pic_DimPairFix(Size_Box(Sym::L1), 0, P(1).x - 20, 0, P(8).x + 20, 0, 0, 270, 300, -150);
  Pic_DimPairFix(Size_Box(Sym::L2), 0, P(2).x - 20, P(4).y, P(4).x, P(4).y, 0, 90, 200, -150);
  Pic_DimPairFix(Size_Box(Sym::L3), 0, P(6).x, P(5).y, P(7).x + 20, P(5).y, 0, 90, 200, -150);
  Plate_Segment(P(1), P(12), 2);
  Plate_Segment(P(2), P(3), 2);
  // One line from 11 to 4 covers the chamber's whole end, passing through 12 and 3, where the
  // narrower duct meets it; 5 to 10 does the same at the other end.
  Plate_Segment(P(11), P(4), 2);
  Plate_Segment(P(4), P(5), 2);
  Plate_Segment(P(5), P(10), 2);
  Plate_Segment(P(10), P(11), 2);
  Plate_Segment(P(6), P(7), 2);
  Plate_Segment(P(9), P(8), 2);
  // The lining: the duct's own walls carried through the chamber, S1 in from its ends.
  const Figure_Point a = {P(3).x + S1, P(3).y}, b = {P(6).x - S1, P(6).y};
  const Figure_Point c = {P(12).x + S1, P(12).y}, d = {P(9).x - S1, P(9).y};
  // With W1 300, S1 50, L2 100 and a chamber of 600, this rectangle runs from 150 to 650 along the
  // duct and from 50 to 350 across it.
  Plate_Segment(a, b, 26);
  Plate_Segment(c, d, 26);
  Plate_Segment(a, c, 26);
  Plate_Segment(b, d, 26);
  Setuzoku_Call(P(1).x, P(1).y, 90, s.W1, 1);
  Setuzoku_Call(P(7).x, P(7).y, 270, s.W1, 2);
  Pic_SetuNum(1, P(1).x, P(1).y, 270, 400);
  Pic_SetuNum(2, P(8).x, P(8).y, 270, 400);
  if (Print_Mode == vb::Text_True) {
    Print_End_Code(1, P(2).x, P(2).y + 100, 180, 100);
    Print_End_Code(2, P(7).x, P(7).y + 100, 0, 100);
  }
}

// The trapezoid has its corner at the origin, with H1 standing at x = 0 and H2 at x = W1. tomo
// changes only the outline drawn round it.
void Heishi_Draw(const KoubaiHeishi_Sizes& s, bool tomo) {
  const double W1 = s.W1, H1 = s.H1, H2 = s.H2;
  const double o = Print_Mode == vb::Text_True ? 300 : 800;
  Pic_DimPairFix(Size_Box(Sym::W1), 0, 0, 0, W1, 0, 0, 270, o, -100);
  Pic_DimPairFix(Size_Box(Sym::H1), 0, 0, 0, 0, H1, 0, 180, o, 100);
  Pic_DimPairFix(Size_Box(Sym::H2), 0, W1, 0, W1, H2, 0, 0, o, 100);
  Pic_Line(0, 0, W1, 0, 26);
  Pic_Line(0, 0, 0, H1, 26);
  Pic_Line(W1, 0, W1, H2, 26);
  Pic_Line(0, H1, W1, H2, 26);
  // The flanged plate is a plain four-sided outline, a outside the trapezoid on every side, so it
  // needs none of the notched points below and returns early.
  if (!tomo) {
    const double a = Heishi_FlangeFukashi;
    const KoubaiHeishi_Top top = KoubaiHeishi_Top_Edge(s, a);
    const Figure_Point q1 = {-a, -a}, q4 = {W1 + a, -a};
    Plate_Segment(q1, top.left, 2);
    Plate_Segment(top.left, top.right, 2);
    Plate_Segment(top.right, q4, 2);
    Plate_Segment(q4, q1, 2);
    return;
  }
  const std::array<Figure_Point, 12> q = KoubaiHeishi_Tomo_Points(s, Heishi_TachiSiro, Heishi_KaeshiSiro);
  const auto Q = [&](int k) { return q[static_cast<std::size_t>(k - 1)]; };
  // Where the flanges are bent up.
  Plate_Segment(Q(1), Q(2), 26);
  Plate_Segment(Q(2), Q(3), 26);
  Plate_Segment(Q(3), Q(4), 26);
  Plate_Segment(Q(4), Q(1), 26);
  // The pairs are point numbers as Q takes them and form one closed path. It comes back to each of
  // the corners 1 to 4 between two returns, which leaves the corners notched.
  constexpr int cut[][2] = {{1, 5}, {5, 6}, {6, 2}, {2, 7}, {7, 8}, {8, 3}, {3, 9}, {9, 10}, {10, 4}, {4, 11}, {11, 12}, {12, 1}};
  for (const auto& e : cut) Plate_Segment(Q(e[0]), Q(e[1]), 2);
}

}  // namespace

T T::From(std::span<const double> args) { return Sizes_From(Sirent_Order, args); }
std::array<double, 6> T::As_Args() const { return Sizes_As_Args(*this, Sirent_Order); }

// The points go once round the outline. The duct starts at S1 across, not 0, so that the wider
// chamber begins at 0. Sirent_Draw picks points by number, so their order must not change.
std::array<Figure_Point, 12> SirentTankan_Points(const T& s) {
  const double W1 = s.W1, S1 = s.S1, L2 = s.L2, L4 = Sirent_Chamber(s), L3 = s.L3;
  return {{{0, S1},
           {0, S1 + W1},
           {L2, S1 + W1},
           {L2, 2 * S1 + W1},
           {L2 + L4, 2 * S1 + W1},
           {L2 + L4, S1 + W1},
           {L2 + L4 + L3, S1 + W1},
           {L2 + L4 + L3, S1},
           {L2 + L4, S1},
           {L2 + L4, 0},
           {L2, 0},
           {L2, S1}}};
}

// The plain ends' girths over their lengths, the chamber's wider girth over its length, and the chamber's
// two end faces.
double SirentTankan_Area(const T& s) {
  // w and h are the chamber's outer sides, the duct's plus the lining twice. With W1 300, H1 200,
  // S1 50, L2 and L3 100 and a chamber of 600, they are 400 and 300, and the sum 1280000 gives
  // 1.28.
  const double L4 = Sirent_Chamber(s), w = 2 * s.S1 + s.W1, h = 2 * s.S1 + s.H1;
  return (2 * (s.W1 + s.H1) * s.L2 + 2 * (s.W1 + s.H1) * s.L3 + 2 * w * L4 + 2 * h * L4 + 2 * w * h) / 1000000;
}

// Moves the sloping edge outwards by a, measured square to it, and extends it to the side lines at
// -a and W1 + a. The square distance a makes h upwards, and the extra a sideways makes t.
KoubaiHeishi_Top KoubaiHeishi_Top_Edge(const KoubaiHeishi_Sizes& s, double a) {
  KoubaiHeishi_Top top;
  // The angle comes from the absolute difference, so it carries no direction; the branch below
  // gives t its sign.
  top.theta = Atn_Deg(std::fabs(s.H2 - s.H1), s.W1);
  const double t = Mul_Tan(a, top.theta), h = Div_Cos(a, top.theta);
  // For W1 400, H1 400, H2 100 and a 40, the slope is 0.75, t is 30 and h is 50: the left end is
  // at 480 and the right at 120. Equal heights take the other branch, where t is 0 and both ends
  // rise by a.
  if (s.H1 > s.H2) {
    top.left = {-a, s.H1 + t + h};
    top.right = {s.W1 + a, s.H2 - t + h};
  } else {
    top.left = {-a, s.H1 - t + h};
    top.right = {s.W1 + a, s.H2 + t + h};
  }
  return top;
}

// Points 1 to 4 are the bend corners; 5 to 12 are the outer ends of the returns, two a side: left,
// top, right, bottom. Heishi_Draw relies on this numbering.
std::array<Figure_Point, 12> KoubaiHeishi_Tomo_Points(const KoubaiHeishi_Sizes& s, double a, double k) {
  const KoubaiHeishi_Top top = KoubaiHeishi_Top_Edge(s, a);
  // The top return leans with the slope: to the right when the plate falls to the right.
  const double across = s.H1 > s.H2 ? Mul_Sin(k, top.theta) : -Mul_Sin(k, top.theta);
  // across and up together are a step of k square to the slope: for a slope of 0.75 and k 10, 6
  // sideways and 8 up.
  const double up = Mul_Cos(k, top.theta);
  const Figure_Point q2 = top.left, q3 = top.right;
  return {{{-a, -a},
           q2,
           q3,
           {s.W1 + a, -a},
           {-a - k, -a},
           {-a - k, q2.y},
           {q2.x + across, q2.y + up},
           {q3.x + across, q3.y + up},
           {s.W1 + a + k, q3.y},
           {s.W1 + a + k, -a},
           {s.W1 + a, -a - k},
           {-a, -a - k}}};
}

// The nominal trapezoid.
double KoubaiHeishi_Area(const KoubaiHeishi_Sizes& s) { return (s.H1 + s.H2) * s.W1 / 2 / 1000000; }

namespace {

// Each sketch's run of the frame, its figure's or its sizes part's.
Figure_Worked SirentTankan_Run(const T& s, Later_Pass pass) {
  const std::array<double, 6> sizes = s.As_Args();
  const std::array<double, 7> values = {sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], sizes[5], Sirent_Chamber(s)};
  Later_Figure f;
  f.figure = "Byouga_SirentTankan";
  f.slots = Sirent_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.W1, s.L1});
  f.sides = {s.W1, s.H1};
  f.ends = {{s.W1, s.H1}, {s.W1, s.H1}};
  // The lambda holds s by reference, so it may be called only while this run is still active; pass
  // is therefore called before returning.
  f.draw = [&] { Sirent_Draw(s); };
  f.area = SirentTankan_Area(s);
  return pass(f);
}

Figure_Worked KoubaiHeishi_Run(KoubaiHeishi_Sizes s, Later_Pass pass) {
  // The kind of plate is read from the shared Shape_Name, which must be set before the run; any
  // other name draws the flanged plate.
  const bool tomo = Shape_Name == "勾配閉止板_共板";
  const std::array<double, 3> values = {s.W1, s.H1, s.H2};
  Later_Figure f;
  f.figure = "Byouga_KoubaiHeishiban";
  f.slots = Heishi_Slots;
  f.values = values;
  f.scale_base = Scale_Base_Of({s.W1, s.H1, s.H2});
  f.sides = {s.W1, s.H1, s.H2};
  f.draw = [&] { Heishi_Draw(s, tomo); };
  // Both kinds report the nominal trapezoid, without flanges or returns: W1 400, H1 400 and H2 100
  // give 0.1.
  f.area = KoubaiHeishi_Area(s);
  return pass(f);
}

}  // namespace

Figure_Worked Byouga_SirentTankan(const T& s) { return SirentTankan_Run(s, Later_Figure_Run); }
Figure_Worked SirentTankan_Figure_Sizes(const T& s) { return SirentTankan_Run(s, Later_Figure_Sizes); }
Figure_Worked Byouga_KoubaiHeishiban(KoubaiHeishi_Sizes s) { return KoubaiHeishi_Run(s, Later_Figure_Run); }
Figure_Worked KoubaiHeishi_Figure_Sizes(KoubaiHeishi_Sizes s) { return KoubaiHeishi_Run(s, Later_Figure_Sizes); }

}  // namespace mrx6
