/*
 * Works out the four marking rows of one wrap from its sizes and stores them together with those
 * same sizes.
 */
#include "mrx6/development/beam_wrap/marking_texts.h"

#include "mrx6/common/development_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/marking/plate_anchors.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

Marking_Texts Hari_Texts(const Size_View& s) {
  double x12 = s.H1 / 2 + HazeSiro_S;
  double x34 = s.W1 / 2 + HazeSiro_W;
  if (Family_Rows_Of(Tenkai_Shape).marking.square_bends) {
    x12 = s.H1 / 2;
    const double d = s.W3 - s.W1 + s.F3;
    // With W1 300, W3 400 and F3 20, d is 120 and the anchor is 60 + 150 + HazeSiro_W; at zero or
    // below, the plain half width stays.
    if (d > 0) x34 = d / 2 + s.W1 / 2 + HazeSiro_W;
  }
  return {{1, Marking_Key_HW, Plate_Label(Plate_Letter::天板), x12, 0, 0},
          {2, Marking_Key_HW, Plate_Label(Plate_Letter::地板), x12, 0, 0},
          {3, Marking_Key_WH, Plate_Label(Plate_Letter::左板), x34, 0, 0},
          {4, Marking_Key_WH, Plate_Label(Plate_Letter::右板), x34, 0, 0}};
}

void Making_Hari(const Size_View& s) { Marking_Texts_Store(Hari_Texts(s), s); }

}  // namespace mrx6
