/*
 * Holds no state itself; the family's reset is the side plates' own.
 */
#include "mrx6/development/beam_wrap/beam_wrap_state_reset.h"

#include "mrx6/development/beam_wrap/side_plates.h"

namespace mrx6 {

void Reset_Beam_Wrap_Family_State() {
  Reset_Beam_Wrap_Sides_State();
}

}  // namespace mrx6
