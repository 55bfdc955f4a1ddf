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

using namespace remap;

namespace {

double HK(int end) { return Hikae_Leg[static_cast<std::size_t>(end)]; }
double Branch_Top(int i) { return Tenchi_Top[static_cast<std::size_t>(i)]; }
double Branch_Bot(int i) { return Tenchi_Bottom[static_cast<std::size_t>(i)]; }
int Branch_Part() { return Part_Count[1]; }
bool Lying() { return Muki_Tate == "横"; }
bool Standing() { return Muki_Tate == "立上げ" || Muki_Tate == "立下げ"; }
bool Left() { return Muki_LR == "左"; }
bool Right() { return Muki_LR == "右"; }
// A length corrected for the set-back x at an angle a: x / tan a and x / sin a to 3 decimals.
double RT(double x, double a) { return Round_Off(Div_Tan(x, a), -3); }
double RS(double x, double a) { return Round_Off(Div_Sin(x, a), -3); }

// Part 1 lying: end 2 becomes end 1, the leg S1 less its set-back the far end.
void Group_A() {
  Take({{0, 2}, {1, 3}, {3, 1}});
  T(2) = I(28) - HK(1);
}
// Part 1 rising or falling: the same, stood on its side.
void Group_B() {
  Take({{0, 3}, {1, 2}, {2, 1}});
  T(3) = I(28) - HK(1);
}
// Part 2: the leg S2 less its set-back, towards end 3.
void Group_C() {
  T(0) = I(29) - HK(2);
  Take({{2, 4}, {3, 5}});
  Restate({1});
}
// A straight part 1.
void Group_D() {
  T(0) = I(28) - HK(1);
  Restate({1, 2, 3});
}
// An angled part 1 below 90°: its straight lengths C5 and C6 corrected for the set-back.
void Group_E() {
  T(0) = I(28) - HK(1);
  Zero({8, 9});
  T(35) = I(35) + RT(HK(1), I(38));
  T(36) = I(36) - RS(HK(1), I(38));
  Restate({1, 2, 3, 16, 17, 31, 32, 38});
}
// An angled part 1 at exactly 90°, developed as an elbow; a radius of exactly 1 is a sharp corner.
void Group_F() {
  const bool sharp = T(16) == 1;
  Take({{0, 2}, {1, 3}, {3, 1}, {8, 31}, {9, 32}});
  T(2) = I(28) - HK(1);
  Zero({31, 32, 35, 36, 38});
  if (sharp) {
    Zero({16, 28, 29});
  } else {
    Restate({16});
  }
  Restate({17});
}

// The angled part 1 of ２又_R-C, ２又_KR-KR, ２又_KR-S and ３又; above 90° nothing changes.
void Angled_Part1(bool offsets) {
  if (I(38) < 90) {
    Group_E();
  } else if (I(38) == 90) {
    Group_F();
  } else {
    return;
  }
  if (offsets) Offsets(Branch_Top(0), Branch_Bot(0));
}

// The angled part 2 of ２又_KR-KR and ３又, whose leg is slot `leg` and second straight slot `c`.
void Angled_Part2(int leg, int c) {
  if (I(39) < 90) {
    T(0) = I(leg) - HK(2);
    Take({{2, 4}, {3, 5}, {16, 18}, {17, 19}, {31, 33}, {32, 34}, {38, 39}});
    Zero({8, 9});
    T(35) = I(37) + RT(HK(2), I(39));
    T(36) = I(c) - RS(HK(2), I(39));
    Restate({1});
  } else if (I(39) == 90) {
    const bool sharp = T(18) == 1;
    Take({{0, 4}, {1, 5}, {3, 1}, {8, 33}, {9, 34}, {17, 19}});
    T(2) = I(leg) - HK(2);
    Zero({31, 32, 35, 36, 38});
    if (sharp) {
      Zero({16, 28, 29});
    } else {
      T(16) = I(18);
    }
  } else {
    return;
  }
  Offsets(Branch_Top(1), Branch_Bot(1));
}

// Offsets F3 (slot 10) and F4 (slot 11) of a centred branch leg, the set-back added on the side the leg
// is offset to.
void Centre_Offsets_Left() {
  if (std::abs(I(10)) > 0) {
    T(8) = std::abs(I(10)) + HK(2);
    T(9) = std::abs(I(11));
  } else {
    T(8) = std::abs(I(10));
    T(9) = std::abs(I(11)) + HK(2);
  }
}
void Centre_Offsets_Right() {
  if (std::abs(I(10)) > 0) {
    T(8) = std::abs(I(11));
    T(9) = std::abs(I(10)) + HK(2);
  } else {
    T(8) = std::abs(I(11)) + HK(2);
    T(9) = std::abs(I(10));
  }
}

}  // namespace

