/*
 * Works out and draws the plan of a two-leg elbow branch and feeds its heel lengths and sheet
 * areas to the shared results. Branch_RR_Compute turns sizes and direction words into points and
 * straights without touching shared state; RR_Work_Out adds origin, scale, distance bands, frames
 * and offsets, which live largely in globals read by the drawing helpers. The full figure repeats
 * that work-out, then draws dimensions, outlines and labels, and adds a side view on the entry
 * form when a leg turns. The areas come last, because they read the top/bottom values settled
 * during the work-out.
 */
#include "mrx6/figures/branch/rr_figure.h"

#include <cmath>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/branch/frame.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace rr_sketch {

bool Turned_Direction(std::string_view tate) { return tate == "立上げ" || tate == "立下げ"; }
// Codes 0 and 1 are choices of corner, not lengths, so they must not be subtracted as a radius.
// That is why Inner_Straight returns 0 for them and F - code otherwise: F = 150 with code 100
// leaves a straight of 50.
bool Square_Or_Diagonal(double code) { return code == 0 || code == 1; }
// A straight of the inner side: nothing for a square or diagonal corner.
double Inner_Straight(double F, double code) { return Square_Or_Diagonal(code) ? 0 : F - code; }
// Gives the sign of a - b as -1, 0 or 1. The turned outlines use it to tell whether the end is
// narrower than, as wide as or wider than its share of the main duct: 300 against 400 gives -1.
int Compare(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

}  // namespace rr_sketch

Branch_RR_Geometry Branch_RR_Compute(const Branch_RR_Sizes& s, std::string_view tate, std::string_view lr2) {
  using rr_sketch::Inner_Straight;
  using rr_sketch::Square_Or_Diagonal;
  Branch_RR_Geometry g;
  // For one leg, plane and turned exclude each other. "横" puts both legs in the plane whatever lr2
  // says; with a turning direction, lr2 names the leg that stays in the plane and the other one
  // turns. The later branches, here and in the drawing helpers, rely on these four flags instead
  // of testing the words again.
  const bool turned = rr_sketch::Turned_Direction(tate), flat = tate == "横";
  g.up = tate == "立上げ";
  g.leg1_plane = flat || lr2 == "左";
  g.leg1_turned = turned && lr2 == "右";
  g.leg2_plane = flat || lr2 == "右";
  g.leg2_turned = turned && lr2 == "左";

  g.Li1 = Inner_Straight(s.F1, s.R1);
  g.Li1b = Inner_Straight(s.F2, s.R1);
  g.Li2 = Inner_Straight(s.F3, s.R3);
  g.Li2b = Inner_Straight(s.F4, s.R3);
  // The heel straights are what is left of the outer wall after taking off the heel radius at both
  // ends of the arc. In the plane, W2 = 300, F1 = 150 and R2 = 200 give Lh1 = 250, and S1 = 400
  // with F2 = 150 gives Lh1b = 350. A turned leg bends in the height, so H2 and H1 take the places
  // of W2 and S1.
  if (g.leg1_plane) {
    g.Lh1 = s.W2 + s.F1 - s.R2;
    g.Lh1b = s.S1 + s.F2 - s.R2;
  } else if (g.leg1_turned) {
    g.Lh1 = s.H2 + s.F1 - s.R2;
    g.Lh1b = s.H1 + s.F2 - s.R2;
  }
  if (g.leg2_plane) {
    g.Lh2 = s.F3 + s.W3 - s.R4;
    g.Lh2b = s.F4 + s.S2 - s.R4;
  } else if (g.leg2_turned) {
    g.Lh2 = s.F3 + s.H3 - s.R4;
    g.Lh2b = s.H1 + s.F4 - s.R4;
  }

  // Leg 1. A straight that comes out negative leaves the points that hang on it at (0, 0).
  g.a0 = {0, 0};
  g.a1 = g.Li1 > 0 ? Figure_Point{0, g.Li1} : Figure_Point{0, 0};
  g.b0 = {s.S1, 0};
  // Both walls must finish on the end plane x = -F2. With F1 = F2 = 150, R1 = 100, W2 = 300, S1 =
  // 400 and R2 = 200, the inner side runs a1 (0, 50), a2 (-100, 150), a4 (-150, 150) and the heel
  // b1 (400, 250), b2 (200, 450), b3 (-150, 450). The opening from a4 to b3 is then 300, which is
  // W2.
  if (g.leg1_plane) {
    if (s.R1 > 1)
      g.a2 = {-s.R1, s.F1};
    else if (Square_Or_Diagonal(s.R1))
      g.a2 = {-s.F2, s.F1};
    g.a3 = {0, s.F1};
    if (g.Li1b > 0)
      g.a4 = {g.a2.x - g.Li1b, s.F1};
    else if (g.Li1b == 0)
      g.a4 = g.a2;
    // Zero is accepted here: the heel arc then starts right at the main end, as with R2 = W2 + F1,
    // and b1 falls on b0.
    if (g.Lh1 >= 0) g.b1 = {s.S1, g.Lh1};
    g.b2 = {s.S1 - s.R2, s.W2 + s.F1};
    if (g.Lh1b > 0)
      g.b3 = {g.b2.x - g.Lh1b, g.b2.y};
    else if (g.Lh1b == 0)
      g.b3 = g.b2;
  } else if (g.leg1_turned) {
    // The turned end is seen from the front as a rectangle W2 wide and H2 high, with its right
    // side on the dividing line x = S1. Any difference in width therefore shows on the left: S1 =
    // 400 and W2 = 500 put c0 at x = -100, and W2 = 300 puts it at x = 100.
    g.c0 = {s.S1 - s.W2, s.F1};
    g.c1 = {s.S1 - s.W2, s.F1 + s.H2};
    g.c2 = {s.S1, s.F1 + s.H2};
    g.c3 = {s.S1, s.F1};
    g.k1 = Size_Ratio(std::fabs(s.W2 - s.S1), s.R1);
    g.k2 = Size_Ratio(std::fabs(s.W2 - s.S1), s.R2);
  }

  // Leg 2, the mirror about the main duct.
  g.d0 = {s.W1, 0};
  g.d1 = g.Li2 > 0 ? Figure_Point{s.W1, g.Li2} : Figure_Point{s.W1, 0};
  // Leg 2 starts from the same dividing point as leg 1, so its heel is placed from S1 while its
  // inner side is placed from W1. The two meet the end plane at S1 + S2 + F4 and W1 + F4, which
  // agree only if S1 + S2 equals W1; nothing here enforces that.
  if (g.leg2_plane) {
    if (s.R3 > 1)
      g.d2 = {s.W1 + s.R3, s.F3};
    else if (Square_Or_Diagonal(s.R3))
      g.d2 = {s.W1 + s.F4, s.F3};
    g.d3 = {s.W1, s.F3};
    if (g.Li2b > 0)
      g.d4 = {g.d2.x + g.Li2b, s.F3};
    else if (g.Li2b == 0)
      g.d4 = g.d2;
    if (g.Lh2 >= 0) g.e1 = {s.S1, g.Lh2};
    g.e2 = {s.S1 + s.R4, s.F3 + s.W3};
    if (g.Lh2b > 0)
      g.e3 = {g.e2.x + g.Lh2b, g.e2.y};
    else if (g.Lh2b == 0)
      g.e3 = g.e2;
  } else if (g.leg2_turned) {
    g.g0 = {s.W1 - s.S2 + s.W3, s.F3};
    g.g1 = {s.W1 - s.S2 + s.W3, s.F3 + s.H3};
    g.g2 = {s.S1, s.F3 + s.H3};
    g.g3 = {s.S1, s.F3};
    g.k3 = Size_Ratio(std::fabs(s.W3 - s.S2), s.R3);
    g.k4 = Size_Ratio(std::fabs(s.W3 - s.S2), s.R4);
  }
  return g;
}

