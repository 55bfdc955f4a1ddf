#include "mrx6/development/angle_elbow/ribs.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/item.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/geometry.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/double_bend_state.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {
namespace kakudo_ribs_detail {

constexpr double Pitch = 300;

// Each point's move from the previous point of its list (rib 1: the point itself).
void Steps(std::vector<Kakudo_Rib_Rec>& list) {
  for (std::size_t k = 1; k < list.size(); ++k) {
    list[k].DX = list[k].X - (k == 1 ? 0 : list[k - 1].X);
    list[k].DY = list[k].Y - (k == 1 ? 0 : list[k - 1].Y);
  }
}

// The rib's point on the outer side at distance s from end 1: the first straight, the arc, the second
// straight.
Kakudo_Rib_Rec Outer_Point(const SKan_Module& m, double s, double W1, double th) {
  Kakudo_Rib_Rec r;
  r.Pos = s;
  if (s <= m.Kakudo_OutStr1) {
    r.X = W1, r.Y = s;
  } else if (s - m.Kakudo_OutStr1 <= m.Kakudo_OutArc) {
    const double phi = Arc_Deg(s - m.Kakudo_OutStr1, m.Kakudo_OutR);
    r.X = W1 - (m.Kakudo_OutR - Mul_Cos(m.Kakudo_OutR, phi));
    r.Y = m.Kakudo_OutStr1 + Mul_Sin(m.Kakudo_OutR, phi);
  } else {
    const double t = s - m.Kakudo_OutStr1 - m.Kakudo_OutArc;
    r.X = W1 - m.Kakudo_OutArcX - Mul_Sin(t, th);
    r.Y = m.Kakudo_OutStr1 + m.Kakudo_OutArcY + Mul_Cos(t, th);
  }
  return r;
}

// A rib past the bend: parallel to the second connection edge, its inner point W2 back along that edge
// from the outer one, placed by its distance along the inner side (the first straight, the inner arc or
// corner, then along the second straight).
Kakudo_Rib_Rec End_Zone(const SKan_Module& m, const Kakudo_Rib_Rec& out, double th) {
  Kakudo_Rib_Rec r;
  r.X = out.X - m.Kakudo_End2X;
  r.Y = out.Y - m.Kakudo_End2Y;
  const double cx = -m.Kakudo_InArcX, cy = m.Kakudo_InStr1 + m.Kakudo_InArcY;
  const double along = -(r.X - cx) * Sin_Deg(th) + (r.Y - cy) * Cos_Deg(th);
  r.Pos = m.Kakudo_InStr1 + (m.Kakudo_InR > 1 ? m.Kakudo_InArc : 0) + along;
  return r;
}

// Both radii: along the first inner straight, round the inner arc (from its outer point's angle about the
// inner arc's centre; the arc ribs between the first and the last evenly spaced), then the end zone.
void Inner_Round(SKan_Module& m, double th) {
  const int16_t n = m.Kakudo_RibCount;
  const double R = m.Kakudo_InR, i1 = m.Kakudo_InStr1;
  // The bend on the outer side ends with its arc; a rib beyond it is past the bend.
  const double arc_end = m.Kakudo_OutLen - m.Kakudo_OutStr2;
  int16_t d = 0, e = 0;
  for (int16_t k = 1; k <= n; ++k) {
    const double p = m.Kakudo_RibOut[static_cast<std::size_t>(k)].Pos;
    if (p <= i1) d = k;
    if (p <= arc_end) e = k;
  }
  if (e < d) e = d;
  // The angle of an outer point seen from the inner arc's centre (-R, InStr1), over the whole turn, so a
  // bend past 90 degrees keeps its quadrant.
  const auto angle_of = [&](const Kakudo_Rib_Rec& o) { return Vec_Deg(o.X + R, o.Y - i1); };
  const double a1 = e > d ? angle_of(m.Kakudo_RibOut[static_cast<std::size_t>(d + 1)]) : 0;
  const double a2 = e > d ? angle_of(m.Kakudo_RibOut[static_cast<std::size_t>(e)]) : 0;
  const double step = e - d - 1 > 0 ? (a2 - a1) / (e - d - 1) : 0;
  for (int16_t k = 1; k <= n; ++k) {
    const Kakudo_Rib_Rec& o = m.Kakudo_RibOut[static_cast<std::size_t>(k)];
    Kakudo_Rib_Rec& r = m.Kakudo_RibIn[static_cast<std::size_t>(k)];
    if (k <= d) {
      r.X = 0, r.Y = o.Y, r.Pos = o.Y;
    } else if (k <= e) {
      const double a = k == e ? a2 : a1 + (k - d - 1) * step;
      r.X = Mul_Cos(R, a) - R;
      r.Y = Mul_Sin(R, a) + i1;
      r.Pos = i1 + Arc_Len(R, a);
    } else {
      r = End_Zone(m, o, th);
    }
  }
}

// The chamfer: each rib at the same share of the chamfer as of the outer side.
void Inner_Chamfer(SKan_Module& m) {
  const double beta = Atn_Deg(m.Kakudo_DiagY, m.Kakudo_DiagX);
  for (std::size_t k = 1; k <= static_cast<std::size_t>(m.Kakudo_RibCount); ++k) {
    const double dist = std::fabs(m.Kakudo_RibOut[k].Pos) * m.Kakudo_DiagLen / m.Kakudo_OutLen;
    Kakudo_Rib_Rec& r = m.Kakudo_RibIn[k];
    r.X = -Mul_Cos(dist, beta);
    r.Y = Mul_Sin(dist, beta);
    r.Pos = dist;
  }
}

// The sharp inner corner: up to 200 either side of the corner the inner points run in the ratio of the
// inner to the outer length there, turning at the corner onto the second straight.
void Inner_Sharp(SKan_Module& m, double th) {
  const int16_t n = m.Kakudo_RibCount;
  const double a = m.Kakudo_InStr1 - m.Kakudo_AddTyoku1, b = m.Kakudo_InStr2 - m.Kakudo_AddTyoku2;
  const double w = Min_Of(Min_Of(200, a), b);
  const double T1 = m.Kakudo_AddTyoku1 + (a - w), T2 = m.Kakudo_AddTyoku2 + (b - w);
  const double ratio = (m.Kakudo_InLen - T1 - T2) / (m.Kakudo_OutLen - T1 - T2);
  const double corner = m.Kakudo_InStr1;
  for (int16_t k = 1; k <= n; ++k) {
    const Kakudo_Rib_Rec& o = m.Kakudo_RibOut[static_cast<std::size_t>(k)];
    Kakudo_Rib_Rec& r = m.Kakudo_RibIn[static_cast<std::size_t>(k)];
    const double p = std::fabs(o.Pos);
    if (p <= T1) {
      r.X = 0, r.Y = o.Y, r.Pos = o.Y;
    } else if (p <= m.Kakudo_OutLen - T2) {
      const double along = T1 + std::fabs(o.Pos - T1) * ratio;
      if (along <= corner) {
        r.X = 0, r.Y = along;
      } else {
        const double u = along - corner;
        r.X = -Mul_Sin(u, th), r.Y = corner + Mul_Cos(u, th);
      }
      r.Pos = along;
    } else {
      r = End_Zone(m, o, th);
    }
  }
}

}  // namespace kakudo_ribs_detail

