/*
 * Draws the straight and offset fixture pipes and returns the sizes a run leaves in the item.
 * Arguments arrive as one list in slot order. A sizes-only function stores them in the result and
 * publishes the largest sizes; the drawing function runs the same work first, then draws view by
 * view, ending with the accessories and the sheet area. Views use local coordinates, so the
 * strokes depend on the Figure_Origin_X and Figure_Origin_Y set just before them and cannot be
 * moved away from that assignment. A printed sheet turns the straight piece's side view and omits
 * the offset piece's height view.
 */
#include "mrx6/figures/fixture_pipe/fixture_pipe_figure.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/fitting_store_figures.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/geometry/point2.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// Slot i receives argument i of KiguTan_Sizes, so the order here and in that parameter list must
// change together: L1 is the third argument and goes to slot 12.
constexpr std::array<int16_t, 11> Kigu_Slots = {0, 1, 12, 2, 3, 31, 32, 33, 34, 35, 36};
constexpr std::array<int16_t, 18> KiguFure_Slots = {0, 1, 2, 3, 4, 5, 8, 9, 12, 13, 28, 29, 31, 32, 33, 34, 35, 36};
// Runs parallel to KiguFure_Slots: the member at index i is stored in the slot at index i. L1
// stands at index 8, where the slot table has 12. Moving a member in one table alone would store
// sizes under the wrong slots.
constexpr Size_Order<KiguFure_Sizes, 18> KiguFure_Order = {
    &KiguFure_Sizes::W1, &KiguFure_Sizes::H1, &KiguFure_Sizes::W2, &KiguFure_Sizes::H2, &KiguFure_Sizes::W3,
    &KiguFure_Sizes::H3, &KiguFure_Sizes::F1, &KiguFure_Sizes::F2, &KiguFure_Sizes::L1, &KiguFure_Sizes::L2,
    &KiguFure_Sizes::S1, &KiguFure_Sizes::S2, &KiguFure_Sizes::C1, &KiguFure_Sizes::C2, &KiguFure_Sizes::C3,
    &KiguFure_Sizes::C4, &KiguFure_Sizes::C5, &KiguFure_Sizes::C6};

bool Printed() { return Print_Mode == vb::Text_True; }

// up_to is the largest governing size the row still covers, itself included.
struct Band {
  double up_to, e, d;
};
// Box shift e and line distance d by the governing size. A printed sheet uses one band; a larger
// printed item keeps it rather than putting every value on the outline.
template <std::size_t N>
std::pair<double, double> Bands(float base, const Band (&rows)[N], double last_e, double last_d) {
  // The first row that fits wins, so rows must be in rising order. With the straight piece's entry
  // rows, a base of 300 gives e 15 and d 55, while 301 falls to the 700 row and gives 20 and 55.
  for (const Band& b : rows)
    if (base <= b.up_to) return {b.e, b.d};
  return {last_e, last_d};
}

void Dim(int symbol, double x1, double y1, double x2, double y2, double a, double o, double e) {
  Pic_DimPair(Size_Box(symbol), 0, x1, y1, x2, y2, 99, a, o, e);
}

// The flange entries of the one connection end, sized by that end.
void End_Accessories(double W, double H) {
  // The list is cleared and its counts are set before Accessory_Redim, and ends are added only
  // after it.
  Accessory_Clear();
  Accessory_Extra = 0;
  Accessory_FG_Count = FG_End_Count();
  Accessory_Tate_Count = Tate_Hokyo_Count();
  Accessory_Redim();
  for (int16_t i = 0; i < Setu_Count && static_cast<std::size_t>(i) < Setu_Names.size(); ++i) {
    if (!Is_FG_Joint(Setu_Names[static_cast<std::size_t>(i)])) continue;
    // The comma keeps both assignments under the if, so only end 1 sets the end size.
    if (i == 0) Accessory_End_W = W, Accessory_End_H = H;
    Accessory_AddEnd(i);
    // Moves on only past an end that was added, so ends with other joints leave no gap.
    ++Accessory_Pos;
  }
}