// Adds the two straights to a quarter circle of the heel radius. For leg 1 with S1 = 400, F2 =
// 150, R2 = 200, W2 = 300 and F1 = 150 this is 350 + 314.16 + 250 = 914.16 mm. The widths are used
// even for a turned leg, so these straights can differ from the Lh values in the geometry.
std::array<double, 2> Branch_RR_Heel_Lengths(const Branch_RR_Sizes& s) {
  return {(s.S1 + s.F2 - s.R2) + PI * s.R2 / 2 + (s.W2 + s.F1 - s.R2),
          (s.F4 + s.S2 - s.R4) + PI * s.R4 / 2 + (s.F3 + s.W3 - s.R4)};
}

namespace rr_sketch {

// The run of a leg for its sheet area: along the middle of a radiused heel, else along the longer side
// with half the other.
double Leg_Run(double u, double v, double F_near, double F_end, double R) {
  // Take u = 300, v = 400 and both F at 150. A radiused heel gives 350 + 300 = 650. With R = 0 the
  // sides are 450 and 550, so the last line applies and gives 400 + 300 + 150 = 850. On a tie u
  // counts as the longer side.
  if (R > 0) return (u + v) / 2 + F_near + F_end;
  if (u + F_near >= v + F_end) return u + F_near + F_end + v / 2;
  return v + F_end + F_near + u / 2;
}

}  // namespace rr_sketch

// The second factor is the mean of the perimeters at the two ends of the leg, 2(S1 + H1) and 2(W2
// + H2). A run of 650 with S1 = 400, W2 = 300 and both heights 250 gives 650 * 1200 / 1000000 =
// 0.78; an entered t1 of 100 lengthens the run by 50 and gives 0.84.
double Branch_RR_Leg1_Area(const Branch_RR_Sizes& s, double t1) {
  const double run = rr_sketch::Leg_Run(s.W2, s.S1, s.F1, s.F2, s.R2);
  return (run + t1 / 2) * (s.W2 + s.S1 + s.H1 + s.H2) / 1000000;
}

