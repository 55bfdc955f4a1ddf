#include "mrx6/development/catalogue.h"

namespace mrx6 {

// The sloped short piece's development. 勾配_短管 is a straight piece of the entry form, checked and drawn
// with the straight pieces, so its rows stand in the straight family's descriptor (Straight_Family); this
// folder adds only its development.
constinit const Shape_Family Sloped_Pipe_Family{.stem = "sloped_pipe", .install = Install_Sloped_Pipe, .shapes = {}};

}  // namespace mrx6
