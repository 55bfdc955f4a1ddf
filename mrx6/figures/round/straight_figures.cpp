/*
 * Draws three straight round pieces, a pipe cut at one end, a pipe cut at both ends and a flange
 * ring, from arguments in a fixed order. Each drawing function runs its size step, starts the
 * figure, and then splits on whether the sheet is printed: the entry form gets boxes and captions,
 * the printed sheet gets values as text. The outline follows in the piece's own coordinates, and
 * the area is reported last. The figure origin is shared state that the end view moves, so the
 * order of drawing matters.
 */
#include "mrx6/figures/round/straight_figures.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/round/round_frame.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/geometry/point2.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace round_straight_figures {
namespace {

using namespace Sym;

constexpr int16_t Outline_Pen = 2, Centre_Pen = 25, Hidden_Pen = 26;

// Each slot list runs in the same order as the arguments its drawing function unpacks, so a[0]
// belongs to the first slot. Reordering one side without the other would put sizes under the wrong
// slot.
constexpr std::array<int16_t, 6> kTankanSlots = {W1, L1, L2, Sita1, C1, C2};
constexpr std::array<int16_t, 10> kRyoKakudoSlots = {W1, L1, L2, L3, L4, Sita1, Sita2, C1, C2, C3};
constexpr std::array<int16_t, 6> kFGSlots = {W1, W2, W3, C1, C2, C3};

double Picture_Width() { return Input_F->Pic1.Width; }

// The small end view beside the side view: the pipe's circle with a gap of 3° where the seam is, and
// its centre lines reaching `below` under it and `right` beyond it. The origin stays on the end view.
void End_View(double D, double dx, double dy, double right, double below) {
  // The origin is set from the figure's base, not from its current place, and is not put back.
  // Anything drawn afterwards in side view coordinates would land on the end view, so both callers
  // finish the side view first.
  Figure_Origin_X = Figure_Base_X + dx;
  Figure_Origin_Y = Figure_Base_Y + dy;
  Pic_Circle(D / 2, D / 2, D / 2, 0, 357, 1, Outline_Pen);
  Pic_Line(-20, D / 2, D + right, D / 2, Centre_Pen);
  Pic_Line(D / 2, D + 20, D / 2, -below, Centre_Pen);
}

// The diameter on a printed sheet: a text dimension left of the pipe's end.
void Printed_Diameter(double x_top, double D) {
  Pic_DimTextFix(x_top, D, 0, 0, 180, 200, 350, Round_Diameter_Text(D));
}

// A point at angle a on radius r of a ring centred on (c, c): angle 0 at the left, clockwise over the
// top.
using vb::Point2;
// With c = 200 and r = 175, angle 0 gives (25, 200) and angle 90 gives (200, 375).
Point2 On_Ring(double c, double r, double a) { return {c - Mul_Cos(r, a), c + Mul_Sin(r, a)}; }

}  // namespace
}  // namespace round_straight_figures

void Maru_Tankan_Sizes(Figure_Args a) {
  using namespace round_straight_figures;
  Round_Figure_Sizes({a[0]});
}

