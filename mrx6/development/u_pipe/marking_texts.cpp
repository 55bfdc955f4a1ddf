/*
 * Computes one anchor from the end-1 leg and gives it to both U plates, then hands all four rows
 * to the marking store.
 */
#include "mrx6/development/u_pipe/marking_texts.h"

#include <cmath>

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/marking/plate_anchors.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

Marking_Texts UjiKan_Texts(const Size_View& s, double u1, double u2, double u3) {
  const double c = s.H1 / 2 + HazeSiro_S;
  const double a = s.Sita1;
  // A longer u3 shortens the run: at 90 degrees, raising it by 20 moves x by +20 and leaves y
  // alone.
  const double run = s.C1 - u3;
  double x = 0, y = 0;
  if (a != 90) {
    x = Mul_Cos(c, a) + Mul_Cos(run, 90 - a) - std::abs(u1);
    y = Mul_Sin(c, a) - (Mul_Sin(run, 90 - a) - (std::abs(u2) - s.C2));
  } else {
    // The right angle has its own formula with a fixed 70 across, so x jumps rather than
    // continuing from the sloped branch.
    x = std::abs(u1) - run + 70;
    y = std::abs(u2) - s.C2 - c;
  }
  const double side = s.W1 / 2 + HazeSiro_W;
  return {{1, Marking_Key_HW, Plate_Label(Plate_Letter::天板), x, y, 0},
          {2, Marking_Key_HW, Plate_Label(Plate_Letter::地板), x, y, 0},
          {3, Marking_Key_WH, Plate_Label(Plate_Letter::左板), side, 0, 0},
          {4, Marking_Key_WH, Plate_Label(Plate_Letter::右板), side, 0, 0}};
}

void Making_UjiKan(const Size_View& s, double u1, double u2, double u3) {
  Marking_Texts_Store(UjiKan_Texts(s, u1, u2, u3), s);
}

}  // namespace mrx6
