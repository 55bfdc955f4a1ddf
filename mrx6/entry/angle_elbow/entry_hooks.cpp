#include "mrx6/entry/angle_elbow/entry_hooks.h"

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/entry/input_f_entry.h"

namespace mrx6 {

namespace {

// The common arrow frame with the arrows 2, 6, 1, 3, 5 and 7; arrow 2 pressed for the left side, 6 for the
// right.
void Angle_Elbow_Slope(Input_F_Entry& f, bool left) {
  const double P = f.Pic1.Height;
  f.F_Incline.Visible = true;
  f.F_Incline.Top = P - static_cast<double>(f.F_Incline.Height) - 50;
  f.F_Incline.Left = 50;
  for (int16_t k : {2, 6, 1, 3, 5, 7}) f.CB_Incline[k].Visible = true;
  f.CB_Incline[left ? 2 : 6].Value = true;
  Koubai_Muki = left ? 2 : 6;
}

constexpr Entry_Shape_Hooks kAngle_Elbow_Entry_Shapes[] = {
    {.name = "勾配角度ｴﾙﾎﾞ_R", .hooks = {.slope_direction = &Angle_Elbow_Slope}},
    {.name = "勾配角度ｴﾙﾎﾞ_内", .hooks = {.slope_direction = &Angle_Elbow_Slope}},
};

}  // namespace

Entry_Family_Hooks Angle_Elbow_Entry_Hooks() { return {.stem = "angle_elbow", .shapes = kAngle_Elbow_Entry_Shapes}; }

}  // namespace mrx6
