#include "mrx6/development/box/opening_shift.h"

#include "mrx6/development/core/size_hosei.h"
#include "mrx6/common/entry_frame_state.h"

namespace mrx6 {

void Box6_Opening_Shift(double& x, double& y, int16_t face) {
  if (face == 1 || face == 2) {
    x += Hosei_W / 2;
    y += Hosei_W / 2;
  } else if (face >= 3 && face <= 6) {
    x += Hosei_H / 2;
  }
}

void Box5_Opening_Shift(double& x, double& y, int16_t face) {
  // Plate-taking kind 5 carries the W faces on the sides: faces 2 and 3 are the W faces there.
  const bool w = Box_ItaTori == 5 ? (face == 2 || face == 3) : face == 1;
  const bool h = Box_ItaTori == 5 ? (face == 1 || face == 4 || face == 5) : (face >= 2 && face <= 5);
  if (w) {
    x += Hosei_W / 2;
    y += Hosei_W / 2;
  } else if (h) {
    x += Hosei_H / 2;
  }
}

}  // namespace mrx6
