#include "mrx6/development/core/detour_state.h"

namespace mrx6 {

Hari_Module Hari_M;

void Hari_Module::Piece_SetuEnds_Clear2() {
  Hari_SetuAllow1 = Hari_SetuAllow2 = 0;
  Hari_SetuNo1 = Hari_SetuNo2 = 0;
  Hari_SetuDiff1 = Hari_SetuDiff2 = 0;
  Hari_SetuName1.clear();
  Hari_SetuName2.clear();
}

void Hari_Module::Hari_Work_Clear() {
  Hari_EndCut1 = Hari_EndCut2 = 0;
  Hari_Rad = Hari_Rad2 = Hari_Ang = Hari_Ang2 = {};
  Hari_Ofs = Hari_Proj = {};
  Hari_Run1 = Hari_RunM = Hari_Run2 = Hari_RunTotal = Hari_Run1Rest = Hari_Run2Rest = 0;
  Hari_Str = {};
  Hari_Tan = {};
  Hari_Half1 = Hari_Half2 = 0;
  Hari_Gap = {};
  Hari_ArcLen = {};
  Hari_RExtra = {};
  Hari_DevLen1 = Hari_DevLen1a = Hari_DevLen1b = Hari_DevLen2 = 0;
  Hari_Extra1 = Hari_Extra2 = 0;
  Hari_Pt = {};
}

void Hari_Module::Edge_CutKind_Clear2() {
  for (std::size_t k = 1; k <= 13; ++k) {
    if (k != 5) Hari_EdgeCut[k].clear();
  }
}

void Reset_Tenkai_Hari_State() { Hari_M = Hari_Module{}; }

}  // namespace mrx6
