#include "mrx6/development/angle_elbow/drop_round.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/elbow_calc.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/seam_joins.h"
#include "mrx6/development/core/arc3.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/end_straight.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/settings/seam_settings.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

Kakudo_Drop_Layout Kakudo_DropW;

namespace kakudo_drop_detail {

const std::string Seam_Inner = "ﾊｾﾞｼﾝｸﾞﾙ(内ﾊｾﾞ)";
const std::string Seam_Single = "ﾊｾﾞｼﾝｸﾞﾙ";
const std::string Fold_V = "ハゼ折り線Vノッチカット";
constexpr double Deg = PI / 180;

// Positions that fall on a multiple of the step within this much are the multiple.
double Eps(double len) { return 1e-9 * std::max(1.0, std::fabs(len)); }

// The point of a side at plan path length p from its start: a straight along +y from (x0, 0), the arc
// turning towards -x about (x0 - r, s1), then straight on along (-sin θ, cos θ).
struct Side_Plan {
  double X0, S1, R, Arc, Th;
  void At(double p, double& x, double& y, double& phi) const {
    if (p <= S1) {
      x = X0, y = p, phi = 0;
    } else if (p <= S1 + Arc) {
      phi = Arc_Deg(p - S1, R);
      x = X0 - R + R * std::cos(phi * Deg), y = S1 + R * std::sin(phi * Deg);
    } else {
      const double t = p - S1 - Arc;
      x = X0 - R + R * std::cos(Th * Deg) - t * std::sin(Th * Deg);
      y = S1 + R * std::sin(Th * Deg) + t * std::cos(Th * Deg);
      phi = 0;
    }
  }
};

int16_t Outer_Base(double h) {
  if (h <= 500) return 4;
  if (h <= Drop_Plate_Outer_Max / 2) return 8;
  return 0;
}
int16_t Inner_Base(double len) {
  if (len <= 300) return 6;
  if (len <= 500) return 8;
  if (len <= 1000) return 12;
  if (len <= Drop_Plate_Inner_Max) return 16;
  return 0;
}

// The 3D points of a run from its plan positions: the side, the offset of the run's start along the side,
// the height of a point at a path length of the side, the apex in space. The run's start (element 0) is
// the side's point at the offset.
template <class Height>
void Run_Points(Kakudo_Drop_Run& run, const Side_Plan& side, double offset, Height z_at, double ax, double ay,
                double az) {
  const std::vector<double> pos = Kakudo_Drop_Positions(run);
  run.P.assign(pos.size() + 1, {});
  run.Arcs.assign(pos.size() + 1, {});
  side.At(offset, run.P[0].X, run.P[0].Y, run.P[0].Phi);
  run.P[0].Z = z_at(offset);
  for (std::size_t j = 1; j < run.P.size(); ++j) {
    Kakudo_Drop_Point& q = run.P[j];
    const Kakudo_Drop_Point& before = run.P[j - 1];
    q.Pos = pos[j - 1];
    const double p = offset + q.Pos;
    side.At(p, q.X, q.Y, q.Phi);
    q.Z = z_at(p);
    // The triangle's side along the edge is the straight line between its two points in space. Laid with
    // the length of the edge between them (the plan step stretched by the slope), a piece of an arc would
    // come out as long as the curve, and the arc fitted through the flat points would run past the side
    // plate it is seamed to by what the curve is longer than its chord.
    q.Step = std::sqrt((q.X - before.X) * (q.X - before.X) + (q.Y - before.Y) * (q.Y - before.Y) +
                       (q.Z - before.Z) * (q.Z - before.Z));
    q.D = std::sqrt((q.X - ax) * (q.X - ax) + (q.Y - ay) * (q.Y - ay) + (q.Z - az) * (q.Z - az));
  }
}

// The segments of a laid-out run from its start point.
void Run_Segments(Kakudo_Drop_Run& run) {
  double cum = 0;
  for (std::size_t j = 1; j < run.P.size(); ++j) {
    Kakudo_Drop_Point& q = run.P[j];
    q.DX = q.FX - run.P[j - 1].FX;
    q.DY = q.FY - run.P[j - 1].FY;
    q.Len = std::hypot(q.DX, q.DY);
    cum += q.Len;
    q.Cum = cum;
    q.Deg = Atn_Deg(std::fabs(q.DX), std::fabs(q.DY));
  }
}

void Fit(Kakudo_Drop_Run& run, int16_t k, int16_t a, int16_t b, int16_t c) {
  const Kakudo_Drop_Point &p1 = run.P[static_cast<std::size_t>(a)], &p2 = run.P[static_cast<std::size_t>(b)],
                          &p3 = run.P[static_cast<std::size_t>(c)];
  Arc_3Point(p1.FX, p1.FY, p2.FX, p2.FY, p3.FX, p3.FY);
  Kakudo_Drop_Arc& r = run.Arcs[static_cast<std::size_t>(k)];
  r = {Arc3_Cx, Arc3_Cy, Arc3_R, Arc3_ChordX, Arc3_ChordY, Arc3_Angle, Arc3_Len, 0, p1.FX, p1.FY, p3.FX, p3.FY};
  run.Arc_At.push_back(k);
}

// Arcs of the inner run forwards (through k - 1, k, k + 1), of the outer runs backwards from end 2
// (through k, k - 1, k - 2); the cumulative lengths run in increasing k either way.
void Run_Arcs(Kakudo_Drop_Run& run, bool forwards) {
  run.Arc_At.clear();
  const int16_t first = static_cast<int16_t>(run.Tangent + 1), last = static_cast<int16_t>(run.Tangent + run.Arc_Points);
  if (run.Arc_Points < 2) return;
  if (forwards) {
    for (int16_t k = first; k < last; k = static_cast<int16_t>(k + 2)) Fit(run, k, k - 1, k, k + 1);
  } else {
    for (int16_t k = last; k > first; k = static_cast<int16_t>(k - 2)) Fit(run, k, k, k - 1, k - 2);
  }
  std::vector<int16_t> order = run.Arc_At;
  std::sort(order.begin(), order.end());
  double cum = 0;
  for (int16_t k : order) {
    cum += run.Arcs[static_cast<std::size_t>(k)].Len;
    run.Arcs[static_cast<std::size_t>(k)].Cum = cum;
  }
}

// One element of a flat side walked from end 1 to end 2: a segment or a fitted arc, its length and how
// to find the point at a length along it.
struct Side_Element {
  bool Arc = false;
  double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0, Len = 0;
  double CX = 0, CY = 0, R = 0;  // the arc's centre and radius
};

void Run_Elements(const Kakudo_Drop_Run& run, bool forwards, std::vector<Side_Element>& out) {
  const int16_t n = static_cast<int16_t>(run.P.size() - 1);
  const int16_t a_end = run.Tangent, arc_end = static_cast<int16_t>(run.Tangent + run.Arc_Points);
  const auto seg = [&](int16_t j) {
    const Kakudo_Drop_Point &p = run.P[static_cast<std::size_t>(j - 1)], &q = run.P[static_cast<std::size_t>(j)];
    out.push_back({false, p.FX, p.FY, q.FX, q.FY, q.Len, 0, 0, 0});
  };
  for (int16_t j = 1; j <= a_end; ++j) seg(j);
  if (run.Arc_Points >= 2) {
    std::vector<int16_t> order = run.Arc_At;
    std::sort(order.begin(), order.end());
    for (int16_t k : order) {
      const Kakudo_Drop_Arc& r = run.Arcs[static_cast<std::size_t>(k)];
      const double cx = r.X1 + r.CX, cy = r.Y1 - r.CY;
      // The fit runs from end 2 towards end 1 on the outer side: walk it the other way.
      if (forwards) out.push_back({true, r.X1, r.Y1, r.X3, r.Y3, r.Len, cx, cy, r.R});
      else out.push_back({true, r.X3, r.Y3, r.X1, r.Y1, r.Len, cx, cy, r.R});
    }
  } else {
    for (int16_t j = static_cast<int16_t>(a_end + 1); j <= arc_end; ++j) seg(j);
  }
  for (int16_t j = static_cast<int16_t>(arc_end + 1); j <= n; ++j) seg(j);
}

// The point at developed length s along the elements; beyond the end, the side's end point.
void Point_Along(const std::vector<Side_Element>& side, double s, double& x, double& y) {
  double done = 0;
  for (const Side_Element& e : side) {
    if (s <= done + e.Len || &e == &side.back()) {
      const double d = std::min(std::max(s - done, 0.0), e.Len);
      if (!e.Arc || e.R <= 0) {
        const double t = e.Len > 0 ? d / e.Len : 0;
        x = e.X0 + t * (e.X1 - e.X0), y = e.Y0 + t * (e.Y1 - e.Y0);
      } else {
        const double a0 = std::atan2(e.Y0 - e.CY, e.X0 - e.CX), a1 = std::atan2(e.Y1 - e.CY, e.X1 - e.CX);
        const double cross = (e.X0 - e.CX) * (e.Y1 - e.CY) - (e.Y0 - e.CY) * (e.X1 - e.CX);
        (void)a1;
        const double a = a0 + (cross >= 0 ? 1 : -1) * d / e.R;
        x = e.CX + e.R * std::cos(a), y = e.CY + e.R * std::sin(a);
      }
      return;
    }
    done += e.Len;
  }
  x = y = 0;
}

// The inner side's points are laid from the middle point M of the outer side, turning one way from O to
// E. Seen from a point behind the line of the inner side's second leg (M far along the first leg's
// straight), or behind the line of its first leg (far along the second), the inner side turns back and
// the fan of triangles laid from M folds over itself: the plate would not close. M sees the inner side
// turn one way only inside the corner between those two lines; a halfway point outside it moves into
// the stretch of the outer side that lies inside, a quarter of the stretch in from the end it lay beyond
// (at the stretch's middle the long rays from M to a far leg lay the inner side a little short).
void Middle_Seeing_Inner(double W1, Kakudo_Drop_Layout& L, const SKan_Module& m, double th, bool off_tangent) {
  const Side_Plan outer{W1, m.Kakudo_OutStr1, m.Kakudo_OutR, m.Kakudo_OutArc, th};
  const Side_Plan inner{0, m.Kakudo_InStr1, m.Kakudo_InR, m.Kakudo_InArc, th};
  double ex = 0, ey = 0, phi = 0;
  inner.At(m.Kakudo_InLen, ex, ey, phi);
  const double c = std::cos(th * Deg), s = std::sin(th * Deg);
  // Beyond the first leg's line (x = 0, through O) and beyond the second leg's (through E, along
  // (-sin θ, cos θ)), each measured towards the outer side.
  const auto first = [&](double p) {
    double x = 0, y = 0, f = 0;
    outer.At(p, x, y, f);
    return x;
  };
  const auto second = [&](double p) {
    double x = 0, y = 0, f = 0;
    outer.At(p, x, y, f);
    return (x - ex) * c + (y - ey) * s;
  };
  const double len = m.Kakudo_OutLen;
  if (!(len > 0) || !(s > 0) || (first(L.H) >= 0 && second(L.H) >= 0)) return;
  // Walking the outer side from P0 the second line is passed once and the first once after it.
  const auto bisect = [&](auto&& g, bool rising) {
    double lo = 0, hi = len;
    for (int k = 0; k < 60; ++k) {
      const double mid = (lo + hi) / 2;
      ((g(mid) >= 0) == rising ? hi : lo) = mid;
    }
    return (lo + hi) / 2;
  };
  const double from = second(0) >= 0 ? 0 : bisect(second, true);
  const double to = first(len) >= 0 ? len : bisect(first, false);
  if (!(from < to)) return;
  L.H1 = L.H < from ? from + (to - from) / 4 : to - (to - from) / 4;
  // Like the halfway point, kept 10 off a tangent point of the outer side.
  if (off_tangent) {
    if (L.H1 - m.Kakudo_OutStr1 > 0 && L.H1 - m.Kakudo_OutStr1 < 10) L.H1 += 10;
    const double back = len - L.H1 - m.Kakudo_OutStr2;
    if (back > 0 && back < 10) L.H1 -= 10;
  }
  L.H2 = len - L.H1;
}

// The most a sound plate's contour misses its start by: the tolerance every part is held to.
constexpr double Fan_Open_Least = Outline_Close_Tolerance;

// The plate's contour, walked from its start code at `start` to the end of the list, comes back to its
// start: laid from true lengths with its seam lines joined it does within a few thousandths, and within a
// few hundredths more where the plan's end widths are kept to hundredths. One that misses by more was laid
// from a plan whose end-2 corners are not the end's width apart (the plan's legs do not belong to one
// elbow), and cut on a machine it would be scrap: a development error that says by how much.
void Fan_Contour_Check(std::size_t start) {
  double x = 0, y = 0;
  for (std::size_t i = start + 3; i + 2 < static_cast<std::size_t>(Outline_Cnt);) {
    const double code = Outline_List[i];
    x += Outline_List[i + 1], y += Outline_List[i + 2];
    i += code == Op::Arc_CCW || code == Op::Arc_CW ? 5 : 3;
  }
  if (std::hypot(x, y) > Fan_Open_Least) {
    const auto mm = [](double v) { return std::round(v * 100) / 100; };
    throw Tenkai_Error(Tenkai_Msg::Plate_Open, Tenkai_Shape, mm(x), mm(y));
  }
  // Within it the plate is closed, so that it is cut and handed over coming back to its start.
  if (std::hypot(x, y) <= Outline_Noise_Least) return;
  int last_line = -1;
  for (std::size_t i = start + 3; i + 2 < static_cast<std::size_t>(Outline_Cnt);) {
    const double code = Outline_List[i];
    if (code != Op::Arc_CCW && code != Op::Arc_CW) last_line = static_cast<int>(i);
    i += code == Op::Arc_CCW || code == Op::Arc_CW ? 5 : 3;
  }
  Outline_Gap_Close({static_cast<int>(start), x, y, last_line});
}

}  // namespace kakudo_drop_detail