void Tenkai_Branch_Remap_RR() {
  const int part = Branch_Part();
  if (part != 1 && part != 2) return;
  if (!Lying() && !(Standing() && (Left() || Right()))) return;
  const auto part1_lying = [] {
    Group_A();
    Offsets(Branch_Top(0), Branch_Bot(0));
    Restate({8, 9, 16, 17});
  };
  const auto part2_lying = [] {
    Take({{0, 4}, {1, 5}, {3, 1}, {8, 10}, {9, 11}, {16, 18}, {17, 19}});
    T(2) = I(29) - HK(2);
    Offsets(Branch_Top(1), Branch_Bot(1));
  };
  if (Lying()) {
    if (part == 1) part1_lying(); else part2_lying();
  } else if (Left()) {
    if (part == 1) {
      part1_lying();
    } else {
      Take({{0, 5}, {1, 4}, {2, 1}, {8, 10}, {9, 11}, {16, 18}, {17, 19}});
      T(3) = I(29) - HK(2);
      Offsets(-(I(29) - I(4) - HK(2)), 0);
    }
  } else {
    if (part == 1) {
      Group_B();
      Offsets(-(I(28) - I(2) - HK(1)), 0);
      Restate({8, 9, 16, 17});
    } else {
      part2_lying();
    }
  }
  // A radius of exactly 1 is a sharp corner: no straight lengths.
  if (T(16) == 1) Zero({28, 29});
}

