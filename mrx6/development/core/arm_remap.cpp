/*
 * Moves the sizes of one branch part at a time into the slots that the development of a single
 * piece reads. Each Tenkai_Branch_Remap_ function chooses by r.part, and often by the shared texts
 * Muki_Tate, Muki_LR and Fure_Kind; it usually calls a Group_ helper to place the ends and the
 * shortened leg, then fills radii, offsets and straight lengths. Hikae_Leg must be filled
 * beforehand, and the Mata_ values come from developing an earlier part, so the parts have to be
 * taken in order. A part number without a case leaves the slots as they were.
 */
#include "mrx6/development/core/arm_remap.h"

#include <cmath>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/development/core/item_setup.h"
#include "mrx6/development/core/run.h"
#include "mrx6/development/core/size_remap.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {


namespace {

// The index is the connection end's own number, 1 to 3, with no shift down to 0.
double HK(int end) { return Hikae_Leg[static_cast<std::size_t>(end)]; }
// These four helpers compare the shared orientation texts afresh at each call. A text that matches
// neither of a pair makes both false, so an orientation branch of a caller may be skipped
// altogether.
bool Lying() { return Muki_Tate == "横"; }
bool Standing() { return Muki_Tate == "立上げ" || Muki_Tate == "立下げ"; }
bool Left() { return Muki_LR == "左"; }
bool Right() { return Muki_LR == "右"; }
// A length corrected for the set-back x at an angle a: x / tan a and x / sin a to 3 decimals.
double RT(double x, double a) { return Round_Off(Div_Tan(x, a), -3); }
// With a set-back of 2 at 60°, RT gives 1.155 and RS gives 2.309.
double RS(double x, double a) { return Round_Off(Div_Sin(x, a), -3); }

// Part 1 lying: end 2 becomes end 1, the leg S1 less its set-back the far end.
void Group_A(Size_Remap& r) {
  // In each pair the slot to fill comes first and the slot it is filled from second.
  r.Take({{0, 2}, {1, 3}, {3, 1}});
  r.T(2) = r.I(28) - HK(1);
}
// Part 1 rising or falling: the same, stood on its side.
void Group_B(Size_Remap& r) {
  r.Take({{0, 3}, {1, 2}, {2, 1}});
  // The shortened leg lands in slot 3 here, not in slot 2 as in Group_A, because width and height
  // change places when the piece stands.
  r.T(3) = r.I(28) - HK(1);
}
// Part 2: the leg S2 less its set-back, towards end 3.
void Group_C(Size_Remap& r) {
  // Callers read slot 0 again after this call, to compare widths or to build a radius, so they
  // need the set-back to be off already.
  r.T(0) = r.I(29) - HK(2);
  r.Take({{2, 4}, {3, 5}});
  r.Restate({1});
}
// A straight part 1.
void Group_D(Size_Remap& r) {
  // Here the shortened leg is the near end, slot 0, whereas Group_A and Group_B put it at the far
  // end.
  r.T(0) = r.I(28) - HK(1);
  r.Restate({1, 2, 3});
}
// An angled part 1 below 90°: its straight lengths C5 and C6 corrected for the set-back.
void Group_E(Size_Remap& r) {
  r.T(0) = r.I(28) - HK(1);
  r.Zero({8, 9});
  // The set-back lengthens C5 and shortens C6: with set-back 2 at 60°, C5 50 becomes 51.155 and C6
  // 100 becomes 97.691.
  r.T(35) = r.I(35) + RT(HK(1), r.I(38));
  r.T(36) = r.I(36) - RS(HK(1), r.I(38));
  r.Restate({1, 2, 3, 16, 17, 31, 32, 38});
}
// An angled part 1 at exactly 90°, developed as an elbow; a radius of exactly 1 is a sharp corner.
void Group_F(Size_Remap& r) {
  const bool sharp = r.T(16) == 1;
  r.Take({{0, 2}, {1, 3}, {3, 1}, {8, 31}, {9, 32}});
  r.T(2) = r.I(28) - HK(1);
  // Slots 31 and 32 serve as the sources of 8 and 9 above; as an elbow the piece carries no angle
  // and no C5 or C6, so those slots are cleared too.
  r.Zero({31, 32, 35, 36, 38});
  if (sharp) {
    r.Zero({16, 28, 29});
  } else {
    r.Restate({16});
  }
  r.Restate({17});
}

// The angled part 1 of ２又_R-C, ２又_KR-KR, ２又_KR-S and ３又; above 90° nothing changes.
void Angled_Part1(Size_Remap& r, bool offsets) {
  // Only an angle of exactly 90 becomes an elbow; 89.9 still goes through Group_E. Above 90 the
  // return also skips the top and bottom offsets.
  if (r.I(38) < 90) {
    Group_E(r);
  } else if (r.I(38) == 90) {
    Group_F(r);
  } else {
    return;
  }
  if (offsets) r.Offsets(r.Top_Offset(0), r.Bottom_Offset(0));
}

// The angled part 2 of ２又_KR-KR and ３又, whose leg is slot `leg` and second straight slot `c`.
void Angled_Part2(Size_Remap& r, int leg, int c) {
  if (r.I(39) < 90) {
    r.T(0) = r.I(leg) - HK(2);
    // The second leg has its radii in 18 and 19, its lengths in 33 and 34 and its angle in 39.
    // They move to the slots where Group_E leaves those of part 1.
    r.Take({{2, 4}, {3, 5}, {16, 18}, {17, 19}, {31, 33}, {32, 34}, {38, 39}});
    r.Zero({8, 9});
    r.T(35) = r.I(37) + RT(HK(2), r.I(39));
    r.T(36) = r.I(c) - RS(HK(2), r.I(39));
    r.Restate({1});
  } else if (r.I(39) == 90) {
    // The sharp-corner test looks at slot 18, the second leg's own radius, since slot 16 belongs
    // to the first leg.
    const bool sharp = r.T(18) == 1;
    r.Take({{0, 4}, {1, 5}, {3, 1}, {8, 33}, {9, 34}, {17, 19}});
    r.T(2) = r.I(leg) - HK(2);
    r.Zero({31, 32, 35, 36, 38});
    if (sharp) {
      r.Zero({16, 28, 29});
    } else {
      r.T(16) = r.I(18);
    }
  } else {
    return;
  }
  r.Offsets(r.Top_Offset(1), r.Bottom_Offset(1));
}

// Offsets F3 (slot 10) and F4 (slot 11) of a centred branch leg, the set-back added on the side the leg
// is offset to.
void Centre_Offsets_Left(Size_Remap& r) {
  // F3 decides first: with set-back 3, F3 -20 and F4 0 give 23 and 0, while F3 0 and F4 15 give 0
  // and 18. Callers handle the case of both being 0 themselves, because there the left side puts
  // the set-back into slot 8.
  if (std::abs(r.I(10)) > 0) {
    r.T(8) = std::abs(r.I(10)) + HK(2);
    r.T(9) = std::abs(r.I(11));
  } else {
    r.T(8) = std::abs(r.I(10));
    r.T(9) = std::abs(r.I(11)) + HK(2);
  }
}
void Centre_Offsets_Right(Size_Remap& r) {
  // The mirror of the left case, with F4 in slot 8 and F3 in slot 9: set-back 3, F3 20 and F4 0
  // give 0 and 23.
  if (std::abs(r.I(10)) > 0) {
    r.T(8) = std::abs(r.I(11));
    r.T(9) = std::abs(r.I(10)) + HK(2);
  } else {
    r.T(8) = std::abs(r.I(11)) + HK(2);
    r.T(9) = std::abs(r.I(10));
  }
}

}  // namespace

