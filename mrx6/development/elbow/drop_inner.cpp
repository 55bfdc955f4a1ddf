#include "mrx6/development/elbow/drop_inner.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/arc3.h"
#include "mrx6/development/core/arc_edges.h"
#include "mrx6/development/core/connection_edges.h"
#include "mrx6/development/core/edge_words.h"
#include "mrx6/development/elbow/drop_ends.h"
#include "mrx6/development/elbow/plates.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/seam_joins.h"
#include "mrx6/development/core/seam_edges.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"
#include "platform/geometry/triangle.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

Ochi_Division Ochi_Div;
std::array<Ochi_Point_Rec, Ochi_PointMax + 1> Ochi_Point;
std::array<Ochi_Dev_Rec, Ochi_PointMax + 1> Ochi_Dev;
std::array<Ochi_Arc_Rec, Ochi_PointMax / 2> Ochi_Arc;
int16_t Ochi_ArcCount = 0;
std::array<Ochi_RibEnd_Rec, Ochi_PointMax + 1> Ochi_RibOut, Ochi_RibIn;

namespace {

constexpr const char* Ochi_Single = "ﾊｾﾞｼﾝｸﾞﾙ";
constexpr const char* Ochi_InnerSingle = "ﾊｾﾞｼﾝｸﾞﾙ(内ﾊｾﾞ)";

// The whole part (floor) of a count of pitches.
int16_t Ochi_Whole(double x) { return vb::CInt(vb::Int(x)); }

// The apex and the inner edges of the laid-out fan, with what the rib ends and the fold lines need.
struct Ochi_Fan {
  double apex_u = 0, apex_v = 0;  // the apex in the developed frame
  double phi0 = 0;                // fan angle of end A's outer corner
  double r0 = 0;                  // its space distance to the apex
  // Sharp inner corner: the slant lengths of inner straights A and B, the turn of inner straight A and
  // the direction of inner straight B.
  double Da = 0, Db = 0, a0 = 0, ax = 0, ay = 0, dirB = 0;
  // Taper line: its slant length, the direction of end A's apex "Ori_A" sees it in, the apex of "Ori_B".
  double Lt = 0, dirT = 0, xB = 0, yB = 0;
  // The inner edge from the end-B inner corner back to end A, as one or two steps.
  double in1_x = 0, in1_y = 0, in1_len = 0, in2_x = 0, in2_y = 0, in2_len = 0;
  bool two_inner = false;
  double e = 0;  // developed angle of the end-B edge
};

}  // namespace

