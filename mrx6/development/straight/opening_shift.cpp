/*
 * Adds half of each size correction to an opening's x and y in place, so a length correction of 4
 * moves y by 2.
 */
#include "mrx6/development/straight/opening_shift.h"

#include "mrx6/development/core/size_hosei.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

void Straight_Duct_Opening_Shift(double& x, double& y, int16_t face) {
  const int16_t t = Teisyaku_Itadori;
  if (t == 3 || t == 4) {
    // The range test keeps the index inside Hosei_Face; with any other face x stays as it was,
    // while y still moves.
    if (face >= 0 && face <= 4) x += Hosei_Face[static_cast<std::size_t>(face)] / 2;
  } else if (t == 0 || t == 1 || t == 2 || t == 5 || t == 6) {
    if (face == 1 || face == 2) x += Hosei_W / 2;
    if (face == 3 || face == 4) x += Hosei_H / 2;
  }
  if (Hosei_L != 0) y += Hosei_L / 2;
}

void Chamber_Opening_Shift(double& x, double& y, int16_t face) {
  if (face == 1 || face == 2) x += Hosei_W / 2;
  if (face == 3 || face == 4) x += Hosei_H / 2;
  if (Hosei_L != 0) y += Hosei_L / 2;
}

}  // namespace mrx6