void Size_Lists(double max_size, double W1, double H1) {
  Figure_Outputs out;
  out.Max_Size = max_size;
  // Both leg entries get the larger side of the one section passed in: 600 by 400 publishes 600
  // twice.
  const double leg = W1 >= H1 ? W1 : H1;
  out.Leg_Max = {leg, leg};
  Publish_Figure_Outputs(out);
}

}  // namespace

Figure_Worked KiguTan_Sizes(double W1, double H1, double L1, double W2, double H2, double C1, double C2, double C3,
                            double C4, double C5, double C6) {
  // The published maximum covers the section only; L1 and the collar sizes have no part in it.
  Size_Lists(Max_Of(W1, H1), W1, H1);
  return Sizes_Worked(Kigu_Slots, {W1, H1, L1, W2, H2, C1, C2, C3, C4, C5, C6});
}

Figure_Worked Byouga_KiguTan(double W1, double H1, double L1, double W2, double H2, double C1, double C2, double C3,
                             double C4, double C5, double C6) {
  Figure_Worked worked = KiguTan_Sizes(W1, H1, L1, W2, H2, C1, C2, C3, C4, C5, C6);
  // The names are compared whole and must match those registered at the end. If neither fits, the
  // entry form's origin stays where it was and the face is drawn as for the plain piece.
  const bool collar = Shape_Name == "器具短管内ﾋｮｯﾄｺ", plain = Shape_Name == "器具短管";
  // The length is left out, so a long pipe does not shrink the section; the side view caps its
  // drawn length instead.
  const float base = Scale_Base_Of({W1, H1});
  Figure_Start(base);
  if (Printed()) {
    Figure_Origin(0);
  } else if (collar || plain) {
    // The collar piece starts further right because its H1 line stands 5 d out on the left,
    // against d for the plain piece.
    Figure_Origin_X = Figure_Base_X + (collar ? 600 : 300);
    Figure_Origin_Y = Figure_Base_Y - 100;
  }
  static constexpr Band entry[] = {{150, 10, 30}, {300, 15, 55}, {700, 20, 55}, {800, 20, 65}, {1200, 30, 70}, {1500, 40, 100}};
  static constexpr Band print[] = {{700, 20, 60}};
  // The fallback of the sheet equals its only row, so any printed size gets 20 and 60. On the
  // entry form a base above 1500 gets 40 and 130.
  const auto [e, d] = Printed() ? Bands(base, print, 20, 60) : Bands(base, entry, 40, 130);

  // The connection end seen face on.
  if (collar) {
    Pic_DimPair(Size_Box(Sym::W1), 0, 0, H1, W1, H1, 99, 90, 3.5 * d, e);
    Dim(Sym::H1, 0, 0, 0, H1, 180, 5 * d, e);
    // C2, W2 and C3 form one chain across the top, and C4, H2 and C5 one down the side. The inner
    // frame closes only when the chains add up to W1 and H1: 50 + 200 + 50 for a W1 of 300. The
    // negative shift puts the boxes of the two side margins on the opposite side from the W2 box.
    Dim(Sym::C2, 0, H1, C2, H1, 90, 2 * d, -4 * e);
    Dim(Sym::W2, C2, H1, C2 + W2, H1, 90, 2 * d, e);
    Dim(Sym::C3, C2 + W2, H1, W1, H1, 90, 2 * d, -4 * e);
    Dim(Sym::C4, 0, H1, 0, H1 - C4, 180, d, e);
    Dim(Sym::H2, 0, H1 - C4, 0, C5, 180, d, e);
    Dim(Sym::C5, 0, C5, 0, 0, 180, d, e);
    Pic_Box(0, 0, W1, H1, 2);
    // Four strokes join the outer corners to the collar's corners; the last two of this block
    // cross its opening.
    Pic_Line(0, 0, C2, C5, 1);
    Pic_Line(0, H1, C2, H1 - C4, 1);
    Pic_Line(W1, 0, W1 - C3, C5, 1);
    Pic_Line(W1, H1, W1 - C3, H1 - C4, 1);
    Pic_Line(C2, C5, C2, H1 - C4, 2);
    Pic_Line(W1 - C3, C5, W1 - C3, H1 - C4, 2);
    Pic_Line(C2, H1 - C4, C2 + W2, H1 - C4, 2);
    Pic_Line(C2, C5, W1 - C3, C5, 2);
    Pic_Line(C2, C5, C2 + W2, H1 - C4, 1);
    Pic_Line(C2, H1 - C4, C2 + W2, C5, 1);
  } else {
    Dim(Sym::W1, 0, H1, W1, H1, 90, d, e);
    Dim(Sym::H1, 0, 0, 0, H1, 180, d, e);
    Pic_Box(0, 0, W1, H1, 2);
    Pic_Line(0, 0, W1, H1, 1);
    Pic_Line(W1, 0, 0, H1, 1);
  }
  Pic_SetuNum(1, collar ? 0 : -70, H1 / 2, 180, 0);

  // The side view, the piece drawn at most 350 (small sections) or 550 long.
  if (Printed()) {
    Figure_Origin_X = Print_Base_X + 100;
    Figure_Origin_Y = L1 + C6 + 800 + (Print_Base_Y - 600);
  } else {
    // W1 is added so that the side view stays clear of the face view however wide the section is.
    Figure_Origin_X = Figure_Base_X + 600 + W1 + (base <= 150 ? 3500 : 4500);
    Figure_Origin_Y = Figure_Base_Y - 100;
  }
  // An L1 of 900 on a base of 400 is drawn 550 long, while its dimension still belongs to the L1
  // box. C1 and C6 are not shortened along with it, unlike C1 in the offset piece.
  const double Ls = std::min(L1, base <= 150 ? 350.0 : 550.0);
  if (!Printed()) {
    if (collar) {
      // The collar takes x 0 to C6 and the body follows up to Ls + C6, so every body coordinate
      // carries C6. C1 is measured back from the fixture end on the right.
      Dim(Sym::L1, C6, H1, Ls + C6, H1, 90, 2 * d, e);
      Dim(Sym::C6, 0, H1, C6, H1, 90, 2 * d, -4 * e);
      Dim(Sym::C1, Ls + C6, 0, Ls + C6 - C1, 0, 270, d, e);
      Pic_Line(0, C5, C6, C5, 2);
      Pic_Line(0, H1 - C4, C6, H1 - C4, 2);
      Pic_Line(0, C5, 0, H1 - C4, 1);
      Pic_Line(C6, 0, C6, H1, 2);
      Pic_Line(C6, H1, Ls + C6, H1, 2);
      Pic_Line(C6, 0, Ls + C6, 0, 2);
      Pic_Line(Ls + C6, 0, Ls + C6, H1, 1);
      Pic_Line(Ls + C6 - C1, 0, Ls + C6 - C1, H1, 6);
    } else {
      // The L1 line takes in the 20 of the joint at the connection end.
      Dim(Sym::L1, -20, H1, Ls, H1, 90, d, e);
      Dim(Sym::C1, Ls, 0, Ls - C1, 0, 270, d, e);
      Pic_Line(0, H1, Ls, H1, 2);
      Pic_Line(0, 0, Ls, 0, 2);
      Pic_Line(Ls, 0, Ls, H1, 1);
      Pic_Line(Ls - C1, 0, Ls - C1, H1, 6);
      Setuzoku_Call(0, 0, 90, H1, 1);
    }
  } else {
    // Turned: the fixture end at y 0, the connection end at Ls.
    if (collar) {
      // Here x runs across W1 and y along the length, with the collar beyond Ls, so the dimension
      // lines change direction as well.
      Dim(Sym::L1, 0, 0, 0, Ls, 180, d, e);
      Dim(Sym::C6, 0, Ls, 0, Ls + C6, 180, d, e);
      Pic_Line(C2, Ls, C2, Ls + C6, 2);
      Pic_Line(C2 + W2, Ls, C2 + W2, Ls + C6, 2);
      Pic_Line(C2, Ls + C6, C2 + W2, Ls + C6, 1);
      Pic_Line(0, Ls, W1, Ls, 2);
    } else {
      Dim(Sym::L1, 0, 0, 0, Ls + 20, 180, d, e);
    }
    // A C1 of 0 gets no dimension on the sheet. The entry form draws the line regardless, since it
    // places the box to type into.
    if (C1 > 0) Dim(Sym::C1, W1, 0, W1, C1, 0, d, e + 50);
    Pic_Line(0, 0, W1, 0, 1);
    Pic_Line(0, 0, 0, Ls, 2);
    Pic_Line(W1, 0, W1, Ls, 2);
    Pic_Line(0, C1, W1, C1, 6);
    if (!collar) {
      Setuzoku_Call(0, Ls, 0, W1, 1);
      if (plain) Print_End_Code(1, W1, Ls, 0, 0);
    }
  }
  // The straight piece has its connection at the full section, so the accessories take W1 and H1,
  // not the collar.
  End_Accessories(W1, H1);
  // Perimeter times the true L1, not the drawn Ls: 300 by 200 and 500 long gives 0.5 before the
  // coefficient. The collar adds nothing.
  Show_Figure_Area(static_cast<float>(2 * (W1 + H1) * L1 / 1000000));
  return worked;
}

