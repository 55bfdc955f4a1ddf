/*
 * Builds the four marking rows of an S pipe from its sizes, direction and seam allowances, then
 * hands them to the marking store. Rows 1 and 2 share one position, as do rows 3 and 4.
 */
#include "mrx6/development/s_pipe/marking_texts.h"

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/marking/bend_plates.h"
#include "mrx6/development/marking/plate_anchors.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

Marking_Texts SKan_Texts(const Size_View& s) {
  if (Muki_LR != "左" && Muki_LR != "右") return {};
  // The seam allowance drops out only when left hand, square bends and C1 of 0 all hold.
  const bool both_angled = Family_Rows_Of(Tenkai_Shape).marking.square_bends;
  // The left-hand pipe is marked at the top anchor, where a square-cornered pipe without offset has no seam.
  const double x = s.W1 / 2 + (Muki_LR == "左" && both_angled && s.C1 == 0 ? 0 : HazeSiro_S);
  const double half = s.H1 / 2;
  // With square bends the drop is added with its sign: 100 + 10 + 8 gives 118.
  const double side =
      both_angled ? half + s.Tenchi_Top + HazeSiro_W : Marking_By_Offset(half, s.Tenchi_Top, HazeSiro_W);
  const bool right = Muki_LR == "右";
  Marking_Texts rows = TenChi_Texts(x, 0, 0, x, 0, 0);
  // The hand only swaps the two labels; the position stays the same.
  Marking_Texts_Append(rows, {{3, Marking_Key_HW, Plate_Label(right ? Plate_Letter::左板 : Plate_Letter::右板), side, 0, 0},
                              {4, Marking_Key_HW, Plate_Label(right ? Plate_Letter::右板 : Plate_Letter::左板), side, 0, 0}});
  return rows;
}

void Making_SKan(const Size_View& s) { Marking_Texts_Store(SKan_Texts(s), s); }

}  // namespace mrx6