double Branch_RR_Leg2_Area(const Branch_RR_Sizes& s, std::string_view tate, double t3) {
  // A leg 2 measured on its heights whenever some leg turns, whichever it is.
  const bool turned = rr_sketch::Turned_Direction(tate);
  const double u = turned ? s.H3 : s.W3, v = turned ? s.H1 : s.S2;
  const double run = rr_sketch::Leg_Run(u, v, s.F3, s.F4, s.R4);
  return (run + t3 / 2) * (s.W3 + s.S2 + s.H1 + s.H3) / 1000000;
}

// Li and Lo are the inner and heel straights along the main duct, already worked out by
// Branch_RR_Compute for the turned leg. They have to come from the same sizes as s, otherwise the
// arcs from p2 to p3 and from q2 to q3 do not join the straights.
Elbow_Side_View Branch_RR_Side_View(bool up, bool leg2, const Branch_RR_Sizes& s, double Li, double Lo, double D,
                                    double T) {
  const double H1 = s.H1, Hn = leg2 ? s.H3 : s.H2, Fa = leg2 ? s.F3 : s.F1, Fb = leg2 ? s.F4 : s.F2;
  const double Ri = leg2 ? s.R3 : s.R1, Ro = leg2 ? s.R4 : s.R2;
  Elbow_Side_View v;
  v.up = up;
  v.H1 = H1, v.Hn = Hn, v.Ri = Ri, v.Ro = Ro, v.D = D, v.T = T;
  v.rise_box = Size_Box(leg2 ? Sym::F4 : Sym::F2);
  v.inner_box = Size_Box(leg2 ? Sym::R3 : Sym::R1);
  v.heel_box = Size_Box(leg2 ? Sym::R4 : Sym::R2);
  v.end = leg2 ? 3 : 2;
  // Going up, the main duct lies at x = Fb .. Fb + H1 and the leg's end plane on x = 0; going down, the
  // main duct lies at 0 .. H1 and the end plane on Fb + H1.
  const double xi = up ? Fb : H1, xh = up ? Fb + H1 : 0, xe = up ? 0 : Fb + H1, d = up ? -1 : 1;
  // With Fb = 150 and H1 = 250, going up gives the inner side at x = 150, the heel at 400, the end
  // plane at 0 and a bend towards smaller x. Going down gives 250, 0 and 400 with a bend towards
  // larger x. The points below are therefore written once for both directions.
  v.p1 = {xi, 0};
  v.p2 = {xi, Li};
  if (Ri > 1)
    v.p3 = {xi + d * Ri, Fa};
  else if (rr_sketch::Square_Or_Diagonal(Ri))
    v.p3 = {xe, Fa};
  v.p4 = {xe, Fa};
  v.pc = {xi, Fa};
  v.q1 = {xh, 0};
  v.q2 = {xh, Lo};
  v.q3 = {xh + d * Ro, Fa + Hn};
  v.q4 = {xe, Fa + Hn};
  return v;
}

// Moves the shared origin beside the plan and leaves it there, so it has to run after everything
// that belongs to the plan. Muki_LR2 names the leg in the plane, hence "左" shows leg 2 and "右" leg
// 1; with any other value nothing is drawn.
void Byouga_2Mata_RR_Side(const Branch_RR_Sizes& s, double Li1, double Lh1, double Li2, double Lh2, double D,
                          double T) {
  const bool leg2 = Muki_LR2 == "左", leg1 = Muki_LR2 == "右";
  if (leg2) Figure_Origin_X = Input_F->Pic1.Width - 3400;
  if (leg1) Figure_Origin_X = Input_F->Pic1.Width - 3000;
  Figure_Origin_Y = Figure_Base_Y - 650;
  if (!leg1 && !leg2) return;
  const bool up = Muki_Tate == "立上げ";
  const Elbow_Side_View v =
      leg2 ? Branch_RR_Side_View(up, true, s, Li2, Lh2, D, T) : Branch_RR_Side_View(up, false, s, Li1, Lh1, D, T);
  Draw_Elbow_Side(v);
  const double Fb = leg2 ? s.F4 : s.F2;
  Pic_NumLabel(up ? Fb + s.H1 / 2 : s.H1 / 2, 35, leg2 ? 7 : 6);
}

