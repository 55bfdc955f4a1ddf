#include "mrx6/development/catalogue.h"
#include "mrx6/development/silencer_elbow/silencer_elbow_state_reset.h"

namespace mrx6 {

// The silencer elbows' development. Their shapes are the elbow family's (Elbow_Family): checked and drawn
// with the elbows, they carry their rows there; this folder adds only their development.
constinit const Shape_Family Silencer_Elbow_Family{.stem = "silencer_elbow",
                                                   .install = Install_Silencer_Elbow,
                                                   .reset = Reset_Silencer_Elbow_Family_State,
                                                   .shapes = {}};

}  // namespace mrx6
