// The branch opening on the pattern-B main plate. The plate is the main pipe unrolled with its seam edges
// on the crown line on the branch side; P runs along the pipe from the opening's start point, S round it
// from the generator through the branch axis, and the seam line lies at S = Maru2_OffsetArc. A branch off
// the centre whose edge passes the crown line has its opening cut open by the seam line into two notches,
// one in each seam edge (Kaikou_Half1 the part with S up to the seam line, Kaikou_Half2 the rest, both
// walked against the quarters' order); any other opening is a closed contour inside the plate.
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/common/item.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/round/branch_b.h"
#include "mrx6/development/round/round.h"
#include "platform/geometry/point2.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru2_opening {

// What the shape gives the opening: total length of the main plate, its length before and after the
// nominal opening, the branch axis across the main pipe, the branch radius, the correction and whether
// the branch stands square (90°) on the main pipe.
struct Selection {
  double Lt = 0, Lb = 0, La = 0, F = 0, r = 0, corr = 0;
  bool square = false;
};

bool Select(const Maru2_State& m, Selection& s) {
  const std::string& name = Development_Item().shape;
  const bool at_90 = m.Maru2_Sita1 == 90;
  if (name == "丸T管") {
    s = {m.Maru2_L3, m.Maru2_L1, m.Maru2_L2, m.Maru2_F2, m.Maru2_Rad2, m.Maru2_HoleCorrT, true};
  } else if (name == "丸Y管") {
    s = {m.Maru2_L1, m.Maru2_L2, m.Maru2_L3, m.Maru2_F2, m.Maru2_Rad2, m.Maru2_HoleCorrY, false};
  } else if (name == "丸RT管") {
    s = {m.Maru2_L1, m.Maru2_C1, m.Maru2_C2, m.Maru2_F2, m.Maru2_Rad3, at_90 ? m.Maru2_HoleCorrT : m.Maru2_HoleCorrY, at_90};
  } else if (name == "丸TY管") {
    s = {m.Maru2_L1, m.Maru2_C1, m.Maru2_C3, m.Maru2_Rad1, m.Maru2_Rad2, m.Maru2_HoleCorrY, false};
  } else if (name == "丸RTY管") {
    s = {m.Maru2_L1, m.Maru2_C1, m.Maru2_C3, m.Maru2_Rad1, m.Maru2_Rad3, at_90 ? m.Maru2_HoleCorrT : m.Maru2_HoleCorrY, at_90};
  } else {
    return false;
  }
  return true;
}

// A point of the opening table: x its H (along the pipe), y its S (round it).
using Pt = vb::Point2;

// Where the step from `in` (S up to a) to `out` (S beyond a) crosses the seam line S = a.
Pt Crossing(Pt in, Pt out, double a) {
  const double d = a - in.y;
  return {in.x + d * (out.x - in.x) / (out.y - in.y), a};
}

std::vector<Ana_Row> Steps(const std::vector<Pt>& pts) {
  std::vector<Ana_Row> h(pts.size());
  for (std::size_t i = 0; i < pts.size(); ++i) {
    h[i].H = pts[i].x;
    h[i].S = pts[i].y;
    if (i > 0) h[i].DH = pts[i].x - pts[i - 1].x, h[i].DS = pts[i].y - pts[i - 1].y;
  }
  return h;
}

int16_t Last_Row(const std::vector<Ana_Row>& h) { return vb::CInt(static_cast<double>(h.size()) - 1); }

// The opening walked against the quarters' order from `first_q` row n: the quarters first_q, first_q −
// 1, ... each from row n down to row 1, 4n points round the closed outline. `tag` marks the place of
// each quarter's row n.
struct Walk {
  std::vector<Pt> pts;
  std::vector<int> quarter, row;
};
Walk Backward(const Maru_Quarters<Ana_Row>& q, int first_q, int n) {
  Walk w;
  for (int k = 0; k < 4; ++k) {
    const int qq = ((first_q - 1 - k) % 4 + 4) % 4 + 1;
    for (int i = n; i >= 1; --i) {
      const Ana_Row& r = q[static_cast<std::size_t>(qq)][static_cast<std::size_t>(i)];
      w.pts.push_back({r.H, r.S});
      w.quarter.push_back(qq);
      w.row.push_back(i);
    }
  }
  return w;
}

