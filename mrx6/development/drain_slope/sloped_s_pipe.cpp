#include "mrx6/development/drain_slope/sloped_s_pipe.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/item.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/sizes.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/drain_slope/frame.h"
#include "mrx6/development/core/curved_sides.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/drain_slope/marking_texts.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"

namespace mrx6 {
namespace drain_slope_sloped_s_pipe {
namespace {

double Hyp(double a, double b) { return std::sqrt(a * a + b * b); }

// A wall's table from its segments in order: the running plan point and path length.
void Add(std::vector<SKan_Wall_Rec>& wall, SKan_Seg kind, double dx, double dy, double angle, double arc_length,
         double radius, double length) {
  SKan_Wall_Rec r;
  const SKan_Wall_Rec& last = wall.back();
  r.kind = kind, r.dx = dx, r.dy = dy, r.chord = Hyp(dx, dy), r.angle = angle, r.arc_length = arc_length;
  r.radius = radius, r.length = length, r.running = last.running + length, r.x = last.x + dx, r.y = last.y + dy;
  wall.push_back(r);
}

// What one wall's solvers give: the pivot arc's angle and chord, the other arc's angle and chord (the
// offsets of its end), the tangent between them with its plan vector, both arc lengths, the radius the
// other arc is drawn on and that arc's radius as the wall table takes it (replaced by the one-radius
// solver).
struct Wall_Out {
  double &a_pivot, &a_other, &pcx, &pcy, &ocx, &ocy, &t, &tx, &ty, &l_pivot, &l_other, &g_other, &rho_other;
};

// A wall bent about its pivot arc (radius `pivot`) and an arc of radius `other` turning back, joined by
// their tangent, offset F over the run Lm; when the two-radius solution fails, one radius bends both arcs
// without a tangent. A wall without its pivot arc is one arc (rho_other) and its tangent to the far end. A
// wall neither solver can bend leaves its plates without points to lay: a development error naming its
// wrap plate.
void Solve_Wall(double pivot, double other, double h, double spare1, double spare2, double F, double Lm,
                double spare_t, int plate, const Wall_Out& w) {
  const auto unsolved = [plate](double flag) {
    if (flag == -1) throw Tenkai_Error(Tenkai_Msg::Koubai_Plate_Not_Laid, Tenkai_Shape, plate);
  };
  double flag = 0;
  if (pivot > 0) {
    SBend_Calc2R(spare1, spare2, Lm, pivot, other, h, w.a_pivot, w.pcx, w.pcy, w.t, w.tx, w.ty, w.ocx, w.ocy, flag);
    if (flag != -1) {
      w.a_other = Atn_Deg(w.ocy, other - w.ocx);
      w.l_other = Arc_Len(other, w.a_other);
      w.l_pivot = Arc_Len(pivot, w.a_pivot);
      w.g_other = other;
    } else {
      flag = 0;
      SBend_Calc(F, Lm, pivot, w.a_pivot, w.rho_other, w.ocx, w.ocy, w.pcx, w.pcy, flag);
      unsolved(flag);
      w.a_other = w.a_pivot;
      w.l_other = Arc_Len(w.rho_other, w.a_other);
      w.l_pivot = Arc_Len(pivot, w.a_pivot);
      w.t = w.tx = w.ty = 0;
      w.g_other = w.rho_other;
    }
  } else {
    SBend_CalcTangent(spare_t, F, Lm, w.rho_other, w.a_other, w.t, w.ocx, w.ocy, flag);
    unsolved(flag);
    w.l_other = Arc_Len(w.rho_other, w.a_other);
    w.tx = F - w.ocx, w.ty = Lm - w.ocy;
    w.g_other = w.rho_other;
  }
}

}  // namespace
}  // namespace drain_slope_sloped_s_pipe

Koubai_SKan Koubai_SKan_Values(const Size_View& z) {
  using namespace drain_slope_sloped_s_pipe;
  Koubai_SKan s;
  s.W1 = z.W1, s.H1 = z.H1, s.W2 = z.W2, s.H2 = z.H2, s.F1 = z.F1, s.F2 = z.F2;
  s.R1 = z.R1, s.R2 = z.R2, s.R3 = z.R3, s.R4 = z.R4, s.UP = z.UP;
  s.Top = z.Tenchi_Top, s.Bot = z.Tenchi_Bottom;
  s.T1 = Dev4.Tyoku_A, s.T2 = Dev4.Tyoku_B;
  const double S1 = z.S1, S2 = z.S2;
  s.E1 = S1 > 0 && S1 >= s.T1 ? S1 - s.T1 : 0;
  s.E2 = S2 > 0 && S2 >= s.T2 ? S2 - s.T2 : 0;
  s.Lm = z.L1 - s.E1 - s.E2 - s.T1 - s.T2;
  SKan_M.SKan_Work_Clear();

  const double W1 = s.W1, W2 = s.W2, F1 = s.F1, F2 = s.F2, R1 = s.R1, R3 = s.R3, Lm = s.Lm;
  s.rB1 = R1, s.rA1 = s.R2, s.rA2 = R3, s.rB2 = s.R4;
  if (R3 == 0 && W1 >= Lm) s.rA1 = Lm - s.T1 - s.T2;
  if (R1 == 0 && W2 >= Lm) s.rB2 = Lm - s.T1 - s.T2;
  // Wall A is bent about its second arc R3 (the first on the radius R1 + W1), wall B about its first arc R1
  // (the second on W2 + R3). Without R1, the check lays wall A's first arc on R2 = W1, or shorter where
  // W1 passes the run, and the wall table lays it there: bent on W1 instead, wall A missed its end by up to
  // 37 mm and the plates did not close. That wall is bent on the radius it is laid on.
  const double hA = s.R2 - (F2 - R3), hB = R1 + W1 - (F2 - R3);
  Solve_Wall(R3, R1 == 0 ? s.rA1 : R1 + W1, hA, W2, F2, F2, Lm, W1, 3,
             {s.aA2, s.aA1, s.cxA2, s.cyA2, s.cxA1, s.cyA1, s.tA, s.txA, s.tyA, s.lA2, s.lA1, s.gA1, s.rA1});
  Solve_Wall(R1, W2 + R3, hB, W1, F1, F1, Lm, W2, 4,
             {s.aB1, s.aB2, s.cxB1, s.cyB1, s.cxB2, s.cyB2, s.tB, s.txB, s.tyB, s.lB1, s.lB2, s.gB2, s.rB2});
  s.LA = s.lA2 + s.lA1 + s.E1 + s.E2 + s.tA;
  s.LB = s.lB1 + s.lB2 + s.E1 + s.E2 + s.tB;

  s.A.assign(2, {});
  s.B.assign(2, {});
  s.B[1].dx = s.B[1].x = W1;
  const double E1 = s.E1, E2 = s.E2;
  if (E1 > 0) {
    Add(s.A, SKan_Seg::E1, 0, E1, 0, 0, 0, E1);
    Add(s.B, SKan_Seg::E1, 0, E1, 0, 0, 0, E1);
  }
  Add(s.A, SKan_Seg::Arc1, s.rA1 - Mul_Cos(s.rA1, s.aA1), Mul_Sin(s.rA1, s.aA1), s.aA1, s.lA1, s.rA1, s.lA1);
  if (R1 > 0) Add(s.B, SKan_Seg::Arc1, s.cxB1, s.cyB1, s.aB1, s.lB1, R1, s.lB1);
  if (s.tA > 0) Add(s.A, SKan_Seg::Tangent, s.txA, s.tyA, 0, 0, 0, s.tA);
  if (s.tB > 0) Add(s.B, SKan_Seg::Tangent, s.txB, s.tyB, 0, 0, 0, s.tB);
  if (R3 > 0) Add(s.A, SKan_Seg::Arc2, s.cxA2, s.cyA2, s.aA2, s.lA2, R3, s.lA2);
  Add(s.B, SKan_Seg::Arc2, s.rB2 - Mul_Cos(s.rB2, s.aB2), Mul_Sin(s.rB2, s.aB2), s.aB2, s.lB2, s.rB2, s.lB2);
  if (E2 > 0) {
    Add(s.A, SKan_Seg::E2, 0, E2, 0, 0, 0, E2);
    Add(s.B, SKan_Seg::E2, 0, E2, 0, 0, 0, E2);
  }

  // Only the slope directions 右 and 左 raise a wall, the one on the side the S turns to; any other
  // direction raises none, and the top is as wide as the ends.
  const int16_t m = Development_Item().options.slope;
  if ((m == 2 || m == 6) && (Muki_LR == "右" || Muki_LR == "左")) s.raised = (m == 2) == (Muki_LR == "右") ? 2 : 1;
  const double upA = s.raised == 1 ? s.UP : 0, upB = s.raised == 2 ? s.UP : 0;
  s.A1w = s.raised ? Hyp(s.UP, W1) : W1;
  s.A2w = s.raised ? Hyp(s.UP, W2) : W2;
  s.hA1 = s.H1 + upA, s.hA2 = s.H2 + upA, s.hB1 = s.H1 + upB, s.hB2 = s.H2 + upB;
  return s;
}

std::array<std::string, 5> KoubaiSKan_CutKind(double E1, double E2, double R1, double R3, double O) {
  using namespace drain_slope_sloped_s_pipe;
  Edge_CutKind_Clear4();
  Dev4.HazeCut_S = Mimi_Set[1] == 2 ? Tuma_Cut_Slope : Tuma_Cut_Square;
  const std::string& C = Dev4.HazeCut_S;
  const std::string& None = Tuma_Cut_None;
  auto& c = Dev4.Edge_Cut4;  // c[0] … c[11] are c1 … c12
  if (E1 > 0 && O == 0) {
    for (std::size_t i : {0, 1, 2, 9, 10, 11}) c[i] = None;
  } else if (E1 > 0) {
    c[0] = C, c[1] = c[2] = None, c[11] = C, c[10] = c[9] = None;
  } else {
    c[2] = c[9] = O == 0 ? None : C;
    if (R1 == 0) c[9] = Tuma_Cut_Slope;
  }
  if (E2 > 0 && O == 0) {
    for (std::size_t i = 3; i <= 8; ++i) c[i] = None;
  } else if (E2 > 0) {
    c[5] = C, c[4] = c[3] = None, c[6] = C, c[7] = c[8] = None;
  } else {
    c[3] = c[8] = O == 0 ? None : C;
    if (R3 == 0) c[3] = Tuma_Cut_Slope;
  }
  return {"", E1 > 0 ? c[11] : c[9], E1 > 0 ? c[0] : c[2], E2 > 0 ? c[5] : c[3], E2 > 0 ? c[6] : c[8]};
}

namespace drain_slope_sloped_s_pipe {
namespace {

// The flat arc on the laid chord (dX, dY) whose length is `length`: its centre angle α is the sweep of an
// arc length / chord times as long as its chord, and its radius is length / α. An arc no longer than its
// chord (within rounding) is the arc of the plan's own turn through the chord.
void True_Length_Arc(SKan_Wall_Rec& r, double length) {
  const double c = Hyp(r.dX, r.dY), q = length > 0 ? c / length : 1;
  double alpha = q < 1 ? Sweep_Of_Arc_Length(length / c) : 0;
  if (alpha < 1e-9) alpha = r.angle * PI / 180;
  r.a = alpha * 180 / PI;
  r.r = c / (2 * std::sin(alpha / 2));
  r.l = r.r * alpha;
}

// The plate's edges from the wall tables: up wall A, down wall B, each segment with its cut kinds; the
// arcs with their centres as the outline enters them.
void Plate_Edges(Slope_Plate& p, const Koubai_SKan& s, const std::vector<SKan_Wall_Rec>& A,
                 const std::vector<SKan_Wall_Rec>& B, double angle2) {
  const auto& c = Dev4.Edge_Cut4;
  const std::string& None = Tuma_Cut_None;
  const auto edge = [&](const SKan_Wall_Rec& r, bool down, const std::string& c1, const std::string& c2, double len) {
    Slope_Edge e;
    e.dx = down ? -r.dX : r.dX, e.dy = down ? -r.dY : r.dY;
    e.cut_s = c1, e.cut_e = c2, e.length = len, e.angle2 = angle2;
    if (r.kind == SKan_Seg::Arc1 || r.kind == SKan_Seg::Arc2) {
      e.arc = true, e.radius = r.r, e.centre_angle = r.a, e.cx = r.gx, e.cy = r.gy;
      // Convex to the outside: wall A's first arc and wall B's second; the other two are hollow.
      const bool outer = (!down && r.kind == SKan_Seg::Arc1) || (down && r.kind == SKan_Seg::Arc2);
      e.dir = outer ? "3" : "2";
      e.segment = outer ? 1 : -1;
    }
    return e;
  };
  for (std::size_t t = 2; t < A.size(); ++t) {
    const SKan_Wall_Rec& r = A[t];
    switch (r.kind) {
      case SKan_Seg::E1: p.left.push_back(edge(r, false, c[0], c[1], r.true_chord)); break;
      case SKan_Seg::Arc1: p.left.push_back(edge(r, false, c[2], None, 0)); break;
      case SKan_Seg::Tangent: p.left.push_back(edge(r, false, None, s.R3 > 0 ? None : c[3], r.true_chord)); break;
      case SKan_Seg::Arc2: p.left.push_back(edge(r, false, None, c[3], 0)); break;
      case SKan_Seg::E2: p.left.push_back(edge(r, false, c[4], c[5], r.true_chord)); break;
      case SKan_Seg::Start: break;
    }
  }
  for (std::size_t t = B.size() - 1; t >= 2; --t) {
    const SKan_Wall_Rec& r = B[t];
    switch (r.kind) {
      case SKan_Seg::E2: p.right.push_back(edge(r, true, c[6], c[7], r.true_chord)); break;
      case SKan_Seg::Arc2: p.right.push_back(edge(r, true, c[8], None, 0)); break;
      case SKan_Seg::Tangent: p.right.push_back(edge(r, true, None, s.R1 > 0 ? None : c[9], r.true_chord)); break;
      case SKan_Seg::Arc1: p.right.push_back(edge(r, true, None, c[9], 0)); break;
      case SKan_Seg::E1: p.right.push_back(edge(r, true, c[10], c[11], r.true_chord)); break;
      case SKan_Seg::Start: break;
    }
  }
}

// The unit direction an edge leaves its start (`at_end` false) or reaches its end with: a straight's own,
// an arc's square to its radius there, turned the way the arc runs.
std::pair<double, double> Edge_Direction(const Slope_Edge& e, bool at_end) {
  double x = e.dx, y = e.dy;
  if (e.arc) {
    const double vx = at_end ? e.dx - e.cx : -e.cx, vy = at_end ? e.dy - e.cy : -e.cy;
    x = e.dir == "3" ? vy : -vy, y = e.dir == "3" ? -vx : vx;
  }
  const double n = Hyp(x, y);
  return n > 0 ? std::pair{x / n, y / n} : std::pair{0.0, 0.0};
}

// The laid edges of a side meet at small corners where the arcs, rebuilt through their flat ends, do not
// leave or reach a straight tangentially. The seam line of each edge stands its allowance out to the left
// of the outline (the outside of the clockwise contour); where two edges meet without a cut, the seam
// line steps from the one offset to the other, or the rest of the contour is carried off by the
// allowance times the corner's angle.
void Seam_Joins(std::vector<Slope_Edge>& side, double allowance) {
  const std::string& None = Tuma_Cut_None;
  for (std::size_t i = 1; i < side.size(); ++i) {
    const Slope_Edge& prev = side[i - 1];
    Slope_Edge& e = side[i];
    if (prev.plain || e.plain || prev.cut_e != None || e.cut_s != None) continue;
    const auto [px, py] = Edge_Direction(prev, true);
    const auto [nx, ny] = Edge_Direction(e, false);
    // The left normal of a direction (x, y) is (-y, x).
    e.join_x = allowance * (-ny + py), e.join_y = allowance * (nx - px);
    if (Hyp(e.join_x, e.join_y) < 1e-6) e.join_x = e.join_y = 0;
  }
}

void Plate_Ends(Slope_Plate& p, const Koubai_SKan& s, double w1, double w2, double theta,
                const std::array<std::string, 5>& q) {
  p.seam = Seam_Single;
  p.N1 = Dev4.SetuNo_A, p.N2 = Dev4.SetuNo_B;
  p.T1 = s.T1, p.T2 = s.T2;
  p.q1 = q[1], p.q2 = q[2], p.q3 = q[3], p.q4 = q[4];
  p.end2_x = Mul_Cos(w2, theta), p.end2_y = Mul_Sin(w2, theta), p.end2_length = w2, p.end2_direction = theta + 90;
  p.joint2_x = -Mul_Sin(s.T2, theta), p.joint2_y = Mul_Cos(s.T2, theta);
  p.w1 = w1;
  p.kei_start_x = q[2] == Tuma_Cut_None ? HazeSiro_S : 0;
  p.joint_lines_at_zero = true;
}

}  // namespace
}  // namespace drain_slope_sloped_s_pipe

void KoubaiSKan_Ita(Koubai_SKan& s, double O, int16_t k, const std::array<std::string, 5>& q) {
  using namespace drain_slope_sloped_s_pipe;
  const double w1 = k == 1 ? s.A1w : s.W1, w2 = k == 1 ? s.A2w : s.W2;
  auto& A = s.A;
  auto& B = s.B;
  const std::size_t nA = A.size() - 1, nB = B.size() - 1;
  // The alternate laying order reaches every point only while the walls differ by one record at most.
  if (nA > nB + 1 || nB > nA + 1) throw Tenkai_Error(Tenkai_Msg::Koubai_Plate_Not_Laid, Tenkai_Shape, k);
  // Both walls climb by O (a fall when O is below 0) evenly along their path lengths; on the top plate the
  // raised wall starts UP higher. The sign counts where a wall is raised: the top falling beside the raised
  // wall tilts across the other way from a top rising beside it, and the diagonals differ.
  A[1].height = k == 1 && s.raised == 1 ? s.UP : 0;
  B[1].height = k == 1 && s.raised == 2 ? s.UP : 0;
  for (auto* wall : {&A, &B}) {
    const double L = wall == &A ? s.LA : s.LB;
    for (std::size_t t = 2; t < wall->size(); ++t) {
      SKan_Wall_Rec& r = (*wall)[t];
      const double climb = O == 0 || L == 0 ? 0 : r.length * O / L;
      r.drop = std::fabs(climb);
      r.height = (*wall)[t - 1].height + climb;
    }
  }
  const auto diag = [](const SKan_Wall_Rec& from, const SKan_Wall_Rec& to, SKan_Wall_Rec& r) {
    r.diagonal = Hyp(to.x - from.x, to.y - from.y);
    r.true_chord = Hyp(r.chord, r.drop);
    r.true_diagonal = Hyp(r.diagonal, from.height - to.height);
  };
  for (std::size_t t = 2; t <= nA; ++t) diag(A[t], B[t - 1], A[t]);
  for (std::size_t t = 2; t <= nB; ++t) diag(B[t], A[t <= nA ? t : nA], B[t]);

  A[1].X = 0, A[1].Y = 0, B[1].X = w1, B[1].Y = 0;
  std::size_t a = 1, b = 1;
  const auto lay = [&](SKan_Wall_Rec& r, const SKan_Wall_Rec& prev, const SKan_Wall_Rec& other, bool on_A) {
    double x2 = 0, y2 = 0;
    try {
      if (on_A) {
        Circle_Cross(r.true_chord, prev.X, prev.Y, r.true_diagonal, other.X, other.Y, r.X, r.Y, x2, y2);
      } else {
        Circle_Cross(r.true_diagonal, other.X, other.Y, r.true_chord, prev.X, prev.Y, r.X, r.Y, x2, y2);
      }
    } catch (const MathError&) {
      throw Tenkai_Error(Tenkai_Msg::Koubai_Plate_Not_Laid, Tenkai_Shape, k);
    }
    r.dX = r.X - prev.X, r.dY = r.Y - prev.Y;
  };
  while (a < nA || b < nB) {
    if (a < nA) {
      ++a;
      lay(A[a], A[a - 1], B[b], true);
    }
    if (b < nB) {
      ++b;
      lay(B[b], B[b - 1], A[a], false);
    }
  }
  // The arcs through their flat end points, each as long as the wall's edge it is seamed to: the plan arc
  // climbing evenly is a helix of length √(arc² + climb²), and the flat arc on the same chord keeps that
  // length. Each centre as seen from where the outline enters the arc.
  const bool level = O == 0 && A[1].height == 0 && B[1].height == 0;
  for (auto* wall : {&A, &B}) {
    for (std::size_t t = 2; t < wall->size(); ++t) {
      SKan_Wall_Rec& r = (*wall)[t];
      if (r.kind != SKan_Seg::Arc1 && r.kind != SKan_Seg::Arc2) continue;
      const SKan_Wall_Rec& p = (*wall)[t - 1];
      if (level) {
        // A plate neither sloped nor raised is laid as its plan: the arc leaving (first arcs) or reaching
        // (second arcs) the length direction through its ends is the plan's own.
        double dx = 0, dy = 0;
        Arc_FromPoints(p.X, p.Y, r.X, r.Y, r.r, dx, dy, r.a, r.l);
        const bool first = r.kind == SKan_Seg::Arc1;
        if (wall == &A) {
          r.gx = first ? r.r : r.dX - r.r, r.gy = first ? 0 : r.dY;
        } else {
          r.gx = first ? r.r - r.dX : -r.r, r.gy = first ? -r.dY : 0;
        }
        continue;
      }
      True_Length_Arc(r, Hyp(r.arc_length, r.drop));
      // Walking up from end 1 each wall turns right through its first arc and left through its second:
      // the centre lies on that side of the chord. The outline comes down wall B and enters its arcs at
      // their end-2 points.
      const bool right = r.kind == SKan_Seg::Arc1;
      const double c = Hyp(r.dX, r.dY), off = r.r * std::cos(r.a * PI / 360) / c;
      const double mx = (p.X + r.X) / 2 + (right ? r.dY : -r.dY) * off;
      const double my = (p.Y + r.Y) / 2 + (right ? -r.dX : r.dX) * off;
      const SKan_Wall_Rec& entry = wall == &A ? p : r;
      r.gx = mx - entry.X, r.gy = my - entry.Y;
    }
  }
  // The end-2 edge as laid: its angle from the two developed corners.
  s.theta = Atn_Deg(B[nB].Y - A[nA].Y, B[nB].X - A[nA].X);

  Slope_Plate p;
  p.area_index = k;
  Plate_Edges(p, s, A, B, 180);
  Seam_Joins(p.left, HazeSiro_S);
  Seam_Joins(p.right, HazeSiro_S);
  Plate_Ends(p, s, w1, w2, s.theta, q);
  Slope_Plate_Write(p);
  s.Plates[static_cast<std::size_t>(k)] = p;
}

void KoubaiSKan_HiraIta(Koubai_SKan& s, const std::array<std::string, 5>& q) {
  using namespace drain_slope_sloped_s_pipe;
  // The plan itself: the wall tables' chords, the arcs about their plan centres.
  std::vector<SKan_Wall_Rec> A = s.A, B = s.B;
  for (auto* wall : {&A, &B}) {
    for (std::size_t t = 2; t < wall->size(); ++t) {
      SKan_Wall_Rec& r = (*wall)[t];
      r.dX = r.dx, r.dY = r.dy, r.true_chord = r.chord;
    }
  }
  for (std::size_t t = 2; t < A.size(); ++t) {
    SKan_Wall_Rec& r = A[t];
    // The solver's own chord of the first arc, on the radius it bent the wall with.
    if (r.kind == SKan_Seg::Arc1) r.dX = s.cxA1, r.dY = s.cyA1, r.r = s.gA1, r.a = s.aA1, r.gx = s.gA1, r.gy = 0;
    if (r.kind == SKan_Seg::Arc2) r.r = s.R3, r.a = s.aA2, r.gx = s.cxA2 - s.R3, r.gy = s.cyA2;
  }
  for (std::size_t t = 2; t < B.size(); ++t) {
    SKan_Wall_Rec& r = B[t];
    if (r.kind == SKan_Seg::Arc2) r.dX = s.cxB2, r.dY = s.cyB2, r.r = s.gB2, r.a = s.aB2, r.gx = -s.gB2, r.gy = 0;
    if (r.kind == SKan_Seg::Arc1) r.r = s.R1, r.a = s.aB1, r.gx = s.R1 - s.cxB1, r.gy = -s.cyB1;
  }
  Slope_Plate p;
  p.area_index = 2;
  // A wall A without its second arc meets its tangent at the corner the tangent leans by.
  Plate_Edges(p, s, A, B, s.R3 > 0 ? 180 : 180 - Vec_Deg(s.tyA, s.txA));
  // Straights keep their plan lengths as their seam lengths.
  for (auto* side : {&p.left, &p.right})
    for (Slope_Edge& e : *side)
      if (!e.arc) e.length = Hyp(e.dx, e.dy);
  // The arcs meet the straights tangentially in plan; a wall A without its second arc meets its end-2
  // straight at a corner.
  Seam_Joins(p.left, HazeSiro_S);
  Seam_Joins(p.right, HazeSiro_S);
  Plate_Ends(p, s, s.W1, s.W2, 0, q);
  Slope_Plate_Write(p);
  s.Plates[2] = p;
}

namespace drain_slope_sloped_s_pipe {
namespace {

// A wrap plate's edge: the slope over the path length, with the slope cut's corner at the end it rises to.
void Wrap_Edge(Erubo_Edge_Rec& e, double slope, double L, bool angled) {
  e.dx = slope, e.dy = L, e.length = Hyp(slope, L);
  const double bend = angled && slope != 0 ? 180 - Vec_Deg(L, std::fabs(slope)) : 180;
  e.Angle_S = slope < 0 ? bend : 180;
  e.Angle_E = slope > 0 ? bend : 180;
}

double Slope_Angle(double L, double O) { return std::fabs(O) > 0 ? std::atan(L / std::fabs(O)) * 180 / PI : 0; }

}  // namespace
}  // namespace drain_slope_sloped_s_pipe

void Tenkai_KoubaiSKan(const Size_View& sizes, int16_t& /*flag*/) {
  using namespace drain_slope_sloped_s_pipe;
  // The rebuilt arcs end on their own developed points, so each outline closes.
  const Arcs_Through through;
  Dev4_Start(sizes);
  Piece_SetuEnds_Clear();
  Koubai_SKan s = Koubai_SKan_Values(sizes);
  // A top with no offset of its own still leans across where UP raises a wall: it is cut as a sloped
  // plate. Cut as a level one, square at its ends, its rebuilt arcs, which do not meet the ends square
  // on a leaning plate, left the outline open by up to 0.75 mm.
  const double top_lean = s.Top != 0 || s.raised == 0 ? s.Top : s.UP;
  const auto q1 = KoubaiSKan_CutKind(s.E1, s.E2, s.R1, s.R3, top_lean);
  KoubaiSKan_Ita(s, s.Top, 1, q1);
  const auto q2 = KoubaiSKan_CutKind(s.E1, s.E2, s.R1, s.R3, s.Bot);
  if (s.Bot != 0) {
    KoubaiSKan_Ita(s, s.Bot, 2, q2);
  } else {
    KoubaiSKan_HiraIta(s, q2);
  }
  const Dev4_State& d = Dev4;
  Erubo_Edge_Clear(Erubo_SotoEdge);
  Wrap_Edge(Erubo_SotoEdge[1][1], -s.Top, s.LA, true);
  Wrap_Edge(Erubo_SotoEdge[1][2], s.Bot, s.LA, true);
  TumaIta_KahenErubo_SKan(sizes, {1, s.hA2, s.hA1, "Soto", s.LA, Slope_Angle(s.LA, s.Top), Slope_Angle(s.LA, s.Bot), 0,
                                  d.Tyoku_A, d.Tyoku_B, d.SetuNo_A, d.SetuNo_B, 0});
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  Erubo_Edge_Clear(Erubo_UchiEdge);
  Wrap_Edge(Erubo_UchiEdge[1][1], -s.Top, s.LB, false);
  Wrap_Edge(Erubo_UchiEdge[1][2], s.Bot, s.LB, false);
  TumaIta_KahenErubo_SKan(sizes, {1, s.hB2, s.hB1, "Uchi", s.LB, Slope_Angle(s.LB, s.Top), Slope_Angle(s.LB, s.Bot), 0,
                                  d.Tyoku_A, d.Tyoku_B, d.SetuNo_A, d.SetuNo_B, 0});
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  double at = Outline_Cnt;
  Stream_Put(Outline_List, at, {Op::List_End});
  Making_KoubaiSKan(sizes, s.A1w, s.hA1, s.hB1);
}

void Register_Tenkai_KoubaiSKan() {
  using namespace drain_slope_sloped_s_pipe;
  Register_Tenkai("Tenkai_KoubaiSKan", [](Tenkai_Args& a) {
    int16_t flag = 0;
    Tenkai_KoubaiSKan(a.Sizes, flag);
  });
}

}  // namespace mrx6
