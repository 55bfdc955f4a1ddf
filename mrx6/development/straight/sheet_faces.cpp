/*
 * Adjusts shared sheet state for an opening face.
 */
#include "mrx6/development/straight/sheet_faces.h"

#include "mrx6/common/report_state.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/common/opening_face_state.h"

namespace mrx6 {

void Standard_Length_Sheet_Face(int16_t, std::string_view, std::string_view) { Size_Value[2] = Kaikou_Size.L1; }

void Chamber_Sheet_Face(int16_t face, std::string_view joint1, std::string_view joint2) {
  // Face 5 looks only at joint1 and face 6 only at joint2; otherwise Kaikou_Org_Y keeps its value.
  if ((face == 5 && joint1 == Stored_TFD) || (face == 6 && joint2 == Stored_TFD)) Kaikou_Org_Y = 40;
}

}  // namespace mrx6
