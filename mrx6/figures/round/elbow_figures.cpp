#include "mrx6/figures/round/elbow_figures.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "mrx6/common/development_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/round/elbow_geometry.h"
#include "mrx6/figures/round/round_frame.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace round_elbow_figures {
namespace {

using namespace Sym;

constexpr int16_t Outline_Pen = 2, Hidden_Pen = 26, Centre_Pen = 25;

const Maru_PtRec& Pt(const Maru_Pts& pts, int i) { return pts[static_cast<std::size_t>(i)]; }

void Line(const Maru_PtRec& a, const Maru_PtRec& b, int16_t pen) { Pic_Line(a.Pt_X, a.Pt_Y, b.Pt_X, b.Pt_Y, pen); }

// Both edges from the end of leg 1 to the far end of leg 2, with the joint across each point: hidden
// where the straight legs meet the bend, solid at the mitres and the far end.
void Outline(const Maru_Pts& in, const Maru_Pts& out, int n) {
  Line(Pt(in, 0), Pt(out, 0), Outline_Pen);
  for (int k = 1; k <= n + 2; ++k) {
    Line(Pt(in, k - 1), Pt(in, k), Outline_Pen);
    Line(Pt(out, k - 1), Pt(out, k), Outline_Pen);
    Line(Pt(in, k), Pt(out, k), k == 1 || k == n + 1 ? Hidden_Pen : Outline_Pen);
  }
}

// The diameter across the end of leg 1 and the radius from below the bend centre, by the shop's radius
// entry method; a method other than 1 or 2 shows neither.
void Radius_Dimensions(const Maru_PtRec& in0, const Maru_PtRec& out0, double D, double Ox, bool text_on_print) {
  const bool printed = Round_Printed();
  auto diameter = [&](double offset, double distance) {
    if (printed && text_on_print) {
      Pic_DimTextFix(in0.Pt_X, in0.Pt_Y, out0.Pt_X, out0.Pt_Y, 270, offset, distance, Round_Diameter_Text(D));
    } else {
      Pic_DimPairFix(Size_Box(W1), 0, in0.Pt_X, in0.Pt_Y, out0.Pt_X, out0.Pt_Y, 0, 270, offset, distance);
    }
  };
  if (MaruInput_Pattern == 1) {
    diameter(600, -100);
    Pic_DimPairFix(Size_Box(R1), 0, Ox, 0, in0.Pt_X, in0.Pt_Y, 0, 270, 600, 300);
  } else if (MaruInput_Pattern == 2) {
    diameter(450, 300);
    Pic_DimPairFix(Size_Box(R2), 0, Ox, 0, in0.Pt_X + D / 2, in0.Pt_Y, 0, 270, 700, -100);
  }
}

// The angle and the piece count: boxes at fixed places on the entry form, texts on a printed sheet.
void Angle_And_Pieces(double Ox, double S1, double theta, double pieces) {
  if (Round_Printed()) {
    Pic_TextXY(Round_Angle_Text("角度", theta), 0, 0);
    Pic_TextXY(Round_Pieces_Text(pieces), 0, 500);
    return;
  }
  Pic_TextCenter(Ox, S1 - 20, "θ");
  Pic_TextAbs(300, 2200, Cap_Angle);
  Pic_SizeBoxAbs(Size_Box(Sita1), 100, 2000);
  Pic_TextAbs(300, 1600, Cap_Pieces);
  Pic_SizeBoxAbs(Size_Box(C1), 100, 1400);
}

// The lines from the bend centre to the ends of the bend on the inner edge, and the angle mark.
void Bend_Marks(double Ox, double Oy, const Maru_Pts& in, int n, double arc, double theta) {
  if (n != 0) {
    Pic_Line(Ox, Oy, Pt(in, 1).Pt_X, Pt(in, 1).Pt_Y, Hidden_Pen);
    Pic_Line(Ox, Oy, Pt(in, n + 1).Pt_X, Pt(in, n + 1).Pt_Y, Hidden_Pen);
  }
  Pic_Circle(Ox, Oy, arc, 0, theta, 1, Hidden_Pen);
}

// Both legs' axes: at a right angle across the whole figure, below it meeting at the corner of the
// centre line (Rc tan θ/2 beyond the bend start), above it none.
void Centre_Lines(double Ox, double S1, double S2, double Rc, double D, double theta) {
  const double R = Rc - D / 2;
  if (theta == 90) {
    Pic_Line(-20, S1 + Rc, R + S2 + D, S1 + Rc, Centre_Pen);
    Pic_Line(S2 + Rc, -20, S2 + Rc, R + S1 + D, Centre_Pen);
  } else if (theta < 90) {
    const double tc = Mul_Tan(Rc, theta / 2);
    const double x = Ox + Rc, y = S1 + tc;
    Pic_Line(x, -20, x, y + 20, Centre_Pen);
    Pic_Line(x + Mul_Sin(20, theta), y - Mul_Cos(20, theta), x - Mul_Sin(tc + S2 + 20, theta),
             y + Mul_Cos(tc + S2 + 20, theta), Centre_Pen);
  }
}

struct Erubo_Args {
  double D, Ri, Rc, S1, S2, Sita, N;
};
Erubo_Args Erubo_From(Figure_Args a) { return {a[0], a[1], a[2], a[3], a[4], a[5], a[6]}; }

constexpr std::array<int16_t, 7> kEruboSlots = {W1, R1, R2, S1, S2, Sita1, C1};
constexpr std::array<int16_t, 8> kIkeiSlots = {W1, W2, R1, R2, S1, S2, Sita1, C1};

}  // namespace
}  // namespace round_elbow_figures

