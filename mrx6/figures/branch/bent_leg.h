// Drawing steps shared by the two-way branches whose elbow leg can be turned up or down out of the
// plane of the plan (２又_R-R, ２又_R-S): in the plan such a leg shows the fold of its sides and the
// rectangle of its end; beside the plan its elbow is drawn again in elevation. Also the S bend of an
// offset leg's side, two arcs between two straights.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "mrx6/figures/figure_point.h"

namespace mrx6 {

// The inner corner of an elbow leg as its radius code gives it: 0 square, exactly 1 a straight
// diagonal, above 1 an arc; any other code draws no corner.
enum class Inner_Corner { Square, Diagonal, Arc, None };
Inner_Corner Inner_Corner_Of(double code);

// A turned leg in the plan. The leg leaves the main duct from the inner side a0–a1 and its end is the
// rectangle c0 (outer lower) c1 (outer upper) c2 (upper, dividing line) c3 (lower, dividing line);
// b0 is the dividing point on the main end. ic and hc are the centres of the quarter ellipses that show
// the inner and the heel fold, h the foot of the heel fold on the inner side, m the middle of the fold
// of a square corner. r is |W − S| of the leg; the ellipses take the aspects k_inner and k_heel.
struct Turned_Leg_Plan {
  bool up = true;        // "立上げ"; false for "立下げ"
  bool mirrored = false; // the leg turns towards +x (arcs of 0-90 and 90-180 exchanged)
  double code = 0;       // inner radius code of the leg
  int cmp = 0;           // the end's width W against the leg's share S: -1 W < S, 0 equal, 1 W > S
  Figure_Point a0, a1, c0, c1, c2, c3, b0, ic, hc, h, m;
  double r = 0, k_inner = 1, k_heel = 1;
  // The line from c3 up the dividing line to where the other leg's heel leaves it (２又_R-R).
  std::optional<Figure_Point> wall_to;
  bool to_b0 = true;        // the last line c3–b0
  int16_t c3c2_down_pen = 2; // the pen of c3–c2 for a leg that goes down
};
// The folds of the leg (by corner, W against S and direction) and then the rectangle of its end, with
// pen 2 for what is seen, 1 for the fold lines of a leg that goes up and 6 for the hidden edges of one
// that goes down. The dividing mark and the line a0–a1 are the caller's.
void Draw_Turned_Leg(const Turned_Leg_Plan& t);

// The elbow of a turned leg seen from the side. The main duct runs from y = 0 along x over H1; with
// "立上げ" the leg leaves to the left and its end plane is x = 0, with "立下げ" to the right. p1–p2 is
// the inner straight, pc the square inner corner, p3–p4 the inner straight along the leg to its end,
// q1–q2 the heel straight, q3–q4 the heel along the leg.
struct Elbow_Side_View {
  bool up = true;
  Figure_Point p1, p2, pc, p3, p4, q1, q2, q3, q4;
  double H1 = 0, Hn = 0;           // main duct height, height of the leg's end
  double Ri = 0, Ro = 0;           // inner radius code, heel radius
  double D = 0, T = 0;             // dimension line and box distances, model mm
  int16_t rise_box = 0, inner_box = 0, heel_box = 0;
  int16_t end = 2;                 // connection end of the leg
};
// The rise with its box, the radius boxes, the straights (the inner ones left out for a diagonal
// corner), the inner corner, the heel arc, the end symbols of the main duct and of the leg, and the
// top/bottom arrow beside the leg's end.
void Draw_Elbow_Side(const Elbow_Side_View& v);

// One S bend of an offset side from p (start of the offset) to q (its end). Towards −x the first arc
// turns about (p.x − Ra, p.y) from 0 to a1 and the second about (q.x + Rb, q.y) from 180.1 to 180 + a2;
// towards +x the first about (p.x + Ra, p.y) from 180 − a1 to `end1` and the second about
// (q.x − Rb, q.y) from `start2_base` − a2 to 359.9; Straight is the line p–q.
enum class S_Bend_Way { Minus_X, Plus_X, Straight, None };
void Draw_S_Bend(S_Bend_Way way, Figure_Point p, Figure_Point q, double Ra, double Rb, double a1, double a2,
                 double end1 = 180, double start2_base = 360);

}  // namespace mrx6
