// The sketches of the radiused beam wrap (ﾊﾘﾏｷ_R) and of the wrap with sharp inner corners (ﾊﾘﾏｷ_内角):
// a straight end, a transition down under the beam, the middle section, a transition back up and the
// other end. A transition is a slanted S-curve (its θ 0) or a vertical offset of two right-angled bends
// (θ 90). Both share the plan view drawn above the elevation.
#include <array>
#include <cstddef>
#include <string>
#include <tuple>
#include <vector>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/size_block.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/beam_wrap/beam_wrap_figures.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/beam_wrap/figure_frame.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

double RO3(double x) { return Round_Off(x, -3); }

// Two arcs tangent to each other closing a drop over a run; the second arc's radius and offsets.
Hari_Arc S_Curve(double drop, double run, double R) {
  Hari_Arc a;
  double x2 = 0, y2 = 0, err = 0;
  // Only the second arc's values are kept; x2, y2 and err are dropped. A MathError is not caught
  // here, unlike in Tangent_Arc: it leaves through Hari_R_Compute, and Hari_R_Run then resets the
  // whole geometry, not just this arc.
  SBend_Calc(drop, run, R, a.a, a.r, a.X, a.Y, x2, y2, err);
  return a;
}

// An arc of radius R leaving its line level, then a straight tangent to the far corner. No tangent (the
// corner inside the arc's circle) gives the angle -1 and zero offsets.
Hari_Arc Tangent_Arc(double drop, double run, double R) {
  Hari_Arc a;
  a.r = R;
  double T = 0, err = 0;
  try {
    SBend_CalcTangent(0, drop, run, R, a.a, T, a.X, a.Y, err);
  } catch (const MathError&) {
    // The whole arc is assigned again, so nothing the solve wrote before it threw survives. The
    // outlines compare the angle with exactly -1 to decide whether the arc can be drawn.
    a = Hari_Arc{R, -1, 0, 0};
  }
  return a;
}

// The radius of the arc at the end bend of a line whose other bend is a sharp corner: the end's height
// while it is shorter than the run; else the smallest of the heights and the run, nine tenths of it
// (whole millimetres) for an end of 350 or more.
double Top_Corner_Radius(double H_end, double H3, double run) {
  // With H_end 300 and a run of 500 the radius is 300. With H_end 400, H3 380 and a run of 365 the
  // smallest is 365, and nine tenths, 328.5, is cut to 328. With H_end 300, H3 250 and a run of
  // 200 it is 200 unreduced.
  if (H_end < run) return H_end;
  const double m = Min_Of(Min_Of(H_end, H3), run);
  return H_end >= 350 ? vb::Int(0.9 * m) : m;
}
// The same for the bottom line: the middle height while shorter than the run, else the run.
double Bottom_Corner_Radius(double H3, double run) {
  // H3 300 over a run of 500 gives 300; H3 400 over a run of 365 gives 328; H3 300 over a run of
  // 200 gives 200.
  if (H3 < run) return H3;
  return H3 >= 350 ? vb::Int(0.9 * run) : run;
}

// Solves the arc at one end of a line from the radius given at its other end. A positive radius
// makes the line an S of two arcs and corner_radius is ignored. Zero means the other end is a
// sharp corner, so an arc of corner_radius runs into a straight that ends in that corner.
Hari_Arc Derived(double given, double drop, double run, double corner_radius) {
  if (given > 0) return S_Curve(drop, run, given);
  if (given == 0) return Tangent_Arc(drop, run, corner_radius);
  return Hari_Arc{};  // a negative radius solves nothing
}

// Keeps the straight before or after an arc from turning negative when the radius is longer than
// the room for it; the arc then starts right at the straight's outer point.
double Positive(double x) { return x > 0 ? x : 0; }

}  // namespace

// Works out the arcs and widths that R_Outline needs but nobody enters. T1 and T4 are the arcs of
// the top line at the two ends, B2 and B3 those of the bottom line beside the middle section. An
// angle of exactly 90 takes the offset branch and any other value the slanted one. A MathError
// from S_Curve is passed on to the caller.
Hari_R_Geometry Hari_R_Compute(const Hari_R_Sizes& s) {
  Hari_R_Geometry g;
  g.run1 = s.L1 - s.S1;
  g.run2 = s.L3 - s.S2;
  if (s.Sita1 == 90) {
    // Vw1 is the clear width of the vertical piece and Vh1 half the height between the end's
    // underside and the middle's top. L1 1000, S1 100, C1 200 and C2 300 leave a run of 900 and a
    // width of 400; F1 900 and H3 300 give Vh1 300.
    g.Vw1 = g.run1 - s.C1 - s.C2;
    g.Vh1 = (s.F1 - s.H3) / 2;
    // At a right-angled bend the outer arc is paired with the inner radius of the same bend, so T1
    // goes with R1 and B2 with R2. With Vw1 400, H1 300 and R1 50 the outer radius is 300 + 50 =
    // 350.
    g.T1.r = Min_Of(g.Vw1, s.H1) + s.R1;
    g.B2.r = Min_Of(g.Vw1, s.H3) + s.R2;
  } else {
    // On a slant the pairing is crossed: the arcs of one line belong together, so T1 is solved
    // from R2 on the top line with its drop D1, and B2 from R1 on the bottom line with its drop
    // F1.
    g.T1 = Derived(s.R2, s.D1, g.run1, Top_Corner_Radius(s.H1, s.H3, g.run1));
    g.B2 = Derived(s.R1, s.F1, g.run1, Bottom_Corner_Radius(s.H3, g.run1));
  }
  // The second transition mirrors the first. At 90 B3 goes with R3 and T4 with R4; on a slant B3
  // is solved from R4 and T4 from R3.
  if (s.Sita2 == 90) {
    g.Vw2 = g.run2 - s.C3 - s.C4;
    g.Vh2 = (s.F2 - s.H3) / 2;
    g.B3.r = Min_Of(g.Vw2, s.H3) + s.R3;
    g.T4.r = Min_Of(g.Vw2, s.H2) + s.R4;
  } else {
    g.B3 = Derived(s.R4, s.F2, g.run2, Bottom_Corner_Radius(s.H3, g.run2));
    g.T4 = Derived(s.R3, s.D2, g.run2, Top_Corner_Radius(s.H2, s.H3, g.run2));
  }
  return g;
}