void Tenkai_Branch_Remap_RS() {
  const int part = Branch_Part();
  if (Fure_Kind == "芯ﾌﾚ") {
    if (Lying() && !Left() && !Right()) return;
    if (part == 1) {
      if (Lying()) {
        Group_A();
        Zero({28, 29, 31, 32});
        Offsets(Branch_Top(0), Branch_Bot(0));
        Restate({8, 9, 16, 17});
      } else if (Standing()) {
        Group_B();
        Zero({28, 29, 31, 32});
        Restate({8, 9, 16, 17});
        if (Left() || Right()) Offsets(I(2) - I(28) + HK(1), 0);
      }
      return;
    }
    if (part != 2 || !(Lying() || Standing())) return;
    Group_C();
    const bool both_zero = I(10) == 0 && I(11) == 0;
    if (both_zero) {
      // On the left the set-back goes to slot 8 lying or standing; on the right lying keeps the slots'
      // order and standing swaps them.
      if (Left()) {
        T(8) = std::abs(I(10)) + HK(2);
        T(9) = std::abs(I(11));
      } else if (Right() && Lying()) {
        T(8) = std::abs(I(10));
        T(9) = std::abs(I(11)) + HK(2);
      } else if (Right()) {
        T(8) = std::abs(I(11));
        T(9) = std::abs(I(10)) + HK(2);
      }
      Zero({28, 29});
      Restate({12});
    } else if (Lying() && Left()) {
      Centre_Offsets_Left();
      T(16) = Mata_A2;
      Take({{17, 19}, {18, 20}, {19, 21}, {33, 31}, {34, 32}});
      T(31) = Mata_A3;
      Restate({32});
    } else if (Lying()) {
      Centre_Offsets_Right();
      Take({{16, 20}, {17, 21}, {34, 32}});
      T(18) = Mata_A2;
      T(33) = Mata_A3;
      Restate({19, 31, 32});
    } else if (Left()) {
      Centre_Offsets_Left();
      Take({{16, 18}, {17, 19}, {18, 20}, {19, 21}, {32, 35}, {33, 31}, {34, 32}});
      T(31) = Mata_A3;
    } else if (Right()) {
      Centre_Offsets_Right();
      Take({{16, 20}, {17, 21}, {34, 35}});
      T(33) = Mata_A3;
      Restate({18, 19, 31, 32});
    }
    Offsets(Branch_Top(1), Branch_Bot(1));
  } else if (Fure_Kind == "外ﾌﾚ") {
    if (Lying()) {
      if (part == 1) {
        Group_A();
        Zero({28, 29, 31, 32});
        Offsets(Branch_Top(0), Branch_Bot(0));
        Restate({8, 9, 16, 17});
      } else if (part == 2) {
        Group_C();
        T(8) = std::abs(I(11));
        T(9) = std::abs(I(10)) - HK(2);
        T(16) = I(20);
        T(17) = I(20) + T(0);
        T(18) = I(19);
        T(19) = I(19) + I(4);
        Take({{28, 31}, {29, 32}});
        Offsets(Branch_Top(1), Branch_Bot(1));
      }
    } else if (Standing()) {
      if (part == 1) {
        Group_B();
        Zero({28, 29, 31, 32});
        const bool up = Muki_Tate == "立上げ";
        if ((Left() && up) || (Right() && !up)) {
          Offsets(0, I(28) - I(2) - HK(1));
        } else if (Left() || Right()) {
          Offsets(I(2) - I(28) + HK(1), 0);
        }
      } else if (part == 2) {
        Group_C();
        T(8) = std::abs(I(11));
        T(9) = std::abs(I(10)) - HK(2);
        Take({{16, 20}, {17, 18}, {18, 19}, {19, 21}, {28, 31}, {29, 32}});
        Offsets(Branch_Top(1), Branch_Bot(1));
      }
    }
  } else if (Fure_Kind == "内ﾌﾚ") {
    if (part == 1) {
      Group_A();
      Zero({28, 29, 31, 32});
      Offsets(Branch_Top(0), Branch_Bot(0));
      Restate({8, 9, 16, 17});
    } else if (part == 2) {
      Group_C();
      T(8) = std::abs(I(10)) + HK(2);
      T(9) = std::abs(I(11));
      T(16) = Mata_A2;
      Take({{17, 20}, {18, 21}, {29, 32}});
      T(28) = Mata_A3;
      Restate({19});
      Offsets(Branch_Top(1), Branch_Bot(1));
    }
  }
}

void Tenkai_Branch_Remap_SS() {
  const int part = Branch_Part();
  if (part == 1) {
    Group_D();
    T(9) = I(9) > 0 ? I(9) - HK(1) : I(9) + HK(1);
    Take({{28, 31}, {29, 32}});
    Restate({8, 12, 16, 17, 18, 19});
    Offsets(Branch_Top(0), Branch_Bot(0));
    return;
  }
  if (part != 2) return;
  if (Fure_Kind == "芯ﾌﾚ") {
    Group_C();
    if (I(10) == 0 && I(11) == 0) {
      if (Left()) {
        T(8) = I(10) + HK(2);
        T(9) = I(11);
      } else if (Right()) {
        T(8) = I(11);
        T(9) = I(10) + HK(2);
      }
      Zero({28, 29});
      T(12) = I(13);
      Offsets(Branch_Top(1), Branch_Bot(1));
      return;
    }
    T(12) = I(13);
    if (Left()) {
      Centre_Offsets_Left();
      T(16) = Mata_A2;
      Take({{17, 21}, {18, 22}, {19, 23}, {32, 34}});
      Restate({31, 33, 34});
    } else if (Right()) {
      Centre_Offsets_Right();
      Take({{16, 22}, {17, 23}, {19, 21}, {31, 33}, {32, 34}, {33, 31}});
      T(18) = Mata_A2;
      Restate({34});
    } else {
      return;
    }
    Offsets(Branch_Top(1), Branch_Bot(1));
  } else if (Fure_Kind == "内ﾌﾚ") {
    Group_C();
    T(8) = std::abs(I(10)) + HK(2);
    T(9) = std::abs(I(11));
    T(16) = Mata_A2;
    Take({{12, 13}, {17, 22}, {18, 23}, {19, 21}, {28, 33}, {29, 34}});
    Offsets(Branch_Top(1), Branch_Bot(1));
  } else if (Fure_Kind == "外ﾌﾚ") {
    Group_C();
    T(8) = std::abs(I(11));
    T(9) = std::abs(I(10)) - HK(2);
    Take({{12, 13}, {16, 22}, {17, 20}, {18, 21}, {19, 23}, {28, 33}, {29, 34}});
    Offsets(Branch_Top(1), Branch_Bot(1));
  }
}

