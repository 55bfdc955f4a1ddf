// The values of the variable elbow's sketch, apart from the drawing: the points of the undivided
// elbow, the two pieces of a divided one, the horizontal reinforcements and the view of the heights.
#include <algorithm>
#include <cmath>

#include "mrx6/common/elbow_calc.h"
#include "mrx6/common/numeric.h"
#include "mrx6/figures/elbow/common.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/variable_elbow/variable_elbow_figure.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace {

using Pt = KhenEru_Point;

// A band table: the value of the first row whose limit the size does not exceed (a limit belongs to
// the lower band); the last row has no limit.
struct Band {
  double limit;
  double value;
};
constexpr double Open = 1e300;

// Drawn straight of a leg, by W1.
constexpr Band Straight_Bands[] = {{300, 350}, {500, 600}, {1000, 800}, {Open, 1000}};
// Dimension offset and text gap, by the figure's governing size.
constexpr Band Offset_Bands[] = {{300, 60}, {500, 80}, {800, 90}, {1400, 130}, {1800, 180}, {Open, 200}};
constexpr Band Gap_Bands[] = {{300, 20}, {800, 30}, {1400, 40}, {Open, 50}};
// Drawn L1 of 可変ｴﾙﾎﾞ_半径 on side 左, by W1 (above the last limit: W1 itself).
constexpr Band L1_Bands[] = {{300, 600}, {500, 800}, {1000, 900}, {1500, 1500}};
// Height cap of the elevation view, by W1 (above the last limit: the larger width).
constexpr Band Height_Bands[] = {{200, 400}, {300, 600}, {500, 800}, {800, 1000}, {1000, 1000}, {1500, 1500}};

template <std::size_t N>
double Band_Of(const Band (&table)[N], double size, double beyond) {
  for (const Band& b : table)
    if (size <= b.limit) return b.value;
  return beyond;
}


// The inner-edge length of one leg with its arc's start on leg 1: the height at which the arc of radius
// r (its largest radius r_max) leaves leg 1, from the edge lengths a (leg 1) and b (leg 2).
// `arc_only_above_1` keeps the inner straight marker R1 = 1 from taking the last rule.
double Arc_Start(double D1, double a, double b, double r, double r_max, double t, bool arc_only_above_1) {
  double y = 0;
  bool set = false;
  if (r_max == r && a <= b) {
    y = D1, set = true;
  } else if (a > b) {
    y = D1 + a - t * r, set = true;
  }
  if (r_max != r && a <= b && (!arc_only_above_1 || r > 1)) y = D1 + (r_max - r) * t, set = true;
  // A radius between 0 and 1 that is not the largest one: the arc leaves leg 1 where a radius of that
  // size would touch it.
  if (!set) y = D1 + a - t * r;
  return y;
}

// The outer wall parts of a half bend of angle `phi` from width wa to width wb about the inner radius r,
// near the first end and near the second: ((r + wb)/cos φ − (r + wa))/tan φ and ((r + wa)/cos φ − (r + wb))/tan φ.
// Where the calc's values stand (both above 0) they are kept as it gave them.
void Signed_Outer_Parts(double wa, double wb, double r, double phi, double& near, double& far) {
  const double c = Cos_Deg(phi), t = std::tan(phi * PI / 180);
  if (c == 0 || t == 0) return;
  const double signed_near = ((r + wb) / c - (r + wa)) / t;
  const double signed_far = ((r + wa) / c - (r + wb)) / t;
  if (signed_near > 0 && signed_far > 0) return;
  near = signed_near;
  far = signed_far;
}

}  // namespace