// Sums girth times developed length over the five sections and divides square millimetres by
// 1000000 to get square metres. A transition's girth, 2 * W1 + H1 + H3, is the mean of the girths
// at its two ends. The straights S1 and S2 are separate terms, so the transitions count only their
// runs.
double Hari_R_Area(const Hari_R_Sizes& s) {
  const double run1 = s.L1 - s.S1, run2 = s.L3 - s.S2;
  // For the offset the length follows the bends: H1 300, F1 900, a run of 900 and H3 300 give 300
  // + 900 + 900 - 150 - 150 = 1800. The same sizes on a slant give 900 + 450 = 1350.
  const double first = s.Sita1 == 90 ? s.H1 + s.F1 + run1 - s.H1 / 2 - s.H3 / 2 : run1 + s.F1 / 2;
  const double second = s.Sita2 == 90 ? s.F2 + s.H2 + run2 - s.H2 / 2 - s.H3 / 2 : s.F2 / 2 + run2;
  double area = 2 * (s.W1 + s.H1) * s.S1 / 1000000;
  area += (2 * s.W1 + s.H1 + s.H3) * first / 1000000;
  area += 2 * (s.W1 + s.H3) * s.L2 / 1000000;
  area += (2 * s.W1 + s.H3 + s.H2) * second / 1000000;
  area += 2 * (s.W1 + s.H2) * s.S2 / 1000000;
  return area;
}

// Here all four radii are entered, so only angles and tangent offsets are solved. A1 and A4 lie on
// the top line, with the drops D1 and D2, and A2 and A3 on the bottom line, with F1 and F2. The
// far corner of each tangent is a sharp one.
Hari_Uchikaku_Geometry Hari_Uchikaku_Compute(const Hari_Uchikaku_Sizes& s) {
  Hari_Uchikaku_Geometry g;
  g.run1 = s.L1 - s.C1;
  g.run2 = s.L3 - s.C2;
  if (s.Sita1 == 90) {
    // A right-angled bend needs no solve: a quarter circle touches both of its lines one radius
    // away from the corner, so both offsets equal the radius.
    g.A1 = {s.R1, 90, s.R1, s.R1};
    g.A2 = {s.R2, 90, s.R2, s.R2};
  } else {
    // The first transition's solves are kept to three decimals.
    for (auto [arc, drop, R] : {std::tuple{&g.A1, s.D1, s.R1}, std::tuple{&g.A2, s.F1, s.R2}}) {
      *arc = Tangent_Arc(drop, g.run1, R);
      arc->a = RO3(arc->a), arc->X = RO3(arc->X), arc->Y = RO3(arc->Y);
    }
  }
  if (s.Sita2 == 90) {
    g.A3 = {s.R3, 90, s.R3, s.R3};
    g.A4 = {s.R4, 90, s.R4, s.R4};
  } else {
    g.A3 = Tangent_Arc(s.F2, g.run2, s.R3);
    g.A4 = Tangent_Arc(s.D2, g.run2, s.R4);
  }
  return g;
}

// The end straights C1 and C2 lie inside L1 and L3, so they have no term of their own and the
// whole lengths are used. With L1 1000, F1 400 and both heights 300, a slant counts 1000 + 200 =
// 1200 and an offset 300 + 400 + 1000 - 150 - 150 = 1400.
double Hari_Uchikaku_Area(const Hari_Uchikaku_Sizes& s) {
  const double first = s.Sita1 != 90 ? s.L1 + s.F1 / 2 : s.H1 + s.F1 + s.L1 - s.H1 / 2 - s.H3 / 2;
  const double second = s.Sita2 != 90 ? s.L3 + s.F2 / 2 : s.F2 + s.H2 + s.L3 - s.H2 / 2 - s.H3 / 2;
  double area = (2 * s.W1 + s.H1 + s.H3) * first / 1000000;
  area += 2 * (s.W1 + s.H3) * s.L2 / 1000000;
  area += (2 * s.W1 + s.H3 + s.H2) * second / 1000000;
  return area;
}

// Limits the depth at which the plan view is drawn; the area still uses the full W1. The caps do
// not rise steadily with the scale base: a W1 of 900 is drawn as 750 at a base of 800, as 500 at
// 1000, and in full above 1000.
double Hari_R_Plan_Width(double W1, float scale_base, bool printed) {
  double cap = 1200;
  if (printed) cap = 400;
  else if (scale_base <= 300) cap = 450;
  else if (scale_base <= 500) cap = 700;
  else if (scale_base <= 800) cap = 750;
  else if (scale_base <= 1000) cap = 500;
  return W1 < cap ? W1 : cap;
}

