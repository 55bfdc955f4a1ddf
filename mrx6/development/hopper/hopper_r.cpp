#include "mrx6/development/hopper/hopper_r.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/hopper/marking_texts.h"
#include "mrx6/development/core/openings.h"
#include "mrx6/development/settings/plate_settings.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/seam_joins.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/shape3_state.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/hopper/sides_r.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/common/item.h"
#include "mrx6/shell/spec_refresh.h"
#include "platform/geometry/triangle.h"

namespace mrx6 {

HopR_Plan HopR_Plan1, HopR_Plan2;
HopR_DevTable HopR_Piece1, HopR_Piece2;
std::vector<double> HopR_RibPos;
std::vector<HopR_RibFlat_Rec> HopR_RibFlat1, HopR_RibFlat2;
std::array<std::vector<HopR_RibRise_Rec>, 4> HopR_RibRise;
std::vector<HopR_RibDev_Rec> HopR_RibDev1, HopR_RibDev2;

namespace hopper_r {

const std::string Seam_Single = "ﾊｾﾞｼﾝｸﾞﾙ";

std::size_t U(int i) { return static_cast<std::size_t>(i); }

// ---- The strip of triangles.

// A corner of the strip: side 1 (A) or 2 (B) and its number 1-5.
struct Corner {
  int side = 1, n = 1;
};
// One step: the corner placed from corner a of side 1 and corner b of side 2.
struct Strip_Step {
  Corner x;
  int a = 0, b = 0;
};
constexpr Corner A(int n) { return {1, n}; }
constexpr Corner B(int n) { return {2, n}; }

HopR_DevPiece& Dev(int side, int16_t p, int n) {
  return (side == 1 ? HopR_Piece1 : HopR_Piece2)[static_cast<std::size_t>(p)][U(n)];
}

struct Strip {
  int16_t p;
  bool placed[3][6] = {};
  // A corner's developed point; a start corner, never placed, enters with its plan point.
  vb::Point2 Point(Corner c) const {
    const HopR_DevPiece& d = Dev(c.side, p, c.n);
    return placed[c.side][c.n] ? vb::Point2{d[7], d[8]} : vb::Point2{d[0], d[1]};
  }
  void Place(const Strip_Step& s, [[maybe_unused]] const char* plate) {
    HopR_DevPiece& x = Dev(s.x.side, p, s.x.n);
    const Corner other = s.x.side == 1 ? B(s.b) : A(s.a);
    const HopR_DevPiece& o = Dev(other.side, p, other.n);
    x[6] = std::sqrt(std::pow(x[0] - o[0], 2) + std::pow(x[1] - o[1], 2) + std::pow(x[4] - o[4], 2));
    // Side 1 on the left, side 2 on the right: the vertex left of the line from side 1's corner to side
    // 2's is the one further along the body.
    const double r1 = s.x.side == 1 ? x[5] : x[6];
    const double r2 = s.x.side == 1 ? x[6] : x[5];
    // The height off the base is the root of the difference of the square of the side it is laid from
    // and of its foot: from the far corner of a body some hundred metres long that is a difference of
    // squares of 10^10 whose rounding is more than a piece micrometres long (a flat side's second arc),
    // and its corner came out off the arc or not at all. Laid from the near corner, the piece keeps its
    // length.
    const std::optional<vb::Point2> v =
        r1 <= r2 ? vb::Lay_Triangle(Point(A(s.a)), Point(B(s.b)), r1, r2, vb::Side::Left)
                 : vb::Lay_Triangle(Point(B(s.b)), Point(A(s.a)), r2, r1, vb::Side::Right);
    if (!v) {
      throw Tenkai_Error(Tenkai_Msg::HopperR_Corner, Development_Item().shape, std::string(s.x.side == 1 ? "A" : "B") + std::to_string(s.x.n));
    }
    x[7] = v->x;
    x[8] = v->y;
    placed[s.x.side][s.x.n] = true;
  }
};

const char* Plate_Name(int16_t p) { return p == 1 ? "top plate" : "bottom plate"; }

// N by the straight runs at end 2: both, one or none above 0.
int By_Runs(double C2, double C4, int both, int one, int none) {
  if (C2 > 0 && C4 > 0) return both;
  if (C2 > 0 || C4 > 0) return one;
  return none;
}

// An arc piece of a sloped plate fitted to its laid move (fields 9, 10) and its true length: the angle
// whose arc is that much longer than its chord, the radius on that chord, and the centre on the side it
// turns to (to the left of the move when `left`), from the corner it starts at.
void Fit_Arc(bool left, double length, HopR_DevPiece& d) {
  const double chord = std::hypot(d[9], d[10]);
  length = Arc_Length_On_Chord(length, chord);
  if (!(chord > 0) || !(length > chord)) throw MathError("arc shorter than its chord");
  const double phi = Sweep_Of_Arc_Length(length / chord);
  const double R = chord / (2 * std::sin(phi / 2));
  const double towards = R * std::cos(phi / 2) / chord;  // centre off the chord's middle, per chord length
  const double nx = left ? -d[10] : d[10], ny = left ? d[9] : -d[9];
  d[11] = R;
  d[12] = phi * 180 / PI;
  d[13] = R * phi;
  d[17] = d[9] / 2 + nx * towards;
  d[18] = d[10] / 2 + ny * towards;
}

// The developed pieces of one side from its placed corners. `arcs`: the side swings (its pieces 3 and 4
// are arcs); otherwise all five pieces are straights.
void Dev_Pass(int side, int16_t p, double W1, bool arcs) {
  double L = 0;
  for (int n = 1; n <= 5; ++n) {
    HopR_DevPiece& d = Dev(side, p, n);
    if (side == 2 && n <= 2) d[7] = W1;
    if (n == 1) {
      d[9] = side == 1 ? d[7] : W1;
      d[10] = d[8];
    } else {
      const HopR_DevPiece& prev = Dev(side, p, n - 1);
      d[9] = d[7] - prev[7];
      d[10] = d[8] - prev[8];
    }
    if (arcs && (n == 3 || n == 4)) {
      // Each arc runs through its own laid corners and is as long as the side it is seamed to in space:
      // the plan arc rising by its share of the rise. Laid tangent to the plate's axis instead, an arc
      // turned by less than its plan arc and came out short (8.6 mm on a side of 1,457 with arcs of 85°),
      // and a second arc laid on the first one's angle ended off its corner.
      const HopR_PlanPiece& q = (side == 1 ? HopR_Plan1 : HopR_Plan2)[U(n)];
      Fit_Arc(side == 1 ? n == 3 : n == 4, std::hypot(q[3], d[3]), d);
      d[14] = d[13];
    } else {
      d[14] = d[5];
    }
    L += d[14];
    d[15] = L;
  }
}

void Run_Strip(int16_t p, const std::vector<Strip_Step>& steps, std::size_t N) {
  Strip s{p};
  for (std::size_t k = 0; k < N && k < steps.size(); ++k) s.Place(steps[k], Plate_Name(p));
}

// ---- Plans.

void Plan_Arc(HopR_PlanPiece& q, int side, double R, double angle) {
  q[0] = side == 1 ? Mul_Cos(R, angle) - R : R - Mul_Cos(R, angle);
  q[1] = Mul_Sin(R, angle);
  q[2] = std::sqrt(q[0] * q[0] + q[1] * q[1]);
  q[6] = Arc_Len(R, angle);
  q[3] = q[6];
  q[4] = angle;
  q[5] = R;
}
void Plan_Straight(HopR_PlanPiece& q, double length) {
  q[1] = length;
  q[2] = length;
  q[3] = length;
}
void Plan_Sums(HopR_Plan& plan) {
  for (int n = 1; n <= 5; ++n) {
    HopR_PlanPiece& q = plan[U(n)];
    const HopR_PlanPiece prev = n == 1 ? HopR_PlanPiece{} : plan[U(n - 1)];
    q[7] = prev[7] + q[0];
    q[8] = prev[8] + q[1];
    q[9] = prev[9] + q[3];
    q[10] = prev[10] + q[2];
  }
}

// ---- One call's sizes.

struct Sizes {
  double W1 = 0, W2 = 0, F1 = 0, F2 = 0, L1 = 0, Lb = 0;
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0;  // the straight runs less their collars
  double Rs1 = 0, Rs2 = 0, Rb1 = 0, Rb2 = 0, θ1 = 0, θ2 = 0;
  double Vt = 0, Vb = 0;
  bool Close = false;
  double Rise(int16_t p) const { return p == 1 ? Vt : Vb; }
};

// A piece of the side in hand as the plate takes it: the plan piece on a flat plate, the developed piece
// of the plate on a sloped one.
// A sloped plate's arc carries its centre from its start corner: fitted to its laid corners, it does not
// start square to the plate's axis as a plan arc does.
struct Piece {
  double dx = 0, dy = 0, R = 0, angle = 0, length = 0;
  bool centred = false;
  double cx = 0, cy = 0;
};
Piece Piece_Of(const Size_View& sz, int side, int16_t p, int n, bool sloped) {
  if (!sloped) {
    const HopR_PlanPiece& q = (side == 1 ? HopR_Plan1 : HopR_Plan2)[U(n)];
    return {q[0], q[1], q[5], q[4], q[2]};
  }
  const HopR_DevPiece& d = Dev(side, p, n);
  const bool arc = (n == 3 || n == 4) && d[11] > 0 && (side == 1 ? sz.F1 : sz.F2) > 0;
  return {d[9], d[10], d[11], d[12], d[5], arc, d[17], d[18]};
}
Piece Sum(const Piece& a, const Piece& b) { return {a.dx + b.dx, a.dy + b.dy, 0, 0, a.length + b.length}; }

const std::string& Slot(int i) { return Cut_Slots[U(i)]; }
void Slot_Set(int i, const std::string& w) { Cut_Slots[U(i)] = w; }

// The runs a side takes at its ends: its own, or, for a side without offset, the other side's.
struct Runs {
  double first = 0, last = 0;
};
Runs Side_Runs(const Sizes& s, int side) {
  const double F = side == 1 ? s.F1 : s.F2;
  const bool own = F > 0;
  if (side == 1) return own ? Runs{s.C1, s.C2} : Runs{s.C3, s.C4};
  return own ? Runs{s.C3, s.C4} : Runs{s.C1, s.C2};
}

void Plate_Cuts(const Sizes& s, bool sloped) {
  const std::string C = Ear_Word(1);
  const std::string &N = Tuma_Cut_None;
  if (sloped) {
    // Side 1 uses slots 0-7, side 2 slots 8-15, each from its end-1 corner to its end-2 corner as on the
    // flat plate (side 2 walks its pieces backwards, end 2 first, but each edge takes its slots by the
    // ends of the piece).
    for (int side = 1; side <= 2; ++side) {
      const Runs r = Side_Runs(s, side);
      const int b = side == 1 ? 0 : 8;
      auto at = [&](int k) { return b + k; };
      if (r.first > 0) {
        Slot_Set(at(0), C);
        Slot_Set(at(1), N);
        Slot_Set(at(2), N);
      } else {
        Slot_Set(at(2), C);
      }
      Slot_Set(at(3), N);
      Slot_Set(at(4), N);
      if (r.last > 0) {
        Slot_Set(at(5), N);
        Slot_Set(at(6), N);
        Slot_Set(at(7), C);
      } else {
        Slot_Set(at(5), C);
      }
    }
    return;
  }
  for (int i : {0, 1, 2, 3, 4, 8, 9, 10, 11, 12}) Slot_Set(i, N);
  if (!s.Close) {
    for (int i : {5, 6, 7, 13, 14, 15}) Slot_Set(i, N);
    return;
  }
  if (s.C2 > 0) {
    Slot_Set(5, N), Slot_Set(6, N), Slot_Set(7, Tuma_Cut_Corner);
  } else {
    Slot_Set(5, Tuma_Cut_Slope), Slot_Set(6, N), Slot_Set(7, N);
  }
  if (s.C4 > 0) {
    Slot_Set(13, N), Slot_Set(14, N), Slot_Set(15, Tuma_Cut_Corner);
  } else {
    Slot_Set(13, Tuma_Cut_Slope), Slot_Set(14, N), Slot_Set(15, N);
  }
}

// One edge of the plate's body in outline order.
struct Edge {
  enum class Kind { Seam, Arc1, Arc2 } kind = Kind::Seam;
  Piece piece;
  int s1 = 0, s2 = 0;                    // cut slots; -1 for the literal words below
  std::string w1, w2;                    // the words of an edge that takes no slot
};

// The edges of one side in outline order: side 1 from end 1 to end 2, side 2 from end 2 back to end 1
// with every move negated.
std::vector<Edge> Side_Edges(const Size_View& sz, const Sizes& s, int side, int16_t p, bool sloped) {
  std::vector<Edge> v;
  const double F = side == 1 ? s.F1 : s.F2;
  const Runs r = Side_Runs(s, side);
  auto P = [&](int n) { return Piece_Of(sz, side, p, n, sloped); };
  auto neg = [](Piece q) {
    // Run backwards, an arc starts at its old end: its centre from there.
    q.cx -= q.dx;
    q.cy -= q.dy;
    q.dx = -q.dx;
    q.dy = -q.dy;
    return q;
  };
  if (F == 0 && !sloped) {
    const std::string corner = s.Close ? Tuma_Cut_Corner : Tuma_Cut_None;
    Edge e;
    e.piece = {0, side == 1 ? s.Lb : -s.Lb, 0, 0, s.Lb};
    e.s1 = e.s2 = -1;
    e.w1 = side == 1 ? Tuma_Cut_None : corner;
    e.w2 = side == 1 ? corner : Tuma_Cut_None;
    v.push_back(e);
    return v;
  }
  if (side == 1) {
    if (r.first > 0) v.push_back({Edge::Kind::Seam, P(2), 0, 1, {}, {}});
    if (F > 0) {
      v.push_back({Edge::Kind::Arc1, P(3), 2, 3, {}, {}});
      v.push_back({Edge::Kind::Arc2, P(4), 4, 5, {}, {}});
    } else {
      v.push_back({Edge::Kind::Seam, Sum(P(3), P(4)), 2, 5, {}, {}});
    }
    if (r.last > 0) v.push_back({Edge::Kind::Seam, P(5), 6, 7, {}, {}});
    return v;
  }
  if (r.last > 0) v.push_back({Edge::Kind::Seam, neg(P(5)), 15, 14, {}, {}});
  if (F > 0) {
    v.push_back({Edge::Kind::Arc2, neg(P(4)), 13, 12, {}, {}});
    v.push_back({Edge::Kind::Arc1, neg(P(3)), 11, 10, {}, {}});
  } else {
    v.push_back({Edge::Kind::Seam, neg(Sum(P(4), P(3))), 13, 10, {}, {}});
  }
  if (r.first > 0) v.push_back({Edge::Kind::Seam, neg(P(2)), 9, 8, {}, {}});
  return v;
}

// The centre of an arc edge relative to its start; side 1 and side 2 mirror each other through the
// outline's direction.
void Arc_Centre(const Edge& e, int side, double& cx, double& cy) {
  if (e.piece.centred) {
    cx = e.piece.cx;
    cy = e.piece.cy;
    return;
  }
  const bool first = e.kind == Edge::Kind::Arc1;
  if ((side == 1) == first) {
    cx = -e.piece.R;
    cy = 0;
  } else {
    cx = e.piece.R - std::fabs(e.piece.dx);
    cy = e.piece.dy;
  }
}
std::string Arc_Dir(const Edge& e) { return e.kind == Edge::Kind::Arc1 ? "2" : "3"; }

// The edges of one side on the outline from the plate point (x, y), which is left where the side ends;
// each seam element is handed to the joins as drawn.
void Outline_Side(const std::vector<Edge>& edges, int side, Seam_Joins& joins, double& x, double& y) {
  for (const Edge& e : edges) {
    const std::size_t at = static_cast<std::size_t>(Outline_Cnt);
    if (e.kind == Edge::Kind::Seam) {
      const std::string &cs = e.s1 < 0 ? e.w1 : Slot(e.s1), &ce = e.s2 < 0 ? e.w2 : Slot(e.s2);
      Haze_Edge(e.piece.dx, e.piece.dy, cs, ce, Seam_Single, e.piece.length);
      joins.Straight(at, x, y, e.piece.dx, e.piece.dy, cs, ce);
      x += e.piece.dx, y += e.piece.dy;
      continue;
    }
    double cx = 0, cy = 0;
    Arc_Centre(e, side, cx, cy);
    const double a = e.piece.angle;
    double a1 = 0, a2 = 0;
    if (side == 1) {
      a1 = e.kind == Edge::Kind::Arc1 ? 0 : a + 180;
      a2 = e.kind == Edge::Kind::Arc1 ? a : 180;
    } else {
      a1 = e.kind == Edge::Kind::Arc2 ? 360 : 180 - a;
      a2 = e.kind == Edge::Kind::Arc2 ? 360 - a : 180;
    }
    Haze_Arc(cx, cy, e.piece.dx, e.piece.dy, Slot(e.s1), Slot(e.s2), Arc_Dir(e), a1, a2);
    // The tangents at the arc's ends, square to its radii, the way it is drawn: counter-clockwise ("2")
    // or clockwise.
    const double ex = e.piece.dx - cx, ey = e.piece.dy - cy;
    const double r1 = std::hypot(cx, cy), r2 = std::hypot(ex, ey);
    const double turn = Arc_Dir(e) == "2" ? 1 : -1;
    if (r1 > 0 && r2 > 0) {
      joins.Element(at, x, y, turn * cy / r1, -turn * cx / r1, Slot(e.s1), x + e.piece.dx, y + e.piece.dy,
                    -turn * ey / r2, turn * ex / r2, Slot(e.s2), true);
    } else {
      joins.Break();
    }
    x += e.piece.dx, y += e.piece.dy;
  }
}

void Kei_Side(const std::vector<Edge>& edges, int side) {
  for (const Edge& e : edges) {
    if (e.kind == Edge::Kind::Seam) {
      Kei_Move(e.piece.dx, e.piece.dy);
      continue;
    }
    double cx = 0, cy = 0;
    Arc_Centre(e, side, cx, cy);
    Arc_Edge(cx, cy, e.piece.dx, e.piece.dy, Arc_Dir(e));
  }
}

// The plate's flat area in m²: the polygon of the chords, the second arcs' segments added (they bulge
// away from the plate), the first arcs' taken off (they bulge into it), the collars added.
double Area_Of(const Sizes& s, const std::vector<Edge>& e1, const std::vector<Edge>& e2, double St1, double St2) {
  std::vector<double> dx{0}, dy{0};
  auto add = [&](double x, double y) {
    dx.push_back(x);
    dy.push_back(y);
  };
  for (const Edge& e : e1) add(e.piece.dx, e.piece.dy);
  add(s.W2, 0);
  for (const Edge& e : e2) add(e.piece.dx, e.piece.dy);
  add(-s.W1, 0);
  double area = Polygon_Area(dy, dx, static_cast<int16_t>(dx.size() - 1)) / 1000000;
  for (const auto* side : {&e1, &e2}) {
    for (const Edge& e : *side) {
      if (e.kind == Edge::Kind::Seam || !(e.piece.R > 0)) continue;
      const double seg =
          Round_Off(Segment_Area(e.piece.R, e.piece.angle, std::fabs(e.piece.dx), std::fabs(e.piece.dy)) / 1000000,
                    -5);
      area += e.kind == Edge::Kind::Arc2 ? seg : -seg;
    }
  }
  return area + (s.W2 * St2 + s.W1 * St1) / 1000000;
}

// ---- Ribs.

// The rib lines of a plate from its side records (points in fields 0, 1, offsets in fields 2, 3): each
// rib starts where the previous one ended, so the pen zig-zags across the plate.
template <typename Rec>
void Rib_Lines(const std::vector<Rec>& a, const std::vector<Rec>& b, int16_t count) {
  for (int n = 1; n <= count; ++n) {
    const Rec& A_ = a[U(n)];
    const Rec& B_ = b[U(n)];
    if (n % 2 == 1) {
      Rib_Move(A_[2], A_[3]);
      Rib_Line(B_[0] - A_[0], B_[1] - A_[1]);
    } else {
      Rib_Move(B_[2], B_[3]);
      Rib_Line(A_[0] - B_[0], A_[1] - B_[1]);
    }
  }
}

double Round3(double v) { return Round_Off(v, -3); }

// The side plates' rib ends: each rib lies across its side plate at its developed length from end 1, on
// both long edges (the left one leans by the top rise, the right one by the bottom rise).
void Side_Plate_Ribs(int16_t count, double H1, double Vt, double Vb, double Ls1, double Ls2) {
  const int last = count;
  const std::size_t size = U(std::max<int>(count, HopRRib_Max) + 1);
  for (int side = 1; side <= 2; ++side) {
    HopRRib_Table& t1 = side == 1 ? HopRRibL_Pt1 : HopRRibR_Pt1;
    HopRRib_Table& t2 = side == 1 ? HopRRibL_Pt2 : HopRRibR_Pt2;
    t1.assign(size, TumaRib_Rec{});
    t2.assign(size, TumaRib_Rec{});
    const std::vector<HopR_RibFlat_Rec>& f = side == 1 ? HopR_RibFlat1 : HopR_RibFlat2;
    const double Ls = side == 1 ? Ls1 : Ls2;
    for (int i = 1; i <= last; ++i) {
      const double y = f[U(i)][7];
      const double k = Ls > 0 ? y / Ls : 0;
      t1[U(i)].X = -Vt * k;
      t1[U(i)].Y = y;
      t2[U(i)].X = H1 - Vb * k;
      t2[U(i)].Y = y;
      for (HopRRib_Table* t : {&t1, &t2}) {
        TumaRib_Rec& r = (*t)[U(i)];
        const TumaRib_Rec prev = i == 1 ? TumaRib_Rec{} : (*t)[U(i - 1)];
        r.dX = r.X - prev.X;
        r.dY = r.Y - prev.Y;
      }
    }
  }
}

}  // namespace hopper_r

// ---- Piece builders.

namespace {

using namespace hopper_r;

void Builder(int16_t p, double W1, double F1, double F2, const std::vector<Strip_Step>& steps, std::size_t N) {
  Run_Strip(p, steps, N);
  Dev_Pass(1, p, W1, F1 > 0);
  Dev_Pass(2, p, W1, F2 > 0);
}

}  // namespace

void Tenkai_HopperR_Tri_C3(int16_t p, double W1, double, double F1, double F2, double, double C2, double,
                           double C4) {
  const Strip_Step s6 = C2 == 0 && C4 > 0 ? Strip_Step{B(5), 4, 4} : Strip_Step{A(5), 4, 4};
  Builder(p, W1, F1, F2,
          {{B(2), 2, 1}, {A(3), 2, 2}, {B(3), 3, 2}, {A(4), 3, 3}, {B(4), 4, 3}, s6, {B(5), 5, 4}},
          U(By_Runs(C2, C4, 7, 6, 5)));
}

void Tenkai_HopperR_Tri_None(int16_t p, double W1, double, double F1, double F2, double, double C2, double,
                             double C4) {
  const Strip_Step s5 = C2 > 0 && C4 == 0 ? Strip_Step{A(5), 4, 4} : Strip_Step{B(5), 4, 4};
  Builder(p, W1, F1, F2, {{B(3), 2, 1}, {A(3), 2, 3}, {B(4), 3, 3}, {A(4), 3, 4}, s5, {A(5), 4, 5}},
          U(By_Runs(C2, C4, 6, 5, 4)));
}

void Tenkai_HopperR_Tri_C1(int16_t p, double W1, double, double F1, double F2, double, double C2, double,
                           double C4) {
  const Strip_Step s6 = C2 > 0 && C4 == 0 ? Strip_Step{A(5), 4, 4} : Strip_Step{B(5), 4, 4};
  Builder(p, W1, F1, F2,
          {{A(2), 1, 2}, {B(3), 2, 2}, {A(3), 2, 3}, {B(4), 3, 3}, {A(4), 3, 4}, s6, {A(5), 4, 5}},
          U(By_Runs(C2, C4, 7, 6, 5)));
}

void Tenkai_HopperR_Tri_C1C3(int16_t p, double W1, double, double F1, double F2, double, double C2, double,
                             double C4) {
  const Strip_Step s7 = C2 > 0 && C4 == 0 ? Strip_Step{A(5), 4, 4} : Strip_Step{B(5), 4, 4};
  Builder(p, W1, F1, F2,
          {{B(2), 1, 1}, {A(2), 1, 2}, {B(3), 2, 2}, {A(3), 2, 3}, {B(4), 3, 3}, {A(4), 3, 4}, s7, {A(5), 4, 5}},
          U(By_Runs(C2, C4, 8, 7, 6)));
}

void Tenkai_HopperR_Tri_Straight(int16_t p, double W1, double, double F1, double F2, double C1, double C2,
                                 double C3, double C4) {
  // The swinging side's runs choose where the strip starts and how far it goes.
  double first = 0, last = 0;
  bool swing = false;
  if (F1 == 0 && F2 > 0) {
    first = C3, last = C4, swing = true;
  } else if (F1 > 0 && F2 == 0) {
    first = C1, last = C2, swing = true;
  }
  int N = 0, S = 0;
  if (swing && first >= 0 && last >= 0) {
    if (first > 0 && last > 0) {
      N = 8, S = 1;
    } else if (first > 0) {
      N = 6, S = 1;
    } else if (last > 0) {
      N = 6, S = 2;
    } else {
      N = 4, S = 2;
    }
  }
  std::vector<Strip_Step> steps;
  for (int k = 0; 2 * k < N; ++k) {
    steps.push_back({B(S + k + 1), S + k, S + k});
    steps.push_back({A(S + k + 1), S + k, S + k + 1});
  }
  Run_Strip(p, steps, U(N));
  for (int side = 1; side <= 2; ++side) {
    const double F = side == 1 ? F1 : F2;
    if (F < 0) continue;
    Dev_Pass(side, p, W1, F > 0);
  }
}

// ---- Ribs.

void Rib_HopperR_Flat(const Size_View& sz, int16_t count) {
  using namespace hopper_r;
  const double F[3] = {0, sz.F1, sz.F2};
  for (int side = 1; side <= 2; ++side) {
    const HopR_Plan& plan = side == 1 ? HopR_Plan1 : HopR_Plan2;
    std::vector<HopR_RibFlat_Rec>& out = side == 1 ? HopR_RibFlat1 : HopR_RibFlat2;
    out.assign(U(count) + 1, HopR_RibFlat_Rec{});
    for (int i = 1; i <= count; ++i) {
      const double y = HopR_RibPos[U(i)];
      int k = 2;
      while (k < 5 && !(plan[U(k)][8] >= y)) ++k;
      const HopR_PlanPiece& q = plan[U(k)];
      const HopR_PlanPiece& prev = plan[U(k - 1)];
      HopR_RibFlat_Rec& r = out[U(i)];
      double x = q[7], along = y - prev[8], phi = 0;
      r[4] = q[8] - y;
      if (F[side] > 0 && (k == 3 || k == 4)) {
        const double R = q[5];
        if (k == 3) {
          phi = Asin_Deg(y - prev[8], R);
          x = side == 1 ? prev[7] + Mul_Cos(R, phi) - R : prev[7] + R - Mul_Cos(R, phi);
          r[4] = q[6] - Arc_Len(R, phi);
          along = Arc_Len(R, phi);
        } else {
          phi = Asin_Deg(q[8] - y, R);
          x = side == 1 ? q[7] + R - Mul_Cos(R, phi) : q[7] + Mul_Cos(R, phi) - R;
          r[4] = Arc_Len(R, phi);
          along = q[6] - r[4];
        }
      }
      r[0] = x;
      r[1] = y;
      r[5] = phi;
      // Along the side's plan curve; a side without offset runs along the axis.
      r[7] = F[side] > 0 ? prev[9] + along : y;
      const HopR_RibFlat_Rec before = i == 1 ? HopR_RibFlat_Rec{} : out[U(i - 1)];
      r[2] = r[0] - before[0];
      r[3] = r[1] - before[1];
      r[6] = r[7] - before[7];
    }
  }
}

void Rib_HopperR_Slope(int16_t side, int16_t count, double top_slope, double bottom_slope) {
  const std::vector<HopR_RibFlat_Rec>& f = side == 1 ? HopR_RibFlat1 : HopR_RibFlat2;
  for (int plate = 1; plate <= 2; ++plate) {
    std::vector<HopR_RibRise_Rec>& out = HopR_RibRise[static_cast<std::size_t>((side - 1) * 2 + plate - 1)];
    out.assign(static_cast<std::size_t>(count) + 1, HopR_RibRise_Rec{});
    const double alpha = plate == 1 ? top_slope : bottom_slope;
    double sum = 0;
    for (int i = 1; i <= count; ++i) {
      const double step = f[static_cast<std::size_t>(i)][6];
      const double rise = Mul_Tan(step, alpha);
      HopR_RibRise_Rec& r = out[static_cast<std::size_t>(i)];
      r[6] = std::sqrt(step * step + rise * rise);
      sum += r[6];
      r[7] = sum;
    }
  }
}

void Rib_HopperR_Dev(const Size_View& sz, int16_t plate, int16_t count, double) {
  using namespace hopper_r;
  const double W1 = sz.W1;
  const double F[3] = {0, sz.F1, sz.F2};
  for (int side = 1; side <= 2; ++side) {
    const std::vector<HopR_RibRise_Rec>& rise = HopR_RibRise[U((side - 1) * 2 + plate - 1)];
    std::vector<HopR_RibDev_Rec>& out = side == 1 ? HopR_RibDev1 : HopR_RibDev2;
    out.assign(U(count) + 1, HopR_RibDev_Rec{});
    const double x0 = side == 1 ? 0 : W1;
    for (int i = 1; i <= count; ++i) {
      HopR_RibDev_Rec& r = out[U(i)];
      r[5] = rise[U(i)][6];
      r[6] = rise[U(i)][7];
      const double d = Round3(r[6]);
      int k = 2;
      while (k < 5 && !(Round3(Dev(side, plate, k)[15]) >= d)) ++k;
      const HopR_DevPiece& q = Dev(side, plate, k);
      const HopR_DevPiece& prev = Dev(side, plate, k - 1);
      double x = 0, y = 0;
      if (k == 2) {
        const double a = Atn_Deg(q[7] - x0, q[8]);
        x = x0 + Mul_Sin(d, a);
        y = Mul_Cos(d, std::fabs(a));
      } else if ((k == 3 || k == 4) && F[side] > 0) {
        // Along the arc from its start corner about its centre, turning as the arc does.
        const double R = q[11];
        const double turn = (d - prev[15]) / R * ((side == 1) == (k == 3) ? 1 : -1);
        const double cx = prev[7] + q[17], cy = prev[8] + q[18];
        const double sx = prev[7] - cx, sy = prev[8] - cy;
        x = cx + sx * std::cos(turn) - sy * std::sin(turn);
        y = cy + sx * std::sin(turn) + sy * std::cos(turn);
      } else if (k == 3 || k == 4) {
        const double e = d - prev[15];
        const double a = Atn_Deg(q[9], q[10]);
        x = prev[7] + Mul_Sin(e, a);
        y = prev[8] + Mul_Cos(e, std::fabs(a));
      } else {
        const double e = q[15] - d;
        const double a = Atn_Deg(q[9], q[10]);
        x = q[7] - Mul_Sin(e, a);
        y = q[8] - Mul_Cos(e, a);
      }
      r[0] = x;
      r[1] = y;
      const HopR_RibDev_Rec before = i == 1 ? HopR_RibDev_Rec{} : out[U(i - 1)];
      r[2] = i == 1 ? x : x - before[0];
      r[3] = i == 1 ? y : y - before[1];
    }
  }
}

// ---- The development.

void Tenkai_HopperR(const Size_View& sz, double Rs1Given, double C1Given, const double& Rs2Given, double C3Given) {
  using namespace hopper_r;
  // The swings' arcs run to tens of metres of radius over a few degrees: drawn at rounded radii and
  // angles they end tenths of a millimetre off their corners, so they are drawn through their points.
  const Arcs_Through through;
  Tenkai_ItemSetup(sz);
  Piece_SetuEnds_Clear();
  Sizes s;
  s.W1 = sz.W1;
  s.W2 = sz.W2;
  s.F1 = sz.F1;
  s.F2 = sz.F2;
  s.L1 = sz.L1;
  const double R1 = sz.R1, R3 = sz.R3, C1 = sz.C1, C2 = sz.C2, C3 = sz.C3, C4 = sz.C4;
  const double Ang1 = sz.SitaR1, Ang2 = sz.SitaR3;
  s.Vt = sz.Tenchi_Top;
  s.Vb = sz.Tenchi_Bottom;
  s.Close = Development_Joint(2) == Stored_Close;
  // A side swung inwards has no reverse curve the plates could follow: refuse it rather than leave it out.
  if (s.F1 < 0 || s.F2 < 0) {
    throw Tenkai_Error(Tenkai_Msg::HopperR_Offsets, Development_Item().shape, s.F1, s.F2);
  }

  // The straight collars of the two ends; another shape keeps the last call's. They are the straight
  // lengths of the very ends whose connection edges the plate draws (Setu_No1, Setu_No2), which stand
  // their tabs, ears included, on those same lengths: the plate closes because the two are one value.
  const std::string& shape = Development_Item().shape;
  const bool branch = shape == "２又_R-S" || shape == "２又_KR-S" || shape == "２又_S-S" || shape == "３又";
  if (shape == "ﾎｯﾊﾟｰR") {
    Tyoku_Len1 = TyokuSun_W1, Tyoku_Len2 = TyokuSun_W2, Setu_No1 = 1, Setu_No2 = 2;
  } else if (branch) {
    Tyoku_Len1 = TyokuSun_W1, Tyoku_Len2 = TyokuSun_W3, Setu_No1 = 1, Setu_No2 = 3;
  }
  const double St1 = Tyoku_Len1, St2 = Tyoku_Len2;
  s.Lb = s.L1 - St1 - St2;
  s.C1 = C1 > St1 ? C1 - St1 : 0;
  s.C2 = C2 > St2 ? C2 - St2 : 0;
  s.C3 = C3 > St1 ? C3 - St1 : 0;
  s.C4 = C4 > St2 ? C4 - St2 : 0;

  // The elbow before a branch body hands over the run at end 1 it ends with, to the side its sizes laid
  // beside the elbow: the part's working side, which a rising ２又_R-S turns away from the item's. Handed
  // by the item's side, the far side took the elbow's run and bent its S on its own radius over it.
  const bool tate3 = Muki_Tate == "横" || Muki_Tate == "立上げ" || Muki_Tate == "立下げ";
  if (shape == "２又_R-S") {
    if (Muki_LR == "左" && tate3) s.C1 = C1Given - St1;
    if (Muki_LR == "右" && tate3) s.C3 = C3Given - St1;
  } else if (shape == "２又_KR-S") {
    if (Muki_LR2 == "左") s.C1 = C1Given;
    if (Muki_LR2 == "右") s.C3 = C3Given;
  } else if (shape == "３又") {
    s.C1 = C1Given;
    s.C3 = C3Given;
  }

  // A run shorter than the collar at end 1 would start the curve inside the collar: no outline closes.
  if (s.C1 < 0 || s.C3 < 0) {
    throw Tenkai_Error(Tenkai_Msg::HopperR_Collar, shape, s.C1 < 0 ? s.C1 : s.C3);
  }

  // The reverse curves: a side without a straight run at end 1 starts its first arc where the collar ends.
  const double A1 = s.Lb - s.C1 - s.C2, A2 = s.Lb - s.C3 - s.C4;
  // A branch's body keeps its radius: the slots of the angles hold the branch's own bend angles, not
  // the side's, and its check holds the radius to the run from the collar.
  auto first_radius = [&](double F, double Crun, double R, double angle, double A) {
    if (!(F > 0) || Crun < 0) return 0.0;
    if (Crun > 0 || branch) return R;
    const double k = Mul_Sin(R, angle) - St1;
    return Arc_R(Div_Tan(k, Atn_Deg(A, F)), k);
  };
  s.Rs1 = first_radius(s.F1, s.C1, R1, Ang1, A1);
  s.Rs2 = first_radius(s.F2, s.C3, R3, Ang2, A2);
  if (shape == "２又_R-S") {
    if (Muki_LR == "左" && Muki_Tate == "横") s.Rs1 = Rs1Given;
    if (Muki_LR == "右" && Muki_Tate == "横") s.Rs2 = Rs2Given;
  } else if (shape == "２又_KR-S" || shape == "２又_S-S") {
    if (Muki_LR == "左") s.Rs1 = Rs1Given;
    if (Muki_LR == "右") s.Rs2 = Rs2Given;
  } else if (shape == "３又") {
    s.Rs1 = Rs1Given;
    s.Rs2 = Rs2Given;
  }
  double again = 0;
  if (s.F1 > 0) {
    Bend_Straight(A1, s.F1, s.Rs1, s.Rb1, s.θ1, again);
    s.Rb1 = Round_Off(s.Rb1, -3);
  }
  if (s.F2 > 0) {
    Bend_Straight(A2, s.F2, s.Rs2, s.Rb2, s.θ2, again);
    s.Rb2 = Round_Off(s.Rb2, -3);
  }

  // Plans; a side without offset takes the other side's lengths along the axis, so the corners pair up.
  HopR_Plan1 = {};
  HopR_Plan2 = {};
  HopR_Piece1 = {};
  HopR_Piece2 = {};
  HopR_Plan2[1][0] = s.W1;
  for (int side = 1; side <= 2; ++side) {
    HopR_Plan& plan = side == 1 ? HopR_Plan1 : HopR_Plan2;
    const bool swings = (side == 1 ? s.F1 : s.F2) > 0;
    const int from = swings ? side : 3 - side;
    const double run1 = from == 1 ? s.C1 : s.C3, run2 = from == 1 ? s.C2 : s.C4;
    const double Rs = from == 1 ? s.Rs1 : s.Rs2, Rb = from == 1 ? s.Rb1 : s.Rb2, θ = from == 1 ? s.θ1 : s.θ2;
    Plan_Straight(plan[2], run1);
    if (swings) {
      Plan_Arc(plan[3], side, Rs, θ);
      Plan_Arc(plan[4], side, Rb, θ);
    } else {
      Plan_Straight(plan[3], Mul_Sin(Rs, θ));
      Plan_Straight(plan[4], Mul_Sin(Rb, θ));
    }
    Plan_Straight(plan[5], run2);
    Plan_Sums(plan);
  }
  const double Ls1 = HopR_Plan1[5][9], Ls2 = HopR_Plan2[5][9];

  // Developed pieces of each sloped plate: the rise spread evenly over each side's chords. A flat plate is
  // cut from its plan, so it is not triangulated: its strip would only repeat the plan.
  for (int16_t p = 1; p <= 2; ++p) {
    const double V = s.Rise(p);
    if (V == 0) continue;
    for (int side = 1; side <= 2; ++side) {
      const HopR_Plan& plan = side == 1 ? HopR_Plan1 : HopR_Plan2;
      const double alpha = Atn_Deg(std::fabs(V), plan[5][10]);
      double height = 0;
      for (int n = 1; n <= 5; ++n) {
        HopR_DevPiece& d = Dev(side, p, n);
        d[0] = plan[U(n)][7];
        d[1] = plan[U(n)][8];
        d[2] = plan[U(n)][2];
        d[3] = Mul_Tan(d[2], alpha);
        height += d[3];
        d[4] = height;
        d[5] = std::sqrt(d[2] * d[2] + d[3] * d[3]);
        if (side == 1) d[16] = plan[U(n)][10];
      }
    }
    if (s.F1 > 0 && s.F2 != 0) {
      auto* builder = s.C1 == 0 ? (s.C3 > 0 ? Tenkai_HopperR_Tri_C3 : Tenkai_HopperR_Tri_None)
                                : (s.C3 == 0 ? Tenkai_HopperR_Tri_C1 : Tenkai_HopperR_Tri_C1C3);
      builder(p, s.W1, s.W2, s.F1, s.F2, s.C1, s.C2, s.C3, s.C4);
    } else {
      Tenkai_HopperR_Tri_Straight(p, s.W1, s.W2, s.F1, s.F2, s.C1, s.C2, s.C3, s.C4);
    }
  }

  // Ribs: count and positions, their points on the plan and their true steps on the sloped plates.
  int16_t ribs = 0;
  const bool rib_on = Rib_Ari == -1;
  if (rib_on) {
    Rib_Pitch_Set(s.Lb);
    ribs = Rib_Pitch_Count > 0 ? Rib_Pitch_Count : 0;
    HopR_RibPos.assign(static_cast<std::size_t>(ribs) + 1, 0);
    for (int i = 1; i <= ribs; ++i) {
      HopR_RibPos[U(i)] = i == 1 ? std::nearbyint(Rib_Pitch_Margin) : HopR_RibPos[U(i - 1)] + 300;
    }
    HopR_RibFlat1.clear();
    HopR_RibFlat2.clear();
    Rib_HopperR_Flat(sz, ribs);
    for (auto& r : HopR_RibRise) r.clear();
    Rib_HopperR_Slope(1, ribs, Atn_Deg(std::fabs(s.Vt), Ls1), Atn_Deg(std::fabs(s.Vb), Ls1));
    Rib_HopperR_Slope(2, ribs, Atn_Deg(std::fabs(s.Vt), Ls2), Atn_Deg(std::fabs(s.Vb), Ls2));
  }

  for (int16_t p = 1; p <= 2; ++p) {
    const bool sloped = s.Rise(p) != 0;
    Cut_Slots_Clear();
    Plate_Cuts(s, sloped);
    const std::vector<Edge> e1 = Side_Edges(sz, s, 1, p, sloped);
    const std::vector<Edge> e2 = Side_Edges(sz, s, 2, p, sloped);

    // End 2 runs from where side 1 ends to where side 2 starts back: on the plan square across the body,
    // on a sloped plate between the laid corners, which lean and stand a little nearer or farther apart
    // than W2 (drawn square, the plate missed its start by up to half a millimetre).
    double end2_x = s.W2, end2_y = 0;
    if (sloped) {
      end2_x = s.W1, end2_y = 0;
      for (const auto* side : {&e1, &e2})
        for (const Edge& e : *side) end2_x -= e.piece.dx, end2_y -= e.piece.dy;
    }
    const double end2_length = std::hypot(end2_x, end2_y);
    const double end2_angle = 90 + std::atan2(end2_y, end2_x) * 180 / PI;
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start});
    Kaikou_Outline(p, HazeSiro_S, 0, p, 1, 0);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Start_Point, s.F1, 0});
    // A sloped plate's arcs are fitted through their laid corners: they meet the straights and each
    // other at a kink (tens of degrees beside a small plan radius on a steep rise), where the seam line
    // one element ends on is not the one the next starts on, and drawn each from where the last ended the
    // plate missed its start by the allowance times the kink. The seam lines are joined there, or cut
    // where they cross at a kink towards the seam; a plate that closes without them (a flat plate's arcs
    // meet tangentially) is drawn as before.
    Seam_Joins joins(static_cast<std::size_t>(Outline_Cnt) - 3);
    joins.Cut_At_Crossings();
    double x = 0, y = 0;
    Edge_Angle1 = Edge_Angle2 = 180;
    Outline_Side(e1, 1, joins, x, y);
    // The words of the end-2 corners, then of the end-1 corners: each corner's cut comes from the edge
    // that meets it.
    const Runs r1 = Side_Runs(s, 1), r2 = Side_Runs(s, 2);
    Setu_Angle1 = Setu_Angle2 = 0;
    Setu_Cut1 = Slot(r1.last > 0 ? 7 : 5);
    Setu_Cut2 = Slot(r2.last > 0 ? 15 : 13);
    if (!s.Close) {
      Setu_Edge(end2_angle, Setu_No2, Seam_Single, Setu_Angle1, Setu_Angle2, Setu_Cut1, Setu_Cut2, end2_length);
    } else {
      Edge_Flag = 3072;
      Haze_Edge(end2_x, end2_y, Tuma_Cut_Corner, Tuma_Cut_Corner, Seam_Single, end2_length);
      Edge_Flag = 0;
    }
    joins.Break();
    x += end2_x, y += end2_y;
    Outline_Side(e2, 2, joins, x, y);
    Setu_Angle1 = Setu_Angle2 = 0;
    Setu_Cut1 = Slot(r2.first > 0 ? 8 : 10);
    Setu_Cut2 = Slot(r1.first > 0 ? 0 : 2);
    Setu_Edge(270, Setu_No1, Seam_Single, Setu_Angle1, Setu_Angle2, Setu_Cut1, Setu_Cut2, s.W1);
    joins.Put();
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

    Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, sloped ? s.F1 : HazeSiro_S + s.F1, 0});
    Kei_Side(e1, 1);
    {
      // The collar's line stands St2 beyond end 2, square to it.
      const double ox = -end2_y / end2_length * St2, oy = end2_x / end2_length * St2;
      Kei_Move(end2_x, end2_y), Kei_Line(-end2_x, -end2_y), Kei_Move(ox, oy), Kei_Move(end2_x, end2_y);
      Kei_Move(-ox, -oy);
    }
    Kei_Side(e2, 2);
    Kei_Move(-s.W1, 0), Kei_Line(s.W1, 0), Kei_Move(0, -St1), Kei_Move(-s.W1, 0), Kei_Move(0, St1);
    Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
    Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start});
    if (rib_on) {
      Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, sloped ? s.F1 : HazeSiro_S + s.F1, 0});
      if (sloped) {
        HopR_RibDev1.clear();
        HopR_RibDev2.clear();
        Rib_HopperR_Dev(sz, p, ribs, s.Rise(p));
        Rib_Lines(HopR_RibDev1, HopR_RibDev2, ribs);
      } else {
        Rib_Lines(HopR_RibFlat1, HopR_RibFlat2, ribs);
      }
    }
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
    Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});
    Plate_Area(p) = Area_Of(s, e1, e2, St1, St2);
  }

  // Side plates: the two curved walls, or one strip wrapped round from end 1 of side 1 over end 2 to
  // end 1 of side 2.
  const int16_t kind = shape == "ﾎｯﾊﾟｰR" ? 1 : shape == "３又" ? 4 : Muki_LR == "左" ? 2 : Muki_LR == "右" ? 3 : 0;
  if (rib_on) Side_Plate_Ribs(ribs, sz.H1, s.Vt, s.Vb, Ls1, Ls2);
  if (!s.Close) {
    TumaIta_HopperR(sz, "Hidari", kind, Ls1, St1, St2, Setu_No1, Setu_No2, ribs);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    TumaIta_HopperR(sz, "Migi", kind, Ls2, St1, St2, Setu_No1, Setu_No2, ribs);
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
    Making_HopperR(sz);
    return;
  }
  const double total = Ls1 + s.W2 + Ls2;
  int16_t type = TumaIta_Bunkatu;
  if (type == 0) {
    if (total <= TumaHago_Set.ﾂﾏ板長さ_1枚取) {
      type = 1;
    } else if (total <= TumaHago_Set.ﾂﾏ板長さ_2枚取) {
      type = static_cast<int16_t>(TumaHago_Set.繋ぎ種類_2枚取 + 1);
    } else {
      type = 4;
    }
    TumaIta_Bunkatu = type;
  }
  using Strip_Proc = void (*)(const Size_View&, const std::string&, int16_t, double, double, double, double, int16_t, int16_t, int16_t);
  Strip_Proc strip = type == 1   ? TumaIta_HopperR_1Mai
                     : type == 2 ? TumaIta_HopperR_2Mai_Corner
                     : type == 3 ? TumaIta_HopperR_2Mai_Center
                     : type == 4 ? TumaIta_HopperR_3Mai
                                 : nullptr;
  if (strip != nullptr) {
    strip(sz, "0", 0, Ls1, Ls2, St1, St2, Setu_No1, Setu_No2, ribs);
    // Every split closes its pieces but the last; the last is closed here whatever the split.
    Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});
  }
  Making_HopperR_Guru(sz);
}

void Register_Tenkai_HopperR() {
  Register_Tenkai("Tenkai_HopperR", [](Tenkai_Args& a) { Tenkai_HopperR(a.Sizes, a.V[0], a.V[1], a.V[2], a.V[3]); });
}

void Reset_Tenkai_HopperR_State() {
  HopR_Plan1 = {};
  HopR_Plan2 = {};
  HopR_Piece1 = {};
  HopR_Piece2 = {};
  HopR_RibPos.clear();
  HopR_RibFlat1.clear();
  HopR_RibFlat2.clear();
  for (auto& r : HopR_RibRise) r.clear();
  HopR_RibDev1.clear();
  HopR_RibDev2.clear();
}

}  // namespace mrx6
