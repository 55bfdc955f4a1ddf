#include <cmath>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/s_pipe/s_pipe_figure.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

std::optional<SPipe_Kind> SPipe_Kind_Of(std::string_view shape_name) {
  struct Row {
    std::string_view name;
    SPipe_Kind kind;
  };
  static constexpr Row Rows[] = {
      {"S管_R", SPipe_Kind::R},         {"S管_R_中直", SPipe_Kind::R_Straight}, {"S管_内角", SPipe_Kind::Inner},
      {"S管_両角", SPipe_Kind::Square}, {"S管_ﾀｲｺ", SPipe_Kind::Drum},
  };
  for (const Row& row : Rows)
    if (row.name == shape_name) return row.kind;
  return std::nullopt;
}

int16_t SPipe_Joint_Allowance(std::string_view joint, std::string_view steel_size) {
  if (joint == Stored_FG || joint == Stored_In_FG || joint == Stored_Com_FG || joint == Stored_Don_FG)
    return vb::CInt(vb::Val(vb::Right(steel_size, 2)));
  if (joint == Stored_TFD) return 18;
  if (joint == Stored_TFD_FG || joint == Stored_Don_TFD) return 38;
  return 0;
}

namespace spipe_geometry {

// The solvers run with their arithmetic trapped; what still escapes them counts as their error.
template <class Solve>
void Trapped(double& err, Solve&& solve) {
  try {
    solve();
  } catch (const MathError&) {
    err = -1;
  }
}

// One wall of S管_R_中直 with its first arc r1 (R1 on wall A, R3 on wall B, both at the wall's own end)
// and its far arc r2 (R4, R2): the common tangent between them, or, when the arcs overlap or the
// solver fails, two arcs meeting without a straight (r2 replaced); a sharp inner corner (r1 = 0) goes
// straight to its tangent point on the far arc, or has no tangent at all.
struct Wall_Solution {
  double theta = 0, p1 = 0, q1 = 0, T = 0, Tx = 0, Ty = 0, p2 = 0, q2 = 0;
  bool no_tangent = false;
};
Wall_Solution Solve_Wall(double W, double drop, double run, double r1, double& r2, double lateral) {
  Wall_Solution w;
  double err = 0;  // each wall starts with a clear error value
  if (r1 > 0) {
    Trapped(err, [&] {
      SBend_Calc2R(W, drop, run, r1, r2, lateral, w.theta, w.p1, w.q1, w.T, w.Tx, w.Ty, w.p2, w.q2, err);
    });
    if (std::sqrt(lateral * lateral + run * run) <= r1 + r2 || err == -1) {
      double fallback_err = 0;
      SBend_Calc(drop, run, r1, w.theta, r2, w.p2, w.q2, w.p1, w.q1, fallback_err);
      w.T = w.Tx = w.Ty = 0;
    }
  } else {
    double T = 0;
    Trapped(err, [&] { SBend_CalcTangent(W, drop, run, r2, w.theta, T, w.p2, w.q2, err); });
    if (w.theta == -1) {
      // The corner lies inside the far arc's circle: the wall keeps only its end straights.
      w = Wall_Solution{};
      w.no_tangent = true;
    }
  }
  return w;
}

void Solve_Middle_Straight(SPipe_Sizes& s, SPipe_Geometry& g) {
  const double M = s.L1 - Max_Of(s.S1, g.JA) - Max_Of(s.S2, g.JB);
  if (s.R1 > 0)
    s.R2 = s.W1 > s.L2 ? vb::Int(M) - s.R3 : s.R1 + s.W1;
  else if (s.R1 == 0)
    s.R2 = s.W1 >= s.L2 ? s.L2 - g.JA - g.JB : s.W1;
  if (s.R3 > 0)
    s.R4 = s.W2 > s.L2 ? vb::Int(M) - s.R1 : s.R3 + s.W2;
  else if (s.R3 == 0)
    s.R4 = s.W2 >= s.L2 ? s.L2 - g.JA - g.JB : s.W2;
  // Across distances between the two arc centres of each wall, taken from the wall's own first arc.
  const double DA = s.R1 + s.W1 - (s.W2 + s.F2 - s.R4);
  const double DB = s.R2 - (s.F2 - s.R3);
  const Wall_Solution a = Solve_Wall(s.W1, s.F1, s.L2, s.R1, s.R4, DA);
  g.TA = a.T, g.TAx = a.Tx, g.TAy = a.Ty, g.pA1 = a.p1, g.qA1 = a.q1, g.pA2 = a.p2, g.qA2 = a.q2;
  g.no_tangent_A = a.no_tangent;
  const Wall_Solution b = Solve_Wall(s.W2, s.F2, s.L2, s.R3, s.R2, DB);
  g.TB = b.T, g.TBx = b.Tx, g.TBy = b.Ty, g.pB1 = b.p1, g.qB1 = b.q1, g.pB2 = b.p2, g.qB2 = b.q2;
  g.no_tangent_B = b.no_tangent;
  s.SitaR1 = s.SitaR4 = a.theta;
  s.SitaR2 = s.SitaR3 = b.theta;
}

void Solve_Inner_Tangents(SPipe_Sizes& s, SPipe_Geometry& g) {
  const double tB1 = Mul_Tan(s.R2, s.SitaR2 / 2);
  if (s.C1 >= tB1)
    g.hB1 = s.C1 - tB1;
  else
    s.Err = 1;
  g.pB = s.R2 - Mul_Cos(s.R2, s.SitaR2);
  g.qB = Mul_Sin(s.R2, s.SitaR2);
  const double tA2 = Mul_Tan(s.R4, s.SitaR4 / 2);
  if (s.C2 >= tA2)
    g.hA2 = s.C2 - tA2;
  else
    s.Err = 1;
  g.pA = s.R4 - Mul_Cos(s.R4, s.SitaR4);
  g.qA = Mul_Sin(s.R4, s.SitaR4);
}

SPipe_Piece Line(Figure_Point a, Figure_Point b, bool hidden_by_flag = false, int16_t pen = 2) {
  SPipe_Piece p;
  p.a = a, p.b = b, p.pen = pen, p.hidden_by_flag = hidden_by_flag;
  return p;
}
// An arc of bend 1 (from 0) or bend 2 (from 180) about c, with the angles the 左 sketch draws it with.
SPipe_Piece Arc(Figure_Point c, double r, double sweep, int16_t bend, double drawn_start, double drawn_end,
                bool hidden_by_flag) {
  SPipe_Piece p;
  p.arc = true;
  p.c = c, p.r = r, p.sweep = sweep, p.bend = bend;
  p.start = bend == 1 ? 0 : 180;
  p.a = {c.x + r * Cos_Deg(p.start), c.y + r * Sin_Deg(p.start)};
  p.b = {c.x + r * Cos_Deg(p.start + sweep), c.y + r * Sin_Deg(p.start + sweep)};
  p.drawn_start = drawn_start, p.drawn_end = drawn_end;
  p.hidden_by_flag = hidden_by_flag;
  return p;
}

void Outline(const SPipe_Sizes& s, SPipe_Geometry& g) {
  const double F1 = s.F1, W1 = s.W1, W2 = s.W2, L1 = s.L1, S1 = s.S1, S2 = s.S2;
  const double E = F1 + W1;  // wall B at end 1
  auto& A = g.wall_A;
  auto& B = g.wall_B;
  const auto end1_straights = [&] {
    A.push_back(Line({F1, 0}, {F1, S1}));
    B.push_back(Line({E, 0}, {E, S1}));
  };
  // End 2's straights close each wall; they are pushed last so every wall runs from end 1 to end 2.
  const auto end2_straights = [&] {
    A.push_back(Line({0, L1 - S2}, {0, L1}));
    B.push_back(Line({W2, L1 - S2}, {W2, L1}));
  };
  const Figure_Point c1{F1 - s.R1, S1}, c2{E - s.R2, S1}, c3{W2 + s.R3, L1 - S2}, c4{s.R4, L1 - S2};
  switch (g.kind) {
    case SPipe_Kind::R:
      end1_straights();
      A.push_back(Arc(c1, s.R1, s.SitaR1, 1, 0, s.SitaR1, true));
      A.push_back(Arc(c4, s.R4, s.SitaR4, 2, 180.1, s.SitaR4 + 180, true));
      B.push_back(Arc(c2, s.R2, s.SitaR2, 1, 0, s.SitaR2, true));
      B.push_back(Arc(c3, s.R3, s.SitaR3, 2, 180.1, s.SitaR3 + 180, true));
      end2_straights();
      break;
    case SPipe_Kind::Drum:
      end1_straights();
      A.push_back(Arc(c4, s.R4, s.SitaR4, 2, 180.1, s.SitaR4 + 180, true));
      B.push_back(Arc(c2, s.R2, s.SitaR2, 1, 0, s.SitaR2, true));
      end2_straights();
      break;
    case SPipe_Kind::R_Straight:
      end1_straights();
      if (!g.no_tangent_A) {
        if (s.R1 > 0) {
          A.push_back(Arc(c1, s.R1, s.SitaR1, 1, 0, s.SitaR1, true));
          const Figure_Point t{F1 - g.pA1, S1 + g.qA1};
          A.push_back(Line(t, {t.x - g.TAx, t.y + g.TAy}, true));
        } else {
          A.push_back(Line({F1, S1}, {g.pA2, L1 - S2 - g.qA2}, true));
        }
        A.push_back(Arc(c4, s.R4, s.SitaR4, 2, 180.1, s.SitaR4 + 180.1, true));
      }
      if (!g.no_tangent_B) {
        const Figure_Point far{E - g.pB2, S1 + g.qB2};
        B.push_back(Arc(c2, s.R2, s.SitaR2, 1, 0, s.SitaR2, true));
        if (s.R3 > 0) {
          B.push_back(Line(far, {W2 + g.pB1, L1 - S2 - g.qB1}, true));
          B.push_back(Arc(c3, s.R3, s.SitaR3, 2, 180.1, s.SitaR3 + 180.1, true));
        } else {
          B.push_back(Line(far, {W2, L1 - S2}, true));
        }
      }
      end2_straights();
      break;
    case SPipe_Kind::Inner:
      A.push_back(Line({F1, 0}, g.K1));
      A.push_back(Line(g.K1, g.K4));
      A.push_back(Arc({s.R4, L1 - g.hA2}, s.R4, s.SitaR4, 2, 180, s.SitaR4 + 180, false));
      A.push_back(Line({0, L1 - g.hA2}, {0, L1}));
      B.push_back(Line({E, 0}, {E, g.hB1}));
      B.push_back(Arc({E - s.R2, g.hB1}, s.R2, s.SitaR2, 1, 0, s.SitaR2, false));
      B.push_back(Line(g.K2, g.K3));
      B.push_back(Line({W2, L1 - S2}, {W2, L1}));
      break;
    case SPipe_Kind::Square:
      end1_straights();
      A.push_back(Line({F1, S1}, g.K1, true));
      A.push_back(Line(g.K1, g.K4, true));
      A.push_back(Line(g.K4, {0, L1 - S2}, true));
      B.push_back(Line({E, S1}, g.K2, true));
      B.push_back(Line(g.K2, g.K3, true));
      B.push_back(Line(g.K3, {W2, L1 - S2}, true));
      end2_straights();
      g.bend_lines.push_back(Line(g.K1, g.K2, true, 1));
      g.bend_lines.push_back(Line(g.K3, g.K4, true, 1));
      break;
  }
}

}  // namespace spipe_geometry

