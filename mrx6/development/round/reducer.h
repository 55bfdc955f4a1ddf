// The round reducer and outlet pieces: the oblique cone from the main pipe's circle (D1) to a smaller circle
// (D2) over the length L2, developed by triangulation and cut along the generator opposite generator 0,
// with a joint allowance along each curved end, a seam strip along each cut edge and the R-pipe corner
// finishing; and the straight outlet pipe of D2 with its joint allowance. The RT pipe builds them as its
// pieces 2 and 4, the round reducer (丸R管) its body and collars. Developed right, each end of the
// reducer is exactly as long as the circle it joins, or the collars will not slide on.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace mrx6 {

// A flat point of the triangulation with its step from the previous row, the step's length and slope.
struct Rejyu_Point {
  double x = 0, y = 0, dx = 0, dy = 0, len = 0, slope = 0;
};
// A generator row: its angle, the large and the small circle's points in plan, and the plan and true
// lengths of generator i and of the diagonal from large point i − 1 to small point i.
struct Rejyu_Row {
  double a = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, dxp = 0, dyp = 0, gen_plan = 0, diag_plan = 0, gen = 0, diag = 0;
};

// What the calling development supplies, and what the construction leaves: the tables of rows 0..NH,
// the strip corners and the allowance points.
struct Maru_Rejyu {
  // Inputs.
  double R1 = 0, R2 = 0, L2 = 0, F10 = 0, F11 = 0, N1 = 0, NH = 0, A1 = 0, P1 = 0, P2 = 0;
  double HZ1 = 0, HZ2 = 0, Jr = 0, Js = 0;
  int16_t PSU = 0, PSD = 0, PWU = 0, PWD = 0;  // corner patterns: S側上, S側下, W側上, W側下
  double WSU = 0, WSD = 0, WWU = 0, WWD = 0;   // their corner-cut widths
  double VW = 0, VH = 0;                       // the R-pipe V notch
  int16_t MarkingSet = 0;
  // Generator tables, first half rows 0..NH, second half rows 1..NH (row 0 shared).
  std::vector<Rejyu_Row> Rejyu_Tbl1, Rejyu_Tbl2;
  // Flat points: small and large end of the first half (s, b), of the second (s′, b′).
  std::array<std::vector<Rejyu_Point>, 5> Rejyu_Ten;
  std::vector<double> g1, g2;  // generator directions of each half
  // Joint allowance points: small, large end of the first half; small, large end of the second.
  std::array<std::vector<Rejyu_Point>, 5> Rejyu_Siro;
  // Strip corners (first strip at the small and the large end, second strip likewise).
  double C1s_x = 0, C1s_y = 0, C1b_x = 0, C1b_y = 0, C2s_x = 0, C2s_y = 0, C2b_x = 0, C2b_y = 0;
  double T0 = 0;
};

// The reducer's inputs from the settings for a cone D1 to D2 over L2 with the small end's centre offset by
// (F11, F10): the division of D1 for both circles, the strips of the round frame, the R-pipe corner
// patterns with the widths of D1's size band and the V notch, the marking-line setting. The joint
// allowances are the caller's.
void Rejyu_Settings(Maru_Rejyu& rj, double D1, double D2, double L2, double F10, double F11);
// The whole build: the generator tables, both halves triangulated, the allowance points, the strip lines and
// their corners. A cone whose triangles do not close (circles that do not meet) or whose strip line runs
// parallel to an end is a development error.
void Rejyu_Build(Maru_Rejyu& rj);
// The reducer as one sheet in the current part: outline, shape points, rib and fold lists; its area (m²).
double Rejyu_Piece(const Maru_Rejyu& rj);
// The reducer as two half sheets joined again along generator 0 by a centre strip; the two areas (m²).
std::array<double, 2> Rejyu_Two_Pieces(const Maru_Rejyu& rj);
// |x| of the large-end allowance point on the first half's cut edge, from generator 0.
double Rejyu_Mark_X(const Maru_Rejyu& rj);

// The straight outlet: girth G, length L with the joint allowance J at its bottom, seam strips HZ1 and
// HZ2 finished by the plain strip cuts; `turned` lays the joint line at the top (a large-end collar).
// Its area (m²).
double Outlet_Piece(double G, double L, double J, double HZ1, double HZ2, bool turned);

}  // namespace mrx6
