// The straight pieces: 定尺, 短管, 勾配_直管, 勾配_短管, ﾁｬﾝﾊﾞｰ.
#include "mrx6/checks/straight/straight_checks.h"

#include <cmath>
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_controls.h"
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

struct Straight_Default {
  const char* shape;
  double W1, H1, L1, UP;
};
constexpr Straight_Default kStraightDefaults[] = {
    {"定尺", 700, 300, 1740, 0},
    {"勾配_直管", 700, 300, 1740, 50},
    {"短管", 500, 300, 1000, 0},
    {"ﾁｬﾝﾊﾞｰ", 500, 300, 1000, 0},
    {"勾配_短管", 500, 300, 1000, 50},
};

// The pieces whose length is the standard straight length rather than a box of their own.
bool Standard_Length() { return Shape_Name == "定尺" || Shape_Name == "勾配_直管"; }

// The slope: at least 5 either way; 0 shows the remembered slope again.
void Read_Slope(double& up) {
  // The box is tested by its absolute value, so a slope down of -8 is taken as it stands, while a
  // typed 3 is replaced by 5 and told with message 56.
  const double v = Box_Value(UP);
  const double a = std::abs(v);
  if (a >= 5) {
    up = v;
  } else if (a > 0) {
    up = 5;
    Msg_Value1 = 5;
    Msg_Show(56);
    Box_Show(UP, 5);
  } else {
    Box_Show(UP, up);
  }
}

// For the standard-length shapes the length comes from the chosen standard size text, and the L1
// box is not read. A value of 0 puts the remembered length back in the box; a negative one clears
// the box, returns the focus to L1 and leaves l1 as it was.
void Read_Length(double& l1) {
  const double v = Standard_Length() ? vb::Val(Choku_Size_Text()) : Box_Value(L1);
  if (v > 0) {
    l1 = v;
  } else if (v == 0) {
    Box_Show(L1, l1);
  } else {
    Msg_Show(45);
    Box_Clear(L1);
    Next_Size_Index = Box_Index(L1);
  }
}

// Each condition that holds overwrites MRX_Reason, so the last one wins: a 勾配_直管 with two kinds of
// joint reports the joints, not the shape.
void Conversion_Conditions() {
  auto flag = [](const char* text) {
    MRX_NG = -1;
    MRX_Reason = text;
  };
  const bool sloped = Shape_Name == "勾配_直管" || Shape_Name == "勾配_短管";
  if (Shape_Name == "勾配_直管") flag("勾配定尺 の時 ");
  if (sloped && Setu_Name(0) != Setu_Name(1)) flag("接続①と②の種類が違う時 ");
  // Steel sizes are compared only when both ends show one.
  if (End_Steel_Size_Shown(1) && End_Steel_Size_Shown(2) && Setu_Steel_Sizes[0] != Setu_Steel_Sizes[1])
    flag("①と②の鋼材ｻｲｽﾞが違う時 ");
}

}  // namespace

// The first pass loads the defaults of the shape. A later pass reads one box at most, the first in
// the order W1, H1, UP, L1 that counts as entered; the other sizes keep their remembered values in
// Sumi_Size.
void NumSet_Tyoku() {
  Sumi_Size_Rec& s = Sumi_Size;
  if (First_Pass == vb::Text_True) {
    for (const Straight_Default& d : kStraightDefaults) {
      if (Shape_Name == d.shape) {
        s.W1 = d.W1;
        s.H1 = d.H1;
        s.L1 = d.L1;
        s.UP = d.UP;
      }
    }
  } else if (Entered(W1)) {
    Sumi_Size_Read(Box_Index(W1), s.W1);
  } else if (Entered(H1)) {
    Sumi_Size_Read(Box_Index(H1), s.H1);
  } else if (Entered(UP)) {
    Read_Slope(s.UP);
  } else if (Entered(L1)) {
    Read_Length(s.L1);
  }
  Conversion_Conditions();
  if (Figure_Ready == -1) Tyoku_L1_FGMin(s.L1);
  // 勾配_短管 also has a side sketch; its figure draws it after the main one.
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .L1 = s.L1, .UP = s.UP});
}

void Register_Straight_Checks() {
  Register_Check("NumSet_Tyoku", NumSet_Tyoku);
}

}  // namespace mrx6
