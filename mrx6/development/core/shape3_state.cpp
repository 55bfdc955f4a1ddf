/*
 * Holds the globals that shape developments share, with a partial clear of the cut slots, a full
 * reset of everything, and the ear word read from the current settings.
 */
#include "mrx6/development/core/shape3_state.h"

#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

std::array<std::string, Cut_Slot_Count> Cut_Slots;
std::string Setu_Cut1, Setu_Cut2;
double Setu_Angle1 = 0, Setu_Angle2 = 0;
double Tyoku_Len1 = 0, Tyoku_Len2 = 0;
int16_t Setu_No1 = 0, Setu_No2 = 0;
Tuma_Seg_Table Tuma_Seg_LD, Tuma_Seg_LU, Tuma_Seg_RZ, Tuma_Seg_RD, Tuma_Seg_RU;

void Cut_Slots_Clear() {
  for (std::size_t i = 0; i < Cut_Slot_Count; ++i) {
    if (i != 16 && i != 17) Cut_Slots[i].clear();
  }
}

std::string Ear_Word(int16_t element) {
  const int16_t ears = Mimi_Set[static_cast<std::size_t>(element)];
  // Any value other than 2 or 3, such as 0, gives the square cut.
  return ears == 2 || ears == 3 ? Tuma_Cut_Slope : Tuma_Cut_Square;
}

void Reset_Tenkai_Shape3_State() {
  // Unlike Cut_Slots_Clear, this empties slots 16 and 17 too.
  Cut_Slots = {};
  Setu_Cut1.clear();
  Setu_Cut2.clear();
  Setu_Angle1 = Setu_Angle2 = 0;
  Tyoku_Len1 = Tyoku_Len2 = 0;
  Setu_No1 = Setu_No2 = 0;
  for (Tuma_Seg_Table* t : {&Tuma_Seg_LD, &Tuma_Seg_LU, &Tuma_Seg_RZ, &Tuma_Seg_RD, &Tuma_Seg_RU}) *t = {};
}

}  // namespace mrx6
