#include "mrx6/development/core/size_remap.h"

#include <cmath>
#include <string>
#include <string_view>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/shape_family.h"
#include "mrx6/development/core/arm_remap.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/sketch/arc_division.h"
#include "mrx6/sketch/tenchi_offsets.h"

namespace mrx6 {

using namespace remap;

namespace {

double Remap_Top(int i) { return Tenchi_Top[static_cast<std::size_t>(i)]; }
double Remap_Bot(int i) { return Tenchi_Bottom[static_cast<std::size_t>(i)]; }
int Remap_Part() { return Part_Count[1]; }

// Straight ducts lose the flange margins of both ends; end 2 takes the size of end 1.
void Remap_Straight() {
  T(12) = T(12) - FG_Siro[1].FG_W - FG_Siro[2].FG_W;
  T(2) = T(0);
  T(3) = T(1);
}

// Every elbow of the table is first turned end for end.
void Elbow_Turn() { Take({{0, 2}, {1, 3}, {2, 0}, {3, 1}, {8, 9}, {9, 8}}); }
void Elbow_Offsets_Negated() { Offsets(-Remap_Top(0), -Remap_Bot(0)); }

void Remap_Elbow() {
  if (Bunkatu_Su[0] == 1) {
    Elbow_Turn();
    Elbow_Offsets_Negated();
    Restate({16, 17});
    return;
  }
  // A divided elbow: the arc division writes the slots of the current piece. A count or piece beyond
  // what the division handles has no piece to write and keeps the block.
  const int n = Part_Count[0];
  const int k = Part_Count[1];
  if (n < 2 || n > 5 || k < 1 || k > n) return;
  Arc_Div_Calc(static_cast<double>(Part_Count[0]), static_cast<double>(Part_Count[1]));
}

// The two-part hoppers: the slots 31 and 32 of a part whose end widens towards the split.
void Remap_Hopper(Size_Remap kind) {
  const bool tenti = kind == Size_Remap::Hopper_Top_Bottom;
  const bool tuma = kind == Size_Remap::Hopper_Ends;
  const bool tate = kind == Size_Remap::Hopper_Lengthwise;
  if (Bunkatu_Su[0] == 1) {
    Restate({0, 1, 2, 3, 8, 9, 12, 28, 29});
    Offsets(Remap_Top(0), Remap_Bot(0));
    if (tenti) {
      T(32) = 0;
      Restate({31});
    } else if (tuma) {
      T(31) = 0;
      Restate({32});
    } else if (tate) {
      Restate({31, 32});
    }
    return;
  }
  if (Bunkatu_Su[0] != 2) return;
  const int part = Remap_Part();
  if (part == 1) {
    Take({{2, 4}, {3, 5}, {8, 16}, {9, 17}});
    T(12) = std::floor(I(12) / 2);
    T(29) = 0;
    Offsets(I(18), I(19));
    Restate({0, 1, 28});
  } else if (part == 2) {
    Take({{0, 4}, {1, 5}});
    T(8) = I(8) - I(16);
    T(9) = I(9) - I(17);
    T(12) = I(12) - std::floor(I(12) / 2);
    T(28) = 0;
    Offsets(Remap_Top(0) - I(18), Remap_Bot(0) - I(19));
    Restate({2, 3, 29});
  } else {
    return;
  }
  // Part 1 widens when its end 1 is at least as wide as the split; part 2 when it is narrower.
  const bool widening = part == 1 ? T(0) >= T(2) : T(0) < T(2);
  const double c6 = part == 1 ? I(32) - I(18) : I(18) + I(32);
  if (tenti) {
    if (widening) {
      T(31) = I(31) + I(16);
    } else {
      Restate({31});
    }
    T(32) = 0;
  } else if (tuma) {
    T(31) = 0;
    if (widening) {
      T(32) = c6;
    } else {
      Restate({32});
    }
  } else if (tate) {
    if (widening) {
      T(31) = I(31) + I(16);
      T(32) = c6;
    } else {
      Restate({31, 32});
    }
  }
}

void Remap_Hopper_R() {
  if (I(8) != 0 || I(9) != 0) return;
  Zero({28, 29});
  Offsets(Remap_Top(0), Remap_Bot(0));
  Restate({0, 1, 2, 3, 8, 9, 12});
}

void Remap_Garari_Chamber() {
  Restate({0, 1, 2, 3, 12, 28});
  T(29) = 0;
  Offsets(Remap_Top(0), Remap_Bot(0));
  const double d = I(0) - (I(29) + I(2));
  if (I(0) >= I(2)) {
    T(8) = d;
    T(9) = I(29);
  } else {
    T(8) = -d;
    T(9) = -I(29);
  }
}

void Remap_Variable_Elbow() {
  const int part = Remap_Part();
  if (part == 1) {
    Take({{2, 4}, {3, 5}, {31, 41}, {32, 42}, {35, 45}, {36, 46}, {38, 39}});
    T(9) = 0;
    Restate({0, 1, 8, 16});
  } else if (part == 2) {
    Take({{0, 4}, {1, 5}, {31, 43}, {32, 44}, {35, 47}, {36, 48}, {38, 39}});
    T(8) = 0;
    Restate({2, 3, 9, 16});
  } else {
    return;
  }
  Offsets(Remap_Top(0) / 2, Remap_Bot(0) / 2);
  // R2 entered as a positive value gives each part its own radius; 0 means none; a negative entry keeps
  // the slot as it is.
  if (I(17) > 0) {
    T(17) = part == 1 ? I(18) : I(19);
  } else if (I(17) == 0) {
    T(17) = 0;
  }
}

void Remap_S_Split2() {
  switch (Remap_Part()) {
    case 1:
      Take({{2, 4}, {3, 5}, {8, 28}, {17, 18}, {31, 20}, {32, 21}, {35, 22}, {36, 23}, {38, 41}});
      T(9) = 0;
      Offsets(-Remap_Top(1), -Remap_Bot(1));
      Restate({0, 1, 16});
      break;
    case 2:
      Take({{0, 4}, {1, 5}, {9, 29}, {16, 17}, {17, 19}, {31, 24}, {32, 25}, {35, 26}, {36, 27}, {38, 42}});
      T(8) = 0;
      Offsets(-Remap_Top(2), -Remap_Bot(2));
      Restate({2, 3});
      break;
    default:
      break;
  }
}

void Remap_S_Split3() {
  switch (Remap_Part()) {
    case 1:
      Take({{2, 4}, {3, 5}, {17, 18}, {31, 20}, {32, 21}, {35, 24}, {36, 25}, {38, 41}});
      Zero({8, 9});
      Offsets(-Remap_Top(1), -Remap_Bot(1));
      Restate({0, 1, 16});
      break;
    case 2: {
      // The middle piece is offset on both sides by half the difference of the widths W3 and W4.
      const double off = std::abs((I(4) - I(6)) / 2);
      Take({{0, 4}, {1, 5}, {2, 6}, {3, 7}, {12, 13}});
      T(8) = off;
      T(9) = off;
      Zero({28, 29});
      Offsets(-Remap_Top(2), -Remap_Bot(2));
      break;
    }
    case 3:
      Take({{0, 6}, {1, 7}, {16, 17}, {17, 19}, {31, 22}, {32, 23}, {35, 26}, {36, 27}, {38, 42}});
      Zero({8, 9});
      Offsets(-Remap_Top(3), -Remap_Bot(3));
      Restate({2, 3});
      break;
    default:
      break;
  }
}

// ﾊﾘﾏｷ_分割: an elbow, a U-shaped middle part and an elbow. An end elbow of exactly 90° is taken as
// a square bend; its radius of exactly 1 marks a sharp corner and turns the ends.
void Remap_Harimaki_Split() {
  switch (Remap_Part()) {
    case 1:
      if (I(38) != 90) {
        Take({{0, 1}, {1, 0}, {2, 4}, {3, 0}, {8, 28}, {17, 20}, {35, 41}, {36, 42}});
        T(9) = 0;
        Offsets(0, 0);
        Restate({16, 31, 32, 38});
      } else {
        if (I(16) != 1) {
          Take({{0, 1}, {2, 4}});
          Restate({16});
        } else {
          Take({{0, 4}, {2, 1}});
          T(16) = 0;
        }
        Take({{1, 0}, {3, 0}, {8, 31}, {9, 32}, {17, 20}});
        Zero({28, 29, 31, 32});
        Offsets(0, 0);
        Restate({38});
      }
      break;
    case 2:
      Take({{1, 4}, {3, 6}, {12, 13}, {16, 17}, {17, 21}, {19, 22}, {23, 46}, {31, 33}, {32, 34}, {33, 35},
            {34, 36}, {35, 43}, {36, 44}, {37, 45}});
      Zero({8, 9});
      Restate({0, 5, 18, 38, 39});
      break;
    case 3:
      if (I(39) != 90) {
        Take({{0, 6}, {1, 0}, {2, 3}, {3, 0}, {9, 29}, {16, 19}, {17, 23}, {31, 30}, {32, 37}, {35, 48},
              {36, 47}, {38, 39}});
        T(8) = 0;
      } else {
        Take({{0, 3}, {1, 0}, {2, 6}, {3, 0}, {8, 30}, {9, 37}, {16, 19}, {17, 23}, {38, 39}});
        Zero({28, 29, 31, 32});
        if (I(19) == 1) T(16) = 0;
      }
      T(52) = 0;  // slot 53 keeps its value
      break;
    default:
      break;
  }
}

}  // namespace

void Tenkai_Size_Remap() {
  using R = Size_Remap;
  const R remap = Family_Rows_Of(Shape_Name).size_remap;
  switch (remap) {
    case R::Straight:
      Remap_Straight();
      return;
    case R::Elbow:
      Remap_Elbow();
      return;
    case R::Inner_Taper_Elbow:
      Elbow_Turn();
      Take({{28, 29}, {29, 28}});
      Elbow_Offsets_Negated();
      Restate({17});
      return;
    case R::Outer_Taper_Elbow:
      Elbow_Turn();
      Take({{31, 32}, {32, 31}});
      Elbow_Offsets_Negated();
      Restate({16});
      return;
    case R::Both_Taper_Elbow:
      Elbow_Turn();
      Take({{28, 29}, {29, 28}, {31, 32}, {32, 31}});
      Offsets(Remap_Top(0), Remap_Bot(0));  // this one keeps the sign
      return;
    case R::Silencer_Elbow:
      Elbow_Turn();
      Take({{12, 13}, {13, 12}});
      return;
    case R::Silencer_Taper_Elbow:
      Elbow_Turn();
      Take({{12, 13}, {13, 12}, {31, 32}, {32, 31}});
      return;
    case R::Hopper:
    case R::Hopper_Top_Bottom:
    case R::Hopper_Ends:
    case R::Hopper_Lengthwise:
      Remap_Hopper(remap);
      return;
    case R::Closing_Plate:
      Take({{0, 1}, {12, 0}});
      return;
    case R::Hopper_R:
      Remap_Hopper_R();
      return;
    case R::Garari_Chamber:
      Remap_Garari_Chamber();
      return;
    case R::Garari_Box:
      Restate({0, 1, 2, 3, 8, 9, 10, 11, 12, 28, 29, 31, 32});
      Offsets(Remap_Top(0), Remap_Bot(0));
      return;
    case R::Variable_Elbow:
      Remap_Variable_Elbow();
      return;
    case R::S_Split2:
      Remap_S_Split2();
      return;
    case R::S_Split3:
      Remap_S_Split3();
      return;
    case R::Harimaki_Split:
      Remap_Harimaki_Split();
      return;
    case R::Sloped_Elbow:
      Elbow_Turn();
      Elbow_Offsets_Negated();
      Restate({16, 17, 40});
      return;
    case R::Box:
      Take({{2, 0}, {13, 12}});
      return;
    case R::BL6_Split:
      Restate({0, 1, 2, 3, 8, 9, 10, 11, 12, 13, 16, 17, 18, 31});
      return;
    case R::None:
      return;
    default:
      Tenkai_Branch_Remap(remap);  // the branch legs
      return;
  }
}

}  // namespace mrx6
