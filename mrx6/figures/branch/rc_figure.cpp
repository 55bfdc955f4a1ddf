/*
 * Works out, draws and measures a two-way branch whose leg A is an elbow and whose leg B is an
 * offset leg with slanting sides. Branch_RC_Compute turns the sizes into lengths and corner
 * points; the drawing helpers, reading them through RC_Run, place lines, dimensions and texts, and
 * the two area functions use the same lengths. Both public entry points go through RC_Work_Out,
 * which must come first because the helpers read the scale it sets. Print_Mode selects the printed
 * sheet or the entry form, and Muki_LR2 selects the side.
 */
#include "mrx6/figures/branch/rc_figure.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/branch/frame.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/forms/print_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// A tangent length, cut (not rounded) to three decimals as the check cuts it.
double RC_Cut3(double x) { return Round_Down(x, -3); }
// What is left of a straight once the tangent length is taken off it; nothing when the tangent is as long.
double RC_Rest(double straight, double tangent) { return tangent < straight ? straight - tangent : 0; }

}  // namespace

// Builds every length and corner point of the figure. Points are used from index 1. A[1] to A[5]
// follow leg A's inner side and A[6] to A[10] its outer side; B[1] to B[4] follow leg B's side
// next to leg A and B[5] to B[8] its far side. A[3] and A[8] are the corners where the straights
// would meet if there were no arc.
Branch_RC_Geometry Branch_RC_Compute(const Branch_RC_Sizes& s, std::string_view side) {
  Branch_RC_Geometry g;
  const double th = s.Sita;
  // R1 = 1 is a code, not a radius of 1 mm: RC_Outline then draws one straight line from A[1] to
  // A[5]. R1 = 0 is a true square corner, and only values above 1 are drawn as arcs.
  const bool square_inner = s.R1 == 0 || s.R1 == 1;
  if (th == 90) {
    g.T1 = s.R1;
    g.T2 = s.R2;
  } else if (th < 90) {
    // For θ = 60 and R1 = 100 the tangent is 100 × tan 30° = 57.735, so C1 = 200 leaves D1 =
    // 142.265. The codes 0 and 1 take nothing off the straights.
    g.T1 = s.R1 > 1 ? RC_Cut3(Mul_Tan(s.R1, th / 2)) : 0;
    g.T2 = s.R2 > 0 ? RC_Cut3(Mul_Tan(s.R2, th / 2)) : 0;
  }
  g.D1 = RC_Rest(s.C1, g.T1);
  g.D2 = RC_Rest(s.C2, g.T1);
  if (th == 90 && square_inner) g.D1 = g.D2 = 0;
  g.E1 = RC_Rest(s.C5, g.T2);
  g.E2 = RC_Rest(s.C6, g.T2);
  // The length of leg B over which its sides shift: L1 = 1000 with C3 = 100 and C4 = 150 leaves
  // 750.
  g.L2 = s.L1 - s.C3 - s.C4;
  // The lengths above are set before this test because the leg areas are worked out even when no
  // side is chosen. The points are not filled in then, so callers must look at sided before they
  // use A or B.
  if (side != "左" && side != "右") return g;
  g.sided = true;

  // Worked for 左; 右 is its mirror image about the middle of end 1.
  Figure_Point* A = g.A;
  Figure_Point* B = g.B;
  // Unit direction of leg A after its bend, with θ measured from straight up: θ = 90 gives (-1,
  // 0), pointing left.
  const Figure_Point u{-Mul_Sin(1.0, th), Mul_Cos(1.0, th)};
  A[1] = {0, 0};
  A[2] = {0, g.D1};
  A[3] = {0, s.C1};
  if (th < 90) {
    // The arc ends one tangent length beyond the corner along the new direction, just as it starts
    // one tangent length before it at A[2].
    A[4] = Plus(A[3], g.T1, u);
    A[5] = Plus(A[4], g.D2, u);
  } else if (square_inner) {
    A[4] = A[5] = {-s.C2, s.C1};
  } else {
    A[4] = {-s.R1, s.C1};
    A[5] = {-s.R1 - g.D2, s.C1};
  }
  A[6] = {s.S1, 0};
  A[7] = {s.S1, g.E1};
  A[8] = {s.S1, s.C5};
  if (th < 90) {
    A[9] = Plus(A[8], g.T2, u);
    A[10] = Plus(A[9], g.E2, u);
  } else if (s.R2 > 0) {
    A[9] = {s.S1 - s.R2, s.C5};
    A[10] = {s.S1 - s.R2 - g.E2, s.C5};
  } else {
    A[9] = A[10] = {s.S1 - s.C6, s.C5};
  }
  const double xb = s.S1, xo = s.S1 + s.S2;
  B[1] = {xb, 0};
  B[2] = {xb, s.C3};
  // F1 and F2 are signed and move the two sides independently, so end 3 is drawn S2 + F2 - F1 wide
  // whatever W3 says.
  B[3] = {xb + s.F1, s.C3 + g.L2};
  B[4] = {xb + s.F1, s.L1};
  B[5] = {xo, 0};
  B[6] = {xo, s.C3};
  B[7] = {xo + s.F2, s.C3 + g.L2};
  B[8] = {xo + s.F2, s.L1};
  g.u = u;
  if (side == "右") {
    // Only x is mirrored and the indices keep their roles: A[1] is still on the inner side but now
    // stands at x = S1 + S2, while B[5] stands at 0. Code that needs the left or right corner must
    // therefore ask for the side.
    for (int k = 1; k <= 10; ++k) A[k].x = xo - A[k].x;
    for (int k = 1; k <= 8; ++k) B[k].x = xo - B[k].x;
    g.u.x = -u.x;
  }
  return g;
}

