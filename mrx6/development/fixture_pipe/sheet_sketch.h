// The fixture pipes' sketches on the printed single-item sheets (the descriptor's sheet_sketch.own_arguments).
#pragma once
#include <vector>

#include "mrx6/common/sketch_text.h"

namespace mrx6 {

struct Size_View;

// The fixture stub's fixed proportions from the comparisons of its sizes.
std::vector<Sketch_Sized> Fixture_Sheet_Arguments(const Size_View& p);
// The offset fixture stub's.
std::vector<Sketch_Sized> Offset_Fixture_Sheet_Arguments(const Size_View& p);

}  // namespace mrx6
