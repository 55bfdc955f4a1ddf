#include "mrx6/development/straight/opening_faces.h"

#include "mrx6/common/shape_family.h"
#include "mrx6/common/opening_face_state.h"
#include "mrx6/forms/input_f.h"
#include "platform/forms/forms.h"

namespace mrx6 {

void Chamber_Mark_Shift() {
  if (Kaikou_Men_Index <= 3) Kaikou_Mark_DX = Kaikou_Mark_DY = 0;
}

uint8_t Chamber_More_Faces() {
  uint8_t faces = 0;
  if (Input_F->CK_Mekura[0].Value == vb::vbChecked) faces |= Opening_Face_Bit(5);
  if (Input_F->CK_Mekura[1].Value == vb::vbChecked) faces |= Opening_Face_Bit(6);
  return faces;
}

}  // namespace mrx6
