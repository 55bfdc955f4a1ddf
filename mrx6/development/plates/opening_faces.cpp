/*
 * Overwrites both mark offsets when printing and otherwise leaves them untouched.
 */
#include "mrx6/development/plates/opening_faces.h"

#include "mrx6/common/shape_family.h"

namespace mrx6 {

void Closing_TFD_Mark_Shift(Opening_Mark& mark) {
  if (mark.printing) mark.dx = mark.dy = 40;
}

}  // namespace mrx6