// The half lists of an opening that straddles the seam line a. The walk starts beyond the seam line;
// Half1 is the run of points up to it between the two crossings, Half2 the rest, each closed by the
// crossings. `mid1` and `mid2` name the quarter whose row n marks each half's middle row. False when the
// opening does not reach the seam line at all (no point on one side of it).
bool Straddle(Maru2_State& m, const Maru_Quarters<Ana_Row>& q, int first_q, int n, double a, int mid1, int mid2) {
  const Walk w = Backward(q, first_q, n);
  const int N = static_cast<int>(w.pts.size());
  int j1 = -1;
  for (int j = 0; j < N; ++j)
    if (w.pts[static_cast<std::size_t>(j)].y <= a) {
      j1 = j;
      break;
    }
  if (j1 <= 0) return false;
  int j2 = N;
  for (int j = j1 + 1; j < N; ++j)
    if (w.pts[static_cast<std::size_t>(j)].y > a) {
      j2 = j;
      break;
    }
  auto at = [&](int j) { return w.pts[static_cast<std::size_t>(j % N)]; };
  const Pt X1 = Crossing(at(j1), at(j1 - 1), a);
  const Pt X2 = Crossing(at(j2 - 1), at(j2), a);
  std::vector<Pt> h1{X1}, h2{X2};
  int16_t e1 = 0, e2 = 0;
  for (int j = j1; j < j2; ++j) {
    if (w.quarter[static_cast<std::size_t>(j)] == mid1 && w.row[static_cast<std::size_t>(j)] == n) e1 = vb::CInt(static_cast<double>(h1.size()));
    h1.push_back(at(j));
  }
  h1.push_back(X2);
  for (int j = j2; j < N + j1; ++j) {
    const auto k = static_cast<std::size_t>(j % N);
    if (w.quarter[k] == mid2 && w.row[k] == n) e2 = vb::CInt(static_cast<double>(h2.size()));
    h2.push_back(at(j));
  }
  h2.push_back(X1);
  m.Kaikou_Half1 = Steps(h1);
  m.Kaikou_Half2 = Steps(h2);
  m.Maru2_EdgeCnt1 = Last_Row(m.Kaikou_Half1);
  m.Maru2_EdgeCnt2 = Last_Row(m.Kaikou_Half2);
  m.Maru2_EdgeMid1 = e1;
  m.Maru2_EdgeMid2 = e2;
  m.Maru2_HoleInner = 0;
  return true;
}

void Centred(Maru2_State& m, const Maru_Quarters<Ana_Row>& q, int n) {
  auto rows = [&](std::vector<Pt>& out, int qq) {
    for (int i = n; i >= 1; --i) {
      const Ana_Row& r = q[static_cast<std::size_t>(qq)][static_cast<std::size_t>(i)];
      out.push_back({r.H, r.S});
    }
  };
  auto row_n = [&](int qq) {
    const Ana_Row& r = q[static_cast<std::size_t>(qq)][static_cast<std::size_t>(n)];
    return Pt{r.H, r.S};
  };
  std::vector<Pt> h1, h2;
  rows(h1, 4), rows(h1, 3), h1.push_back(row_n(2));
  rows(h2, 2), rows(h2, 1), h2.push_back(row_n(4));
  m.Kaikou_Half1 = Steps(h1);
  m.Kaikou_Half2 = Steps(h2);
  m.Maru2_EdgeCnt1 = m.Maru2_EdgeCnt2 = vb::CInt(2.0 * n);
  m.Maru2_EdgeMid1 = m.Maru2_EdgeMid2 = vb::CInt(static_cast<double>(n));
  m.Maru2_HoleInner = 0;
}

// The correction as the opening grows by it along the pipe: an inclined branch's widened opening reaches
// corr / sin θ further each way, a square branch's corr.
double Along(const Selection& s, double theta) { return s.square ? s.corr : Div_Sin(s.corr, theta); }

