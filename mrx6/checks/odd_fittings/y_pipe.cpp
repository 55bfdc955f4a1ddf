// The rectangular Y pipe (Y管): a trunk W1 with its straight C1, a body C2 high that stands out F1 and F2
// beyond the trunk, and the branches W2 and W3 with their straights C3 and C4, their inner edges L1
// apart, so that W2 + L1 + W3 = F1 + W1 + F2. R2 and R4 round the body's outer corners, R1 and R3 the
// inner corners of the branches. All ends are H1 high. Every test is lifted in silent runs; W1 and H1
// are tested on every run, the others only when their own box is entered.
#include <cmath>
#include <string>

#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/odd_fittings/odd_fittings_check.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

namespace {

using namespace odd_fittings;

// A size tested only when its own box is entered (at least `least`, else it keeps `value`); typed into
// another run it stands untested.
void Own_At_Least(int sym, double& value, double least, const std::string& message) {
  if (Entered(sym)) {
    At_Least(sym, value, least, message, false);
  } else {
    value = Box_Value(sym);
  }
}

// The overhang a refusal puts back: the one held where it and the other overhang it leaves (room less
// it) are each 0 or at least 20, else the nearest that is.
double Overhang_Held(double held, double room) {
  const auto taken = [room](double f) {
    const double other = room - f;
    return f >= 0 && f <= room && (f == 0 || f >= 20) && (other == 0 || other >= 20);
  };
  if (taken(held)) return held;
  double best = room >= 0 ? 0 : held, distance = 1e300;
  for (const double f : {0.0, 20.0, room - 20, room}) {
    if (taken(f) && std::fabs(f - held) < distance) best = f, distance = std::fabs(f - held);
  }
  return best;
}

// The body's overhang F1 or F2 typed into its own box: 0 or at least 20, never negative, never above
// what the widths leave. A refused one puts back into `value` the overhang held (see above), so that the
// caller can leave the other overhang the rest of the room: the two must span it, or the body's outline
// cannot close.
void Overhang_Taken(int sym, double v, double& value, double room) {
  const double held = Overhang_Held(value, room);
  if (!Lifted(v >= 20 || v <= 0)) {
    Refuse_Entry(sym, held, "20以上を入力して下さい！");
  } else if (!Lifted(v >= 0)) {
    Refuse_Entry(sym, held, "ﾏｲﾅｽ値入力できません！");
  } else if (!Lifted(v <= room)) {
    Refuse_Entry(sym, held, Num_Text(room) + "以上は入力できません！");
  } else {
    value = v;
    return;
  }
  value = held;
}

// A corner radius: typed into its own box, not negative (else 0) and not above its limit (else the
// limit). An empty box is 0, shown as such once the straight beside the corner has a box filled.
void Corner_Radius(int sym, double& radius, double limit, int straight) {
  if (Box_Empty(sym)) {
    radius = 0;
    if (!Box_Empty(straight)) Box_Show(sym, 0);
    return;
  }
  const double v = Box_Value(sym);
  if (!Entered(sym)) {
    // A radius typed before a gap or a straight was made shorter keeps within what is left of them (an
    // inner corner's R1 past L1 leaves the crotch between the branches below 0), shown in its box.
    radius = v;
    if (!Lifted(v <= Max_Of(limit, 0.0))) {
      radius = Max_Of(limit, 0.0);
      Box_Show(sym, radius);
    }
  } else if (!Lifted(v >= 0)) {
    radius = 0;
    Refuse_Entry(sym, radius, "ﾏｲﾅｽ値入力はできません");
  } else if (!Lifted(v <= limit)) {
    radius = limit;
    Refuse_Entry(sym, radius, Num_Text(limit) + "を超えて入力できません！");
  } else {
    radius = v;
  }
}

}  // namespace

