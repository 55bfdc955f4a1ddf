/*
 * Picks the two inner joints' sizes out of the entered values by slot.
 */
#include "mrx6/development/s_pipe/division.h"

#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

std::array<double, 2> S_Pipe3_Joint_Sizes(const std::array<double, 70>& entered) {
  return {entered[Sym::W1], entered[Sym::W2]};
}

}  // namespace mrx6
