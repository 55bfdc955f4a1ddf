// The T and cross pipes: their sizes are kept in the remembered block Sumi_Size from pass to pass; a later
// pass reads only the box just entered and then derives the sizes that follow from it.
#include "mrx6/checks/tee_cross/tee_cross_checks.h"

#include <cmath>
#include <string>
#include <vector>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_controls.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/satellite_checks.h"
#include "mrx6/checks/satellite_frame.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/checks/fitting_check_frame.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using namespace Sym;


// The common reading: a positive value runs `take`, a negative one is refused with message 45, and 0
// or an empty box shows the remembered value again. Returns the value read.
template <class Take>
double Read_Then(int sym, double& field, Take take) {
  const double v = Box_Value(sym);
  if (v > 0) {
    take(v);
  } else if (v < 0) {
    Sumi_Size_Error(Box_Index(sym), 0, 0);
  } else {
    Box_Show(sym, field);
  }
  return v;
}

void Read_Plain(int sym, double& field) {
  Read_Then(sym, field, [&field](double v) { field = v; });
}

// A straight length held above a corner and above what the end's joint needs: refused with the first
// bound it falls short of (message 56). The box takes the least the length can be taken at, the greatest
// of the two and of `run_least` (what the body's run asks of it, tested after them): the first bound
// alone may lie below the others and be refused on the next Enter. Returns true when it was taken.
bool Above_Bounds(int sym, double v, double corner, int16_t joint_min, double run_least = 0) {
  const double least = Max_Of(Max_Of(corner, joint_min), run_least);
  if (v < corner) {
    Sumi_Size_Error(Box_Index(sym), corner, 1);
    Box_Show(sym, least);
  } else if (v < joint_min) {
    Sumi_Size_Error(Box_Index(sym), joint_min, 1);
    Box_Show(sym, least);
  } else {
    return true;
  }
  return false;
}

// A radius corner: never beyond the shorter of its two sides (message 42). A typed 0 is a square corner.
void Read_Radius(int sym, double& r, double bound, bool empty_keeps) {
  const double v = Box_Value(sym);
  if (v > bound) {
    Refuse_Empty(sym, 42);
  } else if (v > 0) {
    r = v;
  } else if (v < 0) {
    Sumi_Size_Error(Box_Index(sym), 0, 0);
  } else {
    if (!(empty_keeps && Box_Empty(sym))) r = 0;
    Box_Show(sym, r);
  }
}

// A taper corner: within its side (message 43 naming the side) and at least 20 (the taper message).
// `zero_taken`: a typed 0 is a square corner; otherwise it is refused as too short a taper.
void Read_Taper(int sym, double& c, double side, const char* side_name, int16_t short_msg, bool zero_taken) {
  const double v = Box_Value(sym);
  const bool typed = !Box_Empty(sym);
  auto too_short = [&] {
    Msg_Value1 = 20;
    Refuse_Empty(sym, short_msg);
  };
  if (v > side) {
    Msg_Text1 = side_name;
    Refuse_Empty(sym, 43);
  } else if (v >= 20) {
    c = v;
  } else if (v > 0) {
    too_short();
  } else if (v < 0) {
    Sumi_Size_Error(Box_Index(sym), 0, 0);
  } else if (typed) {
    if (zero_taken) {
      c = 0;
    } else {
      too_short();
    }
  } else {
    c = Min_Of(c, side);
    Box_Show(sym, c);
  }
}

// A field held at least at the joint minimum, told with message 47; the focus stays where it is.
void Raise_To(int sym, double& field, const char* name, int16_t least) {
  if (!(field > 0) || field >= least) return;
  Msg_Text1 = name;
  Msg_Value1 = least;
  Msg_Show(47);
  Box_Show(sym, least);
  field = least;
}

// ---- T pipes.

// The end-length boxes: at most what the body leaves beside the other end length and 20 (message 46).
void Read_End_Length(int sym, double& field, double bound) {
  const double v = Box_Value(sym);
  if (v > bound) {
    Msg_Value1 = bound;
    Refuse_Empty(sym, 46);
  } else if (v > 0) {
    field = v;
  } else if (v < 0) {
    Refuse_Empty(sym, 45);
  } else {
    field = 0;
    Box_Show(sym, 0);
  }
}

}  // namespace

