#include "mrx6/development/plates/size_remap.h"

#include "mrx6/development/core/size_remap.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

// A flat closing plate takes H1 as its W and W1 as its length.
void Closing_Plate_Remap(Size_Remap& r) { r.Take({{W1, H1}, {L1, W1}}); }

}  // namespace mrx6
