/*
 * Computes where a plate's marking text is anchored and builds the numbered rows that carry it.
 * The three rules start from half the plate width h and add shifts taken from the part's sizes.
 * TenChi_Texts takes finished anchors from its caller, while Sayu_Texts works out its own by rule
 * S.
 */
#include "mrx6/development/marking/plate_anchors.h"

#include <cmath>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/plate_state.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {

namespace {

using L = Plate_Letter;

}  // namespace

// Size_Text_Of in size.cpp matches these keys character for character; a spelling missing from its
// table is looked up as a shape name instead.
const std::string Marking_Key_WH = "マーキングW×H";
const std::string Marking_Key_HW = "マーキングH×W";

double Marking_Seam_W_If(bool when) { return when ? HazeSiro_W : 0.0; }
double Marking_Seam_S_If(bool when) { return when ? HazeSiro_S : 0.0; }
double Marking_Positive(double v) { return v > 0 ? v : 0.0; }

double Marking_Rule_T(const Size_View& s, double h) {
  // Equal ends fall under the first test, so there only a negative F1 shifts the anchor. W1 400,
  // W2 300, F1 -50 and h 300 give 150 + 50 = 200.
  const bool leans = (s.W1 >= s.W2 && s.F1 < 0) || (s.W1 < s.W2 && s.F1 > 0);
  return h / 2 + (leans ? std::fabs(s.F1) : 0.0);
}

double Marking_Rule_S(const Size_View& s, double h, double ref_straight) {
  const double o = s.Tenchi_Top;
  // The seam test reads the unclamped offset, so a negative one adds no shift yet can still bring
  // the allowance: h 200, o -20 and an allowance of 8 give 108.
  return h / 2 + Marking_Positive(o) + Marking_Seam_W_If(o != 0 && s.S1 >= ref_straight);
}

double Marking_Rule_H(const Size_View& s, double h, double ref_straight) {
  return h / 2 + Marking_Positive(s.Tenchi_Top) + Marking_Seam_W_If(s.S1 >= ref_straight);
}

Marking_Texts TenChi_Texts(double top_x, double top_y, double top_angle, double bottom_x, double bottom_y,
                           double bottom_angle) {
  return Marking_Texts{{1, Marking_Key_WH, Plate_Label(L::天板), top_x, top_y, top_angle},
               {2, Marking_Key_WH, Plate_Label(L::地板), bottom_x, bottom_y, bottom_angle}};
}

Marking_Texts Sayu_Texts(const Size_View& s, double ref_straight) {
  const double x = Marking_Rule_S(s, s.H1, ref_straight);
  return Marking_Texts{{3, Marking_Key_HW, Plate_Label(L::左板), x, 0, 0}, {4, Marking_Key_HW, Plate_Label(L::右板), x, 0, 0}};
}

void Making_TenChi(const Size_View& s, double top_x, double top_y, double top_angle, double bottom_x,
                   double bottom_y, double bottom_angle) {
  Marking_Texts_Store(TenChi_Texts(top_x, top_y, top_angle, bottom_x, bottom_y, bottom_angle), s);
}
void Making_Sayu(const Size_View& s, double ref_straight) { Marking_Texts_Store(Sayu_Texts(s, ref_straight), s); }

}  // namespace mrx6
