/*
 * Derives the x offset from stored L4, 999 giving -300 and 1000 giving -500; y stays 350.
 */
#include "mrx6/shapes/beam_wrap/print_origin.h"

#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

Sketch_Offset Beam_Wrap_Square_Print_Origin(const Printed_Item& item) {
  return {item.sizes[Sym::L4] >= 1000 ? -500.0 : -300.0, +350};
}

}  // namespace mrx6
