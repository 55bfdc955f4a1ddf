// The warped S plate of an S90 whose top or bottom rises: both sides climb by the rise along their own
// developed length, so the plate is laid out by triangulation. Points are set along side A and side B in
// three dimensions, joined by rungs and diagonals (straight stretches as quadrilaterals cut once, each
// bend as three fans about the middle of the outer arc and the ends of the inner arc), unfolded triangle
// by triangle from the end-1 corners, and arcs are fitted through the unfolded points of each curved run.
// Every unfolded step is the straight line in space between its two points, so that the straights and the
// fitted arcs of a side are as long as the side plate's edge, which is what lets the shop seam the rolled
// plate to its side plates.
#include <cmath>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/seam_joins.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/s90/area.h"
#include "mrx6/development/s90/s90.h"
#include "mrx6/development/s90/state.h"

namespace mrx6 {
namespace {

const std::string Seam_S = "ﾊｾﾞｼﾝｸﾞﾙ";
const std::string N = "カットなし", Slope = "ハゼ勾配カット", V = "ハゼ折り線Vノッチカット";

// The side a point belongs to, with its slope and the stretch being filled.
struct Side {
  S90_Stretch* now;
  double slope;
};

struct Builder {
  S90_Module& m;
  Side A, B;

  static S90_Point3& Last(const Side& s) { return s.now->Pt[static_cast<std::size_t>(s.now->N)]; }
  static S90_FlatPoint& Last_Flat(const Side& s) { return s.now->Fl[static_cast<std::size_t>(s.now->N)]; }

  // Opens the next stretch of a side at the point where the side stands.
  static void Next_Stretch(Side& s, S90_Stretch& next) {
    next.Pt[0] = Last(s);
    next.Fl[0] = Last_Flat(s);
    next.N = 0;
    s.now = &next;
  }

