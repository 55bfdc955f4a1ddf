// The bend geometry, outline points and height steps of the three-piece S pipe, apart from drawing.
#include <cmath>

#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/s_pipe/split3_figure.h"
#include "platform/text/vb_number.h"

namespace mrx6 {
namespace skan3_geometry {

// Sizes are kept to the hundredth below, as the shop's tables give them.
double RD(double x) { return Round_Down(x, -2); }

double Positive_Or_Zero(double x) { return x < 0 ? 0 : x; }

// One bend's radii, tangents and straights. `in_end`/`in_mid` and `out_end`/`out_mid` are the tangent
// lengths of the inner and outer wall on the end side and on the middle-piece side; `joint_width` the
// width at the division joint; `passed_Ro` the outer radius the caller had.
struct Bend {
  double Rmax = 0, Ro = 0, Ti = 0, To = 0, Si_end = 0, Si_mid = 0, So_end = 0, So_mid = 0;
};
Bend Solve_Bend(double R, double W, double joint_width, double R_fit, double in_end, double in_mid, double out_end,
                double out_mid, double passed_Ro, double A) {
  Bend b;
  b.Ro = passed_Ro;
  const double half = A / 2;
  if (R == 0) {
    // A sharp inner corner: the outer arc takes the narrower of the end and the joint; its straights
    // are whatever the tangent lengths leave, a negative one simply not drawn.
    b.Ro = Min_Of(W, joint_width);
    b.To = RD(Mul_Tan(b.Ro, half));
    b.So_end = out_end - b.To;
    b.So_mid = out_mid - b.To;
    b.Si_end = in_end;
    b.Si_mid = in_mid;
    return b;
  }
  // The largest outer arc is set by the shorter outer tangent length (the end side on a tie); the
  // straight on that side cannot go below 0.
  const bool by_end = out_end <= out_mid;
  b.Rmax = RD(Div_Tan(by_end ? out_end : out_mid, half));
  if (R > 1 || R == 1) {
    const double wanted = R > 1 ? R + W : W + R_fit;
    b.Ro = wanted >= b.Rmax ? b.Rmax : wanted;
  }
  b.To = RD(Mul_Tan(b.Ro, half));
  b.So_end = out_end - b.To;
  b.So_mid = out_mid - b.To;
  if (by_end) b.So_end = Positive_Or_Zero(b.So_end);
  else b.So_mid = Positive_Or_Zero(b.So_mid);
  if (R > 0) {
    b.Ti = RD(Mul_Tan(R, half));
    b.Si_end = Positive_Or_Zero(in_end - b.Ti);
    b.Si_mid = Positive_Or_Zero(in_mid - b.Ti);
  }
  return b;
}

SKan3_Piece Line(Figure_Point a, Figure_Point b) { return {false, a, b, {}, 0, 0, 0}; }
Figure_Point At_Angle(Figure_Point c, double r, double angle) { return {c.x + Mul_Cos(r, angle), c.y + Mul_Sin(r, angle)}; }
// An arc about c drawn from `from` to `to`; `reversed` when the wall, running from end 1 to end 2, meets
// the arc at its `to` end first.
SKan3_Piece Arc(Figure_Point c, double r, double from, double to, bool reversed) {
  const Figure_Point p = At_Angle(c, r, from), q = At_Angle(c, r, to);
  return {true, reversed ? q : p, reversed ? p : q, c, r, from, to};
}
void Add_Straight(std::vector<SKan3_Piece>& wall, Figure_Point a, Figure_Point b, double length) {
  if (length > 0) wall.push_back(Line(a, b));
}
// An inner radius other than 0, 1 or above 1 is not drawn, but its wall's points are placed as for an arc
// so that the middle piece, the marks and the labels keep their places.
bool Arc_Like(double R) { return R != 0 && R != 1; }

}  // namespace skan3_geometry

SKan3_Sizes SKan3_Sizes_Of(std::span<const double> v) {
  SKan3_Sizes s;
  if (v.size() < 36) return s;
  s.W1 = v[0], s.H1 = v[1], s.W2 = v[2], s.H2 = v[3], s.W3 = v[4], s.H3 = v[5], s.W4 = v[6], s.H4 = v[7];
  s.L1 = v[8], s.L2 = v[9], s.R1_from_C1 = v[10], s.R2_from_C4 = v[11], s.F1 = v[12], s.F2 = v[13];
  s.R1 = v[14], s.R2 = v[15], s.Ro1 = v[16], s.Ro2 = v[17];
  for (std::size_t k = 0; k < 4; ++k) {
    s.inner[k] = v[18 + k];
    s.outer[k] = v[22 + k];
    s.A[k] = v[28 + k];
  }
  s.R1_fit = v[26], s.R2_fit = v[27];
  s.C1 = v[32], s.C2 = v[33], s.C3 = v[34], s.C4 = v[35];
  return s;
}

SKan3_Geometry SKan3_Compute(const SKan3_Sizes& s) {
  using namespace skan3_geometry;
  SKan3_Geometry g;
  const double A = s.A[0];
  const Bend b1 = Solve_Bend(s.R1, s.W1, s.W3, s.R1_fit, s.inner[0], s.inner[1], s.outer[0], s.outer[1], s.Ro1, A);
  const Bend b2 = Solve_Bend(s.R2, s.W2, s.W4, s.R2_fit, s.inner[3], s.inner[2], s.outer[3], s.outer[2], s.Ro2, A);
  g.Rmax = {b1.Rmax, b2.Rmax};
  g.Ro = {b1.Ro, b2.Ro};
  g.Ti = {b1.Ti, b2.Ti};
  g.To = {b1.To, b2.To};
  g.Si = {{{b1.Si_end, b1.Si_mid}, {b2.Si_mid, b2.Si_end}}};
  g.So = {{{b1.So_end, b1.So_mid}, {b2.So_mid, b2.So_end}}};
  const double Si11 = b1.Si_end, Si12 = b1.Si_mid, So11 = b1.So_end, So12 = b1.So_mid;
  const double Si21 = b2.Si_mid, Si22 = b2.Si_end, So21 = b2.So_mid, So22 = b2.So_end;
  const double R1 = s.R1, R2 = s.R2, Ro1 = b1.Ro, Ro2 = b2.Ro;
  const double F1 = s.F1, W1 = s.W1, W2 = s.W2, L1 = s.L1, L2 = s.L2;

  const Figure_Point u{-Sin_Deg(A), Cos_Deg(A)}, n{Cos_Deg(A), Sin_Deg(A)};
  g.u = u, g.n = n;
  // Half the taper of the middle piece: each wall moves this far towards the axis over its length.
  const double d = (s.W3 - s.W4) / 2;
  auto& PA = g.A;
  auto& PB = g.B;
  auto& C = g.centre;
  C[1] = {F1 - R1, Si11};
  C[2] = {W2 + R2, L1 - Si22};
  C[3] = {F1 + W1 - Ro1, So11};
  C[4] = {Ro2, L1 - So22};

  PA[1] = {F1, 0};
  PB[1] = {F1 + W1, 0};
  const Figure_Point chord_start{F1, s.inner[0]};
  if (R1 == 1) {
    PA[3] = chord_start + (s.inner[1] - 20) * u;
    PA[4] = chord_start + s.inner[1] * u;
  } else if (R1 == 0) {
    PA[2] = {F1, Si11};
    PA[4] = PA[2] + Si12 * u;
  } else {
    PA[2] = {F1, Si11};
    PA[3] = At_Angle(C[1], R1, A);
    PA[4] = PA[3] + Si12 * u;
  }
  PB[2] = {F1 + W1, So11};
  PB[3] = At_Angle(C[3], Ro1, A);
  PB[4] = PB[3] + So12 * u;

  // The taper: the wall's length along the diagonal plus its move towards (d > 0) or away from the axis.
  PA[5] = PA[4] + L2 * u + d * n;
  PB[5] = PB[4] + L2 * u - d * n;

  PA[6] = PA[5] + So21 * u;
  PA[7] = {0, L1 - So22};
  PA[8] = {0, L1};
  PB[6] = PB[5] + (R2 == 1 ? 20 : Si21) * u;
  if (Arc_Like(R2)) PB[7] = {W2, L1 - Si22};
  PB[8] = {W2, L1};

  // Wall A.
  if (R1 == 1) {
    g.wall_A.push_back(Line(PA[1], PA[3]));
    g.wall_A.push_back(Line(PA[3], PA[4]));
  } else if (R1 == 0) {
    Add_Straight(g.wall_A, PA[1], PA[2], Si11);
    Add_Straight(g.wall_A, PA[2], PA[4], Si12);
  } else if (R1 > 1) {
    Add_Straight(g.wall_A, PA[1], PA[2], Si11);
    g.wall_A.push_back(Arc(C[1], R1, 0, A, false));
    Add_Straight(g.wall_A, PA[3], PA[4], Si12);
  }
  // Bend 1, wall B.
  Add_Straight(g.wall_B, PB[1], PB[2], So11);
  g.wall_B.push_back(Arc(C[3], Ro1, 0, A, false));
  Add_Straight(g.wall_B, PB[3], PB[4], So12);
  // The middle piece: a 20-mm collar along the axis at each division joint, the taper between them.
  for (auto* wall : {&g.wall_A, &g.wall_B}) {
    const auto& P = wall == &g.wall_A ? PA : PB;
    const Figure_Point c1 = P[4] + 20 * u, c2 = P[5] - 20 * u;
    wall->push_back(Line(P[4], c1));
    wall->push_back(Line(c1, c2));
    wall->push_back(Line(c2, P[5]));
  }
  // Bend 2, wall A.
  Add_Straight(g.wall_A, PA[5], PA[6], So21);
  g.wall_A.push_back(Arc(C[4], Ro2, 180, 180 + A, true));
  Add_Straight(g.wall_A, PA[7], PA[8], So22);
  // Bend 2, wall B.
  if (R2 == 1) {
    g.wall_B.push_back(Line(PB[5], PB[6]));
    g.wall_B.push_back(Line(PB[6], PB[8]));
  } else if (R2 == 0) {
    Add_Straight(g.wall_B, PB[5], PB[6], Si21);
    Add_Straight(g.wall_B, PB[6], PB[8], Si22);
  } else if (R2 > 1) {
    Add_Straight(g.wall_B, PB[5], PB[6], Si21);
    g.wall_B.push_back(Arc(C[2], R2, 180, 180 + A, true));
    Add_Straight(g.wall_B, PB[7], PB[8], Si22);
  }

  g.Q[0] = {F1 + W1 / 2, s.C1};
  g.Q[1] = g.Q[0] + s.C2 * u;
  g.Q[2] = g.Q[1] + L2 * u;
  g.Q[3] = g.Q[2] + s.C3 * u;
  return g;
}

SKan3_Steps SKan3_Height_Steps(std::string_view setting, double T0, double B0, double H1, double H2, double H3,
                               double H4) {
  SKan3_Steps st;
  auto& t = st.top;
  auto& b = st.bottom;
  // A rise or drop is split into three whole steps, the middle piece taking what the division leaves.
  auto thirds = [](double v) {
    const double third = vb::Int(v / 3);
    return std::array<double, 3>{third, v - 2 * third, third};
  };
  auto whole = [](double v) { return vb::Int(std::abs(v)); };
  const bool raised = setting == Stored_Bot_Up || setting == Stored_Bot_Down || setting == Stored_Top_Up ||
                      setting == Stored_Top_Down;
  if (raised && H1 == H3 && H2 == H4) {
    // Ends and joints alike: the whole offset lies in the middle piece.
    t = {0, T0, 0};
    b = {0, B0, 0};
    return st;
  }
  if (setting == Stored_Tenchi_Middle) {
    t = {(H1 - H3) / 2, (H3 - H4) / 2, (H4 - H2) / 2};
    b = {(H3 - H1) / 2, (H4 - H3) / 2, (H2 - H4) / 2};
  } else if (setting == Stored_Bot_Even) {
    t = {H1 - H3, H3 - H4, H4 - H2};
  } else if (setting == Stored_Top_Even) {
    b = {H3 - H1, H4 - H3, H2 - H4};
  } else if (setting == Stored_Bot_Up) {
    b = thirds(B0);
    t = {whole(b[0]) + H1 - H3, whole(b[1]) + H3 - H4, whole(b[2]) + H4 - H2};
  } else if (setting == Stored_Bot_Down) {
    b = thirds(B0);
    t = {H1 - (whole(b[0]) + H3), H3 - (whole(b[1]) + H4), H4 - (whole(b[2]) + H2)};
  } else if (setting == Stored_Top_Up) {
    t = thirds(T0);
    b = {whole(t[0]) + H3 - H1, whole(t[1]) + H4 - H3, whole(t[2]) + H2 - H4};
  } else if (setting == Stored_Top_Down) {
    t = thirds(T0);
    b = {H3 - (whole(t[0]) + H1), H4 - (whole(t[1]) + H3), H2 - (whole(t[2]) + H4)};
  }
  return st;
}

}  // namespace mrx6
