/*
 * Resets the variant box family's state solely through the box unit's reset.
 */
#include "mrx6/development/variant_box/variant_box_state_reset.h"

#include "mrx6/development/variant_box/variant_box.h"

namespace mrx6 {

void Reset_Variant_Box_Family_State() {
  Reset_Box_Unit_State();
}

}  // namespace mrx6
