// The dropping top or bottom plate of an elbow whose inner and outer corners are both rounded (落ち両R).
// The plate is a warped surface: along the bend its outer and inner edges each descend evenly from end A
// to end B. It is laid flat by triangulation. The outer edge is split at one point S on the outer arc; the
// outer edge from end A to S, the whole inner edge and the outer edge from S to end B are divided into
// pitches; the surface is cut into three fans of triangles, about the inner corner O of end A, about S and
// about the inner corner E of end B, and each triangle is laid flat with its true side lengths. The
// developed curved edges are then drawn as circular arcs through consecutive point triples.
//
// The plan frame here has O at the origin: end A runs from O up to the outer corner A at (0, W1), the
// straights of end A run along +x, and end B lies at y = -Erubo_LegB.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc3.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/elbow/drop_ends.h"
#include "mrx6/development/elbow/plates.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/seam_joins.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"
#include "platform/geometry/triangle.h"

namespace mrx6 {

namespace {

const std::string RyoR_Cut_FoldV = "ハゼ折り線Vノッチカット";
const std::string RyoR_Seam_Single = "ﾊｾﾞｼﾝｸﾞﾙ";
const std::string RyoR_Seam_Inner = "ﾊｾﾞｼﾝｸﾞﾙ(内ﾊｾﾞ)";

// How far the pitch search of an edge goes: the count of points (with its start) it may reach. A split
// point a hair past a tangent point of a long straight makes the parity of the arc's pieces change only
// after many pitches; past this count the edge is divided with its straights and its arc apart instead.
constexpr std::size_t RyoR_Search_Points = 26;

constexpr double RyoR_Rad = 180 / PI;

// A point of a divided edge: its plan path position from the edge's start, plan point and height; after
// the development its developed point (O at the origin, A at (0, W1)).
struct RyoR_Edge_Point {
  double pos = 0;
  double x = 0, y = 0, z = 0;
  double dev_x = 0, dev_y = 0;
};

// An edge divided into points, index 0 its start; `tangent` the index of the point where a straight
// meets the arc (or where the arc part begins or ends).
struct RyoR_Edge_Points {
  std::vector<RyoR_Edge_Point> p;
  std::size_t tangent = 0;   // end of straight A (first half and inner edge), end of the arc (second half)
  std::size_t tangent2 = 0;  // start of straight B on the inner edge
};

// An arc fitted through a triple, with its first and last point in the order it was fitted.
struct RyoR_Fitted_Arc {
  double cx = 0, cy = 0;  // from the first point to the centre
  double r = 0, chord_x = 0, chord_y = 0, angle = 0, len = 0;
  std::size_t first = 0, last = 0;
};

double RyoR_Dist3(double x, double y, double z, double x0, double y0, double z0) {
  return std::sqrt((x - x0) * (x - x0) + (y - y0) * (y - y0) + (z - z0) * (z - z0));
}

// Angle of a point on a circle about (cx, cy), degrees.
double RyoR_Polar_Deg(double x, double y, double cx, double cy) { return std::atan2(y - cy, x - cx) * RyoR_Rad; }

// Where along the developed edge a rib falls: the walk through its pieces in order.
struct RyoR_Walk_Piece {
  bool arc = false;
  double x0 = 0, y0 = 0;  // start point of the piece in the walk's direction
  double dx = 0, dy = 0;  // straight: the step
  double cx = 0, cy = 0, r = 0;  // arc: centre (absolute) and radius, walked clockwise
  double len = 0;
};

void RyoR_Walk_Point(const std::vector<RyoR_Walk_Piece>& pieces, double d, double& x, double& y) {
  double at = 0;
  for (const RyoR_Walk_Piece& w : pieces) {
    if (at + w.len > d || &w == &pieces.back()) {
      const double rest = d - at;
      if (!w.arc) {
        const double l = std::sqrt(w.dx * w.dx + w.dy * w.dy);
        x = w.x0 + (l > 0 ? rest * w.dx / l : 0);
        y = w.y0 + (l > 0 ? rest * w.dy / l : 0);
      } else {
        const double s = RyoR_Polar_Deg(w.x0, w.y0, w.cx, w.cy);
        const double delta = Arc_Deg(rest, w.r);
        x = w.x0 + w.r * (Cos_Deg(s - delta) - Cos_Deg(s));
        y = w.y0 + w.r * (Sin_Deg(s - delta) - Sin_Deg(s));
      }
      return;
    }
    at += w.len;
  }
  x = y = 0;
}

}  // namespace

void Tenkai_Erubo_OchiRyoR(const Size_View& s, int16_t& index, double& outAngle, double& outX, double& outY) {
  const double W1 = s.W1, W2 = s.W2;
  const double Ro = Erubo_Ro, Ri = Erubo_Ri;
  const double SA = Erubo_OutStraightA, SB = Erubo_OutStraightB;
  const double IA = Erubo_InStraightA, IB = Erubo_InStraightB;
  const double Qo = Erubo_OutArc, Qi = Erubo_InArc;
  const double D = std::fabs(Erubo_Drop);
  if (Ro <= 0 || Ri <= 0 || W1 <= 0 || W2 <= 0 || Erubo_OutLen <= 0 || Erubo_InLen <= 0 || D == 0) {
    throw Tenkai_Error(Tenkai_Msg::Drop_Round_Sizes);
  }
  // Slopes of the outer and inner edge: a plan path s lies s·tan t below end A, a plan piece of length l
  // is l / cos t long.
  const double tan_o = D / Erubo_OutLen, tan_i = D / Erubo_InLen;
  const double cos_o = std::cos(std::atan(tan_o)), cos_i = std::cos(std::atan(tan_i));

  // ---- The split point S on the outer arc: at the middle of the outer edge when that lies on the arc and
  // S stays within both legs' widths; otherwise moved by a width.
  const double mid = Erubo_OutLen / 2;
  double s1 = 0, s2 = 0;
  {
    auto ys = [&](double th1) { return W1 - Ro * (1 - Cos_Deg(th1)); };
    auto xs = [&](double th2) { return W2 - Ro * (1 - Cos_Deg(th2)); };
    auto acos_w = [&](double w) {
      // The point a width from the outer line lies on the quarter arc only while the width is within the
      // radius; past it the angle would leave the arc (past twice the radius it has none). S then takes
      // the middle of the arc, which lies beyond both inner lines as the width's point would.
      if (w >= Ro) return 45.0;
      return Acos_Deg(Ro - w, Ro);
    };
    // 0 when S stays, 1 when its angle was set from W1 (θ1), 2 from W2 (θ2).
    int from = 0;
    double th1 = 0, th2 = 0;
    if (mid > SA && mid > SB) {
      s1 = mid - SA;
      s2 = mid - SB;
      th1 = Round_Off(Arc_Deg(s1, Ro), -4);
      th2 = 90 - th1;
      if (!(ys(th1) >= 0 && xs(th2) >= 0)) {
        if (W1 > W2) {
          th1 = acos_w(W1 / 2);
          from = 1;
        } else {
          th2 = acos_w(W2 / 2);
          from = 2;
        }
      }
    } else if (W1 > W2) {
      th2 = acos_w(W2 / 2);
      from = 2;
    } else {
      th1 = acos_w(W1 / 2);
      from = 1;
    }
    if (from == 1 && xs(90 - th1) < 0) {
      th2 = acos_w(W2);
      from = 2;
    } else if (from == 2 && ys(90 - th2) < 0) {
      th1 = acos_w(W1);
      from = 1;
    }
    if (from == 1) {
      s1 = th1 / 90 * Qo;
      s2 = Qo - s1;
    } else if (from == 2) {
      s2 = th2 / 90 * Qo;
      s1 = Qo - s2;
    }
  }
  // The middle of the outer edge a hair off a tangent point (one straight as long as the other and the
  // arc together) would leave that half a piece of arc a few thousandths long: the three points it is
  // fitted through lie all but on each other, the fitted arc's radius and turn are noise, and the seam
  // allowance drawn round it came out turned the other way, leaving the plate open by the allowance.
  // S is taken onto the tangent point, and that half is laid as its straight alone.
  constexpr double split_sliver = 1e-3;  // of the half's first pitch
  if (s2 > 0 && s2 < split_sliver * (s2 + SB) / 8) {
    s1 = Qo;
    s2 = 0;
  } else if (s1 > 0 && s1 < split_sliver * (SA + s1) / 8) {
    s1 = 0;
    s2 = Qo;
  }

  // ---- Divisions. Each half and the inner edge take the first pitch count that leaves an even number of
  // pieces on their arc, so that the arc is drawn with whole arcs through point triples.
  const double PA = SA + s1, PB = s2 + SB, LI = Erubo_InLen;
  auto floor_int = [](double v) { return static_cast<double>(static_cast<long long>(std::floor(v))); };

  RyoR_Edge_Points first, inner, second;
  // Outer plan point by path position from A, and inner by path position from O.
  auto outer_plan = [&](double p, double& x, double& y) {
    if (p <= SA) {
      x = p;
      y = W1;
    } else if (p <= SA + Qo) {
      const double th = (p - SA) / Ro * RyoR_Rad;
      x = SA + Ro * Sin_Deg(th);
      y = W1 - Ro * (1 - Cos_Deg(th));
    } else {
      x = SA + Ro;
      y = W1 - Ro - (p - SA - Qo);
    }
  };
  auto inner_plan = [&](double p, double& x, double& y) {
    if (p <= IA) {
      x = p;
      y = 0;
    } else if (p <= IA + Qi) {
      const double th = (p - IA) / Ri * RyoR_Rad;
      x = IA + Ri * Sin_Deg(th);
      y = -Ri * (1 - Cos_Deg(th));
    } else {
      x = IA + Ri;
      y = -Ri - (p - IA - Qi);
    }
  };

  // A piece of an arc next to a tangent point shorter than this share of its pitch would put two points
  // of an arc's triple all but on each other, and a straight's remainder as short is a fan triangle's
  // side of next to nothing, whose height is lost in the rounding of the other two sides (5e-6 beside
  // sides of 579): the search takes the next pitch count instead.
  constexpr double sliver = 1e-3;
  auto sliver_of = [](double r, double pitch) { return r > 0 && (r < sliver * pitch || pitch - r < sliver * pitch); };
  // The arc of an edge divided on its own: an even count of equal pieces, none longer than the pitch.
  auto arc_pieces = [](double arc, double pitch) {
    return arc > 0 ? std::max(2, 2 * static_cast<int>(std::ceil(arc / (2 * pitch)))) : 0;
  };
  // A remainder of a straight so small that the last whole pitch ends at the tangent point.
  auto remains = [](double r, double pitch) { return r > 1e-9 * pitch; };

  if (s1 == 0) {
    // S at the end of straight A: the half is that straight in whole pitches.
    const double pA = PA / 8;
    for (int j = 0; j <= 8; ++j) first.p.push_back({j == 8 ? PA : j * pA});
    first.tangent = 8;
  } else {
    bool found = false;
    for (int kA = 8; static_cast<std::size_t>(kA) + 2 <= RyoR_Search_Points; ++kA) {
      const double pA = PA / kA;
      const int mA = static_cast<int>(floor_int(SA / pA));
      const double r = SA - mA * pA;
      if ((kA - mA) % 2 == 0 && !sliver_of(r, pA)) {
        first.p.push_back({0, 0, W1, 0});
        for (int j = 1; j <= kA; ++j) {
          if (j == mA + 1 && r > 0) first.p.push_back({SA});
          first.p.push_back({j == kA ? PA : j * pA});
        }
        first.tangent = static_cast<std::size_t>(mA) + (r > 0 ? 1 : 0);
        found = true;
        break;
      }
    }
    if (!found) {
      // Straight A in whole pitches of the first count from A, its remainder next to the arc; the arc's
      // part up to S in even pieces of its own.
      const double pA = PA / 8;
      const int mA = static_cast<int>(floor_int(SA / pA));
      first.p.push_back({0, 0, W1, 0});
      for (int j = 1; j <= mA; ++j) first.p.push_back({j * pA});
      if (remains(SA - mA * pA, pA)) first.p.push_back({SA});
      first.tangent = first.p.size() - 1;
      const int n = arc_pieces(s1, pA);
      for (int j = 1; j <= n; ++j) first.p.push_back({j == n ? PA : SA + j * s1 / n});
    }
  }
  {
    bool found = false;
    for (int kI = 12; static_cast<std::size_t>(kI) + 3 <= RyoR_Search_Points; ++kI) {
      const double pI = LI / kI;
      const int mIA = static_cast<int>(floor_int(IA / pI));
      const int mIB = static_cast<int>(floor_int(IB / pI));
      const double rA = IA - mIA * pI, rB = IB - mIB * pI;
      if (sliver_of(rA, pI) || sliver_of(rB, pI)) continue;
      if ((kI - mIA - mIB) % 2 == 0) {
        inner.p.push_back({0});
        for (int j = 1; j <= mIA; ++j) inner.p.push_back({j * pI});
        if (rA > 0) inner.p.push_back({IA});
        inner.tangent = inner.p.size() - 1;
        for (int j = mIA + 1; j <= kI - mIB - 1; ++j) inner.p.push_back({j * pI});
        // The straight of end B, measured back from E; without a remainder its last pitch point is the
        // tangent point.
        if (rB > 0) inner.p.push_back({LI - IB});
        inner.tangent2 = rB > 0 ? inner.p.size() - 1 : inner.p.size();
        for (int i = mIB; i >= 0; --i) inner.p.push_back({i == 0 ? LI : LI - i * pI});
        found = true;
        break;
      }
    }
    if (!found) {
      // Each straight in whole pitches of the first count, from O and back from E, the remainders next
      // to the arc; the arc in even pieces of its own.
      const double pI = LI / 12;
      const int mIA = static_cast<int>(floor_int(IA / pI));
      const int mIB = static_cast<int>(floor_int(IB / pI));
      inner.p.push_back({0});
      for (int j = 1; j <= mIA; ++j) inner.p.push_back({j * pI});
      if (remains(IA - mIA * pI, pI)) inner.p.push_back({IA});
      inner.tangent = inner.p.size() - 1;
      const int n = arc_pieces(Qi, pI);
      for (int j = 1; j <= n; ++j) inner.p.push_back({j == n ? LI - IB : IA + j * Qi / n});
      inner.tangent2 = inner.p.size() - 1;
      for (int i = remains(IB - mIB * pI, pI) ? mIB : mIB - 1; i >= 0; --i) inner.p.push_back({i == 0 ? LI : LI - i * pI});
    }
  }
  if (s2 == 0) {
    // S at the start of straight B: the half is that straight in whole pitches.
    const double pB = PB / 8;
    for (int j = 0; j <= 8; ++j) second.p.push_back({j == 8 ? PB : j * pB});
    second.tangent = 0;
  } else {
    bool found = false;
    for (int kB = 8; static_cast<std::size_t>(kB) + 3 <= RyoR_Search_Points; ++kB) {
      const double pB = PB / kB;
      const int mB = static_cast<int>(floor_int(SB / pB));
      const int d = kB - mB;
      if (d == 0 || (d != 1 && d % 2 != 0)) continue;
      const double r = SB - mB * pB;
      if (d != 1 && sliver_of(r, pB)) continue;
      second.p.push_back({0});
      if (d == 1) {
        // The arc part is shorter than a pitch: two pieces of half its length.
        second.p.push_back({s2 / 2});
        second.p.push_back({s2});
        second.tangent = 2;
      } else {
        for (int j = 1; j < d; ++j) second.p.push_back({j * pB});
        second.p.push_back({s2});
        second.tangent = static_cast<std::size_t>(d);
      }
      // The straight of end B, measured back from B; its last pitch point stands apart from the tangent
      // point only when there is a remainder.
      for (int i = r > 0 ? mB : mB - 1; i >= 0; --i) second.p.push_back({PB - i * pB});
      found = true;
      break;
    }
    if (!found) {
      // The arc's part from S in even pieces of its own; straight B in whole pitches of the first count
      // back from B, its remainder next to the arc.
      const double pB = PB / 8;
      const int mB = static_cast<int>(floor_int(SB / pB));
      second.p.push_back({0});
      const int n = arc_pieces(s2, pB);
      for (int j = 1; j <= n; ++j) second.p.push_back({j == n ? s2 : j * s2 / n});
      second.tangent = second.p.size() - 1;
      for (int i = remains(SB - mB * pB, pB) ? mB : mB - 1; i >= 0; --i) second.p.push_back({PB - i * pB});
    }
  }

  // ---- Plan points and heights.
  for (RyoR_Edge_Point& q : first.p) {
    outer_plan(q.pos, q.x, q.y);
    q.z = q.pos * tan_o;
  }
  for (RyoR_Edge_Point& q : inner.p) {
    inner_plan(q.pos, q.x, q.y);
    q.z = q.pos * tan_i;
  }
  for (RyoR_Edge_Point& q : second.p) {
    outer_plan(PA + q.pos, q.x, q.y);
    q.z = (PA + q.pos) * tan_o;
  }

  // ---- The three fans, each triangle laid with its three true sides against the last: the new point its
  // space distance from the apex and its edge piece from the point before.
  const auto fan = [](RyoR_Edge_Points& e, const RyoR_Edge_Point& apex, vb::Side side) {
    for (std::size_t i = 1; i < e.p.size(); ++i) {
      RyoR_Edge_Point& q = e.p[i];
      const RyoR_Edge_Point& before = e.p[i - 1];
      const double to_apex = RyoR_Dist3(q.x, q.y, q.z, apex.x, apex.y, apex.z);
      // The triangle's side along the edge is the straight line between its two points in space: laid
      // with the length of the edge's curve between them instead, a long piece of an arc would stretch
      // the developed edge by what the curve is longer than its chord.
      const double piece = RyoR_Dist3(q.x, q.y, q.z, before.x, before.y, before.z);
      const std::optional<vb::Point2> p =
          vb::Lay_Triangle({apex.dev_x, apex.dev_y}, {before.dev_x, before.dev_y}, to_apex, piece, side);
      if (!p) throw MathError("a triangle of the fan cannot be laid");
      q.dev_x = p->x;
      q.dev_y = p->y;
    }
  };
  // About O (the origin), from A at (0, W1) clockwise round to S.
  first.p[0].dev_x = 0;
  first.p[0].dev_y = W1;
  fan(first, RyoR_Edge_Point{}, vb::Side::Right);
  const RyoR_Edge_Point& S = first.p.back();
  // About S, from O (inner point 0, at the origin) counter-clockwise round to E.
  fan(inner, S, vb::Side::Left);
  const RyoR_Edge_Point& E = inner.p.back();
  // About E, from S clockwise round to B.
  second.p[0].dev_x = S.dev_x;
  second.p[0].dev_y = S.dev_y;
  fan(second, E, vb::Side::Right);
  const RyoR_Edge_Point& B = second.p.back();

  // ---- Arcs through point triples, two pieces per arc: the outer halves forward, the inner edge from
  // the B side back towards A, as the outline runs.
  auto fit = [](const RyoR_Edge_Points& e, std::size_t a, std::size_t b, std::size_t c) {
    Arc_3Point(e.p[a].dev_x, e.p[a].dev_y, e.p[b].dev_x, e.p[b].dev_y, e.p[c].dev_x, e.p[c].dev_y);
    return RyoR_Fitted_Arc{Arc3_Cx, -Arc3_Cy, Arc3_R, Arc3_ChordX, Arc3_ChordY, Arc3_Angle, Arc3_Len, a, c};
  };
  std::vector<RyoR_Fitted_Arc> arcs_a, arcs_b, arcs_i;
  for (std::size_t i = first.tangent; i + 2 < first.p.size(); i += 2) arcs_a.push_back(fit(first, i, i + 1, i + 2));
  for (std::size_t i = 0; i + 2 <= second.tangent; i += 2) arcs_b.push_back(fit(second, i, i + 1, i + 2));
  for (std::size_t i = inner.tangent2; i >= inner.tangent + 2; i -= 2) arcs_i.push_back(fit(inner, i, i - 1, i - 2));

  // Which way a fitted arc turns: the outer edge turns clockwise and the inner edge back towards A
  // counter-clockwise, but where a steep drop over a tapering leg lays the inner edge in an S, an arc near
  // its end turns the other way.
  const auto turn = [](const RyoR_Fitted_Arc& a) { return Arc3_Turn(a.cx, a.cy, a.chord_x, a.chord_y); };

  // ---- Outline. The fitted arcs end exactly on the flat points they were fitted through: an arc of a
  // large radius (a steep drop over a short leg lays the inner edge nearly straight) drawn from angles
  // kept to three decimals ends millimetres off its point, which no seam join takes up.
  const Arcs_Through through;
  Seam_Joins joins(static_cast<std::size_t>(Outline_Cnt) + 1);
  const double y0 = Erubo_Drop_Open(s, W1);
  const auto at = [] { return static_cast<std::size_t>(Outline_Cnt); };
  // Each fitted arc through its three points, as the seam walks it.
  const auto arc_join = [&](std::size_t from, const RyoR_Edge_Points& e, const RyoR_Fitted_Arc& a, const std::string& cs,
                            const std::string& ce) {
    const RyoR_Edge_Point &p = e.p[a.first], &m = e.p[(a.first + a.last) / 2], &q = e.p[a.last];
    joins.Arc(from, p.dev_x, p.dev_y, m.dev_x, m.dev_y, q.dev_x, q.dev_y, p.dev_x + a.cx, p.dev_y + a.cy, cs, ce);
  };
  const auto step_join = [&](std::size_t from, const RyoR_Edge_Point& p, double dx, double dy, const std::string& cs,
                             const std::string& ce) { joins.Straight(from, p.dev_x, p.dev_y, dx, dy, cs, ce); };

  auto step_of = [](const RyoR_Edge_Points& e, std::size_t i, double& dx, double& dy) {
    dx = e.p[i].dev_x - e.p[i - 1].dev_x;
    dy = e.p[i].dev_y - e.p[i - 1].dev_y;
  };
  auto seg_len = [](double dx, double dy) { return std::sqrt(dx * dx + dy * dy); };

  // Outer straight A, corner A to its tangent point.
  for (std::size_t i = 1; i <= first.tangent; ++i) {
    double dx, dy;
    step_of(first, i, dx, dy);
    const bool one = i == 1;
    const std::string &cs = one ? ErCut_OutA_S : Tuma_Cut_None, &ce = one ? ErCut_OutA_E : Tuma_Cut_None;
    const std::size_t from = at();
    Haze_Edge(dx, dy, cs, ce, RyoR_Seam_Single, seg_len(dx, dy));
    step_join(from, first.p[i - 1], dx, dy, cs, ce);
  }
  for (std::size_t k = 0; k < arcs_a.size(); ++k) {
    const RyoR_Fitted_Arc& a = arcs_a[k];
    const std::string& cs = (k == 0 && SA == 0) ? ErCut_OutArc_S : Tuma_Cut_None;
    const std::string& ce = k + 1 == arcs_a.size() ? RyoR_Cut_FoldV : Tuma_Cut_None;
    const std::size_t from = at();
    Haze_Arc(a.cx, a.cy, a.chord_x, a.chord_y, cs, ce, turn(a), 90.0, 0.0);
    arc_join(from, first, a, cs, ce);
  }
  for (std::size_t k = 0; k < arcs_b.size(); ++k) {
    const RyoR_Fitted_Arc& a = arcs_b[k];
    const std::string& cs = k == 0 ? RyoR_Cut_FoldV : Tuma_Cut_None;
    const std::string& ce = (k + 1 == arcs_b.size() && SB == 0) ? ErCut_OutArc_E : Tuma_Cut_None;
    const std::size_t from = at();
    Haze_Arc(a.cx, a.cy, a.chord_x, a.chord_y, cs, ce, turn(a), 90.0, 0.0);
    arc_join(from, second, a, cs, ce);
  }
  for (std::size_t i = second.tangent + 1; i < second.p.size(); ++i) {
    double dx, dy;
    step_of(second, i, dx, dy);
    const std::string& ce = i + 1 == second.p.size() ? ErCut_OutB_E : Tuma_Cut_None;
    const std::size_t from = at();
    Haze_Edge(dx, dy, Tuma_Cut_None, ce, RyoR_Seam_Single, seg_len(dx, dy));
    step_join(from, second.p[i - 1], dx, dy, Tuma_Cut_None, ce);
  }

  // End B, from the outer corner B to E.
  const double vx = B.dev_x - E.dev_x, vy = B.dev_y - E.dev_y;
  // The direction of end B from E to B. A plate that barely turns as it is laid (a steep drop over
  // narrow legs) lays end B all but square to end A, and B may then lie a hair behind E: the angle is
  // taken round to that side, or end B would be drawn back over itself and the plate left open by
  // twice its width.
  const double dw = std::atan(vy / vx) * RyoR_Rad + (vx < 0 ? 180 : 0);
  Erubo_Drop_End_B(dw, RyoR_Seam_Single, W2);
  joins.Break();

  // Inner edge from E back to O.
  for (std::size_t i = inner.p.size() - 1; i > inner.tangent2; --i) {
    double dx, dy;
    step_of(inner, i, dx, dy);
    const std::string& cs = i + 1 == inner.p.size() ? ErCut_InB_S : Tuma_Cut_None;
    const std::size_t from = at();
    Haze_Edge(-dx, -dy, cs, Tuma_Cut_None, RyoR_Seam_Inner, seg_len(dx, dy));
    step_join(from, inner.p[i], -dx, -dy, cs, Tuma_Cut_None);
  }
  ArcHaze_Uchi = -1;
  for (std::size_t k = 0; k < arcs_i.size(); ++k) {
    const RyoR_Fitted_Arc& a = arcs_i[k];
    const bool is_first = k == 0, is_last = k + 1 == arcs_i.size();
    std::string cs = Tuma_Cut_None, ce = Tuma_Cut_None;
    if (IB == 0 && is_first) cs = ErCut_InArc_S;
    if (is_last && !(IB == 0 && is_first) && (IB == 0 || IA == 0)) ce = ErCut_InArc_E;
    const std::size_t from = at();
    Haze_Arc(a.cx, a.cy, a.chord_x, a.chord_y, cs, ce, turn(a), 90.0, 0.0);
    arc_join(from, inner, a, cs, ce);
  }
  ArcHaze_Uchi = 0;
  for (std::size_t i = inner.tangent; i >= 1; --i) {
    double dx, dy;
    step_of(inner, i, dx, dy);
    const std::string& ce = i == 1 ? ErCut_InA_E : Tuma_Cut_None;
    const std::size_t from = at();
    Haze_Edge(-dx, -dy, Tuma_Cut_None, ce, RyoR_Seam_Inner, seg_len(dx, dy));
    step_join(from, inner.p[i], -dx, -dy, Tuma_Cut_None, ce);
  }
  Erubo_Drop_End_A(RyoR_Seam_Single, W1);
  joins.Put();
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // ---- Inner shape: the developed plate without allowances, the end lines and both connection strips.
  const double sA = Erubo_StraightA, sB = Erubo_StraightB;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, y0});
  for (std::size_t i = 1; i <= first.tangent; ++i) {
    double dx, dy;
    step_of(first, i, dx, dy);
    Kei_Move(dx, dy);
  }
  for (const auto* arcs : {&arcs_a, &arcs_b}) {
    for (const RyoR_Fitted_Arc& a : *arcs) Arc_Edge(a.cx, a.cy, a.chord_x, a.chord_y, turn(a));
  }
  for (std::size_t i = second.tangent + 1; i < second.p.size(); ++i) {
    double dx, dy;
    step_of(second, i, dx, dy);
    Kei_Move(dx, dy);
  }
  Kei_Move(E.dev_x - B.dev_x, E.dev_y - B.dev_y);
  Kei_Line(B.dev_x - E.dev_x, B.dev_y - E.dev_y);
  Kei_Move(Mul_Sin(sB, dw), -Mul_Cos(sB, dw));
  Kei_Move(-Mul_Cos(W2, dw), -Mul_Sin(W2, dw));
  Kei_Move(-Mul_Sin(sB, dw), Mul_Cos(sB, dw));
  for (std::size_t i = inner.p.size() - 1; i > inner.tangent2; --i) {
    double dx, dy;
    step_of(inner, i, dx, dy);
    Kei_Move(-dx, -dy);
  }
  for (const RyoR_Fitted_Arc& a : arcs_i) Arc_Edge(a.cx, a.cy, a.chord_x, a.chord_y, turn(a));
  for (std::size_t i = inner.tangent; i >= 1; --i) {
    double dx, dy;
    step_of(inner, i, dx, dy);
    Kei_Move(-dx, -dy);
  }
  Erubo_Drop_Net_End_A_Line_First(sA, W1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // ---- Folds: the triangle sides of the three fans, the two main folds O-S and S-E drawn as such.
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start, Op::Pen_Move, 0, s.F1 + HazeSiro_S - Erubo_StraightB});
  auto fan_lines = [](const RyoR_Edge_Points& e, std::size_t from, std::size_t to, double ax, double ay) {
    for (std::size_t i = from; i < to; ++i) {
      Ori_Line(e.p[i].dev_x - ax, e.p[i].dev_y - ay, 20000.0);
      Ori_Move(ax - e.p[i].dev_x, ay - e.p[i].dev_y);
    }
  };
  fan_lines(first, 1, first.p.size() - 1, 0, 0);
  Ori_Line(S.dev_x, S.dev_y, 30000.0);
  fan_lines(inner, 1, inner.p.size() - 1, S.dev_x, S.dev_y);
  Ori_Line(E.dev_x - S.dev_x, E.dev_y - S.dev_y, 30000.0);
  fan_lines(second, 1, second.p.size(), E.dev_x, E.dev_y);
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // ---- Ribs: each station's plan position along its edge, stretched by the edge's slope, walked along
  // the developed edge; the lines drawn alternately from the outer and from the inner edge.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  if (Rib_Ari == -1) {
    std::vector<RyoR_Walk_Piece> outer_walk, inner_walk;
    for (std::size_t i = 1; i <= first.tangent; ++i) {
      double dx, dy;
      step_of(first, i, dx, dy);
      outer_walk.push_back({false, first.p[i - 1].dev_x, first.p[i - 1].dev_y, dx, dy, 0, 0, 0, seg_len(dx, dy)});
    }
    auto arc_piece = [](const RyoR_Edge_Points& e, const RyoR_Fitted_Arc& a, bool from_last) {
      RyoR_Walk_Piece w;
      w.arc = true;
      const RyoR_Edge_Point& f = e.p[a.first];
      w.cx = f.dev_x + a.cx;
      w.cy = f.dev_y + a.cy;
      const RyoR_Edge_Point& s = from_last ? e.p[a.last] : f;
      w.x0 = s.dev_x;
      w.y0 = s.dev_y;
      w.r = a.r;
      w.len = a.len;
      return w;
    };
    for (const RyoR_Fitted_Arc& a : arcs_a) outer_walk.push_back(arc_piece(first, a, false));
    for (const RyoR_Fitted_Arc& a : arcs_b) outer_walk.push_back(arc_piece(second, a, false));
    for (std::size_t i = second.tangent + 1; i < second.p.size(); ++i) {
      double dx, dy;
      step_of(second, i, dx, dy);
      outer_walk.push_back({false, second.p[i - 1].dev_x, second.p[i - 1].dev_y, dx, dy, 0, 0, 0, seg_len(dx, dy)});
    }
    for (std::size_t i = 1; i <= inner.tangent; ++i) {
      double dx, dy;
      step_of(inner, i, dx, dy);
      inner_walk.push_back({false, inner.p[i - 1].dev_x, inner.p[i - 1].dev_y, dx, dy, 0, 0, 0, seg_len(dx, dy)});
    }
    for (auto it = arcs_i.rbegin(); it != arcs_i.rend(); ++it) inner_walk.push_back(arc_piece(inner, *it, true));
    for (std::size_t i = inner.tangent2 + 1; i < inner.p.size(); ++i) {
      double dx, dy;
      step_of(inner, i, dx, dy);
      inner_walk.push_back({false, inner.p[i - 1].dev_x, inner.p[i - 1].dev_y, dx, dy, 0, 0, 0, seg_len(dx, dy)});
    }

    Stream_Put(Rib_List, Rib_Cnt, {Op::Pen_Move, 0, y0});
    double ox_prev = 0, oy_prev = W1, ix_prev = 0, iy_prev = W1;
    for (int16_t j = 1; j <= Erubo_RibCount; ++j) {
      const auto jj = static_cast<std::size_t>(j);
      double ox, oy, ix, iy;
      RyoR_Walk_Point(outer_walk, Erubo_RibOut.at(jj).pos / cos_o, ox, oy);
      RyoR_Walk_Point(inner_walk, Erubo_RibIn.at(jj).pos / cos_i, ix, iy);
      if (j % 2 == 1) {
        Rib_Move(ox - ox_prev, oy - oy_prev);
        Rib_Line(ix - ox, iy - oy);
      } else {
        Rib_Move(ix - ix_prev, iy - iy_prev);
        Rib_Line(ox - ix, oy - iy);
      }
      ox_prev = ox;
      oy_prev = oy;
      ix_prev = ix;
      iy_prev = iy;
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});

  // ---- Area: the polygon of the developed corners with the arcs as chords, plus the segments of the
  // outer arcs, plus the connection strips, less the segments of the inner arcs.
  // The steps from index 1, as the polygon's area takes them.
  std::vector<double> sx{0}, sy{0};
  auto add = [&](double x, double y) {
    sx.push_back(x);
    sy.push_back(y);
  };
  for (std::size_t i = 1; i <= first.tangent; ++i) {
    double dx, dy;
    step_of(first, i, dx, dy);
    add(dx, dy);
  }
  double seg_o = 0, seg_i = 0;
  for (const auto* arcs : {&arcs_a, &arcs_b}) {
    for (const RyoR_Fitted_Arc& a : *arcs) {
      add(a.chord_x, a.chord_y);
      seg_o += Segment_Area(a.r, a.angle, a.chord_x, a.chord_y);
    }
  }
  for (std::size_t i = second.tangent + 1; i < second.p.size(); ++i) {
    double dx, dy;
    step_of(second, i, dx, dy);
    add(dx, dy);
  }
  add(E.dev_x - B.dev_x, E.dev_y - B.dev_y);
  for (std::size_t i = inner.p.size() - 1; i > inner.tangent2; --i) {
    double dx, dy;
    step_of(inner, i, dx, dy);
    add(-dx, -dy);
  }
  for (const RyoR_Fitted_Arc& a : arcs_i) {
    add(a.chord_x, a.chord_y);
    seg_i += Segment_Area(a.r, a.angle, a.chord_x, a.chord_y);
  }
  for (std::size_t i = inner.tangent; i >= 1; --i) {
    double dx, dy;
    step_of(inner, i, dx, dy);
    add(-dx, -dy);
  }
  add(0, W1);
  const double area = Polygon_Area(sy, sx, static_cast<int16_t>(sx.size() - 1)) / 1000000 +
                      Round_Off(seg_o / 1000000, -5) + (W1 * sA + W2 * sB) / 1000000 -
                      Round_Off(seg_i / 1000000, -5);
  Kind_Now.at(static_cast<std::size_t>(8 + index)) = area;

  outAngle = dw;
  outX = E.dev_x + Mul_Cos(W2 / 2, dw);
  outY = Erubo_LegB + E.dev_y + Mul_Sin(W2 / 2, dw);
}

}  // namespace mrx6
