#include "mrx6/development/hopper/size_remap.h"

#include <cmath>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/size_remap.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace remap;
using namespace Sym;

namespace {

// How a two-part hopper is split: not at all, at its top and bottom, at its ends, lengthwise.
enum class Split { None, Top_Bottom, Ends, Lengthwise };

// The two-part hoppers: C1 and C2 of a part whose end widens towards the split.
void Remap_Hopper(Split kind) {
  const bool tenti = kind == Split::Top_Bottom;
  const bool tuma = kind == Split::Ends;
  const bool tate = kind == Split::Lengthwise;
  if (Bunkatu_Su[0] == 1) {
    Restate({W1, H1, W2, H2, F1, F2, L1, S1, S2});
    Offsets(Top_Offset(0), Bottom_Offset(0));
    if (tenti) {
      T(C2) = 0;
      Restate({C1});
    } else if (tuma) {
      T(C1) = 0;
      Restate({C2});
    } else if (tate) {
      Restate({C1, C2});
    }
    return;
  }
  if (Bunkatu_Su[0] != 2) return;
  const int part = Remap_Part();
  if (part == 1) {
    Take({{W2, W3}, {H2, H3}, {F1, R1}, {F2, R2}});
    T(L1) = std::floor(I(L1) / 2);
    T(S2) = 0;
    Offsets(I(R3), I(R4));
    Restate({W1, H1, S1});
  } else if (part == 2) {
    Take({{W1, W3}, {H1, H3}});
    T(F1) = I(F1) - I(R1);
    T(F2) = I(F2) - I(R2);
    T(L1) = I(L1) - std::floor(I(L1) / 2);
    T(S1) = 0;
    Offsets(Top_Offset(0) - I(R3), Bottom_Offset(0) - I(R4));
    Restate({W2, H2, S2});
  } else {
    return;
  }
  // Part 1 widens when its end 1 is at least as wide as the split; part 2 when it is narrower.
  const bool widening = part == 1 ? T(W1) >= T(W2) : T(W1) < T(W2);
  const double c6 = part == 1 ? I(C2) - I(R3) : I(R3) + I(C2);
  if (tenti) {
    if (widening) {
      T(C1) = I(C1) + I(R1);
    } else {
      Restate({C1});
    }
    T(C2) = 0;
  } else if (tuma) {
    T(C1) = 0;
    if (widening) {
      T(C2) = c6;
    } else {
      Restate({C2});
    }
  } else if (tate) {
    if (widening) {
      T(C1) = I(C1) + I(R1);
      T(C2) = c6;
    } else {
      Restate({C1, C2});
    }
  }
}

}  // namespace

void Hopper_Remap() { Remap_Hopper(Split::None); }
void Hopper_Top_Bottom_Remap() { Remap_Hopper(Split::Top_Bottom); }
void Hopper_Ends_Remap() { Remap_Hopper(Split::Ends); }
void Hopper_Lengthwise_Remap() { Remap_Hopper(Split::Lengthwise); }

// The round-cornered hopper without offsets takes none.
void Hopper_R_Remap() {
  if (I(F1) != 0 || I(F2) != 0) return;
  Zero({S1, S2});
  Offsets(Top_Offset(0), Bottom_Offset(0));
  Restate({W1, H1, W2, H2, F1, F2, L1});
}

// The louvre chamber offsets its end 2 by S2.
void Garari_Chamber_Remap() {
  Restate({W1, H1, W2, H2, L1, S1});
  T(S2) = 0;
  Offsets(Top_Offset(0), Bottom_Offset(0));
  const double d = I(W1) - (I(S2) + I(W2));
  if (I(W1) >= I(W2)) {
    T(F1) = d;
    T(F2) = I(S2);
  } else {
    T(F1) = -d;
    T(F2) = -I(S2);
  }
}

}  // namespace mrx6
