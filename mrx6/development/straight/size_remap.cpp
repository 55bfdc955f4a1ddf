#include "mrx6/development/straight/size_remap.h"

#include "mrx6/checks/pass_state.h"
#include "mrx6/development/core/size_remap.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

// A straight duct loses the flange margins of both ends; end 2 takes the size of end 1.
void Straight_Remap(Size_Remap& r) {
  r.T(L1) = r.T(L1) - FG_Siro[1].FG_W - FG_Siro[2].FG_W;
  r.T(W2) = r.T(W1);
  r.T(H2) = r.T(H1);
}

}  // namespace mrx6
