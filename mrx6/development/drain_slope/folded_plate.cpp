// The folded top or bottom plate of the sloped elbows. A plate that rises along the bend is warped; it is
// laid out as three fans of triangles whose corners lie on its outer and inner curved edges, each side a
// true length: fan A about the inner corner A of end 2 over the outer edge up to the split point P_s in
// the bend, fan P_s over the whole inner edge to the inner corner B of end 1, fan B over the rest of the
// outer edge. The developed curved edges are then drawn as arcs through three developed points at a time.
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc3.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/seam_joins.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/drain_slope/frame.h"
#include "mrx6/development/drain_slope/sloped_elbow.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {
namespace {

const std::string None = Tuma_Cut_None;
const std::string Notch = "ハゼ折り線Vノッチカット";
const std::string Seam_S = "ﾊｾﾞｼﾝｸﾞﾙ";
const std::string Seam_S_In = "ﾊｾﾞｼﾝｸﾞﾙ(内ﾊｾﾞ)";

const std::string& C(int i) { return Dev4.Edge_Cut4[static_cast<std::size_t>(i)]; }

// One point of a divided edge: its plan position (relative to the fan's apex), its height difference to
// the apex, its 3D distance from the apex, the straight line in space from the point before; then its
// developed position relative to the apex and the developed segment from the point before.
//
// The segment is the triangle's true side: laid with the length of the edge between the two points (the
// plan step stretched by the slope), a piece of an arc would come out as long as the curve, and the arc
// fitted through three developed points would run past the edge it wraps by what the curve is longer
// than its chord.
struct Fan_Pt {
  double X = 0, Y = 0, dz = 0, dist = 0, seg = 0;
  double x = 0, y = 0, dx = 0, dy = 0;
};

// The straight line in space from point p to point q of one run (both in the run's frame).
double Chord(const Fan_Pt& p, const Fan_Pt& q) {
  return std::sqrt((q.X - p.X) * (q.X - p.X) + (q.Y - p.Y) * (q.Y - p.Y) + (q.dz - p.dz) * (q.dz - p.dz));
}

// The circle through three developed points: the vector from the first to the centre (true sign), the
// radius, the chord from the first to the third, the angle at the centre.
struct Fit_Arc {
  double cx = 0, cy = 0, R = 0, chx = 0, chy = 0, angle = 0;
};

Fit_Arc Fit(const Fan_Pt& a, const Fan_Pt& b, const Fan_Pt& c) {
  Arc_3Point(a.x, a.y, b.x, b.y, c.x, c.y);
  return {Arc3_Cx, -Arc3_Cy, Arc3_R, Arc3_ChordX, Arc3_ChordY, Arc3_Angle};
}

// The division of a run of plan length L whose straight part S comes first: the count from `start` grown
// until the part beyond the straight holds an even number of divisions, the pitch, the whole pitches on
// the straight and what is left of it. A straight within a nanometre of a whole number of pitches is that
// number: its last division point is the tangent point.
struct Division {
  int n = 0, c = 0;
  double p = 0, r = 0;
};
// The divisions a half of the outer edge is given at most: a pitch fine enough for more would fill the
// plate's lists with points along its straight.
constexpr double Most_Half_Divisions = 200;
// The divisions the inner edge is given at most while its count grows.
constexpr int Most_Inner_Divisions = 400;

Division Divide(double L, double S, int start) {
  Division d;
  d.n = start;
  for (;;) {
    d.p = L / d.n;
    d.c = static_cast<int>(std::floor(S / d.p + 1e-9));
    if ((d.n - d.c) % 2 == 0) break;
    ++d.n;
  }
  d.r = S - d.c * d.p;
  if (std::fabs(d.r) < 1e-9) d.r = 0;
  return d;
}

// The direction of (x, y) in degrees, in (-180, 180].
double Direction(double x, double y) { return std::atan2(y, x) * 180 / PI; }

// Lays the points of one fan: each triangle apex - point before - point from the distances and the
// segment, the angle turned by sense (+1 counter-clockwise from start, -1 clockwise); place() gives the
// developed point from its distance and the running angle.
template <class Place>
void Lay(std::vector<Fan_Pt>& pts, double start, double prev, double sense, Place place) {
  double a = start;
  for (std::size_t i = 1; i < pts.size(); ++i) {
    a += sense * Cos_Law_Deg(prev, pts[i].dist, pts[i].seg);
    place(pts[i], a);
    pts[i].dx = pts[i].x - pts[i - 1].x;
    pts[i].dy = pts[i].y - pts[i - 1].y;
    prev = pts[i].dist;
  }
}

}  // namespace

