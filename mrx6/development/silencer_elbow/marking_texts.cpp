#include "mrx6/development/silencer_elbow/marking_texts.h"

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/development/core/bend_state.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/marking/plate_anchors.h"
#include "mrx6/development/marking/plate_rows.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {

namespace {

using L = Plate_Letter;

bool Left_Or_Right() { return Muki_LR == "左" || Muki_LR == "右"; }

}  // namespace

Marking_Texts SirentE_Texts(const Size_View& sizes) {
  const Size_View& s = sizes;
  const double kaesi2 = FG_Siro[2].FG_Kaesi;
  // The texts of the long plates stand past the straight run of end 2 and its flange return; those of
  // the end plates sit on the neck, which stands out by the neck ear beyond the duct.
  const double body_y = TyokuSun_W2 + kaesi2;
  const double neck_x = Sirent_NeckEar + s.H2 / 2;
  Marking_Texts rows;
  if (Left_Or_Right()) {
    const double x = s.W2 / 2 + s.F2;
    rows = TenChi_Texts(x, body_y, 0, x, body_y, 0);
  }
  if (TumaIta_Bunkatu == 1) {
    Marking_Texts_Append(rows, {Plate_Row(3, Marking_Key_HW, Plate_Label(L::左板), neck_x, kaesi2),
                                Plate_Row(4, Marking_Key_HW, Plate_Label(L::右板), neck_x, kaesi2)});
  } else if (TumaIta_Bunkatu == 2 && Left_Or_Right()) {
    // The end plate in two pieces lies on the side opposite the item's direction.
    const L pieces = Muki_LR == "左" ? L::右板 : L::左板;
    const L whole = Muki_LR == "左" ? L::左板 : L::右板;
    Marking_Texts_Append(rows, {Plate_Row(3, Marking_Key_HW, Plate_Label(pieces, "1"), neck_x, kaesi2),
                                Plate_Row(4, Marking_Key_HW, Plate_Label(pieces, "2"), s.H1 / 2 + HazeSiro_W, body_y),
                                Plate_Row(5, Marking_Key_HW, Plate_Label(whole), neck_x, kaesi2)});
  }
  return rows;
}

Marking_Texts SirentE_Bun_Texts(const Size_View& sizes, int16_t piece, double s) {
  const Size_View& sz = sizes;
  // Each piece is marked below the flange of its own connection end.
  double w = 0, h = 0, m = 0;
  if (piece == 1) {
    w = sz.W1, h = sz.H1, m = FG_Siro[1].FG_W;
  } else if (piece == 2) {
    w = sz.W2, h = sz.H2, m = FG_Siro[2].FG_W;
  }
  Marking_Texts rows;
  if (Left_Or_Right()) rows = TenChi_Texts(w / 2, -m, 0, w / 2, -m, 0);
  Marking_Texts_Append(rows, {Plate_Row(3, Marking_Key_HW, Plate_Label(L::左板), h / 2 + s, -m),
                              Plate_Row(4, Marking_Key_HW, Plate_Label(L::右板), h / 2 + s, -m)});
  return rows;
}

void Making_SirentE(const Size_View& sizes) { Marking_Texts_Store(SirentE_Texts(sizes), sizes); }
void Making_SirentE_Bun(const Size_View& sizes, int16_t piece, double s) { Marking_Texts_Store(SirentE_Bun_Texts(sizes, piece, s), sizes); }

}  // namespace mrx6