// Area as length times girth. Pa is the mean of the girths at ends 1 and 2, while Ps and Pe are
// the full girths there. At 90°, S1 = W2 = 400, H1 = H2 = 300, C1 = C2 = 200 and t1 = 0 give (400
// + 400) × 1400 / 1000000 = 1.12. The right angle has its own rule because the angled one divides
// by cos θ.
double Branch_RC_LegA_Area(const Branch_RC_Sizes& s, const Branch_RC_Geometry& g, double t1) {
  const double th = s.Sita, Rf = s.Rf;
  const double Pa = s.S1 + s.W2 + s.H1 + s.H2, Ps = 2 * (s.S1 + s.H1), Pe = 2 * (s.W2 + s.H2);
  if (th == 90) return static_cast<float>((s.C1 + s.C2 + (s.S1 + s.W2) / 2 + t1 / 2) * Pa / 1000000);
  if (th > 90) return 0;
  // Every angle below 90 takes the angled rule; its terms stay defined right up to 90.
  const double g1 = Mul_Tan(Div_Cos(s.W2 / 2 + Rf, th) - (s.S1 / 2 + Rf), 90 - th);
  // g1 and g2 are the centre line's lengths on either side of the bend. With S1 = W2 = 400, Rf =
  // 200 and θ = 60 each is (400 / 0.5 - 400) × tan 30° = 230.94, the same as 400 × tan 30°.
  const double g2 = Mul_Tan(Div_Cos(s.S1 / 2 + Rf, th) - (s.W2 / 2 + Rf), 90 - th);
  // The sum is cut to single precision after each term, so merging or reordering the terms can
  // change the last digits of the result.
  float a = static_cast<float>(Ps * g.D1 / 1000000);
  a = static_cast<float>(a + (g1 + g2 + t1 / 2) * Pa / 1000000);
  a = static_cast<float>(a + Pe * g.D2 / 1000000);
  return a;
}

// The shifting section counts at the mean girth of its ends, the two straights at the full girth
// of theirs. H1 serves as leg B's starting height because both legs leave end 1. Lengths are taken
// along L1, so F1 and F2 add nothing.
double Branch_RC_LegB_Area(const Branch_RC_Sizes& s) {
  const double L2 = s.L1 - s.C3 - s.C4;
  float b = static_cast<float>((s.S2 + s.W3 + s.H1 + s.H3) * L2 / 1000000);
  b = static_cast<float>(b + 2 * (s.S2 + s.H1) * s.C3 / 1000000);
  b = static_cast<float>(b + 2 * (s.W3 + s.H3) * s.C4 / 1000000);
  return b;
}

