#include "mrx6/development/core/box_body.h"
#include "mrx6/development/catalogue.h"
#include "mrx6/development/variant_box/variant_box.h"

namespace mrx6 {

void Install_Variant_Box() {
  Register_Tenkai_Variant_Box();
  // The BL five-face box hands its four-plate taking to the variant boxes.
  Tenkai_BL5Box_P6 = Tenkai_BL5Box_4Mai;
}

}  // namespace mrx6