void Tenkai_Branch_Remap_RR(Size_Remap& r) {
  const int part = r.part;
  if (part != 1 && part != 2) return;
  // Lying needs no left or right, but a standing branch without one returns with nothing changed.
  if (!Lying() && !(Standing() && (Left() || Right()))) return;
  const auto part1_lying = [&] {
    Group_A(r);
    r.Offsets(r.Top_Offset(0), r.Bottom_Offset(0));
    r.Restate({8, 9, 16, 17});
  };
  const auto part2_lying = [&] {
    r.Take({{0, 4}, {1, 5}, {3, 1}, {8, 10}, {9, 11}, {16, 18}, {17, 19}});
    r.T(2) = r.I(29) - HK(2);
    r.Offsets(r.Top_Offset(1), r.Bottom_Offset(1));
  };
  // When the branch stands, only one leg is laid out standing: part 2 on the left, part 1 on the
  // right. The other leg uses the lying layout.
  if (Lying()) {
    if (part == 1) part1_lying(); else part2_lying();
  } else if (Left()) {
    if (part == 1) {
      part1_lying();
    } else {
      r.Take({{0, 5}, {1, 4}, {2, 1}, {8, 10}, {9, 11}, {16, 18}, {17, 19}});
      r.T(3) = r.I(29) - HK(2);
      // The top offset comes straight from the widths: leg 300, slot 4 200 and set-back 2 give
      // -98, with the bottom offset 0.
      r.Offsets(-(r.I(29) - r.I(4) - HK(2)), 0);
    }
  } else {
    if (part == 1) {
      Group_B(r);
      r.Offsets(-(r.I(28) - r.I(2) - HK(1)), 0);
      r.Restate({8, 9, 16, 17});
    } else {
      part2_lying();
    }
  }
  // A radius of exactly 1 is a sharp corner: no straight lengths.
  if (r.T(16) == 1) r.Zero({28, 29});
}

