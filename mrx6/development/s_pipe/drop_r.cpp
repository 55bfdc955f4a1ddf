// The dropping plate with arcs ("落ちS菅両R") and the rib points on it.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/seam_joins.h"
#include "mrx6/development/s_pipe/drop.h"
#include "mrx6/development/s_pipe/drop_detail.h"
#include "mrx6/development/s_pipe/plate.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"
#include "platform/geometry/triangle.h"

namespace mrx6 {
namespace skan_drop_r_detail {

using Path = std::array<SKan_PathSeg, 7>;
using Dev = std::array<SKan_DevPt, 7>;

std::size_t At(int k) {
  if (k < 0 || k > 6) throw Tenkai_Error(Tenkai_Msg::Internal, "SKan_Drop_Vertex " + std::to_string(k));
  return static_cast<std::size_t>(k);
}

double Plan(const SKan_PathSeg& p, const SKan_PathSeg& q) { return std::hypot(q.X - p.X, q.Y - p.Y); }

// Each vertex of a side rises with the length of the side behind it, so the whole side falls by the drop.
void Rises(Path& P, int n, double slope) {
  double sum = 0;
  P[1].Rise = P[1].RiseSum = P[1].Cross = 0;
  for (int k = 2; k <= n; ++k) {
    SKan_PathSeg& p = P[At(k)];
    p.Rise = Div_Tan(p.SegLen, slope);
    sum += p.Rise;
    p.RiseSum = sum;
  }
}

// The triangle step of the layout: the new vertex r1 from (x1, y1) and r2 from (x2, y2), on the left of
// the line from the first to the second. Lengths that make no triangle end the layout.
void Cross_Point(double r1, double x1, double y1, double r2, double x2, double y2, SKan_DevPt& out) {
  const std::optional<vb::Point2> p = vb::Lay_Triangle({x1, y1}, {x2, y2}, r1, r2, vb::Side::Left);
  if (!p) throw MathError("the circles of a triangle do not meet");
  out.X = p->x;
  out.Y = p->y;
}

// The centre of an arc of radius r and sweep φ (radians) from (px, py) to (qx, qy), turning clockwise
// (`cw`) or counter-clockwise on the way: off the chord's middle by r·cos(φ/2) on the side it turns to.
vb::Point2 Arc_Centre(double px, double py, double qx, double qy, double r, double phi, bool cw) {
  const double cx = qx - px, cy = qy - py, c = std::hypot(cx, cy);
  const double off = r * std::cos(phi / 2) / c * (cw ? -1 : 1);
  return {px + cx / 2 - cy * off, py + cy / 2 + cx * off};
}

// The arc of a piece from its developed start s to its end v, as long as the side plate's edge it is
// seamed to: the side plate lays its edge as one even slope along the side, so over a plan arc that edge
// climbs by the arc's share of the drop and is √(arc² + rise²) long. The sweep φ whose arc is that much
// longer than its chord, φ / (2 sin(φ/2)) = length / chord, found by halving, and the radius on that chord.
void Fit_Arc(SKan_DevPt& v, const SKan_DevPt& s, const SKan_PathSeg& plan) {
  v.ChX = v.X - s.X;
  v.ChY = v.Y - s.Y;
  const double chord = std::hypot(v.ChX, v.ChY);
  const double length = Arc_Length_On_Chord(std::hypot(plan.SegLen, plan.Rise), chord);
  if (!(chord > 0) || !(length > chord)) throw MathError("an arc no longer than its chord");
  const double phi = Sweep_Of_Arc_Length(length / chord);
  v.R = chord / (2 * std::sin(phi / 2));
  v.Ang = phi * 180 / PI;
  v.ArcLen = v.R * phi;
  v.Spare1 = 0;
}

}  // namespace skan_drop_r_detail

void SKan_Plate_OchiR(const Size_View& s, double drop, double slopeA, double slopeB, int16_t nA, int16_t nB,
                      int16_t ribCount, int16_t plateNo) {
  using namespace skan_drop_detail;
  using namespace skan_drop_r_detail;
  SKan_Module& m = SKan_M;
  const double W1 = s.W1, W2 = s.W2, R1 = s.R1, R3 = s.R3;
  const double S1 = m.SKan_S1, S2 = m.SKan_S2, T1 = m.Piece_TyokuSun1, T2 = m.Piece_TyokuSun2;
  const double DAL = m.SKan_DiagA.Len, DBL = m.SKan_DiagB.Len;
  const auto& E = m.Edge_CutKind;
  const std::string what = "plate " + std::to_string(plateNo) + " of " + Development_Item().shape;
  // The inner-cornered S pipe turns each side once by an arc and once at a square corner: side A's arc
  // comes first, after its own straight, side B's last, before its own. A radiused pipe given no inner
  // radius at either bend turns at a square corner in the same way.
  const bool inner = Tenkai_Shape == "S管_内角";
  const bool arcA2 = !inner && R3 > 0, arcB1 = !inner && R1 > 0;
  // With one inner radius only, the rib layout pairs an arc of one side with a corner of the other and
  // its outline does not come back onto its start: no pattern rather than a wrong one.
  if (!inner && (R1 > 0) != (R3 > 0)) {
    throw Tenkai_Error(Tenkai_Msg::SKan_Drop_Inner_Corner, Tenkai_Shape, std::string(R1 > 0 ? "3" : "1"));
  }
  const double sA0 = inner ? m.SKan_InA1 : S1, sA2 = S2, sB0 = S1, sB2 = inner ? m.SKan_InB2 : S2;

  if (nA < 2 || nB < 2 || nA > 6 || nB > 6) {
    throw Tenkai_Error(Tenkai_Msg::Sizes_Not_Developable, Tenkai_Shape);
  }

  Path& PA = m.SKan_PathA;
  Path& PB = m.SKan_PathB;
  Dev& A = m.SKan_DevA;
  Dev& B = m.SKan_DevB;
  A = {};
  B = {};
  // The arc vertices: A1 and B2 on every pipe, A2 and B1 where the bend is an arc (0: a square corner).
  const int iA1 = sA0 > 0 ? 3 : 2;
  const int iA2 = arcA2 ? (DAL > 0 ? iA1 + 2 : iA1 + 1) : 0;
  const int iB1 = arcB1 ? (sB0 > 0 ? 3 : 2) : 0;
  const int iB2 = (sB0 > 0 ? 3 : 2) + (arcB1 ? 1 : 0) + (DBL > 0 ? 1 : 0);

  Guarded(what, [&] {
    // ---- Heights, partners and true lengths.
    Rises(PA, nA, slopeA);
    Rises(PB, nB, slopeB);
    for (int k = 2; k <= nA; ++k) PA[At(k)].Cross = Plan(PA[At(k)], PB[At(k - 1)]);
    for (int k = 2; k <= nB; ++k) {
      const int p = (k == nB && nA < nB) ? nA : k;
      PB[At(k)].Cross = Plan(PB[At(k)], PA[At(p)]);
    }
    for (int k = 2; k <= nA; ++k) {
      const SKan_PathSeg& p = PA[At(k)];
      A[At(k)].Side = std::hypot(p.Rise, p.Chord);
      A[At(k)].Cross = std::hypot(p.RiseSum - PB[At(k - 1)].RiseSum, p.Cross);
    }
    for (int k = 2; k <= nB; ++k) {
      const SKan_PathSeg& p = PB[At(k)];
      const int q = (k == nB && nA < nB) ? nA : k;
      B[At(k)].Side = std::hypot(p.Rise, p.Chord);
      B[At(k)].Cross = std::hypot(p.RiseSum - PA[At(q)].RiseSum, p.Cross);
    }
    A[1].X = PA[1].X, A[1].Y = PA[1].Y;
    B[1].X = PB[1].X, B[1].Y = PB[1].Y;

    // ---- The triangles, laid alternately from side A and side B, each new vertex against the last
    // placed vertex of the other side.
    const auto place_A = [&](int a, int j) {
      Cross_Point(A[At(a)].Side, A[At(a - 1)].X, A[At(a - 1)].Y, A[At(a)].Cross, B[At(j)].X, B[At(j)].Y, A[At(a)]);
    };
    const auto place_B = [&](int b, int p) {
      Cross_Point(B[At(b)].Cross, A[At(p)].X, A[At(p)].Y, B[At(b)].Side, B[At(b - 1)].X, B[At(b - 1)].Y, B[At(b)]);
    };
    int a = 2, b = 2;
    const int N = nA + nB - 2;
    for (int g = 1; g <= N; ++g) {
      const bool odd = g % 2 == 1, last = g == N;
      if (odd && !last) {
        place_A(a, b - 1);
        if (a < nA) ++a;
      } else if (odd) {
        if (nB < nA) {
          place_A(a, b);
        } else {
          place_B(b, a);
        }
      } else if (nA < nB) {
        if (b < a) {
          place_B(b, a - 1);
        } else if (b == a || b == nB) {
          place_B(b, nA);
        }
        if (b < nB) ++b;
      } else if (last && nA == nB) {
        place_B(b, a);
      } else {
        place_B(b, a - 1);
        if (b < nB) ++b;
      }
    }

    // ---- Developed moves, the arcs laid through their developed ends as long as the side plates' edges,
    // lengths along the sides.
    for (int k = 1; k <= nA; ++k) {
      A[At(k)].DX = A[At(k)].X - (k == 1 ? 0 : A[At(k - 1)].X);
      A[At(k)].DY = A[At(k)].Y - (k == 1 ? 0 : A[At(k - 1)].Y);
    }
    for (int k = 1; k <= nB; ++k) {
      B[At(k)].DX = B[At(k)].X - (k == 1 ? W1 : B[At(k - 1)].X);
      B[At(k)].DY = B[At(k)].Y - (k == 1 ? 0 : B[At(k - 1)].Y);
    }
    // Each arc in side order, from vertex k - 1 to k: side A's first and side B's first turn clockwise, the
    // second arcs back. The centre is kept from where the outline draws the arc: side A from its start,
    // side B (drawn back from end 2) from its end.
    const auto arc = [](Dev& d, const Path& P, int k, bool cw, bool from_end) {
      SKan_DevPt& v = d[At(k)];
      const SKan_DevPt& s = d[At(k - 1)];
      Fit_Arc(v, s, P[At(k)]);
      const vb::Point2 c = Arc_Centre(s.X, s.Y, v.X, v.Y, v.R, v.ArcLen / v.R, cw);
      v.CX = c.x - (from_end ? v.X : s.X);
      v.CY = c.y - (from_end ? v.Y : s.Y);
    };
    arc(A, PA, iA1, true, false);
    arc(B, PB, iB2, false, true);
    if (iA2 > 0) arc(A, PA, iA2, false, false);
    if (iB1 > 0) arc(B, PB, iB1, true, true);
    const auto lengths = [](Dev& d, int n, int arc1, int arc2) {
      double sum = 0;
      for (int k = 1; k <= n; ++k) {
        SKan_DevPt& v = d[At(k)];
        v.SegLen = (k == arc1 || k == arc2) ? v.ArcLen : std::hypot(v.DX, v.DY);
        sum += v.SegLen;
        v.SegSum = sum;
      }
    };
    lengths(A, nA, iA1, iA2);
    lengths(B, nB, iB2, iB1);
    for (const Dev* d : {&A, &B}) {
      for (const SKan_DevPt& v : *d) {
        Finite_Or_Throw({v.X, v.Y, v.R, v.ChX, v.ChY, v.Ang, v.ArcLen, v.SegSum});
      }
    }
  });

  // The pieces of each side in outline order: up side A from end 1, down side B from end 2. The end
  // straights carry their own cut kinds, the pieces between them start and end with the corner cuts of the
  // bends; a square corner (S管_内角) takes the angle between its developed pieces.
  struct Piece {
    const SKan_DevPt* v;
    bool arc;
    const char* turn;
    std::string start, end;
  };
  std::vector<Piece> sideA, sideB;
  for (int k = 2; k <= nA; ++k) {
    const bool first = k == 2 && sA0 > 0, last = k == nA && sA2 > 0;
    const bool arc = k == iA1 || k == iA2;
    sideA.push_back({&A[At(k)], arc, k == iA1 ? "3" : "2", first ? E[1] : last ? E[5] : Tuma_Cut_None, first ? E[2] : last ? E[6] : Tuma_Cut_None});
  }
  for (int k = nB; k >= 2; --k) {
    const bool first = k == nB && sB2 > 0, last = k == 2 && sB0 > 0;
    const bool arc = k == iB2 || k == iB1;
    sideB.push_back({&B[At(k)], arc, k == iB2 ? "3" : "2", first ? E[7] : last ? E[11] : Tuma_Cut_None, first ? E[8] : last ? E[12] : Tuma_Cut_None});
  }
  const auto middle_cuts = [](std::vector<Piece>& side, bool start_straight, bool end_straight, const std::string& s,
                              const std::string& e) {
    const std::size_t lo = start_straight ? 1 : 0, hi = side.size() - (end_straight ? 2 : 1);
    side[lo].start = s;
    side[hi].end = e;
  };
  middle_cuts(sideA, sA0 > 0, sA2 > 0, E[3], E[4]);
  middle_cuts(sideB, sB2 > 0, sB0 > 0, E[9], E[10]);
  const double Dx = B[At(nB)].X - A[At(nA)].X, Dy = B[At(nB)].Y - A[At(nA)].Y;
  // The turn at a square corner: between the straight that reaches it and the way on (the end straight, or
  // square off the end edge where there is none).
  const auto turn_deg = [](double ax, double ay, double bx, double by) {
    return std::fabs(std::atan2(ax * by - ay * bx, ax * bx + ay * by)) * 180 / PI;
  };
  const SKan_DevPt& dA = A[At(sA2 > 0 ? nA - 1 : nA)];
  const double tA = turn_deg(dA.DX, dA.DY, sA2 > 0 ? A[At(nA)].DX : -Dy, sA2 > 0 ? A[At(nA)].DY : Dx);
  const SKan_DevPt& dB = B[At(sB0 > 0 ? 3 : 2)];
  const double tB = turn_deg(dB.DX, dB.DY, sB0 > 0 ? B[2].DX : 0, sB0 > 0 ? B[2].DY : 1);

  // The arcs are laid through their developed ends at the side plates' lengths, not along the pieces beside
  // them: where one meets the piece before or after it the developed side turns a little, and the seam
  // line the one ends on is not the one the next starts on. The joins take that up (core/seam_joins.h);
  // a mitred square corner meets its neighbour exactly and takes none.
  Seam_Joins joins(static_cast<std::size_t>(Outline_Cnt) + 1);
  double px = 0, py = 0;  // the flat point the pen stands on along the sides
  const auto draw = [&](const Piece& p, double sign) {
    const SKan_DevPt& v = *p.v;
    const std::size_t from = static_cast<std::size_t>(Outline_Cnt);
    if (p.arc) {
      Haze_Arc(v.CX, v.CY, sign * v.ChX, sign * v.ChY, p.start, p.end, p.turn, 0.0, v.Ang);
      // The arc's middle point, half its sweep round from its start the way it turns.
      const double ox = px + v.CX, oy = py + v.CY, qx = px + sign * v.ChX, qy = py + sign * v.ChY;
      const double a0 = std::atan2(py - oy, px - ox), a1 = std::atan2(qy - oy, qx - ox);
      const bool cw = std::string(p.turn) == "3";
      double sweep = cw ? a0 - a1 : a1 - a0;
      while (sweep < 0) sweep += 2 * PI;
      while (sweep >= 2 * PI) sweep -= 2 * PI;
      const double am = cw ? a0 - sweep / 2 : a0 + sweep / 2, r = std::hypot(px - ox, py - oy);
      joins.Arc(from, px, py, ox + r * std::cos(am), oy + r * std::sin(am), qx, qy, ox, oy, p.start, p.end);
      px = qx, py = qy;
    } else {
      Seam(sign * v.DX, sign * v.DY, p.start, p.end, v.Side);
      joins.Straight(from, px, py, sign * v.DX, sign * v.DY, p.start, p.end);
      px += sign * v.DX, py += sign * v.DY;
    }
  };

  const Arcs_Through through;
  // ---- Outline: up side A, across end 2 tilted with the developed end, down side B, across end 1.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  for (std::size_t i = 0; i < sideA.size(); ++i) {
    const Piece& p = sideA[i];
    if (i == 0 && sA0 > 0) Angles(180, 180);
    if (!arcA2 && !p.arc && p.v == &dA && (sA2 > 0 || i + 1 == sideA.size())) Angles(180, 180 - tA);
    if (!arcA2 && i + 1 == sideA.size() && sA2 > 0) {
      Angles(180 - tA, 180);
      joins.Break();
    }
    draw(p, 1);
  }
  joins.Break();
  px = B[At(nB)].X, py = B[At(nB)].Y;
  // The end-2 edge runs along the developed end, however little that rises: an edge squared off a rise
  // below 0.001 would leave the outline that far from its start.
  const double th = Atn_Deg(std::fabs(Dy), std::fabs(Dx));
  const double rise = Dy > 0 ? 1 : (Dy < 0 ? -1 : 0);
  Setu_Edge(90 + rise * th, m.Piece_EndNo[2], Drop_Seam, 0, Erubo_ExtB, m.Setu_CutKind_2S, m.Setu_CutKind_2E, W2);
  for (std::size_t i = 0; i < sideB.size(); ++i) {
    const Piece& p = sideB[i];
    if (!arcB1 && !p.arc && p.v == &dB) Angles(180, 180 - tB);
    if (!arcB1 && i + 1 == sideB.size() && sB0 > 0) {
      Angles(180 - tB, 180);
      joins.Break();
    }
    draw(p, -1);
  }
  joins.Break();
  Setu_Edge(270, m.Piece_EndNo[1], Drop_Seam, 0, Erubo_ExtA, m.Setu_CutKind_1S, m.Setu_CutKind_1E, W1);
  joins.Put();
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // ---- Lines without allowances; the box beyond end 2 turns with the end-2 edge, the one beyond end 1
  // stays square.
  const auto line = [](const Piece& p, double sign) {
    const SKan_DevPt& v = *p.v;
    if (p.arc) {
      Arc_Edge(v.CX, v.CY, sign * v.ChX, sign * v.ChY, p.turn);
    } else {
      Kei_Move(sign * v.DX, sign * v.DY);
    }
  };
  // An end-1 corner without cut leaves the outline's start on the seam line, the allowance off the plate's
  // corner (the inner-cornered pipe's straight before its arc): the lines start at the corner itself.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, m.Setu_CutKind_1E == Tuma_Cut_None ? HazeSiro_S : 0, 0});
  if (sA0 > 0) Angles(180, 180);
  for (const Piece& p : sideA) line(p, 1);
  Kei_Move(Dx, Dy);
  Kei_Line(-Dx, -Dy);
  {
    const double s1 = Dy > 0 ? -1 : 1, s2 = Dy < 0 ? -1 : 1;
    const auto side = T2 > 0 ? Kei_Move : Kei_Line;
    side(s1 * Mul_Sin(T2, th), Mul_Cos(T2, th));
    side(Dx, Dy);
    side(s2 * Mul_Sin(T2, th), -Mul_Cos(T2, th));
  }
  for (const Piece& p : sideB) line(p, -1);
  Kei_Move(-W1, 0);
  Kei_Line(W1, 0);
  {
    const auto side = T1 > 0 ? Kei_Move : Kei_Line;
    side(0, -T1);
    side(-W1, 0);
    side(0, T1);
  }
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // ---- Ribs across the developed plate, alternately from side A and from side B; no folds.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1) {
    const auto n = static_cast<std::size_t>(std::max<int16_t>(ribCount, 0)) + 1;
    m.SKan_DevRibA.assign(std::max<std::size_t>(n, 16), {});
    m.SKan_DevRibB.assign(std::max<std::size_t>(n, 16), {});
    SKan_DevRibPoints(s, drop, ribCount, static_cast<int16_t>(iA1), static_cast<int16_t>(iA2),
                      static_cast<int16_t>(iB1), static_cast<int16_t>(iB2), plateNo);
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, 0, 0});
    SKan_Zigzag_Ribs(m.SKan_DevRibA, m.SKan_DevRibB, ribCount);
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // ---- Area: the developed chords with the end-2 edge as drawn, the outer arcs' segments added, the
  // inner arcs' taken off, the end boxes.
  std::vector<double> xs{0}, ys{0};
  const auto edge = [&](const Piece& p, double sign) {
    xs.push_back(sign * (p.arc ? p.v->ChX : p.v->DX));
    ys.push_back(sign * (p.arc ? p.v->ChY : p.v->DY));
  };
  for (const Piece& p : sideA) edge(p, 1);
  xs.push_back(Dx), ys.push_back(Dy);
  for (const Piece& p : sideB) edge(p, -1);
  xs.push_back(-W1), ys.push_back(0);
  double area = 0;
  Guarded(what, [&] {
    const auto seg = [&](int k, const Dev& d, const SKan_Arc& solved) {
      if (k == 0 || !(solved.R > 0)) return 0.0;
      const SKan_DevPt& v = d[At(k)];
      return Segment_Area(v.R, v.Ang, std::fabs(v.ChX), std::fabs(v.ChY));
    };
    area = Polygon_Area(ys, xs, static_cast<int16_t>(xs.size() - 1)) / 1e6 + seg(iA1, A, m.SKan_ArcA1) / 1e6 +
           seg(iB2, B, m.SKan_ArcB2) / 1e6 + (W2 * T2 + W1 * T1) / 1e6 - seg(iB1, B, m.SKan_ArcB1) / 1e6 -
           seg(iA2, A, m.SKan_ArcA2) / 1e6;
  });
  if (!std::isfinite(area)) throw Tenkai_Error(Tenkai_Msg::Area_No_Value, Tenkai_Shape);
  Plate_Area(plateNo) = area;
}

