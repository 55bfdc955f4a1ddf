/*
 * Places one text on each of the four S90 plates; Making_S90 builds the rows through S90_Texts,
 * then stores them.
 */
#include "mrx6/development/s90/marking_texts.h"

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

// A seam allowance shifts the anchor only where the offset is 0: with W1 / 2 = 200 and an
// allowance of 6, the top text sits at 206. Both side plates follow Tenchi_Top alone.
Marking_Texts S90_Texts(const Size_View& s) {
  const double side = s.H1 / 2 + Marking_Seam_W_If(s.Tenchi_Top == 0);
  return Marking_Texts{
      {1, Marking_Key_WH, Plate_Label(L::天板), s.W1 / 2 + Marking_Seam_S_If(s.Tenchi_Top == 0), 10, 0},
      {2, Marking_Key_WH, Plate_Label(L::地板), s.W1 / 2 + Marking_Seam_S_If(s.Tenchi_Bottom == 0), 10, 0},
      {3, Marking_Key_HW, Plate_Label(L::左板), side, 10, 0},
      {4, Marking_Key_HW, Plate_Label(L::右板), side, 10, 0}};
}

void Making_S90(const Size_View& s) { Marking_Texts_Store(S90_Texts(s), s); }

}  // namespace mrx6
