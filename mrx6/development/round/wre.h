// The round breeches piece 丸WRE管: a straight main pipe W1 cut off by two mitre planes that meet on the
// crotch line, and two branch pipes W2 and W3 leaning by θ to either side. Each branch meets the main pipe
// on its mitre plane and the other branch on the plane of symmetry between them; a branch narrower than
// W1 is a transition from that W1-sized junction to its own circle, developed by triangulation between
// the two closed curves. Developed right, the main pipe's cut edge is as long as the branch edges laid
// against it and the two branches' seam edges are as long as each other, or the crotch opens.
//
// Every table holds rows 0..H (H half the division count of W2), sized from H on each run.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/geometry/point2.h"

namespace mrx6 {

struct Size_View;

using Wre_Row14 = std::array<double, 14>;
using Wre_Row15 = std::array<double, 15>;

// One plane point of a branch piece (layout coordinates).
using Wre_Pt = vb::Point2;

// The allowance geometry of one branch piece: seam lines, corners, crotch steps and corner treatments.
struct Wre_Corners {
  double B = 0, Am = 0, Ab = 0;  // end allowance, junction allowance below and above the crotch
  double KSU = 0, KSL = 0, KWU = 0, KWL = 0;  // corner-cut widths of the branch's size class
  Wre_Pt P1, P2, P3, P4;                      // the seam lines, S side (P1 up, P2 low) and W side
  Wre_Pt S_up, S_low, W_up, W_low;            // where the last allowance segments meet them
  Wre_Pt U, U_B, V, V_B;                      // crotch steps (only one junction allowance present)
  bool Step_U = false, Step_V = false;
  Wre_Pt oSu, oSl, oWu, oWl, dS, dW;          // corner offsets and the seam moves without cuts
  Wre_Pt LSU, LSL, LWU, LWL;                  // corner-cut points
  // V-cut points of the four corners: [0] front end, [1] front junction, [2] mirror end, [3] mirror
  // junction; V1 on the allowance edge, V2 the notch's apex on the seam generator.
  std::array<Wre_Pt, 4> V1{}, V2{};
  double a_H = 0, a_HB = 0;    // generator angle of the seam generator, front and mirror
  double sig_H = 1, sig_HB = 1;  // +1 when the seam generator points up in the layout
};

// The working state of the development, rebuilt on every run; it lives in the round unit's frame
// (Maru_M.WRE) and is reset with it.
struct Maru_Wre {
  // Inputs (the item's development sizes).
  double W1 = 0, W2 = 0, W3 = 0, Sita = 0, F1 = 0, F2 = 0, F3 = 0, Slot41 = 0;
  std::array<double, 8> C{};  // C1..C7 (index 0 unused)
  // Settings.
  double S = 0, W = 0;  // 内ﾊｾﾞｼﾛ_S and 内ﾊｾﾞｼﾛ_W
  double Maru_CutPattern = 0, Maru_VCutW = 0, Maru_VCutH = 0, Maru_CornerCutS = 0, Maru_CornerCutW = 0;
  int16_t PSU = 0, PSL = 0, PWU = 0, PWL = 0;  // R管等 patterns S側上, S側下, W側上, W側下
  double RVW = 0, RVH = 0;                     // the R管等 V cut of the S側上 record
  int16_t class2 = 1, class3 = 1;
  int16_t Marking = 0;
  // Derived values.
  double N = 0;
  int Maru_DivHalf = 0, Maru_DivQuarter = 0;  // H and Q
  double Maru_StepAng = 0;
  double r1 = 0, r2 = 0, r3 = 0;
  double Maru_Pitch1 = 0, Maru_Pitch2 = 0, Maru_Pitch3 = 0;
  double t = 0, h0 = 0;
  // Half-circle tables, rows 0..H.
  std::vector<double> c1, c2, c3, s1, s2, s3;
  // Working tables.
  std::vector<Wre_Row14> Maru_WreCutW1, Maru_WreTri2, Maru_WreTri3;
  std::vector<Wre_Row15> Maru_WreMain;
  std::vector<Wre_Row15> Maru_WreEnd2, Maru_WreJoin2, Maru_WreEnd2B, Maru_WreJoin2B;
  std::vector<Wre_Row15> Maru_WreEnd3, Maru_WreJoin3, Maru_WreEnd3B, Maru_WreJoin3B;
  Wre_Corners K2, K3;
  // The area polygon of the piece being emitted: increments from entry 1, Maru_PolyCount the next free.
  std::vector<double> Maru_PolyX, Maru_PolyY;
  int Maru_PolyCount = 1;
};

// The entry's state: sizes, settings, derived values, half-circle tables and the main pipe's cut
// curve. A negative allowance or strip is a development error naming it; a division the arc settings
// cannot give is one too (Maru_BunkatuSu).
void MaruWre_State(const Size_View& sizes);
// Piece 1, the main pipe: its table, outline, inner shape, rib and fold blocks; returns its area (m²).
double MaruWre_Main();
// The triangulation of branch 2 or 3 and its flat layout; circles that do not meet are a development
// error naming the piece.
void MaruWre_Branch_Layout(int k);
// The allowance curves, crotch steps, seam lines and corner points of branch 2 or 3.
void MaruWre_Branch_Allowances(int k);
// The branch piece into the part's streams; returns its area (m²).
double MaruWre_Branch_Piece(int k);

// The development entry of 丸WRE管: main pipe, branch W2, branch W3 into the one part, their areas in
// Kind_Now_Area entries 1-3, and three marking entries.
void Tenkai_MaruWRE(const Size_View& sizes);
void Register_Tenkai_MaruWRE();

}  // namespace mrx6
