/*
 * Turns a stub's real sizes into fixed sketch proportions, so the printed figure shows which size
 * is larger but is not to scale. Both functions compare sizes first, then derive the dependent
 * lengths from the drawn values so that the sketch closes.
 */
#include "mrx6/development/fixture_pipe/sheet_sketch.h"

#include <algorithm>

#include "mrx6/development/core/size_view.h"

namespace mrx6 {

namespace {

// 80 and 20 towards the larger of two sizes, 30 and 30 when equal.
void Fixture_Split_80_20(double a, double b, double& P, double& Q) {
  if (a > b) P = 80, Q = 20;
  else if (a < b) P = 20, Q = 80;
  else P = 30, Q = 30;
}

}  // namespace

std::vector<Sketch_Sized> Fixture_Sheet_Arguments(const Size_View& p) {
  double X, Y, P, Q, R, S;
  if (p.W1 > p.H1) X = 500, Y = 300;
  else if (p.W1 < p.H1) X = 300, Y = 500;
  else X = 500, Y = 500;
  Fixture_Split_80_20(p.C2, p.C3, P, Q);
  Fixture_Split_80_20(p.C4, p.C5, R, S);
  const double T = p.C1 > 0 ? 80 : 0;
  // The inner collar is what its lead and tail leave of the drawn face: X 500 with 80 and 20 gives
  // W2 400.
  return {{"W1", X}, {"H1", Y}, {"L1", 400}, {"W2", X - P - Q}, {"H2", Y - R - S}, {"C1", T},
          {"C2", P},  {"C3", Q}, {"C4", R},   {"C5", S},         {"C6", 30}};
}

std::vector<Sketch_Sized> Offset_Fixture_Sheet_Arguments(const Size_View& p) {
  const double s0 = p.W1, s1 = p.H1, s2 = p.W2, s3 = p.H2;
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, P = 0, Q = 0, R = 0, S = 0, E = 0;
  if (s0 > s1) {
    // W1 shrinks to 400 when W2 is larger, leaving 500 free for the wider top.
    X1 = s2 <= s0 ? 500 : 400;
    Y1 = 300;
  } else if (s0 < s1) {
    X1 = 300, Y1 = 500;
  } else {
    X1 = Y1 = s2 <= s0 ? 500 : 400;
  }
  if (s2 > s3) {
    X2 = s2 < s0 ? 400 : 500;
    Y2 = 300;
  } else if (s2 < s3) {
    Y2 = 500;
    X2 = s2 < s0 ? 200 : s2 == s0 ? 300 : 400;
  } else {
    X2 = Y2 = s2 < s0 ? 400 : 500;
  }
  Fixture_Split_80_20(p.C2, p.C5, P, Q);
  if (p.C3 > p.C6) R = 80, S = 20;
  else if (p.C4 < p.C5) R = 20, S = 80;
  else if (p.C4 == p.C5) R = 30, S = 30;
  const double f = p.F1;
  // A positive F1 is drawn as 150 when it carries the narrower width past the wider one, otherwise
  // as 50.
  if (f > 0) E = std::min(s0, s2) + f > std::max(s0, s2) ? 150 : 50;
  else if (f < 0) E = -50;
  // F2 closes the drawn widths: 500 and 400 with E 50 leave 50, while E 150 gives -50, an
  // overhang.
  const double G = std::max(X1, X2) - (std::min(X1, X2) + E);
  const double H = p.S1 > 0 ? 80 : 0;
  const double J = p.S2 > 0 ? 50 : 0;
  const double T = p.C1 > 0 ? 80 : 0;
  // L2 takes what the straights leave of L1: 400 - 80 - 50 = 270.
  return {{"W1", X1}, {"H1", Y1}, {"W2", X2}, {"H2", Y2}, {"W3", X2 - P - Q}, {"H3", Y2 - R - S},
          {"F1", E},  {"F2", G},  {"L1", 400}, {"L2", 400 - H - J}, {"S1", H}, {"S2", J},
          {"C1", T},  {"C2", P},  {"C3", R},  {"C4", 30}, {"C5", Q}, {"C6", S}};
}

}  // namespace mrx6
