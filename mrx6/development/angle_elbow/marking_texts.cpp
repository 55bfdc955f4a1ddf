/*
 * Works out where the size texts sit on the four plates of an angle elbow and hands them to the
 * marking store. The two text functions only return rows, top and bottom plate first and side
 * plates appended, so they can be compared without storing anything. The two builders below pass
 * their arguments straight through and store the result.
 */
#include "mrx6/development/angle_elbow/marking_texts.h"

#include "mrx6/common/numeric.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/marking/bend_plates.h"
#include "mrx6/development/marking/plate_anchors.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

Marking_Texts KahenErubo_Texts(const Size_View& s, double a1, double a2, double, double a4, double, double) {
  // With a1 10, a2 20, W1 400 and a4 100, an angle of 90 gives 230 as the sine is 0, an angle of 0
  // gives 330.
  const double x = a1 + a2 + s.W1 / 2 + Mul_Sin(a4, 90 - s.Sita1);
  const double half = s.H1 / 2;
  const double o = s.Tenchi_Top;
  Marking_Texts rows = TenChi_Texts(x, 0, 0, x, 0, 0);
  Marking_Texts_Append(rows, {{3, Marking_Key_HW, Marking_Side_First(), Marking_By_Offset(half, o, UchiHazeSiro_W, HazeSiro_W), 0, 0},
                              {4, Marking_Key_HW, Marking_Side_Second(), Marking_By_Offset(half, o, HazeSiro_W), 0, 0}});
  return rows;
}

Marking_Texts KoubaiKakudoErubo_Texts(const Size_View& s, double a1, double a2, double, double a4, double a5, double a6, double a7) {
  const double turn = Mul_Sin(a4, 90 - s.Sita1);
  // The top plate is centred on its own width a5, the bottom on W1.
  Marking_Texts rows = TenChi_Texts(a1 + a2 + a5 / 2 + turn, 0, 0, a1 + a2 + s.W1 / 2 + turn, 0, 0);
  // The widths cross over: plate 3 takes a7, plate 4 takes a6.
  Marking_Texts_Append(rows, {{3, Marking_Key_HW, Marking_Side_First(), a7 / 2, 0, 0},
                              {4, Marking_Key_HW, Marking_Side_Second(), a6 / 2, 0, 0}});
  return rows;
}

void Making_KahenErubo(const Size_View& s, double a1, double a2, double a3, double a4, double a5, double a6) {
  Marking_Texts_Store(KahenErubo_Texts(s, a1, a2, a3, a4, a5, a6), s);
}
void Making_KoubaiKakudoErubo(const Size_View& s, double a1, double a2, double a3, double a4, double a5, double a6, double a7) {
  Marking_Texts_Store(KoubaiKakudoErubo_Texts(s, a1, a2, a3, a4, a5, a6, a7), s);
}

}  // namespace mrx6
