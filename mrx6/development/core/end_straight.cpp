/*
 * Steps are relative, and the cross line's two cancel, so the end straight starts from the same
 * corner.
 */
#include "mrx6/development/core/end_straight.h"

#include "mrx6/development/core/streams.h"

namespace mrx6 {

void Kei_Across(double width) {
  Kei_Move(width, 0);
  Kei_Line(-width, 0);
}

void Kei_End_Straight(double width, double straight) {
  Kei_Across(width);
  Kei_Move(0, straight);
  Kei_Move(width, 0);
  Kei_Move(0, -straight);
}

}  // namespace mrx6
