/*
 * Zeroes the shared size block in place, up to the last stored slot.
 */
#include "mrx6/common/input_size_clear.h"

#include <cstddef>

#include "mrx6/common/figure_state.h"

namespace mrx6 {

void Input_Size_Clear() {
  for (int k = 0; k <= 51; ++k)
    if (k != 39 && k != 40) Input_Size[static_cast<std::size_t>(k)] = 0.0;
}

}  // namespace mrx6
