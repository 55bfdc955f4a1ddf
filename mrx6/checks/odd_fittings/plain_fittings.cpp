// The paddles (片Rﾊｺﾞｲﾀ with one radiused corner, 半円ﾊｺﾞｲﾀ with a rounded end), the short duct whose far
// end is cut on a slope (短管_管末勾配) and the frame collar (額縁), with the family's shared box
// rules. Every test of these four is lifted in silent runs.
#include <cmath>
#include <string>
#include <utility>

#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/odd_fittings/odd_fittings_check.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

using namespace Sym;

namespace odd_fittings {

void At_Least(int sym, double& value, double least, const std::string& message, bool refill) {
  Later_Least(sym, value, least, message, refill);
}

double Joint_Base(int end) { return vb::CInt(FG_Siro[end].FG_W); }

bool First() { return First_Pass == "True"; }

void Refuse_Entry(int sym, double shown, const std::string& message) { Later_Refuse_Plain(sym, shown, message); }

void Follow(int sym, double& value, double to) {
  value = to;
  Box_Show(sym, value);
}

}  // namespace odd_fittings

namespace {

using namespace odd_fittings;

// A box holds a positive number when its text, read by its leading number, is above 0.
bool Positive(int sym) { return !Box_Empty(sym) && Box_Value(sym) > 0; }

// W1 and H1 of both paddles: at least 30, an empty box shown when H1 is entered.
void Paddle_Ends(FT_Num_Set_Values& w) {
  if (First()) w.W1 = 500, w.H1 = 200;
  At_Least(W1, w.W1, 30, At_Least_30, Entered(H1));
  At_Least(H1, w.H1, 30, At_Least_30, Entered(H1));
}

}  // namespace

void NumSet_KataRHagoita() {
  FT_Num_Set_Values& w = FT_Work;
  w.a1 = odd_fittings::Joint_Base(1);
  Paddle_Ends(w);
  const double least = w.a1 + 15;
  if (Box_Empty(L1)) {
    w.L1 = w.W1 + 100;
    Empty_Show(L1, w.L1, Entered(H1));
  } else if (!Entered(L1) && !Lifted(Box_Value(L1) >= least)) {
    // A length taken before the joint was chosen is held to the joint a later run brings in (the
    // completion's, or one the shop chooses), and put back at the least: kept as it stood, the refusal
    // on the completion left L1 18 beside 共板's 18 and the item was completed open by 20 mm.
    w.L1 = least;
    Refuse_Entry(L1, w.L1, Num_Text(least) + "以上を入力して下さい！");
  } else {
    // A refusal keeps the length it had only where the check takes that length: the focus the Enter
    // chain leaves in L1 makes the completion's run read L1 as typed, and an L1 taken before the
    // completion's joint (15 beside 共板's least 33) was kept, completed and registered open.
    if (w.L1 < least) w.L1 = least;
    At_Least(L1, w.L1, least, Num_Text(least) + "以上を入力して下さい！", false);
  }
  // The corner radius fits the smaller of the width and the length; it is proposed 50 below that, but
  // never below the 10 its box takes: on a narrow paddle (W1 48) the proposal fell to -2, was taken
  // without a word and the plate's arc ran the wrong way, missing its start.
  const double rmax = Min_Of(w.W1, w.L1);
  const double proposed = Max_Of(rmax - 50, Min_Of(10.0, rmax));
  if (Box_Empty(R1)) {
    w.R1 = proposed;
    Empty_Show(R1, w.R1, Entered(L1));
  } else if (Entered_Any({W1, L1})) {
    w.R1 = proposed;
    Box_Show(R1, w.R1);
  } else if (Entered(R1)) {
    const double v = Box_Value(R1);
    if (!Lifted(v <= rmax)) {
      Refuse_Entry(R1, w.R1, Num_Text(rmax) + "以下で入力して下さい！");
    } else if (!Lifted(v >= 10)) {
      Refuse_Entry(R1, w.R1, "10 以上を入力して下さい！");
    } else {
      w.R1 = v;
    }
  } else {
    w.R1 = Box_Value(R1);
  }
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .L1 = w.L1, .R1 = w.R1});
}

void NumSet_HanenHagoita() {
  FT_Num_Set_Values& w = FT_Work;
  w.a1 = odd_fittings::Joint_Base(1);
  Paddle_Ends(w);
  if (Box_Empty(L1)) {
    w.L1 = 350;
    Empty_Show(L1, w.L1, Entered(H1));
  } else {
    At_Least(L1, w.L1, 0, "ﾏｲﾅｽ値の入力は出来ません！", false);
  }
  // The rounded end: without a straight length it must take the joint; behind a straight, 5 will do.
  if (Box_Empty(L2)) {
    w.L2 = w.W1 / 2;
    Empty_Show(L2, w.L2, Entered(H1));
  } else {
    const double v = Box_Value(L2);
    const double joint = w.a1 + 15;
    if (w.L1 == 0 && !Lifted(v >= joint)) {
      Refuse_Entry(L2, w.L2, Num_Text(joint) + "以上を入力して下さい！");
    } else if (w.L1 > 0 && !Lifted(v >= 5)) {
      Refuse_Entry(L2, w.L2, "5以上を入力して下さい！");
    } else {
      w.L2 = v;
    }
  }
  // A full semicircle once the end is as long as half the width; a shorter end is rounded by its length.
  w.R1 = Min_Of(w.W1 / 2, w.L2);
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .L1 = w.L1, .L2 = w.L2, .R1 = w.R1});
}

