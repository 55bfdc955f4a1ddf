// The louvre chamber (ｶﾞﾗﾘﾁｬﾝﾊﾞｰ): its sizes are kept in the remembered block Sumi_Size from pass to pass;
// a later pass reads only the box just entered and then derives the sizes that follow from it.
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
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace louvre_chamber_check {

using namespace Sym;


}  // namespace louvre_chamber_check

namespace louvre_chamber_check {

bool Tee_One_Of(const std::string& kind, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names)
    if (kind == name) return true;
  return false;
}

// What the joint of end 1 takes off the chamber's length: the flange of an FG joint (its steel size),
// 18 for 共板, 38 for the 共板 kinds with a flange, nothing for the others.
int16_t Garari_Allowance() {
  const std::string& kind = Setu_Name(0);
  if (Tee_One_Of(kind, {Stored_FG, Stored_In_FG, Stored_Com_FG, Stored_Don_FG, Stored_KD_FG}))
    return vb::CInt(vb::Val(vb::Right(End_Steel_Size(1), 2)));
  if (kind == Stored_TFD) return 18;
  if (Tee_One_Of(kind, {Stored_TFD_FG, Stored_Don_TFD, Stored_KD_TFD})) return 38;
  return 0;
}

// A louvre length the chamber cannot hold: one longer than L1, or one filling L1 while the heights differ,
// which leaves the height no sloped part to change over and the wrap plate no edge to close on.
bool Louvre_Unheld(const Sumi_Size_Rec& s, double v) { return v > s.L1 || (v == s.L1 && s.H1 != s.H2); }

void Garari_L1_Least(double least) {
  Msg_Text1 = "L1";
  Msg_Value1 = least;
  Msg_Show(47);
  Sumi_Size.L1 = least;
  Box_Show(L1, least);
  Next_Size_Index = Box_Index(L1);
}

}  // namespace louvre_chamber_check

void NumSet_Garari() {
  using namespace louvre_chamber_check;
  Sumi_Size_Rec& s = Sumi_Size;
  if (First_Pass_Run()) {
    s.W1 = 500, s.H1 = 500, s.W2 = 300, s.H2 = 300, s.L1 = 350, s.S1 = 50, s.S2 = 200, s.C1 = 0;
  }
  const double least = Garari_Allowance() + 10;
  if (!First_Pass_Run()) {
    if (Entered(W1)) {
      Sumi_Size_Read(Box_Index(W1), s.W1);
      if (Box_Empty(W2)) {
        s.W2 = s.W1 - 50;
        s.S1 = 50, s.S2 = 50;
      }
    } else if (Entered(W2)) {
      Sumi_Size_Read(Box_Index(W2), s.W2);
      if (s.W1 != s.W2) {
        Box_Show(S1, s.S1);
        s.S2 = s.W1 - s.W2;
        Box_Show(S2, s.S2);
      } else {
        s.S1 = s.S2 = 0;
        Box_Show(S1, 0);
        Box_Show(S2, 0);
      }
    } else if (Entered(H1)) {
      Sumi_Size_Read(Box_Index(H1), s.H1);
      if (Box_Empty(H2)) s.H2 = s.H1;
    } else if (Entered(H2)) {
      Sumi_Size_Read(Box_Index(H2), s.H2);
    } else if (Entered(L1)) {
      const double v = Box_Value(L1);
      if (v >= least) {
        s.L1 = v;
      } else if (v == 0) {
        Box_Show(L1, s.L1);
      } else {
        Garari_L1_Least(least);
      }
      // A short chamber has no room for the louvre's upper length.
      if (s.L1 < 100) {
        s.S1 = 0;
        Box_Show(S1, 0);
      }
    } else if (Entered(S1)) {
      const double v = Box_Value(S1);
      // The louvre's upper length stands inside the chamber: one it cannot hold is refused as a size
      // below 50 is.
      if (v >= 50 && !Louvre_Unheld(s, v)) {
        s.S1 = v;
      } else if (v == 0) {
        s.S1 = 0;
      } else {
        Refuse_Empty(S1, 45);
      }
    } else if (Entered(S2)) {
      s.S2 = Box_Value(S2);
    } else if (Entered(C1)) {
      const double v = Box_Value(C1);
      if (v > 0) {
        s.C1 = v;
      } else if (v == 0) {
        Box_Show(C1, s.C1);
      } else {
        Msg_Show(45);
        Box_Show(C1, s.C1);
        Next_Size_Index = Box_Index(C1);
      }
    }
    // A length or a height typed after the louvre can leave it unheld: it drops to 0 as on a short chamber.
    if (s.S1 > 0 && Louvre_Unheld(s, s.S1)) {
      s.S1 = 0;
      Box_Show(S1, 0);
    }
    // A joint of end 1 changed since L1 was taken: the next entry holds L1 to it again.
    if (s.L1 < least) {
      Garari_L1_Least(least);
      s.S1 = s.S2 = 0;
      Box_Show(S1, 0);
      Box_Show(S2, 0);
    }
  }
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .L1 = s.L1, .S1 = s.S1, .S2 = s.S2,
                           .C1 = s.C1});
}

}  // namespace mrx6
