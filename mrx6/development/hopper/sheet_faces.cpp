/*
 * Places the paddle's marks and opening origin from Kaikou_Size alone, ignoring its three
 * arguments.
 */
#include "mrx6/development/hopper/sheet_faces.h"

#include "mrx6/common/opening_face_state.h"

namespace mrx6 {

void Paddle_Sheet_Face(int16_t, std::string_view, std::string_view) {
  Kaikou_Mark_DY = Kaikou_Size.L1 - Kaikou_Size.S2;
  Kaikou_Org_Y = Kaikou_Size.L1 - Kaikou_Size.S2;
}

}  // namespace mrx6
