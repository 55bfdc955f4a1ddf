/*
 * Carries a filled Later_Figure through a fixed order of steps, leaving most results in shared
 * globals and returning only the sizes to keep. The sizes pass sets the globals that drawing
 * relies on, and the full run calls it first. The row found under the figure's name switches the
 * optional steps on or off.
 */
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/later_frame/later_frame.h"

#include <cstddef>
#include <string>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/accessory_list.h"
#include "mrx6/sketch/area_caption.h"
#include "mrx6/sketch/figure_origin.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

Later_Frame_Steps Later_Frame_Steps_Of(std::string_view figure) {
  for (const Later_Frame_Row& row : Later_Frame_Rows)
    if (row.figure == figure) return row.steps;
  // A misspelt name raises no error; it lands here and gets flange entries for all ends but no
  // second view.
  return {};
}

std::string_view Later_End_Joint(int16_t k) {
  // A negative k wraps to a huge index, so the one upper-bound test rejects it too and the result
  // is empty.
  const auto i = static_cast<std::size_t>(k);
  if (Print_Mode == vb::Text_True) return i < Print_Setu_Texts.size() ? std::string_view(Print_Setu_Texts[i][0]) : "";
  return i < Setu_Names.size() ? std::string_view(Setu_Names[i]) : "";
}

// Int drops the fraction: 1234.9 shows as 1234.
void Later_Show_Outer_Length(double length) { SotoR_Text = Figure_Ready == -1 ? vb::CStr(vb::Int(length)) : ""; }

namespace {

// The largest sides for the plate thickness, and per end the larger of its W and H (W when equal).
void Largest_Sizes(const Later_Figure& f, const Later_Frame_Steps& steps) {
  double largest = 0;
  for (double side : f.sides)
    if (side > largest) largest = side;
  MaxSize_List = {largest, 0, 0};
  // Leaves before the clearing below, so the per-end list keeps its earlier values.
  if (!steps.end_list) return;
  // Cleared first so that unused ends read 0: ends 300 × 200 and 150 × 250 give 300, 250, then
  // zeros.
  Leg_MaxSize = {};
  for (std::size_t k = 0; k < f.ends.size() && k < Leg_MaxSize.size(); ++k)
    Leg_MaxSize[k] = f.ends[k].W >= f.ends[k].H ? f.ends[k].W : f.ends[k].H;
}

// One flange-angle entry per FG-type end, with that end's W and H.
void End_Accessories(const Later_Figure& f, Later_Frame_Steps::Ends which) {
  if (which == Later_Frame_Steps::Ends::None) return;
  Accessory_Clear();
  Accessory_FG_Count = FG_End_Count();
  Accessory_Tate_Count = Tate_Hokyo_Count();
  Accessory_Redim();
  Accessory_Pos = 0;
  const int16_t last = which == Later_Frame_Steps::Ends::First ? int16_t{1} : Setu_Count;
  for (int16_t k = 0; k < last && static_cast<std::size_t>(k) < Setu_Names.size(); ++k) {
    if (!Is_FG_Joint(Setu_Names[static_cast<std::size_t>(k)])) continue;
    // A joint beyond the sizes given is entered as 0 × 0.
    const Later_End end = static_cast<std::size_t>(k) < f.ends.size() ? f.ends[static_cast<std::size_t>(k)] : Later_End{};
    Accessory_PutEnd(k, end.W, end.H, Accessory_Pos);
  }
}

}  // namespace

Figure_Worked Later_Figure_Sizes(const Later_Figure& f) {
  // None of these shapes offers a division or a reinforcement.
  Bunkatu_Enable = YokoHo_Enable = TateHo_Enable = 0;
  // Must precede the origin and the frames, which stand on this scale.
  Scale_BaseSize = f.scale_base;
  if (f.origin) {
    f.origin();
  } else {
    Figure_Origin(0);
  }
  if (f.frames) f.frames();
  Largest_Sizes(f, Later_Frame_Steps_Of(f.figure));
  return Sizes_Worked(f.slots, f.values);
}

Figure_Worked Later_Figure_Run(const Later_Figure& f) {
  const Later_Frame_Steps steps = Later_Frame_Steps_Of(f.figure);
  Figure_Worked worked = Later_Figure_Sizes(f);
  Figure_Start(f.scale_base);
  if (f.draw) f.draw();
  End_Accessories(f, steps.accessories);
  // The origin is not put back afterwards, so drawing meant for the first view must come earlier.
  // Byouga_S90 gets base X + 5100 and base Y − 500.
  if (steps.second_view_drop != 0 && f.second_view && Print_Mode == vb::Text_False) {
    Figure_Origin_X = Figure_Base_X + steps.second_view_across;
    Figure_Origin_Y = Figure_Base_Y - steps.second_view_drop;
    f.second_view();
  }
  // With the label-only flag the row's coefficient goes unused, as with the 0 of Byouga_S90.
  if (!steps.area_label_only) {
    Show_Figure_Area(f.area, steps.area_coefficient);
  } else if (Area_Follows_Sketch()) {
    Show_Area(f.area);
  }
  if (steps.outer_length) Later_Show_Outer_Length(f.outer_length);
  return worked;
}

}  // namespace mrx6
