#include "mrx6/development/set5/marking_texts.h"

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/marking/plate_anchors.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {

namespace {

using L = Plate_Letter;

}  // namespace

Marking_Texts SyouonTankan_Texts() {
  const double tb = Marking_Size(0) / 2 + Marking_Size(28), lr = Marking_Size(1) / 2 + Marking_Size(28);
  return Marking_Texts{{1, Marking_Key_WH, Plate_Label(L::天板), tb, 0, 0},
                       {2, Marking_Key_WH, Plate_Label(L::地板), tb, 0, 0},
                       {3, Marking_Key_HW, Plate_Label(L::左板), lr, 0, 0},
                       {4, Marking_Key_HW, Plate_Label(L::右板), lr, 0, 0}};
}

Marking_Texts KataRHagoita_Texts() {
  const double tb = Marking_Size(0) / 2 + HazeSiro_S, left = Marking_Size(1) / 2 + HazeSiro_W;
  Marking_Texts rows = Marking_Texts{{1, Marking_Key_WH, Plate_Label(L::天板), tb, 0, 0},
                                     {2, Marking_Key_WH, Plate_Label(L::地板), tb, 0, 0}};
  if (TumaIta_Bunkatu == 1) {
    Marking_Texts_Append(rows, Marking_Texts{{3, Marking_Key_HW, Plate_Label(L::左板), left, 0, 0}});
  } else if (TumaIta_Bunkatu == 2) {
    Marking_Texts_Append(rows,
                         Marking_Texts{{3, Marking_Key_HW, Plate_Label(L::左板, "1"), left, 0, 0},
                                       {4, Marking_Key_HW, Plate_Label(L::左板, "2"), Marking_Size(1) / 2, 0, 0}});
  }
  return rows;
}

void Making_SyouonTankan() { Marking_Texts_Store(SyouonTankan_Texts()); }
void Making_KataRHagoita() { Marking_Texts_Store(KataRHagoita_Texts()); }

Marking_Texts KoukakuErubo_Texts(double rise) {
  const double x = Marking_Size(0) / 2 + HazeSiro_S;
  const double y = Marking_Size(38) == 180 && rise > 0 ? rise : 0;
  Marking_Texts rows = TenChi_Texts(x, y, 0, x, y, 0);
  const double side = Marking_Size(1) / 2 + HazeSiro_W;
  if (TumaIta_Bunkatu == 1) {
    Marking_Texts_Append(rows, {{3, Marking_Key_HW, Plate_Label(L::左板), side, 0, 0},
                                {4, Marking_Key_HW, Plate_Label(L::右板), side, 0, 0}});
  } else if (TumaIta_Bunkatu == 2) {
    Marking_Texts_Append(rows, {{3, Marking_Key_HW, Plate_Label(L::左板, " 1"), side, 0, 0},
                                {4, Marking_Key_HW, Plate_Label(L::左板, " 2"), Marking_Size(1) / 2, 0, 0},
                                {5, Marking_Key_HW, Plate_Label(L::右板), side, 0, 0}});
  }
  return rows;
}
void Making_KoukakuErubo(double rise) { Marking_Texts_Store(KoukakuErubo_Texts(rise)); }

}  // namespace mrx6
