/*
 * Turns round_pattern into a size symbol: 1 gives R1, 2 gives R2, 0 or 3 gives -1.
 */
#include "mrx6/shapes/round/size_slots.h"

#include "mrx6/common/shape_family.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

int Round_Elbow_Rx_Symbol(const Size_Slot_Item& item) {
  return item.round_pattern == 1 ? Sym::R1 : item.round_pattern == 2 ? Sym::R2 : -1;
}

}  // namespace mrx6