namespace {

// Parameters 1-22 in order, then the shifting section of leg B.
constexpr std::array<int16_t, 23> RC_Slots = {28, 29, 0,  1,  2,  3,  4,  5,  12, 8,  9, 16,
                                              17, 31, 32, 33, 34, 35, 36, 38, 49, 50, 13};
// Distances for the dimension of end 2, looked up by the scale's base size.
constexpr Branch_Band_Row RC_End_Bands[] = {
    {550, 60, 20},
    {650, 80, 30},
    {1200, 100, 30},
    {0, 200, 50},
};
struct RC_Frame_Row {
  double up_to, offset;
};
constexpr RC_Frame_Row RC_Frame_Bands[] = {{550, 150}, {800, 200}, {1200, 300}, {1500, 400}, {2000, 600}, {0, 800}};
struct RC_Label_Row {
  double up_to, d, w, v;
};
constexpr RC_Label_Row RC_Label_Bands[] = {
    {450, 130, 100, 100}, {550, 170, 120, 100}, {700, 200, 120, 100},  {900, 300, 120, 150},
    {1000, 350, 120, 150}, {1500, 450, 120, 150}, {1900, 550, 120, 150}, {0, 650, 250, 250},
};
struct RC_Print_Row {
  double up_to, k1, k2;
};
constexpr RC_Print_Row RC_Print_Bands[] = {{550, 100, 100}, {1000, 150, 100}, {1500, 150, 200}, {1900, 150, 300},
                                        {0, 150, 100}};

// Returns the first row whose limit is not exceeded, so limits must rise and the catch-all row
// with up_to = 0 must stand last. In RC_Frame_Bands a size of 550 gives 150 and 600 gives 200.
template <class Row, std::size_t N>
const Row& RC_Band_Of(const Row (&rows)[N], float s) {
  for (const Row& row : rows)
    if (row.up_to == 0 || s <= row.up_to) return row;
  return rows[N - 1];
}

bool RC_Sheet() { return Print_Mode == vb::Text_True; }

void RC_Fix(int sym, int16_t layout, Figure_Point p, Figure_Point q, int16_t sign, double a, double o, double t) {
  Pic_DimPairFix(Size_Box(sym), layout, p.x, p.y, q.x, q.y, sign, a, o, t);
}
void RC_Line(Figure_Point p, Figure_Point q, int16_t pen = 2) { Pic_Line(p.x, p.y, q.x, q.y, pen); }

// What the drawing helpers share. It holds references and pointers into the caller's sizes and
// geometry, so it must not outlive them. left is false for anything but "左", so it means right
// only when the geometry is sided.
struct RC_Run {
  const Branch_RC_Sizes& s;
  const Branch_RC_Geometry& g;
  bool left;
  const Figure_Point* A;
  const Figure_Point* B;
};

void RC_Dimensions(const RC_Run& r) {
  const Branch_RC_Sizes& s = r.s;
  const Figure_Point* A = r.A;
  const Figure_Point* B = r.B;
  const bool sheet = RC_Sheet();
  const double p1 = sheet ? 450 : 600, p2 = sheet ? 100 : -100, p3 = sheet ? -100 : -70, p4 = sheet ? 150 : 200;
  RC_Fix(Sym::W1, Dim_Pair, A[1], B[5], 0, 270, p1, -100);
  RC_Fix(Sym::W3, Dim_Pair, B[4], B[8], 2, 90, p1, p2);
  RC_Fix(Sym::S1, Dim_One, A[1], A[6], No_Sign, 270, p4, p3);
  RC_Fix(Sym::S2, Dim_One, B[1], B[5], No_Sign, 270, p4, p3);

  const Branch_Bands band = Branch_Band(Scale_BaseSize, RC_End_Bands);
  // The angle is the direction in which leg A runs out: θ = 60 gives 150 on the left and 30 on the
  // right.
  Pic_DimPair(Size_Box(Sym::W2), Dim_Pair, A[5].x, A[5].y, A[10].x, A[10].y, 1, r.left ? 90 + s.Sita : 90 - s.Sita,
              band.D, band.T);
  RC_Fix(Sym::F1, Dim_One, {B[1].x, B[4].y}, B[4], No_Sign, 90, 200, -70);
  // An outward shift is dimensioned below end 1, where the far side has moved past B[5]; an inward
  // one is dimensioned level with end 3, where the space is left free.
  if (s.F2 >= 0)
    RC_Fix(Sym::F2, Dim_One, B[5], {B[8].x, B[5].y}, No_Sign, 270, 600, -100);
  else
    RC_Fix(Sym::F2, Dim_One, B[8], {B[5].x, B[8].y}, No_Sign, 90, 200, -70);
  // Leg B's lengths stand beside its far side, outside whichever of its two ends reaches further.
  const double m = r.left ? Max_Of(B[5].x, B[8].x) : Min_Of(B[5].x, B[8].x), d = r.left ? 0 : 180;
  const Figure_Point foot{m, B[5].y - 20}, head{m, B[8].y + 20};
  RC_Fix(Sym::L1, Dim_One, foot, head, No_Sign, d, sheet ? 200 : 300, r.left ? 0 : 50);
  const double o = sheet ? 400 : 600;
  // With C3 = 0 both points are the foot; B[6].y would be 0 and leave a span of 20 from the foot's
  // overshoot.
  RC_Fix(Sym::C3, Dim_One, foot, s.C3 > 0 ? Figure_Point{m, B[6].y} : foot, No_Sign, d, o, 150);
  if (s.C4 > 0)
    RC_Fix(Sym::C4, Dim_One, {m, B[7].y}, head, No_Sign, d, o, 150);
  else
    RC_Fix(Sym::C4, Dim_One, head, head, No_Sign, d, o, 150);
  if (s.F1 > 0) RC_Line(B[1], {B[1].x, B[4].y + 50}, 26);
  if (s.F2 > 0) RC_Line({B[8].x, B[1].y - 80}, B[8], 26);
  if (s.F2 < 0) RC_Line(B[5], {B[5].x, B[8].y + 50}, 26);
}

// The inner straights of leg A as lines with their values (printed sheet) or names (entry form), the
// angle, and on the entry form the block of the angle, straight and radius boxes.
void RC_LegA_Values(const RC_Run& r) {
  const Branch_RC_Sizes& s = r.s;
  const Figure_Point* A = r.A;
  const bool left = r.left, sheet = RC_Sheet();
  const Figure_Point c2_end = Plus(A[5], 20, r.g.u);
  const std::string c1 = sheet ? vb::CStr(s.C1) : "C1", c2 = sheet ? vb::CStr(s.C2) : "C2";
  Pic_DimTextFix(A[1].x, A[1].y - 20, A[3].x, A[3].y, 0, 0, left ? 150 : -150, c1);
  Pic_DimTextFix(A[3].x, A[3].y, c2_end.x, c2_end.y, s.Sita, 0, left ? 50 : -100, c2);
  // The sheet gets the angle as text, to one decimal, and stops here; the boxes and radius names
  // below belong to the entry form alone.
  if (sheet) {
    const std::string angle = vb::Str(Round_Off(s.Sita, -1));
    const double w = Print_F->Pic1.Width;
    if (left) {
      Pic_TextXY(std::string("左角度") + "\r" + angle, 0, 0);
    } else {
      Pic_TextXY("右角度", w - 670, 0);
      Pic_TextXY(angle, w - 540, 200);
    }
    return;
  }
  const double w = Input_F->Pic1.Width;
  const double X = left ? 100 : w - 1100;
  Pic_TextAbs(left ? 200 : w - 1000, 3900, left ? Cap_LAngle : Cap_RAngle);
  Pic_SizeBoxAbs(Size_Box(Sym::Sita1), left ? 100 : w - 1250, 3600);
  Pic_SizeBoxAbs(Size_Box(Sym::C1), X, 3200);
  Pic_SizeBoxAbs(Size_Box(Sym::C2), X, 2800);
  Pic_SizeBoxAbs(Size_Box(Sym::R1), X, 2400);
  Pic_SizeBoxAbs(Size_Box(Sym::R2), X, 2000);
  const Figure_Point inner = Mid(A[1], A[5]);
  const double out = left ? -1 : 1;  // away from leg B
  // The midpoint of A[1] and A[5] lies well clear of the corner only when the leg turns sharply,
  // so smaller angles place the name by the corner instead.
  if (s.R1 > 1 && s.Sita >= 80)
    Pic_TextCenter(inner.x, inner.y, "R1");
  else if (s.R1 > 1)
    Pic_TextCenter(A[4].x, A[3].y, "R1");
  else
    Pic_TextCenter(inner.x + out * 30, inner.y, "R1");
  if (s.Sita > 60)
    Pic_TextCenter((A[2].x + A[7].x) / 2, (A[4].y + A[9].y) / 2, "R2");
  else if (s.Sita > 40)
    Pic_TextCenter(A[9].x - out * 50, A[9].y - 90, "R2");
  else
    Pic_TextCenter(A[9].x, A[9].y - 80, "R2");
}

void RC_Outline(const RC_Run& r) {
  const Branch_RC_Sizes& s = r.s;
  const Figure_Point* A = r.A;
  const Figure_Point* B = r.B;
  const double th = s.Sita, side = r.left ? -1 : 1;
  // Sweep of both arcs, counterclockwise from the x axis. The centre lies on the side leg A bends
  // to, so θ = 60 runs from 0 to 60 on the left and from 120 to 180 on the right.
  const double a0 = r.left ? 0 : 180 - th, a1 = r.left ? th : 180;
  RC_Line(A[6], {A[6].x, -20});
  if (s.R1 > 1) {
    RC_Line(A[1], A[2]);
    Pic_Circle(A[2].x + side * s.R1, A[2].y, s.R1, a0, a1, 1, 2);
    RC_Line(A[4], A[5]);
  } else if (s.R1 == 1) {
    RC_Line(A[1], A[5]);
  } else if (s.R1 == 0) {
    RC_Line(A[1], A[3]);
    RC_Line(A[3], A[5]);
  }
  if (s.R2 > 0) {
    RC_Line(A[6], A[7]);
    Pic_Circle(A[7].x + side * s.R2, A[7].y, s.R2, a0, a1, 1, 2);
    RC_Line(A[9], A[10]);
  } else if (s.R2 == 0) {
    RC_Line(A[6], A[8]);
    RC_Line(A[8], A[10]);
  }
  for (int k : {1, 5}) {
    RC_Line(B[k], B[k + 1]);
    RC_Line(B[k + 1], B[k + 2]);
    RC_Line(B[k + 2], B[k + 3]);
  }
}

// Each symbol starts from the corner on the left hand as one looks out of the end, which is why
// the starting point changes with the side. For θ = 60, end 2 runs at 60 from A[5] or at 300 from
// A[10].
void RC_End_Symbols(const RC_Run& r) {
  const Branch_RC_Sizes& s = r.s;
  const Figure_Point* A = r.A;
  const Figure_Point* B = r.B;
  if (r.left) {
    Setuzoku_Call(B[5].x, B[5].y, 180, s.W1, 1);
    Setuzoku_Call(A[5].x, A[5].y, s.Sita, s.W2, 2);
    Setuzoku_Call(B[4].x, B[4].y, 0, s.W3, 3);
  } else {
    Setuzoku_Call(A[1].x, A[1].y, 180, s.W1, 1);
    Setuzoku_Call(A[10].x, A[10].y, 360 - s.Sita, s.W2, 2);
    Setuzoku_Call(B[8].x, B[8].y, 0, s.W3, 3);
  }
}

// Frame 1 belongs to end 2 and frame 3 to end 3, placed on opposite sides of the sketch so that
// they keep apart.
void RC_Frames(const RC_Run& r) {
  const Branch_RC_Sizes& s = r.s;
  const Figure_Point* A = r.A;
  const Figure_Point* B = r.B;
  const double o = RC_Band_Of(RC_Frame_Bands, Scale_BaseSize).offset;
  // A square inner corner of an angled leg is allowed only where ends 1 and 2 are of one height: no
  // top/bottom setting for end 2 then.
  if (s.Sita != 90 && s.R1 == 0)
    Input_F->F_Tenchi[0].Visible = false;
  else
    Pic_TenchiFrame(1, A[5].x, A[5].y, A[10].x, A[10].y, 90, o, r.left ? "左" : "右");
  // A base size of 1000 gives o = 300, so this frame stands off by 150 on a left figure and 180 on
  // a right one.
  Pic_TenchiFrame(3, B[4].x, B[4].y, B[8].x, B[8].y, 90, r.left ? 0.5 * o : 0.6 * o, r.left ? "右" : "左");
}

// m points from leg A towards leg B, so ends 1 and 3 are numbered on leg B's outer side and end 2
// beyond leg A. At a base size of 600 the number of end 1 stands 100 out and 200 down.
void RC_Labels(const RC_Run& r) {
  const Figure_Point* A = r.A;
  const Figure_Point* B = r.B;
  const RC_Label_Row& b = RC_Band_Of(RC_Label_Bands, Scale_BaseSize);
  const double m = r.left ? 1 : -1;
  Pic_SetuNum(1, B[8].x + m * b.d / 2, B[5].y - b.d, 270, 0);
  Pic_SetuNum(2, A[5].x - m * b.w, A[5].y, r.left ? 180 : 0, 0);
  Pic_SetuNum(3, B[8].x + m * b.v / 2, B[8].y + b.v, r.left ? 0 : 180, 0);
}

void RC_Print_Texts(const RC_Run& r) {
  const Figure_Point* A = r.A;
  const Figure_Point* B = r.B;
  const RC_Print_Row& b = RC_Band_Of(RC_Print_Bands, Scale_BaseSize);
  const double m = r.left ? 1 : -1;
  Branch_Print_End(1, B[5].x + m * 2 * b.k1, B[5].y - b.k1, 270, 0);
  Branch_Print_End(2, A[5].x - m * 100, A[5].y - 100, 90, 0);
  Branch_Print_End(3, B[8].x + m * b.k2, B[8].y + b.k2, 90, 0);
  const Figure_Point end2 = Mid(A[5], A[10]);
  Print_Text(Print_Tenchi_Texts[0], end2.x, end2.y, 360 - r.s.Sita, 0);
  Print_Text(Print_Tenchi_Texts[2], (B[4].x + B[8].x) / 2, B[4].y, 270, 0);
}

// Where leg B's top or bottom moves over its shifting section, the folds at the section's two ends.
void RC_Fold_Marks(const RC_Run& r) {
  const Figure_Point* B = r.B;
  for (auto [shift, pen] : {std::pair{Tenchi_Top[1], int16_t{1}}, std::pair{Tenchi_Bottom[1], int16_t{6}}}) {
    if (shift == 0) continue;
    // With no straight before the section the fold would fall on end 1's own line, so it is left
    // out; C4 does the same at end 3.
    if (r.s.C3 > 0) RC_Line(B[2], B[6], pen);
    if (r.s.C4 > 0) RC_Line(B[3], B[7], pen);
  }
}

}  // namespace