namespace rr_sketch {

// The entries follow the order of As_Args, S1 first and R4 last, and both lists go to Sizes_Worked
// together. A change of order in one needs the same change in the other.
constexpr std::array<int16_t, 16> RR_Slots = {28, 29, 0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 16, 17, 18, 19};
// Distance bands by the governing size: in the plane, and with a turned leg.
constexpr Branch_Band_Row RR_Flat_Bands[] = {
    {300, 70, 20}, {500, 75, 20}, {650, 90, 30}, {800, 100, 30}, {1200, 140, 40}, {1500, 170, 40}, {0, 200, 45},
};
// Up to the 1500 row the middle figures are larger than in the plane table, for example 160
// against 140 in the 1200 row; the last row and the third figures are the same in both.
constexpr Branch_Band_Row RR_Turned_Bands[] = {
    {300, 75, 20}, {500, 85, 20}, {650, 110, 30}, {800, 140, 30}, {1200, 160, 40}, {1500, 180, 40}, {0, 200, 45},
};

// True for the print sheet, false for the entry form. Besides the distances, it decides what is
// left out: the sheet gets no radius boxes and no side view, and the form's top/bottom controls
// are neither read nor hidden.
bool Sheet() { return Print_Mode == vb::Text_True; }
// In the calls below, `a` is 270 for spans along the main end, 180 on the left, 0 on the right and
// 90 above a turned end; `o` is a multiple of the band distance D, or 0.
void Dim(int sym, int16_t kind, Figure_Point p, Figure_Point q, int16_t sign, double a, double o, double t) {
  Pic_DimPair(Size_Box(sym), kind, p.x, p.y, q.x, q.y, sign, a, o, t);
}
void Line(Figure_Point p, Figure_Point q) { Pic_Line(p.x, p.y, q.x, q.y, 2); }

// Also draws W1, S1 and S2, which belong to the main end and not to leg 1, so Leg2_Dimensions must
// not repeat them. S1 and S2 stand at D and W1 further out: D = 100 puts it at 200 on the form and
// 230 on the sheet.
void Leg1_Dimensions(const Branch_RR_Sizes& s, const Branch_RR_Geometry& g, Branch_Bands bd) {
  const double D = bd.D, T = bd.T;
  const bool sheet = Sheet();
  const double w1_line = sheet ? 2.3 * D : 2 * D;
  const Figure_Point main_end{s.W1, 0}, split_end{s.S1 + s.S2, 0};
  if (g.leg1_plane && sheet) {
    Dim(Sym::W1, Dim_Pair, g.a0, main_end, 0, 270, w1_line, T);
    Dim(Sym::W2, Dim_Pair, g.a4, g.b3, 1, 180, D, 20);
    Dim(Sym::S1, Dim_One, g.a0, g.b0, No_Sign, 270, D, T - 10);
    Dim(Sym::S2, Dim_One, g.b0, split_end, No_Sign, 270, D, T - 10);
    Dim(Sym::F2, Dim_One, g.a0, {g.a4.x - 20, 0}, No_Sign, 270, 2.3 * D, T);
    Dim(Sym::F1, Dim_One, g.a4, {g.a4.x, -20}, No_Sign, 180, D, T);
    return;
  }
  Dim(Sym::W1, Dim_Pair, g.a0, main_end, 0, 270, w1_line, T);
  Dim(Sym::S1, Dim_One, g.a0, g.b0, No_Sign, 270, D, T - 10);
  Dim(Sym::S2, Dim_One, g.b0, split_end, No_Sign, 270, D, T - 10);
  if (g.leg1_plane) {
    Dim(Sym::W2, Dim_Pair, g.a4, g.b3, 1, 180, D, T);
    Dim(Sym::F2, Dim_One, g.a0, {g.a4.x - 20, 0}, No_Sign, 270, 2 * D, T);
    Dim(Sym::F1, Dim_One, g.a4, {g.a4.x, -20}, No_Sign, 180, D, T);
    // Only the entry form gets here, since the sheet has returned above. The offsets of the radius
    // boxes are in model mm, so they are chosen by the size that governs the scale.
    const float sz = Scale_BaseSize;
    if (sz <= 300)
      Pic_SizeBox(Size_Box(Sym::R1), g.a2.x - 120, g.a1.y, "左");
    else if (sz <= 1000)
      Pic_SizeBox(Size_Box(Sym::R1), g.a2.x - 100, g.a1.y + 50, "左");
    else
      Pic_SizeBox(Size_Box(Sym::R1), g.a2.x, g.a1.y + 50, "左");
    if (s.R2 > 20)
      Pic_SizeBox(Size_Box(Sym::R2), g.b2.x, g.b2.y, "上");
    else
      Pic_SizeBox(Size_Box(Sym::R2), g.b3.x, g.b2.y, "上");
  } else if (g.leg1_turned) {
    // The end's height and the near side's distance stand on the outer of the leg's two sides.
    const bool wide = s.W2 >= s.S1;
    // The left side is the smaller of 0 and S1 - W2. With S1 = 400, a W2 of 500 puts the
    // dimensions at x = -100, on the end itself; a W2 of 300 would put the end at x = 100, inside
    // the duct, so they stay on the duct's side at x = 0.
    const Figure_Point top = wide ? g.c1 : Figure_Point{0, s.F1 + s.H2}, low = wide ? g.c0 : Figure_Point{0, s.F1};
    Dim(Sym::W2, Dim_One, g.c1, g.c2, No_Sign, 90, sheet ? D : 0, T);
    Dim(Sym::H2, Dim_One, top, low, No_Sign, 180, D, T);
    Dim(Sym::F1, Dim_One, low, {low.x, -20}, No_Sign, 180, D, T);
  }
}

void Leg2_Dimensions(const Branch_RR_Sizes& s, const Branch_RR_Geometry& g, Branch_Bands bd) {
  const double D = bd.D, T = bd.T;
  const bool sheet = Sheet();
  if (g.leg2_plane) {
    Dim(Sym::W3, Dim_Pair, g.d4, g.e3, 2, 0, D, T);
    Dim(Sym::F4, Dim_One, g.d0, {g.d4.x + 20, 0}, No_Sign, 270, sheet ? 2.3 * D : 2 * D, T);
    Dim(Sym::F3, Dim_One, g.d4, {g.d4.x, -20}, No_Sign, 0, D, T);
    if (sheet) return;
    const float sz = Scale_BaseSize;
    if (sz <= 300)
      Pic_SizeBox(Size_Box(Sym::R3), s.W1 + 10, g.d1.y, "右");
    else if (sz <= 1000)
      Pic_SizeBox(Size_Box(Sym::R3), s.W1 + 30, g.d1.y + 50, "右");
    else
      Pic_SizeBox(Size_Box(Sym::R3), s.W1 + 50, g.d1.y + 50, "右");
    if (s.R4 > 20)
      Pic_SizeBox(Size_Box(Sym::R4), sz <= 800 ? g.e2.x - 100 : g.e2.x - 200, g.e2.y, "上");
    else
      Pic_SizeBox(Size_Box(Sym::R4), g.e3.x - 200, g.e3.y, "上");
  } else if (g.leg2_turned) {
    const bool wide = s.W3 >= s.S2;
    // The mirror of leg 1: with W1 = 800 and S2 = 400, a W3 of 500 moves the dimensions out to x =
    // 900, while a W3 of 300 leaves them on the duct's side at x = 800.
    const Figure_Point top = wide ? g.g1 : Figure_Point{s.W1, s.F3 + s.H3},
                       low = wide ? g.g0 : Figure_Point{s.W1, s.F3};
    Dim(Sym::W3, Dim_One, g.g1, g.g2, No_Sign, 90, sheet ? D : 0, T);
    Dim(Sym::H3, Dim_One, top, low, No_Sign, 0, D, T);
    Dim(Sym::F3, Dim_One, low, {low.x, -20}, No_Sign, 0, D, T);
  }
}

void Leg1_Outline(const Branch_RR_Sizes& s, const Branch_RR_Geometry& g) {
  const Figure_Point mark{s.S1, -20};
  if (g.leg1_plane) {
    // Code 1 replaces the whole inner side with the one diagonal from a0 to a4, so the two
    // straights are left out.
    if (s.R1 != 1) {
      Line(g.a0, g.a1);
      Line(g.a2, g.a4);
    }
    if (s.R1 > 1)
      Pic_Circle(-s.R1, g.a1.y, s.R1, 0, 90, 1, 2);
    else if (s.R1 == 1)
      Line(g.a0, g.a4);
    else if (s.R1 == 0) {
      // For a square corner Li1 is 0 and a1 lies on the main end, so this line is the full side up
      // to the corner a3, and the next one runs from there to the end plane.
      Line(g.a1, g.a3);
      Line(g.a3, g.a2);
    }
    Line(g.b0, g.b1);
    Line(g.b2, g.b3);
    // The centre lies R2 to the left of the dividing line at the height of b1. With S1 = 400, R2 =
    // 200 and Lh1 = 250 it is (200, 250), so the quarter arc joins b1 (400, 250) to b2 (200, 450).
    Pic_Circle(s.S1 - s.R2, g.b1.y, s.R2, 0, 90, 1, 2);
    Line(g.b0, mark);
  } else if (g.leg1_turned) {
    Line(g.b0, mark);
    Line(g.a0, g.a1);
    Turned_Leg_Plan t;
    t.up = g.up;
    t.code = s.R1;
    t.cmp = Compare(s.W2, s.S1);
    t.a0 = g.a0, t.a1 = g.a1, t.b0 = g.b0;
    t.c0 = g.c0, t.c1 = g.c1, t.c2 = g.c2, t.c3 = g.c3;
    t.ic = {g.c0.x, g.a1.y};
    t.hc = {g.c0.x, g.Lh1};
    t.h = {0, g.Lh1};
    t.m = {g.c0.x / 2, s.F1};
    // The sideways step between the duct's side x = 0 and the end's left side c0.x: 100 for W2 =
    // 500 and S1 = 400, and 0 when they are equal, where cmp is 0 too. Point m lies halfway across
    // this step at the height F1.
    t.r = std::fabs(s.W2 - s.S1);
    t.k_inner = g.k1, t.k_heel = g.k2;
    // The dividing wall above the end runs on to where leg 2's heel leaves it.
    t.wall_to = Figure_Point{s.S1, g.e1.y};
    Draw_Turned_Leg(t);
  }
}

void Leg2_Outline(const Branch_RR_Sizes& s, const Branch_RR_Geometry& g) {
  const Figure_Point split{s.S1, 0}, mark{s.S1, -20};
  if (g.leg2_plane) {
    if (s.R3 != 1) {
      Line(g.d0, g.d1);
      Line(g.d2, g.d4);
    }
    Line(split, g.e1);
    Line(g.e2, g.e3);
    Line(split, mark);
    if (s.R3 > 0 && s.R3 != 1)
      Pic_Circle(s.W1 + s.R3, g.d1.y, s.R3, 90, 180, 1, 2);
    else if (s.R3 == 1)
      Line(g.d0, g.d4);
    else if (s.R3 == 0) {
      Line(g.d1, g.d3);
      Line(g.d3, g.d2);
    }
    Pic_Circle(s.S1 + s.R4, g.e1.y, s.R4, 90, 180, 1, 2);
  } else if (g.leg2_turned) {
    Line(split, mark);
    Line(g.d0, g.d1);
    Turned_Leg_Plan t;
    t.up = g.up;
    t.mirrored = true;
    t.code = s.R3;
    t.cmp = Compare(s.W3, s.S2);
    t.a0 = g.d0, t.a1 = g.d1, t.b0 = split;
    t.c0 = g.g0, t.c1 = g.g1, t.c2 = g.g2, t.c3 = g.g3;
    t.ic = {g.g0.x, g.d1.y};
    t.hc = {g.g0.x, g.Lh2};
    t.h = {s.W1, g.Lh2};
    t.m = {(s.W1 + g.g0.x) / 2, s.F3};
    t.r = std::fabs(s.W3 - s.S2);
    t.k_inner = g.k3, t.k_heel = g.k4;
    // Leg 1 is in the plane whenever leg 2 turns, so b1 holds the top of leg 1's heel straight, or
    // stays at height 0 if that straight came out negative. Leg1_Outline uses e1 in the same way.
    t.wall_to = Figure_Point{s.S1, g.b1.y};
    t.to_b0 = false;
    Draw_Turned_Leg(t);
  }
}

// Connection symbols go only to end 1 and to ends lying in the plane. A turned end is a rectangle
// in this view and gets just its number, placed from that rectangle's upper outer corner.
void Ends_Labels(const Branch_RR_Sizes& s, const Branch_RR_Geometry& g, Branch_Bands bd) {
  const double D = bd.D;
  const float sz = Scale_BaseSize;
  Setuzoku_Call(s.W1, 0, 180, s.W1, 1);
  if (g.leg1_plane) Setuzoku_Call(g.a4.x, g.a4.y, 90, s.W2, 2);
  if (g.leg2_plane) Setuzoku_Call(g.e3.x, g.e3.y, 270, s.W3, 3);

  Pic_SetuNum(1, sz <= 300 ? s.W1 + 70 : s.W1, 0, 270, 3 * D);
  if (Turned_Direction(Muki_Tate) && sz <= 500) Pic_SetuNum(1, s.W1 + 100, 0, 270, 3 * D);
  if (g.leg1_plane) {
    if (sz <= 550)
      Pic_SetuNum(2, g.b3.x, g.b3.y + 50, 180, 100);
    else if (sz <= 800)
      Pic_SetuNum(2, g.b3.x - 150, g.b3.y + 80, 180, 0);
    else
      Pic_SetuNum(2, g.b3.x - 100, g.b3.y + 80, 180, 120);
  } else if (g.leg1_turned) {
    Pic_SetuNum(2, g.c1.x - 100, g.c1.y + 50, 180, 0);
  }
  if (g.leg2_plane) {
    const double dx = sz <= 550 ? 100 : sz <= 800 ? 150 : 250, dy = sz <= 550 ? 20 : 80;
    Pic_SetuNum(3, g.e3.x + dx, g.e3.y + dy, 0, 0);
  } else if (g.leg2_turned) {
    Pic_SetuNum(3, g.g1.x + 100, g.g1.y + 50, 0, 0);
  }

  if (Muki_LR2 == "左" || Muki_LR2 == "右") {
    Pic_NumLabel(s.S1 / 2, 35, 1);
    Pic_NumLabel((s.S1 + s.W1) / 2, 35, 2);
  }
}

// The frame of each leg in the plane; a turned leg's frame hidden on the entry form.
void Frames(const Branch_RR_Geometry& g, Branch_Bands bd) {
  // Frames are numbered by end, not by leg: leg 1 uses frame 1 and leg 2 frame 3, which are
  // entries 0 and 2 of the zero-based F_Tenchi. The same indices hold for Tenchi_Values and
  // Print_Tenchi_Texts, while Tenchi_Top and Tenchi_Bottom in Offsets go by leg, 0 and 1.
  const double D = bd.D;
  const float sz = Scale_BaseSize;
  const double frame_d = sz <= 300 ? D : sz <= 650 ? 1.8 * D : 2.5 * D;
  if (g.leg1_plane) {
    const double x = sz <= 300 ? g.b3.x : sz <= 650 ? g.b3.x - D : g.b3.x - 2 * D;
    Pic_TenchiFrame(1, g.a4.x - 2 * D, g.a4.y, x, g.b3.y, 90, frame_d, "上");
  } else if (!Sheet()) {
    // A turned leg takes no top/bottom setting: its offsets follow from its end's width.
    Input_F->F_Tenchi[0].Visible = false;
  }
  if (g.leg2_plane)
    Pic_TenchiFrame(3, g.d4.x, g.d4.y, g.e3.x, g.e3.y, 90, frame_d, "上");
  else if (!Sheet())
    Input_F->F_Tenchi[2].Visible = false;
}

void Print_Texts(const Branch_RR_Sizes& s, const Branch_RR_Geometry& g) {
  const std::string turn_text = Muki_Tate == "立下げ" ? "ｴﾙﾎﾞ立下げ" : "ｴﾙﾎﾞ立上げ";
  Branch_Print_End(1, s.W1 + 100, 0, 270, 50);
  if (g.leg1_plane) {
    Branch_Print_End(2, g.b3.x - 100, g.b3.y + 100, 90, 50);
  } else if (g.leg1_turned) {
    Branch_Print_End(2, g.c1.x - 100, g.c1.y + 100, 90, 50);
    // The plan has no dimension for F2 when leg 1 turns, and the side view is not drawn on the
    // sheet, so the value is printed as text under the turn direction. F4 is handled likewise for
    // leg 2.
    Pic_TextXY(turn_text + "\r" + vb::Str(s.F2), 0, 0);
  }
  if (g.leg2_plane) {
    Branch_Print_End(3, g.e3.x + 100, g.e3.y + 100, 90, 50);
  } else if (g.leg2_turned) {
    Branch_Print_End(3, g.g1.x + 100, g.g1.y + 100, 90, 50);
    const double w = Print_F->Pic1.Width;
    Pic_TextXY(turn_text, w - 1200, 0);
    Pic_TextXY(vb::Str(s.F4), w - 1100, 200);
  }
  // a4 and d4 are set only for a leg in the plane; a turned leg has to take its text position from
  // the dividing point instead.
  const Figure_Point p = g.leg1_turned ? g.b0 : g.a4;
  Print_Text(Print_Tenchi_Texts[0], p.x - 100, s.W2 / 2 + p.y, 0, 0);
  const Figure_Point q = g.leg2_turned ? Figure_Point{s.S1, 0} : g.d4;
  Print_Text(Print_Tenchi_Texts[2], q.x - 150, s.W3 / 2 + q.y, 180, 50);
}

// The top/bottom offsets: a leg in the plane from its frame; a turned leg rises by its end's width
// beyond its share.
void Offsets(const Branch_RR_Sizes& s, const Branch_RR_Geometry& g) {
  // The order counts: old offsets are cleared, defaults are set for plane legs whose height
  // changes, the form is read, and only then are the offsets worked out. For a turned leg the top
  // offset is signed: W2 = 500 against S1 = 400 gives 100, and W2 = 300 gives -100.
  Tenchi_Clear();
  if (g.leg1_plane && s.H1 != s.H2) Tenchi_Default(1);
  if (g.leg2_plane && s.H1 != s.H3) Tenchi_Default(3);
  if (!Sheet()) Tenchi_Read();
  if (g.leg1_plane) {
    Tenchi_Offset(1, 1, s.H1, s.H2);
  } else if (g.leg1_turned) {
    Tenchi_Top[0] = s.W2 - s.S1;
    Tenchi_Bottom[0] = 0;
  }
  if (g.leg2_plane) {
    Tenchi_Offset(2, 3, s.H1, s.H3);
  } else if (g.leg2_turned) {
    Tenchi_Top[1] = s.W3 - s.S2;
    Tenchi_Bottom[1] = 0;
  }
}

}  // namespace rr_sketch