void Tenkai_Branch_Remap_RS(Size_Remap& r) {
  const int part = r.part;
  if (Fure_Kind == "芯ﾌﾚ") {
    // Lying without left or right stops here for both parts. Standing without them goes on, but
    // part 1 then gets no new top and bottom offsets.
    if (Lying() && !Left() && !Right()) return;
    if (part == 1) {
      if (Lying()) {
        Group_A(r);
        r.Zero({28, 29, 31, 32});
        r.Offsets(r.Top_Offset(0), r.Bottom_Offset(0));
        r.Restate({8, 9, 16, 17});
      } else if (Standing()) {
        Group_B(r);
        r.Zero({28, 29, 31, 32});
        r.Restate({8, 9, 16, 17});
        if (Left() || Right()) r.Offsets(r.I(2) - r.I(28) + HK(1), 0);
      }
      return;
    }
    if (part != 2 || !(Lying() || Standing())) return;
    Group_C(r);
    const bool both_zero = r.I(10) == 0 && r.I(11) == 0;
    if (both_zero) {
      // On the left the set-back goes to slot 8 lying or standing; on the right lying keeps the slots'
      // order and standing swaps them.
      if (Left()) {
        // Both offsets are 0 in this block, so the left gives the set-back and 0, and either right
        // branch gives 0 and the set-back.
        r.T(8) = std::abs(r.I(10)) + HK(2);
        r.T(9) = std::abs(r.I(11));
      } else if (Right() && Lying()) {
        r.T(8) = std::abs(r.I(10));
        r.T(9) = std::abs(r.I(11)) + HK(2);
      } else if (Right()) {
        r.T(8) = std::abs(r.I(11));
        r.T(9) = std::abs(r.I(10)) + HK(2);
      }
      r.Zero({28, 29});
      r.Restate({12});
    } else if (Lying() && Left()) {
      Centre_Offsets_Left(r);
      // Mata_A2 and Mata_A3 hold what an earlier part handed back. On the left they fill slots 16
      // and 31, on the right 18 and 33, so the handed-back side follows the side of the leg.
      r.T(16) = Mata_A2;
      r.Take({{17, 19}, {18, 20}, {19, 21}, {33, 31}, {34, 32}});
      r.T(31) = Mata_A3;
      r.Restate({32});
    } else if (Lying()) {
      Centre_Offsets_Right(r);
      r.Take({{16, 20}, {17, 21}, {34, 32}});
      r.T(18) = Mata_A2;
      r.T(33) = Mata_A3;
      r.Restate({19, 31, 32});
    } else if (Left()) {
      Centre_Offsets_Left(r);
      r.Take({{16, 18}, {17, 19}, {18, 20}, {19, 21}, {32, 35}, {33, 31}, {34, 32}});
      r.T(31) = Mata_A3;
    } else if (Right()) {
      Centre_Offsets_Right(r);
      r.Take({{16, 20}, {17, 21}, {34, 35}});
      r.T(33) = Mata_A3;
      r.Restate({18, 19, 31, 32});
    }
    // A standing part 2 with neither left nor right also arrives here, having had only its ends
    // and leg remapped.
    r.Offsets(r.Top_Offset(1), r.Bottom_Offset(1));
  } else if (Fure_Kind == "外ﾌﾚ") {
    if (Lying()) {
      if (part == 1) {
        Group_A(r);
        r.Zero({28, 29, 31, 32});
        r.Offsets(r.Top_Offset(0), r.Bottom_Offset(0));
        r.Restate({8, 9, 16, 17});
      } else if (part == 2) {
        Group_C(r);
        r.T(8) = std::abs(r.I(11));
        r.T(9) = std::abs(r.I(10)) - HK(2);
        r.T(16) = r.I(20);
        // The second radius of each pair is the first plus the width at that end, with slot 0
        // already shortened: radius 100, leg 300 and set-back 2 give 398.
        r.T(17) = r.I(20) + r.T(0);
        r.T(18) = r.I(19);
        r.T(19) = r.I(19) + r.I(4);
        r.Take({{28, 31}, {29, 32}});
        r.Offsets(r.Top_Offset(1), r.Bottom_Offset(1));
      }
    } else if (Standing()) {
      if (part == 1) {
        Group_B(r);
        r.Zero({28, 29, 31, 32});
        const bool up = Muki_Tate == "立上げ";
        // Left rising and right falling carry the width difference in the bottom offset, the other
        // two in the top offset with its sign turned: leg 300, slot 2 200 and set-back 2 give 98
        // below or -98 above.
        if ((Left() && up) || (Right() && !up)) {
          r.Offsets(0, r.I(28) - r.I(2) - HK(1));
        } else if (Left() || Right()) {
          r.Offsets(r.I(2) - r.I(28) + HK(1), 0);
        }
      } else if (part == 2) {
        Group_C(r);
        r.T(8) = std::abs(r.I(11));
        r.T(9) = std::abs(r.I(10)) - HK(2);
        r.Take({{16, 20}, {17, 18}, {18, 19}, {19, 21}, {28, 31}, {29, 32}});
        r.Offsets(r.Top_Offset(1), r.Bottom_Offset(1));
      }
    }
  } else if (Fure_Kind == "内ﾌﾚ") {
    // The orientation is not consulted for this kind, so part 1 takes the Group_A layout even when
    // the branch stands.
    if (part == 1) {
      Group_A(r);
      r.Zero({28, 29, 31, 32});
      r.Offsets(r.Top_Offset(0), r.Bottom_Offset(0));
      r.Restate({8, 9, 16, 17});
    } else if (part == 2) {
      Group_C(r);
      r.T(8) = std::abs(r.I(10)) + HK(2);
      r.T(9) = std::abs(r.I(11));
      r.T(16) = Mata_A2;
      r.Take({{17, 20}, {18, 21}, {29, 32}});
      r.T(28) = Mata_A3;
      r.Restate({19});
      r.Offsets(r.Top_Offset(1), r.Bottom_Offset(1));
    }
  }
}

