/*
 * Hands over to the BL box's marks routine, ignoring all three arguments.
 */
#include "mrx6/development/variant_box/sheet_faces.h"

#include "mrx6/sketch/opening_faces.h"

namespace mrx6 {

void BL6_Separate_Sheet_Face(int16_t, std::string_view, std::string_view) { Kaikou_Marks_BL_Box(); }

}  // namespace mrx6