namespace {
// The single definition of the argument order. From and As_Args both use it, so a list converted
// to sizes and back keeps its positions.
constexpr Size_Order<Branch_RR_Sizes, 16> Branch_RR_Order = {&Branch_RR_Sizes::S1, &Branch_RR_Sizes::S2,
    &Branch_RR_Sizes::W1, &Branch_RR_Sizes::H1, &Branch_RR_Sizes::W2, &Branch_RR_Sizes::H2, &Branch_RR_Sizes::W3,
    &Branch_RR_Sizes::H3, &Branch_RR_Sizes::F1, &Branch_RR_Sizes::F2, &Branch_RR_Sizes::F3, &Branch_RR_Sizes::F4,
    &Branch_RR_Sizes::R1, &Branch_RR_Sizes::R2, &Branch_RR_Sizes::R3, &Branch_RR_Sizes::R4};
}  // namespace

Branch_RR_Sizes Branch_RR_Sizes::From(std::span<const double> args) { return Sizes_From(Branch_RR_Order, args); }
std::array<double, 16> Branch_RR_Sizes::As_Args() const { return Sizes_As_Args(*this, Branch_RR_Order); }

namespace {

// One run of the figure: the points, the distance bands of its size and whether a leg is turned.
struct RR_Run {
  Branch_RR_Geometry g;
  Branch_Bands bd;
  bool turned = false;
};

// What the figure works out before it draws anything: the size block, the 天地 frames the sizes show
// and their default, the heel lengths and the largest sizes. The frames stand on the sketch's scale
// and origin, which are set here for the drawing too.
RR_Run RR_Work_Out(const Branch_RR_Sizes& s, Figure_Worked& item) {
  namespace k = rr_sketch;
  RR_Run run;
  const std::array<double, 16> values = s.As_Args();
  item = Sizes_Worked(k::RR_Slots, values);
  run.g = Branch_RR_Compute(s, Muki_Tate, Muki_LR2);
  const Branch_RR_Geometry& g = run.g;

  const bool flat = Muki_Tate == "横", turned = run.turned = k::Turned_Direction(Muki_Tate);
  // Origin and scale are globals that Frames and the later drawing depend on, so both are settled
  // before the first frame is placed. A turning direction with a Muki_LR2 other than "左" or "右"
  // leaves the origin as it was and the base size at 0.
  if (Print_Mode == vb::Text_True) {
    Figure_Origin(0);
  } else if (flat) {
    Figure_Origin_X = Figure_Base_X + 1700;
    Figure_Origin_Y = Figure_Base_Y - 450;
  } else if (turned && Muki_LR2 == "左") {
    Figure_Origin_X = Figure_Base_X + 400;
    Figure_Origin_Y = Figure_Base_Y - 650;
  } else if (turned && Muki_LR2 == "右") {
    Figure_Origin_X = Figure_Base_X - 100;
    Figure_Origin_Y = Figure_Base_Y - 650;
  }
  float base = 0;
  if (flat)
    base = Scale_Base_Of({s.W1, s.W2 + s.F1, s.F3 + s.W3});
  else if (turned && Muki_LR2 == "左")
    base = Scale_Base_Of({s.W1, s.W2 + s.F1, (s.F3 + s.H3) / 2});
  else if (turned && Muki_LR2 == "右")
    base = Scale_Base_Of({s.W1, s.H2 + s.F1, (s.F3 + s.H3) / 2});
  // Stored before the bands are picked, because Branch_Band, Frames, the dimensions and the labels
  // all choose their distances from this one value.
  Scale_BaseSize = base;
  if (flat) run.bd = Branch_Band(Scale_BaseSize, k::RR_Flat_Bands);
  if (turned) run.bd = Branch_Band(Scale_BaseSize, k::RR_Turned_Bands);

  k::Frames(g, run.bd);
  k::Offsets(s, g);

  // The callers size the list on a first pass; a figure run from elsewhere must not write past it.
  if (Item_Length.size() < 2) Item_Length.resize(2);
  const std::array<double, 2> heels = Branch_RR_Heel_Lengths(s);
  Item_Length[0] = heels[0];
  Item_Length[1] = heels[1];
  Branch_Size_Lists({s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3});
  return run;
}

}  // namespace

