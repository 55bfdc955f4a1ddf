#include "mrx6/development/drain_slope/size_remap.h"

#include "mrx6/development/core/size_remap.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

// A sloped elbow is turned end for end as an elbow and keeps its radii and its slope.
void Sloped_Elbow_Remap(Size_Remap& r) {
  r.Turn_End_For_End();
  r.Offsets_Turned();
  r.Restate({R1, R2, UP});
}

}  // namespace mrx6
