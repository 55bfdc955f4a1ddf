/*
 * Sets the opening marks for the printed sheets, ignoring the face and joint arguments.
 */
#include "mrx6/development/bl_box/sheet_faces.h"

#include "mrx6/sketch/opening_faces.h"
#include "mrx6/common/opening_face_state.h"

namespace mrx6 {

void BL_Box_Sheet_Face(int16_t, std::string_view, std::string_view) { Kaikou_Marks_BL_Box(); }

void BL6_Box_Sheet_Face(int16_t, std::string_view, std::string_view) {
  Kaikou_Marks_BL_Box();
  // Set after the shared marks, so this origin stands whatever that call leaves.
  Kaikou_Org_Y = Kaikou_Size.H2;
}

}  // namespace mrx6
