#include "mrx6/development/hopper/marking_size.h"

#include "mrx6/development/marking/size.h"

namespace mrx6 {

void Paddle_Small_Piece(double length) {
  if (length < 100) Small_Size_Hide_Line1(-20.0);
}

}  // namespace mrx6
