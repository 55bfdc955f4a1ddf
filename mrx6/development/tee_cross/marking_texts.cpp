/*
 * Works out where the marking texts lie on the plates of T and cross pipes. A text sits at half a
 * plate's size, plus the seam allowance where the starting edge carries one. The allowances and
 * the straight length of end 1 come from shared state, which must be set before a builder runs.
 */
#include "mrx6/development/tee_cross/marking_texts.h"

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/marking/plate_anchors.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {

namespace {

using L = Plate_Letter;

}  // namespace

Marking_Texts TKan_Texts(const Size_View& sizes, const std::string& cut_kind) {
  const Size_View& s = sizes;
  // cut_kind is what the RZ side plate hands back as its CutS2End. Only an uncut corner adds the
  // allowance: W1 400, F1 -20 and allowance 6 give 186.
  const double top = s.W1 / 2 + s.F1 + Marking_Seam_S_If(cut_kind == Tuma_Cut_None);
  // What the taper leaves of each run-side length; above 0 the left piece starts with a seamed
  // straight. L2 300 less C2 200 leaves 100, so H3 240 with allowance 8 gives 128.
  const double d1 = s.L1 - s.C1, d2 = s.L2 - s.C2;
  return Marking_Texts{
      {1, Marking_Key_WH, Plate_Label(L::天板), top, 0, 0},
      {2, Marking_Key_WH, Plate_Label(L::地板), top, 0, 0},
      {3, Marking_Key_HW, Plate_Label(L::左板, "1"), s.H1 / 2 + Marking_Seam_W_If(d1 > 0 || s.R1 >= 0), 0, 0},
      {4, Marking_Key_HW, Plate_Label(L::左板, "2"), s.H3 / 2 + Marking_Seam_W_If(d2 > 0 || s.R2 >= 0), 0, 0},
      {5, Marking_Key_HW, Plate_Label(L::右板), s.H1 / 2 + Marking_Seam_W_If(s.S1 > 0 || (s.F3 == 0 && s.F4 == 0)), 0,
       0}};
}

Marking_Texts Cross_Texts(const Size_View& sizes) {
  const Size_View& s = sizes;
  // The allowance counts once L1 outlasts either the taper or the radius: 400 / 2 + 10 + 6 = 216.
  const double x = s.W1 / 2 + s.F1 + Marking_Seam_S_If(s.L1 > s.C1 || s.L1 > s.R1);
  Marking_Texts rows = TenChi_Texts(x, 0, 0, x, 0, 0);
  // The first left piece is marked below its base line, in the straight run of end 1.
  Marking_Texts_Append(rows,
                       Marking_Texts{{3, Marking_Key_HW, Item_Label(" 左1"), s.H1 / 2 + HazeSiro_W, -TyokuSun_W1, 0},
                                     {4, Marking_Key_HW, Item_Label(" 左2"), s.H2 / 2 + HazeSiro_W, 0, 0},
                                     {5, Marking_Key_HW, Item_Label(" 右1"), s.H1 / 2 + HazeSiro_W, 0, 0},
                                     {6, Marking_Key_HW, Item_Label(" 右2"), s.H3 / 2 + HazeSiro_W, 0, 0}});
  return rows;
}

void Making_TKan(const Size_View& sizes, const std::string& cut_kind) { Marking_Texts_Store(TKan_Texts(sizes, cut_kind), sizes); }
void Making_Cross(const Size_View& sizes) { Marking_Texts_Store(Cross_Texts(sizes), sizes); }

}  // namespace mrx6