void NumSet_YKan() {
  FT_Num_Set_Values& w = FT_Work;
  if (First_Pass == "True") w.W1 = 500, w.H1 = 300;
  At_Least(W1, w.W1, 30, At_Least_30, Entered(H1));
  At_Least(H1, w.H1, 30, At_Least_30, !Box_Empty(W1) && Box_Value(W1) > 0);

  // The W2 branch is derived from the trunk before its box on every run.
  w.W2 = w.W1 > 250 ? w.W1 - 100 : w.W1 > 150 ? w.W1 - 50 : w.W1;
  if (Box_Empty(W2)) {
    Empty_Show(W2, w.W2, Entered(H1));
  } else if (Entered(W1)) {
    Box_Show(W2, w.W2);
  } else {
    Own_At_Least(W2, w.W2, 30, At_Least_30);
  }
  w.H2 = w.H1;
  if (Box_Empty(W3)) {
    w.W3 = w.W2;
    Empty_Show(W3, w.W3, Entered(H1));
  } else if (Entered_Any({W1, W2})) {
    Follow(W3, w.W3, w.W2);
  } else {
    Own_At_Least(W3, w.W3, 30, At_Least_30);
  }
  w.H3 = w.H2;
  if (Box_Empty(L1)) {
    w.L1 = w.W1 + 200;
    Empty_Show(L1, w.L1, Entered(W3));
  } else {
    Own_At_Least(L1, w.L1, 100, "100以上を入力して下さい！");
  }

  // The branches and their gap span the body, F1 + W1 + F2, and neither overhang is below 0: a branch or
  // the gap typed too narrow to span the trunk is refused with the least that spans it (W3 follows a W2
  // typed, so both share what is missing); left too narrow otherwise, the gap L1 widens.
  if (const double short_by = w.W1 - (w.L1 + w.W2 + w.W3); !Lifted(short_by <= 0)) {
    if (Entered(W2)) {
      const double least = std::ceil((w.W1 - w.L1) / 2);
      w.W2 = least;
      Refuse_Entry(W2, w.W2, Num_Text(least) + "以上を入力して下さい！");
      Follow(W3, w.W3, w.W2);
    } else if (Entered(W3)) {
      w.W3 += short_by;
      Refuse_Entry(W3, w.W3, Num_Text(w.W3) + "以上を入力して下さい！");
    } else if (Entered(L1)) {
      w.L1 += short_by;
      Refuse_Entry(L1, w.L1, Num_Text(w.L1) + "以上を入力して下さい！");
    } else {
      Follow(L1, w.L1, w.L1 + short_by);
    }
  }

  // The two overhangs share what the branches and their gap leave beside the trunk.
  const double room = w.L1 + w.W2 + w.W3 - w.W1;
  w.F1 = std::floor((w.W3 + w.W2 + w.L1 - w.W1) / 2);
  if (Box_Empty(F1)) {
    Empty_Show(F1, w.F1, Entered(W3));
  } else if (Entered_Any({W1, W2, W3, L1})) {
    Box_Show(F1, w.F1);
  } else if (Entered(F1)) {
    Overhang_Taken(F1, Box_Value(F1), w.F1, room);
  } else {
    w.F1 = Box_Value(F1);
  }
  w.F2 = room - w.F1;
  if (Box_Empty(F2)) {
    Empty_Show(F2, w.F2, Entered(F2));
  } else if (Entered_Any({F1, W1, W2, W3, L1})) {
    Box_Show(F2, w.F2);
  } else if (Entered(F2)) {
    Overhang_Taken(F2, Box_Value(F2), w.F2, room);
    Follow(F1, w.F1, room - w.F2);
  } else {
    w.F2 = Box_Value(F2);
  }

  if (Box_Empty(C1)) {
    w.C1 = 150;
    Empty_Show(C1, w.C1, Entered(F2));
  } else {
    Own_At_Least(C1, w.C1, 40, "40以上を入力して下さい！");
  }
  // Without either overhang there is no body.
  if (w.F1 == 0 && w.F2 == 0) {
    Follow(C2, w.C2, 0);
  } else {
    w.C2 = Max_Of(w.W2, w.W3);
    if (Box_Empty(C2)) {
      Empty_Show(C2, w.C2, Entered(F2));
    } else {
      Own_At_Least(C2, w.C2, 20, "20以上を入力して下さい！");
    }
  }
  if (Box_Empty(C3)) {
    w.C3 = 150;
    Empty_Show(C3, w.C3, Entered(F2));
  } else {
    Own_At_Least(C3, w.C3, 40, "40以上を入力して下さい！");
  }
  if (Box_Empty(C4)) {
    w.C4 = w.C3;
    Empty_Show(C4, w.C4, Entered(F2));
  } else if (Entered(C3)) {
    Follow(C4, w.C4, w.C3);
  } else {
    Own_At_Least(C4, w.C4, 40, "40以上を入力して下さい！");
  }

  // An outer corner without its overhang has nothing to round.
  if (w.F1 == 0 && w.F2 >= 0) Follow(R2, w.R2, 0);
  if (w.F2 == 0 && w.F1 >= 0) Follow(R4, w.R4, 0);
  w.L2 = w.C2 + w.C1 + w.C3;
  w.L3 = w.C2 + w.C1 + w.C4;

  // The inner corners share the gap L1: R1's limit takes the R3 the last run left.
  w.R1max = Min_Of(w.C3, w.L1 - w.R3);
  Corner_Radius(R1, w.R1, w.R1max, C3);
  w.R2max = Min_Of(w.F1, w.C3 + w.C2);
  Corner_Radius(R2, w.R2, w.R2max, C3);
  w.R3max = Min_Of(w.C4, w.L1 - w.R1);
  Corner_Radius(R3, w.R3, w.R3max, C4);
  w.R4max = Min_Of(w.F2, w.C4 + w.C2);
  Corner_Radius(R4, w.R4, w.R4max, C4);

  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .W3 = w.W3, .H3 = w.H3, .F1 = w.F1,
                           .F2 = w.F2, .L1 = w.L1, .L2 = w.L2, .L3 = w.L3, .R1 = w.R1, .R2 = w.R2, .R3 = w.R3,
                           .R4 = w.R4, .C1 = w.C1, .C2 = w.C2, .C3 = w.C3, .C4 = w.C4});
}

}  // namespace mrx6
