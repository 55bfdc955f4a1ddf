/*
 * Moves openings by half the size correction, choosing the axes from the face and from the pattern
 * in BLBox_Itadori; other combinations leave x and y as they are.
 */
#include "mrx6/development/bl_box/opening_shift.h"

#include "mrx6/development/core/size_hosei.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

void BL5_Opening_Shift(double& x, double& y, int16_t face) {
  const int16_t t = BLBox_Itadori;
  if (t == 2) {
    if (face == 1 || face == 2) {
      x += Hosei_W / 2;
      y += Hosei_W / 2;
    } else if (face >= 3 && face <= 5) {
      x += Hosei_H / 2;
    }
  } else if (t == 4 || t == 5) {
    // Patterns 4 and 5 swap the two corrections. With Hosei_W 4 and Hosei_H 6, pattern 4 moves
    // face 3 by 2 in x and y, and the other faces by 3 in y.
    const double own = t == 4 ? Hosei_W : Hosei_H;
    const double other = t == 4 ? Hosei_H : Hosei_W;
    if (face == 3) {
      x += own / 2;
      y += own / 2;
    } else if (face == 1 || face == 2 || face == 4 || face == 5) {
      y += other / 2;
    }
  }
}

void BL6_Opening_Shift(double& x, double& y, int16_t face) {
  if (face == 2 && (BLBox_Itadori == 2 || BLBox_Itadori == 3)) {
    const double a = BLBox_Itadori == 2 ? Hosei_W : Hosei_H;
    x += a / 2;
    y += a / 2;
  }
}

}  // namespace mrx6
