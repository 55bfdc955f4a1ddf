/*
 * Owns the rib tables, angles and opening rows as globals, whose values stay from one piece to the
 * next until they are cleared or overwritten.
 */
#include "mrx6/development/hopper/work_state.h"

#include <algorithm>

namespace mrx6 {

HopRib_Table HopRib_Pt1(HopRib_Size), HopRib_Pt2(HopRib_Size);
HopRib_Table HopRibBun1_Pt1(HopRib_Size), HopRibBun1_Pt2(HopRib_Size), HopRibBun2_Pt1(HopRib_Size),
    HopRibBun2_Pt2(HopRib_Size);
HopRib_Table HopRibRev_Pt1(HopRib_Size), HopRibRev_Pt2(HopRib_Size);
double Hop_Ang1 = 0, Hop_Ang2 = 0;
std::array<int16_t, 2> Hop_KaikouFaceCnt{};

namespace {
const std::array<HopRib_Table*, 8> Tables{&HopRib_Pt1,     &HopRib_Pt2,     &HopRibBun1_Pt1, &HopRibBun1_Pt2,
                                          &HopRibBun2_Pt1, &HopRibBun2_Pt2, &HopRibRev_Pt1,  &HopRibRev_Pt2};
}  // namespace

void HopRib_Clear(int ribs) {
  // Rib 20 is itself usable, so 20 ribs need 3 × 20 + 3 = 63 records; a smaller or negative count
  // gives 63 too.
  const std::size_t n = HopRib_Index(std::max(ribs, HopRib_MaxRib), 0) + 3;
  for (HopRib_Table* t : Tables) t->assign(n, TumaRib_Rec{});
}

int HopRib_Ribs() {
  std::size_t n = HopRib_Pt1.size();
  for (const HopRib_Table* t : Tables) n = std::min(n, t->size());
  // Ribs count from 0, so 63 records give 63 / 3 - 1 = 20.
  return n < 3 ? 0 : static_cast<int>(n / 3) - 1;
}

void Reset_Tenkai_Hopper_State() {
  HopRib_Clear(HopRib_MaxRib);
  Hop_Ang1 = Hop_Ang2 = 0;
  Hop_KaikouFaceCnt = {};
}

}  // namespace mrx6