KhenEru_Geometry KhenEru_Compute(std::string_view shape, std::string_view side, const KhenEru_Sizes& s,
                                 int16_t pieces) {
  KhenEru_Geometry g;
  g.left = side == "左";
  g.right = side == "右";
  const double W1 = s.W1, W2 = s.W2, th = s.Sita1;
  const double band = Band_Of(Straight_Bands, W1, 0);
  g.D1 = s.F1 <= band ? s.F1 : band;
  g.D2 = s.F2 <= band ? s.F2 : band;
  const double D1 = g.D1, D2 = g.D2;
  const double t = std::tan(th / 2 * PI / 180);

  if (g.left || g.right) {
    // 左 coordinates, mirrored for 右 (x becomes W1 - x) except for the points that the right-hand
    // sketch takes from L1 and L2.
    const bool R = g.right;
    auto X = [&](double x) { return R ? W1 - x : x; };
    g.E1i = {X(0), 0}, g.E1c = {W1 / 2, 0}, g.E1o = {X(W1), 0};
    g.B1i = {X(0), D1}, g.B1c = {W1 / 2, D1}, g.B1o = {X(W1), D1};
    g.Ki = {X(0), D1 + s.C1};
    g.Kc = {W1 / 2, D1 + s.C3};
    g.Ko = {X(W1), D1 + s.C5};
    g.u2 = {R ? Sin_Deg(th) : -Sin_Deg(th), Cos_Deg(th)};
    const double Lc = s.L2 + W2 / 2, Lo = s.L2 + W2;
    if (!R) {
      g.B2i = {g.Ki.x - Mul_Sin(s.C2, th), g.Ki.y + Mul_Cos(s.C2, th)};
      g.B2c = {-s.L1 + Mul_Cos(Lc, th), D1 + Mul_Sin(Lc, th)};
      g.B2o = {-s.L1 + Mul_Cos(Lo, th), D1 + Mul_Sin(Lo, th)};
      g.Q = {-s.L1, D1};
    } else {
      g.B2i = {W1 + s.L1 - Mul_Cos(s.L2, th), D1 + Mul_Sin(s.L2, th)};
      g.B2c = {W1 + s.L1 - Mul_Cos(Lc, th), D1 + Mul_Sin(Lc, th)};
      g.B2o = {W1 + s.L1 - Mul_Cos(Lo, th), D1 + Mul_Sin(Lo, th)};
      g.Q = {W1 + s.L1, D1};
    }
    g.E2i = Plus(g.B2i, D2, g.u2);
    g.E2c = Plus(g.B2c, D2, g.u2);
    g.E2o = Plus(g.B2o, D2, g.u2);

    g.Y1 = Arc_Start(D1, s.C1, s.C2, s.R1, s.R1_Max, t, true);
    g.Y2 = Arc_Start(D1, s.C5, s.C6, s.R2, s.R2_Max, t, false);
    g.A1s = {X(0), g.Y1};
    g.A1e = {X(-s.R1 + Mul_Cos(s.R1, th)), g.Y1 + Mul_Sin(s.R1, th)};
    g.A2s = {X(W1), g.Y2};
    g.A2e = {X(W1 - s.R2 + Mul_Cos(s.R2, th)), g.Y2 + Mul_Sin(s.R2, th)};
    if (s.R1 == 0) g.A1s = g.A1e = g.Ki;
    if (s.R2 == 0) g.A2s = g.A2e = g.Ko;
    g.Ci = {R ? g.A1s.x + s.R1 : g.A1s.x - s.R1, g.A1s.y};
    g.Co = {R ? g.A2s.x + s.R2 : g.A2s.x - s.R2, g.A2s.y};
  }

  g.Scale_Base = Scale_Base_Of({g.E2o.y, W1});
  g.OFS = Band_Of(Offset_Bands, g.Scale_Base, 0);
  g.GAP = Band_Of(Gap_Bands, g.Scale_Base, 0);
  const double l1_band = Band_Of(L1_Bands, W1, W1);
  g.L1d = s.L1 < l1_band ? s.L1 : l1_band;
  g.Wide = pieces == 1 && Min_Of(W1, W2) > 200;

  // The point halfway along the outer wall, for the lines that show a top or bottom offset.
  if (shape != "可変ｴﾙﾎﾞ_対角" && pieces == 1 && s.R1 >= 0 && s.R2 >= 0 && (g.left || g.right)) {
    g.Has_M = true;
    const double T = Round_Down(Mul_Tan(s.R2, th / 2), -3);
    const double S1o = Round_Down(s.C5, -3) - T + s.F1;
    const double Arc = Arc_Len(s.R2, th);
    g.Lo = KhenEru_Outer_Length(s);
    const double h = g.Lo / 2;
    const double X0 = g.B1o.x, sg = g.left ? -1 : 1;
    if (h <= S1o) {
      g.M = {X0, h};
    } else if (h <= S1o + Arc) {
      const double a = h < S1o + Arc ? Arc_Deg(h - S1o, s.R2) : th;
      g.M = {X0 + sg * (s.R2 - Mul_Cos(s.R2, a)), S1o + Mul_Sin(s.R2, a)};
    } else {
      const double b = h - S1o - Arc;
      g.M = {X0 + sg * (s.R2 - Mul_Cos(s.R2, th)) + sg * Mul_Cos(b, 90 - th), S1o + Mul_Sin(s.R2, th) + Mul_Sin(b, 90 - th)};
    }
  }

  const Figure_Outputs largest = Elbow_Largest_Sizes(W1, s.H1, W2, s.H2);
  g.Max_Size = largest.Max_Size;
  g.Leg_Max[0] = largest.Leg_Max[0];
  g.Leg_Max[1] = largest.Leg_Max[1];
  double inner = 0;
  if (s.R1 > 1) {
    const double T1 = Mul_Tan(s.R1, th / 2);
    g.Haze_Set = true, inner = s.F1 + s.F2 + (s.C1 - T1) + (s.C2 - T1) + Arc_Len(s.R1, th);
  } else if (s.R1 == 0) {
    g.Haze_Set = true, inner = s.C1 + s.C2 + s.F1 + s.F2;
  } else if (s.R1 == 1) {
    g.Haze_Set = true, inner = std::sqrt(s.C1 * s.C1 + s.C2 * s.C2) + s.F1 + s.F2;
  }
  // The seam rule keeps a 16-bit whole number (halves to the even number): a longer inner wall keeps
  // the largest value it can hold rather than wrapping round.
  if (g.Haze_Set) g.Haze_Len = vb::CLng(inner);

  // The outer wall of the bend: straight on leg 1, arc, straight on leg 2. The leg-2 straight is its
  // rise over cos θ; a leg that runs level (θ = 90, reachable only by a stored item) has its run instead.
  const double c = Cos_Deg(th);
  const double leg2 = c != 0 ? (g.B2o.y - g.A2e.y) / c : std::fabs(g.B2o.x - g.A2e.x);
  g.Item_Len = (g.A2s.y - g.B1o.y) + PI * s.R2 * th / 180 + leg2;
  return g;
}

