/*
 * Shifts a part's entered sizes in place by half the row-1 value, h, writing through a Size_View
 * over the context's sizes.
 */
#include "mrx6/development/drain_slope/size_correction.h"

#include "mrx6/development/core/size_view.h"

namespace mrx6 {

namespace {
// Moves the flanges and returns h for the caller's radius or C1: a value of 10 takes F1 from 100
// to 95.
double Drain_Flanges(const Size_Correction_Context& c, const Size_View& s) {
  const double h = Other_On_Both_Ends(c, s).a / 2;
  s.F1 -= h;
  s.F2 -= h;
  s.F3 -= h;
  return h;
}
}  // namespace

void Drain_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  s.R2 += Drain_Flanges(c, s);
}

void Drain_Straight_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  // Called even when C1 is 0, because the call itself moves the flanges.
  const double h = Drain_Flanges(c, s);
  if (s.C1 != 0) s.C1 += h;
}

void Sloped_Elbow_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const double h = Other_On_Both_Ends(c, s).a / 2;
  Add_If_Positive(s.R1, -h);
  Add_If_Positive(s.R2, h);
  Add_If_Positive(s.F1, -h);
  Add_If_Positive(s.F2, -h);
}

void Sloped_S_Pipe_Correct(const Size_Correction_Context& c) {
  Size_View s{c.sizes};
  const double h = Other_On_Both_Ends(c, s).a / 2;
  Add_If_Positive(s.R1, -h);
  Add_If_Positive(s.R3, -h);
  Add_If_Positive(s.R2, h);
  Add_If_Positive(s.R4, h);
}

}  // namespace mrx6
