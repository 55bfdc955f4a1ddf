/*
 * Adapts the opening sketch to these shapes: each print function takes the axes from
 * Kaikou_Print_Axes_Of, moves what differs and passes them to Kaikou_Print_Lines.
 */
#include "mrx6/development/set5/opening_faces.h"

#include <array>

#include "mrx6/common/figure_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/common/opening_face_state.h"

namespace mrx6 {

uint8_t Sloped_Box_More_Faces(const Opening_Item& item) {
  return item.entered[Sym::L1] > 0 ? Opening_Face_Bit(5) : 0;
}

void Half_Round_Paddle_Print_Dims(double x, double y, double xr, double yt) {
  Kaikou_Print_Axes a = Kaikou_Print_Axes_Of(xr);
  a.x_offset = 300;
  Kaikou_Print_Lines(x, y, xr, yt, a);
}

void One_R_Paddle_Print_Dims(double x, double y, double xr, double yt) {
  Kaikou_Print_Axes a = Kaikou_Print_Axes_Of(xr);
  a.x_offset = 300;
  // The index counts from 0, so 1 is face 2.
  if (Kaikou_Men_Index == 1) a.y_at = Kaikou_Org_X, a.y_angle = 180;
  Kaikou_Print_Lines(x, y, xr, yt, a);
}

void Silencer_Box_Print_Dims(double x, double y, double xr, double yt) {
  const int16_t face = Kaikou_Men_Index;
  if (face > 2) return;
  Kaikou_Print_Axes a = Kaikou_Print_Axes_Of(xr);
  // Face 1 adds F3 to the computed position, while faces 2 and 3 replace the Y start outright.
  if (face == 0) a.y_at += Kaikou_Size.F3;
  if (face == 1) a.y_from = Kaikou_Size.F1;
  if (face == 2) a.y_from = Kaikou_Size.F4;
  Kaikou_Print_Lines(x, y, xr, yt, a);
}

}  // namespace mrx6
