// The five- and six-face boxes.
#include "mrx6/checks/box/box_checks.h"

#include <cmath>
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_controls.h"
#include "mrx6/checks/fitting_checks.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/satellite_checks.h"
#include "mrx6/checks/satellite_frame.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using namespace Sym;

// The opening of the top plate stays inside the plate: its diameter within the shorter side.
void Opening_Within_Sides(double& r1) { r1 = Min_Of(Min_Of(Sumi_Size.W1, Sumi_Size.L1), r1); }

// A side entered: the opening is centred on it again.
void Box_Side(int sym, double& side, int centre_sym, double& centre) {
  // The value is taken before the read and tested after it. An entry of 0 or below, or a box
  // without an opening, leaves the centre where it was.
  const double v = Box_Value(sym);
  Sumi_Size_Read(Box_Index(sym), side);
  if (v > 0 && Sumi_Size.R1 > 0) {
    // With W1 typed as 300 and an opening present, S1 becomes 150, whatever position was typed
    // earlier.
    centre = side / 2;
    Box_Show(centre_sym, centre);
    Opening_Within_Sides(Sumi_Size.R1);
  }
}

// The centre of the opening along a side: at least half the diameter from either edge.
void Opening_Centre(int sym, double& centre, double side) {
  const double v = Box_Value(sym);
  // With R1 200 on a side of 500 the centre may lie from 100 to 400, both ends included.
  const double half = Sumi_Size.R1 / 2;
  if (v < half) {
    Msg_Value1 = half;
    Msg_Show(56);
  } else if (v <= side - half) {
    centre = v;
    return;
  } else {
    Msg_Value1 = side - half;
    Msg_Show(57);
  }
  // Both refusals end here without touching `centre`, so the held position survives while the box
  // is emptied and gets the focus back.
  Box_Clear(sym);
  Next_Size_Index = Box_Index(sym);
}

}  // namespace

// Each run handles at most one entered box, the first match in the chain; the other sizes come
// from what Sumi_Size holds from earlier runs.
void NumSet_Box() {
  Sumi_Size_Rec& s = Sumi_Size;
  if (First_Pass == vb::Text_True) {
    if (Shape_Name == "6面ﾎﾞｯｸｽ") {
      s.W1 = 400, s.H1 = 300, s.L1 = 400, s.C1 = 0;
    } else if (Shape_Name == "5面ﾎﾞｯｸｽ") {
      s.W1 = 250, s.H1 = 500, s.L1 = 250, s.C1 = 50, s.R1 = 0, s.S1 = 0, s.S2 = 0;
    }
  } else if (Entered(W1)) {
    Box_Side(W1, s.W1, S1, s.S1);
  } else if (Entered(H1)) {
    Sumi_Size_Read(Box_Index(H1), s.H1);
  } else if (Entered(L1)) {
    Box_Side(L1, s.L1, S2, s.S2);
  } else if (Entered(C1)) {
    const double v = Box_Value(C1);
    // With H1 500, a C1 of 490 is still taken and 491 is refused.
    if (v > s.H1 - 10) {
      Msg_Value1 = s.H1 - 10;
      Msg_Show(52);
      Box_Clear(C1);
      Next_Size_Index = Box_Index(C1);
    } else if (v < 0) {
      Msg_Show(45);
      Box_Clear(C1);
      Next_Size_Index = Box_Index(C1);
    } else if (!Box_Empty(C1)) {
      s.C1 = v;
    } else {
      // A box left empty keeps the held C1 and shows it again, whereas a typed 0 is stored.
      Box_Show(C1, s.C1);
    }
  } else if (Entered(R1)) {
    const double v = Box_Value(R1);
    if (v == 0) {
      // A diameter of 0 means no opening, so its centres are cleared with it.
      s.R1 = s.S1 = s.S2 = 0;
      for (int sym : {R1, S1, S2}) Box_Show(sym, 0);
    } else if (v >= 5) {
      s.R1 = v;
      // A new diameter discards typed centres: with W1 250, S1 returns to 125.
      s.S1 = s.W1 / 2;
      s.S2 = s.L1 / 2;
      Box_Show(S1, s.S1);
      Box_Show(S2, s.S2);
    } else {
      // Negative diameters land here too, as do those between 0 and 5; the held R1 stays.
      Msg_Value1 = 5;
      Msg_Show(55);
      Box_Clear(R1);
      Next_Size_Index = Box_Index(R1);
    }
  } else if (Entered(S1)) {
    Opening_Centre(S1, s.S1, s.W1);
  } else if (Entered(S2)) {
    Opening_Centre(S2, s.S2, s.L1);
  }
  // This runs after a refusal as well, so the figure is then called with the held sizes, not the
  // refused entry.
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .L1 = s.L1, .R1 = s.R1, .S1 = s.S1, .S2 = s.S2, .C1 = s.C1});
}

void Register_Box_Checks() {
  Register_Check("NumSet_Box", NumSet_Box);
  Register_Check("NumSet_Box_Kaikou", NumSet_Box_Kaikou);
  // Unlike the two checks above, this one takes the item's sizes as a parameter.
  Register_Check("NumSet_HBox_T", NumSet_HBox_T);
}

}  // namespace mrx6
