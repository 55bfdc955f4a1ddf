// The sketches of the beam wraps with bends: the radiused wrap (ﾊﾘﾏｷ_R), the wrap with sharp inner corners
// (ﾊﾘﾏｷ_内角) and the divided wrap (ﾊﾘﾏｷ_分割). Model millimetres: x along the item from the face of end 1,
// y up from the bottom of the middle run under the beam. The geometry of each is worked out apart from
// drawing, so that a shop's checks (arcs meeting their straights, lines reaching the middle run) can be
// made on it alone.
#pragma once
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/figures/figure_point.h"

namespace mrx6 {

// ---- The divided wrap (ﾊﾘﾏｷ_分割): two S parts, each divided in the middle of its slanted leg.

// The values its check hands over. Straights are counted from the item's end towards the middle run
// (1 at the end, 2 after the end bend, 3 before the middle bend, 4 at the middle run; element 0 unused),
// inner (i), centre (c) and outer (o); a for the first S, b for the second.
struct Hari_Bun_Sizes {
  double W1 = 0, H1 = 0, H2 = 0, H3 = 0, L1 = 0, L2 = 0, L3 = 0, L = 0, F1 = 0, F2 = 0, D1 = 0, D2 = 0;
  double S1 = 0, S2 = 0, R1 = 0, R2 = 0, R3 = 0, R4 = 0, Sita1 = 0, Sita2 = 0;
  double ia[5] = {}, ib[5] = {};
  double La = 0, Lb = 0, R1max = 0, R2max = 0, R3max = 0, R4max = 0, Wa = 0, Wb = 0;
  double ca[5] = {}, cb[5] = {}, oa[5] = {}, ob[5] = {};
};

struct Hari_Bun_Geometry {
  // Outer radii of bends 1 to 4: upper line at bend 1, lower at 2 and 3, upper at 4.
  double rT1 = 0, rB2 = 0, rB3 = 0, rT4 = 0;
  double t[5] = {}, T[5] = {};  // inner and outer tangent lengths of bends 1 to 4
  // Free parts: the length of each straight drawn as a line beside its arc.
  double ia_[5] = {}, ib_[5] = {}, oa_[5] = {}, ob_[5] = {};
  Figure_Point da, db;  // the slanted legs' directions, from the end towards the middle run
  // Upper (P) and lower (Q) line of the first (a) and the second (b) S, points 1 to 10 (0 unused).
  Figure_Point Pa[11], Qa[11], Pb[11], Qb[11];
};
Hari_Bun_Geometry Hari_Bun_Compute(const Hari_Bun_Sizes& s);
// The outer radius of a bend from its inner radius R, angle, largest radius, shorter outer straight and
// height term: not rounded.
double Hari_Bun_Outer_Radius(double R, double angle, double Rmax, double outer_min, double h);
// The free part of a straight x beside a tangent t: x - t when t's whole millimetres are fewer than x's,
// else 0.
double Hari_Free_Part(double x, double t);
// The sheet area of the five faces, before the thickness coefficient.
double Hari_Bun_Area(const Hari_Bun_Sizes& s);
// The drawn width of the plan view for a width limit by the drawing's size (printed: 400).
double Hari_Bun_Plan_Width(double W1, float scale_base, bool printed);

// Returns the sizes it leaves in the item, the outer radii with them.
Figure_Worked Byouga_Hari_Bun(double (&v)[52]);
// What the sketch works out from the same sizes before it draws, and runs first: the sizes it leaves in
// the item with the outer radii (returned), the division into three pieces, the largest sizes and the enables.
Figure_Worked Hari_Bun_Figure_Sizes(const double (&v)[52]);

// ---- The radiused wrap (ﾊﾘﾏｷ_R) and the inner-corner wrap (ﾊﾘﾏｷ_内角).

struct Hari_R_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0, L1 = 0, L2 = 0, L3 = 0, L = 0, F2 = 0, F1 = 0;
  double D1 = 0, D2 = 0;
  double R1 = 0, A1 = 0, R2 = 0, A2 = 0, R3 = 0, A3 = 0, R4 = 0, A4 = 0;
  double S1 = 0, S2 = 0, Sita1 = 0, Sita2 = 0, C1 = 0, C2 = 0, C3 = 0, C4 = 0;
};
// One line of a transition solved as an arc (its radius and angle) with the offsets of the arc's far end
// from its start: across (X) and along (Y).
struct Hari_Arc {
  double r = 0, a = 0, X = 0, Y = 0;
};
struct Hari_R_Geometry {
  double run1 = 0, run2 = 0;
  Hari_Arc T1, B2, B3, T4;  // the derived outer arcs (S-curve transitions)
  double Vw1 = 0, Vh1 = 0, Vw2 = 0, Vh2 = 0;  // vertical transitions: width and half height
};
Hari_R_Geometry Hari_R_Compute(const Hari_R_Sizes& s);
double Hari_R_Area(const Hari_R_Sizes& s);

struct Hari_Uchikaku_Sizes {
  double W1 = 0, H1 = 0, W2 = 0, H2 = 0, W3 = 0, H3 = 0, L1 = 0, L2 = 0, L3 = 0, L = 0, F2 = 0, F1 = 0;
  double D1 = 0, D2 = 0, R1 = 0, R2 = 0, R3 = 0, R4 = 0, C1 = 0, C2 = 0, Sita1 = 0, Sita2 = 0;
};
struct Hari_Uchikaku_Geometry {
  double run1 = 0, run2 = 0;
  Hari_Arc A1, A2, A3, A4;  // the outer arcs R1 to R4
};
Hari_Uchikaku_Geometry Hari_Uchikaku_Compute(const Hari_Uchikaku_Sizes& s);
double Hari_Uchikaku_Area(const Hari_Uchikaku_Sizes& s);
// The drawn width of the shared plan view of both wraps.
double Hari_R_Plan_Width(double W1, float scale_base, bool printed);

// Each returns the sizes it leaves in the item, the solved arcs with them.
Figure_Worked Byouga_Hari_R(double (&v)[31]);
Figure_Worked Byouga_Hari_Uchikaku(double (&v)[23]);
// The item's slot of each size the two sketches are handed, in their order.
std::span<const int16_t> Hari_R_Handed_Slots();
std::span<const int16_t> Hari_Uchikaku_Handed_Slots();
// What each sketch works out from the same sizes before it draws, and runs first: the sizes it leaves in
// the item with the solved arcs (returned), the seam-check hint, the largest sizes and the enables.
Figure_Worked Hari_R_Figure_Sizes(const double (&v)[31]);
Figure_Worked Hari_Uchikaku_Figure_Sizes(const double (&v)[23]);

// Puts the three sketches into the dispatcher's figure table under their shape names.
void Register_Beam_Wrap_Figures();

}  // namespace mrx6