KiguFure_Sizes KiguFure_Sizes::From(std::span<const double> args) { return Sizes_From(KiguFure_Order, args); }
std::array<double, 18> KiguFure_Sizes::As_Args() const { return Sizes_As_Args(*this, KiguFure_Order); }

// Lays out the plan from the true sizes: the fixture end spans Fo to Fo + W1, the connection end
// Xa to Xb. Narrowing example: W1 400, W2 300, F1 -50, F2 150 gives Fo 50, Xa 0 and Xb 300.
// Widening example: W1 300, W2 400, F1 60, F2 40 gives Fo 60, Xa 0 and Xb 400.
KiguFure_Plan KiguFure_Compute(const KiguFure_Sizes& s, float base) {
  KiguFure_Plan p;
  // This decides the sign of the shifts: in a narrowing piece a positive F1 or F2 moves the side
  // inwards, in a widening one outwards. Equal widths count as narrowing.
  const bool narrowing = s.W1 >= s.W2;
  if (narrowing) p.Fo = s.F1 < 0 ? -s.F1 : 0;
  else p.Fo = s.F1 >= 0 ? s.F1 : 0;
  // The drawn length by the size band: at most `longest`, and at least `shortest` for the larger bands.
  double longest = 1000, shortest = 350;
  if (base <= 150) longest = 350, shortest = 0;
  else if (base <= 300) longest = 400, shortest = 0;
  else if (base <= 500) longest = 500, shortest = 0;
  else if (base <= 800) longest = 600, shortest = 0;
  else if (base <= 1000) longest = 800, shortest = 250;
  // The true lengths stand unless the drawn length differs below.
  p.Ld = s.L1, p.S1d = s.S1, p.S2d = s.S2, p.C1d = s.C1;
  double drawn = s.L1;
  // With a base of 900 an L1 of 200 is stretched to 250 and one of 1000 is cut to 800; anything
  // between is drawn true.
  if (s.L1 > longest) drawn = longest;
  else if (shortest > 0 && s.L1 < shortest) drawn = shortest;
  // The test for 0 prevents a division by zero, so an L1 of 0 stays at no length even in the bands
  // with a shortest length.
  if (drawn != s.L1 && s.L1 != 0) {
    // Base 600, L1 1200, S1 100, S2 50 and C1 75 give r 0.5, so Ld 600, S1d 50, S2d 25 and C1d 37.
    const double r = drawn / s.L1;
    p.Ld = drawn;
    p.S1d = vb::Int(r * s.S1);
    p.S2d = vb::Int(r * s.S2);
    p.C1d = vb::Int(r * s.C1);
  }
  // The slanted part is what remains after the rounding, so the three parts add up to Ld exactly:
  // 600 - 50 - 25 leaves 525. It turns negative if the straight parts exceed the length.
  p.Lm = p.Ld - p.S1d - p.S2d;
  p.Xa = narrowing ? p.Fo + s.F1 : p.Fo - s.F1;
  p.Xb = narrowing ? p.Fo + s.W1 - s.F2 : p.Fo + s.W1 + s.F2;
  return p;
}

