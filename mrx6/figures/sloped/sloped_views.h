// What the small end views of the sloped shapes share: the heights reduced to the size of the view, the
// quarter ellipses the edges between the two ends are drawn as, and the view that looks along end 2
// turned so that heights run to the right (the 天側 on the right) with end 1 seen edge-on. The sloped
// elbow draws it beside its plan, the sloped angle elbow as its side view.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "mrx6/figures/figure_point.h"

namespace mrx6 {

// The heights of one run of a view reduced by k to 3 decimals, with end 1's top and bottom offsets
// (TT, TB) as the plan has just worked them out.
struct Sloped_Reduced {
  double k = 1, h1 = 0, h2 = 0, t = 0, b = 0, up = 0;
  double TT = 0, TB = 0;
};
// Reduced so that the height extent stays within `limit`; end 1 level with end 2 at the top but not at
// the bottom shows the difference of the heights as its bottom offset.
Sloped_Reduced Sloped_Reduce(double H1, double H2, double UP, double limit);

// The heights of end 1 and end 2 on their outer and inner sides.
struct Sloped_Heights {
  double o1 = 0, i1 = 0, o2 = 0, i2 = 0;
};

// A quarter ellipse about c with semi-axes rx across and ry up, from angle `from` to `to`; an ellipse
// flat in one direction is the straight line between its ends.
void Sloped_Quarter(Figure_Point c, double rx, double ry, double from, double to, int16_t pen);
// An edge of the view along end 2 from the face corner F to E on end 1's line, about (F.x, 0), over the
// given angles.
void Sloped_Edge2_At(Figure_Point F, Figure_Point E, double from, double to, int16_t pen);

// The top edges of the view along end 2, from end 2's top corners Q1 (outer) and Q2 (inner) down to
// end 1's top Q5 by the drop b: a line for none, else a quarter ellipse from each corner; 左 sees the
// edge that lies behind dotted.
void Sloped_Top_Edges(Figure_Point Q1, Figure_Point Q2, Figure_Point Q5, double b, bool right);

// The heights are written beside the views once the R2 box holds a value, and on a printed sheet.
bool Sloped_Texts_Shown();
// A whole height or width with the sign position the shop's sheets use (" 230").
std::string Sloped_Whole(double v);

// The view along end 2 on the current origin: Q[1] .. Q[7] (element 0 unused) are end 2's top and
// bottom at its outer and inner corners (Q1-Q4), end 1's top (Q5) and its bottom at the inner and outer
// corner (Q6, Q7). H holds the true heights the texts give, h the reduced ones drawn. The face, the
// edges and end 1's joint symbol are drawn for 左 and 右 only; the "天側→" label, the height texts and
// the end labels always. `text_gap` steps the texts, `label_distance` places the end labels.
void Sloped_Side_View(const std::array<Figure_Point, 8>& Q, const Sloped_Heights& H, const Sloped_Heights& h,
                      const Sloped_Reduced& r, double text_gap, double label_distance);

}  // namespace mrx6