namespace {

// Entry k is the slot of the value v[k], so this list must keep the same order as the fields array
// in Hari_R_Run. F2 comes before F1 there, which is why slot 9 stands before 8.
constexpr std::array<int16_t, 30> Hari_R_Slots = {0,  1,  2,  3,  4,  5,  12, 13, 14, 15, 9,  8,  10, 11, 16,
                                                  41, 17, 42, 18, 43, 19, 44, 28, 29, 38, 39, 31, 32, 33, 34};
// Pairs of radius and angle for T1, B2, B3 and T4, in the order in which Hari_R_Run appends them
// to the values: 20 takes T1's radius and 45 its angle.
constexpr std::array<int16_t, 8> Hari_R_Derived_Slots = {20, 45, 21, 46, 22, 47, 23, 48};
constexpr std::array<int16_t, 22> Hari_Uchikaku_Slots = {0, 1,  2,  3,  4,  5,  12, 13, 14, 15, 9,
                                                         8, 10, 11, 16, 17, 18, 19, 31, 32, 38, 39};
// Only angles are appended for this shape, A1 to A4. The ﾊﾘﾏｷ_R sketch uses the same four slots
// for angles handed in, not solved.
constexpr std::array<int16_t, 4> Hari_Uchikaku_Derived_Slots = {41, 42, 43, 44};

void Line(double x1, double y1, double x2, double y2) { Pic_Line(x1, y1, x2, y2, 2); }
// Angles are in degrees and y points up: 0 is the right of the circle, 90 its top, 180 its left
// and 270 its bottom. An arc from 90 - a to 90 therefore starts level at its top and falls away to
// the right.
void Arc(double cx, double cy, double r, double from, double to) { Pic_Circle(cx, cy, r, from, to, 1, 2); }
void Dim(int sym, double x1, double y1, double x2, double y2, double side, double offset, double text) {
  Pic_DimPair(Size_Box(sym), 0, x1, y1, x2, y2, 99, side, offset, text);
}
// A whole-millimetre or decimal width in the whole-length text's form.
std::string Radiused_Width_Text(double w) { return vb::Str(w); }
// The angle a tangent solve leaves for the size block: a solve without tangent stores 0.
double Stored_Angle(double a) { return a == -1 ? 0 : a; }

// The plan of both wraps from above, with fold lines where the top line has a sharp inner corner.
void Byouga_Hari_R_Side(double W1, double H1, double L1, double L2, double L, const Wrap_Offsets& off,
                        double CornerR1, double CornerR2, double CornerShift1, double CornerShift2) {
  const bool printed = Print_Mode == vb::Text_True;
  const double Wd = Hari_R_Plan_Width(W1, Scale_BaseSize, printed);
  const double U = off.U, S = off.S;
  if (printed) {
    // The figure origin is shared state, and everything drawn afterwards is placed from it. Both
    // sketches therefore finish their elevation and its end marks before they call this function.
    Figure_Origin_X = Print_Base_X - 500;
    Figure_Origin_Y = Print_Base_Y - 1400;
  } else {
    Figure_Origin_X = Figure_Base_X + 1000;
    Figure_Origin_Y = Figure_Base_Y - (H1 < 400 ? 2600 : 2800);
  }
  Dim(Sym::W1, 0, 0, 0, Wd, 180, U, S);
  if (printed) {
    Print_End_Code(1, 0, Wd, 90, 50);
    Print_End_Code(2, L, Wd, 90, 50);
  }
  Line(0, 0, L, 0);
  Line(0, Wd, L, Wd);
  const bool inner_corner = Shape_Name == "ﾊﾘﾏｷ_内角", radiused = Shape_Name == "ﾊﾘﾏｷ_R";
  // The shifts move the fold to the wall of the vertical piece: with L1 1000 and a C2 of 300 it is
  // drawn at 700. ﾊﾘﾏｷ_内角 passes zero shifts, so its folds stand at L1 and L1 + L2.
  if (inner_corner || (radiused && CornerR1 == 0)) Pic_Line(L1 - CornerShift1, 0, L1 - CornerShift1, Wd, 1);
  if (inner_corner || (radiused && CornerR2 == 0)) Pic_Line(L1 + L2 + CornerShift2, 0, L1 + L2 + CornerShift2, Wd, 1);
  // The left end starts at its lower corner and turns 90, the right end starts at its upper corner
  // and turns 270. The elevation's end marks follow the same rule.
  Setuzoku_Call(0, 0, 90, Wd, 1);
  Setuzoku_Call(L, Wd, 270, Wd, 2);
  Pic_SetuNum(1, -S - 30, Wd, 180, U);
  Pic_SetuNum(2, L + S + 30, Wd, 0, U);
}

// ---- ﾊﾘﾏｷ_R

void R_Dimensions(const Hari_R_Sizes& s, const Wrap_Offsets& off) {
  const double U = off.U, S = off.S, L = s.L, L1 = s.L1, L2 = s.L2;
  Dim(Sym::H1, 0, s.F1, 0, s.F1 + s.H1, 180, U, S);
  Dim(Sym::H2, L, s.F2, L, s.F2 + s.H2, 0, U, S);
  Dim(Sym::H3, L1 + L2 / 2, 0, L1 + L2 / 2, s.H3, 0, 0, -4 * S);
  Dim(Sym::F1, 0, 0, 0, s.F1, 180, U, S);
  Dim(Sym::F2, L, 0, L, s.F2, 0, U, S);
  Dim(Sym::L1, -20, 0, L1, 0, 270, U, S);
  Dim(Sym::L2, L1, 0, L1 + L2, 0, 270, U, S);
  Dim(Sym::L3, L1 + L2, 0, L + 20, 0, 270, U, S);
  // An end straight of 0 still shows its box, on a line of no length outside the end.
  if (s.Sita1 == 0 && s.S1 >= 0) Dim(Sym::S1, -20, s.F1 + s.H1, s.S1 == 0 ? -20 : s.S1, s.F1 + s.H1, 90, U, S);
  if (s.Sita2 == 0 && s.S2 >= 0)
    Dim(Sym::S2, L + 20, s.F2 + s.H2, s.S2 == 0 ? L + 20 : L - s.S2, s.F2 + s.H2, 90, U, S);
  Wrap_Whole_Length_Text(L, U);
}

// Puts each label at its bend in figure coordinates, while the box stands at a fixed place of the
// picture: the left bends in the column at 100, the right ones measured back from the picture's
// width. Without a drop of the bottom line (F1 or F2 of 0), that side's angle, outer radius and
// straights have no box, but R2 and R3 remain.
void R_Entry_Boxes(const Hari_R_Sizes& s, const Wrap_Offsets& off) {
  const double U = off.U, Wp = Input_F->Pic1.Width, L = s.L, L1 = s.L1, L2 = s.L2;
  Pic_TextCenter(L1, s.H3 + 1.2 * U, "R2");
  Pic_SizeBoxAbs(Size_Box(Sym::R2), 100, 2000);
  if (s.F1 > 0) {
    Pic_TextCenter(s.S1, s.F1 - U, "R1");
    Pic_SizeBoxAbs(Size_Box(Sym::R1), 100, 1600);
    Pic_TextAbs(200, 3500, Cap_LAngle);
    Pic_SizeBoxAbs(Size_Box(Sym::Sita1), 100, 3200);
    if (s.Sita1 == 90) {
      Pic_TextCenter(s.S1 + s.C1 / 2, s.F1 + 80, "C1");
      Pic_SizeBoxAbs(Size_Box(Sym::C1), 100, 2800);
      // With no end straight the measuring line starts 20 outside the end and sits 10 higher than
      // it otherwise would.
      if (s.S1 == 0) Pic_DimBare(-20, s.F1 + 25, s.C1, s.F1 + 25, 90, 0);
      else if (s.S1 > 0) Pic_DimBare(s.S1, s.F1 + 15, s.S1 + s.C1, s.F1 + 15, 90, 0);
      Pic_TextCenter(L1 - s.C2 / 2, s.H3 - 30, "C2");
      Pic_SizeBoxAbs(Size_Box(Sym::C2), 100, 2400);
      Pic_DimBare(L1 - s.C2, s.H3 - 15, L1, s.H3 - 15, 270, 0);
    }
  }
  Pic_TextCenter(L1 + L2, s.H3 + 1.2 * U, "R3");
  Pic_SizeBoxAbs(Size_Box(Sym::R3), Wp - 1100, 2000);
  if (s.F2 > 0) {
    Pic_TextCenter(L - s.S2, s.F2 - U, "R4");
    Pic_SizeBoxAbs(Size_Box(Sym::R4), Wp - 1100, 1600);
    Pic_TextAbs(Wp - 1000, 3500, Cap_RAngle);
    Pic_SizeBoxAbs(Size_Box(Sym::Sita2), Wp - 1300, 3200);
    if (s.Sita2 == 90) {
      Pic_TextCenter(L1 + L2 + s.C3 / 2, s.H3 - 30, "C3");
      Pic_SizeBoxAbs(Size_Box(Sym::C3), Wp - 1100, 2800);
      Pic_DimBare(L1 + L2 + s.C3, s.H3 - 15, L1 + L2, s.H3 - 15, 270, 0);
      Pic_TextCenter(L - s.S2 - s.C4 / 2, s.F2 + 80, "C4");
      Pic_SizeBoxAbs(Size_Box(Sym::C4), Wp - 1100, 2400);
      if (s.S2 == 0) Pic_DimBare(L + 20, s.F2 + 25, L - s.C4, s.F2 + 25, 90, 0);
      else Pic_DimBare(L - s.S2, s.F2 + 15, L - s.S2 - s.C4, s.F2 + 15, 90, 0);
    }
  }
}

// On paper the straights of an offset get proper dimension lines in place of the screen's labels
// and boxes. On a slant they do not exist, so nothing is drawn for that side.
void R_Printed_Straights(const Hari_R_Sizes& s, const Wrap_Offsets& off) {
  const double t = off.S + 30;
  if (s.Sita1 == 90) {
    Dim(Sym::C1, s.S1, 0, s.S1 + s.C1, 0, 90, 0, t);
    Dim(Sym::C2, s.L1 - s.C2, s.F1 + s.H1, s.L1, s.F1 + s.H1, 90, 0, t);
  }
  if (s.Sita2 == 90) {
    Dim(Sym::C3, s.L1 + s.L2, s.F2 + s.H2, s.L1 + s.L2 + s.C3, s.F2 + s.H2, 90, 0, t);
    Dim(Sym::C4, s.L - s.S2 - s.C4, 0, s.L - s.S2, 0, 90, 0, t);
  }
}

// Draws the middle section and end straights first, then each transition from its end towards its
// arcs. The pieces meet because the arcs and straights are computed from the same corner points,
// so a change to one formula has to be carried into its neighbours.
void R_Outline(const Hari_R_Sizes& s, const Hari_R_Geometry& g) {
  const double L = s.L, L1 = s.L1, L2 = s.L2, S1 = s.S1, S2 = s.S2, F1 = s.F1, F2 = s.F2, H3 = s.H3;
  const double top1 = F1 + s.H1, top2 = F2 + s.H2;
  Line(L1, 0, L1 + L2, 0);
  Line(L1, H3, L1 + L2, H3);
  if (S1 > 0) {
    Line(0, F1, S1, F1);
    Line(0, top1, S1, top1);
  }
  if (S2 > 0) {
    Line(L, F2, L - S2, F2);
    Line(L, top2, L - S2, top2);
  }
  // A line whose corner has no tangent (the angle -1) keeps only its end straights.
  if (s.Sita1 != 90) {
    if (F1 > 0 && g.B2.a != -1) {
      // In a solved arc Y is the distance along the run and X the height from the arc's level end
      // to its tangent point. With a sharp corner at the end, the straight goes from that corner
      // to the tangent point; with a radius there, the two arcs touch directly.
      if (s.R1 > 0) Arc(S1, F1 - s.R1, s.R1, 90 - s.A1, 90);
      else Line(S1, F1, L1 - g.B2.Y, g.B2.X);
      Arc(L1, g.B2.r, g.B2.r, 270 - g.B2.a, 270);
    }
    if (g.T1.a != -1) {
      // The whole degrees of the angle on this arc.
      Arc(S1, top1 - g.T1.r, g.T1.r, 90 - vb::Int(g.T1.a), 90);
      if (s.R2 > 0) Arc(L1, H3 + s.R2, s.R2, 270 - s.A2, 270);
      else Line(L1, H3, S1 + g.T1.Y, top1 - g.T1.X);
    }
  } else {
    // The offset has two walls, at S1 + C1 and at L1 - C2, which are Vw apart. Each wall is drawn
    // in two pieces that meet at joint, the level halfway between F1 and H3. F1 900 and H3 300 put
    // it at 600, and with R1 50 the upper left piece falls from 850 by 250 to reach it.
    const double Vw = g.Vw1, Vh = g.Vh1, C1 = s.C1, C2 = s.C2, R1 = s.R1, R2 = s.R2;
    const double rT = g.T1.r, rB = g.B2.r, joint = (F1 + H3) / 2;
    if (F1 > 0) {
      if (C1 - R1 > 0) Line(S1, F1, S1 + C1 - R1, F1);
      if (R1 > 0) Arc(S1 + Positive(C1 - R1), F1 - R1, R1, 0, 90);
      if (Vh - R1 > 0) Line(S1 + C1, F1 - R1, S1 + C1, F1 - R1 - (Vh - R1));
      // The straight is what the outer arc leaves of the distance from L1 to the left wall. Vw
      // 400, C2 300 and rB 350 give a gap of 350, so with L1 1000 the centre is at 650 and the arc
      // meets the wall at 300, which is S1 + C1.
      const double gap = Positive(Vw + C2 - rB);
      Line(L1 - gap, 0, L1, 0);
      Arc(L1 - gap, rB, rB, 180, 270);
      if (Vh + H3 - rB > 0) Line(S1 + C1, joint, S1 + C1, joint - (Vh + H3 - rB));
    }
    // The same for the upper outer bend: Vw 400, C1 200 and rT 350 give 250, so with S1 100 the
    // centre is at 350 and the arc meets the right wall at 700.
    const double k = Positive(Vw + C1 - rT);
    Line(S1, top1, S1 + k, top1);
    Arc(S1 + k, top1 - rT, rT, 0, 90);
    if (Vh + s.H1 - rT > 0) Line(L1 - C2, top1 - rT, L1 - C2, top1 - rT - (Vh + s.H1 - rT));
    if (C2 - R2 > 0) Line(L1, H3, L1 - (C2 - R2), H3);
    if (R2 > 0 && s.D1 > 0) Arc(L1 - Positive(C2 - R2), H3 + R2, R2, 180, 270);
    if (Vh - R2 > 0) Line(L1 - C2, H3 + R2, L1 - C2, H3 + R2 + (Vh - R2));
    Pic_TextCenter(L1 - C2 - Vw / 2, joint, Radiused_Width_Text(Vw));
  }
  // Without a drop the bottom line is one level line up to the middle section, for either kind of
  // transition.
  if (F1 == 0) Line(0, 0, L1, 0);

  // The second transition repeats the first as a mirror image, from x3 at the middle section to x4
  // at the end straight. Some points are measured from x3 and others back from L, and they meet
  // when L equals L1 + L2 + L3.
  const double x3 = L1 + L2, x4 = L - S2;
  if (s.Sita2 != 90) {
    if (F2 > 0 && g.B3.a != -1) {
      Arc(x3, g.B3.r, g.B3.r, 270, 270 + g.B3.a);
      if (s.R4 > 0) Arc(x4, F2 - s.R4, s.R4, 90, 90 + s.A4);
      else Line(x4, F2, x3 + g.B3.Y, g.B3.X);
    }
    if (g.T4.a != -1) {
      if (s.R3 > 0) Arc(x3, H3 + s.R3, s.R3, 270, 270 + s.A3);
      else Line(x3, H3, x4 - g.T4.Y, top2 - g.T4.X);
      Arc(x4, top2 - g.T4.r, g.T4.r, 90, 90 + g.T4.a);
    }
  } else {
    const double Vw = g.Vw2, Vh = g.Vh2, C3 = s.C3, C4 = s.C4, R3 = s.R3, R4 = s.R4;
    const double rB = g.B3.r, rT = g.T4.r, joint = (F2 + H3) / 2;
    if (F2 > 0) {
      // Mirrored, the bottom line climbs the right wall at x4 - C4 and the top line the left wall
      // at x3 + C3.
      const double gap = Positive(Vw + C3 - rB);
      Line(x3, 0, x3 + gap, 0);
      Arc(x3 + gap, rB, rB, 270, 360);
      if (Vh + H3 - rB > 0) Line(x4 - C4, joint, x4 - C4, joint - (Vh + H3 - rB));
      if (C4 - R4 > 0) Line(x4 - (C4 - R4), F2, x4, F2);
      if (R4 > 0) Arc(x4 - Positive(C4 - R4), F2 - R4, R4, 90, 180);
      if (Vh - R4 > 0) Line(x4 - C4, F2 - R4, x4 - C4, F2 - R4 - (Vh - R4));
    }
    if (C3 - R3 > 0) Line(x3, H3, x3 + (C3 - R3), H3);
    if (R3 > 0 && s.D2 > 0) Arc(x3 + Positive(C3 - R3), H3 + R3, R3, 270, 360);
    if (Vh - R3 > 0) Line(x3 + C3, H3 + R3, x3 + C3, H3 + R3 + (Vh - R3));
    Pic_TextCenter(x3 + C3 + Vw / 2, joint, Radiused_Width_Text(Vw));
    const double k = Positive(Vw + C4 - rT);
    Line(x4 - k, top2, x4, top2);
    Arc(x4 - k, top2 - rT, rT, 90, 180);
    if (Vh + s.H2 - rT > 0) Line(x3 + C3, top2 - rT, x3 + C3, top2 - rT - (Vh + s.H2 - rT));
  }
  if (F2 == 0) Line(x3, 0, L, 0);
}

// ---- ﾊﾘﾏｷ_内角

void Uchikaku_Dimensions(const Hari_Uchikaku_Sizes& s, const Wrap_Offsets& off) {
  const bool printed = Print_Mode == vb::Text_True;
  const double U = off.U, S = off.S, end_off = printed ? U : 2 * U, L = s.L, L1 = s.L1, L2 = s.L2;
  Dim(Sym::H1, 0, s.F1, 0, s.F1 + s.H1, 180, end_off, S);
  Dim(Sym::H2, L, s.F2, L, s.F2 + s.H2, 0, end_off, S);
  Dim(Sym::H3, L1 + L2 / 2, 0, L1 + L2 / 2, s.H3, 0, 0, -5 * S);
  Dim(Sym::F1, 0, 0, 0, s.F1, 180, end_off, S);
  Dim(Sym::F2, L, 0, L, s.F2, 0, end_off, S);
  Dim(Sym::L1, -20, 0, L1, 0, 270, U, S);
  Dim(Sym::L2, L1, 0, L1 + L2, 0, 270, U, S);
  Dim(Sym::L3, L1 + L2, 0, L + 20, 0, 270, U, S);
  // A straight of zero still gets its box, on a line of no length 20 outside the end. A negative
  // one gets none.
  if (s.F1 > 0 && s.C1 >= 0) Dim(Sym::C1, -20, s.F1, s.C1 == 0 ? -20 : s.C1, s.F1, 270, U, S);
  if (s.F2 > 0 && s.C2 >= 0) {
    if (s.C2 == 0) Dim(Sym::C2, L + 20, s.F2, L + 20, s.F2, 270, U, S);
    else Dim(Sym::C2, L - s.C2, s.F2, L + 20, s.F2, 270, U, S);
  }
  if (!printed) Wrap_Whole_Length_Text(L, U);
}

// R1 and R4 belong to the top line and always have a box. The angles, R2 and R3 depend on a drop
// of the bottom line. The R2 and R3 labels stand at the tangent points; without a tangent the
// offset is 0, so they move to L1 and L1 + L2.
void Uchikaku_Entry_Boxes(const Hari_Uchikaku_Sizes& s, const Hari_Uchikaku_Geometry& g, const Wrap_Offsets& off) {
  const double U = off.U, Wp = Input_F->Pic1.Width;
  if (s.F1 > 0) {
    Pic_TextAbs(150, 3500, Cap_LAngle);
    Pic_SizeBoxAbs(Size_Box(Sym::Sita1), 100, 3200);
  }
  if (s.F2 > 0) {
    Pic_TextAbs(Wp - 1050, 3500, Cap_RAngle);
    Pic_SizeBoxAbs(Size_Box(Sym::Sita2), Wp - 1300, 3200);
  }
  Pic_TextCenter(s.C1, s.F1 + s.H1 + U, "R1");
  Pic_SizeBoxAbs(Size_Box(Sym::R1), 100, 2800);
  if (s.F1 > 0) {
    Pic_TextCenter(s.L1 - g.A2.Y, 0, "R2");
    Pic_SizeBoxAbs(Size_Box(Sym::R2), 100, 2400);
  }
  if (s.F2 > 0) {
    Pic_TextCenter(s.L1 + s.L2 + g.A3.Y, 0, "R3");
    Pic_SizeBoxAbs(Size_Box(Sym::R3), Wp - 1100, 2400);
  }
  Pic_TextCenter(s.L - s.C2, s.F2 + s.H2 + U, "R4");
  Pic_SizeBoxAbs(Size_Box(Sym::R4), Wp - 1100, 2800);
}

void Uchikaku_Outline(const Hari_Uchikaku_Sizes& s, const Hari_Uchikaku_Geometry& g) {
  const bool printed = Print_Mode == vb::Text_True;
  const double L = s.L, L1 = s.L1, L2 = s.L2, L3 = s.L3, C1 = s.C1, C2 = s.C2, F1 = s.F1, F2 = s.F2, H3 = s.H3;
  const double top1 = F1 + s.H1, top2 = F2 + s.H2, x3 = L1 + L2;
  const double R1 = s.R1, R2 = s.R2, R3 = s.R3, R4 = s.R4;
  Line(L1, 0, x3, 0);
  Line(L1, H3, x3, H3);
  // The top straight over an end is drawn with the top line whenever that line drops, so the outline
  // stays closed over an end at the middle run's level too.
  if (F1 > 0) {
    Line(0, F1, C1, F1);
    if (s.Sita1 != 90) {
      if (g.A2.a != -1) {
        // The bottom line goes from the end of the straight to the tangent point, and the arc
        // takes it level into the middle section. Without a tangent both are left out together.
        Line(C1, F1, L1 - g.A2.Y, g.A2.X);
        Arc(L1, R2, R2, 270 - g.A2.a, 270);
      }
    } else {
      // In the offset the walls stand at C1 for the bottom line and at L1 for the top line, so the
      // vertical piece is run1 wide. The wall stops at height R2, where the quarter arc begins.
      Line(C1, F1, C1, R2);
      if (R2 > 0) Arc(C1 + R2, R2, R2, 180, 270);
      if (L1 - C1 - R2 > 0) Line(L1, 0, C1 + R2, 0);
      if (!printed) Pic_TextCenter(L1 - g.run1 / 2, F1 - 30, Radiused_Width_Text(g.run1));
    }
  } else {
    Line(0, 0, L1, 0);
  }
  if (s.Sita1 != 90 && (F1 > 0 || s.D1 > 0)) Line(0, top1, C1, top1);
  if (s.D1 > 0) {
    if (s.Sita1 != 90) {
      if (g.A1.a != -1) {
        Line(L1, H3, C1 + g.A1.Y, top1 - g.A1.X);
        Arc(C1, top1 - R1, R1, 90 - g.A1.a, 90);
      }
    } else {
      // The top straight here runs from the end to the arc in one piece, which is why the separate
      // straight up to C1 is drawn for slants only.
      if (L1 - R1 > 0) Line(0, top1, L1 - R1, top1);
      if (R1 > 0) Arc(L1 - R1, top1 - R1, R1, 0, 90);
      Line(L1, H3, L1, top1 - R1);
    }
  }
  if (F2 > 0) {
    if (s.Sita2 != 90) {
      Line(L, F2, L - C2, F2);
      if (g.A3.a != -1) {
        Line(L - C2, F2, x3 + g.A3.Y, g.A3.X);
        Arc(x3, R3, R3, 270, 270 + g.A3.a);
      }
    } else {
      // The arc is placed from x3 + run2 and the wall from L - C2; these are the same point when L
      // equals L1 + L2 + L3.
      if (g.run2 - R3 > 0) Line(x3, 0, x3 + g.run2 - R3, 0);
      Line(L - C2, F2, L - C2, R3);
      if (R3 > 0) Arc(x3 + g.run2 - R3, R3, R3, 270, 360);
      Line(L - C2, F2, L, F2);
      if (!printed) Pic_TextCenter(x3 + g.run2 / 2, F2 - 30, Radiused_Width_Text(g.run2));
    }
  } else {
    Line(L, 0, x3, 0);
  }
  if (s.Sita2 != 90 && (F2 > 0 || s.D2 > 0)) Line(L, top2, L - C2, top2);
  if (s.D2 > 0) {
    if (s.Sita2 != 90) {
      if (g.A4.a != -1) {
        Line(x3, H3, L - C2 - g.A4.Y, top2 - g.A4.X);
        Arc(L - C2, top2 - R4, R4, 90, 90 + g.A4.a);
      }
    } else {
      if (L3 - R4 > 0) Line(x3 + R4, top2, L, top2);
      Line(x3, top2 - R4, x3, H3);
      if (R4 > 0) Arc(x3 + R4, top2 - R4, R4, 90, 180);
    }
  }
}

}  // namespace

