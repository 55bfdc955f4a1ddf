/*
 * Turns eighteen sizes into corner points for two legs on a shared main end, then draws outline,
 * dimension lines, ends, number labels and sheet area from them. Both public entries pass through
 * CC_Work_Out, which computes the points and sets the scale and frames; the sizes-only entry stops
 * there, while the drawing entry goes on with the run it gets back. Scale_BaseSize and
 * Tenchi_Values are shared sketch state, so the work-out has to come before the drawing steps that
 * read them. Sizes travel as a positional list, which ties the member order to the slot table.
 */
#include "mrx6/figures/branch/cc_figure.h"

#include <string>

#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/branch/frame.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

Branch_CC_Geometry Branch_CC_Compute(const Branch_CC_Sizes& s) {
  Branch_CC_Geometry g;
  // x = 0 is the leftmost point of leg 1: the main end starts at -F1 when its outer side steps left.
  const double a = s.F1 < 0 ? -s.F1 : 0, b = s.F1 >= 0 ? s.F1 : 0;
  // b - a equals F1 for either sign, so leg 1's outer side steps by F1 while its leftmost point
  // stays at 0. F1 = 50 gives a = 0, b = 50; F1 = -50 gives a = 50, b = 0.
  auto& A = g.A;
  auto& B = g.B;
  A[1] = {a, 0};
  A[2] = {a, s.C1};
  A[3] = {b, s.L1 - s.C2};
  A[4] = {b, s.L1};
  A[5] = {b + s.W2, s.L1};
  A[6] = {b + s.W2, s.L1 - s.C2};
  A[7] = {a + s.S1, s.C1};
  A[8] = {a + s.S1, 0};
  // Leg 2 hangs from leg 1's inner corner at the main end, so B[1] equals A[8] and a negative F1
  // moves both legs right together.
  B[1] = {a + s.S1, 0};
  B[2] = {a + s.S1, s.C3};
  B[3] = {a + s.S1 + s.F4, s.L2 - s.C4};
  B[4] = {a + s.S1 + s.F4, s.L2};
  B[5] = {a + s.S1 + s.S2 + s.F2, s.L2};
  B[6] = {a + s.S1 + s.S2 + s.F2, s.L2 - s.C4};
  B[7] = {a + s.S1 + s.S2, s.C3};
  B[8] = {a + s.S1 + s.S2, 0};
  g.Lmax = s.L1 >= s.L2 ? s.L1 : s.L2;
  // Width from x = 0 to the rightmost point, with W1 standing for S1 + S2. Only an outward step
  // widens it: W1 = 600, F1 = -50, F2 = 30 gives 680, but F1 = 50, F2 = -30 leaves 600.
  if (s.F1 <= 0)
    g.Overall = s.F2 <= 0 ? s.W1 - s.F1 : s.W1 - s.F1 + s.F2;
  else
    g.Overall = s.F2 <= 0 ? s.W1 : s.W1 + s.F2;
  g.xa = s.F1 > 0 ? A[1].x : A[4].x;
  g.xb = s.F2 >= 0 ? B[6].x : B[8].x;
  // Distance between the outer sides at the leg ends, less both leg widths: W1 = 600, F1 = -50, F2
  // = 30, W2 = 250, W3 = 300 leaves 130.
  g.Gap = s.W1 - s.F1 + s.F2 - s.W2 - s.W3;
  // A leg counts as straight only if its outer side does not step and both its ends are equally
  // wide. W2 = S1 with F1 = 30 is still shifted, because the whole leg leans.
  g.Leg1_Shifted = !(s.F1 == 0 && s.W2 == s.S1);
  g.Leg2_Shifted = !(s.F2 == 0 && s.W3 == s.S2);
  return g;
}

// Length times the mean perimeter of the two ends: half of 2(S1 + H1) + 2(W2 + H2) is the plain
// sum used here. With S1 = W2 = 300, H1 = H2 = 200, L1 = 1000 and no step or t1, that is 1000 x
// 1000 / 1000000 = 1 square metre.
double Branch_CC_Leg1_Area(const Branch_CC_Sizes& s, double t1) {
  const double m1 = s.F1 < s.F3 ? s.F1 : s.F3;
  return (m1 / 2 + s.L1 + t1 / 2) * (s.W2 + s.S1 + s.H1 + s.H2) / 1000000;
}

double Branch_CC_Leg2_Area(const Branch_CC_Sizes& s, double t3) {
  const double m2 = s.F2 < s.F4 ? s.F2 : s.F4;
  return (m2 / 2 + s.L2 + t3 / 2) * (s.W3 + s.S2 + s.H1 + s.H3) / 1000000;
}

