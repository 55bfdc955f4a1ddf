// The S-pipe module: what the S-pipe driver (Tenkai_SKan) works out once per S piece and leaves for its
// plate, rib and side-plate routines. An S pipe leaves connection end 1, swings sideways by F1 (side B)
// and F2 (side A) over its length and reaches end 2; the top and bottom plates (plate 1, plate 2) carry
// the S in plan, the outer side plate 'Soto' wraps side A and the inner one 'Uchi' side B.
//
// Plate frame: the origin at side A's corner of end 1, y along the straight at end 1, side A starting at
// x = 0 and side B at x = W1; at end 2 side A lies at x = F2 and side B at F2 + W2.
//
// Everything lives from one development to the next. The driver empties the piece ends and the solved
// curve through the clears below, overwrites the straights, empties the paths and rib tables before it
// fills them; the cut-kind routines empty the twelve edge cuts per plate but never the four connection
// cuts, so a plate whose case sets none of them finds the previous plate's.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/development/core/window_values.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/rib_lines.h"
#include "mrx6/development/core/streams.h"
#include "platform/geometry/point2.h"

namespace mrx6 {

// One arc of a side: CX, CY the vector from the arc's start to its centre, DX, DY the chord from its start
// to its end, the radius, the arc length and the central angle in degrees.
struct SKan_Arc {
  double CX = 0, CY = 0, DX = 0, DY = 0, R = 0, Len = 0, Ang = 0;
};
// The straight between the two bends of a side.
struct SKan_Diag {
  double Len = 0, DX = 0, DY = 0;
};
// One segment of a side path: its chord, chord length, angle and arc length (0 on a straight), radius,
// end point (running sums), own length and running length along the side; Rise, RiseSum and Cross are
// the dropped plate's.
struct SKan_PathSeg {
  double DX = 0, DY = 0, Chord = 0, Ang = 0, ArcLen = 0, R = 0, X = 0, Y = 0, SegLen = 0, SegSum = 0;
  double Rise = 0, RiseSum = 0, Cross = 0;
};
// One rib on one side of the plate: the point, the move from the previous rib's point (rib 1: the point),
// its distance into its segment, the segment's rest ahead, the segment's angle there, the step from the
// previous rib's position and the position along the side.
struct SKan_RibRec {
  double X = 0, Y = 0, DX = 0, DY = 0, Off = 0, Rest = 0, Ang = 0, Step = 0, Pos = 0;
};
// One rib on one long edge of a side plate: the source rib's step and position, the point on the edge,
// the move from the previous rib's point, the sloped length of this step and the running sum of those.
struct SKan_RibSideRec {
  double Pitch = 0, Pos = 0, X = 0, Y = 0, DX = 0, DY = 0, Slant = 0, SlantSum = 0;
};

// A developed vertex of a dropping plate's side: position, move from the previous vertex (vertex 1 of
// side A from the origin, of side B from (W1, 0)), the true length of the piece ending here and of the
// cross line to the partner vertex on the other side; on an arc vertex the developed arc's radius, the
// vector from its start to its centre in outline order, its chord from the lower to the upper vertex, its
// angle and length; the piece's developed length and the running sum along the side.
struct SKan_DevPt {
  double X = 0, Y = 0, DX = 0, DY = 0, Side = 0, Cross = 0, R = 0, CX = 0, CY = 0, ChX = 0, ChY = 0, Ang = 0;
  double Spare1 = 0, Spare2 = 0, ArcLen = 0, SegLen = 0, SegSum = 0;
};
// A rib's end on a developed side: the point, the move from the previous rib's point on the same side
// (rib 1: the point), the direction or arc angle last used, and the side-plate edge's sloped pitch and
// its running sum.
struct SKan_DevRib {
  double X = 0, Y = 0, DX = 0, DY = 0, Ang = 0, Slant = 0, SlantSum = 0;
};
// The developed drum plate: the true lengths of its eight triangle sides, the middle and end points of
// both sides laid flat (side A from the origin, side B back to (W1, 0)), and the two arcs through them
// (centre vector, radius, central and start angle, length).
struct SKan_DrumDevRec {
  double a1 = 0, b1 = 0, a2 = 0, b2 = 0, a3 = 0, b3 = 0, a4 = 0, b4 = 0;
  vb::Point2 Am, Ae, Bm, Be;
  double CXa = 0, CYa = 0, Ra = 0, Anga = 0, Sa = 0, LenA = 0;
  double CXb = 0, CYb = 0, Rb = 0, Angb = 0, Sb = 0, LenB = 0;
};

// One rib end of an angle-elbow plate.
struct Kakudo_Rib_Rec {
  double X = 0, Y = 0, DX = 0, DY = 0, Pos = 0;
};

struct SKan_Module {
  // ---- Piece ends (Piece_SetuEnds_Clear): the straight length of the item's connection end that forms
  // end 1 / end 2 of the S piece, the ends' numbers (elements 1, 2), that length less the end's flange
  // margin FGｼﾛ, and the end's joint text.
  double Piece_TyokuSun1 = 0, Piece_TyokuSun2 = 0;
  std::array<int16_t, 3> Piece_EndNo{};
  double Piece_SunDiff1 = 0, Piece_SunDiff2 = 0;
  std::string Piece_Joint1, Piece_Joint2;