void NumSet_TKan(Item_Size& sizes) {
  Sumi_Size_Rec& s = Sumi_Size;
  // Ends 1 and 2 bound L1 and L2, the branch end bounds F1 and F2.
  std::vector<int16_t> least(3, 0);
  Kuti_MinLen_Set(least, 2);
  if (First_Pass_Run()) {
    s.W1 = 300, s.W2 = 300, s.W3 = 200;
    s.H1 = s.H2 = s.H3 = 200;
    s.L1 = 400, s.L2 = 200, s.L3 = 800;
    s.F1 = 150, s.F2 = 150, s.F3 = 0, s.F4 = 0;
    s.R1 = 0, s.R2 = 0, s.C1 = 100, s.C2 = 100, s.S1 = 0, s.S2 = 0;
  } else {
    const bool left_taper = Branch_Taper(0), right_taper = Branch_Taper(1);
    if (Entered(W1)) {
      Read_Then(W1, s.W1, [&s](double v) {
        s.W1 = v;
        if (Box_Empty(W2)) {
          s.W2 = v;
          Box_Show(W2, v);
        }
      });
    }
    if (Entered(H1)) Read_Plain(H1, s.H1);
    if (Entered(W2)) Read_Plain(W2, s.W2);
    if (Entered(W3)) Read_Plain(W3, s.W3);
    if (Entered(L1)) {
      Read_Then(L1, s.L1, [&](double v) {
        if (Above_Bounds(L1, v, left_taper ? s.C1 : s.R1, least[0])) s.L1 = v;
      });
    }
    if (Entered(L2)) {
      Read_Then(L2, s.L2, [&](double v) {
        if (Above_Bounds(L2, v, right_taper ? s.C2 : s.R2, least[1])) s.L2 = v;
      });
    }
    if (Entered(F1)) {
      Read_Then(F1, s.F1, [&](double v) {
        if (Above_Bounds(F1, v, left_taper ? 50 : s.R1, least[2])) s.F1 = v;
      });
    }
    if (Entered(F2)) {
      Read_Then(F2, s.F2, [&](double v) {
        if (Above_Bounds(F2, v, right_taper ? 50 : s.R2, least[2])) s.F2 = v;
      });
    }
    if (Entered(R1)) Read_Radius(R1, s.R1, Min_Of(s.F1, s.L1), false);
    if (Entered(R2)) Read_Radius(R2, s.R2, Min_Of(s.F2, s.L2), false);
    if (Entered(C1)) Read_Taper(C1, s.C1, s.L1, "L1", 44, true);
    if (Entered(C2)) Read_Taper(C2, s.C2, s.L2, "L2", 44, true);
    if (Entered(S1)) Read_End_Length(S1, s.S1, s.L3 - s.S2 - 20);
    if (Entered(S2)) Read_End_Length(S2, s.S2, s.L3 - s.S1 - 20);
    s.H2 = s.H3 = s.H1;

    // An end length without a box on show has no end piece.
    for (int sym : {S1, S2}) {
      if (!Box_Shown(sym)) {
        (sym == S1 ? s.S1 : s.S2) = 0;
        Box_Show(sym, 0);
      }
    }
    // A joint changed after the lengths were taken still gets its straight; raised before the run's
    // length and the back side's offset are derived from them, so that the back side meets the ends the
    // raised sides stand at.
    Raise_To(L1, s.L1, "L1", least[0]);
    Raise_To(L2, s.L2, "L2", least[1]);
    Raise_To(F1, s.F1, "F1", least[2]);
    Raise_To(F2, s.F2, "F2", least[2]);
    s.L3 = s.L1 + s.L2 + s.W3;
    s.L4 = s.L3 - s.S1 - s.S2;
    // The side that stands out further beside its end carries the difference.
    const double d = (s.F1 + s.W1) - (s.F2 + s.W2);
    if (d >= 0) {
      s.F3 = 0, s.F4 = d;
    } else {
      s.F3 = -d, s.F4 = 0;
    }
  }
  Sumi_Size_Set(sizes);
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .W3 = s.W3, .H3 = s.H3, .F1 = s.F1,
                           .F2 = s.F2, .F3 = s.F3, .F4 = s.F4, .L1 = s.L1, .L2 = s.L2, .L3 = s.L3, .R1 = s.R1,
                           .R2 = s.R2, .S1 = s.S1, .S2 = s.S2, .C1 = s.C1, .C2 = s.C2});
}

