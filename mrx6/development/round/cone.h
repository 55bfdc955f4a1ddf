// The reducer cone of the round multi-port fittings, developed by triangulation: the frustum between the
// circle W1 (radius r1) and the circle W2 (radius r2, its centre offset in plan), L apart along the axis,
// divided into H steps each side of generator 0. Each step is two triangles (the generator and the
// diagonal to the previous W1 point, at their true lengths) laid flat one after the other; the developed
// W1 and W2 edges are then moved outward by their joint allowances along each generator, and the two end
// generators by the seam strips, with the shop's R-pipe corner treatments at the four corners.
//
// One routine for every cone: the reducing TY and the two-branch reducer hand it their own inputs.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/geometry/point2.h"

namespace mrx6 {

using Cone_Pt = vb::Point2;

struct Maru_Cone_Input {
  double L = 0, r1 = 0, r2 = 0;
  int H = 0;  // half the division count
  double StepAng = 0, Pitch1 = 0, Pitch2 = 0;
  double OffsX = 0, OffsY = 0;  // the W2 circle's centre in plan
  double e1 = 0, e2 = 0;        // joint allowances of the W1 and the W2 edge
  double sS = 0, sW = 0;        // seam strips of the left and the right end
  double vw = 0, vh = 0;        // the R-pipe V cut
  double kSU = 0, kSL = 0, kWU = 0, kWL = 0;                // corner-cut sizes
  int16_t RCutSU = 0, RCutSL = 0, RCutWU = 0, RCutWL = 0;  // corner patterns (1 V cut, 2 corner cut)
};

// One triangulation row: the angle, the W1 and W2 points in plan, the generator in plan, its plan and
// true length, the diagonal's plan and true length.
struct Cone_Tri_Row {
  double Ang = 0, X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, GX = 0, GY = 0, GPlan = 0, DPlan = 0, GTrue = 0, DTrue = 0;
};
// A developed point with its step from the row before, the step's length and its angle (|atan dy/dx|).
struct Cone_Dev_Row {
  double x = 0, y = 0, dx = 0, dy = 0, len = 0, ang = 0;
};

struct Maru_Cone_Tables {
  std::vector<Cone_Tri_Row> TriL, TriR;
  std::vector<Cone_Dev_Row> Dev2L, Dev1L, Dev2R, Dev1R;
  std::vector<Cone_Dev_Row> Edge2L, Edge1L, Edge2R, Edge1R;
  std::vector<double> gL, gR;  // the generators' directions, rows 0..H
  Cone_Pt P2L, P1L, P2R, P1R;
  Cone_Pt Cor2L, Cor1L, Cor2R, Cor1R;
  Cone_Pt CorOff2L, CorOff1L, CorOff2R, CorOff1R;
  Cone_Pt SideL, SideR;
  std::array<Cone_Pt, 3> VPt2L{}, VPt1L{}, VPt2R{}, VPt1R{};  // elements 1 A, 2 B
  std::array<Cone_Pt, 4> VCut2L{}, VCut1L{}, VCut2R{}, VCut1R{};  // moves 1-3
  Cone_Pt CutP1L, CutP2L, CutP1R, CutP2R;
  Cone_Pt CutOff1L, CutOff2L, CutOff1R, CutOff2R;
  Cone_Pt CutVec1L, CutVec2L, CutVec1R, CutVec2R;
  Cone_Pt SideCutL, SideCutR;
};

// Builds every table of `t` from `in`. A division of no step is a development error.
void Maru_ConeTable(const Maru_Cone_Input& in, Maru_Cone_Tables& t);

// The sheet's W2 edge along its allowance from the left end's corner to the right end's, one curve run,
// with the R-pipe corner treatments of the two W2 corners.
void Cone_Edge2_Out(const Maru_Cone_Input& in, const Maru_Cone_Tables& t);
// The W1 edge from the right end's corner back to the left end's, with the W1 corners.
void Cone_Edge1_Out(const Maru_Cone_Input& in, const Maru_Cone_Tables& t);
// The four halves of those edges, for a cone cut in two sheets: the W2 edge of the left half from its
// corner down to generator 0, of the right half from generator 0 to its corner; the W1 edge of the right
// half from its corner back to generator 0, of the left half from generator 0 to its corner. A half
// that is a whole curve run of its sheet ends or starts the run at generator 0.
void Cone_Edge2L_Out(const Maru_Cone_Input& in, const Maru_Cone_Tables& t, bool ends_run);
void Cone_Edge2R_Out(const Maru_Cone_Input& in, const Maru_Cone_Tables& t, bool starts_run);
void Cone_Edge1R_Out(const Maru_Cone_Input& in, const Maru_Cone_Tables& t, bool ends_run);
void Cone_Edge1L_Out(const Maru_Cone_Input& in, const Maru_Cone_Tables& t, bool starts_run);
// The net fan as the piece's inner shape, from the left end's W1 point; then the rib and fold blocks:
// with 丸ﾀﾞｸﾄﾏｰｷﾝｸﾞ設定 2 or 3 a joint line along each end generator that carries a strip, and no rib
// lines at all (Rib_Ari 0) without strips.
void Cone_Net_And_Joints(const Maru_Cone_Input& in, const Maru_Cone_Tables& t, int16_t marking);
// The area (m²) of the sheet's plain outline along the allowances, without corner treatments.
double Cone_Sheet_Area(const Maru_Cone_Tables& t, std::size_t H);

}  // namespace mrx6