  // ---- The straights at end 1 and end 2 of the S and the run between them.
  double SKan_S1 = 0, SKan_S2 = 0, SKan_L = 0;

  // ---- The solved curve (SKan_Work_Clear empties the arcs, diagonals, corner straights and the flag).
  SKan_Arc SKan_ArcA1, SKan_ArcA2, SKan_ArcB1, SKan_ArcB2;
  SKan_Diag SKan_DiagA, SKan_DiagB;
  double SKan_KakuA1 = 0, SKan_KakuA2 = 0, SKan_KakuB1 = 0, SKan_KakuB2 = 0;
  double SKan_Err = 0;
  // Kept by the clear: the straight of side A before bend 1 and of side B after bend 2 (S管_内角), the
  // centre offsets of the two-radius solve (S管_R_中直), the tangent and cut lengths of S管_内角 and the
  // drum radii of S管_ﾀｲｺ.
  double SKan_InA1 = 0, SKan_InB2 = 0;
  double SKan_Diag1 = 0, SKan_Diag2 = 0;
  double SKan_TanA = 0, SKan_TanB = 0, SKan_InCutA = 0, SKan_InCutB = 0;
  double SKan_TaikoRA = 0, SKan_TaikoRB = 0;

  // ---- Side paths of S管_R and S管_R_中直 (index 1 the start, segments from 2) and the last index used.
  std::array<SKan_PathSeg, 7> SKan_PathA{}, SKan_PathB{};
  int16_t SKan_PathCntA = 0, SKan_PathCntB = 0;

  // ---- Side-plate lengths between the joints, the runs of the square and drum sides, and the drop and
  // slope angles of plate 1 and plate 2 along side A and side B.
  double SKan_SotoLen = 0, SKan_UchiLen = 0, SKan_SotoRun = 0, SKan_UchiRun = 0;
  double SKan_DropAngA1 = 0, SKan_DropAngB1 = 0, SKan_DropAngA2 = 0, SKan_DropAngB2 = 0;
  double SKan_SlopeAngA1 = 0, SKan_SlopeAngB1 = 0, SKan_SlopeAngA2 = 0, SKan_SlopeAngB2 = 0;

  // ---- The plate being developed.
  int16_t Plate_No = 0;
  double Plate_Drop = 0;
  double SKan_PlateAngA = 0, SKan_PlateAngB = 0;
  int16_t Drop_Sign1 = 0, Drop_Sign2 = 0, Drop_SignNow = 0;

  // ---- Cut kinds: Edge_CutKind[1..12] are the start and end cuts of the plate's six seam edges in outline
  // order (element 0 unused); the four connection-edge corners of end 1 and end 2.
  std::array<std::string, 13> Edge_CutKind{};
  std::string Setu_CutKind_1S, Setu_CutKind_1E, Setu_CutKind_2S, Setu_CutKind_2E;

  // ---- Ribs: per rib i (element i, element 0 empty) the point on side A and on side B of the plate, and
  // the points on the two long edges of the outer (1A, 1B) and inner (2A, 2B) side plates. Sized by the
  // rib count of the layout, at least 16 elements.
  std::vector<SKan_RibRec> SKan_RibPos1 = std::vector<SKan_RibRec>(16);
  std::vector<SKan_RibRec> SKan_RibPos2 = std::vector<SKan_RibRec>(16);
  std::vector<SKan_RibSideRec> SKan_RibEnd1A = std::vector<SKan_RibSideRec>(16);
  std::vector<SKan_RibSideRec> SKan_RibEnd1B = std::vector<SKan_RibSideRec>(16);
  std::vector<SKan_RibSideRec> SKan_RibEnd2A = std::vector<SKan_RibSideRec>(16);
  std::vector<SKan_RibSideRec> SKan_RibEnd2B = std::vector<SKan_RibSideRec>(16);
  // ---- The dropping plate last laid out: the developed vertices of both sides (elements 0-6), the rib
  // ends on them (rib i at element i, sized by the rib count), the developed drum.
  std::array<SKan_DevPt, 7> SKan_DevA{}, SKan_DevB{};
  std::vector<SKan_DevRib> SKan_DevRibA = std::vector<SKan_DevRib>(16);
  std::vector<SKan_DevRib> SKan_DevRibB = std::vector<SKan_DevRib>(16);
  SKan_DrumDevRec SKan_DrumDev;

  // The rib loop counter the S-pipe routines share.
  int16_t SKan_RibIdx = 0;