void Tenkai_Branch_Remap_SS(Size_Remap& r) {
  const int part = r.part;
  if (part == 1) {
    Group_D(r);
    // The set-back moves the offset towards 0 from either side: with set-back 2, 20 becomes 18 and
    // -20 becomes -18. An offset of 0 takes the second case and becomes 2.
    r.T(9) = r.I(9) > 0 ? r.I(9) - HK(1) : r.I(9) + HK(1);
    r.Take({{28, 31}, {29, 32}});
    r.Restate({8, 12, 16, 17, 18, 19});
    r.Offsets(r.Top_Offset(0), r.Bottom_Offset(0));
    return;
  }
  if (part != 2) return;
  if (Fure_Kind == "芯ﾌﾚ") {
    Group_C(r);
    if (r.I(10) == 0 && r.I(11) == 0) {
      if (Left()) {
        r.T(8) = r.I(10) + HK(2);
        r.T(9) = r.I(11);
      } else if (Right()) {
        r.T(8) = r.I(11);
        r.T(9) = r.I(10) + HK(2);
      }
      r.Zero({28, 29});
      r.T(12) = r.I(13);
      r.Offsets(r.Top_Offset(1), r.Bottom_Offset(1));
      return;
    }
    r.T(12) = r.I(13);
    if (Left()) {
      Centre_Offsets_Left(r);
      r.T(16) = Mata_A2;
      r.Take({{17, 21}, {18, 22}, {19, 23}, {32, 34}});
      r.Restate({31, 33, 34});
    } else if (Right()) {
      Centre_Offsets_Right(r);
      r.Take({{16, 22}, {17, 23}, {19, 21}, {31, 33}, {32, 34}, {33, 31}});
      r.T(18) = Mata_A2;
      r.Restate({34});
    } else {
      // Without left or right the part keeps its new ends, leg and slot 12 but gets no top and
      // bottom offsets; the zero-offset case above does write them.
      return;
    }
    r.Offsets(r.Top_Offset(1), r.Bottom_Offset(1));
  } else if (Fure_Kind == "内ﾌﾚ") {
    Group_C(r);
    r.T(8) = std::abs(r.I(10)) + HK(2);
    r.T(9) = std::abs(r.I(11));
    r.T(16) = Mata_A2;
    r.Take({{12, 13}, {17, 22}, {18, 23}, {19, 21}, {28, 33}, {29, 34}});
    r.Offsets(r.Top_Offset(1), r.Bottom_Offset(1));
  } else if (Fure_Kind == "外ﾌﾚ") {
    Group_C(r);
    r.T(8) = std::abs(r.I(11));
    r.T(9) = std::abs(r.I(10)) - HK(2);
    r.Take({{12, 13}, {16, 22}, {17, 20}, {18, 21}, {19, 23}, {28, 33}, {29, 34}});
    r.Offsets(r.Top_Offset(1), r.Bottom_Offset(1));
  }
}

