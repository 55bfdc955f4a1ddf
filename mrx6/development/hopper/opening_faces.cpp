/*
 * Draws the dimension lines that place an opening on the sketch and reports, as bit masks, which
 * further faces a shape offers. The paddle splits each axis into two lines that meet at the
 * opening. The shown face, scale, margins and edge tables come from shared sketch state, so they
 * must be set before a print function runs.
 */
#include "mrx6/development/hopper/opening_faces.h"

#include <array>

#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/size_view.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/common/opening_face_state.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {

void Paddle_Print_Dims(double x, double y, double xr, double yt) {
  const int16_t face = Kaikou_Men_Index;
  if (face < 0 || face > 4) return;
  const double S = Kaikou_Scale, DX = Kaikou_Mark_DX, DY = Kaikou_Mark_DY;
  if (face <= 3) Size_Value[91] += DY + 20;
  double y_at = DX + xr;
  if (face <= 1) {
    Pic_DimLine(90, 0, DX, yt, DX + x, yt, 99, 90, 3 * 80 * S);
    Pic_DimLine(92, 0, DX + x, yt, DX + xr, yt, 99, 90, 3 * 80 * S);
  } else if (face <= 3) {
    // Across the top of the side plate, from the edge the openings are measured from to the far edge.
    const double line = Hago_EdgeL[3][3] + 300;
    const auto p0x = [](const Kaikou_Edge& e) { return e[1][0]; };
    const auto p4x = [](const Kaikou_Edge& e) { return e[3][0]; };
    double x0 = 0, x1 = 0;
    // Face 2 chooses its corners by the sign of the bottom offset and face 3 by the top's; zero
    // counts as positive.
    if (face == 2) {
      const bool up = Tenchi_Bottom[0] >= 0;
      x0 = up ? p0x(Hago_EdgeL) : p4x(Hago_EdgeL);
      x1 = up ? p4x(Hago_EdgeR) : p0x(Hago_EdgeR);
    } else if (Tenchi_Top[0] >= 0) {
      x0 = p4x(Hago_EdgeL);
      x1 = p0x(Hago_EdgeR);
    } else {
      x0 = p0x(Hago_EdgeL);
      x1 = Kaikou_Size.H1 >= Kaikou_Size.H2 ? p0x(Hago_EdgeR) : p4x(Hago_EdgeR);
    }
    Pic_DimLine(90, 0, x0, line, x0 + x, line, 99, 90, -20);
    Pic_DimLine(92, 0, x0 + x, line, x1, line, 99, 90, -20);
    y_at = Kaikou_EdgeXMax;
  } else {
    Pic_DimLine(90, 0, DX, yt - 200, DX + x, yt - 200, 99, 90, 3 * 150 * S);
    Pic_DimLine(92, 0, DX + x, yt - 200, DX + xr, yt - 200, 99, 90, 3 * 150 * S);
  }
  Pic_DimLine(91, 0, y_at, -20, y_at, DY + y, 99, 0, 100);
  Pic_DimLine(93, 0, y_at, DY + y, y_at, DY + yt, 99, 0, 100);
}

uint8_t Paddle_More_Faces(const Opening_Item& item) {
  const std::array<double, 70>& s = item.entered;
  // One positive length is enough to pass the first test: F1 = 50, F2 = 0 with equal widths gives
  // no extra faces.
  if ((s[Sym::F1] <= 0 && s[Sym::F2] <= 0) || s[Sym::W1] != s[Sym::W2]) return Opening_Face_Bit(3) | Opening_Face_Bit(4) | Opening_Face_Bit(5);
  return 0;
}

void Paddle_Open(const Input_F_Form& entry) { Kaikou_HagoitaFG(entry); }

uint8_t Louvre_More_Faces(const Opening_Item&) {
  uint8_t faces = 0;
  if (Tenchi_Top[0] == 0) faces |= Opening_Face_Bit(2);
  if (Tenchi_Bottom[0] == 0) faces |= Opening_Face_Bit(3);
  return faces;
}

void Hopper_R_Print_Dims(double x, double y, double xr, double yt) {
  Kaikou_Print_Axes a = Kaikou_Print_Axes_Of(xr);
  // Replaces just the X line's place, angle and offset; the other axis settings stay as derived
  // from xr.
  a.x_line = Kaikou_Size.L1, a.x_angle = 90, a.x_offset = 250;
  Kaikou_Print_Lines(x, y, xr, yt, a);
}

}  // namespace mrx6