void Start_Point(Maru2_State& m, const Selection& s, double theta, bool far_side) {
  const double R = m.Maru2_Rad1, off = m.Maru2_Offset;
  if (s.square) {
    m.Maru2_HoleX = s.Lb - s.corr;
  } else {
    // An inclined branch off the centre stands on the pipe's surface below the crown: its opening moves
    // along the pipe by that drop over tan θ.
    m.Maru2_HoleX = (s.Lb - Along(s, theta)) - Div_Tan(R - Sqrt_Checked(R * R - off * off), theta);
  }
  m.Maru2_HoleY = far_side ? Arc_Len(R, 360 - m.Maru2_OffsetAng) : Arc_Len(R, std::fabs(m.Maru2_OffsetAng));
}

void Inner(Maru2_State& m, const Selection& s, double theta, bool far_side) {
  m.Kaikou_Half1.assign(1, {});
  m.Kaikou_Half2.assign(1, {});
  m.Maru2_HoleInner = 1;
  m.Maru2_EdgeCnt1 = m.Maru2_EdgeCnt2 = 0;
  Start_Point(m, s, theta, far_side);
}

void Kaikou_Set(const Maru_Quarters<Ana_Row>& q, const Selection& s, double theta) {
  Maru2_State& m = Maru_M.Maru2;
  m.Kaikou_Half1.assign(1, {});
  m.Kaikou_Half2.assign(1, {});
  const double n_d = std::nearbyint(m.Maru2_DivQuarter);
  if (!(n_d >= 1)) throw Tenkai_Error(Tenkai_Msg::Internal, "Maru2_KaikouSet n " + vb::CStr(m.Maru2_DivQuarter));
  const int n = vb::CInt(n_d);
  for (std::size_t k = 1; k <= 4; ++k)
    if (q[k].size() < static_cast<std::size_t>(n) + 1) throw Tenkai_Error(Tenkai_Msg::Internal, "Maru2_KaikouSet rows");
  const double off = m.Maru2_Offset, R = m.Maru2_Rad1, a = m.Maru2_OffsetArc;
  // The cases by the branch as entered (not widened): its edge past the crown line cuts it open.
  if (off == 0) {
    Centred(m, q, n);
    m.Maru2_SideLen1 = s.Lb - Along(s, theta);
    m.Maru2_SideLen2 = s.La - Along(s, theta);
    return;
  }
  const bool straddles = off < 0 ? s.F + s.r > R : s.F - s.r < R;
  // A negative correction can keep the opening short of the seam line the branch itself passes: it is
  // then cut inside the plate like any opening that does not reach it.
  if (straddles && (off < 0 ? Straddle(m, q, 4, n, a, 3, 1) : Straddle(m, q, 1, n, a, 3, 1))) {
    Start_Point(m, s, theta, false);
    const Ana_Row& last = m.Kaikou_Half1.back();
    m.Maru2_SideLen1 = m.Maru2_HoleX + m.Kaikou_Half1.front().H;
    m.Maru2_SideLen2 = s.Lt - (m.Maru2_HoleX + last.H);
    return;
  }
  Inner(m, s, theta, off > 0);
}

}  // namespace maru2_opening

void Maru2_KaikouSet() {
  using namespace maru2_opening;
  Selection s;
  const Maru2_State& m = Maru_M.Maru2;
  // A shape without a main plate of this kind has no opening to set.
  if (!Select(m, s)) throw Tenkai_Error(Tenkai_Msg::Internal, "Maru2_KaikouSet " + Development_Item().shape);
  Kaikou_Set(Maru_M.Kousa.Ana_Tbl, s, m.Maru2_Sita1);
}

void Maru2_KaikouSet_Cross() {
  using namespace maru2_opening;
  const Maru2_State& m = Maru_M.Maru2;
  if (Development_Item().shape != "丸ｸﾛｽ管") throw Tenkai_Error(Tenkai_Msg::Internal, "Maru2_KaikouSet_Cross " + Development_Item().shape);
  const Selection s{m.Maru2_L1, m.Maru2_C1, m.Maru2_C3, m.Maru2_F3, m.Maru2_Rad2, m.Maru2_HoleCorrX1, false};
  Kaikou_Set(Maru_M.Kousa.Cross_AnaU, s, m.Maru2_Sita1);
}

}  // namespace mrx6
