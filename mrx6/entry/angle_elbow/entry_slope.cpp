#include "mrx6/entry/angle_elbow/entry_slope.h"

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/entry/input_f_entry.h"

namespace mrx6 {

void Angle_Elbow_Slope(bool left) {
  Input_F_Entry& f = *Input_F_E;
  const double P = f.Pic1.Height;
  f.F_Incline.Visible = true;
  f.F_Incline.Top = P - static_cast<double>(f.F_Incline.Height) - 50;
  f.F_Incline.Left = 50;
  for (int16_t k : {2, 6, 1, 3, 5, 7}) f.CB_Incline[k].Visible = true;
  f.CB_Incline[left ? 2 : 6].Value = true;
  Koubai_Muki = left ? 2 : 6;
}

}  // namespace mrx6