void Ochi_Division_Set(bool fineArc) {
  const double SA = Erubo_OutStraightA, SB = Erubo_OutStraightB, A = Erubo_OutArc, len = Erubo_OutLen;
  Ochi_Division d;
  bool found = false;
  // The count of pitches grows until the arc takes an even number of pieces; the tables end the search.
  for (int16_t k = 0; k <= 2 * Ochi_PointMax && !found; ++k) {
    d = {};
    d.n = static_cast<int16_t>(12 + k);
    d.P = len / d.n;
    if (SA > 0) {
      d.m = Ochi_Whole(SA / d.P);
      d.c1 = static_cast<int16_t>(d.m + 1);
      d.rem = SA - d.m * d.P;
      d.first = d.P - d.rem;
      d.c2 = static_cast<int16_t>(d.m + 2);
    } else {
      d.m = 0;
      d.c1 = 0;
      d.rem = 0;
      d.c2 = 1;
      d.first = d.P;
    }
    const double t = (A - d.first) / d.P;
    const int16_t q = Ochi_Whole(t);
    const double f = t - q;
    if (f > 0.01) {
      d.last = A - (q * d.P + d.first);
      d.I = static_cast<int16_t>(d.c2 + q + 1);
    } else {
      // A remainder under a hundredth of a pitch: the last point inside the arc moves onto its end.
      d.last = d.P;
      d.Last_Is_Pitch = true;
      d.I = static_cast<int16_t>(d.c2 + q);
    }
    d.arc_piece = d.P;
    const int16_t J = static_cast<int16_t>(d.I - d.c1);
    // An arc of no piece has nothing to fit; it would leave the outer edge open at the corner.
    found = J >= 2 && J % 2 == 0;
  }
  if (!found) {
    throw Tenkai_Error(Tenkai_Msg::Drop_Arc_Division);
  }
  if (SB > 0) {
    d.offset = d.Last_Is_Pitch ? d.P : d.P - d.last;
    const double room = d.Last_Is_Pitch ? SB + 0.001 : SB + 0.001 - d.offset;
    const int16_t dmax = room < 0 ? -1 : Ochi_Whole(room / d.P);
    d.N = static_cast<int16_t>(d.I + 1 + dmax);
  } else {
    d.N = d.I;
  }
  // The pitch of the whole edge lays a short arc beside long straights in a few long pieces, and the
  // fan's triangles over them, laid with the straight lines between their points, fall short of the
  // cone the plate is between its apex and the arc: a plate whose arc passes close by its apex came out
  // millimetres shorter than the outer side plate it is seamed to (5.5 mm on widths 20 and 31 round R2
  // 86). Such an arc is divided on its own into equal pieces of 5.625°; the points of the straights stay
  // where the pitch puts them. Long straights that leave the tables no room for all of them keep the
  // even count that fits: a plate the pitch alone could lay is never refused for the finer arc.
  if (fineArc && A > 0) {
    const int16_t J = static_cast<int16_t>(d.I - d.c1);
    const int16_t room = static_cast<int16_t>(Ochi_PointMax - d.N + J);
    const int16_t K = std::min<int16_t>(Ochi_ArcPieces, static_cast<int16_t>(room - room % 2));
    if (J < K) {
      d.first = d.last = d.arc_piece = A / K;
      d.Last_Is_Pitch = false;
      d.I = static_cast<int16_t>(d.c1 + K);
      d.N = static_cast<int16_t>(d.N + K - J);
    }
  }
  if (d.N > Ochi_PointMax) {
    throw Tenkai_Error(Tenkai_Msg::List_Full, "Ochi_Point " + std::to_string(d.N) + "/" + std::to_string(Ochi_PointMax));
  }
  Ochi_Div = d;
}