void NumSet_Cross(Item_Size& sizes) {
  Sumi_Size_Rec& s = Sumi_Size;
  // End 1 bounds L1 and L3, the left branch F1 and F3, the right branch F2 and F4, end 4 L2 and L4.
  std::vector<int16_t> least(4, 0);
  Kuti_MinLen_Set(least, 3);
  double Lb = 650, Fb = 650;  // body length and body width
  auto body_length = [&] { Lb = s.L1 + s.W2 + s.L2; };
  auto body_width = [&] { Fb = s.F1 + s.W1 + s.F2; };
  if (First_Pass_Run()) {
    s.W1 = 350, s.W2 = 200, s.W3 = 200, s.W4 = 350;
    s.H1 = s.H2 = s.H3 = s.H4 = 200;
    s.L1 = 300, s.L2 = 150, s.L3 = 300;
    s.F1 = s.F2 = s.F3 = s.F4 = 150;
    s.R1 = s.R2 = s.R3 = s.R4 = 0;
    s.C1 = 100, s.C3 = 100;
  } else {
    body_length();
    body_width();
    const bool left_taper = Branch_Taper(0), right_taper = Branch_Taper(1);
    // The corner of each branch on the end-1 side, by its option.
    const int left_sym = left_taper ? C1 : R1, right_sym = right_taper ? C3 : R3;
    double& left_corner = left_taper ? s.C1 : s.R1;
    double& right_corner = right_taper ? s.C3 : s.R3;
    auto clip = [](int sym, double& corner, double side) {
      corner = Min_Of(side, corner);
      Box_Show(sym, corner);
    };
    // The run beside the right branch: L3 before it at end 1's least and L4 after it at end 4's least.
    // A size that leaves less (a wider W3, a shorter L1, L2 or W2) is refused with the bound that leaves
    // that room; L3 then comes down below to give L4 its least.
    const double both_ends = least[0] + least[3];
    auto run_short = [&](int sym, double body, double branch, double bound, int16_t mode) {
      if (body - branch >= both_ends) return false;
      Sumi_Size_Error(Box_Index(sym), bound, mode);
      return true;
    };
    if (Entered(W1)) {
      Read_Then(W1, s.W1, [&](double v) {
        s.W1 = v;
        body_width();
      });
      if (Box_Empty(W4)) {
        s.W4 = s.W1;
        Box_Show(W4, s.W4);
      }
    }
    if (Entered(H1)) {
      Read_Plain(H1, s.H1);
      s.H2 = s.H3 = s.H4 = s.H1;
    }
    if (Entered(W2)) {
      Read_Then(W2, s.W2, [&](double v) {
        // A W3 box still empty follows W2 below, the run beside it unchanged.
        if (!Box_Empty(W3) && run_short(W2, s.L1 + v + s.L2, s.W3, s.W3 + both_ends - s.L1 - s.L2, 1)) return;
        s.W2 = v;
        body_length();
      });
      if (Box_Empty(W3)) {
        s.W3 = s.W2;
        Box_Show(W3, s.W3);
      }
    }
    if (Entered(W3)) {
      Read_Then(W3, s.W3, [&](double v) {
        if (!run_short(W3, Lb, v, Lb - both_ends, 2)) s.W3 = v;
      });
    }
    if (Entered(W4)) {
      Read_Then(W4, s.W4, [&](double v) {
        if (v > Fb - 100) {
          Msg_Text1 = "W4";
          Refuse_Empty(W4, 53);
          return;
        }
        s.W4 = v;
        s.F3 = s.F4 = (Fb - v) / 2;
        if (!Box_Empty(F3)) Box_Show(F3, s.F3);
      });
    }
    if (Entered(L1)) {
      bool taken = false;
      const double v = Read_Then(L1, s.L1, [&](double v) {
        if (!Above_Bounds(L1, v, left_corner, least[0], s.W3 + both_ends - s.W2 - s.L2)) return;
        if (run_short(L1, v + s.W2 + s.L2, s.W3, s.W3 + both_ends - s.W2 - s.L2, 1)) return;
        s.L1 = v;
        body_length();
        taken = true;
      });
      s.L3 = s.L1;
      // Beside a refused L1 the focus stays on L1: L3 follows it only as far as L4 keeps its least.
      if (v != 0 && !taken && Lb - (s.L3 + s.W3) < least[3]) s.L3 = Lb - s.W3 - least[3];
      Box_Show(L3, s.L3);
      // The right branch's corner stands on L3 and is never longer (L3's own test): an L3 that follows
      // below it takes the corner with it, as the other corners are clipped to the sides they stand on.
      clip(right_sym, right_corner, s.L3);
    }
    if (Entered(L2)) {
      Read_Then(L2, s.L2, [&](double v) {
        if (!Above_Bounds(L2, v, s.R2, least[3], s.W3 + both_ends - s.L1 - s.W2)) return;
        if (run_short(L2, s.L1 + s.W2 + v, s.W3, s.W3 + both_ends - s.L1 - s.W2, 1)) return;
        s.L2 = v;
        body_length();
        clip(left_sym, left_corner, s.L1);
      });
    }
    if (Entered(L3)) {
      Read_Then(L3, s.L3, [&](double v) {
        if (!Above_Bounds(L3, v, right_corner, least[0])) return;
        if (v + s.W3 + least[3] > Lb) {
          Sumi_Size_Error(Box_Index(L3), Lb - s.W3 - least[3], 2);
          return;
        }
        s.L3 = v;
        clip(R4, s.R4, Lb - s.L3 - s.W3);
      });
    }
    if (Entered(F1)) {
      Read_Then(F1, s.F1, [&](double v) {
        if (!Above_Bounds(F1, v, left_taper ? 50 : s.R1, least[1])) return;
        s.F1 = v;
        body_width();
        clip(right_sym, right_corner, s.F2);
      });
      s.F3 = s.F1;
      Box_Show(F3, s.F3);
    }
    if (Entered(F2)) {
      Read_Then(F2, s.F2, [&](double v) {
        if (!Above_Bounds(F2, v, right_taper ? 50 : s.R3, least[2])) return;
        s.F2 = v;
        body_width();
        clip(left_sym, left_corner, s.F1);
      });
    }
    if (Entered(F3)) {
      Read_Then(F3, s.F3, [&](double v) {
        if (v < least[1]) {
          Sumi_Size_Error(Box_Index(F3), least[1], 1);
        } else if (v + s.W4 + least[2] > Fb) {
          Sumi_Size_Error(Box_Index(F3), Fb - s.W4 - least[2], 2);
        } else {
          s.F3 = v;
          clip(R4, s.R4, Fb - s.F3 - s.W4);
        }
      });
    }
    if (Entered(R1)) Read_Radius(R1, s.R1, Min_Of(s.F1, s.L1), true);
    if (Entered(R2)) Read_Radius(R2, s.R2, Min_Of(s.F3, s.L2), true);
    if (Entered(R3)) Read_Radius(R3, s.R3, Min_Of(s.F2, s.L3), true);
    if (Entered(R4)) Read_Radius(R4, s.R4, Min_Of(s.F4, s.L4), true);
    if (Entered(C1)) Read_Taper(C1, s.C1, s.L1, "L1", 54, false);
    if (Entered(C3)) Read_Taper(C3, s.C3, s.L3, "L3", 54, false);
    if (s.L1 < least[0]) {
      Sumi_Size_Error(Box_Index(L1), least[0], 1);
      s.L1 = least[0];
    }
    // A joint chosen after the lengths were taken still gets its straight on every side beside its end,
    // raised before the body's length and width, and from them the sides beside end 4, are derived: a side
    // shorter than its end's straight leaves the top plate a straight below 0, and it does not close.
    Raise_To(L2, s.L2, "L2", least[3]);
    Raise_To(L3, s.L3, "L3", least[0]);
    Raise_To(F1, s.F1, "F1", least[1]);
    Raise_To(F2, s.F2, "F2", least[2]);
    Raise_To(F3, s.F3, "F3", least[1]);
    body_length();
    body_width();
  }
  // A body shortened or narrowed after L3 or F3 was taken (a shorter L1, L2 or W2, a wider W3 or W4)
  // leaves end 4's side what L3 and F3 do not take: L3 and F3 come down so that it keeps its least, as
  // when they are typed too long.
  if (!First_Pass_Run() && Silent_Check == 0) {
    if (Lb - (s.L3 + s.W3) < least[3] && Lb - s.W3 - least[3] >= least[0]) {
      s.L3 = Lb - s.W3 - least[3];
      Sumi_Size_Error(Box_Index(L3), s.L3, 2);
      Next_Size_Index = Box_Index(L3);
      // The right branch's corner comes down with L3, which its own test holds at least as long.
      const bool right_taper = Branch_Taper(1);
      double& corner = right_taper ? s.C3 : s.R3;
      if (corner > s.L3) {
        corner = s.L3;
        Box_Show(right_taper ? C3 : R3, corner);
      }
    }
    // A run too short beside the right branch to leave end 4 its least with L3 at end 1's least (a joint
    // chosen after the lengths): L2 takes what end 4's side lacks, and the run grows with it.
    if (Lb - (s.L3 + s.W3) < least[3]) {
      Raise_To(L2, s.L2, "L2", static_cast<int16_t>(std::ceil(s.L2 + least[3] - (Lb - s.L3 - s.W3))));
      body_length();
    }
    // A body narrowed so far that end 4 leaves no room for F3 and F4 at their least, or less than the 100
    // W4's own test leaves beside it, takes W4 down to what leaves each of them that and 50 (as W4 typed
    // leaves them), with the bound in W4's box.
    const double f3_least = Max_Of(least[1], 50), f4_least = Max_Of(least[2], 50);
    if ((Fb - s.W4 < least[1] + least[2] || Fb <= s.W4 || s.W4 > Fb - 100) && Fb - f3_least - f4_least > 0) {
      s.W4 = Fb - f3_least - f4_least;
      s.F3 = f3_least;
      Box_Show(F3, s.F3);
      Sumi_Size_Error(Box_Index(W4), s.W4, 2);
      Next_Size_Index = Box_Index(W4);
    }
    if (Fb - (s.F3 + s.W4) < least[2] && Fb - s.W4 - least[2] >= least[1]) {
      s.F3 = Fb - s.W4 - least[2];
      Sumi_Size_Error(Box_Index(F3), s.F3, 2);
      Next_Size_Index = Box_Index(F3);
    }
  }
  s.L4 = Lb - (s.L3 + s.W3);
  s.F4 = Fb - (s.F3 + s.W4);
  if (s.R4 < 0) {
    s.R4 = 0;
    Box_Show(R4, 0);
  }
  Sumi_Size_Set(sizes);
  Call_Figure(Shape_Name, {.Body_Length = Lb});
  // The MRX conversion takes radius corners only, all of them above 0.
  if (Shape_Name != "ｸﾛｽ管両R") {
    MRX_Reason = "R1・R3 ﾃｰﾊﾟｰ時";
    MRX_NG = -1;
  } else if (s.R1 == 0 || s.R2 == 0 || s.R3 == 0 || s.R4 == 0) {
    MRX_Reason = "R=0 時";
    MRX_NG = -1;
  }
}

void Register_Tee_Cross_Checks() {
  Register_Check("NumSet_TKan", NumSet_TKan);
  Register_Check("NumSet_Cross", NumSet_Cross);
}

}  // namespace mrx6