  // Adds the point (x, y) of side `s` whose segment has plan length `plan`, its partner the point where
  // side `p` stands; returns its element number. The unfolded point keeps the plan's turn: it lies on the
  // side of the line from the previous point to the partner that the point lies on in plan.
  int16_t Add(Side& s, const Side& p, double x, double y, double plan, bool level_with_partner = false) {
    const S90_Point3 prev = Last(s);
    const S90_FlatPoint prev_flat = Last_Flat(s);
    const S90_Point3& partner = Last(p);
    const S90_FlatPoint& partner_flat = Last_Flat(p);
    if (s.now->N >= 50) throw Tenkai_Error(Tenkai_Msg::List_Full, "S90_Point3");
    S90_Point3 q;
    q.X = x, q.Y = y;
    q.Plan = plan;
    q.Rise = q.Rise2 = Mul_Tan(plan, s.slope);
    q.Z = prev.Z + q.Rise;
    q.PlanSum = prev.PlanSum + plan;
    // The side's step is the straight line in space between its two points: laid with the length of the
    // side over it (the plan step stretched by the rise), a piece of an arc would come out as long as the
    // curve, and the arcs fitted through the unfolded points would run past the side plate's edge by what
    // the curve is longer than its chord.
    const double chord = std::hypot(x - prev.X, y - prev.Y);
    q.True = std::sqrt(chord * chord + q.Rise * q.Rise);
    q.PartnerPlan = std::hypot(x - partner.X, y - partner.Y);
    q.PartnerDz = level_with_partner ? 0 : q.Z - partner.Z;
    q.PartnerTrue = std::sqrt(q.PartnerPlan * q.PartnerPlan + q.PartnerDz * q.PartnerDz);

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Circle_Cross(q.True, prev_flat.X, prev_flat.Y, q.PartnerTrue, partner_flat.X, partner_flat.Y, x1, y1, x2, y2);
    const double turn = (partner.X - prev.X) * (y - prev.Y) - (partner.Y - prev.Y) * (x - prev.X);
    S90_FlatPoint f;
    f.X = turn > 0 ? x1 : x2;
    f.Y = turn > 0 ? y1 : y2;
    f.Dx = f.X - prev_flat.X, f.Dy = f.Y - prev_flat.Y;
    f.Step = std::hypot(f.Dx, f.Dy);
    f.Sum = prev_flat.Sum + f.Step;
    ++s.now->N;
    s.now->Pt[static_cast<std::size_t>(s.now->N)] = q;
    s.now->Fl[static_cast<std::size_t>(s.now->N)] = f;
    return s.now->N;
  }
};

// Arcs through the unfolded points of `t` from element `from` to `to` (either way), three at a time with
// a step of two.
void Fit(const S90_Stretch& t, int16_t from, int16_t to, S90_Fit_Set& set) {
  S90_Module& m = S90_M;
  m.S90_FitCnt = 0;
  const int16_t dir = to >= from ? 1 : -1;
  double sum = 0;
  for (int16_t i = from; dir * (to - i) >= 2; i = static_cast<int16_t>(i + 2 * dir)) {
    const S90_FlatPoint &p1 = t.Fl[static_cast<std::size_t>(i)], &p2 = t.Fl[static_cast<std::size_t>(i + dir)],
                        &p3 = t.Fl[static_cast<std::size_t>(i + 2 * dir)];
    double dxc = 0, dyc = 0, r = 0, chx = 0, chy = 0, angle = 0, start = 0, len = 0;
    Circle_3Points(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y, dxc, dyc, r, chx, chy, angle, start, len);
    if (m.S90_FitCnt >= 20) throw Tenkai_Error(Tenkai_Msg::List_Full, "S90_FitArc");
    ++m.S90_FitCnt;
    S90_FitArc& a = set.Arc[static_cast<std::size_t>(m.S90_FitCnt)];
    sum += len;
    // The centre as a plain vector from the first point (the toolbox hands its y the other way round).
    a = {dxc, -dyc, r, chx, chy, angle, len, sum, p1.X, p1.Y, p3.X, p3.Y, p2.X, p2.Y};
  }
  set.Cnt = m.S90_FitCnt;
}

void Lay_Out_Points(double plate) {
  S90_Module& m = S90_M;
  for (S90_Stretch* t : {&m.S90_A1, &m.S90_B1, &m.S90_A2, &m.S90_B2, &m.S90_A3, &m.S90_B3}) *t = S90_Stretch{};
  for (S90_Fit_Set* f : {&m.S90_Fit_A1, &m.S90_Fit_A2, &m.S90_Fit_A3, &m.S90_Fit_B1, &m.S90_Fit_B2, &m.S90_Fit_B3})
    *f = S90_Fit_Set{};

  // ---- Zones, divisions, steps and step angles.
  S90_Zones();
  m.S90_Div1A = S90_Part_Div(m.S90_Part1A), m.S90_Div1B = S90_Part_Div(m.S90_Part1B);
  m.S90_Div2A = S90_Part_Div(m.S90_Part2A), m.S90_Div2B = S90_Part_Div(m.S90_Part2B);
  m.S90_DivR1 = S90_Arc_Div(m.S90_Arc1), m.S90_DivR3 = S90_Arc_Div(m.S90_Arc3);
  m.S90_Step1A = m.S90_Part1A / m.S90_Div1A, m.S90_Step1B = m.S90_Part1B / m.S90_Div1B;
  m.S90_Step2A = m.S90_Part2A / m.S90_Div2A, m.S90_Step2B = m.S90_Part2B / m.S90_Div2B;
  m.S90_StepR1 = m.S90_Arc1 / m.S90_DivR1, m.S90_StepR3 = m.S90_Arc3 / m.S90_DivR3;
  m.S90_Deg1A = Arc_Deg(m.S90_Step1A, m.S90_Rad2), m.S90_Deg1B = Arc_Deg(m.S90_Step1B, m.S90_Rad2);
  m.S90_Deg2A = Arc_Deg(m.S90_Step2A, m.S90_Rad4), m.S90_Deg2B = Arc_Deg(m.S90_Step2B, m.S90_Rad4);
  // An inner arc of radius 0 has no steps to turn by.
  m.S90_DegR1 = m.S90_Rad1 > 0 ? Arc_Deg(m.S90_StepR1, m.S90_Rad1) : 0;
  m.S90_DegR3 = m.S90_Rad3 > 0 ? Arc_Deg(m.S90_StepR3, m.S90_Rad3) : 0;
  m.S90_SlopeA = plate == 1 ? m.S90_SlopeA_Top : m.S90_SlopeA_Bot;
  m.S90_SlopeB = plate == 1 ? m.S90_SlopeB_Top : m.S90_SlopeB_Bot;

  Builder b{m, {&m.S90_A1, m.S90_SlopeA}, {&m.S90_B1, m.S90_SlopeB}};
  Side &A = b.A, &B = b.B;
  // The seeds: the end-1 corners, in plan and unfolded alike.
  m.S90_A1.Fl[0] = {0, 0, 0, 0, 0, 0};
  m.S90_B1.Pt[0].X = m.S90_W1;
  m.S90_B1.Fl[0] = {m.S90_W1, 0, 0, 0, 0, 0};
  auto at = [](const Side& s) { return Builder::Last(s); };

  // Leg 1: one quadrilateral, its diagonal from the new A point back to the B start.
  if (m.S90_Leg1 > 0) {
    m.S90_A1_Leg = b.Add(A, B, 0, m.S90_Leg1, m.S90_Leg1);
    m.S90_B1_Leg = b.Add(B, A, m.S90_W1, m.S90_Leg1, m.S90_Leg1);
  }
  // What one side's straight has beyond the other's joins the fan of the inner arc's start.
  if (m.S90_ExA1 > 0) m.S90_A1_Extra = b.Add(A, B, 0, at(A).Y + m.S90_ExA1, m.S90_ExA1);
  if (m.S90_ExB1 > 0) m.S90_B1_Extra = b.Add(B, A, m.S90_W1, at(B).Y + m.S90_ExB1, m.S90_ExB1);
  // Bend 1: the first part of the outer arc fans from the start of the inner arc.
  m.S90_A1_ArcFrom = m.S90_A1.N;
  const double y0 = at(A).Y;
  for (int16_t k = 1; k <= m.S90_Div1A; ++k) {
    const double t = k * m.S90_Deg1A;
    b.Add(A, B, m.S90_Rad2 - Mul_Cos(m.S90_Rad2, t), y0 + Mul_Sin(m.S90_Rad2, t), m.S90_Step1A);
  }
  // The inner arc fans from the middle of the outer arc.
  m.S90_B1_ArcFrom = m.S90_B1.N;
  const double xb = at(B).X, yb = at(B).Y;
  for (int16_t k = 1; k <= m.S90_DivR1; ++k) {
    const double t = k * m.S90_DegR1;
    b.Add(B, A, xb + m.S90_Rad1 - Mul_Cos(m.S90_Rad1, t), yb + Mul_Sin(m.S90_Rad1, t), m.S90_StepR1);
  }
  m.S90_B1_ArcTo = m.S90_B1.N;
  // The second part of the outer arc fans from the end of the inner arc.
  Builder::Next_Stretch(A, m.S90_A2);
  const double t0 = m.S90_Div1A * m.S90_Deg1A;
  for (int16_t k = 1; k <= m.S90_Div1B; ++k) {
    const double t = t0 + k * m.S90_Deg1B;
    b.Add(A, B, m.S90_Rad2 - Mul_Cos(m.S90_Rad2, t), y0 + Mul_Sin(m.S90_Rad2, t), m.S90_Step1B);
  }
  m.S90_A2_ArcTo = m.S90_A2.N;
  // The shift joins the fan of the inner arc's end, on the side that has it.
  if (m.S90_ShA1 > 0) m.S90_A2_Shift = b.Add(A, B, at(A).X + m.S90_ShA1, at(A).Y, m.S90_ShA1);
  if (m.S90_ShB1 > 0) m.S90_B1_Shift = b.Add(B, A, at(B).X + m.S90_ShB1, at(B).Y, m.S90_ShB1);
  // The middle run: one quadrilateral, its diagonal from the new B point back to the A point before it.
  if (m.S90_MidC > 0) {
    m.S90_B1_Mid = b.Add(B, A, at(B).X + m.S90_MidC, at(B).Y, m.S90_MidC);
    m.S90_A2_Mid = b.Add(A, B, at(A).X + m.S90_MidC, at(A).Y, m.S90_MidC);
  }
  if (m.S90_ShA2 > 0) m.S90_A2_Shift2 = b.Add(A, B, at(A).X + m.S90_ShA2, at(A).Y, m.S90_ShA2);
  // Bend 2, the other way round: side B is outside.
  Builder::Next_Stretch(B, m.S90_B2);
  if (m.S90_ShB2 > 0) m.S90_B2_Shift = b.Add(B, A, at(B).X + m.S90_ShB2, at(B).Y, m.S90_ShB2);
  m.S90_B2_ArcFrom = m.S90_B2.N;
  const double xb4 = at(B).X, yb4 = at(B).Y;
  for (int16_t k = 1; k <= m.S90_Div2A; ++k) {
    const double t = k * m.S90_Deg2A;
    b.Add(B, A, xb4 + Mul_Sin(m.S90_Rad4, t), yb4 + m.S90_Rad4 - Mul_Cos(m.S90_Rad4, t), m.S90_Step2A);
  }
  Builder::Next_Stretch(A, m.S90_A3);
  const double xa = at(A).X, ya = at(A).Y;
  for (int16_t k = 1; k <= m.S90_DivR3; ++k) {
    const double t = k * m.S90_DegR3;
    b.Add(A, B, xa + Mul_Sin(m.S90_Rad3, t), ya + m.S90_Rad3 - Mul_Cos(m.S90_Rad3, t), m.S90_StepR3);
  }
  m.S90_A3_ArcTo = m.S90_A3.N;
  Builder::Next_Stretch(B, m.S90_B3);
  const double t4 = m.S90_Div2A * m.S90_Deg2A;
  for (int16_t k = 1; k <= m.S90_Div2B; ++k) {
    const double t = t4 + k * m.S90_Deg2B;
    b.Add(B, A, xb4 + Mul_Sin(m.S90_Rad4, t), yb4 + m.S90_Rad4 - Mul_Cos(m.S90_Rad4, t), m.S90_Step2B);
  }
  m.S90_B3_ArcTo = m.S90_B3.N;
  if (m.S90_ExB2 > 0) m.S90_B3_Extra = b.Add(B, A, at(B).X, at(B).Y + m.S90_ExB2, m.S90_ExB2);
  if (m.S90_ExA2 > 0) m.S90_A3_Extra = b.Add(A, B, at(A).X, at(A).Y + m.S90_ExA2, m.S90_ExA2);
  // Leg 2: its diagonal from the new A point back to the B point; the end-2 rung is level, as both sides
  // end at the plate's rise.
  if (m.S90_Leg2 > 0) {
    m.S90_A3_Leg = b.Add(A, B, at(A).X, at(A).Y + m.S90_Leg2, m.S90_Leg2);
    m.S90_B3_Leg = b.Add(B, A, at(B).X, at(B).Y + m.S90_Leg2, m.S90_Leg2, true);
  }

  // ---- Arcs through the unfolded points: side A forwards, side B backwards, so that each arc starts where
  // the outline, which runs back along side B, meets it.
  Fit(m.S90_B1, m.S90_B1_ArcTo, m.S90_B1_ArcFrom, m.S90_Fit_B1);
  Fit(m.S90_A1, m.S90_A1_ArcFrom, m.S90_A1.N, m.S90_Fit_A1);
  Fit(m.S90_A2, 0, m.S90_A2_ArcTo, m.S90_Fit_A2);
  Fit(m.S90_A3, 0, m.S90_A3_ArcTo, m.S90_Fit_A3);
  Fit(m.S90_B2, m.S90_B2.N, m.S90_B2_ArcFrom, m.S90_Fit_B2);
  Fit(m.S90_B3, m.S90_B3_ArcTo, 0, m.S90_Fit_B3);
}

// The cut kinds of the four plate corners: the first or last edge that exists carries the slope cut on
// its corner end.
void Corner_Cuts() {
  S90_Module& m = S90_M;
  auto& C = m.S90_Cut;
  const std::string E;
  const bool leg1 = m.S90_Leg1 > 0, leg2 = m.S90_Leg2 > 0;
  // Leg 1, side A from the corner: the common straight, A's extra, the first arc.
  if (leg1) {
    C[1] = Slope, C[2] = N, C[3] = m.S90_ExA1 > 0 ? N : E, C[4] = N;
  } else {
    C[1] = E, C[2] = E, C[3] = m.S90_ExA1 > 0 ? Slope : E, C[4] = m.S90_ExA1 > 0 ? N : Slope;
  }
  // Leg 1, side B towards the corner: the last arc, B's extra, the common straight.
  C[11] = leg1 || m.S90_ExB1 > 0 ? N : Slope;
  C[13] = m.S90_ExB1 > 0 ? N : E, C[14] = m.S90_ExB1 > 0 ? (leg1 ? N : Slope) : E;
  C[12] = leg1 ? Slope : E;
  // Leg 2, side A towards the corner: the last arc, A's extra, the common straight.
  C[5] = leg2 || m.S90_ExA2 > 0 ? N : Slope;
  C[15] = m.S90_ExA2 > 0 ? N : E, C[16] = m.S90_ExA2 > 0 ? (leg2 ? N : Slope) : E;
  C[6] = leg2 ? Slope : E;
  // Leg 2, side B from the corner: the common straight, B's extra, the first arc.
  if (leg2) {
    C[7] = Slope, C[8] = N, C[9] = m.S90_ExB2 > 0 ? N : E, C[10] = N;
  } else {
    C[7] = E, C[8] = E, C[9] = m.S90_ExB2 > 0 ? Slope : E, C[10] = m.S90_ExB2 > 0 ? N : Slope;
  }
}

// One fitted set on the outline: each arc with its seam, the cut kinds by its place in the set (a set of
// one arc takes the first arc's), the chord into the area.
struct Set_Cuts {
  std::string first_start, first_end, last_start, last_end;
  bool has_first, has_last;
};
void Arcs(const S90_Fit_Set& set, const char* dir, const Set_Cuts& c, Seam_Joins& joins) {
  const bool cw = std::string(dir) == "3";
  for (int16_t i = 1; i <= set.Cnt; ++i) {
    const S90_FitArc& a = set.Arc[static_cast<std::size_t>(i)];
    std::string s = N, e = N;
    if (i == 1 && c.has_first) {
      s = c.first_start, e = c.first_end;
    } else if (i == set.Cnt && c.has_last) {
      s = c.last_start, e = c.last_end;
    }
    const std::size_t from = static_cast<std::size_t>(Outline_Cnt);
    Haze_Arc(a.Cx, a.Cy, a.Chx, a.Chy, s, e, dir, cw ? 180 : 360, cw ? 90 : 270);
    joins.Arc(from, a.X1, a.Y1, a.X2, a.Y2, a.X3, a.Y3, a.X1 + a.Cx, a.Y1 + a.Cy, s, e);
    S90_Area_Add(a.Chx, a.Chy);
  }
}
void Arcs_Inner(const S90_Fit_Set& set, const char* dir) {
  for (int16_t i = 1; i <= set.Cnt; ++i) {
    const S90_FitArc& a = set.Arc[static_cast<std::size_t>(i)];
    Arc_Edge(a.Cx, a.Cy, a.Chx, a.Chy, dir);
  }
}
double Segments(const S90_Fit_Set& set) {
  double sum = 0;
  for (int16_t i = 1; i <= set.Cnt; ++i) {
    const S90_FitArc& a = set.Arc[static_cast<std::size_t>(i)];
    sum += Segment_Area(a.R, a.Angle, a.Chx, a.Chy) / 1000000;
  }
  return Round_Up(sum, -4);
}

}  // namespace

int16_t S90_Part_Div(double p) { return p <= 30 ? 2 : p <= 100 ? 4 : p <= 500 ? 6 : p <= 1000 ? 8 : 10; }
int16_t S90_Arc_Div(double a) { return a <= 30 ? 4 : a <= 100 ? 8 : a <= 500 ? 12 : a <= 1000 ? 16 : 20; }

void Tenkai_S90_RisePlate(double plate, double /*rise*/) {
  S90_Module& m = S90_M;
  const int16_t k = static_cast<int16_t>(plate);
  Lay_Out_Points(plate);
  Corner_Cuts();
  const auto& C = m.S90_Cut;
  const double W1 = m.S90_W1, W2 = m.S90_W2;
  const auto fl = [](const S90_Stretch& t, int16_t i) -> const S90_FlatPoint& { return t.Fl[static_cast<std::size_t>(i)]; };
  const S90_FlatPoint& endA = fl(m.S90_A3, m.S90_A3.N);
  const S90_FlatPoint& endB = fl(m.S90_B3, m.S90_B3.N);
  m.S90_End2Ang = Atn_Deg(endB.Y - endA.Y, endB.X - endA.X);
  const double alpha = m.S90_End2Ang;

  // The arcs were fitted through points this plate laid out itself: each ends exactly where it was given.
  const Arcs_Through through;

  // ---- Outline, side A from end 1, end 2, side B back to end 1, end 1.
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  // The unfolded steps turn a little between one seam element and the next (a warped plate's triangles
  // and arcs fitted through three points each never quite meet in one direction): the seam lines are
  // joined where the contour would otherwise not come back to its start.
  Seam_Joins joins(static_cast<std::size_t>(Outline_Cnt) - 3);
  Edge_Angle1 = Edge_Angle2 = 180;
  m.S90_Corner1 = m.S90_Corner2 = 0;
  S90_Area_Clear();
  // A step of side A is walked from the point before it, one of side B (walked back) from its own point.
  auto straight = [&joins](const S90_FlatPoint& p, double sign, const std::string& cs, const std::string& ce) {
    const std::size_t from = static_cast<std::size_t>(Outline_Cnt);
    Haze_Edge(sign * p.Dx, sign * p.Dy, cs, ce, Seam_S, p.Step);
    const double px = sign > 0 ? p.X - p.Dx : p.X, py = sign > 0 ? p.Y - p.Dy : p.Y;
    joins.Straight(from, px, py, sign * p.Dx, sign * p.Dy, cs, ce);
    S90_Area_Add(sign * p.Dx, sign * p.Dy);
  };
  if (m.S90_Leg1 > 0) straight(fl(m.S90_A1, m.S90_A1_Leg), 1, C[1], C[2]);
  if (m.S90_ExA1 > 0) straight(fl(m.S90_A1, m.S90_A1_Extra), 1, C[3], C[4]);
  Arcs(m.S90_Fit_A1, "3", {C[4], N, N, V, true, true}, joins);
  Arcs(m.S90_Fit_A2, "3", {V, N, N, N, true, false}, joins);
  if (m.S90_ShA1 > 0) straight(fl(m.S90_A2, m.S90_A2_Shift), 1, N, N);
  if (m.S90_MidC > 0) straight(fl(m.S90_A2, m.S90_A2_Mid), 1, N, N);
  if (m.S90_ShA2 > 0) straight(fl(m.S90_A2, m.S90_A2_Shift2), 1, N, N);
  Arcs(m.S90_Fit_A3, "2", {N, N, N, C[5], false, true}, joins);
  if (m.S90_ExA2 > 0) straight(fl(m.S90_A3, m.S90_A3_Extra), 1, C[15], C[16]);
  if (m.S90_Leg2 > 0) straight(fl(m.S90_A3, m.S90_A3_Leg), 1, m.S90_ExA2 > 0 ? N : C[5], C[6]);
  Setu_Edge(alpha + 90, m.S90_End2, Seam_S, 0, 0, Slope, Slope, W2);
  joins.Break();
  S90_Area_Add(Mul_Cos(W2, alpha), Mul_Sin(W2, alpha));
  if (m.S90_Leg2 > 0) straight(fl(m.S90_B3, m.S90_B3_Leg), -1, C[7], C[8]);
  if (m.S90_ExB2 > 0) straight(fl(m.S90_B3, m.S90_B3_Extra), -1, C[9], C[10]);
  Arcs(m.S90_Fit_B3, "3", {C[10], N, N, V, true, true}, joins);
  Arcs(m.S90_Fit_B2, "3", {V, N, N, N, true, false}, joins);
  if (m.S90_ShB2 > 0) straight(fl(m.S90_B2, m.S90_B2_Shift), -1, N, N);
  if (m.S90_MidC > 0) straight(fl(m.S90_B1, m.S90_B1_Mid), -1, N, N);
  if (m.S90_ShB1 > 0) straight(fl(m.S90_B1, m.S90_B1_Shift), -1, N, N);
  Arcs(m.S90_Fit_B1, "2", {N, N, N, C[11], false, true}, joins);
  if (m.S90_ExB1 > 0) straight(fl(m.S90_B1, m.S90_B1_Extra), -1, C[13], C[14]);
  if (m.S90_Leg1 > 0) straight(fl(m.S90_B1, m.S90_B1_Leg), -1, m.S90_ExB1 > 0 ? N : C[11], C[12]);
  Setu_Edge(270, m.S90_End1, Seam_S, 0, 0, Slope, Slope, W1);
  joins.Put();
  S90_Area_Add(-W1, 0);
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // ---- Inner shape: the same path without allowance, with the end lines and flange margins.
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, 0});
  auto kei = [](const S90_FlatPoint& p, double sign) { Kei_Move(sign * p.Dx, sign * p.Dy); };
  if (m.S90_Leg1 > 0) kei(fl(m.S90_A1, m.S90_A1_Leg), 1);
  if (m.S90_ExA1 > 0) kei(fl(m.S90_A1, m.S90_A1_Extra), 1);
  Arcs_Inner(m.S90_Fit_A1, "3");
  Arcs_Inner(m.S90_Fit_A2, "3");
  if (m.S90_ShA1 > 0) kei(fl(m.S90_A2, m.S90_A2_Shift), 1);
  if (m.S90_MidC > 0) kei(fl(m.S90_A2, m.S90_A2_Mid), 1);
  if (m.S90_ShA2 > 0) kei(fl(m.S90_A2, m.S90_A2_Shift2), 1);
  Arcs_Inner(m.S90_Fit_A3, "2");
  if (m.S90_ExA2 > 0) kei(fl(m.S90_A3, m.S90_A3_Extra), 1);
  if (m.S90_Leg2 > 0) kei(fl(m.S90_A3, m.S90_A3_Leg), 1);
  const double m2 = FG_Siro[2].FG_W;
  Kei_Move(Mul_Cos(W2, alpha), Mul_Sin(W2, alpha));
  Kei_Line(-Mul_Cos(W2, alpha), -Mul_Sin(W2, alpha));
  Kei_Move(Mul_Cos(m2, alpha + 90), Mul_Sin(m2, alpha + 90));
  Kei_Move(Mul_Cos(W2, alpha), Mul_Sin(W2, alpha));
  Kei_Move(-Mul_Cos(m2, alpha + 90), -Mul_Sin(m2, alpha + 90));
  if (m.S90_Leg2 > 0) kei(fl(m.S90_B3, m.S90_B3_Leg), -1);
  if (m.S90_ExB2 > 0) kei(fl(m.S90_B3, m.S90_B3_Extra), -1);
  Arcs_Inner(m.S90_Fit_B3, "3");
  Arcs_Inner(m.S90_Fit_B2, "3");
  if (m.S90_ShB2 > 0) kei(fl(m.S90_B2, m.S90_B2_Shift), -1);
  if (m.S90_MidC > 0) kei(fl(m.S90_B1, m.S90_B1_Mid), -1);
  if (m.S90_ShB1 > 0) kei(fl(m.S90_B1, m.S90_B1_Shift), -1);
  Arcs_Inner(m.S90_Fit_B1, "2");
  if (m.S90_ExB1 > 0) kei(fl(m.S90_B1, m.S90_B1_Extra), -1);
  if (m.S90_Leg1 > 0) kei(fl(m.S90_B1, m.S90_B1_Leg), -1);
  Kei_End_Box(W1, -1, 0, FG_Siro[1].FG_W, 0, -1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // ---- Fold lines across the plate in a zigzag: from the end-1 corner of side B through the middles of the
  // two outer arcs to the end-2 corner of side A. No rib lines.
  const S90_FlatPoint& mid2 = fl(m.S90_A2, 0);
  const S90_FlatPoint& mid4 = fl(m.S90_B3, 0);
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start, Op::Piece_Start, Op::Pen_Move, 0, 0});
  Ori_Move(W1, 0);
  Ori_Line(mid2.X - W1, mid2.Y, 30000);
  Ori_Line(mid4.X - mid2.X, mid4.Y - mid2.Y, 20000);
  Ori_Line(endA.X - mid4.X, endA.Y - mid4.Y, 30000);
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // ---- Area: the chord polygon, the outer arcs' segments added, the inner arcs' taken off, the strips.
  m.S90_AreaPoly = Round_Up(S90_Area_Polygon(), -4);
  const double SA1 = Segments(m.S90_Fit_A1), SA2 = Segments(m.S90_Fit_A2), SA3 = Segments(m.S90_Fit_A3);
  const double SB1 = Segments(m.S90_Fit_B1), SB2 = Segments(m.S90_Fit_B2), SB3 = Segments(m.S90_Fit_B3);
  m.S90_AreaStraight = (m.S90_T1 * W1 + m.S90_T2 * W2) / 1000000;
  m.S90_AreaSlot = k;
  Kind_Now[8 + k] = m.S90_AreaStraight + m.S90_AreaPoly + SA1 + SA2 + SB2 + SB3 - SB1 - SA3;
}

}  // namespace mrx6
