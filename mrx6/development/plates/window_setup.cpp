#include "mrx6/development/plates/window_setup.h"

namespace mrx6 {

void Plate_Frame(Purazuma_F_Panel& /*f*/, const Size_View&) {}

}  // namespace mrx6