void Tenkai_Branch_Remap_SC(Size_Remap& r) {
  const int part = r.part;
  if (part == 1) {
    Group_D(r);
    r.T(9) = r.I(9) - HK(1);
    r.Take({{28, 31}, {29, 32}});
    r.Restate({8, 12, 16, 17, 18, 19});
    r.Offsets(r.Top_Offset(0), r.Bottom_Offset(0));
    return;
  }
  if (part != 2) return;
  Group_C(r);
  r.Take({{12, 13}, {28, 33}, {29, 34}});
  r.Offsets(r.Top_Offset(1), r.Bottom_Offset(1));
  // F3 and F4 shift the leg's two sides the same way (F4 = F3 + W3 - S2): the hopper takes one of them
  // turned, so that its offsets add up to its widths' difference. An inlet as wide as the outlet, less
  // its collar HK2, widens as a wider outlet does.
  const double s2 = r.I(29), w3 = r.I(4);
  if (Left()) {
    // With S2 300, W3 200, set-back 2, F3 50 and F4 -50, the left gives 48 and 50, together 98,
    // which is 298 less 200. With S2 and W3 both 200 and F3 and F4 both 10, it gives -8 and 10,
    // together 2, which is 200 less 198.
    if (s2 > w3) {
      r.T(8) = r.I(10) - HK(2);
      r.T(9) = -r.I(11);
    } else {
      r.T(8) = -(r.I(10) - HK(2));
      r.T(9) = r.I(11);
    }
  } else if (Right()) {
    if (s2 > w3) {
      r.T(8) = -r.I(11);
      r.T(9) = r.I(10) - HK(2);
    } else {
      r.T(8) = r.I(11);
      r.T(9) = -(r.I(10) - HK(2));
    }
  }
}

