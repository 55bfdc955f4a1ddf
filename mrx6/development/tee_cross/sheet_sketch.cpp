/*
 * Gives the cross pipe's sketch its one computed size, as a name-value pair.
 */
#include "mrx6/development/tee_cross/sheet_sketch.h"

#include "mrx6/development/core/size_view.h"

namespace mrx6 {

std::vector<Sketch_Sized> Cross_Sheet_Arguments(const Size_View& s) {
  return {{"Body_Length", s.W2 + s.L1 + s.L2}};
}

}  // namespace mrx6