namespace {
// The one order for reading the argument list and for writing it back, so the two cannot drift
// apart. The first 22 entries of values in RC_Work_Out follow it too and must be changed with it.
constexpr Size_Order<Branch_RC_Sizes, 22> Branch_RC_Order = {&Branch_RC_Sizes::S1, &Branch_RC_Sizes::S2,
    &Branch_RC_Sizes::W1, &Branch_RC_Sizes::H1, &Branch_RC_Sizes::W2, &Branch_RC_Sizes::H2, &Branch_RC_Sizes::W3,
    &Branch_RC_Sizes::H3, &Branch_RC_Sizes::L1, &Branch_RC_Sizes::F1, &Branch_RC_Sizes::F2, &Branch_RC_Sizes::R1,
    &Branch_RC_Sizes::R2, &Branch_RC_Sizes::C1, &Branch_RC_Sizes::C2, &Branch_RC_Sizes::C3, &Branch_RC_Sizes::C4,
    &Branch_RC_Sizes::C5, &Branch_RC_Sizes::C6, &Branch_RC_Sizes::Sita, &Branch_RC_Sizes::Rf, &Branch_RC_Sizes::Rm};
}  // namespace

Branch_RC_Sizes Branch_RC_Sizes::From(std::span<const double> args) { return Sizes_From(Branch_RC_Order, args); }
std::array<double, 22> Branch_RC_Sizes::As_Args() const { return Sizes_As_Args(*this, Branch_RC_Order); }