namespace {
// One run of each sketch's plan: drawn by Wrap_Figure, or its values alone by Wrap_Figure_Sizes.
using Wrap_Finish = Figure_Worked (*)(const Wrap_Figure_Plan&);

Figure_Worked Hari_R_Run(const double (&v)[31], Wrap_Finish finish) {
  Hari_R_Sizes s;
  // The position in this list decides which value of v fills which field, and the slot list has to
  // follow it. The last value, v[30], is not read here.
  double* const fields[30] = {&s.W1, &s.H1, &s.W2, &s.H2, &s.W3, &s.H3, &s.L1, &s.L2, &s.L3, &s.L,
                              &s.F2, &s.F1, &s.D1, &s.D2, &s.R1, &s.A1, &s.R2, &s.A2, &s.R3, &s.A3,
                              &s.R4, &s.A4, &s.S1, &s.S2, &s.Sita1, &s.Sita2, &s.C1, &s.C2, &s.C3, &s.C4};
  for (std::size_t k = 0; k < 30; ++k) *fields[k] = v[k];
  Hari_R_Geometry g;
  try {
    g = Hari_R_Compute(s);
  } catch (const MathError&) {
    // A failed solve does not stop the sketch: it goes on with the entered sizes and a default
    // geometry.
    g = Hari_R_Geometry{};
  }
  std::vector<int16_t> slots(Hari_R_Slots.begin(), Hari_R_Slots.end());
  slots.insert(slots.end(), Hari_R_Derived_Slots.begin(), Hari_R_Derived_Slots.end());
  Wrap_Figure_Plan plan;
  plan.values.assign(v, v + 30);
  // The order must match the derived slots, radius before angle. The marker -1 is replaced by 0
  // only in the stored values; R_Outline still sees it in g.
  for (const Hari_Arc* a : {&g.T1, &g.B2, &g.B3, &g.T4}) {
    plan.values.push_back(a->r);
    plan.values.push_back(Stored_Angle(a->a));
  }
  plan.slots = slots;
  plan.extents = {s.H1 + s.F1, s.F2 + s.H2};
  plan.dx = 1000, plan.dy = 600;
  plan.third_bound = 650;
  // The callbacks hold s and g by reference, so the plan may be used only until this function
  // returns. The plan view has to come last, as it moves the origin.
  plan.draw = [&](const Wrap_Offsets& off) {
    R_Dimensions(s, off);
    if (Print_Mode == vb::Text_True) R_Printed_Straights(s, off);
    else R_Entry_Boxes(s, off);
    R_Outline(s, g);
    Setuzoku_Call(0, s.F1, 90, s.H1, 1);
    Setuzoku_Call(s.L, s.F2 + s.H2, 270, s.H2, 2);
    Byouga_Hari_R_Side(s.W1, s.H1, s.L1, s.L2, s.L, off, s.R2, s.R3, s.C2, s.C3);
  };
  plan.largest = {s.W1, s.H1, s.W2, s.H2};
  plan.legs = {{s.W1, s.H1}, {s.W2, s.H2}};
  plan.ends = {{s.W1, s.H1}, {s.W2, s.H2}};
  plan.area = [&] { return Hari_R_Area(s); };
  return finish(plan);
}

Figure_Worked Hari_Uchikaku_Run(const double (&v)[23], Wrap_Finish finish) {
  Hari_Uchikaku_Sizes s;
  // Filled by position like the fields of Hari_R_Run, here with 22 sizes; v[22] is not read.
  double* const fields[22] = {&s.W1, &s.H1, &s.W2, &s.H2, &s.W3, &s.H3, &s.L1, &s.L2, &s.L3, &s.L, &s.F2,
                              &s.F1, &s.D1, &s.D2, &s.R1, &s.R2, &s.R3, &s.R4, &s.C1, &s.C2, &s.Sita1, &s.Sita2};
  for (std::size_t k = 0; k < 22; ++k) *fields[k] = v[k];
  Hari_Uchikaku_Geometry g;
  try {
    g = Hari_Uchikaku_Compute(s);
  } catch (const MathError&) {
    g = Hari_Uchikaku_Geometry{};
  }
  std::vector<int16_t> slots(Hari_Uchikaku_Slots.begin(), Hari_Uchikaku_Slots.end());
  slots.insert(slots.end(), Hari_Uchikaku_Derived_Slots.begin(), Hari_Uchikaku_Derived_Slots.end());
  Wrap_Figure_Plan plan;
  plan.values.assign(v, v + 22);
  for (const Hari_Arc* a : {&g.A1, &g.A2, &g.A3, &g.A4}) plan.values.push_back(Stored_Angle(a->a));
  plan.slots = slots;
  plan.extents = {s.H1 + s.F1, s.F2 + s.H2};
  plan.dx = 1000, plan.dy = 600;
  plan.third_bound = 650;
  plan.draw = [&](const Wrap_Offsets& off) {
    Uchikaku_Dimensions(s, off);
    if (Print_Mode != vb::Text_True) Uchikaku_Entry_Boxes(s, g, off);
    Uchikaku_Outline(s, g);
    Setuzoku_Call(0, s.F1, 90, s.H1, 1);
    Setuzoku_Call(s.L, s.F2 + s.H2, 270, s.H2, 2);
    // The radii and shifts are passed as 0, which puts both fold lines exactly at the ends of the
    // middle section.
    Byouga_Hari_R_Side(s.W1, s.H1, s.L1, s.L2, s.L, off, 0, 0, 0, 0);
  };
  plan.seam_hint = true;
  plan.largest = {s.W1, s.H1, s.W2, s.H2};
  plan.legs = {{s.W1, s.H1}, {s.W2, s.H2}};
  plan.ends = {{s.W1, s.H1}, {s.W2, s.H2}};
  plan.area = [&] { return Hari_Uchikaku_Area(s); };
  return finish(plan);
}

}  // namespace

// Covers only the sizes handed in; the solved radii and angles are not part of it. The span stays
// valid because the array is a namespace constant.
std::span<const int16_t> Hari_R_Handed_Slots() { return Hari_R_Slots; }
std::span<const int16_t> Hari_Uchikaku_Handed_Slots() { return Hari_Uchikaku_Slots; }

// Drawing and the values-only call go through the same run, so both work from the same solved
// geometry.
Figure_Worked Byouga_Hari_R(double (&v)[31]) { return Hari_R_Run(v, Wrap_Figure); }
Figure_Worked Hari_R_Figure_Sizes(const double (&v)[31]) { return Hari_R_Run(v, Wrap_Figure_Sizes); }
Figure_Worked Byouga_Hari_Uchikaku(double (&v)[23]) { return Hari_Uchikaku_Run(v, Wrap_Figure); }
Figure_Worked Hari_Uchikaku_Figure_Sizes(const double (&v)[23]) { return Hari_Uchikaku_Run(v, Wrap_Figure_Sizes); }

}  // namespace mrx6
