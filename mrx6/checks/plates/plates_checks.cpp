// The flat plates: the closing plates and the cut plates.
#include "mrx6/checks/plates/plates_checks.h"

#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/satellite_checks.h"
#include "mrx6/checks/satellite_frame.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using namespace Sym;

// Takes over the one size box just entered for a closing or cut plate and then has the figure
// drawn. NumSet_KiriIta sets the starting sizes on the first pass and otherwise sends a width,
// height or R1 straight to its field, and a corner through Read_Corner. That one compares it with
// what the neighbouring corners leave of the side, so the fields in Sumi_Size must be current
// before a corner is read. This state is shared, and the shape name decides which fields count.
void Read_Plate(int sym, double& field) { Sumi_Size_Read(Box_Index(sym), field); }
void Read_Plate0(int sym, double& field) { Sumi_Size_Read0(Box_Index(sym), field); }

// The corners of 切板_角角 keep a gap of 10 between neighbours; 切板_角直 and 切板_角R none.
double Corner_Gap() { return Shape_Name == "切板_角角" ? 10 : 0; }

// 切板_角R has one value per corner, C1 to C4, each bounded by two sides. The other cut shapes have
// two values per corner, and each shares a single side with one neighbour: C1 with R8, C2 with C3,
// C4 with C5, C6 with C7.
bool Round_Corners() { return Shape_Name == "切板_角R"; }

// The largest value the corner `sym` may take with the other corners of its sides as they stand.
double Corner_Bound(int sym) {
  const Sumi_Size_Rec& s = Sumi_Size;
  const double k = Corner_Gap();
  const bool r = Round_Corners();
  switch (sym) {
    case C1:
      // With C2 empty the value is about to go to the other corners too, so two of them must fit
      // on the shorter side: 600 by 400 gives 400 / 2 = 200, less the gap of 10 on 切板_角角, so 190.
      if (Box_Empty(C2)) return Min_Of(s.W1, s.H1) / 2 - k;
      return (r ? Min_Of(s.W1 - s.C2, s.H1 - s.C4) : s.H1 - s.R8) - k;
    case C2: return (r ? Min_Of(s.W1 - s.C1, s.H1 - s.C3) : s.W1 - s.C3) - k;
    case C3: return (r ? Min_Of(s.W1 - s.C4, s.H1 - s.C2) : s.W1 - s.C2) - k;
    case C4: return (r ? Min_Of(s.W1 - s.C3, s.H1 - s.C1) : s.H1 - s.C5) - k;
    case C5: return s.H1 - s.C4 - k;
    case C6: return s.W1 - s.C7 - k;
    case C7: return s.W1 - s.C6 - k;
    default: return s.H1 - s.C1 - k;  // R8
  }
}

double& Corner_Field(int sym) {
  Sumi_Size_Rec& s = Sumi_Size;
  switch (sym) {
    case C1: return s.C1;
    case C2: return s.C2;
    case C3: return s.C3;
    case C4: return s.C4;
    case C5: return s.C5;
    case C6: return s.C6;
    case C7: return s.C7;
    default: return s.R8;
  }
}

void Read_Corner(int sym) {
  double& x = Corner_Field(sym);
  if (sym == C1 && Shape_Name == "切板_丸") {
    Read_Plate(C1, x);
    return;
  }
  const double bound = Corner_Bound(sym);
  // A value over the bound is reported together with that bound and leaves before the read, so it
  // is not spread to the other corners.
  if (Box_Value(sym) > bound) {
    Sumi_Size_Error(Box_Index(sym), bound, 2);
    return;
  }
  Read_Plate0(sym, x);
  // The first corner entered fills the rest.
  if (sym == C1 && Box_Empty(C2)) {
    const int last = Round_Corners() ? C4 : R8;
    for (int c : {C2, C3, C4, C5, C6, C7, R8}) {
      Corner_Field(c) = x;
      Box_Show(c, x);
      if (c == last) break;
    }
  }
}

}  // namespace

void NumSet_KiriIta(Item_Size& sizes) {
  Sumi_Size_Rec& s = Sumi_Size;
  const std::string& shape = Shape_Name;
  // The first pass sets sizes without reading a box; later passes handle one entered box per call,
  // the first that matches in this order.
  if (First_Pass == vb::Text_True) {
    if (shape == "閉止板共板") {
      s.W1 = 600, s.H1 = 600, s.C1 = 20, s.C2 = 20, s.R1 = 0;
    } else if (shape == "閉止板FG" || shape == "切板_角") {
      s.W1 = 600, s.H1 = 600, s.C1 = 0, s.C2 = 0, s.R1 = 0;
    } else if (shape == "切板_丸") {
      s.W1 = 0, s.L1 = 0, s.C1 = 0, s.C2 = 0, s.R1 = 600;
    } else if (shape == "切板_角角" || shape == "切板_角直") {
      s.W1 = 600, s.H1 = 600;
      s.C1 = s.C2 = s.C3 = s.C4 = s.C5 = s.C6 = s.C7 = s.R8 = 20;
    } else if (shape == "切板_角R") {
      s.W1 = 600, s.H1 = 600;
      s.C1 = s.C2 = s.C3 = s.C4 = 20;
    }
  } else if (Entered(W1)) {
    Read_Plate(W1, s.W1);
  } else if (Entered(H1)) {
    Read_Plate(H1, s.H1);
  } else if (Entered(R1)) {
    Read_Plate(R1, s.R1);
  } else {
    for (int c : {C1, C2, C3, C4, C5, C6, C7, R8}) {
      if (Entered(c)) {
        Read_Corner(c);
        break;
      }
    }
  }
  if (shape == "閉止板共板") {
    Call_Figure(shape, {.W1 = s.W1, .H1 = s.H1, .C1 = s.C1, .C2 = s.C2});
  } else if (shape == "閉止板FG" || shape == "切板_角") {
    Call_Figure(shape, {.W1 = s.W1, .H1 = s.H1});
  } else if (shape == "切板_丸") {
    Call_Figure(shape, {.R1 = s.R1});
  } else {
    Sumi_Size_Set(sizes);
    Call_Figure(shape, {.W1 = s.W1, .H1 = s.H1, .R8 = s.R8, .C1 = s.C1, .C2 = s.C2, .C3 = s.C3, .C4 = s.C4,
                        .C5 = s.C5, .C6 = s.C6, .C7 = s.C7});
  }
}

void Reset_Satellite_Checks_State() { BL6Bun_PrevCount = 0; }

void Register_Plates_Checks() {
  Register_Check("NumSet_KiriIta", NumSet_KiriIta);
}

}  // namespace mrx6