double KhenEru_Outer_Length(const KhenEru_Sizes& s) {
  const double T = Round_Down(Mul_Tan(s.R2, s.Sita1 / 2), -3);
  const double S1o = Round_Down(s.C5, -3) - T + s.F1;
  const double S2o = Round_Down(s.C6, -3) - T + s.F2;
  return S1o + Arc_Len(s.R2, s.Sita1) + S2o;
}

KhenEru_Division KhenEru_Divide(const KhenEru_Sizes& s, const KhenEru_Geometry& g, int16_t pieces) {
  KhenEru_Division d;
  const double th = s.Sita1, phi = th / 2;
  d.Wm = (s.W1 + s.W2) / 2;
  d.Hm = (s.H1 + s.H2) / 2;
  d.R = s.R1 > 1 ? s.R1 : s.R1_Max;
  d.T = Mul_Tan(d.R, phi);
  d.d1 = s.C1 - d.T > 0.00001 ? s.C1 - d.T : 0;
  d.d2 = s.C2 - d.T > 0.00001 ? s.C2 - d.T : 0;
  auto& A = d.A;
  auto& B = d.B;
  KahenErubo_Calc(s.W1, d.Wm, d.R, phi, A[0], A[1], B[0], B[1]);
  KahenErubo_Calc(d.Wm, s.W2, d.R, phi, A[2], A[3], B[2], B[3]);
  // The calc gives a near outer part below 0 as 0 (and then the far one as 0 too) and the far one as a
  // square root, without its sign. A piece widening faster than its half bend turns runs backwards
  // there: its parts keep their signs, so that the item's pieces tell the development they cannot close.
  Signed_Outer_Parts(s.W1, d.Wm, d.R, phi, B[0], B[1]);
  Signed_Outer_Parts(d.Wm, s.W2, d.R, phi, B[2], B[3]);
  A[0] += d.d1, B[0] += d.d1;
  A[3] += d.d2, B[3] += d.d2;
  // A part below 0 leaves its piece no outer arc.
  d.t1 = Max_Of(Min_Of(B[0], B[1]), 0);
  d.t2 = Max_Of(Min_Of(B[2], B[3]), 0);
  d.r1 = Div_Tan(d.t1, phi / 2);
  d.r2 = Div_Tan(d.t2, phi / 2);
  // A sharp inner corner leaves the outer arcs free to grow: each is held to the smaller width of its
  // piece.
  if (s.R1 == 0 && s.R2 > 0 && d.r1 > Min_Of(s.W1, d.Wm)) {
    d.r1 = Min_Of(s.W1, d.Wm);
    d.t1 = Mul_Tan(d.r1, phi / 2);
  }
  if (s.R1 == 0 && s.R2 > 0 && d.r2 > Min_Of(d.Wm, s.W2)) {
    d.r2 = Min_Of(d.Wm, s.W2);
    d.t2 = Mul_Tan(d.r2, phi / 2);
  }

  const bool R = g.right;
  auto u = [R](double a) { return Pt{R ? Sin_Deg(a) : -Sin_Deg(a), Cos_Deg(a)}; };
  const double D1 = g.D1, D2 = g.D2;
  const double bend_x = d.R - Mul_Cos(d.R, phi);
  d.P1 = {R ? s.W1 + bend_x : -bend_x, D1 + d.d1 + Mul_Sin(d.R, phi)};
  d.P2 = {d.P1.x + (R ? -1 : 1) * Mul_Cos(d.Wm, phi), d.P1.y + Mul_Sin(d.Wm, phi)};
  const Pt uf = u(phi), ut = u(th);
  d.Pi1 = {g.E1i.x, D1 + A[0]};
  d.Pi2 = Plus(d.Pi1, A[1] - 20, uf);
  d.J1 = Plus(d.Pi2, 20, uf);
  d.J2 = Plus(d.P1, 20, uf);
  d.Pi3 = Plus(d.P1, A[2], uf);
  d.Pi4 = Plus(d.Pi3, D2 + A[3], ut);
  d.Pi3e = Plus(d.Pi3, A[2], ut);
  auto& Po = d.Po;
  Po[1] = g.E1o;
  Po[2] = {g.E1o.x, D1 + B[0] - d.t1};
  Po[3] = {g.E1o.x, D1 + B[0]};
  Po[4] = Plus(Po[3], d.t1, uf);
  Po[5] = Plus(Po[3], B[1], uf);
  Po[6] = Plus(Po[5], B[2] - d.t2, uf);
  Po[7] = Plus(Po[5], B[2], uf);
  Po[8] = Plus(Po[7], d.t2, ut);
  Po[9] = Plus(Po[7], D2 + B[3], ut);
  d.Arc1 = {R ? Po[2].x + d.r1 : Po[2].x - d.r1, Po[2].y};
  d.Arc2 = R ? Pt{Po[6].x + Mul_Cos(d.r2, phi), Po[6].y - Mul_Sin(d.r2, phi)}
             : Pt{Po[6].x - Mul_Cos(d.r2, phi), Po[6].y - Mul_Sin(d.r2, phi)};

  if (s.R2 > 0) {
    auto straight = [](double v) { return v > 0 ? v : 0; };
    d.Lo = Arc_Len(d.r1, phi) + Arc_Len(d.r2, phi) + straight(B[0] - d.t1) + straight(B[1] - d.t1) +
           straight(B[2] - d.t2) + straight(B[3] - d.t2) + s.F1 + s.F2;
  } else {
    d.Lo = B[0] + B[1] + B[2] + B[3] + s.F1 + s.F2;
  }
  // Every joint of the item gets its own width: the k-th of n pieces' joints lies k/n of the way from
  // end 1 to end 2 (two pieces: the mean width).
  for (int16_t k = 1; k < pieces; ++k) d.Joint_Widths.push_back((s.W1 * (pieces - k) + s.W2 * k) / pieces);
  return d;
}