void NumSet_Tankan_KanmatuKoubai() {
  FT_Num_Set_Values& w = FT_Work;
  w.a1 = odd_fittings::Joint_Base(1);
  if (First()) w.W1 = 500, w.H1 = 300, w.L1 = 600, w.L2 = 100;
  At_Least(W1, w.W1, 30, At_Least_30, Entered(H1));
  At_Least(H1, w.H1, 30, At_Least_30, Positive(W1));
  // The long side takes the joint and 50 more; a shorter one is set to that.
  const double l1_least = w.a1 + 50;
  if (Box_Empty(L1)) {
    Empty_Show(L1, w.L1, Entered(H1));
  } else if (Lifted(Box_Value(L1) >= l1_least)) {
    w.L1 = Box_Value(L1);
  } else {
    w.L1 = l1_least;
    Refuse_Entry(L1, w.L1, Num_Text(l1_least) + "以上を入力して下さい！");
  }
  // The short side: re-derived when the long one is entered, so it always stays below it.
  const double standard = w.L1 >= 150 ? 100 : w.a1 + 20;
  const double l2_least = w.a1 + 10;
  if (Box_Empty(L2)) {
    Empty_Show(L2, w.L2, Entered(L1));
  } else if (Entered(L1)) {
    w.L2 = standard;
    Box_Show(L2, w.L2);
  } else if (Entered(L2)) {
    const double v = Box_Value(L2);
    const double least = l2_least;
    if (!Lifted(v >= least)) {
      w.L2 = least;
      Refuse_Entry(L2, w.L2, Num_Text(least) + "以上を入力して下さい！");
    } else if (!Lifted(v < w.L1)) {
      w.L2 = standard;
      Refuse_Entry(L2, w.L2, Num_Text(w.L1 - 1) + "以下を入力して下さい！");
    } else {
      w.L2 = v;
    }
  } else {
    w.L2 = Box_Value(L2);
    // End 1's joint margin is taken off the short side too: a short side typed before the joint was
    // chosen is held to that joint when the choice runs the check again, or the slope would cut into
    // the joint and leave no short face to develop.
    if (!Lifted(w.L2 >= l2_least)) {
      w.L2 = l2_least;
      Refuse_Entry(L2, w.L2, Num_Text(l2_least) + "以上を入力して下さい！");
    }
  }
  // The sloped end face: the slant over the width, to one decimal.
  w.W2 = Round_Off(std::sqrt(w.W1 * w.W1 + (w.L1 - w.L2) * (w.L1 - w.L2)), -1);
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .L1 = w.L1, .L2 = w.L2});
}

void NumSet_Gakubuchi() {
  FT_Num_Set_Values& w = FT_Work;
  if (First()) {
    w.W1 = 500, w.H1 = 500, w.F1 = w.F2 = w.F3 = w.F4 = 100, w.C1 = 10, w.C2 = 30, w.S1 = 6;
  }
  // Every test applies on every run, whichever box was entered; a box filled early in the run counts
  // for the boxes after it.
  At_Least(W1, w.W1, 30, At_Least_30, Entered(H1));
  At_Least(H1, w.H1, 30, At_Least_30, Positive(W1));
  constexpr const char* kNoMinus = "ﾏｲﾅｽ値の入力できません！";
  const std::pair<int, double*> frame_sizes[] = {{F1, &w.F1}, {F2, &w.F2}, {F3, &w.F3}, {F4, &w.F4},
                                                  {C1, &w.C1}, {C2, &w.C2}, {S1, &w.S1}};
  for (const auto& [sym, value] : frame_sizes) At_Least(sym, *value, 0, kNoMinus, Positive(H1));
  // The outer seam follows the inner one unless typed; a refused one shows the inner seam.
  w.S2 = w.S1;
  At_Least(S2, w.S2, 0, kNoMinus, Positive(H1));
  w.W2 = w.F1 + w.W1 + w.F2;
  w.H2 = w.F3 + w.H1 + w.F4;
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .F1 = w.F1, .F2 = w.F2, .F3 = w.F3,
                           .F4 = w.F4, .S1 = w.S1, .S2 = w.S2, .C1 = w.C1, .C2 = w.C2});
}

}  // namespace mrx6
