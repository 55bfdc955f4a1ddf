/*
 * Resets the S-pipe family's state solely through the mesh builder's own reset.
 */
#include "mrx6/development/s_pipe/s_pipe_state_reset.h"

#include "mrx6/development/s_pipe/mesh.h"

namespace mrx6 {

void Reset_S_Pipe_Family_State() {
  Reset_Tenkai_SKan_Mesh_State();
}

}  // namespace mrx6