std::vector<KhenEru_Yoko> KhenEru_Yoko_Plan(const KhenEru_Sizes& s, double ref_len, double spacing) {
  std::vector<KhenEru_Yoko> plan;
  if (!(spacing > 0) || !(ref_len > spacing)) return plan;
  const double n = vb::Int(ref_len / spacing);
  const double th = s.Sita1, step = th / (n + 1);
  for (int i = 0; i < n; ++i) {
    const double a = th - (i + 1) * step;
    plan.push_back({a, Erubo_Overrun(s.W1, s.W2, s.R1, a), Lerp_Ratio(s.H1, s.H2, th, a)});
  }
  return plan;
}

KhenEru_Elevation KhenEru_Elevation_Compute(const KhenEru_Sizes& s, const KhenEru_Geometry& g, double TT) {
  KhenEru_Elevation v;
  v.HV = Band_Of(Height_Bands, s.W1, Max_Of(s.W1, s.W2));
  if (s.H1 >= s.H2 && s.H1 > v.HV) {
    const double k = v.HV / s.H1;
    v.h1 = v.HV, v.h2 = k * s.H2, v.e = k * TT;
  } else if (s.H2 > s.H1 && s.H2 > v.HV) {
    const double k = v.HV / s.H2;
    v.h2 = v.HV, v.h1 = k * s.H1, v.e = k * TT;
  } else {
    v.h1 = s.H1, v.h2 = s.H2, v.e = TT;
  }
  v.e_plus = TT > 0 ? v.e : 0;
  v.e_minus = TT > 0 ? 0 : -v.e;
  const double ep = v.e_plus, em = v.e_minus;
  v.Q[1] = {ep, 0};
  v.Q[4] = {ep, s.F1};
  v.Q[5] = {ep + v.h1, 0};
  v.Q[8] = {ep + v.h1, s.F1};
  v.Q[2] = {em, g.E2i.y};
  v.Q[3] = {em, g.E2o.y};
  v.Q[6] = {em + v.h2, g.E2i.y};
  v.Q[7] = {em + v.h2, g.E2o.y};
  return v;
}

double KhenEru_Base_Area(const KhenEru_Sizes& s, double tenchi_value) {
  return (s.C3 + s.C4 + tenchi_value / 2) * (s.W1 + s.W2 + s.H1 + s.H2) / 1000000;
}

}  // namespace mrx6
