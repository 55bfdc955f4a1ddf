/*
 * Holds the one hopper piece state shared by the development routines, with two partial clears and
 * a full reset.
 */
#include "mrx6/development/hopper/piece.h"

namespace mrx6 {

Hopper_Module Hop_M;

void Hopper_Module::Piece_SetuEnds_Clear() {
  Piece_TyokuSun1 = Piece_TyokuSun2 = 0;
  Piece_EndNo[1] = Piece_EndNo[2] = 0;
  Piece_TyokuNet1 = Piece_TyokuNet2 = 0;
  Piece_SetuKind1.clear();
  Piece_SetuKind2.clear();
}

void Hopper_Module::Edge_CutKind_Clear() {
  for (std::size_t k = 1; k <= 12; ++k) Edge_CutKind[k].clear();
}

// Copying a fresh object brings back the member defaults, so Tuma_SgnTop and Tuma_SgnBottom return
// to 1, not 0.
void Reset_Tenkai_Hopper_Piece_State() { Hop_M = Hopper_Module{}; }

}  // namespace mrx6
