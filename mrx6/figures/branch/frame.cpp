/*
 * Runs the steps that the two-way branch sketches share around their own drawing. Branch_Set_Up
 * fixes the origin and the scale base first, because the frames placed next stand on both. The
 * top/bottom frames are then read, and the callers feed the resulting values into their leg areas,
 * so Branch_Sheet_Area belongs after that reading. Results such as Scale_BaseSize, MaxSize_List
 * and Item_Area are left in global state for the code that runs later.
 */
#include "mrx6/figures/branch/frame.h"

#include <string>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_ends_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/area_caption.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

Branch_Bands Branch_Band(float scale_base, std::span<const Branch_Band_Row> rows) {
  // Rows are tried in order and the first match wins, so the limits must rise and the 0 row must
  // come last. With limits 550, 650, 1200 and 0, a base of 600 takes the 650 row.
  for (const Branch_Band_Row& row : rows)
    if (row.up_to == 0 || scale_base <= row.up_to) return {row.D, row.T};
  // Reached when the table is empty, or has no 0 row and the base is above its limits; both
  // distances are then 0.
  return {};
}

Figure_Worked Branch_Set_Up(std::span<const int16_t> slots, std::span<const double> values, double dx, double dy,
                            std::initializer_list<double> scale_sizes) {
  if (Print_Mode == vb::Text_True) {
    Figure_Origin(0);
  } else {
    Figure_Origin_X = Figure_Base_X + dx;
    Figure_Origin_Y = Figure_Base_Y - dy;
  }
  Scale_BaseSize = Scale_Base_Of(scale_sizes);
  return Sizes_Worked(slots, values);
}

void Branch_Tenchi_Offsets(const Branch_Ends& e) {
  // The defaults go in before Tenchi_Read so that the offsets below are worked out with them in
  // place. Leg 2 uses frame 3, hence the pair 2, 3.
  if (e.H1 != e.H2) Tenchi_Default(1);
  if (e.H1 != e.H3) Tenchi_Default(3);
  Tenchi_Read();
  Tenchi_Offset(1, 1, e.H1, e.H2);
  Tenchi_Offset(2, 3, e.H1, e.H3);
}

void Branch_Tenchi(const Branch_Ends& e, const Branch_Tenchi_Place& f1, const Branch_Tenchi_Place& f3) {
  Tenchi_Clear();
  Pic_TenchiFrame(1, f1.x1, f1.y1, f1.x2, f1.y2, f1.angle, f1.distance, f1.code);
  Pic_TenchiFrame(3, f3.x1, f3.y1, f3.x2, f3.y2, f3.angle, f3.distance, f3.code);
  Branch_Tenchi_Offsets(e);
}

void Branch_Accessories(const Branch_Ends& e, bool count_test) {
  Accessory_Clear();
  Accessory_Extra = 0;
  Accessory_FG_Count = FG_End_Count();
  Accessory_Tate_Count = Tate_Hokyo_Count();
  Accessory_Redim();
  // The list has already been cleared and sized here, so an item without FG ends does not keep the
  // entries of the item before it.
  if (count_test && Accessory_FG_Count <= 0) return;
  const double W[3] = {e.W1, e.W2, e.W3}, H[3] = {e.H1, e.H2, e.H3};
  for (int16_t i = 0; i < Setu_Count && i < static_cast<int16_t>(Setu_Names.size()); ++i) {
    if (!Is_FG_Joint(Setu_Names[static_cast<std::size_t>(i)])) continue;
    // A fourth end has no size of its own in a two-way branch.
    Accessory_End_W = i < 3 ? W[i] : 0;
    Accessory_End_H = i < 3 ? H[i] : 0;
    Accessory_Dir.clear();
    Accessory_AddEnd(i);
    ++Accessory_Pos;
  }
}

void Branch_Size_Lists(const Branch_Ends& e) {
  MaxSize_List = {};
  // Elements start at 0, so a negative size is not kept. S1 300, H1 200, W2 400 and H2 250 give
  // 400.
  auto largest = [](double& element, std::initializer_list<double> values) {
    for (double v : values)
      if (!(element >= v)) element = v;
  };
  largest(MaxSize_List[0], {e.S1, e.H1, e.W2, e.H2});
  largest(MaxSize_List[1], {e.S2, e.H1, e.W3, e.H3});
  Leg_MaxSize = {};
  Leg_MaxSize[0] = e.W1 >= e.H1 ? e.W1 : e.H1;
  Leg_MaxSize[1] = e.W2 >= e.H2 ? e.W2 : e.H2;
  Leg_MaxSize[2] = e.W3 >= e.H3 ? e.W3 : e.H3;
}

void Branch_Sheet_Area(double leg1, double leg2, const Branch_Ends& e, bool plates) {
  if (!Area_Follows_Sketch()) return;
  Input_F_Form& f = *Input_F;
  float area = static_cast<float>(leg1 * Heibei_Keisu[0] + leg2 * Heibei_Keisu[1]);
  if (plates) {
    const double face[3] = {e.W1 * e.H1, e.W2 * e.H2, e.W3 * e.H3};
    // A checked plate on a 500 x 400 end adds 200000 / 1000000 = 0.2. A hidden box does not count,
    // even while checked.
    for (int16_t j = 0; j < Setu_Count && j < 3; ++j)
      if (f.CK_Mekura[j].Visible && f.CK_Mekura[j].Value == vb::vbChecked)
        area = static_cast<float>(area + face[j] / 1000000);
    if (Guru_Flag == -1)
      for (int16_t j = 0; j < Setu_Count && j < 3 && j < static_cast<int16_t>(Setu_Names.size()); ++j)
        if (Setu_Names[static_cast<std::size_t>(j)] == Stored_Close) area = static_cast<float>(area + face[j] / 1000000);
  }
  Item_Area = area;
  Show_Area(Item_Area);
}

void Branch_Print_End(int16_t n, double x, double y, double angle, double distance) {
  Print_End_Code(n, x, y, angle, distance);
}

}  // namespace mrx6