void Tenkai_Branch_Remap_SC() {
  const int part = Branch_Part();
  if (part == 1) {
    Group_D();
    T(9) = I(9) - HK(1);
    Take({{28, 31}, {29, 32}});
    Restate({8, 12, 16, 17, 18, 19});
    Offsets(Branch_Top(0), Branch_Bot(0));
    return;
  }
  if (part != 2) return;
  Group_C();
  Take({{12, 13}, {28, 33}, {29, 34}});
  Offsets(Branch_Top(1), Branch_Bot(1));
  // F3 and F4 shift the leg's two sides the same way (F4 = F3 + W3 - S2): the hopper takes one of them
  // turned, so that its offsets add up to its widths' difference. An inlet as wide as the outlet, less
  // its collar HK2, widens as a wider outlet does.
  const double s2 = I(29), w3 = I(4);
  if (Left()) {
    if (s2 > w3) {
      T(8) = I(10) - HK(2);
      T(9) = -I(11);
    } else {
      T(8) = -(I(10) - HK(2));
      T(9) = I(11);
    }
  } else if (Right()) {
    if (s2 > w3) {
      T(8) = -I(11);
      T(9) = I(10) - HK(2);
    } else {
      T(8) = I(11);
      T(9) = -(I(10) - HK(2));
    }
  }
}

void Tenkai_Branch_Remap_CC() {
  const int part = Branch_Part();
  if (part == 1) {
    Group_D();
    Restate({12});
    Take({{28, 31}, {29, 32}});
    if (T(0) >= I(2)) {
      T(9) = -(I(10) + HK(1));
      Restate({8});
    } else {
      T(8) = -I(8);
      T(9) = I(10) + HK(1);
    }
  } else if (part == 2) {
    Group_C();
    Take({{12, 13}, {28, 33}, {29, 34}});
    Offsets(Branch_Top(1), Branch_Bot(1));
    if (T(0) > I(4)) {
      T(8) = I(11) - HK(2);
      T(9) = -I(9);
    } else if (T(0) == I(4)) {
      T(8) = I(11) + HK(2);
      T(9) = -I(9);
    } else {
      T(8) = HK(2) - I(11);
      Restate({9});
    }
  }
}

void Tenkai_Branch_Remap_RC() {
  const int part = Branch_Part();
  if (part == 1) {
    Angled_Part1(true);
  } else if (part == 2) {
    Group_C();
    Restate({12});
    Take({{28, 33}, {29, 34}});
    Offsets(Branch_Top(1), Branch_Bot(1));
    const bool wide = I(29) >= I(4);
    if (Left()) {
      if (wide) {
        T(8) = I(8) - HK(2);
        T(9) = -I(9);
      } else {
        T(8) = -(I(8) - HK(2));
        Restate({9});
      }
    } else if (Right()) {
      if (wide) {
        T(8) = -I(9);
        T(9) = I(8) - HK(2);
      } else {
        T(8) = I(9);
        T(9) = -(I(8) - HK(2));
      }
    }
  }
}

void Tenkai_Branch_Remap_KRKR() {
  const int part = Branch_Part();
  if (part == 1) {
    Angled_Part1(true);
  } else if (part == 2) {
    Angled_Part2(29, 30);
  }
}

