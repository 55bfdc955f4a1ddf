/*
 * Takes a sketch from its plan to the finished figure: sizes and check state first, then scale and
 * origin, the drawing, the accessory list and last the area label. The steps hand results to each
 * other through shared globals, so their order matters.
 */
#include "mrx6/figures/beam_wrap/figure_frame.h"

#include <algorithm>

#include "mrx6/checks/heibei_coeff.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/area_caption.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

// Bounds are inclusive: with a third_bound of 750, a base of 750 gives 80 and 30, and 751 gives
// 100 and 30.
Wrap_Offsets Wrap_Offsets_For(float scale_base, double third_bound) {
  if (scale_base <= 550) return {75, 20};
  if (scale_base <= third_bound) return {80, 30};
  if (scale_base <= 1200) return {100, 30};
  return {200, 50};
}

void Wrap_Whole_Length_Text(double L, double U) {
  // An L of 1100 with U 75 writes " 1100L" at (1175, -150); Str puts the leading space before a
  // positive number.
  if (Size_Box_Number(Sym::L1) > 0 && Size_Box_Number(Sym::L2) > 0 && Size_Box_Number(Sym::L3) > 0) Pic_Text(L + U, -2 * U, vb::Str(L) + "L");
}

Figure_Worked Wrap_Figure_Sizes(const Wrap_Figure_Plan& plan) {
  // Without the hint both globals keep their earlier values.
  if (plan.seam_hint) {
    Haze_CheckLen = 0;
    Haze_CheckLenKind = 2;
  }
  MaxSize_List.fill(0);
  for (double size : plan.largest)
    if (MaxSize_List[0] < size) MaxSize_List[0] = size;
  Leg_MaxSize.fill(0);
  // Legs beyond the array's size are dropped, and entries without a leg stay 0.
  for (std::size_t k = 0; k < plan.legs.size() && k < Leg_MaxSize.size(); ++k)
    Leg_MaxSize[k] = plan.legs[k].first >= plan.legs[k].second ? plan.legs[k].first : plan.legs[k].second;
  Bunkatu_Enable = plan.bunkatu_enable;
  YokoHo_Enable = plan.yokoho_enable;
  TateHo_Enable = plan.tateho_enable;
  return Sizes_Worked(plan.slots, plan.values);
}

Figure_Worked Wrap_Figure(const Wrap_Figure_Plan& plan) {
  Figure_Worked worked = Wrap_Figure_Sizes(plan);
  float base = 0;
  for (double extent : plan.extents)
    if (static_cast<float>(extent) > base) base = static_cast<float>(extent);
  Figure_Start(base);
  // A printed sheet ignores the plan's dx and dy.
  if (Print_Mode == vb::Text_True) {
    Figure_Origin(0);
  } else {
    Figure_Origin_X = Figure_Base_X + plan.dx;
    Figure_Origin_Y = Figure_Base_Y + plan.dy;
  }
  const Wrap_Offsets off = Wrap_Offsets_For(Scale_BaseSize, plan.third_bound);
  // A size that leaves no geometry draws what it can; the run still leaves its values.
  try {
    if (plan.draw) plan.draw(off);
  } catch (const MathError&) {
  }

  Accessory_Clear();
  Accessory_Extra = 0;
  Accessory_FG_Count = FG_End_Count();
  Accessory_Tate_Count = Tate_Hokyo_Count();
  Accessory_Redim();
  for (int16_t i = 0; i < Setu_Count && static_cast<std::size_t>(i) < Setu_Names.size(); ++i) {
    // Ends are indexed by joint number, so a skipped joint still uses up its entry: if only joint
    // 1 qualifies, ends[1] is read while Accessory_Pos advances once.
    if (!Is_FG_Joint(Setu_Names[static_cast<std::size_t>(i)]) || static_cast<std::size_t>(i) >= plan.ends.size())
      continue;
    Accessory_End_W = plan.ends[static_cast<std::size_t>(i)].first;
    Accessory_End_H = plan.ends[static_cast<std::size_t>(i)].second;
    Accessory_AddEnd(i);
    ++Accessory_Pos;
  }

  if (Area_Follows_Sketch() && plan.area) {
    double faces = 0;
    try {
      faces = plan.area();
    } catch (const MathError&) {
      // A failed face sum counts as 0, and the label is still refreshed.
      faces = 0;
    }
    // Narrowed to float before the coefficient is applied; merging the two steps can change the
    // last digits.
    Item_Area = static_cast<float>(faces);
    Item_Area = Item_Area * Heibei_Keisu[0];
    Show_Area(Item_Area);
  }
  return worked;
}

}  // namespace mrx6
