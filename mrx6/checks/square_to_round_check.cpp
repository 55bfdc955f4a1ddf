// The square-to-round transition (角丸).
#include "mrx6/checks/square_to_round_check.h"

#include <string>

#include "mrx6/checks/fitting_check_frame.h"
#include "mrx6/checks/fitting_checks.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"

namespace mrx6 {

namespace {

using namespace Sym;

// The transition's length and round end follow the width of its square end.
double Kakumaru_Length(double w1) { return w1 <= 150 ? 200 : w1 <= 550 ? 300 : 450; }
double Kakumaru_Round(double w1) { return w1 <= 150 ? 100 : w1 / 2; }

// A size that follows W1 (and H1) while the user walks the boxes: typed in its own box it is taken; in
// the run where W1 or H1 (`restart`) has just been entered it goes back to `follow`, box rewritten; an
// empty box takes `follow`, shown when the user is at `show_at`.
void Kakumaru_Follow(int sym, double& value, double follow, bool restart, int show_at) {
  if (!Box_Empty(sym)) {
    if (restart && !Entered(sym)) {
      value = follow;
      Box_Show(sym, value);
    } else {
      value = Box_Value(sym);
    }
  } else {
    value = follow;
    if (Entered(show_at)) Box_Show(sym, value);
  }
}

}  // namespace

void NumSet_Kakumaru() {
  NumSet_M& s = Check_Sizes;
  if (First_Pass_Run()) {
    s.W1 = 400, s.H1 = 300, s.L1 = 300, s.R1 = 200, s.F1 = 200, s.F2 = 150, s.C1 = 70;
  }
  if (!Take_Filled(W1, s.W1) && Entered(H1)) Box_Show(W1, s.W1);
  if (!Take_Filled(H1, s.H1) && Entered(H1)) Box_Show(H1, s.H1);
  const bool width_typed = Entered(W1) || Entered(H1);
  Kakumaru_Follow(L1, s.L1, Kakumaru_Length(s.W1), width_typed, H1);
  Kakumaru_Follow(R1, s.R1, Kakumaru_Round(s.W1), width_typed, H1);
  Kakumaru_Follow(F1, s.F1, s.W1 / 2, Entered(W1), H1);
  Kakumaru_Follow(F2, s.F2, s.H1 / 2, Entered(H1), F1);
  if (!Take_Filled(C1, s.C1)) {
    s.C1 = 70;
    if (Entered(L1)) Box_Show(C1, s.C1);
  }
  if (!Box_Empty(C2)) {
    const double typed = Box_Value(C2);
    if (typed != 0 && typed < 5) {
      // Too narrow a notch: the usual width is put in; not an input error.
      Fitting_Plain_Box("5 以上を入力してください !!");
      s.C2 = 15;
      Box_Show(C2, s.C2);
      Next_Size_Index = Box_Index(C2);
    } else {
      s.C2 = typed;
    }
  } else {
    s.C2 = 0;
    if (Entered(L1)) Box_Show(C2, 0);
  }
  // The notches need the length C1 of the round end.
  if (Entered(C2) && s.C1 == 0 && s.C2 > 0) {
    Fitting_Plain_Box("C1=0です。キザミはできません！");
    s.C2 = 0;
    Box_Show(C2, 0);
    Refuse(C2);
  }
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .F1 = s.F1, .F2 = s.F2, .L1 = s.L1, .R1 = s.R1, .C1 = s.C1,
                           .C2 = s.C2});
}

void Register_Square_To_Round_Checks() {
  Register_Check("NumSet_Kakumaru", NumSet_Kakumaru);
}

}  // namespace mrx6