std::vector<double> Kakudo_Drop_Positions(const Kakudo_Drop_Run& run) {
  using namespace kakudo_drop_detail;
  std::vector<double> p;
  const double w = run.W, L = run.Length, eps = Eps(L);
  if (run.C <= 0) {
    for (int16_t j = 1; j <= run.N; ++j) p.push_back(j == run.N ? L : j * w);
    return p;
  }
  const double ac = run.A + run.C;
  if (run.A > 0) {
    for (int j = 1; j * w < run.A - eps; ++j) p.push_back(j * w);
    p.push_back(run.A);
  }
  if (run.Short_Arc) {
    p.push_back(run.A + run.C / 2);
    p.push_back(ac);
    if (run.E > 0) {
      const int m = static_cast<int>(std::floor(run.E / w));
      for (int j = 1; j <= m; ++j) {
        const double q = (run.Tail_From_Start ? run.A : run.A + run.C / 2) + j * w;
        if (q > ac + eps && q < L - eps) p.push_back(q);
      }
      p.push_back(L);
    }
    return p;
  }
  for (int j = 1; j * w < ac - eps; ++j) {
    if (j * w > run.A + eps) p.push_back(j * w);
  }
  p.push_back(ac);
  if (run.E > 0) {
    for (int j = 1; j * w < L - eps; ++j) {
      if (j * w > ac + eps) p.push_back(j * w);
    }
    p.push_back(L);
  }
  return p;
}

