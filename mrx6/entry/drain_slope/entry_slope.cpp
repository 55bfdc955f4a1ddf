/*
 * Puts the slope arrows of the sloped shapes on the entry form and presses a first one, so that a
 * direction is set as soon as the arrows appear.
 */
#include "mrx6/entry/drain_slope/entry_slope.h"

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/entry/input_f_entry.h"

namespace mrx6 {

void Sloped_Elbow_Slope(bool left) {
  Input_F_Entry& f = *Input_F_E;
  const double P = f.Pic1.Height;
  // Both hands are hidden first, so changing from left to right leaves no arrows of the other side
  // on view.
  f.F_IncLine_Erubo_L.Visible = false;
  f.F_IncLine_Erubo_R.Visible = false;
  for (vb::CommandButton& b : f.CB_Incline_E) b.Visible = false;
  for (vb::CommandButton& b : f.CB_Incline_ER) b.Visible = false;
  vb::Frame& frame = left ? f.F_IncLine_Erubo_L : f.F_IncLine_Erubo_R;
  auto& buttons = left ? f.CB_Incline_E : f.CB_Incline_ER;
  frame.Visible = true;
  for (vb::CommandButton& b : buttons) b.Visible = true;
  buttons[0].Value = true;
  // The frame's lower edge ends 50 above Pic1's height: with a height of 6000 and a frame of 1500,
  // Top is 4450.
  frame.Top = P - static_cast<double>(frame.Height) - 50;
  frame.Left = 50;
  // Set after the press, so the direction ends as 0 whatever the click handler stored.
  Koubai_Muki = 0;
}

void Standing_Sloped_Elbow_Slope(bool) {
  Input_F_Entry& f = *Input_F_E;
  const double P = f.Pic1.Height;
  f.F_IncLine_Erubo_KT.Visible = false;
  for (vb::CommandButton& b : f.CB_Incline_Ekt) b.Visible = false;
  f.F_IncLine_Erubo_KT.Visible = true;
  for (vb::CommandButton& b : f.CB_Incline_Ekt) b.Visible = true;
  f.F_IncLine_Erubo_KT.Top = P - static_cast<double>(f.F_IncLine_Erubo_KT.Height) - 2000;
  f.F_IncLine_Erubo_KT.Left = static_cast<double>(f.Pic1.Width) - static_cast<double>(f.F_IncLine_Erubo_KT.Width) - 50;
  f.CB_Incline_Ekt_Click(0);
}

void Sloped_S_Pipe_Slope(bool) { Input_F_E->CB_Incline[2].Value = true; }

}  // namespace mrx6
