// The piece data of a hopper (ﾎｯﾊﾟｰ, its three split forms, ﾊｺﾞｲﾀ and ｶﾞﾗﾘﾁｬﾝﾊﾞｰ, the hopper pieces of the
// branches and of S管_3分割): what the hopper development works out once per piece from the development
// sizes and leaves for the top/bottom plate routines and the side-plate rib points of the same piece.
//
// Sizes read (as handed): W1, H1, W2, H2, F1, F2 (the offsets as entered), L1, S1, S2 (the straight
// lengths with the joint's straight length), C1 (split of the top/bottom plates), C2 (split of the side
// plates) and the rises of the top plate T (slot 52) and of the bottom plate B (slot 53) between the ends.
//
// A top/bottom plate is laid out with end 1 at the bottom (y = 0 at the net end-1 edge) and end 2 at the
// top; side 1 (左辺) on the left, side 2 (右辺) on the right. An offset is positive where the side moves
// inward going from end 1 to end 2.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "mrx6/development/core/plate_state.h"

namespace mrx6 {

struct Hopper_Module {
  // ---- Piece ends (Piece_SetuEnds_Clear): the straight length (直寸法) of the item's connection end
  // that forms end 1 / end 2 of the piece, the ends' numbers (elements 1, 2), that length less the end's
  // flange margin FGｼﾛ, and the end's joint text.
  double Piece_TyokuSun1 = 0, Piece_TyokuSun2 = 0;
  std::array<int16_t, 3> Piece_EndNo{};
  double Piece_TyokuNet1 = 0, Piece_TyokuNet2 = 0;
  std::string Piece_SetuKind1, Piece_SetuKind2;

  // ---- Geometry of the piece.
  double Hop_FureL = 0, Hop_FureR = 0;          // signed offsets of side 1 and side 2
  double Hop_Straight1 = 0, Hop_Straight2 = 0;  // straight parts beyond the joints' straight lengths
  double Hop_SlopeLen = 0;                      // axial length of the sloped part
  double Hop_Slant1 = 0, Hop_Slant2 = 0;        // true length of the sloped part of the top / bottom plate
  double Hop_SideLenL = 0, Hop_SideLenR = 0;    // the sloped part of side plate 1 / 2 in plan
  // The four sloped corners as the top/bottom plates see them and as the side plates see them.
  double Hop_TopEdgeL = 0, Hop_TopEdgeR = 0, Hop_BotEdgeL = 0, Hop_BotEdgeR = 0;
  double Hop_SideEdgeLT = 0, Hop_SideEdgeLB = 0, Hop_SideEdgeRT = 0, Hop_SideEdgeRB = 0;
  // Angles in degrees: the slope against each offset and rise, the slanted plates against the offsets,
  // the side plates against the rises.
  double Hop_AtnSlopeF1 = 0, Hop_AtnSlopeF2 = 0, Hop_AtnSlopeDrop1 = 0, Hop_AtnSlopeDrop2 = 0;
  double Hop_AtnSlant1F1 = 0, Hop_AtnSlant1F2 = 0, Hop_AtnSlant2F1 = 0, Hop_AtnSlant2F2 = 0;
  double Hop_AtnSideLT = 0, Hop_AtnSideLB = 0, Hop_AtnSideRT = 0, Hop_AtnSideRB = 0;

  // ---- The plate being developed: 1 top, 2 bottom in the plate loop; 1 side 1, 2 side 2 in the side
  // loops.
  int16_t Hop_PlateNo = 0;
  double Hop_Slant = 0, Hop_Drop = 0, Hop_EdgeLenL = 0, Hop_EdgeLenR = 0, Hop_Fure = 0;
  // Cut kinds at the start and end of the six side-edge pieces of the top/bottom plate (element 0 unused):
  // 1, 2 side 1 end-1 straight; 3, 4 side 1 sloped; 5, 6 side 1 end-2 straight (side 1 read upward);
  // 7, 8 side 2 end-2 straight; 9, 10 side 2 sloped; 11, 12 side 2 end-1 straight (read downward).
  std::array<std::string, 13> Edge_CutKind{};
  // Corner cuts of the plate's connection edges: 1 / 2 the side-2 / side-1 corner of the end-1 edge,
  // 3 / 4 the side-1 / side-2 corner of the end-2 edge (element 0 unused).
  std::array<std::string, 5> Setu_CutKind{};
  // Leans of side 1 and side 2 handed to the connection edges (degrees).
  double Hop_AngL = 0, Hop_AngR = 0;

  // ---- Split plates: the widths at end 1 / end 2 of the side-1 (A) and side-2 (B) pieces of a split
  // top/bottom plate, the area index of the first piece (1 top, 3 bottom); the heights of the upper (A)
  // and lower (B) pieces of a split side plate.
  double Tenbun_A1 = 0, Tenbun_A2 = 0, Tenbun_B1 = 0, Tenbun_B2 = 0;
  int16_t Tenbun_PieceNo = 0;
  double Tumabun_A1 = 0, Tumabun_A2 = 0, Tumabun_B1 = 0, Tumabun_B2 = 0;

  // ---- Side plates: -1 where the top (bottom) plate rises toward end 2, else +1; the angles of the side
  // being developed.
  double Tuma_SgnTop = 1, Tuma_SgnBottom = 1;
  double Tuma_AtnTop = 0, Tuma_AtnBottom = 0, Tuma_AtnFure = 0;

  // ---- Ribs: the first rib's distance from the plate body's end-1 edge (written by the plate routines,
  // read by the side-plate rib points), and the rib ends on side 1 and side 2 of the top/bottom plate in
  // hand (element i for rib i, element 0 unused), sized by the rib count.
  double Rib_Start = 0;
  std::vector<TumaRib_Rec> Rib_PointL, Rib_PointR;

  void Piece_SetuEnds_Clear();
  void Edge_CutKind_Clear();
};
extern Hopper_Module Hop_M;

void Reset_Tenkai_Hopper_Piece_State();

}  // namespace mrx6