void KoubaiErubo_OriIta(const Koubai_Erubo& e, double& direction, double& out_x, double& out_y) {
  const auto k = static_cast<std::size_t>(e.Piece_No4);
  const bool plate1 = e.Piece_No4 == 1;
  // The bend divides the arc lengths: a radius of 0 cannot be laid out as a folded plate.
  if (e.Soto_R <= 0 || e.Uchi_R <= 0)
    throw Tenkai_Error(Tenkai_Msg::Koubai_Erubo_Radius_Zero, Tenkai_Shape, e.Soto_R <= 0 ? "R2" : "R1");
  const double WA = e.Tate ? e.Tate_WA[k] : e.W2, WB = e.Tate ? e.Tate_WB[k] : e.W1;
  const double R = e.Soto_R, Ri = e.Uchi_R, N1 = e.Leg1_Net, N2 = e.Leg2_Net;
  const double T2 = e.Soto_Tyoku2, T1 = e.Soto_Tyoku1, U2 = e.Uchi_Tyoku2, U1 = e.Uchi_Tyoku1;
  const double tho = Atn_Deg(plate1 ? e.Koubai_Soto1 : e.Piece_Koubai, e.Soto_Len);
  const double thi = Atn_Deg(plate1 ? e.Koubai_Uchi1 : e.Piece_Koubai, e.Uchi_Len);
  // Heights of the outer edge at path s from end A and of the inner edge at path t from A.
  const auto z_out = [&](double s) { return plate1 ? e.Takasa_Soto2 - Mul_Tan(s, tho) : Mul_Tan(s, tho); };
  const auto z_in = [&](double t) { return plate1 ? e.Takasa_Uchi2 - Mul_Tan(t, thi) : Mul_Tan(t, thi); };

  // 1. The split point of the outer edge, halfway along it unless that falls inside the inner-edge line
  // of a leg; then half the wider leg's width from that line.
  double aA = e.Soto_Len / 2 - T2, aB = e.Soto_Len / 2 - T1;
  // Straights so unequal that the middle of the edge falls on one of them: the split goes to the middle
  // of the arc, so that each half keeps arc divisions.
  // A split just past a tangent point leaves its half a sliver of arc: the half's even pitch would have
  // to fit twice into that sliver, thousands of points along the straight. Such a split goes to the
  // middle of the arc too.
  const auto sliver = [](double arc, double straight) { return arc * Most_Half_Divisions < 2 * (straight + arc); };
  if (!(aA > 0 && aB > 0) || sliver(aA, T2) || sliver(aB, T1)) aA = aB = e.Soto_ArcLen / 2;
  double alpha = Round_Off(Arc_Deg(aA, R), -4), gamma = 90 - alpha;
  if (R * Cos_Deg(alpha) - (R - WA) < 0 || R * Cos_Deg(gamma) - (R - WB) < 0) {
    // An outer radius no more than half the wider leg's width has no point of the arc that far from
    // that leg's inner-edge line: the split goes half the narrower leg's width from its own line. The
    // wider leg is then at least as wide as the radius, so the whole arc lies inside its line.
    const auto from_A = [&] {
      alpha = Acos_Deg(R - WA / 2, R);
      gamma = 90 - alpha;
      aA = alpha / 90 * e.Soto_ArcLen;
      aB = e.Soto_ArcLen - aA;
    };
    const auto from_B = [&] {
      gamma = Acos_Deg(R - WB / 2, R);
      alpha = 90 - gamma;
      aB = gamma / 90 * e.Soto_ArcLen;
      aA = e.Soto_ArcLen - aB;
    };
    const bool by_A = WA > WB ? R > WA / 2 : R <= WB / 2;
    if (by_A) {
      from_A();
    } else {
      from_B();
    }
    // An outer radius a hair past half the wider leg's width puts the split that far from its line at
    // the very end of the arc: the other half keeps a sliver of arc, a few millimetres beside a straight
    // of some hundreds, and its even pitch and the arc fitted through three points a millimetre apart
    // laid that edge some twenty millimetres long and the plate open by its seam. Half the other leg's
    // width from its own line keeps both halves their arcs where that point lies beyond both lines.
    const bool split_sliver = sliver(aA, T2) || sliver(aB, T1);
    if (split_sliver && R > (by_A ? WB : WA) / 2) {
      const double held_alpha = alpha, held_gamma = gamma, held_aA = aA, held_aB = aB;
      if (by_A) {
        from_B();
      } else {
        from_A();
      }
      const bool beyond = R * Cos_Deg(alpha) - (R - WA) >= 0 && R * Cos_Deg(gamma) - (R - WB) >= 0;
      if (!beyond || sliver(aA, T2) || sliver(aB, T1)) {
        alpha = held_alpha, gamma = held_gamma, aA = held_aA, aB = held_aB;
      }
    }
  }
  // A split on a straight leaves one half without arc divisions.
  if (!(aA > 0 && aB > 0)) throw Tenkai_Error(Tenkai_Msg::Sizes_Not_Developable, Tenkai_Shape);

  // 2. Outer half A, from the outer corner of end A (point 0) to P_s; plan in leg A's frame (X along,
  // Y across), relative to A.
  const double zA = plate1 ? e.Takasa_Uchi2 : 0;
  const Division dA = Divide(T2 + aA, T2, 8);
  std::vector<Fan_Pt> A(1);
  // The corner of end A, where the outer edge starts.
  A[0].X = 0, A[0].Y = WA, A[0].dz = z_out(0) - zA;
  const auto add_out_A = [&](double along, double across, double s) {
    Fan_Pt q;
    q.X = along, q.Y = across, q.dz = z_out(s) - zA;
    q.dist = std::sqrt(across * across + along * along + q.dz * q.dz);
    q.seg = Chord(A.back(), q);
    A.push_back(q);
  };
  for (int i = 1; i <= dA.n; ++i) {
    const double s = i * dA.p;
    if (i <= dA.c) {
      add_out_A(s, WA, s);
      continue;
    }
    if (i == dA.c + 1 && dA.r > 0) add_out_A(T2, WA, T2);
    const double a = i == dA.n ? alpha : (s - T2) / e.Soto_ArcLen * 90;
    add_out_A(T2 + Mul_Sin(R, a), Mul_Cos(R, a) - (R - WA), i == dA.n ? T2 + aA : s);
  }
  const std::size_t tanA = static_cast<std::size_t>(dA.c) + (dA.r > 0 ? 1 : 0);

  // 3. Fan A: the corner of end A at (0, d0), the points turned clockwise from it.
  const double d0 = !e.Tate && plate1 && e.Muki <= 3 ? std::sqrt(e.UP * e.UP + WA * WA) : WA;
  A[0].y = d0;
  Lay(A, 0, d0, 1, [](Fan_Pt& q, double phi) {
    q.x = Mul_Sin(q.dist, phi);
    q.y = Mul_Cos(q.dist, phi);
  });
  const Fan_Pt Ps = A.back();

  // 4. The inner edge from A to B in the common frame, relative to P_s.
  const double Xs = Ps.X, Ys = N1 + Ps.Y, zPs = z_out(T2 + aA);
  // The count grows until the arc holds an even number of pitches. An inner arc that is a sliver beside
  // long straights (a radius of a few millimetres or less) would need the pitch to fit twice into it: tens
  // of thousands of points, endless as the radius nears 0. Past Most_Inner_Divisions the straights keep
  // the first count's pitch and the arc alone is halved, one arc through its tangent points and its middle.
  bool halved_arc = false;
  const Division dI = [&] {
    Division d;
    d.n = 12;
    for (;;) {
      d.p = e.Uchi_Len / d.n;
      const int c2 = static_cast<int>(std::floor(U2 / d.p + 1e-9)), c1 = static_cast<int>(std::floor(U1 / d.p + 1e-9));
      if ((d.n - c2 - c1) % 2 == 0) {
        d.c = c2;
        break;
      }
      if (++d.n > Most_Inner_Divisions) {
        d.p = e.Uchi_Len / 12;
        d.c = static_cast<int>(std::floor(U2 / d.p + 1e-9));
        d.n = d.c + static_cast<int>(std::floor(U1 / d.p + 1e-9)) + 2;
        halved_arc = true;
        break;
      }
    }
    return d;
  }();
  const double pI = dI.p;
  const int c2 = dI.c, c1 = static_cast<int>(std::floor(U1 / pI + 1e-9));
  double r2 = U2 - c2 * pI, r1 = U1 - c1 * pI;
  if (std::fabs(r2) < 1e-9) r2 = 0;
  if (std::fabs(r1) < 1e-9) r1 = 0;
  std::vector<Fan_Pt> I(1);
  I[0].X = -Xs, I[0].Y = N1 - Ys, I[0].dz = z_in(0) - zPs;
  const auto add_in = [&](double X, double Y, double t) {
    Fan_Pt q;
    q.X = X - Xs, q.Y = Y - Ys, q.dz = z_in(t) - zPs;
    q.dist = std::sqrt(q.X * q.X + q.Y * q.Y + q.dz * q.dz);
    q.seg = Chord(I.back(), q);
    I.push_back(q);
  };
  const double tB = e.Uchi_Len - U1;  // path to leg B's tangent point
  for (int i = 1; i <= c2; ++i) add_in(i * pI, N1, i * pI);
  if (r2 > 0) add_in(U2, N1, U2);
  // The arc's divisions lie strictly between the two tangent points; those beyond B's are on leg B.
  if (halved_arc) {
    add_in(U2 + Mul_Sin(Ri, 45), U1 + Mul_Cos(Ri, 45), U2 + e.Uchi_ArcLen / 2);
  } else {
    for (int i = c2 + 1; i <= dI.n - c1 - 1; ++i) {
      const double t = i * pI;
      const double b = (t - U2) / e.Uchi_ArcLen * 90;
      add_in(U2 + Mul_Sin(Ri, b), U1 + Mul_Cos(Ri, b), t);
    }
  }
  add_in(N2, U1, tB);
  for (int i = dI.n - c1 + (r1 > 0 ? 0 : 1); i <= dI.n; ++i) {
    // With the arc halved the count is no longer the edge over the pitch: leg B's points are counted
    // back from B.
    const double t = halved_arc ? e.Uchi_Len - (dI.n - i) * pI : i * pI;
    add_in(N2, i == dI.n ? 0 : e.Uchi_Len - t, i == dI.n ? e.Uchi_Len : t);
  }
  const std::size_t tanIA = static_cast<std::size_t>(c2) + (r2 > 0 ? 1 : 0);
  const std::size_t tanIB = tanIA + static_cast<std::size_t>(dI.n - c2 - c1);

  // 5. Fan P_s: from the line to A, turning counter-clockwise; points relative to P_s.
  I[0].x = -Ps.x, I[0].y = -Ps.y;
  I[0].dist = Ps.dist;
  Lay(I, Direction(Ps.x, Ps.y), Ps.dist, 1, [](Fan_Pt& q, double psi) {
    q.x = -Mul_Cos(q.dist, psi);
    q.y = -Mul_Sin(q.dist, psi);
  });
  const Fan_Pt Bp = I.back();  // B relative to P_s

  // 6. Outer half B, from P_s (point 0) to the corner of end B, in leg B's frame relative to B.
  const double LB = aB + T1;
  const Division dB = Divide(LB, T1, 8);
  const int mB = dB.n - dB.c;
  const double zB = z_in(e.Uchi_Len);
  std::vector<Fan_Pt> Bh(1);
  Bh[0].dist = Bp.dist;
  // P_s in leg B's frame, relative to B.
  Bh[0].X = T1 + Mul_Sin(R, gamma), Bh[0].Y = Mul_Cos(R, gamma) - (R - WB), Bh[0].dz = zB - z_out(T2 + aA);
  const auto add_out_B = [&](double along, double across, double u, bool corner) {
    Fan_Pt q;
    q.X = along, q.Y = across;
    const double dz = zB - z_out(T2 + aA + u);
    q.dz = corner ? (plate1 ? Round_Off(dz, -5) : 0) : dz;
    q.dist = std::sqrt(across * across + along * along + q.dz * q.dz);
    q.seg = Chord(Bh.back(), q);
    Bh.push_back(q);
  };
  for (int i = 1; i <= dB.n; ++i) {
    const double u = i * dB.p;
    if (i < mB) {
      const double g = gamma - u / e.Soto_ArcLen * 90;
      add_out_B(T1 + Mul_Sin(R, g), Mul_Cos(R, g) - (R - WB), u, false);
      continue;
    }
    if (i == mB) {
      add_out_B(T1, WB, aB, dB.r == 0 && i == dB.n);
      if (dB.r == 0) continue;
    }
    add_out_B(i == dB.n ? 0 : LB - u, WB, i == dB.n ? LB : u, i == dB.n);
  }
  const std::size_t tanB = static_cast<std::size_t>(mB);

  // 7. Fan B: from the line to P_s, turning clockwise; points relative to B.
  Bh[0].x = -Bp.x, Bh[0].y = -Bp.y;
  Lay(Bh, Direction(-Bp.x, -Bp.y), Bp.dist, -1, [](Fan_Pt& q, double w) {
    q.x = Mul_Cos(q.dist, w);
    q.y = Mul_Sin(q.dist, w);
  });

  // 8. The arcs, two divisions each.
  std::vector<Fit_Arc> arcA, arcI, arcB;
  for (std::size_t j = tanA; j + 2 <= A.size() - 1; j += 2) arcA.push_back(Fit(A[j], A[j + 1], A[j + 2]));
  for (std::size_t j = 0; j + 2 <= tanB; j += 2) arcB.push_back(Fit(Bh[j], Bh[j + 1], Bh[j + 2]));
  for (std::size_t j = tanIB; j >= tanIA + 2; j -= 2) arcI.push_back(Fit(I[j], I[j - 1], I[j - 2]));

  // ---- The plate into the streams.
  const Dev4_State& d = Dev4;
  const Fan_Pt& corner = Bh.back();  // relative to B
  const double wB = Direction(corner.x, corner.y);
  const double top = e.F_A + WA;
  // Which way a fitted arc turns, by the side of its chord its centre lies on: the outer edge turns
  // clockwise and the inner edge back towards A counter-clockwise, but a wide inner radius beside a narrow
  // plate can lay an inner arc nearly straight and bent the other way, which drawn the usual way would put
  // its seam on the plate side.
  const auto turn = [](const Fit_Arc& a) { return a.chx * a.cy - a.chy * a.cx > 0 ? "2" : "3"; };
  Seam_Joins joins(static_cast<std::size_t>(Outline_Cnt) + 1);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, top + HazeSiro_S});
  Edge_Angle1 = Edge_Angle2 = 180;
  const auto at = [] { return static_cast<std::size_t>(Outline_Cnt); };
  // The joins are worked out on end A's frame: the points of the half from B stand B (Ps + Bp) away.
  const double bx = Ps.x + Bp.x, by = Ps.y + Bp.y;
  // The plate starts its allowance past the outer corner of end A on the end-2 edge, which closes it.
  joins.From_Connection(at(), 0, d0, 0, 1);
  const auto arc_join = [&](std::size_t from, const Fan_Pt& p, const Fan_Pt& m, const Fan_Pt& q, const Fit_Arc& a,
                            double ox, double oy, const std::string& cs, const std::string& ce) {
    joins.Arc(from, p.x + ox, p.y + oy, m.x + ox, m.y + oy, q.x + ox, q.y + oy, p.x + ox + a.cx, p.y + oy + a.cy, cs,
              ce);
  };
  if (T2 > 0) {
    for (std::size_t i = 1; i <= tanA; ++i) {
      const std::string &cs = i == 1 ? C(0) : None, &ce = i == 1 ? C(1) : None;
      const std::size_t from = at();
      Haze_Edge(A[i].dx, A[i].dy, cs, ce, Seam_S, std::hypot(A[i].dx, A[i].dy));
      joins.Straight(from, A[i - 1].x, A[i - 1].y, A[i].dx, A[i].dy, cs, ce);
    }
  }
  const bool outer_arcs = e.R2 > 0, inner_arcs = e.R1 > 0;
  if (outer_arcs) {
    // The fold-line notch stands on both sides of P_s, where the two fans' border lines meet the edge.
    for (std::size_t j = 0; j < arcA.size(); ++j) {
      const bool first = j == 0, last = j + 1 == arcA.size();
      const std::string& cs = first && T2 == 0 ? C(2) : None;
      const std::string& ce = last && !(first && T2 == 0) ? Notch : None;
      const Fit_Arc& a = arcA[j];
      const std::size_t from = at(), k = tanA + 2 * j;
      Haze_Arc(a.cx, a.cy, a.chx, a.chy, cs, ce, turn(a), 90, 0);
      arc_join(from, A[k], A[k + 1], A[k + 2], a, 0, 0, cs, ce);
    }
    for (std::size_t j = 0; j < arcB.size(); ++j) {
      const bool first = j == 0, last = j + 1 == arcB.size();
      const std::string& cs = first ? Notch : None;
      const std::string& ce = last && !first && T1 == 0 ? C(3) : None;
      const Fit_Arc& a = arcB[j];
      const std::size_t from = at(), k = 2 * j;
      Haze_Arc(a.cx, a.cy, a.chx, a.chy, cs, ce, turn(a), 90, 0);
      arc_join(from, Bh[k], Bh[k + 1], Bh[k + 2], a, bx, by, cs, ce);
    }
  }
  if (T1 > 0) {
    for (std::size_t i = tanB + 1; i < Bh.size(); ++i) {
      const std::string& ce = i + 1 == Bh.size() ? C(5) : None;
      const std::size_t from = at();
      Haze_Edge(Bh[i].dx, Bh[i].dy, None, ce, Seam_S, std::hypot(Bh[i].dx, Bh[i].dy));
      joins.Straight(from, Bh[i - 1].x + bx, Bh[i - 1].y + by, Bh[i].dx, Bh[i].dy, None, ce);
    }
  }
  const double H1 = e.Hashi_Len1, H2 = e.Hashi_Len2;
  // The end-1 edge runs from the outer corner of end B to B, laid along the developed line between them:
  // the seam lines meet it at the angles the fans give.
  const double cl = std::hypot(corner.x, corner.y);
  const std::size_t end1_at = at();
  joins.Into_Connection(end1_at, corner.x + bx, corner.y + by, -corner.x / cl, -corner.y / cl);
  Setu_Edge_Uchi(wB + 270, d.SetuNo_B, Seam_S, 0, 0, e.Setu_Cut11, e.Setu_Cut12, H1, 0, -1);
  joins.From_Connection(end1_at, Bp.x, Bp.y, -corner.x / cl, -corner.y / cl);
  // B relative to A, for the middle of the end-1 edge.
  const double Bx = Ps.x + Bp.x, By = Ps.y + Bp.y;
  direction = wB;
  out_x = Bx + Mul_Cos(WB / 2, wB);
  out_y = N1 + By + Mul_Sin(WB / 2, wB);
  if (U1 > 0) {
    for (std::size_t i = I.size() - 1; i > tanIB; --i) {
      const std::string& cs = i + 1 == I.size() ? C(6) : None;
      const std::size_t from = at();
      Haze_Edge(-I[i].dx, -I[i].dy, cs, None, Seam_S_In, std::hypot(I[i].dx, I[i].dy));
      joins.Straight(from, I[i].x, I[i].y, -I[i].dx, -I[i].dy, cs, None);
    }
  }
  if (inner_arcs) {
    ArcHaze_Uchi = -1;
    for (std::size_t j = 0; j < arcI.size(); ++j) {
      const bool first = j == 0, last = j + 1 == arcI.size();
      const std::string* cs = &None;
      const std::string* ce = &None;
      if (U1 > 0) {
        if (last && U2 == 0) ce = &C(9);
      } else {
        if (first) cs = &C(8);
        if (last && !first) ce = &C(9);
      }
      const Fit_Arc& a = arcI[j];
      const std::size_t from = at(), k = tanIB - 2 * j;
      Haze_Arc(a.cx, a.cy, a.chx, a.chy, *cs, *ce, turn(a), 90, 0);
      arc_join(from, I[k], I[k - 1], I[k - 2], a, 0, 0, *cs, *ce);
    }
    ArcHaze_Uchi = 0;
  }
  if (U2 > 0) {
    for (std::size_t i = tanIA; i >= 1; --i) {
      const std::string& ce = i == 1 ? C(11) : None;
      const std::size_t from = at();
      Haze_Edge(-I[i].dx, -I[i].dy, None, ce, Seam_S_In, std::hypot(I[i].dx, I[i].dy));
      joins.Straight(from, I[i].x, I[i].y, -I[i].dx, -I[i].dy, None, ce);
    }
  }
  // The end-2 edge from A up to the outer corner of end A, in the inner edge's frame about P_s.
  joins.Into_Connection(at(), -Ps.x, -Ps.y, 0, 1);
  Setu_Edge_Uchi(180, d.SetuNo_A, Seam_S, 0, 0, e.Setu_Cut21, e.Setu_Cut22, H2, -1, 0);
  joins.Put();
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // The inner-shape lines: the edges without seam, the end lines and the joint strips.
  const double shift = e.Setu_Cut22 != None ? HazeSiro_S : 0;
  const double TA = d.Tyoku_A, TB = d.Tyoku_B;
  const double cw = Cos_Deg(wB), sw = Sin_Deg(wB);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, top + shift});
  if (T2 > 0)
    for (std::size_t i = 1; i <= tanA; ++i) Kei_Move(A[i].dx, A[i].dy);
  if (outer_arcs) {
    for (const Fit_Arc& a : arcA) Arc_Edge(a.cx, a.cy, a.chx, a.chy, "3");
    for (const Fit_Arc& a : arcB) Arc_Edge(a.cx, a.cy, a.chx, a.chy, "3");
  }
  if (T1 > 0)
    for (std::size_t i = tanB + 1; i < Bh.size(); ++i) Kei_Move(Bh[i].dx, Bh[i].dy);
  Kei_Move(-H1 * cw, -H1 * sw);
  Kei_Line(H1 * cw, H1 * sw);
  Kei_Move(TB * sw, -TB * cw);
  Kei_Move(-H1 * cw, -H1 * sw);
  Kei_Move(-TB * sw, TB * cw);
  if (U1 > 0)
    for (std::size_t i = I.size() - 1; i > tanIB; --i) Kei_Move(-I[i].dx, -I[i].dy);
  if (inner_arcs)
    for (const Fit_Arc& a : arcI) Arc_Edge(a.cx, a.cy, a.chx, a.chy, "2");
  if (U2 > 0)
    for (std::size_t i = tanIA; i >= 1; --i) Kei_Move(-I[i].dx, -I[i].dy);
  Kei_Move(0, H2);
  Kei_Line(0, -H2);
  Kei_Move(-TA, 0);
  Kei_Move(0, H2);
  Kei_Move(TA, 0);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // The fold lines: each fan's lines from its apex, the two lines between the fans of the other kind.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start, Op::Piece_Start, Op::Start_Point, 0, top - H2 + shift});
  const auto fan = [](const std::vector<Fan_Pt>& pts, bool border_last) {
    for (std::size_t i = 1; i < pts.size(); ++i) {
      if (border_last && i + 1 == pts.size()) {
        Ori_Line(pts[i].x, pts[i].y, 30000);
      } else {
        Ori_Line(pts[i].x, pts[i].y, 20000);
        Ori_Move(-pts[i].x, -pts[i].y);
      }
    }
  };
  fan(A, true);
  fan(I, true);
  fan(Bh, false);
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // The sheet area: the polygon of the outline with the arcs as chords, the arcs' segments, the joint
  // strips.
  std::vector<double> dx{0}, dy{0};
  const auto inc = [&](double x, double y) {
    dx.push_back(x);
    dy.push_back(y);
  };
  if (T2 > 0)
    for (std::size_t i = 1; i <= tanA; ++i) inc(A[i].dx, A[i].dy);
  double outer_seg = 0, inner_seg = 0;
  if (outer_arcs) {
    for (const auto* list : {&arcA, &arcB})
      for (const Fit_Arc& a : *list) {
        inc(a.chx, a.chy);
        outer_seg += Segment_Area(a.R, a.angle, a.chx, a.chy) / 1000000;
      }
  }
  if (T1 > 0)
    for (std::size_t i = tanB + 1; i < Bh.size(); ++i) inc(Bh[i].dx, Bh[i].dy);
  inc(-H1 * cw, -H1 * sw);
  if (U1 > 0)
    for (std::size_t i = I.size() - 1; i > tanIB; --i) inc(-I[i].dx, -I[i].dy);
  if (inner_arcs) {
    for (const Fit_Arc& a : arcI) {
      inc(a.chx, a.chy);
      inner_seg += Segment_Area(a.R, a.angle, a.chx, a.chy) / 1000000;
    }
  }
  if (U2 > 0)
    for (std::size_t i = tanIA; i >= 1; --i) inc(-I[i].dx, -I[i].dy);
  inc(0, plate1 && e.Muki <= 3 ? H2 : WA);
  const double polygon = Polygon_Area(dy, dx, static_cast<int16_t>(dx.size() - 1)) / 1000000;
  Plate_Area(e.Piece_No4) =
      Round_Off(outer_seg, -5) + polygon + (TB * WB + TA * WA) / 1000000 - Round_Off(inner_seg, -5);
}

}  // namespace mrx6
