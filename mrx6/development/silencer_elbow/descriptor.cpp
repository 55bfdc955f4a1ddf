#include "mrx6/development/catalogue.h"

namespace mrx6 {

// The silencer elbows' development. Their shapes are the elbow family's (Elbow_Family): checked and drawn
// with the elbows, they carry their rows there; this folder adds only their development.
constinit const Shape_Family Silencer_Elbow_Family{"silencer_elbow", Install_Silencer_Elbow, {}};

}  // namespace mrx6