// Draws no outline or dimension but is not free of effects: it sets the origin, the scale, the
// frames, the offsets, Item_Length and the size lists just as the full figure does.
Figure_Worked Branch_RR_Figure_Sizes(const Branch_RR_Sizes& s) {
  Figure_Worked item;
  RR_Work_Out(s, item);
  return item;
}

Figure_Worked Byouga_2Mata_RR(const Branch_RR_Sizes& s, int16_t& /*Input_Error*/) {
  Figure_Worked item;
  namespace k = rr_sketch;
  // The work-out is run again here, so the drawing does not depend on an earlier call of
  // Branch_RR_Figure_Sizes with the same sizes. Figure_Start needs the scale it sets.
  const RR_Run run = RR_Work_Out(s, item);
  const Branch_RR_Geometry& g = run.g;
  const Branch_Bands bd = run.bd;
  Figure_Start(Scale_BaseSize);

  k::Leg1_Dimensions(s, g, bd);
  k::Leg2_Dimensions(s, g, bd);
  k::Leg1_Outline(s, g);
  k::Leg2_Outline(s, g);
  k::Ends_Labels(s, g, bd);
  if (k::Sheet()) k::Print_Texts(s, g);

  const Branch_Ends e{s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3};
  Branch_Accessories(e, true);
  // Comes after the last part of the plan because it shifts the origin.
  if (run.turned && !k::Sheet()) {
    Byouga_2Mata_RR_Side(s, g.Li1, g.Lh1, g.Li2, g.Lh2, bd.D, bd.T);
  }
  // Each leg takes the value of its own frame, entry 0 for end 2 and entry 2 for end 3. Offsets,
  // inside the work-out, has read the form by now.
  const float a1 = static_cast<float>(Branch_RR_Leg1_Area(s, Tenchi_Values[0]));
  const float a2 = static_cast<float>(Branch_RR_Leg2_Area(s, Muki_Tate, Tenchi_Values[2]));
  Branch_Sheet_Area(a1, a2, e, true);
  return item;
}

}  // namespace mrx6