namespace {

// What one run of the offset piece's figure stands on: the scale's governing size, the plan and the box
// shift and line distance of its size band.
struct KiguFure_Run {
  float base = 0;
  KiguFure_Plan p;
  double e = 0, d = 0;
  Figure_Worked item;  // the sizes the run leaves in the item
};

// The plan's origin: the fixture end W1 at y 0, the connection end at Ld.
void KiguFure_Plan_Origin(const KiguFure_Sizes& s, const KiguFure_Run& run) {
  // Called twice in a drawing run: once for the frames and again after the face view has moved the
  // origin. On a sheet it reads the drawn length, so run.p must be filled before it is called.
  if (Printed()) {
    Figure_Origin_X = Print_Base_X + 100;
    Figure_Origin_Y = Print_Base_Y + run.p.Ld + s.C6;
  } else {
    Figure_Origin_X = Figure_Base_X + 400;
    Figure_Origin_Y = Figure_Base_Y + (run.base <= 150 ? 350 : run.base <= 1000 ? 330 : 320);
  }
}

// What the figure works out before it draws anything: the size block, the largest sizes, and the 天地
// frames of both ends with end 1's default and offsets. The frames stand beside the plan, on the scale
// and the plan's origin, which are set here.
KiguFure_Run KiguFure_Work_Out(const KiguFure_Sizes& s) {
  KiguFure_Run run;
  run.item = Sizes_Worked(KiguFure_Slots, s.As_Args());
  run.base = Scale_Base_Of({s.W1, s.W2, s.H2});
  // Set here and not left to Figure_Start, because the frames below need the scale and the
  // sizes-only run does not reach Figure_Start.
  Scale_BaseSize = run.base;
  run.p = KiguFure_Compute(s, run.base);
  static constexpr Band entry[] = {{150, 15, 40},  {250, 20, 55},   {300, 22, 60},  {700, 30, 80},
                                   {900, 45, 100}, {1200, 55, 140}, {1500, 65, 180}, {1800, 85, 220}};
  static constexpr Band print[] = {{700, 30, 75}};
  // A base of 700 gives e 30 and d 80 on the entry form; above 1800 it gives 95 and 240.
  std::tie(run.e, run.d) = Printed() ? Bands(run.base, print, 30, 75) : Bands(run.base, entry, 95, 240);
  const KiguFure_Plan& p = run.p;
  const double d = run.d;
  KiguFure_Plan_Origin(s, run);
  // Old frames go before the new ones are placed; the two calls below use the plan's coordinates,
  // end 1 at y 0 and end 2 at Ld.
  Tenchi_Clear();
  Pic_TenchiFrame(1, p.Fo, 0, p.Fo + s.W1, 0, 270, 0.3 * d, "右");
  Pic_TenchiFrame(2, p.Xa, p.Ld, p.Xb + 0.6 * d, p.Ld + 0.6 * d, 0, 3.5 * d, "右");
  // As the hoppers: a printed sheet keeps the stored item's offsets and leaves the entry form's frames.
  if (!Printed()) {
    // The default comes before the read and the read before the offset. Equal heights get no
    // default, but the frames are still read.
    if (s.H1 != s.H2) Tenchi_Default(1);
    Tenchi_Read();
    Tenchi_Offset(1, 2, s.H1, s.H2);
  }
  Size_Lists(std::max({s.W1, s.H1, s.W2, s.H2}), s.W1, s.H1);
  return run;
}

}  // namespace

