// The cross pipe's sketch on the printed single-item sheets (the descriptor's sheet_sketch.own_arguments).
#pragma once
#include <vector>

#include "mrx6/common/sketch_text.h"

namespace mrx6 {

struct Size_View;

// Its body length by value from the stored sizes: W2 + L1 + L2.
std::vector<Sketch_Sized> Cross_Sheet_Arguments(const Size_View& s);

}  // namespace mrx6
