// The two-way branch sketches in the dispatcher's figure table, each under its exact shape name.
#pragma once

namespace mrx6 {

void Register_Branch_Figures();

}  // namespace mrx6