// The short side Ls lies along y = 0 and the long side Ll along y = D, with the left end square
// and the right end slanted between them.
void Byouga_MaruTankan(Figure_Args a) {
  using namespace round_straight_figures;
  const double D = a[0], Ls = a[1], Ll = a[2], theta = a[3];
  Maru_Tankan_Sizes(a);
  Round_Figure_Start({D, Ll});
  const bool printed = Round_Printed();

  Pic_DimPairFix(Size_Box(L1), 0, 0, 0, Ls, 0, 0, 270, 300, -100);
  // The long side has no box in this sketch; it is written as text, and only when the W1 box holds
  // something.
  if (Round_Box_Has_Text(W1)) Pic_DimTextFix(0, D, Ll, D, 90, 300, -50, vb::CStr(Ll));
  if (!printed) {
    Pic_DimPairFix(Size_Box(W1), 0, 0, 0, 0, D, 0, 180, 300, 100);
    Pic_TextAbs(250, 1500, Cap_Angle);
    Pic_SizeBoxAbs(Size_Box(Sita1), 0, 1200);
    Pic_Text(Ls + 50, 50, "θ");
    // These boxes are placed back from the picture's right edge, so they follow its width.
    const double W = Picture_Width();
    Pic_SizeBoxAbs(Size_Box(C1), W - 1100, 2300);
    Pic_TextAbs(W - 950, 2600, "キザミ幅");
    Pic_SizeBoxAbs(Size_Box(C2), W - 1100, 1400);
    Pic_TextAbs(W - 1000, 1700, "キザミシロ");
    Pic_TextAbs(W - 2900, 1100, "キザミシロはL寸にプラスされます");
  } else {
    Printed_Diameter(0, D);
    Pic_Text(Ls + 50, 50, vb::CStr(theta) + "°");
  }

  // The outline, broken at the middle of the short side: the pipe is longer than drawn.
  const double m = Ls / 2;
  Pic_Line(0, 0, 0, D, Outline_Pen);
  Pic_Line(0, 0, m - 5, 0, Outline_Pen);
  Pic_Line(m + 5, 0, Ls, 0, Outline_Pen);
  Pic_Line(0, D, m - 5, D, Outline_Pen);
  Pic_Line(m + 5, D, Ll, D, Outline_Pen);
  Pic_Line(Ls, 0, Ll, D, Outline_Pen);
  // Both sides are broken at the same x, so the break edges stand upright, and each pair meets in
  // a point 10 beyond the pipe. With Ls = 300 the edges are at 145 and 155 and the points at 150.
  for (const double x : {m - 5, m + 5}) {
    Pic_Line(x, 0, x, D, Outline_Pen);
    Pic_Line(x, D, m, D + 10, Outline_Pen);
    Pic_Line(x, 0, m, -10, Outline_Pen);
  }
  // The centre line ends 30 past the middle of the slanted end: with Ls = 300 and Ll = 500 that
  // middle is at 400 and the line stops at 430.
  Pic_Line(-30, D / 2, (Ll - Ls) / 2 + Ls + 30, D / 2, Centre_Pen);
  Pic_Line(Ls, 0, Ls + 70, 0, Dim_Pen);
  // θ is measured from the short side's extension up to the slanted end. It only sets this arc and
  // its label, while the slant itself comes from Ls and Ll, so the three have to agree on entry: D
  // = 200, Ls = 300 and Ll = 500 go with θ = 45.
  Pic_Circle(Ls, 0, 40, 0, theta, 1, Dim_Pen);
  if (!printed) End_View(D, 5000, -600, 20, 20);

  // The slanted end averages out, so the circumference is multiplied by the mean of both sides: D
  // = 200 with sides 300 and 500 gives π · 200 · 400 / 1000000, about 0.251.
  Show_Figure_Area(PI * D * (Ls + Ll) / 2 / 1000000, No_Area_Coefficient);
}

void Maru_RyoKakudo_Tankan_Sizes(Figure_Args a) {
  using namespace round_straight_figures;
  Round_Figure_Sizes({a[0]});
}

