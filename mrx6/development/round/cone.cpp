/*
 * Fills one set of tables from plan coordinates to finished corner moves, each stage reading the
 * one before. The plan triangles give true lengths, the lengths give the flat net, the net gives
 * the generators' directions, and the edges moved along those directions give end lines, corners
 * and cuts. Row 0 is the generator both halves share, row H the seam end of either half. Nothing
 * is drawn here: the results are points and relative moves.
 */
#include "mrx6/development/round/cone.h"

#include <cmath>
#include <cstddef>

#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/error.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace maru_cone {

Cone_Pt At(const Cone_Dev_Row& r) { return {r.x, r.y}; }

// The axial height L is the other leg for generators and diagonals alike: a plan length of 30 with
// L 40 gives 50.
double True_Len(double plan, double L) { return Sqrt_Checked(plan * plan + L * L); }

// Row 0 has no predecessor and takes its step from the origin, so a walk along an edge must start
// at row 1. `ang` loses its sign, and its users pick the direction themselves.
void Steps(std::vector<Cone_Dev_Row>& d) {
  for (std::size_t i = 0; i < d.size(); ++i) {
    Cone_Dev_Row& r = d[i];
    if (i == 0) {
      r.dx = r.x, r.dy = r.y;
    } else {
      r.dx = r.x - d[i - 1].x, r.dy = r.y - d[i - 1].y;
    }
    r.len = std::sqrt(r.dx * r.dx + r.dy * r.dy);
    r.ang = std::fabs(Atn_Deg(r.dy, r.dx));
  }
}

// The corner where an edge's last segment (a to b) meets the end's allowance line (c to d): the true
// crossing wherever it lies; parallel lines leave the allowance line's first point.
Cone_Pt Corner(Cone_Pt a, Cone_Pt b, Cone_Pt c, Cone_Pt d) {
  Cone_Pt out = c;
  // `out` is set again on failure, so the result does not depend on what a failed call left in it.
  if (!Line_Intersect(a.x, a.y, b.x, b.y, c.x, c.y, d.x, d.y, 0, out.x, out.y)) out = c;
  return out;
}

// Element 0 stays empty, so the three moves are read as 1 to 3.
std::array<Cone_Pt, 4> Moves(Cone_Pt p0, Cone_Pt p1, Cone_Pt p2, Cone_Pt p3) {
  return {Cone_Pt{}, p1 - p0, p2 - p1, p3 - p2};
}

}  // namespace maru_cone

