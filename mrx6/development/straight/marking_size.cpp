#include "mrx6/development/straight/marking_size.h"

#include "mrx6/development/marking/size.h"

namespace mrx6 {

void Straight_Small_Piece(double length) {
  if ((Small_Size_Wrapped_End(1) || Small_Size_Wrapped_End(2)) && length < 70) Small_Size_Hide_Line1(0.0);
}

}  // namespace mrx6