namespace {

// What the figure works out before it draws anything: the size block, the 天地 frames the sizes show
// and their default, and the largest sizes. The frames stand on the sketch's scale and origin, which
// are set here for the drawing too.
Branch_RC_Geometry RC_Work_Out(const Branch_RC_Sizes& s, Figure_Worked& item) {
  // Pairs entry for entry with RC_Slots; the last value is the shifting section, the same as g.L2.
  const double values[23] = {s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3, s.L1, s.F1, s.F2, s.R1, s.R2, s.C1, s.C2,
                             s.C3, s.C4, s.C5, s.C6, s.Sita, s.Rf, s.Rm, s.L1 - s.C3 - s.C4};
  const Branch_RC_Geometry g = Branch_RC_Compute(s, Muki_LR2);
  const Figure_Point* A = g.A;
  const Figure_Point* B = g.B;
  // Must come before RC_Frames, which picks its offset from Scale_BaseSize. The last argument
  // carries the extents: the heights of ends 2 and 3, the width W1 and leg A's sideways reach.
  item = Branch_Set_Up(RC_Slots, values, s.W1 > 200 ? 2000 : 2700, 200,
                {A[10].y, B[8].y, s.W1, std::fabs(A[5].x - A[1].x)});
  const Branch_Ends e{s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3};
  Branch_Size_Lists(e);
  Tenchi_Clear();
  if (g.sided) RC_Frames({s, g, Muki_LR2 == "左", A, B});
  Branch_Tenchi_Offsets(e);
  return g;
}

}  // namespace