Figure_Worked KiguTan_Fure_Sizes(const KiguFure_Sizes& s) { return KiguFure_Work_Out(s).item; }

Figure_Worked Byouga_KiguTan_Fure(const KiguFure_Sizes& s) {
  // The whole of the sizes-only work runs first, so Tenchi_Top, Tenchi_Bottom and Tenchi_Values
  // are ready for the height view and the area.
  KiguFure_Run run = KiguFure_Work_Out(s);
  const bool collar = Shape_Name == "器具短管ﾌﾚ内ﾋｮｯﾄｺ";
  const float base = run.base;
  Figure_Start(base);
  if (Printed()) {
    Figure_Origin(0);
  } else {
    Figure_Origin_X = Figure_Base_X + 400;
    Figure_Origin_Y = Figure_Base_Y - (base <= 200 ? 2900 : base <= 250 ? 2700 : base <= 1500 ? 1950 : 1900);
  }
  const KiguFure_Plan& p = run.p;
  const double Fo = p.Fo, Ld = p.Ld, Xa = p.Xa, Xb = p.Xb, W1 = s.W1, W2 = s.W2, H2 = s.H2;
  const double e = run.e, d = run.d;
  // Only the sheet tightens the shift, from 30 to 21.
  const double e07 = Printed() ? 0.7 * e : e;

  // The connection end W2 × H2 face on, right above the plan's connection end.
  using vb::Point2;
  // The x values start at Xa, the same as in the plan, so the two views line up at the connection
  // end.
  const Point2 P1{Xa, 0}, P2{Xa, H2}, P5{Xa + W2, 0}, P6{Xa + W2, H2};
  // The margins are numbered differently from the straight piece: here C2 is left, C3 top, C5
  // right and C6 bottom, and C4 is the collar's length. In the straight piece C3 is right, C4 top,
  // C5 bottom and C6 the length.
  const Point2 P3{Xa + s.C2, s.C6}, P4{Xa + s.C2, H2 - s.C3}, P7{Xa + W2 - s.C5, s.C6}, P8{Xa + W2 - s.C5, H2 - s.C3};
  auto line = [](const Point2& a, const Point2& b, int16_t pen) { Pic_Line(a.x, a.y, b.x, b.y, pen); };
  if (collar) {
    Dim(Sym::W2, P2.x, P2.y, P6.x, P6.y, 90, 3 * d, e);
    Dim(Sym::H2, P1.x, P1.y, P2.x, P2.y, 180, 5 * d, e);
    Dim(Sym::C2, P2.x, P2.y, Xa + s.C2, H2, 90, 1.5 * d, Printed() ? -2 * e : -3 * e);
    Dim(Sym::C3, Xa, H2, Xa, H2 - s.C3, 180, d, e07);
    // This line and the W3 line span what the margins leave of H2 and W2, so H3 and W3 label the
    // opening without shaping it.
    Dim(Sym::H3, Xa, s.C6, Xa, H2 - s.C3, 180, d, e07);
    Dim(Sym::W3, Xa + s.C2, H2, Xa + W2 - s.C5, H2, 90, 1.5 * d, e);
    line(P1, P2, 2), line(P5, P6, 2), line(P2, P6, 2), line(P1, P5, 2);
    line(P1, P3, 1), line(P5, P7, 1), line(P2, P4, 1), line(P6, P8, 1);
    line(P3, P4, 2), line(P7, P8, 2), line(P4, P8, 2), line(P3, P7, 2);
    line(P3, P8, 1), line(P4, P7, 1);
  } else {
    Dim(Sym::W2, P2.x, P2.y, P6.x, P6.y, 90, d, e);
    Dim(Sym::H2, P1.x, P1.y, P2.x, P2.y, 180, d, e);
    line(P1, P2, 2), line(P5, P6, 2), line(P2, P6, 2), line(P1, P5, 2);
    line(P1, P6, 1), line(P2, P5, 1);
  }

  // The face view moved the origin; everything up to the height view is in the plan's coordinates
  // again.
  KiguFure_Plan_Origin(s, run);
  // P9 to P12 climb the left wall from the fixture end to the connection end, and P15 to P18 the
  // right wall. The slant lies between the second and third point of each wall.
  const Point2 P9{Fo, 0}, P10{Fo, p.S1d}, P11{Xa, p.Lm + p.S1d}, P12{Xa, Ld};
  const Point2 P15{Fo + W1, 0}, P16{Fo + W1, p.S1d}, P17{Xb, p.Lm + p.S1d}, P18{Xb, Ld};
  Pic_DimPair(Size_Box(Sym::W1), 1, P9.x, P9.y, P15.x, P15.y, 0, 270, 0.5 * d, e);
  Dim(Sym::S1, P15.x, P15.y, P16.x, P16.y, 0, d, e);
  // The line ends at the scaled C1d, level with the seam-free mark drawn across the plan further
  // down.
  Dim(Sym::C1, Fo, 0, Fo, p.C1d, 180, 30, e);
  if (collar) {
    // The shift dimensions stand at the collar's outer edge, so that they do not run through it.
    const double top = Ld + s.C4;
    Dim(Sym::F1, Fo, top, Xa, top, 90, 30, e);
    Dim(Sym::F2, Fo + W1, top, Xb, top, 90, 30, e);
    Dim(Sym::L1, P9.x, P9.y, P12.x, P12.y, 180, 4 * d, e07);
    Dim(Sym::C4, Fo, Ld, Fo, top, 180, 4 * d, e07);
    Dim(Sym::S2, P17.x, P17.y, P18.x, P18.y, 0, d, e);
  } else {
    Dim(Sym::F1, Fo, Ld + 20, Xa, Ld + 20, 90, 30, e);
    Dim(Sym::F2, Fo + W1, Ld + 20, Xb, Ld + 20, 90, 30, e);
    Dim(Sym::L1, Fo, 0, Fo, Ld + 20, 180, 4 * d, e);
    // A straight part of 0 still places its box, on a line of no length at the joint.
    if (s.S2 > 0) Dim(Sym::S2, P17.x, P17.y, Xb, Ld + 20, 0, d, e);
    else if (s.S2 == 0) Dim(Sym::S2, Xb, Ld + 20, Xb, Ld + 20, 0, d, e);
  }
  // A straight part of 0 has both points in one place, so its wall is skipped, here and for the
  // three other wall ends.
  if (s.S1 > 0) line(P9, P10, 2);
  line(P10, P11, 2);
  if (s.S2 > 0) line(P11, P12, 2);
  if (collar) {
    // The collar stands on the connection end, set in by C2 on the left and C5 on the right. C4 is
    // drawn at its true length even when the pipe itself is shortened.
    const Point2 P13{Xa + s.C2, Ld}, P14{Xa + s.C2, Ld + s.C4}, P19{Xb - s.C5, Ld}, P20{Xb - s.C5, Ld + s.C4};
    line(P12, P18, 2), line(P13, P14, 2), line(P14, P20, 1), line(P20, P19, 2);
  } else {
    Setuzoku_Call(P12.x, P12.y, 0, W2, 1);
  }
  if (s.S1 > 0) line(P15, P16, 2);
  line(P16, P17, 2);
  if (s.S2 > 0) line(P17, P18, 2);
  line(P9, P15, 1);
  Pic_Line(Fo, p.C1d, Fo + W1, p.C1d, 6);

  // Element 0 belongs to end 1. In the height view T shifts the edge that starts at y 0 and B the
  // one that starts at H2. The fixture end line meets both edges when B - T equals H1 - H2: with
  // H1 300, H2 200, T 0 and B 100 it runs from 300 down to 0.
  const double T = Tenchi_Top[0], B = Tenchi_Bottom[0];

  if (!Printed()) {
    // The height view: x along the drawn length from the connection end, y across the heights.
    Figure_Origin_X = Figure_Base_X + 400 + W2 + 4500;
    Figure_Origin_Y = Figure_Base_Y - (base <= 200 ? 2900 : base <= 250 ? 2700 : base <= 1500 ? 2000 : 1900);
    if (collar) {
      Pic_Line(0, 0, 0, H2, 2);
      // The collar lies at negative x, outside the connection end at x 0.
      Pic_Line(0, s.C6, -s.C4, s.C6, 2);
      Pic_Line(-s.C4, s.C6, -s.C4, H2 - s.C3, 1);
      Pic_Line(-s.C4, H2 - s.C3, 0, H2 - s.C3, 2);
    } else {
      Setuzoku_Call(0, 0, 90, H2, 1);
    }
    // Measured from the connection end, this is where the slant ends and the fixture's straight
    // part begins, equal to S2d + Lm.
    const double far = Ld - p.S1d;
    if (s.S2 > 0) Pic_Line(0, H2, p.S2d, H2, 2);
    Pic_Line(p.S2d, H2, far, H2 + B, 2);
    if (s.S1 > 0) Pic_Line(far, H2 + B, Ld, H2 + B, 2);
    Pic_Line(Ld, H2 + B, Ld, H2 + B - s.H1, 1);
    // C1 belongs to the fixture end, so it is taken back from Ld, the reverse of the plan's
    // direction.
    Pic_Line(Ld - p.C1d, H2 + B - s.H1, Ld - p.C1d, H2 + B, 6);
    if (s.S2 > 0) Pic_Line(0, 0, p.S2d, 0, 2);
    Pic_Line(p.S2d, 0, far, T, 2);
    if (s.S1 > 0) Pic_Line(far, T, Ld, T, 2);
    Pic_SetuNum(1, -70, H2 / 2, 180, 0);
  } else {
    Print_End_Code(1, Xb, Ld + 3 * d, 0, 0);
    // With no height view on the sheet, end 1's text is printed at the plan's slant instead.
    Print_Text(Print_Tenchi_Texts[0], W1 / 2, p.S1d, 90, 0);
  }
  // The connection is the W2 by H2 end here, where the straight piece passes W1 and H1.
  End_Accessories(W2, H2);
  double m = 0;
  // The shifts lengthen the slant only when one of them is negative, and then by half the smaller
  // magnitude: F1 -50 and F2 150 give m 50, which adds 25.
  if (s.F1 < 0 || s.F2 < 0) m = std::min(std::fabs(s.F1), std::fabs(s.F2));
  const double t = Tenchi_Values[0];
  // Each straight part counts its own perimeter, the slant the mean of both, all with true
  // lengths. W1 400, H1 300, W2 300, H2 200, S1 100, S2 50, L1 500 and shifts of 50 with t 0 give
  // 140000 + 50000 + 1200 × 350 = 610000, so 0.61 before the coefficient.
  Show_Figure_Area(static_cast<float>((2 * (s.W1 + s.H1) * s.S1 + 2 * (W2 + H2) * s.S2 +
                                       ((s.W1 + s.H1) + (W2 + H2)) * (s.L1 - s.S1 - s.S2 + m / 2 + t / 2)) /
                                      1000000));
  // The explicit move is needed because a member of a local is not moved by a plain return; run is
  // not used afterwards.
  return std::move(run.item);
}