namespace {

// What the elbow works out before it draws: the sizes and the gore lengths the item keeps, the enables
// and the largest diameter.
struct MaruErubo_Run {
  MaruErubo_Geometry g;
  Figure_Worked item;
};
MaruErubo_Run MaruErubo_Work_Out(Figure_Args a) {
  using namespace round_elbow_figures;
  const Erubo_Args s = Erubo_From(a);
  MaruErubo_Run run{MaruErubo_Calc(s.D, s.Ri, s.S1, s.S2, s.Sita, s.N), {}};
  const MaruErubo_Geometry& g = run.g;
  run.item = Sizes_Worked(kEruboSlots, {s.D, s.Ri, s.Rc, s.S1, s.S2, s.Sita, s.N});
  // The gore lengths the development cuts; a count the lists cannot hold leaves none to cut.
  run.item.Set(L1, g.t1).Set(L2, 2 * g.t1).Set(L3, g.t2).Set(L4, 2 * g.t2).Set(Sita2, g.Half);
  Round_Figure_Sizes({s.D});
  return run;
}

// The same for the reducing elbow, with its radii and steps.
struct IkeiErubo_Run {
  IkeiErubo_Result g;
  Figure_Worked item;
};
IkeiErubo_Run IkeiErubo_Work_Out(Figure_Args a) {
  using namespace round_elbow_figures;
  const double D1 = a[0], D2 = a[1], R = a[2], Rc_in = a[3], St1 = a[4], St2 = a[5], theta = a[6], n = a[7];
  IkeiErubo_Run run{IkeiErubo_Calc(D1, D2, R, St1, St2, theta, n), {}};
  const IkeiErubo_Result& g = run.g;
  run.item = Sizes_Worked(kIkeiSlots, {D1, D2, R, Rc_in, St1, St2, theta, n});
  run.item.Set(F1, g.Ikei_R1).Set(F2, g.Ikei_R2).Set(C2, g.Ikei_InStep).Set(C3, g.Ikei_OutStep).Set(S3, g.Ikei_Rc);
  Round_Figure_Sizes({D1, D2});
  return run;
}

}  // namespace

Figure_Worked Byouga_MaruErubo(Figure_Args a) {
  using namespace round_elbow_figures;
  const Erubo_Args s = Erubo_From(a);
  MaruErubo_Run run = MaruErubo_Work_Out(a);
  const MaruErubo_Geometry& g = run.g;
  const Maru_Pts& in = g.Maru_InPts;
  const Maru_Pts& out = g.Maru_OutPts;
  Round_Figure_Start({s.D + s.Ri + s.S1, s.D + s.Ri + s.S2});
  const Round_Elbow_Band band = Round_Elbow_Band_Of(Scale_BaseSize);

  Pic_DimPairFix(Size_Box(S1), 0, Pt(out, 0).Pt_X, Pt(out, 0).Pt_Y, Pt(out, 1).Pt_X, Pt(out, 1).Pt_Y, 0, 0, 300, 100);
  if (g.N != 0)
    Pic_DimPair(Size_Box(S2), 0, Pt(out, g.N + 1).Pt_X, Pt(out, g.N + 1).Pt_Y, Pt(out, g.N + 2).Pt_X,
                Pt(out, g.N + 2).Pt_Y, 99, s.Sita, band.Offset, band.Distance);
  Radius_Dimensions(Pt(in, 0), Pt(out, 0), s.D, s.S2, true);
  Angle_And_Pieces(s.S2, s.S1, s.Sita, s.N);
  if (g.N != 0) Outline(in, out, g.N);
  Bend_Marks(s.S2, s.S1, in, g.N, band.Arc, s.Sita);
  const double Rc = s.D / 2 + s.Ri;
  Centre_Lines(s.S2, s.S1, s.S2, Rc, s.D, s.Sita);

  const double length = s.Sita >= 90 ? 2 * Rc + s.S1 + s.S2 : 2 * Mul_Tan(Rc, s.Sita / 2) + s.S1 + s.S2;
  Show_Figure_Area(PI * s.D * length / 1000000, 0);
  return std::move(run.item);
}

