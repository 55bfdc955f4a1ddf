#include "mrx6/shapes/hopper/print_origin.h"

#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

Sketch_Offset Hopper_R_Print_Origin(const Printed_Item& item) {
  return {-100, item.sizes[Sym::W2] > 300 ? -50.0 : -150.0};
}

}  // namespace mrx6
