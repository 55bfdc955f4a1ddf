/*
 * Zeroes the offsets of marks on faces up to 3 in place, and builds a face mask from the item's
 * two blanked flags, 0 when neither is set.
 */
#include "mrx6/development/straight/opening_faces.h"

#include "mrx6/common/shape_family.h"
#include "mrx6/common/opening_face_state.h"
#include "platform/forms/forms.h"
#include "mrx6/common/item.h"

namespace mrx6 {

void Chamber_Mark_Shift(Opening_Mark& mark) {
  if (mark.face <= 3) mark.dx = mark.dy = 0;
}

uint8_t Chamber_More_Faces(const Opening_Item& item) {
  uint8_t faces = 0;
  if (item.item.ends[0].blanked) faces |= Opening_Face_Bit(5);
  if (item.item.ends[1].blanked) faces |= Opening_Face_Bit(6);
  return faces;
}

}  // namespace mrx6
