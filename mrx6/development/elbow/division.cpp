/*
 * Limits division counts: where the cap applies, 5 becomes 2 while 1 stays 1.
 */
#include "mrx6/development/elbow/division.h"

#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

int16_t Elbow_Bend_Count(int16_t count, const Item_Size& entered) {
  return entered[Sym::R2] == 0 ? Taper_Elbow_Bend_Count(count, entered) : count;
}

int16_t Taper_Elbow_Bend_Count(int16_t count, const Item_Size&) { return count > 2 ? 2 : count; }

}  // namespace mrx6
