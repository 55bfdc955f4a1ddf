// The pattern-B branch plate's cut end and its joint allowance. X runs round the branch's girth from the
// generator nearest the main pipe's first end, Y along the generator from the branch's free end down to
// the saddle line. The allowance is a band of constant width beyond the saddle line, folded into the
// joint: its outer edge runs parallel to each step of the curve, its corners where two neighbouring
// parallels meet; a peak of the curve (rising into it, falling out of it) gets a flat top of three points
// instead, so the band keeps its width over the crest.
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "mrx6/development/round/branch_b.h"
#include "mrx6/development/round/round.h"
#include "platform/geometry/point2.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru2_cut {

using Pt = vb::Point2;

Pt Offset(double h, const Eda_Row& r, double alpha) {
  Pt p;
  Maru2_SlopePoint(h, r.X, r.Len, alpha, p.x, p.y);
  return p;
}

// The corner of the two parallels: the step into the vertex offset (a1 to a2) and the step out of it
// (b1 to b2). Less than a degree apart they are taken as one line and the corner is the end of the first;
// otherwise the true crossing, wherever it lies.
Pt Corner(Pt a1, Pt a2, Pt b1, Pt b2, double alpha_in, double alpha_out) {
  if (std::fabs(alpha_in - alpha_out) < 1) return a2;
  Pt c;
  if (!Line_Intersect(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y, 0, c.x, c.y)) return a2;
  return c;
}

struct Piece {
  std::vector<EdaOfs_Row>& rows;
  void Add(Pt p) {
    EdaOfs_Row r{p.x, p.y, 0, 0};
    if (!rows.empty()) r.DX = p.x - rows.back().X, r.DY = p.y - rows.back().Y;
    rows.push_back(r);
  }
};

}  // namespace maru2_cut

// A level step (no rise) has its normal straight up: 90, where the plain arctangent of a zero rise would
// lay the band sideways at the curve's own height.
double Maru2_Step_Alpha(double dx, double dy) {
  if (dy == 0 && dx != 0) return dx > 0 ? 90 : -90;
  return Atn_Deg(dx, dy);
}

void Maru2_SlopePoint(double d, double x0, double y0, double angle, double& outX, double& outY) {
  const double a = std::fabs(angle);
  outX = angle >= 0 ? x0 - Mul_Cos(d, a) : x0 + Mul_Cos(d, a);
  outY = y0 + Mul_Sin(d, a);
}

void Maru2_Allowance_Line(const Maru_Quarters<Eda_Row>& e, double h, Maru_Quarters<EdaOfs_Row>& ofs,
                          std::array<int16_t, 5>& count) {
  using namespace maru2_cut;
  const std::size_t n = e[1].size() - 1;
  for (std::size_t k = 1; k <= 4; ++k) ofs[k].clear();
  bool junction_peak = false;
  for (std::size_t k = 1; k <= 4; ++k) {
    const std::vector<Eda_Row>& q = e[k];
    Piece piece{ofs[k]};
    if (k == 1) {
      // The band starts straight above the curve's first point, its step the point itself.
      ofs[1].push_back({q[0].X, q[0].Len + h, q[0].X, q[0].Len + h});
    } else {
      const EdaOfs_Row& last = ofs[k - 1].back();
      ofs[k].push_back({last.X, last.Y, 0, 0});
      if (junction_peak) piece.Add(Offset(h, q[0], q[1].Alpha));
    }
    junction_peak = false;
    for (std::size_t i = 1; i <= n; ++i) {
      const Eda_Row& p = q[i];
      if (k == 4 && i == n) {
        piece.Add({p.X, p.Len + h});
        break;
      }
      const Eda_Row& next = i < n ? q[i + 1] : e[k + 1][1];
      const Eda_Row& before = q[i - 1];
      if (p.DLen >= 0 && next.DLen < 0) {
        piece.Add(Offset(h, p, p.Alpha));
        piece.Add({p.X, p.Len + h});
        if (i < n) {
          piece.Add(Offset(h, p, next.Alpha));
        } else {
          junction_peak = true;
        }
        continue;
      }
      // The neighbour after the junction is row 1 of the next quarter, reached from this row n.
      Eda_Row after = next;
      const Pt a1 = Offset(h, before, p.Alpha), a2 = Offset(h, p, p.Alpha);
      const Pt b1 = Offset(h, p, after.Alpha), b2 = Offset(h, after, after.Alpha);
      piece.Add(Corner(a1, a2, b1, b2, p.Alpha, after.Alpha));
    }
    count[k] = vb::CInt(static_cast<double>(ofs[k].size()) - 1);
  }
}

void Maru2_BranchCutTable(double R, double r, double F1, double F2, double theta_b, double n_in, double step,
                          double pitch, double allowance, int16_t& count1, int16_t& count2, int16_t& count3,
                          int16_t& count4) {
  using namespace maru2_cut;
  count1 = count2 = count3 = count4 = 0;
  // The depth tables and the generator lengths of the branch as entered (radius r, not widened).
  Maru_KousaTable2(R, r, F1, F2, theta_b, n_in, step);
  Maru_Quarters<Eda_Row>& e = Maru_M.Kousa.Eda_Tbl;
  const std::size_t n = e[1].size() - 1;
  for (std::size_t k = 1; k <= 4; ++k) {
    std::vector<Eda_Row>& q = e[k];
    if (k == 1) {
      q[0].X = 0, q[0].DX = 0, q[0].DLen = q[0].Len, q[0].Alpha = 0;
    } else {
      // Row 0 repeats the last point of the quarter before, with its step.
      const Eda_Row& last = e[k - 1][n];
      q[0].X = last.X, q[0].DX = last.DX, q[0].DLen = last.DLen, q[0].Alpha = 0;
    }
    for (std::size_t i = 1; i <= n; ++i) {
      q[i].X = q[i - 1].X + pitch;
      q[i].DX = q[i].X - q[i - 1].X;
      q[i].DLen = q[i].Len - q[i - 1].Len;
      q[i].Alpha = Maru2_Step_Alpha(q[i].DX, q[i].DLen);
    }
  }
  std::array<int16_t, 5> c{};
  Maru2_Allowance_Line(e, allowance, Maru_M.Maru2.EdaOfs, c);
  count1 = c[1], count2 = c[2], count4 = c[3], count3 = c[4];
}

}  // namespace mrx6