  // ---- The angle elbow (Tenkai_KahenErubo) shares the piece ends and the cut kinds above: end 1 and end
  // 2 of the bent piece, the twelve edge cuts of its top or bottom plate in outline order (inner straight
  // at end 1, inner arc, inner straight at end 2, outer straight at end 2, outer arc, outer straight at end
  // 1) and the corners of its two connection edges. Its plan frame: the first connection edge on the x
  // axis from the inner corner (0, 0) to the outer corner (W1, 0), the plate running up +y and turning
  // towards -x by the angle, the second straight along (-sin, cos).
  // Set by a development whose bent pieces stand behind a straight of the item (the divided beam wrap's
  // end elbows, behind its end straights S1 and S2) for the call of its piece: an entered straight shorter
  // than its joint's is duct all the same, and goes into the legs (Kakudo_Plan).
  bool Kakudo_Straight_Into_Legs = false;
  double Kakudo_AddTyoku1 = 0, Kakudo_AddTyoku2 = 0;
  double Kakudo_InLeg1 = 0, Kakudo_CenLeg1 = 0, Kakudo_OutLeg1 = 0;
  double Kakudo_InLeg2 = 0, Kakudo_CenLeg2 = 0, Kakudo_OutLeg2 = 0;
  double Kakudo_InTan = 0, Kakudo_OutTan = 0, Kakudo_InTanUse = 0, Kakudo_OutTanUse = 0;
  double Kakudo_InR = 0, Kakudo_OutR = 0, Kakudo_InArc = 0, Kakudo_OutArc = 0;
  double Kakudo_InStr1 = 0, Kakudo_InStr2 = 0, Kakudo_OutStr1 = 0, Kakudo_OutStr2 = 0;
  double Kakudo_DiagX = 0, Kakudo_DiagY = 0, Kakudo_DiagLen = 0;
  double Kakudo_OutLen = 0, Kakudo_InLen = 0;
  double Kakudo_End2X = 0, Kakudo_End2Y = 0, Kakudo_OutRX = 0, Kakudo_OutRY = 0;
  double Kakudo_Tyoku2X = 0, Kakudo_Tyoku2Y = 0, Kakudo_InArcX = 0, Kakudo_InArcY = 0;
  double Kakudo_InStr2X = 0, Kakudo_InStr2Y = 0, Kakudo_OutStr2X = 0, Kakudo_OutStr2Y = 0;
  double Kakudo_OutArcX = 0, Kakudo_OutArcY = 0;
  // Slopes (degrees) of the developed outer and inner side under the top and the bottom plate's drop.
  double Kakudo_OutSlopeTop = 0, Kakudo_InSlopeTop = 0, Kakudo_OutSlopeBot = 0, Kakudo_InSlopeBot = 0;
  // The plate or side-plate edge being built: its drop and slopes, 1 top / 2 bottom.
  double Kakudo_Drop = 0, Kakudo_OutSlope = 0, Kakudo_InSlope = 0;
  double Kakudo_DropTop = 0, Kakudo_DropBot = 0;
  int16_t Kakudo_DropSignTop = 0, Kakudo_DropSignBot = 0, Kakudo_DropSign = 0;
  int16_t Kakudo_TenChi = 0;
  // Corner angles the flat plate hands to its connection edges.
  double Kakudo_End1Deg = 0, Kakudo_End2Deg = 0;
  // Ribs: the count and margin along the outer side, and per rib k (element k, element 0 empty) its end
  // on the outer and on the inner side of the top plate: the point, the move from the previous rib's
  // point (rib 1: the point) and its distance along the developed side from end 1. Sized by the count.
  int16_t Kakudo_RibCount = 0;
  double Kakudo_RibMargin = 0;
  std::vector<Kakudo_Rib_Rec> Kakudo_RibOut = std::vector<Kakudo_Rib_Rec>(1);
  std::vector<Kakudo_Rib_Rec> Kakudo_RibIn = std::vector<Kakudo_Rib_Rec>(1);

  // Zeroes the piece ends and empties their joint texts.
  void Piece_SetuEnds_Clear();
  // Zeroes the flag, the four arcs, both diagonals and the four corner straights; nothing else.
  void SKan_Work_Clear();
  // Empties the twelve edge cut kinds; the four connection-edge cuts keep their values.
  void Edge_CutKind_Clear();
};
extern SKan_Module SKan_M;

// Draws ribs 1..count across an S-pipe plate from their points on side A and side B, turning at each rib
// so the pen runs zigzag: odd ribs from A to B, even ribs from B to A. Both point tables carry, per rib, its
// point (X, Y) and the move (DX, DY) from the previous rib's end.
template <class RibPoint>
void SKan_Zigzag_Ribs(const std::vector<RibPoint>& side_a, const std::vector<RibPoint>& side_b, int16_t count) {
  for (SKan_M.SKan_RibIdx = 1; SKan_M.SKan_RibIdx <= count; ++SKan_M.SKan_RibIdx) {
    const RibPoint& a = side_a[static_cast<std::size_t>(SKan_M.SKan_RibIdx)];
    const RibPoint& b = side_b[static_cast<std::size_t>(SKan_M.SKan_RibIdx)];
    Rib_Zigzag_Line(SKan_M.SKan_RibIdx, a.X, a.Y, a.DX, a.DY, b.X, b.Y, b.DX, b.DY);
  }
}

void Reset_Tenkai_SKan_State();

}  // namespace mrx6