void Maru_ConeTable(const Maru_Cone_Input& in, Maru_Cone_Tables& t) {
  using namespace maru_cone;
  const int H = in.H;
  // The end corners read row n - 1, so at least one step must exist.
  if (H < 1) throw Tenkai_Error(Tenkai_Msg::Internal, "Maru_ConeTable H " + vb::CStr(static_cast<double>(H)));
  const auto n = static_cast<std::size_t>(H);
  // Corner offsets and V cuts are written only where a strip is; without this reset a reused `t`
  // would keep those of the cone before.
  t = Maru_Cone_Tables{};
  t.TriL.assign(n + 1, {});
  t.TriR.assign(n + 1, {});

  // The triangulation in plan. The right half shares row 0 of the left one.
  for (std::size_t i = 0; i <= n; ++i) {
    const double a = static_cast<double>(i) * in.StepAng;
    for (int side : {-1, 1}) {
      if (side == 1 && i == 0) continue;
      Cone_Tri_Row& r = (side < 0 ? t.TriL : t.TriR)[i];
      r.Ang = a;
      // Angles count from the +Y axis: with r1 100, the row at 90° lies at (-100, 0) on the left
      // and (100, 0) on the right.
      r.X1 = side * Mul_Sin(in.r1, a), r.Y1 = Mul_Cos(in.r1, a);
      r.X2 = in.OffsX + side * Mul_Sin(in.r2, a), r.Y2 = in.OffsY + Mul_Cos(in.r2, a);
      r.GX = r.X1 - r.X2, r.GY = r.Y1 - r.Y2;
      r.GPlan = std::sqrt(r.GX * r.GX + r.GY * r.GY);
      r.GTrue = True_Len(r.GPlan, in.L);
      if (i >= 1) {
        // TriR[0] is filled only after the loop, so row 1 of the right half takes its predecessor
        // from TriL[0].
        const Cone_Tri_Row& prev = (side < 0 || i > 1) ? (side < 0 ? t.TriL : t.TriR)[i - 1] : t.TriL[0];
        r.DPlan = std::hypot(r.X2 - prev.X1, r.Y2 - prev.Y1);
        r.DTrue = True_Len(r.DPlan, in.L);
      }
    }
  }
  t.TriR[0] = t.TriL[0];

  // The triangles laid flat, the left half towards −x, the right half towards +x.
  for (auto* d : {&t.Dev2L, &t.Dev1L, &t.Dev2R, &t.Dev1R}) d->assign(n + 1, {});
  // Generator 0 stands upright from the origin, W1 at (0, 0) and W2 at (0, T0) in both halves, so
  // the flat halves join along it.
  const double T0 = t.TriL[0].GTrue;
  t.Dev2L[0].y = t.Dev2R[0].y = T0;
  for (std::size_t i = 1; i <= n; ++i) {
    double ax = 0, ay = 0, bx = 0, by = 0;
    // The W2 point comes first, because the W1 point of the same row is found from it. Which of
    // the two crossings continues the fan goes with the half and the order of the circles, so
    // change the argument order and the choice of a or b together.
    Circle_Cross(t.TriL[i].DTrue, t.Dev1L[i - 1].x, t.Dev1L[i - 1].y, in.Pitch2, t.Dev2L[i - 1].x, t.Dev2L[i - 1].y, ax, ay, bx, by);
    t.Dev2L[i].x = ax, t.Dev2L[i].y = ay;
    Circle_Cross(t.TriL[i].GTrue, t.Dev2L[i].x, t.Dev2L[i].y, in.Pitch1, t.Dev1L[i - 1].x, t.Dev1L[i - 1].y, ax, ay, bx, by);
    t.Dev1L[i].x = bx, t.Dev1L[i].y = by;
    Circle_Cross(t.TriR[i].DTrue, t.Dev1R[i - 1].x, t.Dev1R[i - 1].y, in.Pitch2, t.Dev2R[i - 1].x, t.Dev2R[i - 1].y, ax, ay, bx, by);
    t.Dev2R[i].x = bx, t.Dev2R[i].y = by;
    Circle_Cross(in.Pitch1, t.Dev1R[i - 1].x, t.Dev1R[i - 1].y, t.TriR[i].GTrue, t.Dev2R[i].x, t.Dev2R[i].y, ax, ay, bx, by);
    t.Dev1R[i].x = bx, t.Dev1R[i].y = by;
  }
  for (auto* d : {&t.Dev2L, &t.Dev1L, &t.Dev2R, &t.Dev1R}) Steps(*d);

  // The generators' directions.
  t.gL.assign(n + 1, 0);
  t.gR.assign(n + 1, 0);
  for (std::size_t i = 1; i <= n; ++i) {
    t.gL[i] = Atn_Deg(t.Dev2L[i].y - t.Dev1L[i].y, t.Dev2L[i].x - t.Dev1L[i].x);
    t.gR[i] = Atn_Deg(t.Dev2R[i].y - t.Dev1R[i].y, t.Dev2R[i].x - t.Dev1R[i].x);
  }

  // The W2 edge moved along each generator away from the W1 edge, the W1 edge the other way.
  for (auto* d : {&t.Edge2L, &t.Edge1L, &t.Edge2R, &t.Edge1R}) d->assign(n + 1, {});
  for (std::size_t i = 0; i <= n; ++i) {
    for (int side : {-1, 1}) {
      const double g = side < 0 ? t.gL[i] : t.gR[i];
      const double c2 = i == 0 ? 0 : std::fabs(Mul_Cos(in.e2, g)), s2 = i == 0 ? in.e2 : std::fabs(Mul_Sin(in.e2, g));
      const double c1 = i == 0 ? 0 : std::fabs(Mul_Cos(in.e1, g)), s1 = i == 0 ? in.e1 : std::fabs(Mul_Sin(in.e1, g));
      if (side < 0) {
        // On this half the W2 end is taken to lie towards +x from the W1 end: g 60 with e2 10
        // moves the W2 point by (5, 8.66), g -60 by (5, -8.66). Row 0 has g 0, and `>=` here with
        // `>` on the right sends it the same way in both halves, so the shared point stays one.
        const bool up = g >= 0;
        t.Edge2L[i].x = t.Dev2L[i].x + c2, t.Edge2L[i].y = t.Dev2L[i].y + (up ? s2 : -s2);
        t.Edge1L[i].x = t.Dev1L[i].x - c1, t.Edge1L[i].y = t.Dev1L[i].y + (up ? -s1 : s1);
      } else {
        // Mirrored: a rising generator has a negative g here, and -60 with e2 10 gives (-5, 8.66).
        const bool up = g > 0;
        t.Edge2R[i].x = t.Dev2R[i].x - c2, t.Edge2R[i].y = t.Dev2R[i].y + (up ? -s2 : s2);
        t.Edge1R[i].x = t.Dev1R[i].x + c1, t.Edge1R[i].y = t.Dev1R[i].y + (up ? s1 : -s1);
      }
    }
  }
  for (auto* d : {&t.Edge2L, &t.Edge1L, &t.Edge2R, &t.Edge1R})
    for (std::size_t i = 1; i <= n; ++i) (*d)[i].dx = (*d)[i].x - (*d)[i - 1].x, (*d)[i].dy = (*d)[i].y - (*d)[i - 1].y;

  // The end allowance lines, parallel to the end generators, and the four corners.
  const Cone_Pt E2L = At(t.Edge2L[n]), E1L = At(t.Edge1L[n]), E2R = At(t.Edge2R[n]), E1R = At(t.Edge1R[n]);
  const double gLH = t.gL[n], gRH = t.gR[n];
  // The complement angle sets the strip's width square to the end generator: sS 10 and gLH 60 give
  // the offset (-8.66, 5), at right angles to (0.5, 0.866).
  const double cL = Mul_Cos(in.sS, 90 - std::fabs(gLH)), sL = Mul_Sin(in.sS, 90 - std::fabs(gLH));
  const double cR = Mul_Cos(in.sW, 90 - std::fabs(gRH)), sR = Mul_Sin(in.sW, 90 - std::fabs(gRH));
  const Cone_Pt offL = gLH >= 0 ? Cone_Pt{-cL, sL} : Cone_Pt{cL, sL};
  const Cone_Pt offR = gRH > 0 ? Cone_Pt{-cR, sR} : Cone_Pt{cR, sR};
  t.P2L = E2L + offL, t.P1L = E1L + offL, t.P2R = E2R + offR, t.P1R = E1R + offR;
  t.Cor2L = Corner(E2L, At(t.Edge2L[n - 1]), t.P2L, t.P1L);
  t.Cor1L = Corner(E1L, At(t.Edge1L[n - 1]), t.P2L, t.P1L);
  t.Cor2R = Corner(E2R, At(t.Edge2R[n - 1]), t.P2R, t.P1R);
  t.Cor1R = Corner(E1R, At(t.Edge1R[n - 1]), t.P2R, t.P1R);
  // Without a strip the offsets stay exactly zero, and the corner move is then just the edge's
  // last step.
  if (in.sS > 0) t.CorOff2L = t.Cor2L - E2L, t.CorOff1L = t.Cor1L - E1L;
  if (in.sW > 0) t.CorOff2R = t.Cor2R - E2R, t.CorOff1R = t.Cor1R - E1R;
  // The side vectors follow the outline's travel: W1 to W2 on the left end, W2 to W1 on the right.
  t.SideL = t.Cor2L - t.Cor1L;
  t.SideR = t.Cor1R - t.Cor2R;

  // The V cuts of the corners where a strip is, and the corner-cut points.
  const double a2L = t.Dev2L[n].ang, a1L = t.Dev1L[n].ang, a2R = t.Dev2R[n].ang, a1R = t.Dev1R[n].ang;
  if (in.sS > 0) {
    // Point A lies vw along the slope of the net edge's last step, point B lies vh into the sheet
    // along the generator. The step's angle is unsigned, so `sg` supplies its x direction.
    const bool up = t.Dev2L[n].y >= t.Dev1L[n].y;
    const double sg = up ? -1 : 1;
    t.VPt2L[1] = {E2L.x + sg * Mul_Cos(in.vw, a2L), E2L.y + Mul_Sin(in.vw, a2L)};
    t.VPt2L[2] = {E2L.x - Mul_Cos(in.vh, gLH), E2L.y - Mul_Sin(in.vh, gLH)};
    t.VPt1L[1] = {E1L.x + sg * Mul_Cos(in.vw, a1L), E1L.y + Mul_Sin(in.vw, a1L)};
    t.VPt1L[2] = {E1L.x + Mul_Cos(in.vh, gLH), E1L.y + Mul_Sin(in.vh, gLH)};
    t.VCut2L = Moves(t.Cor2L, t.VPt2L[1], t.VPt2L[2], E2L);
    t.VCut1L = Moves(E1L, t.VPt1L[2], t.VPt1L[1], t.Cor1L);
  }
  if (in.sW > 0) {
    const bool up = t.Dev2R[n].y >= t.Dev1R[n].y;
    const double sg = up ? 1 : -1;
    t.VPt2R[1] = {E2R.x + sg * Mul_Cos(in.vw, a2R), E2R.y + Mul_Sin(in.vw, a2R)};
    // On this end the direction of gRH points from W2 to W1, so the signs of vh are opposite to
    // the left end's.
    t.VPt2R[2] = {E2R.x + Mul_Cos(in.vh, gRH), E2R.y + Mul_Sin(in.vh, gRH)};
    t.VPt1R[1] = {E1R.x + sg * Mul_Cos(in.vw, a1R), E1R.y + Mul_Sin(in.vw, a1R)};
    t.VPt1R[2] = {E1R.x - Mul_Cos(in.vh, gRH), E1R.y - Mul_Sin(in.vh, gRH)};
    t.VCut2R = Moves(E2R, t.VPt2R[2], t.VPt2R[1], t.Cor2R);
    t.VCut1R = Moves(t.Cor1R, t.VPt1R[1], t.VPt1R[2], E1R);
  }
  t.CutVec1L = {Mul_Cos(in.kSL, gLH), Mul_Sin(in.kSL, gLH)};
  t.CutVec2L = {Mul_Cos(in.kSU, gLH), Mul_Sin(in.kSU, gLH)};
  // Both cut points move inward along the end line, hence plus at W1 and minus at W2.
  t.CutP1L = t.Cor1L + t.CutVec1L;
  t.CutP2L = t.Cor2L - t.CutVec2L;
  t.CutOff1L = t.CutP1L - E1L;
  t.CutOff2L = E2L - t.CutP2L;
  t.CutVec1R = {-Mul_Cos(in.kWL, gRH), -Mul_Sin(in.kWL, gRH)};
  t.CutVec2R = {-Mul_Cos(in.kWU, gRH), -Mul_Sin(in.kWU, gRH)};
  t.CutP1R = t.Cor1R + t.CutVec1R;
  t.CutP2R = t.Cor2R - t.CutVec2R;
  t.CutOff1R = E1R - t.CutP1R;
  t.CutOff2R = t.CutP2R - E2R;

  // The end lines between the corner cuts.
  const bool su = in.RCutSU == 2, sl = in.RCutSL == 2, wu = in.RCutWU == 2, wl = in.RCutWL == 2;
  // Only pattern 2 shortens the end line: a corner distance of 300 with kSU 10 and kSL 15, both
  // corners cut, leaves 275. A V cut begins or ends at the corner itself.
  t.SideCutL = (su ? t.CutP2L : t.Cor2L) - (sl ? t.CutP1L : t.Cor1L);
  t.SideCutR = (wu ? t.CutP2R : t.Cor2R) - (wl ? t.CutP1R : t.Cor1R);
}

}  // namespace mrx6
