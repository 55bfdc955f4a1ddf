/*
 * Works out where the marking texts stand on a stub's plates and stores them. The shape in
 * Tenkai_Shape selects the plate function through its descriptor row, so it must be set before the
 * call; a row without such a function yields no texts.
 */
#include "mrx6/development/fixture_pipe/marking_texts.h"

#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/marking/plate_anchors.h"
#include "mrx6/development/marking/plate_rows.h"
#include "mrx6/common/tenkai_setting_state.h"

namespace mrx6 {

Marking_Texts Flanged_Stub_Plate_Texts(const Size_View& s) {
  // A side plate that leans outward starts its outline at x = Tenchi_Top, so its text shifts
  // along: H1 200 with 20 gives 120.
  const double side = s.H1 / 2 + Marking_Positive(s.Tenchi_Top);
  return Four_Plates_Texts(Marking_Rule_T(s, s.W1), side, side);
}

Marking_Texts Stub_Plate_Texts(const Size_View& s) {
  const double W = s.W1, H = s.H1;
  // Taken in one or two sheets, the stub's text stands on the top face, past the first side face.
  switch (Kigu_Itadori) {
    case 1: return Four_Plates_Texts(W / 2, H / 2, H / 2);
    // The unrolled sheet begins with an H-wide face, so the middle of the W face lies at H + W/2.
    case 2: return {Plate_Row(1, Marking_Key_WH, Item_Label("-1"), W / 2 + H), Plate_Row(2, Marking_Key_WH, Item_Label("-2"), W / 2 + H)};
    case 3: return {Plate_Row(1, Marking_Key_WH, Item_Label(""), W / 2 + H)};
    default: return {};
  }
}

Marking_Texts KiguTan_Texts(const Size_View& s) {
  const auto plates = Family_Rows_Of(Tenkai_Shape).marking.plates;
  return plates ? plates(s) : Marking_Texts{};
}

void Making_KiguTan(const Size_View& s) { Marking_Texts_Store(KiguTan_Texts(s), s); }

}  // namespace mrx6
