/*
 * Draws the stepped profile of a T-shaped box and works out its sheet area. HBox_T_Sizes derives
 * the end heights and the largest size, the drawing function calls it before it sets the scale and
 * lays dimensions and outline, and the selector asks for the area label last. Shared state such as
 * the shape name and the print flag decides which of these steps run.
 */
#include "mrx6/figures/box/deformed_box_figure.h"

#include <vector>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/sheet_area.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/area_caption.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

Figure_Worked Byouga_HBox(const Figure_Item& s) {
  if (Kaikou_Mode != vb::Text_True && Print_Mode != vb::Text_True) Pic_Clear();
  Figure_Origin(0);
  Figure_Worked item;
  // A shape name other than the T box's leaves the result empty, but the area label is still asked
  // for below, with both areas at 0.
  if (Shape_Name == "変形ﾎﾞｯｸｽ_T") item = Byouga_HBox_T(s);
  KeiKind_Heibei(s);
  return item;
}

Figure_Worked HBox_T_Sizes(const Figure_Item& s) {
  const double W1 = s[Sym::W1], F1 = s[Sym::F1], F2 = s[Sym::F2], L1 = s[Sym::L1];
  Figure_Worked item;
  // The heights go out twice, under F3 and F4 and under S1 and S2. With W1 = 500, F1 = 200 and F2
  // = 100 they are 300 and 400.
  item.Set(Sym::F3, W1 - F1).Set(Sym::F4, W1 - F2).Set(Sym::S1, W1 - F1).Set(Sym::S2, W1 - F2);
  const double extents[] = {W1, L1};
  MaxSize_FromList(extents, 2);
  return item;
}

Figure_Worked Byouga_HBox_T(const Figure_Item& s) {
  Figure_Worked item = HBox_T_Sizes(s);
  // The origin is set here as well as in Byouga_HBox, because the printed sheet enters this
  // function directly.
  Figure_Origin(0);
  const double W1 = s[Sym::W1], L1 = s[Sym::L1];
  const double C1 = s[Sym::C1], C2 = s[Sym::C2], C3 = s[Sym::C3];
  const double extents[] = {W1, L1};
  ScaleBase_FromList(extents, 2);
  const double S1 = item.Of(Sym::F3), S2 = item.Of(Sym::F4);
  const double F3 = S1, F4 = S2;

  Pic_DimLine(Size_Box(Sym::W1), 1, 0, 0, 0, W1, 1, 180, 100);
  Pic_DimLine(Size_Box(Sym::C1), 0, 0, W1, C1, W1, 0, 90, 100);
  Pic_DimLine(Size_Box(Sym::C2), 0, C1, W1, C1 + C2, W1, 0, 90, 100);
  Pic_DimLine(Size_Box(Sym::C3), 0, C1 + C2, W1, C1 + C2 + C3, W1, 0, 90, 100);
  // F1 and F3 stand on the left end itself, their boxes inside the profile's corners.
  Pic_DimLine(Size_Box(Sym::F1), 0, 0, S1, 0, W1, 0, 0, 0);
  Pic_DimLine(Size_Box(Sym::F2), 0, L1, S2, L1, W1, 0, 0, 100);
  Pic_DimLine(Size_Box(Sym::F3), 0, 0, 0, 0, F3, 0, 0, 0);
  Pic_DimLine(Size_Box(Sym::F4), 0, L1, 0, L1, F4, 0, 0, 100);

  // The overall length is written as a caption below the base, and only once the boxes of the
  // three section lengths are filled.
  if (Size_Box_Filled(Sym::C1) && Size_Box_Filled(Sym::C2) && Size_Box_Filled(Sym::C3))
    Pic_TextCenter(L1 / 2, -50, vb::CStr(L1) + " L");

  const double x2 = C1 + C2, x3 = C1 + C2 + C3;
  // Runs round the profile from the lower left corner: up, over the steps, down at x3, then the
  // base. The base ends at L1, so the outline closes when C1 + C2 + C3 equals L1.
  Pic_Line(0, 0, 0, S1, 2);
  Pic_Line(0, S1, C1, S1, 2);
  Pic_Line(C1, S1, C1, W1, 2);
  Pic_Line(C1, W1, x2, W1, 2);
  Pic_Line(x2, W1, x2, S2, 2);
  Pic_Line(x2, S2, x3, S2, 2);
  Pic_Line(x3, S2, x3, 0, 2);
  Pic_Line(L1, 0, 0, 0, 2);
  return item;
}

void KeiKind_Heibei(const Figure_Item& s) {
  if (Figure_Ready == 0) return;
  double first = 0, second = 0;
  if (Shape_Name == "変形ﾎﾞｯｸｽ_T") {
    const double W1 = s[Sym::W1], H1 = s[Sym::H1];
    const double F1 = s[Sym::F1], F2 = s[Sym::F2], L1 = s[Sym::L1], C1 = s[Sym::C1], C2 = s[Sym::C2], C3 = s[Sym::C3];
    // The wrap plate round the profile, whose perimeter is 2(W1 + L1) however the steps lie, and the
    // two side plates.
    first = 2 * (W1 + L1) / 1000 * H1 / 1000;
    // With W1 = 500, L1 = 1000, H1 = 400, F1 = 200, F2 = 100 and sections of 300, 400 and 300, the
    // wrap plate gives 1.2 and the side plates 2 × 410000 / 1000000 = 0.82.
    second = 2 * ((W1 - F1) * C1 + W1 * C2 + (W1 - F2) * C3) / 1000000;
  }
  Show_Sheet_Area(first, second);
}

void Register_Deformed_Box_Figures() {
  // The boxes read from the item the sizes their check hands by name, which the dispatcher stores there.
  // The printed sheet hands none: it redraws the T box alone from the proportions the report put in the
  // size block.
  static constexpr int16_t Box_Sizes[] = {Sym::W1, Sym::H1, Sym::F1, Sym::F2, Sym::L1, Sym::C1, Sym::C2, Sym::C3};
  Register_Kept_Figure("変形ﾎﾞｯｸｽ_T", Box_Sizes, 0, [](Figure_Args, const Figure_Item& item) {
    // On a printed sheet the selector is bypassed, and with it the clearing and the area label.
    if (Print_Mode == vb::Text_True) return Byouga_HBox_T(item);
    return Byouga_HBox(item);
  });
  Register_Figure_Sizes("変形ﾎﾞｯｸｽ_T", [](Figure_Args, const Figure_Item& item) { return HBox_T_Sizes(item); });
  Register_Kept_Figure("変形ﾎﾞｯｸｽ_山", Box_Sizes, 0,
                       [](Figure_Args, const Figure_Item& item) { return Byouga_HBox(item); });
}

}  // namespace mrx6
