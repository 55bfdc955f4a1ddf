#include "mrx6/development/hopper/size_remap.h"

#include <cmath>

#include "mrx6/common/entry_shape_state.h"
#include "mrx6/development/core/streams.h"
#include "mrx6/development/core/size_remap.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

namespace {

// How a two-part hopper is split: not at all, at its top and bottom, at its ends, lengthwise.
enum class Split { None, Top_Bottom, Ends, Lengthwise };

// The two-part hoppers: C1 and C2 of a part whose end widens towards the split.
void Remap_Hopper(Size_Remap& r, Split kind) {
  const bool tenti = kind == Split::Top_Bottom;
  const bool tuma = kind == Split::Ends;
  const bool tate = kind == Split::Lengthwise;
  if (r.divisions == 1) {
    r.Restate({W1, H1, W2, H2, F1, F2, L1, S1, S2});
    r.Offsets(r.Top_Offset(0), r.Bottom_Offset(0));
    if (tenti) {
      r.T(C2) = 0;
      r.Restate({C1});
    } else if (tuma) {
      r.T(C1) = 0;
      r.Restate({C2});
    } else if (tate) {
      r.Restate({C1, C2});
    }
    return;
  }
  if (r.divisions != 2) return;
  const int part = r.part;
  if (part == 1) {
    r.Take({{W2, W3}, {H2, H3}, {F1, R1}, {F2, R2}});
    r.T(L1) = std::floor(r.I(L1) / 2);
    r.T(S2) = 0;
    r.Offsets(r.I(R3), r.I(R4));
    r.Restate({W1, H1, S1});
  } else if (part == 2) {
    r.Take({{W1, W3}, {H1, H3}});
    r.T(F1) = r.I(F1) - r.I(R1);
    r.T(F2) = r.I(F2) - r.I(R2);
    r.T(L1) = r.I(L1) - std::floor(r.I(L1) / 2);
    r.T(S1) = 0;
    r.Offsets(r.Top_Offset(0) - r.I(R3), r.Bottom_Offset(0) - r.I(R4));
    r.Restate({W2, H2, S2});
  } else {
    return;
  }
  // Part 1 widens when its end 1 is at least as wide as the split; part 2 when it is narrower.
  const bool widening = part == 1 ? r.T(W1) >= r.T(W2) : r.T(W1) < r.T(W2);
  const double c6 = part == 1 ? r.I(C2) - r.I(R3) : r.I(R3) + r.I(C2);
  if (tenti) {
    if (widening) {
      r.T(C1) = r.I(C1) + r.I(R1);
    } else {
      r.Restate({C1});
    }
    r.T(C2) = 0;
  } else if (tuma) {
    r.T(C1) = 0;
    if (widening) {
      r.T(C2) = c6;
    } else {
      r.Restate({C2});
    }
  } else if (tate) {
    if (widening) {
      r.T(C1) = r.I(C1) + r.I(R1);
      r.T(C2) = c6;
    } else {
      r.Restate({C1, C2});
    }
  }
}

}  // namespace

void Hopper_Remap(Size_Remap& r) { Remap_Hopper(r, Split::None); }
void Hopper_Top_Bottom_Remap(Size_Remap& r) { Remap_Hopper(r, Split::Top_Bottom); }
void Hopper_Ends_Remap(Size_Remap& r) { Remap_Hopper(r, Split::Ends); }
void Hopper_Lengthwise_Remap(Size_Remap& r) { Remap_Hopper(r, Split::Lengthwise); }

// The round-cornered hopper without offsets takes none.
void Hopper_R_Remap(Size_Remap& r) {
  if (r.I(F1) != 0 || r.I(F2) != 0) return;
  r.Zero({S1, S2});
  r.Offsets(r.Top_Offset(0), r.Bottom_Offset(0));
  r.Restate({W1, H1, W2, H2, F1, F2, L1});
}

// The louvre chamber offsets its end 2 by S2.
void Garari_Chamber_Remap(Size_Remap& r) {
  r.Restate({W1, H1, W2, H2, L1, S1});
  r.T(S2) = 0;
  r.Offsets(r.Top_Offset(0), r.Bottom_Offset(0));
  const double d = r.I(W1) - (r.I(S2) + r.I(W2));
  if (r.I(W1) >= r.I(W2)) {
    r.T(F1) = d;
    r.T(F2) = r.I(S2);
  } else {
    r.T(F1) = -d;
    r.T(F2) = -r.I(S2);
  }
}

}  // namespace mrx6
