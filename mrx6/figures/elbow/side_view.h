// The side view of a plain elbow's first leg, drawn beside its plan sketch on the entry form: end 1 seen
// edge-on at the bottom, the leg rising to the cross-section of end 2, with the top/bottom offsets of
// the ends. u (drawn as x) is the height from the lower side of the lower end, v (drawn as y) the
// distance from the plane of end 1.
#pragma once
#include <cstdint>

#include "mrx6/figures/elbow/elbow_figure.h"

namespace mrx6 {

// The heights of the view for one set of sizes and offsets (T top, B bottom offset of end 1).
struct Erubo_Side_Geometry {
  // Outer radius: end 1 from a0 to a1 at v = 0; end 2 from b0 to b1 (near side, v = F2) and c0 to c1
  // (far side, v = F2 + W2). Outer corner: a0 = b0 = c0 = T, a1 = H1, b1 = c1 = T + H2.
  double a0 = 0, a1 = 0, b0 = 0, b1 = 0, c0 = 0, c1 = 0;
  // The aspects handed to the quarter ellipses of the low (q1, q2) and high (q3, q4) sides.
  double q1 = 0, q2 = 0, q3 = 0, q4 = 0;
  // Outer corner only: where the low and high sides cross the near (p) and the far (q) side of end 2.
  double pL = 0, pH = 0, qL = 0, qH = 0;
  // The slopes of the low and the high side in degrees (outer radius only; else 0).
  float angle1 = 0, angle2 = 0;
};

Erubo_Side_Geometry Erubo_Side_Compute(const Erubo_Sizes& s, double T, double B);

// The cross-section of end 2 in a side view: the rectangle from the low to the high side across and
// from the near (F2) to the far side (F2 + W2) along the leg, with both diagonals. 左 shows the hidden
// edges dotted (pen 6): the low edge when the top offset T is above 0, the high edge when the bottom
// offset B is below 0, the near edge and the diagonals; 右 draws everything in pen 2.
void Draw_End2_Face(double low, double high, double F2, double W2, bool left, double T, double B);

// The same face between v1 and v2 along the leg, with the pens of its low and high edges on 左.
void Draw_End_Face(double low, double high, double v1, double v2, bool left, int16_t low_pen, int16_t high_pen);
// The aspect handed to Pic_Circle for a quarter ellipse that runs `d` across and `h` along the leg:
// h / d, negated when the ellipse is taller than wide (1 when the two are equal, 0 for d = 0, which
// draws straight).
double Side_Aspect(double h, double d);

// Draws the view with the offsets of end 1 (Tenchi_Top, Tenchi_Bottom element 0), moves the figure
// origin to the right third of Input_F's picture and writes the two slopes (outer radius only).
void Byouga_Erubo_Side(const Erubo_Sizes& s, float& angle1, float& angle2);

}  // namespace mrx6