SPipe_Geometry SPipe_Compute(SPipe_Sizes& s, SPipe_Kind kind, int16_t JA, int16_t JB) {
  SPipe_Geometry g;
  g.kind = kind;
  if (kind == SPipe_Kind::R_Straight) {
    g.JA = JA, g.JB = JB;
    spipe_geometry::Solve_Middle_Straight(s, g);
  } else if (kind == SPipe_Kind::Inner) {
    spipe_geometry::Solve_Inner_Tangents(s, g);
  }
  if (kind == SPipe_Kind::Inner) {
    g.K1 = {s.F1, s.S1};
    g.K2 = {s.F1 + s.W1 - g.pB, g.hB1 + g.qB};
    g.K3 = {s.W2, s.L1 - s.S2};
    g.K4 = {g.pA, s.L1 - (g.hA2 + g.qA)};
  } else if (kind == SPipe_Kind::Square) {
    g.K1 = {s.F1, s.S1 + s.C1};
    g.K2 = {s.F1 + s.W1, s.S1 + s.C2};
    g.K3 = {s.W2, s.L1 - s.S2 - s.C3};
    g.K4 = {0, s.L1 - s.S2 - s.C4};
  }
  if (kind == SPipe_Kind::Inner || kind == SPipe_Kind::Square)
    g.corner_heights = {g.K1.y, g.K2.y, s.L1 - g.K3.y, s.L1 - g.K4.y};
  else
    g.corner_heights = {0, 0, s.L1, s.L1};
  spipe_geometry::Outline(s, g);
  return g;
}