void Register_Fixture_Pipe_Figures() {
  // The indices follow Kigu_Slots and are not checked, so the list must hold 11 values.
  auto straight = [](Figure_Args a) { return Byouga_KiguTan(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10]); };
  auto offset = [](Figure_Args a) { return Byouga_KiguTan_Fure(KiguFure_Sizes::From(a)); };
  Register_Figure("器具短管", Kigu_Slots, straight);
  Register_Figure("器具短管内ﾋｮｯﾄｺ", Kigu_Slots, straight);
  Register_Figure("器具短管ﾌﾚ", KiguFure_Slots, offset);
  Register_Figure("器具短管ﾌﾚ内ﾋｮｯﾄｺ", KiguFure_Slots, offset);
  // The sizes-only versions cover the same four shapes, so their results can be had without
  // drawing; a shape added above needs its entry here too.
  auto straight_sizes = [](Figure_Args a) { return KiguTan_Sizes(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10]); };
  auto offset_sizes = [](Figure_Args a) { return KiguTan_Fure_Sizes(KiguFure_Sizes::From(a)); };
  for (Routed_Shape shape : {Routed_Shape("器具短管"), Routed_Shape("器具短管内ﾋｮｯﾄｺ")}) Register_Figure_Sizes(shape, straight_sizes);
  for (Routed_Shape shape : {Routed_Shape("器具短管ﾌﾚ"), Routed_Shape("器具短管ﾌﾚ内ﾋｮｯﾄｺ")}) Register_Figure_Sizes(shape, offset_sizes);
}

}  // namespace mrx6
