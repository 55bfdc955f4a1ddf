/*
 * Averages entered leg sizes without rounding: H1 300, H2 400, H3 200 give 250, 300.
 */
#include "mrx6/development/beam_wrap/division.h"

#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

std::array<double, 2> Wrap3_Joint_Sizes(const std::array<double, 70>& entered) {
  return {(entered[Sym::H1] + entered[Sym::H3]) / 2, (entered[Sym::H2] + entered[Sym::H3]) / 2};
}

}  // namespace mrx6
