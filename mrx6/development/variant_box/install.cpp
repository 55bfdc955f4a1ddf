#include "mrx6/development/catalogue.h"
#include "mrx6/development/variant_box/variant_box.h"

namespace mrx6 {

void Install_Variant_Box() { Register_Tenkai_Variant_Box(); }

}  // namespace mrx6