void Kakudo_Rib_Set(const Size_View& s) {
  using namespace kakudo_ribs_detail;
  SKan_Module& m = SKan_M;
  m.Kakudo_RibOut.assign(1, {});
  m.Kakudo_RibIn.assign(1, {});
  Rib_Pitch_Set(m.Kakudo_OutLen);
  m.Kakudo_RibCount = Rib_Pitch_Count;
  m.Kakudo_RibMargin = Rib_Pitch_Margin;
  const int16_t n = m.Kakudo_RibCount;
  if (Development_Item().shape == "ﾊﾘﾏｷ_分割" || !(m.Kakudo_OutR > 0) || n <= 0) return;
  const double W1 = s.W1, th = s.Sita1;
  m.Kakudo_RibOut.resize(static_cast<std::size_t>(n) + 1);
  for (int16_t k = 1; k <= n; ++k) {
    m.Kakudo_RibOut[static_cast<std::size_t>(k)] = Outer_Point(m, m.Kakudo_RibMargin + (k - 1) * Pitch, W1, th);
  }
  Steps(m.Kakudo_RibOut);
  const std::size_t size = static_cast<std::size_t>(n) + 1;
  if (m.Kakudo_InR > 1) {
    m.Kakudo_RibIn.resize(size);
    Inner_Round(m, th);
  } else if (m.Kakudo_InR == 1) {
    m.Kakudo_RibIn.resize(size);
    Inner_Chamfer(m);
  } else if (m.Kakudo_InR == 0) {
    m.Kakudo_RibIn.resize(size);
    Inner_Sharp(m, th);
  }
  Steps(m.Kakudo_RibIn);
}

}  // namespace mrx6
