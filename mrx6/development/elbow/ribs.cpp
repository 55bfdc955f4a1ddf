#include "mrx6/development/elbow/ribs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "mrx6/common/development_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/development/core/size_view.h"
#include "platform/geometry/point2.h"

namespace mrx6 {

namespace {

constexpr double kPitch = 300;

using Point = vb::Point2;

void Station_Count_Check(int16_t count) {
  if (count > Erubo_RibMax) {
    throw Tenkai_Error(Tenkai_Msg::Ribs_Max, Tenkai_Shape, count, Erubo_RibMax);
  }
}

// Writes station n with its step from the previous one (station 1: from the edge's start).
void Station_Put(std::array<Erubo_Rib_Rec, 21>& table, int16_t n, Point start, Point p, double pos) {
  const Point prev = n == 1 ? start : Point{table[n - 1].x, table[n - 1].y};
  table[n] = {p.x, p.y, p.x - prev.x, p.y - prev.y, pos};
}

// The inner stations. A zone [c1, zone_end] of the inner edge faces the outer edge from c1 to
// OutLen - (edge_end - zone_end), r times as long: outside the zone an inner step is the pitch, inside
// it the pitch times r, and a step that crosses a zone border is split at it, so that every rib line
// joins the points of the two edges that face each other. A station beyond the edge's end repeats the
// previous point and keeps its position.
struct Inner_Zone {
  double c1, zone_end, edge_end, r;
  std::function<Point(double)> point;
};

void Inner_Stations(int16_t count, double m, const Inner_Zone& z) {
  const Point start{0, Erubo_LegB};
  if (!std::isfinite(z.r) || z.r <= 0) {
    throw Tenkai_Error(Tenkai_Msg::Internal, "Erubo_Rib_Ratio");
  }
  // The first station faces the outer one at the margin m.
  const double zone = z.zone_end - z.c1;
  double p;
  if (m <= z.c1) {
    p = m;
  } else if (z.r * (m - z.c1) <= zone) {
    p = z.c1 + z.r * (m - z.c1);
  } else {
    p = z.zone_end + (m - z.c1) - zone / z.r;
  }
  for (int16_t n = 1; n <= count; ++n) {
    if (n > 1) {
      double step;
      if (p < z.c1) {
        const double rest = z.c1 - p;
        step = rest < kPitch ? rest + z.r * (kPitch - rest) : kPitch;
      } else if (p < z.zone_end) {
        const double rest = z.zone_end - p, inside = kPitch * z.r;
        step = rest < inside ? rest + (inside - rest) / z.r : inside;
      } else {
        step = kPitch;
      }
      if (p + step > z.edge_end) {
        Station_Put(Erubo_RibIn, n, start, {Erubo_RibIn[n - 1].x, Erubo_RibIn[n - 1].y}, p);
        continue;
      }
      p += step;
    }
    Station_Put(Erubo_RibIn, n, start, z.point(p), p);
  }
}

}  // namespace

void Erubo_RibOut_Set(const Size_View& s, int16_t& count) {
  Rib_Pitch_Set(Erubo_OutLen);
  count = Rib_Pitch_Count;
  Erubo_RibCount = count;
  Station_Count_Check(count);
  const double m = Rib_Pitch_Margin;
  const double top = s.W1 + Erubo_LegB;
  const double b1 = Erubo_OutStraightA, b2 = b1 + Erubo_OutArc, b3 = b2 + Erubo_OutStraightB;
  const Point start{0, top};
  for (int16_t n = 1; n <= count; ++n) {
    const double p = m + (n - 1) * kPitch;
    Point q;
    if (p <= b1) {
      q = {p, top};
    } else if (p <= b2) {
      const double a = Arc_Deg(p - b1, Erubo_Ro);
      q = {b1 + Mul_Sin(Erubo_Ro, a), top - (Erubo_Ro - Mul_Cos(Erubo_Ro, a))};
    } else if (p <= b3) {
      q = {s.W2 + Erubo_LegA, top - Erubo_Ro - (p - b2)};
    } else {
      Station_Put(Erubo_RibOut, n, start, {Erubo_RibOut[n - 1].x, Erubo_RibOut[n - 1].y}, Erubo_RibOut[n - 1].pos);
      continue;
    }
    Station_Put(Erubo_RibOut, n, start, q, p);
  }
}

void Erubo_RibIn_R(int16_t count) {
  Station_Count_Check(count);
  Rib_Pitch_Set(Erubo_OutLen);
  const double c1 = Erubo_InStraightA, c2 = c1 + Erubo_InArc, c3 = c2 + Erubo_InStraightB;
  const double r = Erubo_InArc / (Erubo_OutLen - Erubo_InStraightA - Erubo_InStraightB);
  Inner_Stations(count, Rib_Pitch_Margin, {c1, c2, c3, r, [c1, c2](double p) -> Point {
                   if (p <= c1) return {p, Erubo_LegB};
                   if (p <= c2) {
                     const double a = Arc_Deg(p - c1, Erubo_Ri);
                     return {c1 + Mul_Sin(Erubo_Ri, a), Erubo_LegB - (Erubo_Ri - Mul_Cos(Erubo_Ri, a))};
                   }
                   return {Erubo_LegA, Erubo_LegB - Erubo_Ri - (p - c2)};
                 }});
}

void Erubo_RibIn_Kaku(const Size_View& s, int16_t count) {
  Station_Count_Check(count);
  Rib_Pitch_Set(Erubo_OutLen);
  // The rib lines fan round a sharp inner corner over c either side of it: half the smaller width (150
  // for ducts up to 300 wide) less the longer connection straight, and no more than the shorter leg.
  const double w = Min_Of(s.W1, s.W2);
  const double h = w > 300 ? w / 2 : 150;
  const double c = Min_Of(Min_Of(Erubo_LegB, Erubo_LegA), h - std::max(TyokuSun_W1, TyokuSun_W2));
  const double tB = Erubo_LegB > c ? Erubo_LegB - c : 0;
  const double tA = Erubo_LegA > c ? Erubo_LegA - c : 0;
  const double r = (Erubo_LegB + Erubo_LegA - tB - tA) / (Erubo_OutLen - tB - tA);
  const double c1 = tA, c2 = Erubo_LegA, c3 = Erubo_LegA + Erubo_LegB - tB;
  Inner_Stations(count, Rib_Pitch_Margin, {c1, c3, Erubo_LegA + Erubo_LegB, r, [c2, c3, c](double p) -> Point {
                   if (p <= c2) return {p, Erubo_LegB};
                   if (p <= c3) return {Erubo_LegA, Erubo_LegB - (p - c2)};
                   return {Erubo_LegA, Erubo_LegB - c - (p - c3)};
                 }});
}

void Erubo_RibIn_Taper(int16_t count) {
  Station_Count_Check(count);
  Rib_Pitch_Set(Erubo_OutLen);
  const double c1 = Erubo_TaperLegA, c2 = c1 + Erubo_TaperLen, c3 = c2 + Erubo_TaperLegB;
  const double r = Erubo_TaperLen / (Erubo_OutLen - Erubo_TaperLegA - Erubo_TaperLegB);
  // After the taper line the stations run on down inner straight B to end B.
  Inner_Stations(count, Rib_Pitch_Margin, {c1, c2, c3, r, [c1, c2](double p) -> Point {
                   if (p <= c1) return {p, Erubo_LegB};
                   if (p <= c2) {
                     const double t = p - c1;
                     return {Erubo_TaperLegA + Mul_Sin(t, Erubo_TaperAngle), Erubo_LegB - Mul_Cos(t, Erubo_TaperAngle)};
                   }
                   return {Erubo_LegA, Erubo_TaperLegB - (p - c2)};
                 }});
}

}  // namespace mrx6
