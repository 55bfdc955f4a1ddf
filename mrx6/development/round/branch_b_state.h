// The working state of the round branch fittings in branch-joint pattern B (the shop's 展開形状_Maru2_M):
// the sizes of the item as the entry copies them, the division and what follows from it, the bend of the
// TY fittings, the seam allowances and strip cuts, the opening correction and the branch offset, the two
// halves of an opening cut open by the main plate's seam line, and the outer edge of the branch's joint
// allowance. One entry fills it at its start and the shared routines read it without arguments; it lives
// in the round module (Maru_M.Maru2) and goes with its one reset.
//
// The intersection tables stay where the round unit keeps them (Maru_M.Kousa): the opening quarters are
// Ana_Tbl, the depth tables Kousa_Tbl 3 and 4, the branch cut quarters Eda_Tbl.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "mrx6/development/round/branch_tables.h"

namespace mrx6 {

// One point of the outer edge of a joint allowance: its place on the branch plate (X round the girth, Y
// from the free end) and the step from the point before it.
struct EdaOfs_Row {
  double X = 0, Y = 0, DX = 0, DY = 0;
};

struct Maru2_State {
  // Copies of the development sizes (which an entry copies depends on its shape).
  double Maru2_W1 = 0, Maru2_W2 = 0, Maru2_W3 = 0;
  double Maru2_L1 = 0, Maru2_L2 = 0, Maru2_L3 = 0, Maru2_L4 = 0;
  double Maru2_F1 = 0, Maru2_F2 = 0, Maru2_F3 = 0, Maru2_F4 = 0;
  double Maru2_R1 = 0;
  double Maru2_C1 = 0, Maru2_C2 = 0, Maru2_C3 = 0, Maru2_C4 = 0, Maru2_C5 = 0, Maru2_C6 = 0;
  double Maru2_Sita1 = 0, Maru2_Sita2 = 0;

  // The division N of the branch and what follows from it.
  double Maru2_DivHalf = 0;
  double Maru2_Circ1 = 0, Maru2_Circ2 = 0, Maru2_Circ3 = 0;
  double Maru2_Pitch1 = 0, Maru2_Pitch2 = 0, Maru2_Pitch3 = 0;
  double Maru2_StepAng = 0;
  double Maru2_DivHalf3 = 0, Maru2_StepAng3 = 0;
  double Maru2_Rad1 = 0, Maru2_Rad2 = 0, Maru2_Rad3 = 0;
  double Maru2_DivQuarter = 0;
  int16_t Maru2_DivQuarter3 = 0;

  // The three-gore bend of the TY fittings' branch.
  double Maru2_BendRIn = 0, Maru2_BendROut = 0, Maru2_BendHalf = 0, Maru2_BendQuarter = 0, Maru2_BendHalf2 = 0;
  double Maru2_BendTan = 0, Maru2_Straight = 0;
  double Maru2_GoreIn = 0, Maru2_GoreIn2 = 0, Maru2_StraightIn = 0;
  double Maru2_GoreOut = 0, Maru2_GoreOut2 = 0, Maru2_StraightOut = 0;
  double Maru2_F2Slant = 0, Maru2_Rad1Slant = 0;
  double Maru2_StubLen = 0, Maru2_StubRise = 0, Maru2_StubRiseOut = 0, Maru2_StubRiseIn = 0;
  double Maru2_StubLenOut = 0, Maru2_StubLenIn = 0;

  // The item's seam allowances: the strips of the rolled seam (S and W edge), the circumferential joints
  // of the branch's pieces, and the joint of the branch to the main pipe (取出口ﾊｾﾞ).
  double Maru2_UchiHazeS = 0, Maru2_UchiHazeW = 0;
  double Maru2_HazeS = 0, Maru2_HazeW = 0;
  double Maru2_HazeS2 = 0;

  // The strip cuts of the shop's round cut settings.
  int16_t Maru2_CutPattern = 0;  // 1 V cuts, 2 corner cuts, other none
  double Maru2_VCutW = 0, Maru2_VCutH = 0;
  double Maru2_CornerCutS = 0, Maru2_CornerCutW = 0;
  double Maru2_RVCutW = 0, Maru2_RVCutH = 0;
  double Maru2_CenterCut = 0, Maru2_CenterVCutW = 0, Maru2_CenterVCutH = 0;

  // The reducing TY: its cone's running angle, the seam allowances of the main pipe's cone end, the
  // cone's two edges and the collar, and the R-pipe corner cuts by side and size class.
  double Maru2_Ang = 0;
  double Maru2_SeamC1 = 0, Maru2_SeamE1 = 0, Maru2_SeamE2 = 0, Maru2_SeamC2 = 0;
  int16_t Maru2_RCutSU = 0, Maru2_RCutSL = 0, Maru2_RCutWU = 0, Maru2_RCutWL = 0;
  int16_t Maru2_SizeClass = 1;
  double Maru2_RCornerSU = 0, Maru2_RCornerSL = 0, Maru2_RCornerWU = 0, Maru2_RCornerWL = 0;

  // The opening correction (how much the opening's radius is widened) and the branch offset.
  double Maru2_HoleCorrY = 0, Maru2_HoleCorrT = 0;
  double Maru2_HoleHalfX1 = 0, Maru2_HoleHalfX2 = 0;
  double Maru2_HoleCorrX1 = 0, Maru2_HoleCorrX2 = 0;
  double Maru2_Offset = 0, Maru2_OffsetAng = 0, Maru2_OffsetArc = 0;

  // The opening on the main plate: 0 cut open to the seam edges as the two half lists, 1 a closed contour
  // from (HoleX, HoleY); the half lists' last rows and the rows where a quarter ends; the straight seam
  // edge before and after the opening.
  int16_t Maru2_HoleInner = 0;
  std::vector<Ana_Row> Kaikou_Half1, Kaikou_Half2;
  int16_t Maru2_EdgeCnt1 = 0, Maru2_EdgeCnt2 = 0;
  int16_t Maru2_EdgeMid1 = 0, Maru2_EdgeMid2 = 0;
  double Maru2_HoleX = 0, Maru2_HoleY = 0;
  double Maru2_SideLen1 = 0, Maru2_SideLen2 = 0;

  // The outer edge of the branch's joint allowance in four pieces (elements 1-4), the cross pipe's
  // copies for its two branches, and the last row of each piece (Maru2_Cnt1-4 the single branch, 5-8 and
  // 9-12 the cross pipe's).
  Maru_Quarters<EdaOfs_Row> EdaOfs, Eda2Ofs, Eda3Ofs;
  std::array<int16_t, 13> Maru2_Cnt{};

  // The increments of the last branch plate's outline and its area in m².
  std::vector<double> Maru2_AreaX, Maru2_AreaY;
  int16_t Maru2_Idx4 = 0;
  double Maru2_AreaLen = 0;
};

}  // namespace mrx6
