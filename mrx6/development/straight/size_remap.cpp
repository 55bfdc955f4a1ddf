#include "mrx6/development/straight/size_remap.h"

#include "mrx6/checks/pass_state.h"
#include "mrx6/development/core/size_remap.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace remap;
using namespace Sym;

// A straight duct loses the flange margins of both ends; end 2 takes the size of end 1.
void Straight_Remap() {
  T(L1) = T(L1) - FG_Siro[1].FG_W - FG_Siro[2].FG_W;
  T(W2) = T(W1);
  T(H2) = T(H1);
}

}  // namespace mrx6