void Tenkai_Branch_Remap_CC(Size_Remap& r) {
  const int part = r.part;
  if (part == 1) {
    Group_D(r);
    r.Restate({12});
    r.Take({{28, 31}, {29, 32}});
    // The leg is compared after its set-back: S1 201 less 2 is 199, so against 200 it counts as
    // the narrower end. The branch decides which of the two offsets changes sign.
    if (r.T(0) >= r.I(2)) {
      r.T(9) = -(r.I(10) + HK(1));
      r.Restate({8});
    } else {
      r.T(8) = -r.I(8);
      r.T(9) = r.I(10) + HK(1);
    }
  } else if (part == 2) {
    Group_C(r);
    r.Take({{12, 13}, {28, 33}, {29, 34}});
    r.Offsets(r.Top_Offset(1), r.Bottom_Offset(1));
    // Group_C must have run, as this too compares the shortened leg: S2 201 with set-back 2
    // against 200 is narrower, not wider.
    if (r.T(0) > r.I(4)) {
      r.T(8) = r.I(11) - HK(2);
      r.T(9) = -r.I(9);
    } else if (r.T(0) == r.I(4)) {
      r.T(8) = r.I(11) + HK(2);
      r.T(9) = -r.I(9);
    } else {
      r.T(8) = HK(2) - r.I(11);
      r.Restate({9});
    }
  }
}

void Tenkai_Branch_Remap_RC(Size_Remap& r) {
  const int part = r.part;
  if (part == 1) {
    Angled_Part1(r, true);
  } else if (part == 2) {
    Group_C(r);
    r.Restate({12});
    r.Take({{28, 33}, {29, 34}});
    r.Offsets(r.Top_Offset(1), r.Bottom_Offset(1));
    // The full leg is compared here, without the set-back, and equal widths count as wide. On the
    // left, leg 300, width 200, set-back 2 and offsets 50 and -50 give 48 and 50.
    const bool wide = r.I(29) >= r.I(4);
    if (Left()) {
      if (wide) {
        r.T(8) = r.I(8) - HK(2);
        r.T(9) = -r.I(9);
      } else {
        r.T(8) = -(r.I(8) - HK(2));
        r.Restate({9});
      }
    } else if (Right()) {
      if (wide) {
        r.T(8) = -r.I(9);
        r.T(9) = r.I(8) - HK(2);
      } else {
        r.T(8) = r.I(9);
        r.T(9) = -(r.I(8) - HK(2));
      }
    }
  }
}

void Tenkai_Branch_Remap_KRKR(Size_Remap& r) {
  const int part = r.part;
  if (part == 1) {
    Angled_Part1(r, true);
  } else if (part == 2) {
    // The second leg's length is in slot 29 and its second straight length in slot 30; the
    // three-way branch keeps them in 30 and 25.
    Angled_Part2(r, 29, 30);
  }
}

void Tenkai_Branch_Remap_KRS(Size_Remap& r) {
  const int part = r.part;
  if (part == 1) {
    Angled_Part1(r, true);
    return;
  }
  if (part != 2) return;
  if (Fure_Kind == "芯ﾌﾚ") {
    Group_C(r);
    // This branch kind reads the offsets of its second leg from slots 8 and 9, not from 10 and 11
    // as R-S and S-S do.
    if (r.I(8) == 0 && r.I(9) == 0) {
      if (Left()) {
        r.T(8) = HK(2) + r.I(8);
        r.Restate({9});
      } else if (Right()) {
        r.T(8) = r.I(9);
        r.T(9) = HK(2) + r.I(8);
      }
      r.Zero({28, 29});
      r.Restate({12});
      r.Offsets(r.Top_Offset(1), r.Bottom_Offset(1));
      return;
    }
    if (Left()) {
      // The set-back joins the first offset unless that is 0, then the second: with set-back 3,
      // offsets 0 and 15 give 0 and 18 on the left. The second offset keeps its sign in this
      // block.
      if (std::abs(r.I(8)) > 0) {
        r.T(8) = std::abs(r.I(8)) + HK(2);
        r.Restate({9});
      } else {
        r.T(8) = std::abs(r.I(8));
        r.T(9) = HK(2) + r.I(9);
      }
      r.T(16) = Mata_A2;
      r.Take({{17, 19}, {18, 20}, {19, 21}, {32, 34}});
      r.T(31) = Mata_A3;
      r.Restate({33, 34});
    } else if (Right()) {
      if (std::abs(r.I(8)) > 0) {
        r.T(8) = r.I(9);
        r.T(9) = std::abs(r.I(8)) + HK(2);
      } else {
        r.T(8) = HK(2) + r.I(9);
        r.T(9) = std::abs(r.I(8));
      }
      r.Take({{16, 20}, {17, 21}, {31, 33}, {32, 34}});
      r.T(18) = Mata_A2;
      r.T(33) = Mata_A3;
      r.Restate({19, 34});
    } else {
      return;
    }
    r.Offsets(r.Top_Offset(1), r.Bottom_Offset(1));
  } else if (Fure_Kind == "内ﾌﾚ") {
    Group_C(r);
    r.T(8) = std::abs(r.I(8)) + HK(2);
    r.T(9) = std::abs(r.I(9));
    r.T(16) = Mata_A2;
    r.Take({{17, 19}, {18, 21}, {19, 20}, {29, 34}});
    r.T(28) = Mata_A3;
    r.Offsets(r.Top_Offset(1), r.Bottom_Offset(1));
  } else if (Fure_Kind == "外ﾌﾚ") {
    Group_C(r);
    r.T(8) = r.I(9);
    r.T(9) = r.I(8) - HK(2);
    r.T(16) = r.I(20);
    // Slot 0 is the leg as Group_C shortened it, so this radius already allows for the set-back.
    r.T(17) = r.I(20) + r.T(0);
    r.T(18) = r.I(19);
    r.T(19) = r.I(19) + r.I(4);
    r.Take({{28, 33}, {29, 34}});
    r.Offsets(r.Top_Offset(1), r.Bottom_Offset(1));
  }
}