void Byouga_MaruRyoKakudoTankan(Figure_Args a) {
  using namespace round_straight_figures;
  // The outline is built from the three part lengths; Llong only goes to the figure's start and
  // into the dimension text. It should therefore equal their sum: Lleft = 50, Lm = 300 and Lright
  // = 80 put P5 at x = 430.
  const double D = a[0], Lm = a[1], Lleft = a[2], Lright = a[3], Llong = a[4], t1 = a[5], t2 = a[6];
  Maru_RyoKakudo_Tankan_Sizes(a);
  Round_Figure_Start({D, Llong});
  const bool printed = Round_Printed();
  const Point2 P1{Lleft, 0}, P2{0, D}, P3{Lleft, D}, P4{Lleft + Lm, D}, P5{Lleft + Lm + Lright, D},
      P6{Lleft + Lm, 0};
  const std::string long_side = vb::CStr(Round_Off(Llong, 0));

  Pic_DimPairFix(Size_Box(L1), 0, P1.x, P1.y, P6.x, P6.y, 0, 270, 300, -100);
  if (Round_Box_Has_Text(L1)) Pic_DimTextFix(P2.x, P2.y, P5.x, P5.y, 90, 300, -50, long_side);
  if (!printed) {
    Pic_DimPairFix(Size_Box(W1), 0, P2.x, P2.y, 0, 0, 0, 180, 400, 100);
    Pic_TextAbs(250, 2200, Drawn_Word(Cap_LAngle, "左角度"));
    Pic_SizeBoxAbs(Size_Box(Sita1), 0, 2000);
    Pic_Text(Lleft - Mul_Sin(50, t1) - 70, 60, "θ1");
    Pic_TextAbs(250, 1700, Drawn_Word(Cap_RAngle, "右角度"));
    Pic_SizeBoxAbs(Size_Box(Sita2), 0, 1500);
    Pic_Text(Lleft + Lm + Mul_Sin(50, t2) + 20, 60, "θ2");
    const double W = Picture_Width();
    Pic_SizeBoxAbs(Size_Box(C1), W - 1100, 2500);
    Pic_TextAbs(W - 950, 2700, "左側ﾊｾﾞ");
    Pic_SizeBoxAbs(Size_Box(C2), W - 1100, 2000);
    Pic_TextAbs(W - 1000, 2200, "右側ﾊｾﾞ");
    Pic_SizeBoxAbs(Size_Box(C3), W - 1100, 1500);
    Pic_TextAbs(W - 1000, 1700, "繋ぎ位置");
    Pic_TextAbs(W - 1600, 1100, "下側＝1 上側＝2");
  } else {
    Printed_Diameter(P2.x, D);
    // The long side is printed whatever the entry form's boxes hold.
    Pic_DimTextFix(P2.x, P2.y, P5.x, P5.y, 90, 300, -50, long_side);
    Pic_Text(Lleft - 90, -20, vb::CStr(t1) + "°");
    Pic_Text(Lleft + Lm + 30, -20, vb::CStr(t2) + "°");
  }

  Pic_Line(P1.x, P1.y, P2.x, P2.y, Outline_Pen);
  Pic_Line(P2.x, P2.y, P5.x, P5.y, Outline_Pen);
  Pic_Line(P5.x, P5.y, P6.x, P6.y, Outline_Pen);
  Pic_Line(P1.x, P1.y, P6.x, P6.y, Outline_Pen);
  Pic_Line(0, D / 2, Lleft + Lm + Lright, D / 2, Centre_Pen);
  Pic_Line(P1.x, P1.y, P3.x, P3.y, Hidden_Pen);
  Pic_Line(P4.x, P4.y, P6.x, P6.y, Hidden_Pen);
  // θ1 and θ2 are measured from the upright, not from the pipe's line as in the pipe with one cut
  // end: D = 100 with Lleft = 100 goes with θ1 = 45. An angle of 0 means a square end and gets no
  // arc.
  if (t1 > 0) Pic_Circle(P1.x, P1.y, 60, 90, 90 + t1, 1, Dim_Pen);
  if (t2 > 0) Pic_Circle(P6.x, P6.y, 60, 90 - t2, 90, 1, Dim_Pen);
  if (!printed) End_View(D, 5000, -800, 40, 40);

  // Each slanted part counts for half its length: 300 + 50 / 2 + 80 / 2 = 365 is the mean length
  // for the sizes above.
  Show_Figure_Area(PI * D * (Lm + Lleft / 2 + Lright / 2) / 1000000, No_Area_Coefficient);
}

void Maru_FG_Sizes(Figure_Args a) {
  using namespace round_straight_figures;
  Round_Figure_Sizes({a[0]});
}