namespace {

// The size block's slot of each parameter, in parameter order.
constexpr std::array<int16_t, 18> CC_Slots = {28, 29, 0, 1, 2, 3, 4, 5, 12, 13, 8, 9, 10, 11, 31, 32, 33, 34};
// Entry form: the base point moved right and down.
constexpr double CC_Dx = 1400, CC_Dy = 300;
// The frames and the dimension lines both take their spacing from this table, so a changed row
// moves them together.
constexpr Branch_Band_Row CC_Bands[] = {
    {650, 60, 20},
    {1200, 80, 30},
    {1500, 100, 40},
    {0, 150, 50},
};

void CC_Line(Figure_Point p, Figure_Point q) { Pic_Line(p.x, p.y, q.x, q.y, 2); }

void CC_Dimensions(const Branch_CC_Sizes& s, const Branch_CC_Geometry& g, Branch_Bands bd) {
  const auto& A = g.A;
  const auto& B = g.B;
  const double D = bd.D, T = bd.T, Lm = g.Lmax;
  Pic_DimPair(Size_Box(Sym::W1), Dim_Pair, A[1].x, A[1].y, B[8].x, B[8].y, 0, 270, 2.5 * D, T);
  Pic_DimPair(Size_Box(Sym::S1), Dim_One, A[1].x, A[1].y, A[8].x, A[8].y, No_Sign, 270, D, T);
  Pic_DimPair(Size_Box(Sym::S2), Dim_One, B[1].x, B[1].y, B[8].x, B[8].y, No_Sign, 270, D, T);
  Pic_DimPair(Size_Box(Sym::W2), Dim_Pair, A[4].x, Lm, A[5].x, Lm, 1, 90, 2.5 * D, T);
  Pic_DimPair(Size_Box(Sym::W3), Dim_Pair, B[4].x, Lm, B[5].x, Lm, 2, 90, 2.5 * D, T);
  // The F line goes where the step leaves room beside the leg: above for a positive F1, below the
  // main end otherwise. At 2.5 D it lines up with the W line on that side. F2 is mirrored, so its
  // positive case goes below.
  if (s.F1 > 0)
    Pic_DimPair(Size_Box(Sym::F1), Dim_One, A[1].x, Lm, A[4].x, Lm, No_Sign, 90, 2.5 * D, -3.5 * T);
  else
    Pic_DimPair(Size_Box(Sym::F1), Dim_One, A[1].x, A[1].y, A[4].x, 0, No_Sign, 270, 2.5 * D, T);
  if (s.F2 >= 0)
    Pic_DimPair(Size_Box(Sym::F2), Dim_One, B[8].x, B[8].y, B[6].x, 0, No_Sign, 270, 2.5 * D, T);
  else
    Pic_DimPair(Size_Box(Sym::F2), Dim_One, B[5].x, Lm, B[8].x, Lm, No_Sign, 90, 2.5 * D, -3.5 * T);
  Pic_DimPair(Size_Box(Sym::L1), Dim_One, g.xa, -20, g.xa, s.L1 + 20, No_Sign, 180, D, T);
  Pic_DimPair(Size_Box(Sym::L2), Dim_One, g.xb, -20, g.xb, s.L2 + 20, No_Sign, 0, D, T);
  // The straights of a leg that does not step are not asked for; a negative one has no line.
  if (g.Leg1_Shifted) {
    // The line keeps the length C1 but starts at -20, level with the start of the L1 line: C1 =
    // 100 runs from -20 to 80. C2 is measured down from L1 + 20 in the same way.
    if (s.C1 >= 0) Pic_DimPair(Size_Box(Sym::C1), Dim_One, g.xa, -20, g.xa, s.C1 - 20, No_Sign, 180, 2 * D, T);
    if (s.C2 >= 0)
      Pic_DimPair(Size_Box(Sym::C2), Dim_One, g.xa, s.L1 + 20, g.xa, s.L1 + 20 - s.C2, No_Sign, 180, 2 * D, T);
  }
  if (g.Leg2_Shifted) {
    if (s.C3 >= 0) Pic_DimPair(Size_Box(Sym::C3), Dim_One, g.xb, -20, g.xb, s.C3 - 20, No_Sign, 0, 2 * D, T);
    if (s.C4 >= 0)
      Pic_DimPair(Size_Box(Sym::C4), Dim_One, g.xb, s.L2 + 20, g.xb, s.L2 + 20 - s.C4, No_Sign, 0, 2 * D, T);
  }
  Pic_Line(A[5].x, Lm + 2.5 * D, B[4].x, Lm + 2.5 * D, Dim_Pen);
  // The gap is computed from W2 and W3, so its number waits until both boxes are filled; the line
  // above is drawn regardless.
  if (Size_Box_Filled(Sym::W2) && Size_Box_Filled(Sym::W3))
    Pic_TextCenter(A[5].x + (B[4].x - A[5].x) / 2, Lm + 2 * D, vb::Str(g.Gap));
}

void CC_Outline(const Branch_CC_Sizes& s, const Branch_CC_Geometry& g) {
  const auto& A = g.A;
  const auto& B = g.B;
  // At zero the straight's two points coincide, so it is left out and the slanting side starts
  // right at the end.
  if (s.C1 > 0) CC_Line(A[1], A[2]), CC_Line(A[7], A[8]);
  CC_Line(A[2], A[3]);
  CC_Line(A[7], A[6]);
  if (s.C2 > 0) CC_Line(A[3], A[4]), CC_Line(A[6], A[5]);
  // The seam between the legs, drawn through the main end.
  CC_Line(A[8], {A[8].x, -20});
  if (s.C3 > 0) CC_Line(B[1], B[2]), CC_Line(B[7], B[8]);
  CC_Line(B[2], B[3]);
  CC_Line(B[7], B[6]);
  if (s.C4 > 0) CC_Line(B[3], B[4]), CC_Line(B[6], B[5]);
}

}  // namespace