SPipe_Middle_Line SPipe_Middle(const SPipe_Sizes& s, bool right) {
  SPipe_Middle_Line m;
  const double e = s.SitaR1, h = s.SitaR3;
  const double y1 = s.S1 + Mul_Sin(s.R1, e), y2 = s.L1 - s.S2 - Mul_Sin(s.R3, h);
  if (!right) {
    m.P1 = {s.F1 - s.R1 + Mul_Cos(s.R1, e), y1};
    m.P2 = {s.W2 + s.R3 - Mul_Cos(s.R3, h), y2};
    if (m.P2.x != m.P1.x) m.angle = std::atan((m.P2.y - m.P1.y) / (m.P2.x - m.P1.x)) * 180 / PI;
  } else {
    m.P1 = {s.W1 + s.R1 - Mul_Cos(s.R1, e), y1};
    m.P2 = {s.F2 - s.R3 + Mul_Cos(s.R3, h), y2};
    if (m.P2.x != m.P1.x) m.angle = 180 - std::atan((m.P2.y - m.P1.y) / (m.P1.x - m.P2.x)) * 180 / PI;
  }
  // The line's length is its rise over the sine of its angle; a line straight along the pipe, whose
  // angle is taken as 0, has no rise to divide and is measured directly.
  const double sine = Sin_Deg(m.angle);
  m.length = sine != 0 ? (m.P2.y - m.P1.y) / sine : std::hypot(m.P2.x - m.P1.x, m.P2.y - m.P1.y);
  return m;
}

