/*
 * Keeps rib tables, two angles and a pair of counts as shared globals, with one reset that empties
 * them together.
 */
#include "mrx6/development/hopper/state.h"

namespace mrx6 {

HopRib_Table HopRib_Pt1, HopRib_Pt2;
HopRib_Table HopRibBun1_Pt1, HopRibBun1_Pt2, HopRibBun2_Pt1, HopRibBun2_Pt2;
HopRib_Table HopRibRev_Pt1, HopRibRev_Pt2;
double Hop_Ang1 = 0, Hop_Ang2 = 0;
std::array<int16_t, 2> Hop_KaikouFaceCnt{};

void Reset_Tenkai_Hopper_State() {
  // A table left out of this list would keep its old entries.
  for (HopRib_Table* t : {&HopRib_Pt1, &HopRib_Pt2, &HopRibBun1_Pt1, &HopRibBun1_Pt2, &HopRibBun2_Pt1,
                          &HopRibBun2_Pt2, &HopRibRev_Pt1, &HopRibRev_Pt2}) {
    t->fill({});
  }
  Hop_Ang1 = Hop_Ang2 = 0;
  Hop_KaikouFaceCnt = {};
}

}  // namespace mrx6
