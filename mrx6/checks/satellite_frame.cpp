#include "mrx6/checks/satellite_frame.h"

#include <cmath>
#include <string>

#include "mrx6/checks/check_controls.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

vb::TextBox& Box_At(int16_t index) { return Input_F->Size[index]; }

int16_t Index_Of(double box_index) { return vb::CInt(box_index); }

// The reading shared by both forms; `zero_taken` decides what a text reading as 0 does.
void Read(double box_index, double& field, bool zero_taken) {
  const int16_t index = Index_Of(box_index);
  vb::TextBox& box = Box_At(index);
  const std::string text = box.Text;
  const double v = vb::Val(text);
  if (v > 0) {
    field = v;
  } else if (v < 0) {
    Msg_Show(45);
    box.Text = "";
    Next_Size_Index = index;
  } else if (zero_taken && !text.empty()) {
    field = 0;
  } else {
    box.Text = vb::CStr(field);
  }
}

bool One_Of(const std::string& kind, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names)
    if (kind == name) return true;
  return false;
}

}  // namespace

void Sumi_Size_Read(double box_index, double& field) { Read(box_index, field, false); }

void Sumi_Size_Read0(double box_index, double& field) { Read(box_index, field, true); }

void Kuti_MinLen_Set(std::vector<int16_t>& min_len, int16_t last_end) {
  for (int16_t i = 0; i <= last_end && static_cast<std::size_t>(i) < min_len.size(); ++i) {
    int16_t& m = min_len[static_cast<std::size_t>(i)];
    const std::string& kind = Setu_Name(i);
    if (One_Of(kind, {Stored_FG, Stored_In_FG, Stored_Com_FG, Stored_Don_FG, Stored_KD_FG})) {
      // The flange of an FG end is named by its steel size, "L-40" for a 40 mm angle.
      m = vb::CInt(vb::Val(vb::Right(End_Steel_Size(i + 1), 2)));
    } else if (kind == Stored_TFD) {
      m = 18;
    } else if (One_Of(kind, {Stored_TFD_FG, Stored_Don_TFD, Stored_KD_TFD})) {
      m = 38;
    }
    m = static_cast<int16_t>(m + 12);
    // The development takes the joint's own straight off the length beside the end (the straight its
    // settings give the joint, at least its flange margin): a length shorter than that leaves the plate
    // an edge of negative length, and it does not close. An inserted joint (差込S, 差込W) has a straight
    // of its own and gets only the 12 above.
    const double straight = std::ceil(End_Joint_Straight(i + 1));
    if (straight > m && straight < 32767) m = static_cast<int16_t>(straight);
  }
}

void Tyoku_L1_FGMin(double& l1) {
  double m = FG_Siro[1].FG_W + FG_Siro[2].FG_W;
  // The wrap plate of a ｸﾞﾙ巻き end runs its seams along the body the flanges leave: a length no longer
  // than the flanges leaves those seams no length, and the plate missed its start by its corner cuts. The
  // least is the next whole millimetre past the flanges.
  if (End_Joint_Is(Stored_Close)) m = std::floor(m) + 1;
  if (l1 < m) {
    Sumi_Size_Error(Size_Map[Sym::L1], m, 1);
    l1 = m;
  }
}

void Sumi_Size_Error(int16_t box_index, double bound, int16_t mode) {
  vb::TextBox& box = Box_At(box_index);
  switch (mode) {
    case 0:
      Msg_Show(45);
      box.Text = "";
      break;
    case 1:
    case 2:
      Msg_Value1 = bound;
      Msg_Show(mode == 1 ? 56 : 57);
      box.Text = vb::CStr(bound);
      break;
    default:
      break;
  }
  Next_Size_Index = box_index;
}

double BL6Bun_Middle(double l1, double c1, double c2, int16_t n) {
  if (n <= 2) return 0;
  // Rounded up, as a whole number: the middle pieces share what the end pieces leave.
  return vb::Int((l1 - c1 - c2) / (n - 2) + 0.999999999999);
}

void BL6Bun_C_Calc() {
  Sumi_Size_Rec& s = Sumi_Size;
  const int16_t n = Bunkatu_Su[0];
  const double share = vb::Int(s.L1 / n);
  s.C1 = Max_Of(s.F2 + 50, share);
  s.C2 = Max_Of(s.L1 - s.L2 - s.F2 + 50, share);
  s.C3 = BL6Bun_Middle(s.L1, s.C1, s.C2, n);
  Box_At(Size_Map[Sym::C1]).Text = vb::CStr(s.C1);
  Box_At(Size_Map[Sym::C2]).Text = vb::CStr(s.C2);
  Tenkai_Bunkatu_Su = n;
}

}  // namespace mrx6
