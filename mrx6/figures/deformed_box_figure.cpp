/*
 * Draws the stepped T box in elevation and works out the sheet area for it and for the cornered
 * cut plates. Sizes come from the shared Input_Size block, and the derived end heights go back
 * into it before the drawing reads them. On the entry form the area step follows the drawing and
 * leaves its result in Item_Area; a printed T box is drawn without that step.
 */
#include "mrx6/figures/deformed_box_figure.h"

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
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/area_caption.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

void ScaleBase_FromList(const double* list, int16_t n) {
  // A negative n counts as 0, so the list is empty and Scale_BaseSize stays 0.
  const std::vector<double> sizes(list, list + (n > 0 ? n : 0));
  Scale_BaseSize = 0;
  for (double size : sizes)
    if (static_cast<float>(size) > Scale_BaseSize) Scale_BaseSize = static_cast<float>(size);
}

void MaxSize_FromList(const double* list, int16_t n) {
  // Elements 1 and 2 stay 0, and so does element 0 when no member is positive.
  MaxSize_List = {0, 0, 0};
  for (int16_t i = 0; i < n; ++i)
    if (list[i] > MaxSize_List[0]) MaxSize_List[0] = list[i];
}

void Byouga_HBox() {
  if (Kaikou_Mode != vb::Text_True && Print_Mode != vb::Text_True) Pic_Clear();
  Figure_Origin(0);
  if (Shape_Name == "変形ﾎﾞｯｸｽ_T") Byouga_HBox_T();
  KeiKind_Heibei();
}

void HBox_T_Sizes() {
  const double W1 = Input_Size[0], F1 = Input_Size[8], F2 = Input_Size[9], L1 = Input_Size[12];
  // Two slots take each end height, and the drawing reads slots 10 and 11. With W1 = 500 and F1 =
  // 120, slots 10 and 28 both become 380.
  Input_Size[10] = Input_Size[28] = W1 - F1;
  Input_Size[11] = Input_Size[29] = W1 - F2;
  const double extents[] = {W1, L1};
  MaxSize_FromList(extents, 2);
}

void Byouga_HBox_T() {
  HBox_T_Sizes();
  // Set here as well because the printed sheet enters at this procedure without passing through
  // Byouga_HBox.
  Figure_Origin(0);
  const double W1 = Input_Size[0], L1 = Input_Size[12];
  const double C1 = Input_Size[31], C2 = Input_Size[32], C3 = Input_Size[33];
  const double extents[] = {W1, L1};
  ScaleBase_FromList(extents, 2);
  // Read only after HBox_T_Sizes has run; taken earlier, these would be the heights of the
  // previous sizes.
  const double S1 = Input_Size[10], S2 = Input_Size[11];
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

  const Input_F_Form& f = *Input_F;
  auto has_text = [&f](int symbol) { return !f.Size[Size_Box(symbol)].Text.get().empty(); };
  if (has_text(Sym::C1) && has_text(Sym::C2) && has_text(Sym::C3))
    Pic_TextCenter(L1 / 2, -50, vb::CStr(L1) + " L");

  // The steps end at x3 but the base line starts from L1, so the outline closes only when C1 + C2
  // + C3 equals L1.
  const double x2 = C1 + C2, x3 = C1 + C2 + C3;
  Pic_Line(0, 0, 0, S1, 2);
  Pic_Line(0, S1, C1, S1, 2);
  Pic_Line(C1, S1, C1, W1, 2);
  Pic_Line(C1, W1, x2, W1, 2);
  Pic_Line(x2, W1, x2, S2, 2);
  Pic_Line(x2, S2, x3, S2, 2);
  Pic_Line(x3, S2, x3, 0, 2);
  Pic_Line(L1, 0, 0, 0, 2);
}

void KeiKind_Heibei() {
  // A shape with no branch below, such as 変形ﾎﾞｯｸｽ_山, keeps every term at 0 and is shown with area
  // 0.
  double first = 0, second = 0, third = 0;
  const double fourth = 0;
  // Item_Area also keeps its previous value on this return.
  if (Figure_Ready == 0) return;
  const auto& s = Input_Size;
  const double W1 = s[0], H1 = s[1];
  if (Shape_Name == "変形ﾎﾞｯｸｽ_T") {
    const double F1 = s[8], F2 = s[9], L1 = s[12], C1 = s[31], C2 = s[32], C3 = s[33];
    // The wrap plate round the profile, whose perimeter is 2(W1 + L1) however the steps lie, and the
    // two side plates.
    first = 2 * (W1 + L1) / 1000 * H1 / 1000;
    // In square metres: W1 = 500, F1 = 100, F2 = 200 and C1 to C3 = 300, 400, 300 give 2 * (120000
    // + 200000 + 90000) / 1000000 = 0.82.
    second = 2 * ((W1 - F1) * C1 + W1 * C2 + (W1 - F2) * C3) / 1000000;
  } else if (Shape_Name == "切板_角角" || Shape_Name == "切板_角直") {
    const double C1 = s[31], C2 = s[32], C3 = s[33], C4 = s[34], C5 = s[35], C6 = s[36], C7 = s[37], R8 = s[23];
    first = H1 * W1 / 1000000;
    const double corners = C4 * C3 + C2 * C1 + C5 * C6 + R8 * C7;
    // Square cut-outs come off whole, diagonal cuts take half of each corner's rectangle.
    second = -(Shape_Name == "切板_角角" ? corners : corners / 2) / 1000000;
  } else if (Shape_Name == "切板_角R") {
    const double C1 = s[31], C2 = s[32], C3 = s[33], C4 = s[34];
    const double squares = C2 * C2 + C1 * C1 + C3 * C3 + C4 * C4;
    first = H1 * W1 / 1000000;
    // Each corner loses its square and regains a quarter circle: a radius of 100 takes off 10000
    // and returns about 7854, a net loss of 2146 mm².
    second = -squares / 1000000;
    third = squares * PI / 4 / 1000000;
  }
  // The sum is narrowed to Single before the coefficient is applied, so moving the cast can change
  // the last digits.
  const float total = static_cast<float>(second + first + third + fourth);
  Item_Area = static_cast<float>(static_cast<double>(total) * Heibei_Keisu[0]);
  Show_Area(Item_Area);
}

void Register_Deformed_Box_Figures() {
  // The printed sheet redraws the T box alone from the proportions the report put in the size block.
  Register_Figure("変形ﾎﾞｯｸｽ_T", 0, [](Figure_Args) {
    if (Print_Mode == vb::Text_True) {
      Byouga_HBox_T();
    } else {
      Byouga_HBox();
    }
  });
  Register_Figure_Sizes("変形ﾎﾞｯｸｽ_T", [](Figure_Args) { HBox_T_Sizes(); });
  Register_Figure("変形ﾎﾞｯｸｽ_山", 0, [](Figure_Args) { Byouga_HBox(); });
}

}  // namespace mrx6