// ---- Rib points: each rib's sloped distance along the side plate's edge found on the developed side.

void SKan_DevRibPoints(const Size_View& s, double /*drop*/, int16_t count, int16_t iA1, int16_t iA2, int16_t iB1,
                       int16_t iB2, int16_t plateNo) {
  using namespace skan_drop_r_detail;
  SKan_Module& m = SKan_M;
  const double W1 = s.W1;
  const auto n = static_cast<std::size_t>(std::max<int16_t>(count, 0));
  for (auto* t : {&m.SKan_DevRibA, &m.SKan_DevRibB}) {
    if (t->size() < n + 1) t->resize(n + 1);
  }
  const std::vector<SKan_RibSideRec>* from_a = plateNo == 1 ? &m.SKan_RibEnd1A : plateNo == 2 ? &m.SKan_RibEnd1B : nullptr;
  const std::vector<SKan_RibSideRec>* from_b = plateNo == 1 ? &m.SKan_RibEnd2A : plateNo == 2 ? &m.SKan_RibEnd2B : nullptr;
  if (from_a != nullptr) {
    if (from_a->size() < n + 1 || from_b->size() < n + 1) {
      throw Tenkai_Error(Tenkai_Msg::List_Full, "SKan_RibEnd " + std::to_string(count));
    }
    for (std::size_t i = 1; i <= n; ++i) {
      m.SKan_DevRibA[i].Slant = (*from_a)[i].Slant, m.SKan_DevRibA[i].SlantSum = (*from_a)[i].SlantSum;
      m.SKan_DevRibB[i].Slant = (*from_b)[i].Slant, m.SKan_DevRibB[i].SlantSum = (*from_b)[i].SlantSum;
    }
  }

  // One side: the pieces in order, the first that reaches the distance holds the point.
  const auto walk = [&](std::vector<SKan_DevRib>& R, const std::array<SKan_DevPt, 7>& P, int i1, int i2, bool side_b) {
    double X = 0, Y = 0, ang = 0;
    const auto sum = [&](int k) { return Round_Off(P[At(k)].SegSum, -3); };
    // A point on an arc u along it from its lower end, turned about the arc's centre: the first arc of a
    // side turns clockwise, the second back. The centre is found again from the arc's ends, radius and
    // sweep, as the layout placed it.
    const auto on_arc = [&](int k, double u, bool cw) {
      const SKan_DevPt& v = P[At(k)];
      const SKan_DevPt& s = P[At(k - 1)];
      const vb::Point2 c = Arc_Centre(s.X, s.Y, v.X, v.Y, v.R, v.ArcLen / v.R, cw);
      const double a = std::atan2(s.Y - c.y, s.X - c.x) + (cw ? -1 : 1) * u / v.R;
      X = c.x + v.R * std::cos(a);
      Y = c.y + v.R * std::sin(a);
    };
    // The first arc: the angle turned from its lower end.
    const auto on_first_arc = [&](int k, double u) {
      ang = Arc_Deg(u, P[At(k)].R);
      on_arc(k, u, true);
    };
    // The second arc: the angle measured back from its upper end.
    const auto on_second_arc = [&](int k, double t) {
      const SKan_DevPt& v = P[At(k)];
      const double u = t - P[At(k - 1)].SegSum;
      ang = Arc_Deg(v.ArcLen - u, v.R);
      on_arc(k, u, false);
    };
    const auto on_straight = [&](int k, double u) {
      const SKan_DevPt& v = P[At(k)];
      ang = Atn_Deg(v.DX, v.DY);
      X = Mul_Sin(u, ang) + P[At(k - 1)].X;
      Y = Mul_Cos(u, std::fabs(ang)) + P[At(k - 1)].Y;
    };
    for (std::size_t i = 1; i <= n; ++i) {
      const double t = Round_Off(R[i].SlantSum, -3);
      const int first = i1 == 0 ? 0 : i1 - 1;
      const int mid = i1 == 0 ? 2 : i1 + 1;
      if (t <= sum(first)) {
        const SKan_DevPt& v = P[At(first)];
        ang = side_b ? Atn_Deg(v.DX, v.DY) : Atn_Deg(v.X, v.Y);
        X = Mul_Sin(t, ang) + (side_b ? W1 : 0);
        Y = Mul_Cos(t, std::fabs(ang));
      } else if (i1 > 0 && t <= sum(i1)) {
        on_first_arc(i1, t - P[At(i1 - 1)].SegSum);
      } else if (i1 + 1 != i2 && t <= sum(mid)) {
        on_straight(mid, t - P[At(mid - 1)].SegSum);
      } else if (t <= sum(i2)) {
        on_second_arc(i2, t);
      } else if (i2 + 1 <= 6 && t <= sum(i2 + 1)) {
        on_straight(i2 + 1, t - P[At(i2)].SegSum);
      }
      // Beyond the last piece the point stays where the previous rib left it.
      R[i].X = X, R[i].Y = Y, R[i].Ang = ang;
      R[i].DX = i == 1 ? X : X - R[i - 1].X;
      R[i].DY = i == 1 ? Y : Y - R[i - 1].Y;
    }
  };
  walk(m.SKan_DevRibA, m.SKan_DevA, iA1, iA2, false);
  walk(m.SKan_DevRibB, m.SKan_DevB, iB1, iB2, true);
}

}  // namespace mrx6