namespace {
// This order must match CC_Slots and the names registered for the figure, entry by entry: the
// ninth is L1 in all of them and goes to slot 12. Moving one entry alone would put sizes under the
// wrong names.
constexpr Size_Order<Branch_CC_Sizes, 18> Branch_CC_Order = {&Branch_CC_Sizes::S1, &Branch_CC_Sizes::S2,
    &Branch_CC_Sizes::W1, &Branch_CC_Sizes::H1, &Branch_CC_Sizes::W2, &Branch_CC_Sizes::H2, &Branch_CC_Sizes::W3,
    &Branch_CC_Sizes::H3, &Branch_CC_Sizes::L1, &Branch_CC_Sizes::L2, &Branch_CC_Sizes::F1, &Branch_CC_Sizes::F2,
    &Branch_CC_Sizes::F3, &Branch_CC_Sizes::F4, &Branch_CC_Sizes::C1, &Branch_CC_Sizes::C2, &Branch_CC_Sizes::C3,
    &Branch_CC_Sizes::C4};
}  // namespace

Branch_CC_Sizes Branch_CC_Sizes::From(std::span<const double> args) { return Sizes_From(Branch_CC_Order, args); }
std::array<double, 18> Branch_CC_Sizes::As_Args() const { return Sizes_As_Args(*this, Branch_CC_Order); }

namespace {

// One run of the figure: its points and the sizes of its ends.
struct CC_Run {
  Branch_CC_Geometry g;
  Branch_Ends e;
};

// What the figure works out before it draws anything: the size block, the 天地 frames the sizes show
// and their default, and the largest sizes. The frames stand on the sketch's scale and origin, which
// are set here for the drawing too.
CC_Run CC_Work_Out(const Branch_CC_Sizes& s, Figure_Worked& item) {
  CC_Run run{Branch_CC_Compute(s), {s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3}};
  const Branch_CC_Geometry& g = run.g;
  // The scale is set up from both leg lengths and the overall width before Scale_BaseSize picks
  // the band below.
  item = Branch_Set_Up(CC_Slots, s.As_Args(), CC_Dx, CC_Dy, {s.L1, s.L2, g.Overall});
  const Branch_Bands bd = Branch_Band(Scale_BaseSize, CC_Bands);
  // The frames stand clear of an F line drawn above the legs.
  const double frame_d = (s.F1 > 0 || s.F2 < 0 ? 2.5 : 1.5) * bd.D;
  const auto& A = g.A;
  const auto& B = g.B;
  // Both frames stand at Lmax + 20, so the shorter leg's frame is level with the longer one's.
  Branch_Tenchi(run.e, {A[4].x, g.Lmax + 20, A[5].x, g.Lmax + 20, 90, frame_d, "左"},
                {B[4].x, g.Lmax + 20, B[5].x, g.Lmax + 20, 90, frame_d, "右"});
  Branch_Size_Lists(run.e);
  return run;
}

}  // namespace

Figure_Worked Branch_CC_Figure_Sizes(const Branch_CC_Sizes& s) {
  Figure_Worked item;
  CC_Work_Out(s, item);
  return item;
}

Figure_Worked Byouga_2Mata_CC(const Branch_CC_Sizes& s) {
  Figure_Worked item;
  const CC_Run run = CC_Work_Out(s, item);
  const Branch_CC_Geometry& g = run.g;
  const Branch_Ends& e = run.e;
  Figure_Start(Scale_BaseSize);
  CC_Dimensions(s, g, Branch_Band(Scale_BaseSize, CC_Bands));

  const auto& A = g.A;
  const auto& B = g.B;
  CC_Outline(s, g);
  // The main end is given from its right corner at 180, the leg ends from their left corners at 0;
  // start corner and angle have to change together.
  Setuzoku_Call(B[8].x, B[8].y, 180, s.W1, 1);
  Setuzoku_Call(A[4].x, A[4].y, 0, s.W2, 2);
  Setuzoku_Call(B[4].x, B[4].y, 0, s.W3, 3);
  // Each number sits 35 above the main end, midway along its leg's share of it: F1 = -50 and S1 =
  // 300 put label 1 at x = 200.
  Pic_NumLabel(A[1].x + s.S1 / 2, 35, 1);
  Pic_NumLabel(B[1].x + s.S2 / 2, 35, 2);

  Branch_Accessories(e, false);
  // Tenchi_Values counts from zero, so indexes 0 and 2 are frames 1 and 3.
  Branch_Sheet_Area(Branch_CC_Leg1_Area(s, Tenchi_Values[0]), Branch_CC_Leg2_Area(s, Tenchi_Values[2]), e, true);
  return item;
}

}  // namespace mrx6
