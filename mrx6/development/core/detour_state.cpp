/*
 * Empties the plate edges' cut kinds but skips element 5.
 */
#include "mrx6/development/core/detour_state.h"

namespace mrx6 {

void Hari_Module::Edge_CutKind_Clear2() {
  for (std::size_t k = 1; k <= 13; ++k) {
    if (k != 5) Hari_EdgeCut[k].clear();
  }
}

}  // namespace mrx6
