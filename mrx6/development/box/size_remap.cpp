#include "mrx6/development/box/size_remap.h"

#include "mrx6/development/core/size_remap.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

// The six- and five-face boxes take their second end and length from the first.
void Box_Remap(Size_Remap& r) { r.Take({{W2, W1}, {L2, L1}}); }

}  // namespace mrx6
