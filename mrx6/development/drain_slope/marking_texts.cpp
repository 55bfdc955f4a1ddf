#include "mrx6/development/drain_slope/marking_texts.h"

#include <cmath>

#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/development/marking/bend_plates.h"
#include "mrx6/development/marking/plate_anchors.h"
#include "mrx6/development/marking/plate_rows.h"
#include "mrx6/development/settings/other_settings.h"
#include "mrx6/common/tenkai_setting_state.h"
#include "mrx6/shell/spec_refresh.h"

namespace mrx6 {

Marking_Texts Doren_Texts(const Size_View& s, double a, double b, double c) {
  return Four_Plates_Texts(s.W1 / 2 + a, s.H1 / 2 + b, s.H1 / 2 + c);
}
void Making_Doren(const Size_View& s, double a, double b, double c) { Marking_Texts_Store(Doren_Texts(s, a, b, c), s); }

namespace {

using L = Plate_Letter;

}  // namespace

Marking_Texts KoubaiHopper_Texts(const Size_View& s, double top_width, double top_offset, double left_width,
                                 double right_width, double left_offset, double right_offset, double ref_straight) {
  const double top = top_width / 2 + (top_offset < 0 ? std::fabs(top_offset) : 0.0);
  const double bottom = s.W1 / 2 + (s.F1 < 0 ? std::fabs(s.F1) : 0.0);
  const bool reaches = s.S1 >= ref_straight;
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

Marking_Texts KakudoHopper_Texts(const Size_View& s, const std::string& cut_top, const std::string&,
                                 const std::string& cut_left, const std::string&) {
  // The top and left plates start past their offset, or past the seam when there is none and their
  // corner is not cut; the bottom and right plates only past a negative offset.
  auto leading = [](double off, double h, double seam, const std::string& cut) {
    if (off > 0) return h / 2;
    if (off < 0) return std::fabs(off) + h / 2;
    return h / 2 + (cut == Tuma_Cut_None ? seam : 0.0);
  };
  auto trailing = [](double off, double h) { return off < 0 ? std::fabs(off) + h / 2 : h / 2; };
  const double W = s.W1, H = s.H1;
  Marking_Texts rows = TenChi_Texts(leading(s.F1, W, HazeSiro_S, cut_top), 0, 0, trailing(s.F1, W), 0, 0);
  Marking_Texts_Append(
      rows, Marking_Texts{{3, Marking_Key_HW, Plate_Label(L::左板), leading(s.C1, H, HazeSiro_W, cut_left), 0, 0},
                          {4, Marking_Key_HW, Plate_Label(L::右板), trailing(s.C1, H), 0, 0}});
  return rows;
}

void Making_KoubaiHopper(const Size_View& s, double top_width, double top_offset, double left_width, double right_width,
                         double left_offset, double right_offset, double ref_straight) {
  Marking_Texts_Store(
      KoubaiHopper_Texts(s, top_width, top_offset, left_width, right_width, left_offset, right_offset, ref_straight), s);
}
void Making_KakudoHopper(const Size_View& s, const std::string& cut_top, const std::string& cut_bottom,
                         const std::string& cut_left, const std::string& cut_right) {
  Marking_Texts_Store(KakudoHopper_Texts(s, cut_top, cut_bottom, cut_left, cut_right), s);
}

Marking_Texts KoubaiEruboTate_Texts(const Size_View& s, double a1, double, double a3, double a4, double a5, double a6,
                                    double a7, double a8, double a9, double a10, double a11, double a12, double a13,
                                    double a14) {
  Marking_Texts rows = Marking_Offset_TopBottom(Marking_Key_W2H2, a4 / 2 + a1 - a3, s.Tenchi_Top != 0, a9, a10, a7,
                                                a5 / 2 + a1 - a3, s.Tenchi_Bottom != 0, a11, a12, a8);
  const double g = a14;
  const double x3 = g > 0 ? a6 / 2 : g == 0 ? a6 / 2 + HazeSiro_W : std::abs(g) + a13 + a6 / 2;
  const double x4 = Marking_By_Offset(s.H2 / 2, s.Tenchi_Top, UchiHazeSiro_W);
  Marking_Texts_Append(rows, {{3, Marking_Key_HW, Marking_Side_First(), x3, 0, 0},
                              {4, Marking_Key_HW, Marking_Side_Second(), x4, 0, 0}});
  return rows;
}

Marking_Texts KoubaiErubo_Texts(const Size_View& s, double a1, double, double, double, double a5, double, double a7,
                                double, double a9, double, double a11, double a12, double a13, double a14, double a15,
                                double a16, double a17, double a18, double a19) {
  Marking_Texts rows = Marking_Offset_TopBottom(Marking_Key_W2H2, a7 / 2 + a1 - a5, s.Tenchi_Top != 0, a16, a17, a14,
                                                s.W2 / 2 + a1 - a5, s.Tenchi_Bottom != 0, a18, a19, a15);
  const double x3 = Marking_By_Offset(a9 / 2, a12, HazeSiro_W);
  const double x4 = Marking_By_Offset(a11 / 2, a13, s.H2 >= s.H1 ? UchiHazeSiro_W : 0);
  Marking_Texts_Append(rows, {{3, Marking_Key_HW, Marking_Side_First(), x3, 0, 0},
                              {4, Marking_Key_HW, Marking_Side_Second(), x4, 0, 0}});
  return rows;
}

Marking_Texts KoubaiSKan_Texts(const Size_View& s, double top_width, double left_width, double right_width) {
  if (Muki_LR != "左" && Muki_LR != "右") return {};
  const bool left = Muki_LR == "左";
  const double x = left ? top_width / 2 + HazeSiro_S : s.W1 / 2 + HazeSiro_S;
  auto side = [&s](double width) {
    return width / 2 + Marking_Positive(s.Tenchi_Top) + (s.Tenchi_Top == 0 ? HazeSiro_W : 0);
  };
  Marking_Texts rows = TenChi_Texts(x, 0, 0, x, 0, 0);
  Marking_Texts_Append(rows, {{3, Marking_Key_HW, Plate_Label(left ? L::右板 : L::左板), side(left_width), 0, 0},
                              {4, Marking_Key_HW, Plate_Label(left ? L::左板 : L::右板), side(right_width), 0, 0}});
  return rows;
}

void Making_KoubaiEruboTate(const Size_View& s, double a1, double a2, double a3, double a4, double a5, double a6,
                            double a7, double a8, double a9, double a10, double a11, double a12, double a13,
                            double a14) {
  Marking_Texts_Store(KoubaiEruboTate_Texts(s, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14), s);
}
void Making_KoubaiErubo(const Size_View& s, double a1, double a2, double a3, double a4, double a5, double a6, double a7,
                        double a8, double a9, double a10, double a11, double a12, double a13, double a14, double a15,
                        double a16, double a17, double a18, double a19) {
  Marking_Texts_Store(
      KoubaiErubo_Texts(s, a1, a2, a3, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19), s);
}
void Making_KoubaiSKan(const Size_View& s, double top_width, double left_width, double right_width) {
  Marking_Texts_Store(KoubaiSKan_Texts(s, top_width, left_width, right_width), s);
}

}  // namespace mrx6