void Tenkai_Erubo_OchiFan(const Size_View& s, Ochi_Apex apex, int16_t& index, double& endAngle, double& endX,
                          double& endY) {
  const double W1 = s.W1, W2 = s.W2, F = s.F1, R2 = s.R2;
  const double SA = Erubo_OutStraightA, SB = Erubo_OutStraightB, Ro = Erubo_Ro;
  const double InA = Erubo_InStraightA, InB = Erubo_InStraightB, d = Erubo_Drop;
  const double LA = Erubo_LegA, LB = Erubo_LegB;
  if (index < 1 || index > 8) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Ochi_Plate " + std::to_string(index));
  }
  // Sizes the fan cannot be laid with: the driver reaches this plate only with an outer radius, a drop and
  // positive widths, but a plate drawn from anything else would not be one a shop could cut.
  if (!(Ro > 0) || !(Erubo_OutLen > 0) || !(W1 > 0) || !(W2 > 0) || d == 0) {
    throw Tenkai_Error(Tenkai_Msg::Drop_Sizes);
  }
  // The plate drops along its inner edge as along its outer one. A sharp inner corner with no inner
  // straight on either leg is a single point that would have to stand at both ends' heights at once: the
  // end edges cannot span the drop, and the laid-out plate would not close.
  if (apex == Ochi_Apex::Corner && !(InA + InB > 0)) {
    throw Tenkai_Error(Tenkai_Msg::Drop_No_Inner_Edge, d);
  }

  // Both apexes take the finer arc: beside the taper line, whose ends lie a width from the arc, the
  // pitch's few long pieces left the edge short too (0.47 mm on W1 20, W2 150, F1 200, F2 1000 dropping
  // 1000).
  Ochi_Division_Set(true);
  const Ochi_Division& D = Ochi_Div;
  const int16_t N = D.N, I = D.I, c1 = D.c1, c2 = D.c2, m = D.m;
  const double P = D.P;

  // ---- Points in space. The heights step down (or up) the outer edge evenly with its plan length.
  Ochi_Point = {};
  const double z0 = Div_Tan(InA, Erubo_InSlope);
  const double dz = Div_Tan(P, Erubo_OutSlope);
  const double Ps = std::sqrt(d * d + Erubo_OutLen * Erubo_OutLen) / D.n;
  const double theta1 = Arc_Deg(D.first, Ro), thetaP = Arc_Deg(D.arc_piece, Ro);
  const double dzArc = Div_Tan(D.arc_piece, Erubo_OutSlope);
  double base = z0, sign = -1;
  if (apex == Ochi_Apex::Taper_A) {
    base = 0;
    sign = 1;
  } else if (apex == Ochi_Apex::Taper_B) {
    base = std::fabs(d);
  }
  const double xEnd = W2 + LA;
  double theta = 0, run = 0;
  for (int16_t i = 1; i <= N; ++i) {
    Ochi_Point_Rec& p = Ochi_Point[i];
    const double prev = i == 1 ? base : Ochi_Point[i - 1].z;
    if (i <= m) {
      p.x = i * P;
      p.y = 0;
      p.z = base + sign * (i * dz);
      p.s = Ps;
    } else if (i == c1) {
      p.x = SA;
      p.y = 0;
      p.z = (c1 == 1 ? base : prev) + sign * Div_Tan(D.rem, Erubo_OutSlope);
      p.s = Div_Sin(D.rem, Erubo_OutSlope);
    } else if (i == c2) {
      theta += theta1;
      p.x = SA + Ro * Sin_Deg(theta);
      p.y = Ro * Cos_Deg(theta) - Ro;
      p.z = (c2 == 1 ? base : prev) + sign * Div_Tan(D.first, Erubo_OutSlope);
      p.s = Div_Sin(D.first, Erubo_OutSlope);
    } else if (i < I) {
      theta += thetaP;
      p.x = SA + Ro * Sin_Deg(theta);
      p.y = Ro * Cos_Deg(theta) - Ro;
      p.z = prev + sign * dzArc;
      p.s = Ps;
    } else if (i == I) {
      theta = 90;
      p.x = xEnd;
      p.y = -Ro;
      p.z = prev + sign * Div_Tan(D.last, Erubo_OutSlope);
      p.s = Div_Sin(D.last, Erubo_OutSlope);
    } else if (i == I + 1) {
      p.x = xEnd;
      p.y = -(D.offset + Ro);
      p.z = prev + sign * Div_Tan(D.offset, Erubo_OutSlope);
      p.s = Div_Sin(D.offset, Erubo_OutSlope);
    } else {
      p.x = xEnd;
      p.y = -((i - I - 1) * P + D.offset + Ro);
      p.z = prev + sign * dz;
      p.s = Ps;
    }
    // End B lies at height 0 when the apex stands there.
    if (apex == Ochi_Apex::Taper_B && i == N && N > I + 1) p.z = 0;
    // A piece of the arc is laid as the straight line between its two points in space, the triangle's
    // true side: laid with the curve's length instead, a long piece (a pitch set by long straights)
    // would stretch the developed edge by what the curve is longer than its chord.
    if (i >= c2 && i <= I) {
      const double x0 = i == 1 ? 0 : Ochi_Point[i - 1].x, y0 = i == 1 ? 0 : Ochi_Point[i - 1].y;
      const double z0p = i == 1 ? base : Ochi_Point[i - 1].z;
      p.s = std::sqrt((p.x - x0) * (p.x - x0) + (p.y - y0) * (p.y - y0) + (p.z - z0p) * (p.z - z0p));
    }
    p.theta = theta;
    // Across the second leg the apex lies exactly one width W2 from the outer edge.
    double px = 0, py = 0;
    if (apex == Ochi_Apex::Corner) {
      px = i >= I ? W2 : InA - p.x;
      py = p.y + W1;
    } else if (apex == Ochi_Apex::Taper_A) {
      px = p.x;
      py = p.y + W1;
    } else {
      px = i >= I ? W2 : p.x - LA;
      py = LB + W1 + p.y;
    }
    p.plan = std::sqrt(px * px + py * py);
    p.r = std::sqrt(p.plan * p.plan + p.z * p.z);
    run += p.s;
    p.run = run;
  }

  // ---- Laying the fan flat, each triangle with its true sides.
  Ochi_Fan f;
  if (apex == Ochi_Apex::Corner) {
    f.Da = Div_Sin(InA, Erubo_InSlope);
    f.Db = Div_Sin(InB, Erubo_InSlope);
    f.r0 = std::sqrt(InA * InA + W1 * W1 + z0 * z0);
    f.a0 = 90 - Cos_Law_Deg(W1, f.Da, f.r0);
    f.ax = Mul_Cos(f.Da, f.a0);
    f.ay = Mul_Sin(f.Da, f.a0);
    f.apex_u = f.ax;
    f.apex_v = -std::fabs(f.ay - W1);
    f.phi0 = f.a0 + Cos_Law_Deg(f.Da, f.r0, W1);
  } else if (apex == Ochi_Apex::Taper_A) {
    f.Lt = std::sqrt(Erubo_InLen * Erubo_InLen + d * d);
    f.r0 = W1;
    f.apex_u = 0;
    f.apex_v = -W1;
    f.phi0 = 0;
  } else {
    f.Lt = std::sqrt(Erubo_InLen * Erubo_InLen + d * d);
    f.r0 = std::sqrt(d * d + LA * LA + (LB + W1) * (LB + W1));
    const double alpha = 90 - Cos_Law_Deg(f.r0, W1, f.Lt);
    f.xB = Mul_Cos(f.r0, alpha);
    f.yB = Mul_Sin(f.r0, alpha);
    f.apex_u = f.xB;
    f.apex_v = -f.yB;
    f.phi0 = alpha;
  }
  // Each point is laid its space distance r from the apex and its slant step from the point before,
  // clockwise round the apex from end A's outer corner at the origin. The fan angle kept with it, the sum
  // of the triangles' apex angles, turns from the direction of end A's outer corner towards +u about end
  // A's apex, from -u towards +v about the other apexes; end B's edge is turned from it.
  Ochi_Dev = {};
  double phi = f.phi0, r_prev = f.r0, u_prev = 0, v_prev = 0, dev_run = 0;
  for (int16_t i = 1; i <= N; ++i) {
    const Ochi_Point_Rec& p = Ochi_Point[i];
    Ochi_Dev_Rec& q = Ochi_Dev[i];
    phi += Cos_Law_Deg(r_prev, p.r, p.s);
    q.phi = phi;
    const std::optional<vb::Point2> laid =
        vb::Lay_Triangle({f.apex_u, f.apex_v}, {u_prev, v_prev}, p.r, p.s, vb::Side::Right);
    if (!laid) throw MathError("a triangle of the fan cannot be laid");
    q.u = laid->x;
    q.v = laid->y;
    q.du = q.u - u_prev;
    q.dv = q.v - v_prev;
    q.len = std::sqrt(q.du * q.du + q.dv * q.dv);
    dev_run += q.len;
    q.run = dev_run;
    q.dir = std::fabs(Atn_Deg(q.dv, q.du));
    r_prev = p.r;
    u_prev = q.u;
    v_prev = q.v;
  }
  const Ochi_Dev_Rec& last = Ochi_Dev[N];

  // ---- The curved run of the flat outer edge as arcs through point triples sharing their ends.
  Ochi_Arc = {};
  Ochi_ArcCount = 0;
  Arc3_Cx = Arc3_Cy = Arc3_R = Arc3_ChordX = Arc3_ChordY = Arc3_Angle = Arc3_Len = Arc3_StartAngle = 0;
  double arc_run = 0;
  for (int16_t k = SA > 0 ? c1 : 0; k + 2 <= I; k = static_cast<int16_t>(k + 2)) {
    const Ochi_Dev_Rec &a = Ochi_Dev[k], &b = Ochi_Dev[k + 1], &c = Ochi_Dev[k + 2];
    Arc_3Point(a.u, a.v, b.u, b.v, c.u, c.v);
    Ochi_Arc_Rec& rec = Ochi_Arc[Ochi_ArcCount++];
    rec = {Arc3_Cx, Arc3_Cy, Arc3_R, Arc3_ChordX, Arc3_ChordY, Arc3_Angle, Arc3_Len, Arc3_StartAngle};
    arc_run += Arc3_Len;
    rec.run = arc_run;
    rec.x1 = a.u;
    rec.y1 = a.v;
    rec.x3 = c.u;
    rec.y3 = c.v;
  }

  // ---- End B and the inner edge.
  double h = 0;
  if (apex == Ochi_Apex::Corner) {
    const double angB = Cos_Law_Deg(Ochi_Point[N].r, f.Db, W2);
    f.dirB = 270 - (last.phi + angB);
    const double sB = Mul_Sin(f.Db, f.dirB), cB = Mul_Cos(f.Db, f.dirB);
    h = std::fabs(cB) + W1 - std::fabs(f.ay) + last.v;
    f.two_inner = true;
    f.in1_x = -sB;
    f.in1_y = cB;
    f.in1_len = f.Db;
    f.in2_x = -f.ax;
    f.in2_y = -f.ay;
    f.in2_len = f.Da;
  } else if (apex == Ochi_Apex::Taper_A) {
    const double angT = Cos_Law_Deg(Ochi_Point[N].r, f.Lt, W2);
    f.dirT = 180 - (last.phi + angT);
    const double pT = Mul_Sin(f.Lt, f.dirT), qT = Mul_Cos(f.Lt, f.dirT);
    f.in1_x = -pT;
    f.in1_y = qT;
    f.in1_len = f.Lt;
    h = qT + W1 + last.v;
  } else {
    f.in1_x = -f.xB;
    f.in1_y = f.yB - W1;
    f.in1_len = f.Lt;
    h = f.yB + last.v;
  }
  // h is how far end B's outer corner stands above its inner corner in the developed plate. The corner
  // is taken with its sign: a long outer straight A laid about end B's inner corner can bring it out
  // above end A's outer corner (v > 0), where its distance from the u axis would be counted the wrong way.
  f.e = Asin_Deg(h, W2);
  const double e = f.e;

  // ---- Rib ends on the developed outer and inner edge.
  const int16_t ribs = Rib_Ari == -1 ? Erubo_RibCount : int16_t{0};
  if (ribs > Ochi_RibMax) {
    throw Tenkai_Error(Tenkai_Msg::Ribs_Max, Tenkai_Shape, ribs, Ochi_RibMax);
  }
  Ochi_RibOut = {};
  Ochi_RibIn = {};
  if (ribs > 0) {
    const double L0 = c1 > 0 ? Ochi_Dev[c1].run : 0;
    const double L1 = L0 + arc_run;
    const double out_sin = Sin_Deg(std::fabs(Erubo_OutSlope)), in_sin = Sin_Deg(std::fabs(Erubo_InSlope));
    // The point at developed distance `at` from point k - 1 along step k.
    // The point at developed distance `at` from point k - 1 along step k, the way the step runs: its
    // direction kept as an angle of 0 to 90° loses its sense, and a first step that falls (a steep drop
    // laid about the corner) or a step of straight B that runs back put the rib's end off the edge, the
    // mirror of where it belongs (6.4 mm on W1 150, F1 1000 dropping 3000).
    const auto along = [&](int16_t k, double at, double& u, double& v) {
      const Ochi_Dev_Rec& q = Ochi_Dev[k];
      u = Ochi_Dev[k - 1].u + q.du * at / q.len;
      v = Ochi_Dev[k - 1].v + q.dv * at / q.len;
    };
    for (int16_t i = 1; i <= ribs; ++i) {
      const double S = Erubo_RibOut[i].pos / out_sin;
      Ochi_RibEnd_Rec& o = Ochi_RibOut[i];
      if (S <= L0 || Ochi_ArcCount == 0) {
        int16_t k = 1;
        while (k < c1 && !(Ochi_Dev[k].run > S)) ++k;
        along(k, k == 1 ? S : S - Ochi_Dev[k - 1].run, o.u, o.v);
      } else if (S <= L1 || N == I) {
        int16_t j = 0;
        while (j + 1 < Ochi_ArcCount && !(Ochi_Arc[j].run > S - L0)) ++j;
        const Ochi_Arc_Rec& a = Ochi_Arc[j];
        const double dist = j == 0 ? S - L0 : S - L0 - Ochi_Arc[j - 1].run;
        const double delta = Arc_Deg(dist, a.r), s0 = a.start;
        if (a.cx > 0) {
          o.u = a.x1 + a.r * Cos_Deg(s0) - a.r * Cos_Deg(s0 + delta);
          o.v = a.y1 + a.r * Sin_Deg(s0 + delta) - a.r * Sin_Deg(s0);
        } else {
          o.u = a.x1 + a.r * Cos_Deg(s0 - delta) - a.r * Cos_Deg(s0);
          o.v = a.y1 + a.r * Sin_Deg(s0 - delta) - a.r * Sin_Deg(s0);
        }
      } else {
        int16_t k = static_cast<int16_t>(I + 1);
        double sum = Ochi_Dev[k].len;
        while (k < N && !(sum > S - L1)) sum += Ochi_Dev[++k].len;
        const double excess = sum - (S - L1);
        along(k, Ochi_Dev[k].len - excess, o.u, o.v);
      }
      const double T = Erubo_RibIn[i].pos / in_sin;
      Ochi_RibEnd_Rec& n = Ochi_RibIn[i];
      if (apex == Ochi_Apex::Corner) {
        if (T <= f.Da) {
          n.u = Mul_Cos(T, f.a0);
          n.v = Mul_Sin(T, f.a0) - W1;
        } else {
          n.u = f.ax + Mul_Sin(T - f.Da, f.dirB);
          n.v = -((W1 - f.ay) + Mul_Cos(T - f.Da, f.dirB));
        }
      } else if (apex == Ochi_Apex::Taper_A) {
        n.u = Mul_Sin(T, f.dirT);
        n.v = -(Mul_Cos(T, f.dirT) + W1);
      } else {
        const double dirI = Atn_Deg(f.yB - W1, f.xB);
        n.u = Mul_Cos(T, dirI);
        n.v = -(Mul_Sin(T, dirI) + W1);
      }
      // Rib 1 steps from end A's outer corner, which is entry 0 of both tables.
      o.du = o.u - Ochi_RibOut[i - 1].u;
      o.dv = o.v - Ochi_RibOut[i - 1].v;
      n.du = n.u - Ochi_RibIn[i - 1].u;
      n.dv = n.v - Ochi_RibIn[i - 1].v;
    }
  }

  // ---- Outline: from end A's outer corner along the outer edge, round end B, back along the inner edge
  // and up end A. The outer edge's seam strips are joined where the laid edge turns between the steps
  // of its straights and the arcs fitted through its points (core/seam_joins.h).
  // The fitted arcs are drawn through the flat points they were fitted on and turn as those points do
  // (core/arc3.h): next to a fan triangle that opens wide round the corner the points turn back, and an
  // arc of nearly 10 m radius drawn from angles kept to three decimals would end most of a millimetre off
  // its point.
  const Arcs_Through through;
  Seam_Joins joins(static_cast<std::size_t>(Outline_Cnt) + 1);
  const auto at = [] { return static_cast<std::size_t>(Outline_Cnt); };
  const double y0 = Erubo_Drop_Open(s, W1);
  if (SA > 0) {
    for (int16_t i = 1; i <= c1; ++i) {
      const Ochi_Dev_Rec& q = Ochi_Dev[i];
      const std::string cs = i == 1 ? ErCut_OutA_S : Edge_Cut_None, ce = i == 1 ? ErCut_OutA_E : Edge_Cut_None;
      const std::size_t from = at();
      Haze_Edge(q.du, q.dv, cs, ce, Ochi_Single, q.len);
      joins.Straight(from, Ochi_Dev[i - 1].u, Ochi_Dev[i - 1].v, q.du, q.dv, cs, ce);
    }
  }
  if (R2 > 0) {
    const int16_t arc_first = SA > 0 ? c1 : 0;
    for (int16_t j = 0; j < Ochi_ArcCount; ++j) {
      const Ochi_Arc_Rec& a = Ochi_Arc[j];
      const std::string start = j == 0 && SA == 0 ? ErCut_OutArc_S : Edge_Cut_None;
      const std::string end = j == Ochi_ArcCount - 1 && SB == 0 ? ErCut_OutArc_E : Edge_Cut_None;
      const std::size_t from = at();
      Haze_Arc(a.cx, -a.cy, a.chord_x, a.chord_y, start, end, Arc3_Turn(a.cx, -a.cy, a.chord_x, a.chord_y), 90, 0);
      const Ochi_Dev_Rec& m = Ochi_Dev[arc_first + 2 * j + 1];
      joins.Arc(from, a.x1, a.y1, m.u, m.v, a.x3, a.y3, a.x1 + a.cx, a.y1 - a.cy, start, end);
    }
  }
  if (SB > 0) {
    for (int16_t i = static_cast<int16_t>(I + 1); i <= N; ++i) {
      const Ochi_Dev_Rec& q = Ochi_Dev[i];
      const std::string ce = i == N ? ErCut_OutB_E : Edge_Cut_None;
      const std::size_t from = at();
      Haze_Edge(q.du, q.dv, Edge_Cut_None, ce, Ochi_Single, q.len);
      joins.Straight(from, Ochi_Dev[i - 1].u, Ochi_Dev[i - 1].v, q.du, q.dv, Edge_Cut_None, ce);
    }
  }
  Erubo_Drop_End_B(e, Ochi_Single, W2);
  joins.Break();
  endAngle = e;
  endX = last.u - Mul_Cos(W2 / 2, e);
  endY = F + W1 + last.v - Mul_Sin(W2 / 2, e);
  if (f.two_inner) {
    Edge_Angle1 = 180;
    Edge_Angle2 = e + 90;
    Haze_Edge(f.in1_x, f.in1_y, ErCut_InB_S, ErCut_InB_E, Ochi_InnerSingle, f.in1_len);
    Edge_Angle1 = e + 90;
    Edge_Angle2 = 180;
    Haze_Edge(f.in2_x, f.in2_y, ErCut_InA_S, ErCut_InA_E, Ochi_InnerSingle, f.in2_len);
  } else {
    // The taper line is one seam edge between two straight continuations.
    Edge_Angle1 = Edge_Angle2 = 180;
    Haze_Edge(f.in1_x, f.in1_y, ErCut_InArc_S, ErCut_InArc_E, Ochi_InnerSingle, f.in1_len);
  }
  Erubo_Drop_End_A(Ochi_Single, W1);
  joins.Put();
  Stream_Put(Outline_List, Outline_Cnt, {Op::Piece_End});

  // ---- Shape lines: the plate without seams, both end lines and both connection strips.
  const double ce = Cos_Deg(e), se = Sin_Deg(e);
  const double SBs = Erubo_StraightB, SAs = Erubo_StraightA;
  Stream_Put(Kei_List, Kei_Cnt, {Op::Piece_Start, Op::Start_Point, 0, y0});
  if (SA > 0) {
    for (int16_t i = 1; i <= c1; ++i) Kei_Move(Ochi_Dev[i].du, Ochi_Dev[i].dv);
  }
  if (R2 > 0) {
    for (int16_t j = 0; j < Ochi_ArcCount; ++j) {
      const Ochi_Arc_Rec& a = Ochi_Arc[j];
      Arc_Edge(a.cx, -a.cy, a.chord_x, a.chord_y, Arc3_Turn(a.cx, -a.cy, a.chord_x, a.chord_y));
    }
  }
  if (SB > 0) {
    for (int16_t i = static_cast<int16_t>(I + 1); i <= N; ++i) Kei_Move(Ochi_Dev[i].du, Ochi_Dev[i].dv);
  }
  Kei_Move(-W2 * ce, -W2 * se);
  Kei_Line(W2 * ce, W2 * se);
  Kei_Move(SBs * se, -SBs * ce);
  Kei_Move(-W2 * ce, -W2 * se);
  Kei_Move(-SBs * se, SBs * ce);
  Kei_Move(f.in1_x, f.in1_y);
  if (f.two_inner) Kei_Move(f.in2_x, f.in2_y);
  Erubo_Drop_Net_End_A_Line_First(SAs, W1);
  Stream_Put(Kei_List, Kei_Cnt, {Op::Kei_Piece_End});

  // ---- Fold lines from the apex to every outer point; the two beside the end triangles are main folds.
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_Start, Op::Piece_Start, Op::Pen_Move, 0, y0});
  if (apex == Ochi_Apex::Corner) {
    Ori_Line(f.ax, f.ay - W1, 30000);
    for (int16_t i = 1; i < N; ++i) {
      const double fx = Ochi_Dev[i].u - f.ax, fy = W1 + Ochi_Dev[i].v - f.ay;
      Ori_Line(fx, fy, 20000);
      Ori_Move(-fx, -fy);
    }
    Ori_Line(last.u - f.ax, W1 - f.ay - std::fabs(last.v), 30000);
  } else if (apex == Ochi_Apex::Taper_A) {
    Ori_Move(0, -W1);
    for (int16_t i = 1; i < N; ++i) {
      const double fx = Ochi_Dev[i].u, fy = W1 + Ochi_Dev[i].v;
      Ori_Line(fx, fy, 20000);
      Ori_Move(-fx, -fy);
    }
    Ori_Line(last.u, W1 + last.v, 30000);
  } else {
    Ori_Line(f.xB, -f.yB, 30000);
    for (int16_t i = 1; i <= N; ++i) {
      const double fx = Ochi_Dev[i].u - f.xB, fy = f.yB + Ochi_Dev[i].v;
      Ori_Line(fx, fy, 20000);
      Ori_Move(-fx, -fy);
    }
  }
  if (Rib_Ari == -1 && Ro > 0) {
    Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_Start, Op::Pen_Move, 0, y0});
    for (int16_t i = 1; i <= ribs; ++i) {
      const Ochi_RibEnd_Rec &o = Ochi_RibOut[i], &n = Ochi_RibIn[i];
      Rib_Zigzag_Line(i, o.u, o.v, o.du, o.dv, n.u, n.v, n.du, n.dv);
    }
  }
  Stream_Put(Rib_List, Rib_Cnt, {Op::Piece_End});
  Stream_Put(Ori_List, Ori_Cnt, {Op::Piece_End});

  // ---- Area: the polygon of steps and chords, the arcs' segments beyond their chords, the two strips.
  std::array<double, 2 * Ochi_PointMax + 1> ax{}, ay{};
  int16_t n = 0;
  const auto step = [&](double x, double y) {
    ++n;
    ax[n] = x;
    ay[n] = y;
  };
  if (SA > 0) {
    for (int16_t i = 1; i <= c1; ++i) step(Ochi_Dev[i].du, Ochi_Dev[i].dv);
  }
  if (R2 > 0) {
    for (int16_t j = 0; j < Ochi_ArcCount; ++j) step(Ochi_Arc[j].chord_x, Ochi_Arc[j].chord_y);
  }
  if (SB > 0) {
    for (int16_t i = static_cast<int16_t>(I + 1); i <= N; ++i) step(Ochi_Dev[i].du, Ochi_Dev[i].dv);
  }
  step(-W2 * ce, -W2 * se);
  step(f.in1_x, f.in1_y);
  if (f.two_inner) step(f.in2_x, f.in2_y);
  step(0, W1);
  const double area1 = Polygon_Area(ay, ax, n) / 1000000;
  double segments = 0;
  if (R2 > 0) {
    for (int16_t j = 0; j < Ochi_ArcCount; ++j) {
      const Ochi_Arc_Rec& a = Ochi_Arc[j];
      segments += Segment_Area(a.r, a.angle, a.chord_x, a.chord_y) / 1000000;
    }
  }
  const double area2 = R2 > 0 ? Round_Off(segments, -5) : 0;
  const double area3 = (W1 * Erubo_StraightA + W2 * Erubo_StraightB) / 1000000;
  Kind_Now[static_cast<std::size_t>(8 + index)] = area1 + area2 + area3;
}

void Tenkai_Erubo_OchiKakuR(const Size_View& s, int16_t& index, double& outAngle, double& outX, double& outY) {
  Tenkai_Erubo_OchiFan(s, Ochi_Apex::Corner, index, outAngle, outX, outY);
}

void Reset_Tenkai_Erubo_Drop_Inner_State() {
  Ochi_Div = {};
  Ochi_Point = {};
  Ochi_Dev = {};
  Ochi_Arc = {};
  Ochi_ArcCount = 0;
  Ochi_RibOut = {};
  Ochi_RibIn = {};
}

}  // namespace mrx6