void Kakudo_Drop_Divide(Kakudo_Drop_Run& run, int16_t base, bool short_arc) {
  run.Base = base;
  run.Short_Arc = false;
  for (int16_t n = base;; ++n) {
    const double w = run.Length / n;
    run.N = n, run.W = w;
    if (run.C <= 0) {
      run.Arc_Points = 0;
      return;
    }
    if (short_arc && run.C <= w) {
      run.Short_Arc = true;
      run.Arc_Points = 2;
      return;
    }
    const int k = n - static_cast<int>(std::floor(run.A / w)) - static_cast<int>(std::floor(run.E / w));
    // The count stops where it would wrap, and the caller lays the run as a short arc or refuses it as
    // holding more points than the plate's tables: an arc a hair long beside a straight tens of metres long
    // kept the count odd until it wrapped below 0, and the positions of a negative pitch filled the memory.
    if (k % 2 == 0 || n == std::numeric_limits<int16_t>::max()) {
      run.Arc_Points = static_cast<int16_t>(k);
      return;
    }
  }
}

void Kakudo_Drop_Plate(const Size_View& s, int16_t tenchi, const Kakudo_Drop_Form& f) {
  using namespace kakudo_drop_detail;
  SKan_Module& m = SKan_M;
  Kakudo_Drop_Layout& L = Kakudo_DropW;
  L = {};
  const double W1 = s.W1, W2 = s.W2, th = s.Sita1;
  const double R1 = s.R1, R2 = s.R2;
  const double ao = m.Kakudo_OutSlope, ai = m.Kakudo_InSlope;
  const bool chamfer = f.Chamfer;

  // ---- Runs: the outer side halved at M (moved 10 off a tangent point closer than 10 to it).
  L.H = m.Kakudo_OutLen / 2;
  L.H1 = L.H2 = L.H;
  if (!chamfer && f.M_Off_Tangent) {
    if (L.H - m.Kakudo_OutStr1 > 0 && L.H - m.Kakudo_OutStr1 < 10) L.H1 = L.H + 10, L.H2 = L.H - 10;
    if (L.H - m.Kakudo_OutStr2 > 0 && L.H - m.Kakudo_OutStr2 < 10) L.H1 = L.H - 10, L.H2 = L.H + 10;
  }
  if (!chamfer) Middle_Seeing_Inner(W1, L, m, th, f.M_Off_Tangent);
  const int16_t base_out = Outer_Base(L.H), base_in = chamfer ? int16_t{1} : Inner_Base(m.Kakudo_InLen);
  if (base_out == 0 || base_in == 0) {
    throw Tenkai_Error(Tenkai_Msg::Kakudo_Drop_Too_Long, Development_Item().shape, m.Kakudo_OutLen, m.Kakudo_InLen);
  }
  Kakudo_Drop_Run &A = L.Run_A, &B = L.Run_B, &C = L.Run_C;
  A.Length = L.H1;
  A.A = std::min(m.Kakudo_OutStr1, L.H1);
  A.E = m.Kakudo_OutStr2 > L.H2 ? m.Kakudo_OutStr2 - L.H2 : 0;
  A.C = L.H1 - A.A - A.E;
  C.Length = L.H2;
  C.A = m.Kakudo_OutStr1 > L.H1 ? m.Kakudo_OutStr1 - L.H1 : 0;
  C.E = std::min(m.Kakudo_OutStr2, L.H2);
  C.C = L.H2 - C.A - C.E;
  B.Length = m.Kakudo_InLen;
  B.A = m.Kakudo_InStr1;
  B.E = m.Kakudo_InStr2;
  B.C = m.Kakudo_InLen - B.A - B.E;
  Kakudo_Drop_Divide(A, base_out, true);
  Kakudo_Drop_Divide(C, base_out, true);
  // The second half of a chamfered plate places its points past a short arc from the half's start.
  C.Tail_From_Start = chamfer || f.Tail_From_Start2;
  if (!chamfer) {
    Kakudo_Drop_Divide(B, base_in, false);
    // A tiny inner arc at the end of a long straight (an inner radius shrunk to the short leg a joint's
    // straight leaves) takes more pitches than the plate's tables hold before its count of points is even:
    // it is laid as a short arc, as the outer runs' are. Every inner side that fits is divided as before.
    if (Kakudo_Drop_Positions(B).size() > Kakudo_Drop_Max_Points) Kakudo_Drop_Divide(B, base_in, true);
  }
  for (const Kakudo_Drop_Run* r : {&A, &B, &C}) {
    const std::size_t points = chamfer && r == &B ? 1 : Kakudo_Drop_Positions(*r).size();
    if (points > Kakudo_Drop_Max_Points) {
      throw Tenkai_Error(Tenkai_Msg::Kakudo_Drop_Points_Full, Development_Item().shape, static_cast<double>(points));
    }
  }
  for (Kakudo_Drop_Run* r : chamfer ? std::vector<Kakudo_Drop_Run*>{&A, &C} : std::vector<Kakudo_Drop_Run*>{&A, &B, &C}) {
    r->Tangent = 0;
    if (r->C > 0 && r->A > 0) {
      for (double p : Kakudo_Drop_Positions(*r)) {
        ++r->Tangent;
        if (p >= r->A - Eps(r->Length)) break;
      }
    }
  }

  // ---- Points in space: the outer side by its height model, O and E at theirs.
  const Side_Plan outer{W1, m.Kakudo_OutStr1, m.Kakudo_OutR, m.Kakudo_OutArc, th};
  const Side_Plan inner{0, m.Kakudo_InStr1, m.Kakudo_InR, m.Kakudo_InArc, th};
  const auto z_out = [&](double p) { return f.Hp0 + f.Out_Rate * p; };
  Run_Points(A, outer, 0, z_out, 0, 0, f.Ho);
  const Kakudo_Drop_Point Mp = A.P.back();
  double ex = 0, ey = 0, ephi = 0;
  if (chamfer) ex = -m.Kakudo_DiagX, ey = m.Kakudo_DiagY;
  else inner.At(m.Kakudo_InLen, ex, ey, ephi);
  if (!chamfer) {
    Run_Points(B, inner, 0, [&](double p) { return f.Ho + f.In_Rate * p; }, Mp.X, Mp.Y, Mp.Z);
  }
  Run_Points(C, outer, L.H1, z_out, ex, ey, f.He);

  // ---- Laid flat: run A fanned from O, turning counter-clockwise from the end-1 edge O-P0.
  A.P[0].FX = f.End1, A.P[0].FY = 0;
  double psi = 0, d_prev = f.End1;
  for (std::size_t j = 1; j < A.P.size(); ++j) {
    Kakudo_Drop_Point& q = A.P[j];
    psi += Cos_Law_Deg(d_prev, q.D, q.Step);
    q.FX = Mul_Cos(q.D, psi), q.FY = Mul_Sin(q.D, psi);
    d_prev = q.D;
  }
  Run_Segments(A);
  const double mx = A.P.back().FX, my = A.P.back().FY;
  if (chamfer) {
    // The middle triangle O-M-E: E' at the chamfer's true length from O', at |ME| from M', left of O'-M'.
    const double me = std::sqrt((Mp.X - ex) * (Mp.X - ex) + (Mp.Y - ey) * (Mp.Y - ey) + (Mp.Z - f.He) * (Mp.Z - f.He));
    double xa = 0, ya = 0, xb = 0, yb = 0;
    try {
      Circle_Cross(f.Li3, 0, 0, me, mx, my, xa, ya, xb, yb);
    } catch (const MathError&) {
      throw Tenkai_Error(Tenkai_Msg::Koubai_Chamfer_Short, Development_Item().shape, f.Li3);
    }
    B.P.assign(2, {});
    B.Arcs.assign(2, {});
    B.Length = m.Kakudo_InLen;
    Kakudo_Drop_Point& e = B.P[1];
    e.Pos = m.Kakudo_InLen, e.X = ex, e.Y = ey, e.Z = f.He, e.D = me, e.Step = f.Li3;
    e.FX = xa, e.FY = ya;
    Run_Segments(B);
  } else {
    // Run B fanned from M, turning clockwise from the ray M-O.
    B.P[0].FX = 0, B.P[0].FY = 0;
    psi = Atn_Deg(mx, my);
    d_prev = A.P.back().D;
    for (std::size_t j = 1; j < B.P.size(); ++j) {
      Kakudo_Drop_Point& q = B.P[j];
      psi += Cos_Law_Deg(d_prev, q.D, q.Step);
      q.FX = mx - Mul_Sin(q.D, psi), q.FY = my - Mul_Cos(q.D, psi);
      d_prev = q.D;
    }
    Run_Segments(B);
  }
  // Run C fanned from E, turning counter-clockwise from the ray E-M.
  const double efx = B.P.back().FX, efy = B.P.back().FY;
  C.P[0].FX = mx, C.P[0].FY = my;
  psi = std::atan2(my - efy, mx - efx) / Deg;
  d_prev = B.P.back().D;
  for (std::size_t j = 1; j < C.P.size(); ++j) {
    Kakudo_Drop_Point& q = C.P[j];
    psi += Cos_Law_Deg(d_prev, q.D, q.Step);
    q.FX = efx + Mul_Cos(q.D, psi), q.FY = efy + Mul_Sin(q.D, psi);
    d_prev = q.D;
  }
  Run_Segments(C);
  Run_Arcs(A, false);
  if (!chamfer) Run_Arcs(B, true);
  Run_Arcs(C, false);

  // ---- Rib ends on the flat sides, at their developed positions.
  const int16_t ribs = Rib_Ari == -1 ? std::max<int16_t>(m.Kakudo_RibCount, 0) : 0;
  const std::size_t held = std::min(m.Kakudo_RibOut.size(), m.Kakudo_RibIn.size());
  const int16_t nrib = static_cast<int16_t>(std::min<std::size_t>(static_cast<std::size_t>(ribs), held > 0 ? held - 1 : 0));
  L.Rib_Out.assign(static_cast<std::size_t>(nrib) + 1, {});
  L.Rib_In.assign(static_cast<std::size_t>(nrib) + 1, {});
  if (nrib > 0) {
    std::vector<Side_Element> out_side, in_side;
    Run_Elements(A, false, out_side);
    Run_Elements(C, false, out_side);
    if (chamfer) in_side.push_back({false, 0, 0, B.P[1].FX, B.P[1].FY, B.P[1].Len, 0, 0, 0});
    else Run_Elements(B, true, in_side);
    for (std::size_t i = 1; i <= static_cast<std::size_t>(nrib); ++i) {
      Kakudo_Drop_Rib &o = L.Rib_Out[i], &n = L.Rib_In[i];
      o.Pos = Div_Sin(m.Kakudo_RibOut[i].Pos, ao);
      n.Pos = Div_Sin(m.Kakudo_RibIn[i].Pos, ai);
      Point_Along(out_side, o.Pos, o.X, o.Y);
      Point_Along(in_side, n.Pos, n.X, n.Y);
      o.DX = o.X - L.Rib_Out[i - 1].X, o.DY = o.Y - L.Rib_Out[i - 1].Y;
      n.DX = n.X - L.Rib_In[i - 1].X, n.DY = n.Y - L.Rib_In[i - 1].Y;
    }
  }

  // ---- The contour, from O up the inner side, across end 2, back down the outer side, across end 1.
  // The fitted arcs end exactly on the flat points they were fitted through, so the contour closes.
  const Arcs_Through through;
  const auto& c = m.Edge_CutKind;
  L.X0 = std::fabs(efx) + 50;
  const int outline_start = static_cast<int>(Outline_Cnt) + 1;
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, L.X0, 0});
  Edge_Angle1 = Edge_Angle2 = 180 - th;
  m.Kakudo_End1Deg = m.Kakudo_End2Deg = 0;
  const std::size_t a_end = static_cast<std::size_t>(B.Tangent);
  const std::size_t arc_end = a_end + static_cast<std::size_t>(B.Arc_Points);
  std::vector<int16_t> in_arcs = B.Arc_At;
  std::sort(in_arcs.begin(), in_arcs.end());
  // The seam elements of this side, joined where the laid side turns between them; none across a
  // connection edge.
  Seam_Joins joins(static_cast<std::size_t>(outline_start));
  const auto join = [&](std::size_t at, double px, double py, double tx, double ty, const std::string& cs,
                        double qx, double qy, double ux, double uy, const std::string& ce, bool arc) {
    joins.Element(at, px, py, tx, ty, cs, qx, qy, ux, uy, ce, arc);
  };
  // The unit tangents of a fitted arc at its two ends, turning counter-clockwise or clockwise.
  const auto arc_tangents = [](const Kakudo_Drop_Arc& r, bool ccw, double& tx, double& ty, double& ux, double& uy) {
    const double cx = r.X1 + r.CX, cy = r.Y1 - r.CY;
    const double ax = r.X1 - cx, ay = r.Y1 - cy, bx = r.X3 - cx, by = r.Y3 - cy;
    const double ra = std::hypot(ax, ay), rb = std::hypot(bx, by), s = ccw ? 1 : -1;
    if (!(ra > 0) || !(rb > 0)) return false;
    tx = -s * ay / ra, ty = s * ax / ra, ux = -s * by / rb, uy = s * bx / rb;
    return true;
  };
  const auto inner_straight = [&](std::size_t from, std::size_t to, const std::string& s, const std::string& e) {
    for (std::size_t j = from; j <= to; ++j) {
      const Kakudo_Drop_Point& q = B.P[j];
      const std::string &cs = j == from ? s : Tuma_Cut_None, &ce = j == to ? e : Tuma_Cut_None;
      const std::size_t at = static_cast<std::size_t>(Outline_Cnt);
      Haze_Edge(q.DX, q.DY, cs, ce, Seam_Inner, q.Len);
      const double tx = q.Len > 0 ? q.DX / q.Len : 0, ty = q.Len > 0 ? q.DY / q.Len : 0;
      join(at, B.P[j - 1].FX, B.P[j - 1].FY, tx, ty, cs, q.FX, q.FY, tx, ty, ce, false);
    }
  };
  if (chamfer) {
    Haze_Edge(B.P[1].DX, B.P[1].DY, f.Chamfer_Cut, f.Chamfer_Cut, Seam_Inner, f.Li3);
  } else if (m.Kakudo_InStr1 > 0) {
    inner_straight(1, a_end, c[1], c[2]);
  }
  if (R1 > 0 && !chamfer) {
    for (std::size_t i = 0; i < in_arcs.size(); ++i) {
      const Kakudo_Drop_Arc& r = B.Arcs[static_cast<std::size_t>(in_arcs[i])];
      ArcHaze_Uchi = -1;
      const std::string &cs = i == 0 ? c[3] : Tuma_Cut_None, &ce = i + 1 == in_arcs.size() ? c[4] : Tuma_Cut_None;
      const std::size_t at = static_cast<std::size_t>(Outline_Cnt);
      Haze_Arc(r.CX, -r.CY, r.ChordX, r.ChordY, cs, ce, "2", 0, 0);
      double tx = 0, ty = 0, ux = 0, uy = 0;
      if (arc_tangents(r, true, tx, ty, ux, uy)) join(at, r.X1, r.Y1, tx, ty, cs, r.X3, r.Y3, ux, uy, ce, true);
      else joins.Break();
      ArcHaze_Uchi = 0;
    }
  }
  if (m.Kakudo_InStr2 > 0 && !chamfer) inner_straight(arc_end + 1, B.P.size() - 1, c[5], c[6]);

  // End 2 from E' to F'; its tab points away from the plate, square to the edge.
  const double vx = C.P.back().FX - efx, vy = C.P.back().FY - efy;
  double a = Atn_Deg(vy, vx);
  if (vx < 0) a += 180;  // an edge turned past the y axis (an elbow of more than 90 degrees)
  else if (vx == 0) a = vy < 0 ? 270 : 90;
  Setu_Edge_Uchi(a + 90, m.Piece_EndNo[2], Seam_Single, 0, m.Kakudo_End2Deg, m.Setu_CutKind_2S, m.Setu_CutKind_2E,
                 f.End2, -1, 0);
  joins.Break();

  // The outer side backwards from F' to P0: its elements in walk order, each seam edge meeting M cut with
  // the V notch where the two fold lines of M meet.
  struct Outer_Element {
    bool Arc;
    double DX, DY, Len;
    const Kakudo_Drop_Arc* R;
    double SX, SY;  // the flat point it starts from
    bool From_F, To_M, From_M, To_P0, Straight_To_Arc;
  };
  std::vector<Outer_Element> walk;
  const auto run_back = [&](const Kakudo_Drop_Run& r, bool second) {
    const std::size_t n = r.P.size() - 1, ta = static_cast<std::size_t>(r.Tangent);
    const bool has_arc = r.Arc_Points >= 2;
    const std::size_t ae = has_arc ? ta + static_cast<std::size_t>(r.Arc_Points) : 0;
    // An element from point `from` back to point `to` of the run: the run's end is F (second run) or M,
    // its start M (second run) or P0.
    const auto add = [&](bool arc, double dx, double dy, double len, const Kakudo_Drop_Arc* a, std::size_t from,
                         std::size_t to) {
      walk.push_back({arc, dx, dy, len, a, r.P[from].FX, r.P[from].FY, second && from == n, second && to == 0,
                      !second && from == n, !second && to == 0, second && !arc && has_arc && to == ae});
    };
    for (std::size_t j = n; j > ae; --j) add(false, -r.P[j].DX, -r.P[j].DY, r.P[j].Len, nullptr, j, j - 1);
    if (!has_arc) return;
    std::vector<int16_t> arcs = r.Arc_At;
    std::sort(arcs.rbegin(), arcs.rend());
    for (int16_t k : arcs) {
      const Kakudo_Drop_Arc& arc = r.Arcs[static_cast<std::size_t>(k)];
      const std::size_t from = static_cast<std::size_t>(k);
      add(true, arc.ChordX, arc.ChordY, arc.Len, &arc, from, from - 2);
    }
    for (std::size_t j = ta; j >= 1; --j) add(false, -r.P[j].DX, -r.P[j].DY, r.P[j].Len, nullptr, j, j - 1);
  };
  run_back(C, true);
  run_back(A, false);
  for (const Outer_Element& e : walk) {
    const std::string cs = e.From_F ? (e.Arc ? c[9] : c[7]) : e.From_M ? Fold_V : Tuma_Cut_None;
    const std::string ce = e.To_P0 ? (e.Arc ? c[10] : c[12]) : e.To_M ? Fold_V : e.Straight_To_Arc ? c[8] : Tuma_Cut_None;
    const std::size_t at = static_cast<std::size_t>(Outline_Cnt);
    if (e.Arc) {
      Haze_Arc(e.R->CX, -e.R->CY, e.R->ChordX, e.R->ChordY, cs, ce, "3", 0, 0);
      double tx = 0, ty = 0, ux = 0, uy = 0;
      if (arc_tangents(*e.R, false, tx, ty, ux, uy)) join(at, e.R->X1, e.R->Y1, tx, ty, cs, e.R->X3, e.R->Y3, ux, uy, ce, true);
      else joins.Break();
    } else {
      Haze_Edge(e.DX, e.DY, cs, ce, Seam_Single, e.Len);
      const double tx = e.Len > 0 ? e.DX / e.Len : 0, ty = e.Len > 0 ? e.DY / e.Len : 0;
      join(at, e.SX, e.SY, tx, ty, cs, e.SX + e.DX, e.SY + e.DY, tx, ty, ce, false);
    }
  }
  Setu_Edge_Uchi(270, m.Piece_EndNo[1], Seam_Single, m.Kakudo_End1Deg, 0, m.Setu_CutKind_1S, m.Setu_CutKind_1E,
                 f.End1, 0, -1);
  joins.Put();
  Fan_Contour_Check(static_cast<std::size_t>(outline_start));
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // ---- Shape lines: the plate's edges without allowances, and the straight runs beyond both ends.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, L.X0, 0});
  if (chamfer) {
    Kei_Move(B.P[1].DX, B.P[1].DY);
  } else if (m.Kakudo_InStr1 > 0) {
    for (std::size_t j = 1; j <= a_end; ++j) Kei_Move(B.P[j].DX, B.P[j].DY);
  }
  if (R1 > 0 && !chamfer) {
    for (int16_t k : in_arcs) {
      const Kakudo_Drop_Arc& r = B.Arcs[static_cast<std::size_t>(k)];
      Arc_Edge(r.CX, -r.CY, r.ChordX, r.ChordY, "2");
    }
  }
  if (m.Kakudo_InStr2 > 0 && !chamfer) {
    for (std::size_t j = arc_end + 1; j < B.P.size(); ++j) Kei_Move(B.P[j].DX, B.P[j].DY);
  }
  const double T1 = m.Piece_TyokuSun1, T2 = m.Piece_TyokuSun2;
  const double sa = std::sin(a * Deg), ca = std::cos(a * Deg);
  Kei_Move(vx, vy);
  Kei_Line(-vx, -vy);
  Kei_Move(-T2 * sa, T2 * ca);
  Kei_Move(vx, vy);
  Kei_Move(T2 * sa, -T2 * ca);
  for (const Outer_Element& e : walk) {
    if (e.Arc) Arc_Edge(e.R->CX, -e.R->CY, e.R->ChordX, e.R->ChordY, "3");
    else Kei_Move(e.DX, e.DY);
  }
  Kei_End_Straight(-f.End1, -T1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // ---- Fold lines along the three fans; the rays O-M and M-E, where the fans meet, are the strong ones.
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start, Op::Pen_Move, L.X0, 0});
  const auto fan = [](const Kakudo_Drop_Run& r, double ax, double ay, bool to_last) {
    const std::size_t n = r.P.size() - 1;
    for (std::size_t j = 1; j <= n; ++j) {
      const double dx = r.P[j].FX - ax, dy = r.P[j].FY - ay;
      if (j == n) {
        if (to_last) Ori_Line(dx, dy, 30000);
        return;
      }
      Ori_Line(dx, dy, 20000);
      Ori_Move(-dx, -dy);
    }
  };
  fan(A, 0, 0, true);
  if (chamfer) {
    Ori_Line(efx - mx, efy - my, 30000);
  } else {
    fan(B, mx, my, true);
  }
  fan(C, efx, efy, false);
  // The chamfered plate's fold group carries an end mark before its close (the later groups of the part
  // are read on past it).
  if (chamfer) Stream_Put(Ori_List, Ori_Cnt, {Op::List_End});
  if (!chamfer) Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // ---- Rib lines: zigzag from rib to rib across the plate.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1 && m.Kakudo_OutR > 0 && m.Kakudo_InR > 0 && nrib > 0) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, L.X0, 0});
    SKan_Zigzag_Ribs(L.Rib_In, L.Rib_Out, nrib);
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  if (chamfer) Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // ---- Area: the contour with its arcs as chords, the outer arcs' segments added, the inner ones taken
  // off, and the straight runs of both joints.
  std::vector<double> dx{0}, dy{0};
  const auto edge = [&](double x, double y) { dx.push_back(x), dy.push_back(y); };
  if (chamfer) edge(B.P[1].DX, B.P[1].DY);
  for (std::size_t j = 1; j <= a_end && m.Kakudo_InStr1 > 0 && !chamfer; ++j) edge(B.P[j].DX, B.P[j].DY);
  for (int16_t k : in_arcs) edge(B.Arcs[static_cast<std::size_t>(k)].ChordX, B.Arcs[static_cast<std::size_t>(k)].ChordY);
  if (m.Kakudo_InStr2 > 0 && !chamfer) {
    for (std::size_t j = arc_end + 1; j < B.P.size(); ++j) edge(B.P[j].DX, B.P[j].DY);
  }
  edge(vx, vy);
  double outer_seg = 0, inner_seg = 0;
  for (const Outer_Element& e : walk) {
    edge(e.DX, e.DY);
    if (e.Arc) outer_seg += Segment_Area(e.R->R, e.R->Deg, e.R->ChordX, e.R->ChordY);
  }
  edge(-f.End1, 0);
  for (int16_t k : in_arcs) {
    const Kakudo_Drop_Arc& r = B.Arcs[static_cast<std::size_t>(k)];
    inner_seg += Segment_Area(r.R, r.Deg, r.ChordX, r.ChordY);
  }
  L.Chord_Polygon = Polygon_Area(dy, dx, static_cast<int16_t>(dx.size() - 1));
  {
    std::vector<double> px{0}, py{0};
    for (std::size_t j = 1; j < B.P.size(); ++j) px.push_back(B.P[j].DX), py.push_back(B.P[j].DY);
    px.push_back(vx), py.push_back(vy);
    for (const Kakudo_Drop_Run* r : {&C, &A}) {
      for (std::size_t j = r->P.size() - 1; j >= 1; --j) px.push_back(-r->P[j].DX), py.push_back(-r->P[j].DY);
    }
    px.push_back(-f.End1), py.push_back(0);
    L.Point_Polygon = Polygon_Area(py, px, static_cast<int16_t>(px.size() - 1));
  }
  const double outer_area = R2 > 0 ? Round_Off(outer_seg / 1e6, -5) : 0;
  const double inner_area = R1 > 0 && !chamfer ? Round_Off(inner_seg / 1e6, -5) : 0;
  Plate_Area(tenchi) = outer_area + L.Chord_Polygon / 1e6 + (T1 * W1 + W2 * T2) / 1e6 - inner_area;
}

