#include "mrx6/development/plates/opening_faces.h"

#include "mrx6/common/report_state.h"
#include "mrx6/common/opening_face_state.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void Closing_TFD_Mark_Shift() {
  if (Print_Mode == vb::Text_True) Kaikou_Mark_DX = Kaikou_Mark_DY = 40;
}

}  // namespace mrx6
