#include "mrx6/entry/drain_slope/entry_hooks.h"

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/entry/input_f_entry.h"

namespace mrx6 {

namespace {

// The flat sloped elbow: the arrow frame of the side chosen, its first arrow pressed.
void Sloped_Elbow_Slope(Input_F_Entry& f, bool left) {
  const double P = f.Pic1.Height;
  f.F_IncLine_Erubo_L.Visible = false;
  f.F_IncLine_Erubo_R.Visible = false;
  for (vb::CommandButton& b : f.CB_Incline_E) b.Visible = false;
  for (vb::CommandButton& b : f.CB_Incline_ER) b.Visible = false;
  vb::Frame& frame = left ? f.F_IncLine_Erubo_L : f.F_IncLine_Erubo_R;
  auto& buttons = left ? f.CB_Incline_E : f.CB_Incline_ER;
  frame.Visible = true;
  for (vb::CommandButton& b : buttons) b.Visible = true;
  buttons[0].Value = true;
  frame.Top = P - static_cast<double>(frame.Height) - 50;
  frame.Left = 50;
  Koubai_Muki = 0;
}

// The standing sloped elbow: its own arrow frame, its first arrow pressed.
void Standing_Sloped_Elbow_Slope(Input_F_Entry& f, bool) {
  const double P = f.Pic1.Height;
  f.F_IncLine_Erubo_KT.Visible = false;
  for (vb::CommandButton& b : f.CB_Incline_Ekt) b.Visible = false;
  f.F_IncLine_Erubo_KT.Visible = true;
  for (vb::CommandButton& b : f.CB_Incline_Ekt) b.Visible = true;
  f.F_IncLine_Erubo_KT.Top = P - static_cast<double>(f.F_IncLine_Erubo_KT.Height) - 2000;
  f.F_IncLine_Erubo_KT.Left = static_cast<double>(f.Pic1.Width) - static_cast<double>(f.F_IncLine_Erubo_KT.Width) - 50;
  f.CB_Incline_Ekt_Click(0);
}

// The sloped S pipe: the first arrow.
void Sloped_S_Pipe_Slope(Input_F_Entry& f, bool) { f.CB_Incline[2].Value = true; }

// The flat sloped elbow's stored slope direction by the arrow buttons of its hand (右 or 左; no hand,
// none).
void Sloped_Elbow_Incline(Input_F_Entry& f, int16_t code) {
  if (Muki_LR == "右") f.CB_Incline_ER_Click(code);
  else if (Muki_LR == "左") f.CB_Incline_E_Click(code);
}

// The standing sloped elbow's by its own arrow buttons.
void Standing_Sloped_Elbow_Incline(Input_F_Entry& f, int16_t code) { f.CB_Incline_Ekt_Click(code); }

constexpr Entry_Shape_Hooks kDrain_Slope_Entry_Shapes[] = {
    {.name = "勾配_ｴﾙﾎﾞ", .hooks = {.slope_direction = &Sloped_Elbow_Slope, .incline = &Sloped_Elbow_Incline}},
    {.name = "勾配ｴﾙﾎﾞ立",
     .hooks = {.slope_direction = &Standing_Sloped_Elbow_Slope, .incline = &Standing_Sloped_Elbow_Incline}},
    {.name = "勾配_S管_R", .hooks = {.slope_direction = &Sloped_S_Pipe_Slope}},
};

}  // namespace

Entry_Family_Hooks Drain_Slope_Entry_Hooks() { return {.stem = "drain_slope", .shapes = kDrain_Slope_Entry_Shapes}; }

}  // namespace mrx6