Figure_Worked Byouga_MaruIkeiErubo(Figure_Args a) {
  using namespace round_elbow_figures;
  // The straights are named apart from the slot symbols S1, S2 the boxes are found by.
  const double D1 = a[0], D2 = a[1], R = a[2], St1 = a[4], St2 = a[5], theta = a[6], n = a[7];
  IkeiErubo_Run run = IkeiErubo_Work_Out(a);
  const IkeiErubo_Result& g = run.g;
  const Maru_Pts& in = g.Maru_InPts;
  const Maru_Pts& out = g.Maru_OutPts;
  Round_Figure_Start({R + D1 + St1, R + D1 + St2});
  const Round_Elbow_Band band = Round_Elbow_Band_Of(Scale_BaseSize);
  const int last = g.n + 2;

  Radius_Dimensions(Pt(in, 0), Pt(out, 0), D1, g.Ox, false);
  if (g.n != 0) {
    if (theta == 90) {
      Pic_DimPairFix(Size_Box(W2), 0, Pt(in, last).Pt_X, Pt(in, last).Pt_Y, Pt(out, last).Pt_X, Pt(out, last).Pt_Y, 0,
                     180, 300, 100);
    } else {
      Pic_DimPair(Size_Box(W2), 0, Pt(in, last).Pt_X, Pt(in, last).Pt_Y, Pt(out, last).Pt_X, Pt(out, last).Pt_Y, 99,
                  theta + 90, band.Offset, band.Distance);
    }
  }
  Pic_DimPairFix(Size_Box(S1), 0, Pt(out, 0).Pt_X, Pt(out, 0).Pt_Y, Pt(out, 1).Pt_X, Pt(out, 1).Pt_Y, 0, 0, 300, 100);
  if (g.n != 0)
    Pic_DimPair(Size_Box(S2), 0, Pt(out, last - 1).Pt_X, Pt(out, last - 1).Pt_Y, Pt(out, last).Pt_X,
                Pt(out, last).Pt_Y, 99, theta, band.Offset, band.Distance);
  Angle_And_Pieces(g.Ox, St1, theta, n);
  if (g.n != 0) {
    Outline(in, out, g.n);
    // With one mitre the far end is drawn once more.
    if (theta != 90 && g.n == 2 && St2 > 0) Line(Pt(in, 3), Pt(out, 3), Outline_Pen);
  }
  Bend_Marks(g.Ox, g.Oy, in, g.n, band.Arc, theta);
  Centre_Lines(g.Ox, St1, St2, g.Ikei_Rc, D1, theta);
  Pic_Circle(g.Ox, g.Oy, g.Ikei_Rc, 0, theta, 1, Centre_Pen);

  const double mean_girth = (PI * D1 + PI * D2) / 2;
  const double X = Mul_Tan(g.Ikei_Rc, theta / 2);
  const double length = theta >= 90 ? g.Ikei_Rc * PI / (360 / theta) + St1 + St2 : (X + St2) + (X + St1);
  Show_Figure_Area(length * mean_girth / 1000000, No_Area_Coefficient);
  return std::move(run.item);
}

void Register_Round_Elbow_Figures() {
  using namespace round_elbow_figures;
  for (const char* name : {"丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸ｴﾙﾎﾞ_一筆書き", "丸ｴﾙﾎﾞ_外繋ぎ", "丸ｴﾙﾎﾞ_横繋ぎ"})
    Register_Figure(std::string_view(name), kEruboSlots, Byouga_MaruErubo);
  Register_Figure("丸異径ｴﾙﾎﾞ", kIkeiSlots, Byouga_MaruIkeiErubo);
  for (const char* name : {"丸ｴﾙﾎﾞ_内繋ぎ", "丸ｴﾙﾎﾞ_内外繋ぎ", "丸ｴﾙﾎﾞ_一筆書き", "丸ｴﾙﾎﾞ_外繋ぎ", "丸ｴﾙﾎﾞ_横繋ぎ"})
    Register_Figure_Sizes(std::string_view(name), [](Figure_Args a) { return MaruErubo_Work_Out(a).item; });
  Register_Figure_Sizes("丸異径ｴﾙﾎﾞ", [](Figure_Args a) { return IkeiErubo_Work_Out(a).item; });
}

}  // namespace mrx6