void Byouga_MaruFG(Figure_Args a) {
  using namespace round_straight_figures;
  const double Wi = a[0], Wo = a[1], Wb = a[2], division = a[3], holes = a[4], hole_d = a[5];
  Maru_FG_Sizes(a);
  Round_Figure_Start({Wo, Wo});
  const bool printed = Round_Printed();
  // The ring fills the square from 0 to Wo, so c is both the centre's coordinate and the outer
  // radius; the code below uses it as either.
  const double c = Wo / 2;

  Pic_DimPairFix(Size_Box(W1), 0, (Wo - Wi) / 2, 0, (Wo + Wi) / 2, 0, 0, 270, 300, -100);
  Pic_DimPairFix(Size_Box(W2), 0, 0, Wo, Wo, Wo, 0, 90, 300, -100);
  auto bolt_circle_dimension = [&] {
    Pic_DimPairFix(Size_Box(W3), 0, Wo, (Wo - Wb) / 2, Wo, (Wo + Wb) / 2, 0, 0, 500, 100);
  };
  if (printed) {
    // A divided ring carries no holes, so its bolt circle is not dimensioned.
    if (division == 0) bolt_circle_dimension();
    if (division > 0) Pic_TextXY(vb::CStr(division) + "分割", 0, 0);
    if (holes > 0) Pic_TextXY("穴数" + vb::CStr(holes) + "個", 0, 0);
    if (hole_d > 0) Pic_TextXY("穴径" + vb::CStr(hole_d) + "φ", 0, 300);
  } else {
    bolt_circle_dimension();
    Pic_TextAbs(250, 2800, Cap_Division);
    Pic_SizeBoxAbs(Size_Box(C1), 0, 2600);
    Pic_TextAbs(250, 2100, Cap_BoltHoles);
    Pic_SizeBoxAbs(Size_Box(C2), 0, 1900);
    Pic_TextAbs(250, 1400, Cap_BoltSize);
    Pic_SizeBoxAbs(Size_Box(C3), 0, 1200);
  }

  Pic_FullCircle(c, c, Wi / 2, Outline_Pen);
  Pic_Line(0, c, 0, Wo + 20, Hidden_Pen);
  Pic_Line(Wo, c, Wo, Wo + 20, Hidden_Pen);
  Pic_FullCircle(c, c, c, Outline_Pen);
  Pic_Line((Wo - Wi) / 2, c, (Wo - Wi) / 2, -20, Hidden_Pen);
  Pic_Line((Wo + Wi) / 2, c, (Wo + Wi) / 2, -20, Hidden_Pen);
  Pic_FullCircle(c, c, Wb / 2, Centre_Pen);
  // On a printed sheet the bolt circle's extension lines appear only for an undivided ring with
  // holes; the entry form shows them regardless, as its box is always placed there.
  if (!printed || (division <= 0 && holes != 0)) {
    const double to = printed ? Wo + 100 : Wo + 30;
    Pic_Line(c, (Wo + Wb) / 2, to, (Wo + Wb) / 2, Hidden_Pen);
    Pic_Line(c, (Wo - Wb) / 2, to, (Wo - Wb) / 2, Hidden_Pen);
  }

  auto cut = [&](double angle) {
    const Point2 out = On_Ring(c, c, angle), in = On_Ring(c, Wi / 2, angle);
    Pic_Line(out.x, out.y, in.x, in.y, Outline_Pen);
  };
  // Only 2, 3 and 4 parts have cuts drawn; other values leave the ring whole. With Wo = 400 and Wi
  // = 300, the cut at angle 0 runs from (0, 200) to (50, 200).
  if (division == 2) {
    for (const double angle : {0.0, 180.0}) cut(angle);
  } else if (division == 3) {
    for (const double angle : {0.0, 120.0, 240.0}) cut(angle);
  } else if (division == 4) {
    for (const double angle : {0.0, 180.0, 90.0, 270.0}) cut(angle);
  }

  // The test also keeps the division below away from 0. Eight holes give a step of 45, with the
  // first hole at the left and the third at the top.
  if (holes > 0) {
    // The step keeps the fraction of a count the check never let through; the holes are whole.
    const double step = 360 / holes;
    const double count = std::nearbyint(holes);
    for (int k = 1; k <= count; ++k) {
      const Point2 h = On_Ring(c, Wb / 2, (k - 1) * step);
      Pic_FullCircle(h.x, h.y, hole_d / 2, Outline_Pen);
    }
  }

  // The area is that of the full outer disc, with the inner opening not deducted: Wo = 400 gives
  // about 0.126.
  Show_Figure_Area((Wo / 2) * (Wo / 2) * PI / 1000000, No_Area_Coefficient);
}

// The drawing and the size step of a piece are registered separately, and the name strings have to
// match for both to belong to the same shape.
void Register_Round_Straight_Figures() {
  using namespace round_straight_figures;
  Register_Kept_Figure("丸短管", kTankanSlots, Byouga_MaruTankan);
  Register_Kept_Figure("丸両角度短管", kRyoKakudoSlots, Byouga_MaruRyoKakudoTankan);
  Register_Kept_Figure("丸FG", kFGSlots, Byouga_MaruFG);
  Register_Figure_Sizes("丸短管", Maru_Tankan_Sizes);
  Register_Figure_Sizes("丸両角度短管", Maru_RyoKakudo_Tankan_Sizes);
  Register_Figure_Sizes("丸FG", Maru_FG_Sizes);
}

}  // namespace mrx6