// Runs the same working out as the figure and drops the geometry, so sizes can be had without
// drawing.
Figure_Worked Branch_RC_Figure_Sizes(const Branch_RC_Sizes& s) {
  Figure_Worked item;
  RC_Work_Out(s, item);
  return item;
}

// Repeats the working out itself, so it does not depend on Branch_RC_Figure_Sizes having run.
// Without a valid side the dimensions, outline and labels are skipped, but the accessories and the
// sheet area are still handled.
Figure_Worked Byouga_2Mata_RC(const Branch_RC_Sizes& s) {
  Figure_Worked item;
  const Branch_RC_Geometry g = RC_Work_Out(s, item);
  const Figure_Point* A = g.A;
  const Figure_Point* B = g.B;
  Figure_Start(Scale_BaseSize);
  const Branch_Ends e{s.S1, s.S2, s.W1, s.H1, s.W2, s.H2, s.W3, s.H3};
  const RC_Run r{s, g, Muki_LR2 == "左", A, B};
  if (g.sided) {
    RC_Dimensions(r);
    RC_LegA_Values(r);
    RC_Outline(r);
    RC_End_Symbols(r);
  }
  Branch_Accessories(e, true);
  if (g.sided) {
    RC_Labels(r);
    if (RC_Sheet()) RC_Print_Texts(r);
    RC_Fold_Marks(r);
    Pic_NumLabel((A[1].x + A[6].x) / 2, A[1].y + 35, 1);
    Pic_NumLabel((B[1].x + B[5].x) / 2, B[1].y + 35, 2);
  }
  // Needs only lengths and the entered value of frame 1, never the points, so it stays outside the
  // side test.
  Branch_Sheet_Area(Branch_RC_LegA_Area(s, g, Tenchi_Values[0]), Branch_RC_LegB_Area(s), e, false);
  return item;
}

}  // namespace mrx6
