// The short pipes to a fixture: straight (器具短管), offset (器具短管ﾌﾚ) and each with an inner collar
// (内ﾋｮｯﾄｺ) that narrows the opening. A collared pipe keeps collar + opening + collar equal to the
// side it stands in, recomputing the neighbour of whatever was just entered.
#include "mrx6/checks/fixture_pipe/fixture_pipe_checks.h"

#include <string>

#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/fitting_check_frame.h"
#include "mrx6/checks/fitting_checks.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"

namespace mrx6 {

namespace {

using namespace Sym;

// One side of a collared opening: the side it stands in, the first collar, the opening and the second
// collar, by symbol; `open_name` is how the sum message names the opening.
struct Collar_Side {
  int side, first, open, second;
  double NumSet_M::*side_v;
  double NumSet_M::*first_v;
  double NumSet_M::*open_v;
  double NumSet_M::*second_v;
  const char* open_name;
};
constexpr Collar_Side kStraightWidth = {W1, C2, W2, C3, &NumSet_M::W1, &NumSet_M::C2, &NumSet_M::W2, &NumSet_M::C3, "W2"};
constexpr Collar_Side kStraightHeight = {H1, C4, H2, C5, &NumSet_M::H1, &NumSet_M::C4, &NumSet_M::H2, &NumSet_M::C5, "h2"};
constexpr Collar_Side kOffsetWidth = {W2, C2, W3, C5, &NumSet_M::W2, &NumSet_M::C2, &NumSet_M::W3, &NumSet_M::C5, "W3"};
constexpr Collar_Side kOffsetHeight = {H2, C3, H3, C6, &NumSet_M::H2, &NumSet_M::C3, &NumSet_M::H3, &NumSet_M::C6, "H3"};

constexpr const char* kCollarAtLeast = "10値以上の入力して下さい";
constexpr const char* kAtMost = "以下の入力して下さい";

// A refusal of the fixture pipes: the plain box, the focus back to the symbol's box, the item in error.
void Kigu_Refuse(int sym, const std::string& text) {
  Fitting_Plain_Box(text);
  Refuse(sym);
}

// A collar that must be at least 10: refused (not taken) below it.
bool Collar_Too_Narrow(int sym, double typed) {
  if (typed >= 10) return false;
  if (!Silent_Run()) Kigu_Refuse(sym, kCollarAtLeast);
  return true;
}

// A side a collar stands in holds its first collar within 10 … the side less 50, so a side typed below 60
// would leave that collar no size: it is refused (outside a silent run) and its box put back to `kept`.
constexpr double kCollaredSideLeast = 60;
bool Collared_Side_Too_Narrow(int sym, double typed, double kept) {
  if (typed >= kCollaredSideLeast || !Entered(sym) || Silent_Run()) return false;
  Kigu_Refuse(sym, Num_Text(kCollaredSideLeast) + "以上の入力して下さい");
  Box_Show(sym, kept);
  return true;
}

// A typed first collar past its lower limit: wider than the side less 50 it is refused (outside a silent
// run) and set to that, with the opening 10 short of the rest; otherwise it is taken, and when it was just
// entered the opening becomes the side less the collar and 20 and the second collar the rest, its box
// rewritten where `show_second`.
void First_Collar_Typed(const Collar_Side& c, double typed, bool show_second) {
  NumSet_M& s = Check_Sizes;
  const double side = s.*c.side_v;
  double& first = s.*c.first_v;
  double& open = s.*c.open_v;
  double& second = s.*c.second_v;
  if (typed > side - 50 && !Silent_Run()) {
    Kigu_Refuse(c.first, Num_Text(side - 50) + kAtMost);
    first = side - 50;
    open = side - 10 - first;
    Box_Show(c.first, first);
    Box_Show(c.open, open);
  } else {
    first = typed;
    if (Entered(c.first)) {
      open = side - first - 20;
      second = side - open - first;
      Box_Show(c.open, open);
      if (show_second) Box_Show(c.second, second);
    }
  }
}

// One side of the straight pipe's collar: first collar, opening, second collar, in this order.
void Straight_Collar_Side(const Collar_Side& c) {
  NumSet_M& s = Check_Sizes;
  const double side = s.*c.side_v;
  double& first = s.*c.first_v;
  double& open = s.*c.open_v;
  double& second = s.*c.second_v;

  if (!Box_Empty(c.first)) {
    const double typed = Box_Value(c.first);
    if (!Collar_Too_Narrow(c.first, typed)) First_Collar_Typed(c, typed, true);
  } else if (Box_Value(c.side) > 0) {
    Box_Show(c.first, first);
  }

  if (!Box_Empty(c.open)) {
    const double typed = Box_Value(c.open);
    if (typed > side - first - 10 && Entered(c.open) && !Silent_Run()) {
      Kigu_Refuse(c.open, Num_Text(side - first - 10) + kAtMost);
      open = side - first - 10;
      Box_Show(c.open, open);
    } else if (typed > 0) {
      open = typed;
      if (Entered(c.side)) {
        open = side - first - 20;
        Box_Show(c.open, open);
      } else if (Entered(c.open)) {
        second = side - first - open;
        Box_Show(c.second, second);
      }
    }
  } else if (Entered(c.side)) {
    open = side - first - 20;
  } else if (Entered(c.first)) {
    Box_Show(c.open, open);
  }

  if (!Box_Empty(c.second)) {
    const double typed = Box_Value(c.second);
    if (Collar_Too_Narrow(c.second, typed)) {
    } else if (typed + first + open > side) {
      // The three parts must not exceed the side, even while stored items are re-evaluated.
      Kigu_Refuse(c.second, Num_Text(side - first - open) + "以下の入力をするか、" + c.open_name + "を修正して下さい");
      second = side - first - open;
      Box_Show(c.second, second);
    } else {
      second = typed;
      if (Entered(c.second)) {
        first = side - open - second;
        Box_Show(c.first, first);
      } else if (typed + first + open < side && !Silent_Run()) {
        // A side or opening taken since the second collar was leaves the three parts short of the side:
        // the second collar takes the rest, as it does when the first collar or the opening is typed, so
        // that the collar spans its face.
        second = side - first - open;
        Box_Show(c.second, second);
      }
    }
  } else if (Entered(c.open) || Entered(c.first) || Entered(c.side)) {
    second = side - open - first;
    Box_Show(c.second, second);
  }
}

// One side of the offset pipe's collar at its second end: first collar, then the opening; the second
// collar is what is left (set by the caller).
void Offset_Collar_Side(const Collar_Side& c, int other_side) {
  NumSet_M& s = Check_Sizes;
  const double side = s.*c.side_v;
  double& first = s.*c.first_v;
  double& open = s.*c.open_v;

  if (!Box_Empty(c.first)) {
    const double typed = Box_Value(c.first);
    if (typed < 10 && !Silent_Run()) {
      Kigu_Refuse(c.first, "10以上の入力して下さい");
      first = 10;
      Box_Show(c.first, first);
    } else {
      First_Collar_Typed(c, typed, false);
    }
  } else if (Entered(c.side)) {
    Box_Show(c.first, first);
  }

  if (!Box_Empty(c.open)) {
    const double typed = Box_Value(c.open);
    if (Entered(c.open) && typed > side - first - 10 && !Silent_Run()) {
      Kigu_Refuse(c.open, Num_Text(side - first - 10) + kAtMost);
      open = side - first - 10;
      Box_Show(c.open, open);
    } else if (typed > 0) {
      open = typed;
      if (Entered(c.side) || Entered(other_side)) {
        open = side - 40;
        Box_Show(c.open, open);
      }
    }
  }
}

struct Kigu_Default {
  const char* shape;
  double W1, H1, L1, C1;
  bool collar;
};
constexpr Kigu_Default kKiguDefaults[] = {
    {"器具短管", 300, 300, 250, 100, false},
    {"器具短管内ﾋｮｯﾄｺ", 300, 300, 250, 100, true},
};

struct Kigu_Fure_Default {
  const char* shape;
  double S1, S2, C1;
  bool collar;
};
constexpr Kigu_Fure_Default kKiguFureDefaults[] = {
    {"器具短管ﾌﾚ", 100, 50, 100, false},
    {"器具短管ﾌﾚ内ﾋｮｯﾄｺ", 80, 0, 80, true},
};

// The second end's width follows the first end's while its box is empty. Where the collars stand in it,
// it is held to the least a collared side takes: 100 narrower than a W1 of 151 to 159 it left its first
// collar no size.
void Offset_Second_Width(bool collar) {
  NumSet_M& s = Check_Sizes;
  if (s.W1 > 150) {
    s.W2 = collar ? Max_Of(s.W1 - 100, kCollaredSideLeast) : s.W1 - 100;
  } else if (s.W1 > 100) {
    // Up to 150 the second end stays at 100 (the collar opening 40 narrower), as at 150 itself.
    s.W2 = 100;
  } else {
    s.W2 = s.W1;
  }
  s.W3 = s.W2 - 40;
  Box_Show(W2, s.W2);
}

// The length of the offset pipe its two straights take: S1 at the plain end, and at end 1 the longer of
// S2 and the straight end 1's joint lays there (the development takes that straight out of S2, or out of
// the offset part where S2 is shorter).
double Offset_Straights(const NumSet_M& s) { return s.S1 + Max_Of(s.S2, End_Joint_Straight(1)); }

// S1 or S2 of the offset pipe entered in its own box while the ends differ: at least 10, and room of 10
// left between the two straights in L1.
void Offset_Straight_Tests(int sym, double& value, double sum_repair) {
  NumSet_M& s = Check_Sizes;
  const bool ends_differ = s.W1 != s.W2 || s.H1 != s.H2;
  if (Entered(sym) && ends_differ && !Silent_Run()) {
    if (value > 0 && value < 10) {
      Kigu_Refuse(sym, "10以上の入力して下さい");
      value = 10;
      Box_Show(sym, value);
    }
    if (Offset_Straights(s) + 10 > s.L1) {
      Kigu_Refuse(sym, "S1かS2かL1を修正して下さい");
      value = sum_repair;
      Box_Show(sym, value);
    }
  }
  if (Entered(sym) && Box_Empty(sym)) {
    value = 0;
    Box_Show(sym, 0);
  }
}

}  // namespace

void NumSet_KiguTan() {
  NumSet_M& s = Check_Sizes;
  if (First_Pass_Run()) {
    for (const Kigu_Default& d : kKiguDefaults) {
      if (Shape_Name != d.shape) continue;
      s.W1 = d.W1, s.H1 = d.H1, s.L1 = d.L1, s.C1 = d.C1;
      if (d.collar) s.W2 = 260, s.H2 = 260, s.C2 = s.C3 = s.C4 = s.C5 = s.C6 = 20;
    }
  }
  const bool collar = Shape_Name == "器具短管内ﾋｮｯﾄｺ";
  for (auto [sym, value] : {std::pair{W1, &s.W1}, std::pair{H1, &s.H1}, std::pair{L1, &s.L1}}) {
    if (!Box_Empty(sym) && Box_Value(sym) <= 0) {
      if (!Silent_Run()) Kigu_Refuse(sym, "0値以上の入力して下さい");
    } else if (collar && sym != L1 && !Box_Empty(sym) && Collared_Side_Too_Narrow(sym, Box_Value(sym), *value)) {
    } else {
      Take_Positive(sym, *value);
    }
  }
  // The plates stand on what L1 leaves beyond the straight end 1's joint lays (the flange of a ﾊｾﾞ抜き or
  // a ﾒｯﾂ is 50): with nothing left their sides would run below their bottom edge and they cannot close,
  // whether the length was typed short or the joint chosen afterwards. L1 takes the length the joint needs.
  const double need = Outer_Straight_Need(1);
  if (s.L1 < need && !Silent_Run()) {
    Kigu_Refuse(L1, Num_Text(need) + "以上の入力して下さい");
    s.L1 = need;
    Box_Show(L1, need);
  }
  Take_Filled(C1, s.C1);
  if (Entered(C1) && s.C1 == 0) Box_Show(C1, 0);
  if (Shape_Name == "器具短管内ﾋｮｯﾄｺ") {
    Straight_Collar_Side(kStraightWidth);
    Straight_Collar_Side(kStraightHeight);
    if (!Box_Empty(C6)) {
      if (!Collar_Too_Narrow(C6, Box_Value(C6))) s.C6 = Box_Value(C6);
    } else if (Entered(L1)) {
      Box_Show(C6, s.C6);
    }
  }
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .L1 = s.L1, .C1 = s.C1, .C2 = s.C2,
                           .C3 = s.C3, .C4 = s.C4, .C5 = s.C5, .C6 = s.C6});
}