void Tenkai_Branch_Remap_3(Size_Remap& r) {
  const int part = r.part;
  if (part == 1) {
    Angled_Part1(r, false);
  } else if (part == 2) {
    // Above 90° Angled_Part2 would return before writing anything, so the top and bottom offsets
    // are set here instead.
    if (r.I(39) > 90) {
      r.Offsets(r.Top_Offset(1), r.Bottom_Offset(1));
    } else {
      Angled_Part2(r, 30, 25);
    }
  } else if (part == 3) {
    const bool centre = Fure_Kind == "芯ﾌﾚ";
    const bool inner = Fure_Kind == "内ﾌﾚ";
    const bool outer = Fure_Kind == "外ﾌﾚ";
    if (!centre && !inner && !outer) return;
    // The offsets are read before this part writes them.
    const bool no_offset = r.T(8) == 0 && r.T(9) == 0;
    // The middle leg loses the whole set-back, and each of its two sides takes half. With leg 300,
    // set-back 4 and no offsets, the leg becomes 296 and both offsets 2.
    const double h = HK(3) / 2;
    r.T(0) = r.I(29) - HK(3);
    r.Take({{2, 6}, {3, 7}});
    r.Restate({1});
    if (centre && no_offset) {
      r.T(8) = h + r.I(8);
      r.T(9) = h + r.I(9);
      r.Zero({28, 29});
      r.Restate({12});
    } else if (centre) {
      r.T(8) = std::abs(r.I(8)) + h;
      r.T(9) = h + r.I(9);
      // The centred leg meets a neighbour on both sides, so it takes handed-back values for both;
      // the inner and outer kinds below take two values each.
      r.T(16) = Mata_A2;
      r.T(18) = Mata_B2;
      r.T(31) = Mata_C3;
      r.T(33) = Mata_B3;
      r.Take({{17, 21}, {19, 23}, {32, 13}, {34, 14}});
      r.Restate({12});
    } else if (inner) {
      r.T(8) = std::abs(r.I(8)) + h;
      // One side gains the half set-back and the other loses it, so the sum of the two magnitudes
      // stays the same: 30 and 50 with set-back 4 become 32 and 48.
      r.T(9) = std::abs(r.I(9)) - h;
      r.T(16) = Mata_A2;
      r.T(28) = Mata_C3;
      r.Take({{17, 22}, {18, 23}, {19, 21}, {29, 13}});
    } else {
      // The outer kind swaps the two offsets as well: with set-back 4, offsets 30 and 50 become 52
      // and 28.
      r.T(8) = h + r.I(9);
      r.T(9) = r.I(8) - h;
      r.T(16) = Mata_B2;
      r.T(28) = Mata_B3;
      r.Take({{17, 20}, {18, 21}, {19, 23}, {29, 14}});
    }
    r.Offsets(r.Top_Offset(2), r.Bottom_Offset(2));
  }
}

}  // namespace mrx6