SPipe_Lengths SPipe_Arc_Lengths(const SPipe_Sizes& s) {
  SPipe_Lengths a;
  a.aR1 = s.R1 * 2 * PI * s.SitaR1 / 360;
  a.aR2 = s.R2 * 2 * PI * s.SitaR2 / 360;
  a.aR3 = s.R3 * 2 * PI * s.SitaR3 / 360;
  a.aR4 = s.R4 * 2 * PI * s.SitaR4 / 360;
  const double wall_B = a.aR2 + a.aR3 + s.S1 + s.S2, wall_A = a.aR1 + a.aR4 + s.S1 + s.S2;
  a.longer_wall = wall_B > wall_A ? wall_B : wall_A;
  return a;
}

int16_t SPipe_Yoko_Count(const SPipe_Lengths& a, double length, int16_t divisions, double spacing) {
  // A spacing that is not positive lays out nothing.
  if (!(spacing > 0)) return 0;
  const double bend = a.aR2 >= a.aR4 ? a.aR2 : a.aR4;
  double n = 0;
  if (divisions == 1)
    n = 2 * vb::Int(bend / spacing) + vb::Int(length / spacing);
  else if (divisions == 2)
    n = 2 * vb::Int(length / spacing);
  return static_cast<int16_t>(n > 3 ? 3 : n);
}

}  // namespace mrx6