void TenChiIta_OchiRyouR(const Size_View& s, int16_t& tenchi) {
  using namespace kakudo_drop_detail;
  const SKan_Module& m = SKan_M;
  // Depth below end 1 along each side: O and P0 at 0, E at the whole drop.
  Kakudo_Drop_Form f;
  const double d = std::fabs(m.Kakudo_Drop);
  f.Out_Rate = m.Kakudo_OutLen > 0 ? d / m.Kakudo_OutLen : 0;
  f.In_Rate = m.Kakudo_InLen > 0 ? d / m.Kakudo_InLen : 0;
  f.He = d;
  f.End1 = s.W1, f.End2 = s.W2;
  Kakudo_Drop_Plate(s, tenchi, f);
}

void TenChiIta_OchiUchiChoku(const Size_View& s, double diag_x, double diag_y, double diag_len, int16_t tenchi) {
  using namespace kakudo_drop_detail;
  const SKan_Module& m = SKan_M;
  (void)diag_x, (void)diag_y, (void)diag_len;
  Kakudo_Drop_Form f;
  const double d = std::fabs(m.Kakudo_Drop);
  f.Chamfer = true;
  f.Out_Rate = m.Kakudo_OutLen > 0 ? d / m.Kakudo_OutLen : 0;
  f.He = d;
  f.Li3 = std::hypot(m.Kakudo_InLen, d);
  f.End1 = s.W1, f.End2 = s.W2;
  f.Chamfer_Cut = Mimi_Set[1] == 2 || Mimi_Set[1] == 3 ? "ハゼ勾配カット" : "ハゼ直角カット";
  Kakudo_Drop_Plate(s, tenchi, f);
}

}  // namespace mrx6
