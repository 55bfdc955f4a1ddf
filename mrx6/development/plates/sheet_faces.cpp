/*
 * Sets the shared mark offsets and opening origin to 40 both ways, ignoring its arguments.
 */
#include "mrx6/development/plates/sheet_faces.h"

#include "mrx6/common/opening_face_state.h"

namespace mrx6 {

void Closing_Plate_Sheet_Face(int16_t, std::string_view, std::string_view) {
  Kaikou_Mark_DX = Kaikou_Mark_DY = 40;
  Kaikou_Org_X = Kaikou_Org_Y = 40;
}

}  // namespace mrx6
