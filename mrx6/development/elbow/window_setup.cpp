/*
 * Switches on the elbow controls of the development window that the current item calls for, and
 * turns an item's division or part count into an end-plate code.
 */
#include "mrx6/development/elbow/window_setup.h"

#include "mrx6/common/shape_family.h"
#include "mrx6/common/item.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/window_values.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void Elbow_End_Lengths(Purazuma_F_Panel& f, const Size_View&) {
  // The sizes are read from the item being developed; the view passed in is ignored.
  Item_Size entered = Development_Item().sizes;
  const Size_View s{entered};
  // At exactly 1 or below, the caption and visibility stay as they were, since nothing here hides
  // them.
  if (s.R1 > 1) {
    f.L_TumaLong_Size[0].Caption = vb::CStr(Round_Off(TumaLong_UchiR, -2));
    f.L_Tuma[0].Visible = true;
  }
  if (s.R2 > 1) {
    f.L_TumaLong_Size[1].Caption = vb::CStr(Round_Off(TumaLong_SotoR, -2));
    f.L_Tuma[1].Visible = true;
  }
  if (s.R1 > 1 || s.R2 > 1) f.F_TumaLong.Visible = true;
}

int16_t Elbow_End_Plates(const End_Plate_Item& item) {
  // Division is tested first: division 2 gives 0 even with end 2 closed.
  if (item.division != 1) return 0;
  return item.end_2_closed ? 3 : 1;
}

int16_t One_Part_End_Plates(const End_Plate_Item& item) { return item.parts == 1 ? 1 : 0; }

void Elbow_Part_Buttons_When_Divided(Purazuma_F_Panel& f, const Size_View&) {
  if (Development_Division_Count(Development_Item()) > 1) f.F_BunNum.Visible = true;
}

void Silencer_Elbow_Option(Purazuma_F_Panel& f, const Size_View&) {
  f.Frame2.Visible = false;
  Window_Focus_Select(f, f.TB_Haze_Siro[0]);
}

}  // namespace mrx6