void Tenkai_Branch_Remap_KRS() {
  const int part = Branch_Part();
  if (part == 1) {
    Angled_Part1(true);
    return;
  }
  if (part != 2) return;
  if (Fure_Kind == "芯ﾌﾚ") {
    Group_C();
    if (I(8) == 0 && I(9) == 0) {
      if (Left()) {
        T(8) = HK(2) + I(8);
        Restate({9});
      } else if (Right()) {
        T(8) = I(9);
        T(9) = HK(2) + I(8);
      }
      Zero({28, 29});
      Restate({12});
      Offsets(Branch_Top(1), Branch_Bot(1));
      return;
    }
    if (Left()) {
      if (std::abs(I(8)) > 0) {
        T(8) = std::abs(I(8)) + HK(2);
        Restate({9});
      } else {
        T(8) = std::abs(I(8));
        T(9) = HK(2) + I(9);
      }
      T(16) = Mata_A2;
      Take({{17, 19}, {18, 20}, {19, 21}, {32, 34}});
      T(31) = Mata_A3;
      Restate({33, 34});
    } else if (Right()) {
      if (std::abs(I(8)) > 0) {
        T(8) = I(9);
        T(9) = std::abs(I(8)) + HK(2);
      } else {
        T(8) = HK(2) + I(9);
        T(9) = std::abs(I(8));
      }
      Take({{16, 20}, {17, 21}, {31, 33}, {32, 34}});
      T(18) = Mata_A2;
      T(33) = Mata_A3;
      Restate({19, 34});
    } else {
      return;
    }
    Offsets(Branch_Top(1), Branch_Bot(1));
  } else if (Fure_Kind == "内ﾌﾚ") {
    Group_C();
    T(8) = std::abs(I(8)) + HK(2);
    T(9) = std::abs(I(9));
    T(16) = Mata_A2;
    Take({{17, 19}, {18, 21}, {19, 20}, {29, 34}});
    T(28) = Mata_A3;
    Offsets(Branch_Top(1), Branch_Bot(1));
  } else if (Fure_Kind == "外ﾌﾚ") {
    Group_C();
    T(8) = I(9);
    T(9) = I(8) - HK(2);
    T(16) = I(20);
    T(17) = I(20) + T(0);
    T(18) = I(19);
    T(19) = I(19) + I(4);
    Take({{28, 33}, {29, 34}});
    Offsets(Branch_Top(1), Branch_Bot(1));
  }
}

void Tenkai_Branch_Remap_3() {
  const int part = Branch_Part();
  if (part == 1) {
    Angled_Part1(false);
  } else if (part == 2) {
    if (I(39) > 90) {
      Offsets(Branch_Top(1), Branch_Bot(1));
    } else {
      Angled_Part2(30, 25);
    }
  } else if (part == 3) {
    const bool centre = Fure_Kind == "芯ﾌﾚ";
    const bool inner = Fure_Kind == "内ﾌﾚ";
    const bool outer = Fure_Kind == "外ﾌﾚ";
    if (!centre && !inner && !outer) return;
    // The offsets are read before this part writes them.
    const bool no_offset = T(8) == 0 && T(9) == 0;
    const double h = HK(3) / 2;
    T(0) = I(29) - HK(3);
    Take({{2, 6}, {3, 7}});
    Restate({1});
    if (centre && no_offset) {
      T(8) = h + I(8);
      T(9) = h + I(9);
      Zero({28, 29});
      Restate({12});
    } else if (centre) {
      T(8) = std::abs(I(8)) + h;
      T(9) = h + I(9);
      T(16) = Mata_A2;
      T(18) = Mata_B2;
      T(31) = Mata_C3;
      T(33) = Mata_B3;
      Take({{17, 21}, {19, 23}, {32, 13}, {34, 14}});
      Restate({12});
    } else if (inner) {
      T(8) = std::abs(I(8)) + h;
      T(9) = std::abs(I(9)) - h;
      T(16) = Mata_A2;
      T(28) = Mata_C3;
      Take({{17, 22}, {18, 23}, {19, 21}, {29, 13}});
    } else {
      T(8) = h + I(9);
      T(9) = I(8) - h;
      T(16) = Mata_B2;
      T(28) = Mata_B3;
      Take({{17, 20}, {18, 21}, {19, 23}, {29, 14}});
    }
    Offsets(Branch_Top(2), Branch_Bot(2));
  }
}

}  // namespace mrx6