void NumSet_KiguTan_Fure() {
  NumSet_M& s = Check_Sizes;
  if (First_Pass_Run()) {
    for (const Kigu_Fure_Default& d : kKiguFureDefaults) {
      if (Shape_Name != d.shape) continue;
      s.W1 = 400, s.H1 = 400, s.W2 = 300, s.H2 = 300, s.F1 = 50, s.F2 = 50, s.L1 = 350;
      s.S1 = d.S1, s.S2 = d.S2, s.C1 = d.C1;
      if (d.collar) s.W3 = 260, s.H3 = 260, s.C2 = s.C5 = s.C3 = s.C6 = s.C4 = 20;
    }
  }
  // The collars stand in the second end; the first end's side counts while the second's box is empty and
  // follows it.
  const bool collar = Shape_Name == "器具短管ﾌﾚ内ﾋｮｯﾄｺ";
  const auto bears_collar = [&](int sym) {
    return collar && (sym == W1 ? Box_Empty(W2) : sym == H1 ? Box_Empty(H2) : true);
  };
  for (auto [sym, value] : {std::pair{W1, &s.W1}, std::pair{H1, &s.H1}, std::pair{W2, &s.W2}, std::pair{H2, &s.H2}}) {
    if (Box_Empty(sym)) continue;
    const double v = Box_Value(sym);
    // A collared side's own least comes first, so that its message names the least it takes.
    if (bears_collar(sym) && Collared_Side_Too_Narrow(sym, v, *value)) {
    } else if (v <= 30) {
      if (!Silent_Run()) Kigu_Refuse(sym, "30以上の入力して下さい");
    } else {
      *value = v;
    }
  }
  if (Box_Empty(W2) && Box_Value(W1) > 0) Offset_Second_Width(collar);
  if (Box_Empty(H2) && Box_Value(H1) > 0) {
    s.H2 = s.H1;
    s.H3 = s.H1 - 40;
    Box_Show(H2, s.H2);
  }
  // The offsets of the second end: entering a width centres it, entering one offset gives the other.
  const double wide = Max_Of(s.W1, s.W2), narrow = Min_Of(s.W1, s.W2);
  if (Entered(W1) || Entered(W2)) {
    s.F1 = s.F2 = (wide - narrow) / 2;
  } else if (Entered(F1)) {
    s.F1 = Box_Value(F1);
    s.F2 = wide - (s.F1 + narrow);
  } else if (Entered(F2)) {
    s.F2 = Box_Value(F2);
    s.F1 = wide - (s.F2 + narrow);
  }
  if (Box_Value(W1) > 0 && Box_Value(W2) > 0) {
    Box_Show(F1, s.F1);
    Box_Show(F2, s.F2);
  }
  if (!Box_Empty(L1)) {
    const double typed = Box_Value(L1);
    if (typed < 50 && !Silent_Run()) {
      Kigu_Refuse(L1, "50以上の入力して下さい");
    } else if (typed > 0) {
      s.L1 = typed;
    }
  } else if (Entered(L1)) {
    Box_Show(L1, s.L1);
  }
  // A pipe whose ends match and line up needs no straight parts.
  const bool in_line = s.F1 == 0 && s.F2 == 0 && s.H1 == s.H2;
  if (!Box_Empty(S1)) {
    if (in_line) {
      s.S1 = 0;
      Box_Show(S1, 0);
    } else {
      s.S1 = Box_Value(S1);
    }
  } else if (s.W1 == s.W2 && s.H1 == s.H2) {
    s.S1 = 0;
  } else if (Entered(L1)) {
    s.S1 = Box_Value(L1) > 100 ? 80 : 30;
  }
  Offset_Straight_Tests(S1, s.S1, 10);
  const bool ends_differ = s.W1 != s.W2 || s.H1 != s.H2;
  if (!Box_Empty(C1)) {
    if (ends_differ && Box_Value(C1) > s.S1 && !Silent_Run()) {
      Kigu_Refuse(C1, "S1以下の入力して下さい");
      s.C1 = s.S1;
      Box_Show(C1, s.C1);
    } else {
      s.C1 = Box_Value(C1);
    }
  } else {
    s.C1 = s.S1;
  }
  if (Entered(C1) && Box_Empty(C1)) {
    s.C1 = 0;
    Box_Show(C1, 0);
  }
  if (!Box_Empty(S2)) {
    if (s.F1 == 0 && s.F2 == 0 && s.H1 == s.H2) {
      s.S2 = 0;
      Box_Show(S2, 0);
    } else {
      s.S2 = Box_Value(S2);
    }
  }
  Offset_Straight_Tests(S2, s.S2, 0);
  // Whatever was entered (a length typed after the straights, a joint chosen afterwards, whose straight
  // takes up the offset part beside a shorter S2, or straights on ends of one size), the offset part keeps
  // its 10: with none left its plates lean 90° at the joint and cannot be cut. L1 takes the length the
  // straights need.
  const double need = Offset_Straights(s) + 10;
  if (s.L1 < need && !Silent_Run()) {
    Kigu_Refuse(L1, "S1かS2かL1を修正して下さい");
    s.L1 = need;
    Box_Show(L1, need);
  }
  s.L2 = s.L1 - s.S1 - s.S2;
  if (Shape_Name == "器具短管ﾌﾚ内ﾋｮｯﾄｺ") {
    Offset_Collar_Side(kOffsetWidth, W1);
    Offset_Collar_Side(kOffsetHeight, H1);
    if (!Box_Empty(C4)) {
      if (!Collar_Too_Narrow(C4, Box_Value(C4))) s.C4 = Box_Value(C4);
    } else if (Entered(L1)) {
      Box_Show(C4, s.C4);
    }
  }
  s.C5 = s.W2 - s.W3 - s.C2;
  s.C6 = s.H2 - s.H3 - s.C3;
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .W3 = s.W3, .H3 = s.H3, .F1 = s.F1,
                           .F2 = s.F2, .L1 = s.L1, .L2 = s.L2, .S1 = s.S1, .S2 = s.S2, .C1 = s.C1, .C2 = s.C2,
                           .C3 = s.C3, .C4 = s.C4, .C5 = s.C5, .C6 = s.C6});
}

void Register_Fixture_Pipe_Checks() {
  Register_Check("NumSet_KiguTan", NumSet_KiguTan);
  Register_Check("NumSet_KiguTan_Fure", NumSet_KiguTan_Fure);
}

}  // namespace mrx6
