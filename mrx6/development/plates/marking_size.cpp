/*
 * Builds the round plate's marking size from R1 of the centimetre copy.
 */
#include "mrx6/development/plates/marking_size.h"

#include "mrx6/development/marking/size.h"

namespace mrx6 {

std::string Diameter_Size_Text(const Size_View& cm) { return Diameter_Text(cm.R1); }

}  // namespace mrx6
