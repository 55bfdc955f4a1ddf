// The T- and mountain-shaped deformed boxes: their sizes are kept in the remembered block Sumi_Size from
// pass to pass; a later pass reads only the box just entered and then derives the sizes that follow from it.
#include <string>
#include <string_view>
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

namespace deformed_box_checks {

using namespace Sym;


}  // namespace deformed_box_checks

namespace deformed_box_checks {

// The side offsets of the T-shaped box pair up across the width: F1 with F3, F2 with F4.
struct HBox_Pair {
  int sym, partner;
  double Sumi_Size_Rec::*field;
  double Sumi_Size_Rec::*partner_field;
  const char* partner_name;
};
constexpr HBox_Pair HBox_Pairs[] = {
    {F1, F3, &Sumi_Size_Rec::F1, &Sumi_Size_Rec::F3, "F3"},
    {F2, F4, &Sumi_Size_Rec::F2, &Sumi_Size_Rec::F4, "F4"},
    {F3, F1, &Sumi_Size_Rec::F3, &Sumi_Size_Rec::F1, "F1"},
    {F4, F2, &Sumi_Size_Rec::F4, &Sumi_Size_Rec::F2, "F2"},
};

void Zero_Refused(int sym, const char* name, int16_t message) {
  Msg_Text1 = name;
  Msg_Show(message);
  Next_Size_Index = Box_Index(sym);
}

// Each offset of the T box keeps 30 of the width for its partner, so a pair summing to W1 has both within
// 30 … W1 − 30, which a width below 60 cannot hold.
constexpr double kPartnerLeast = 30;
constexpr double kLeastTeeWidth = 2 * kPartnerLeast;

// "<name>を<least>以上にしてください。": the box is emptied and keeps the focus.
void Below_Refused(int sym, std::string_view name, double least) {
  Msg_Text1 = name;
  Msg_Value1 = least;
  Refuse_Empty(sym, 47);
}

// A width typed after the offsets leaves them as they stood, and one past the new W1 − 30 was then refused
// when typed back. Such an offset follows the width: it completes its partner to W1 where the partner
// still holds 30 … W1 − 30, else both take the middle of the width.
void Offsets_Follow_Width(Sumi_Size_Rec& s) {
  const double most = s.W1 - kPartnerLeast;
  for (int i = 0; i < 2; ++i) {
    const HBox_Pair& p = HBox_Pairs[i];
    double& first = s.*p.field;
    double& second = s.*p.partner_field;
    if (first <= most && second <= most) continue;
    if (first > most && second >= kPartnerLeast && second <= most) {
      first = s.W1 - second;
    } else if (second > most && first >= kPartnerLeast && first <= most) {
      second = s.W1 - first;
    } else {
      first = second = s.W1 / 2;
    }
    Box_Show(p.sym, first);
    Box_Show(p.partner, second);
  }
}

}  // namespace deformed_box_checks

void NumSet_HBox_T(Item_Size& sizes) {
  using namespace deformed_box_checks;
  Sumi_Size_Rec& s = Sumi_Size;
  const bool tee = Shape_Name == "変形ﾎﾞｯｸｽ_T";
  if (First_Pass_Run()) {
    s.W1 = 600, s.H1 = 500, s.L1 = 750;
    s.C1 = s.C2 = s.C3 = 250;
    s.F1 = s.F2 = 300;
    if (tee) s.F3 = s.F4 = 300;
  } else if (Entered(W1)) {
    if (tee && Silent_Check == 0 && Box_Value(W1) > 0 && Box_Value(W1) < kLeastTeeWidth) {
      Below_Refused(W1, "W1", kLeastTeeWidth);
    } else {
      Sumi_Size_Read(Box_Index(W1), s.W1);
    }
    if (Box_Value(F1) == 0) s.F1 = s.F2 = s.W1 / 2;
    if (tee && Silent_Check == 0) Offsets_Follow_Width(s);
  } else if (Entered(H1)) {
    Sumi_Size_Read(Box_Index(H1), s.H1);
  } else if (Entered(C1)) {
    Sumi_Size_Read(Box_Index(C1), s.C1);
  } else if (Entered(C2)) {
    Sumi_Size_Read(Box_Index(C2), s.C2);
  } else if (Entered(C3)) {
    Sumi_Size_Read(Box_Index(C3), s.C3);
  } else if (tee) {
    for (const HBox_Pair& p : HBox_Pairs) {
      if (!Entered(p.sym)) continue;
      const double v = Box_Value(p.sym);
      if (v > s.W1 - kPartnerLeast) {
        Msg_Text1 = p.partner_name;
        Msg_Text2 = "W1";
        Refuse_Empty(p.sym, 48);
      } else if (v > 0 && v < kPartnerLeast) {
        // Its partner, completed to W1, would be past W1 − 30 and refused when typed back.
        Below_Refused(p.sym, Size_Symbol_Name(p.sym), kPartnerLeast);
      } else {
        Sumi_Size_Read(Box_Index(p.sym), s.*p.field);
      }
      break;
    }
  }
  s.L1 = s.C2 + s.C1 + s.C3;
  if (!First_Pass_Run() && Silent_Check == 0) {
    // The length is the sum of the three lengths; it has no box of its own to change it in.
    if (Entered(L1) && Box_Value(L1) != s.L1) {
      Msg_Text1 = "L1";
      Msg_Show(49);
      Box_Show(L1, s.L1);
    }
    if (tee && s.C1 == 0) Zero_Refused(C1, "C1", 50);
    if (s.C2 == 0) Zero_Refused(C2, "C2", 50);
    if (s.C3 == 0) Zero_Refused(C3, "C3", 50);
    if (!(s.F1 > 0)) {
      Zero_Refused(F1, "F1", 51);
      Input_F->Size[Size_Index].Text = vb::CStr(Figure_Item(sizes)[Sym::F1]);
    }
    if (Entered(F1) && s.F1 >= s.W1) {
      Msg_Value1 = s.W1 - 50;
      Msg_Show(52);
      s.F1 = s.W1 - 50;
      Box_Show(F1, s.F1);
      Next_Size_Index = Box_Index(F1);
    }
    if (s.F2 == 0) Zero_Refused(F2, "F2", 50);
    if (Entered(F2) && tee && s.F2 >= s.W1) {
      Msg_Value1 = s.W1 - 50;
      Msg_Show(52);
      s.F2 = s.W1 - 50;
      Box_Show(F2, s.F2);
      Next_Size_Index = Box_Index(F2);
    }
  }
  if (tee && !First_Pass_Run()) {
    for (const HBox_Pair& p : HBox_Pairs) {
      if (!Entered(p.sym)) continue;
      s.*p.partner_field = s.W1 - s.*p.field;
      Box_Show(p.partner, s.*p.partner_field);
      break;
    }
  }
  Sumi_Size_Set(sizes);
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .F1 = s.F1, .F2 = s.F2, .L1 = s.L1, .C1 = s.C1, .C2 = s.C2,
                           .C3 = s.C3});
  // The MRX conversion takes no mountain with both outer lengths.
  if (!tee && Silent_Check == 0 && s.C1 > 0 && s.C3 > 0) {
    MRX_Reason = "山形";
    MRX_NG = -1;
  }
}

}  // namespace mrx6
