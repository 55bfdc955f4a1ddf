// The BL boxes with one round opening on a face.
#include <string>

#include "mrx6/checks/fitting_check_frame.h"
#include "mrx6/checks/fitting_checks.h"
#include "mrx6/checks/opening_box_steps.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"

namespace mrx6 {

namespace bl_box_opening_check {

using namespace Sym;

// The BL boxes' starting sizes; R1 keeps what it holds.
struct BL_Opening_Default {
  const char* shape;
  double W1, H1, L1, F1, F2, W2, L2, H2, S1, S2;
};
constexpr BL_Opening_Default kBLDefaults[] = {
    {"BL5面ﾎﾞｯｸｽ_開口", 400, 500, 1500, 0, 0, 0, 0, 0, 750, 250},
    {"BL6面ﾎﾞｯｸｽ_開口", 400, 500, 1500, 100, 100, 200, 1300, 100, 750, 250},
};

// A size typed into its box (a typed 0 too, when its box was entered); Enter in its empty box takes the
// size as it stands and shows it, so that the box holds the size the sketch shows rather than a 0 the
// ranges refuse.
void BL6_Typed(int sym, double& value) {
  if (Box_Value(sym) > 0) {
    value = Box_Value(sym);
  } else if (Entered(sym)) {
    if (Box_Empty(sym)) Box_Show(sym, value);
    else value = Box_Value(sym);
  }
}

// Entering the outer size keeps the margin and moves the inner size; entering the inner size moves the
// margin; a margin is taken as typed. `outer`, `inner`, `margin` are W1, W2, F1 or L1, L2, F2.
void BL6_Inner(int outer, int inner, double& inner_value, double margin_value) {
  if (!Box_Empty(outer) && Entered(outer)) {
    inner_value = Box_Value(outer) - 2 * margin_value;
    Box_Show(inner, inner_value);
  } else {
    BL6_Typed(inner, inner_value);
  }
}

void BL6_Margin(int outer, double outer_value, int inner, double inner_value, int margin, double& margin_value) {
  if (!Box_Empty(outer) && Entered(outer)) {
    margin_value = (Box_Value(outer) - inner_value) / 2;
    Box_Show(margin, margin_value);
  } else if (Entered(inner)) {
    margin_value = (outer_value - inner_value) / 2;
    Box_Show(margin, margin_value);
  } else {
    BL6_Typed(margin, margin_value);
  }
}

// The BL6 box's ranges, a chain that stops at the first refusal.
void BL6_Range_Chain() {
  const NumSet_M& s = Check_Sizes;
  const std::string upto = " ～ ";
  struct Row {
    int sym;
    bool fails;
    std::string text;
  };
  const Row rows[] = {
      {W2, s.W2 < 20 || s.W2 > s.W1 - 40, "W2入力エラー 20" + upto + Num_Text(s.W1 - 40)},
      {L2, s.L2 < 20 || s.L2 > s.L1, "L2入力エラー 20" + upto + Num_Text(s.L1)},
      {H2, s.H2 < 20, "H2入力エラー 20" + upto},
      {F1, s.F1 < 0 || s.F1 > s.W1 - s.W2, "F1入力エラー 0" + upto + Num_Text(s.W1 - s.W2)},
      {F2, s.F2 < 0 || s.F2 > s.L1 - s.L2, "F2入力エラー 0" + upto + Num_Text(s.L1 - s.L2)},
  };
  for (const Row& row : rows) {
    if (!row.fails) continue;
    Fitting_Error_Box(row.text);
    Refuse(row.sym);
    return;
  }
}

}  // namespace bl_box_opening_check

void NumSet_BLBox_Kaikou() {
  using namespace bl_box_opening_check;
  NumSet_M& s = Check_Sizes;
  if (First_Pass_Run()) {
    for (const BL_Opening_Default& d : kBLDefaults) {
      if (Shape_Name != d.shape) continue;
      s.W1 = d.W1, s.H1 = d.H1, s.L1 = d.L1, s.F1 = d.F1, s.F2 = d.F2;
      s.W2 = d.W2, s.L2 = d.L2, s.H2 = d.H2, s.S1 = d.S1, s.S2 = d.S2;
    }
  }
  Take_Positive(W1, s.W1);
  Take_Positive(H1, s.H1);
  Take_Positive(L1, s.L1);
  Opening_Position(S1, s.S1, S2, s.S2);
  const bool six = Shape_Name == "BL6面ﾎﾞｯｸｽ_開口";
  if (Shape_Name == "BL5面ﾎﾞｯｸｽ_開口") {
    Take_Positive(W2, s.W2);
    Take_Positive(L2, s.L2);
    Take_Filled(F1, s.F1);
    Take_Filled(F2, s.F2);
  } else if (six) {
    Take_Filled(H2, s.H2);
    BL6_Inner(W1, W2, s.W2, s.F1);
    BL6_Inner(L1, L2, s.L2, s.F2);
    BL6_Margin(W1, s.W1, W2, s.W2, F1, s.F1);
    BL6_Margin(L1, s.L1, L2, s.L2, F2, s.F2);
  }
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .F1 = s.F1, .F2 = s.F2, .L1 = s.L1,
                           .L2 = s.L2, .R1 = s.R1, .S1 = s.S1, .S2 = s.S2});
  if (Silent_Run()) return;
  Opening_Fit_Test();
  if (six) BL6_Range_Chain();
}

}  // namespace mrx6
