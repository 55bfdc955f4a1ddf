/*
 * Forwards the family's reset to the mesh module, which clears its own state.
 */
#include "mrx6/development/angle_elbow/angle_elbow_state_reset.h"

#include "mrx6/development/angle_elbow/mesh.h"

namespace mrx6 {

void Reset_Angle_Elbow_Family_State() {
  Reset_Tenkai_Kakudo_Mesh_State();
}

}  // namespace mrx6
