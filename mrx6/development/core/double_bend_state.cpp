/*
 * Holds the one S-pipe work record, SKan_M, and empties parts of it; each clear touches only its
 * own group, so sizes and rib tables outlast them.
 */
#include "mrx6/development/core/double_bend_state.h"

namespace mrx6 {

SKan_Module SKan_M;

void SKan_Module::Piece_SetuEnds_Clear() {
  Piece_TyokuSun1 = Piece_TyokuSun2 = 0;
  Piece_EndNo[1] = Piece_EndNo[2] = 0;
  Piece_SunDiff1 = Piece_SunDiff2 = 0;
  Piece_Joint1.clear();
  Piece_Joint2.clear();
}

void SKan_Module::SKan_Work_Clear() {
  SKan_Err = 0;
  SKan_ArcB1 = SKan_ArcA1 = SKan_ArcA2 = SKan_ArcB2 = {};
  SKan_DiagA = SKan_DiagB = {};
  SKan_KakuB1 = SKan_KakuA1 = SKan_KakuA2 = SKan_KakuB2 = 0;
}

void SKan_Module::Edge_CutKind_Clear() {
  for (std::size_t k = 1; k <= 12; ++k) Edge_CutKind[k].clear();
}

// Replaces the whole record, including what the partial clears leave.
void Reset_Tenkai_SKan_State() { SKan_M = SKan_Module{}; }

}  // namespace mrx6
