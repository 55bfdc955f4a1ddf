#include "mrx6/development/drain_slope/marking_texts.h"

#include <cmath>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/marking/plate_anchors.h"
#include "mrx6/development/marking/plate_rows.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/entry/tenkai_setting_row.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {

Marking_Texts Doren_Texts(double a, double b, double c) {
  return Four_Plates_Texts(Marking_Size(0) / 2 + a, Marking_Size(1) / 2 + b, Marking_Size(1) / 2 + c);
}
void Making_Doren(double a, double b, double c) { Marking_Texts_Store(Doren_Texts(a, b, c)); }

namespace {

using L = Plate_Letter;

}  // namespace

Marking_Texts KoubaiHopper_Texts(double top_width, double top_offset, double left_width, double right_width,
                                 double left_offset, double right_offset, double ref_straight) {
  const double top = top_width / 2 + (top_offset < 0 ? std::fabs(top_offset) : 0.0);
  const double bottom = Marking_Size(0) / 2 + (Marking_Size(8) < 0 ? std::fabs(Marking_Size(8)) : 0.0);
  const bool reaches = Marking_Size(28) >= ref_straight;
  // A side plate starts past its offset when the offset is negative; with no offset the left plate keeps
  // its seam allowance and the right one has none.
  auto side = [&](double g, double b, double at_zero) {
    if (g < 0) return std::fabs(g) + b / 2 + Marking_Seam_W_If(reaches);
    if (g > 0) return b / 2 + Marking_Seam_W_If(reaches);
    return b / 2 + at_zero;
  };
  Marking_Texts rows = TenChi_Texts(top, 0, 0, bottom, 0, 0);
  Marking_Texts_Append(
      rows, Marking_Texts{{3, Marking_Key_HW, Plate_Label(L::左板), side(left_offset, left_width, HazeSiro_W), 0, 0},
                          {4, Marking_Key_HW, Plate_Label(L::右板), side(right_offset, right_width, 0.0), 0, 0}});
  return rows;
}

Marking_Texts KakudoHopper_Texts(const std::string& cut_top, const std::string&, const std::string& cut_left,
                                 const std::string&) {
  // The top and left plates start past their offset, or past the seam when there is none and their
  // corner is not cut; the bottom and right plates only past a negative offset.
  auto leading = [](double off, double h, double seam, const std::string& cut) {
    if (off > 0) return h / 2;
    if (off < 0) return std::fabs(off) + h / 2;
    return h / 2 + (cut == Tuma_Cut_None ? seam : 0.0);
  };
  auto trailing = [](double off, double h) { return off < 0 ? std::fabs(off) + h / 2 : h / 2; };
  const double W = Marking_Size(0), H = Marking_Size(1);
  Marking_Texts rows =
      TenChi_Texts(leading(Marking_Size(8), W, HazeSiro_S, cut_top), 0, 0, trailing(Marking_Size(8), W), 0, 0);
  Marking_Texts_Append(
      rows,
      Marking_Texts{{3, Marking_Key_HW, Plate_Label(L::左板), leading(Marking_Size(31), H, HazeSiro_W, cut_left), 0, 0},
                    {4, Marking_Key_HW, Plate_Label(L::右板), trailing(Marking_Size(31), H), 0, 0}});
  return rows;
}

void Making_KoubaiHopper(double top_width, double top_offset, double left_width, double right_width, double left_offset,
                         double right_offset, double ref_straight) {
  Marking_Texts_Store(
      KoubaiHopper_Texts(top_width, top_offset, left_width, right_width, left_offset, right_offset, ref_straight));
}
void Making_KakudoHopper(const std::string& cut_top, const std::string& cut_bottom, const std::string& cut_left,
                         const std::string& cut_right) {
  Marking_Texts_Store(KakudoHopper_Texts(cut_top, cut_bottom, cut_left, cut_right));
}

}  // namespace mrx6
