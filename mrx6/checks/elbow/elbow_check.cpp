#include "mrx6/checks/elbow/elbow_check.h"

#include <cmath>
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_controls.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/check_options.h"
#include "mrx6/checks/elbow/work.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/elbow/silencer_elbow_check.h"
#include "mrx6/checks/elbow/taper_elbow_check.h"
#include "mrx6/checks/elbow/variable_elbow/variable_elbow_check.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using namespace Sym;

constexpr int kError = vb::vbOKOnly + vb::vbExclamation;

constexpr Work_Default kDefaults[] = {
    {W1, 350}, {H1, 200}, {W2, 350}, {H2, 200}, {F1, 175}, {F2, 175}, {R1, 175}, {R2, 525}, {UP, 0},
};

// A straight part still below the flange minimum after its row (its box was not the one entered, or a
// width set it): raised to the minimum and refused.
void Straight_Minimum(int sym, double& f, double m) {
  if (f < m && Silent_Check == 0) {
    Check_MsgBox(std::string(Size_Symbol_Name(sym)) + "を" + Num_Text(m) + "以上の入力をして下さい", vb::vbOKOnly, "");
    f = m;
    Box_Show(sym, f);
    Refuse(sym);
  }
}

// The box rows of the sizes before the straight parts.
void Widths_And_Heights(bool w1_typed) {
  auto& w = Erubo_Work;
  End_Sizes(w.W1, w.H1, w.W2, w1_typed);
  // H2 follows H1 when H1 is entered; a filled H2 box also when W1 is.
  const bool follows = Box_Empty(H2) ? Entered(H1) : (Entered(W1) || Entered(H1));
  if (follows) {
    w.H2 = w.H1;
    Box_Show(H2, w.H2);
  } else if (!Box_Empty(H2)) {
    w.H2 = Box_Value(H2);
  }
}

// The radii follow the straight parts and the widths until the user types them.
void Radii(bool w1_typed) {
  auto& w = Erubo_Work;
  const double min_f = Min_Of(w.F1, w.F2);
  if (Box_Empty(R1)) {
    if (w1_typed || Entered(R1)) {
      w.R1 = min_f;
      Box_Show(R1, w.R1);
    }
  } else if (Entered(F1) || Entered(F2) || Entered(W1) || Entered(W2)) {
    w.R1 = min_f;
    Box_Show(R1, w.R1);
  } else {
    w.R1 = Box_Value(R1);
  }

  R2_Std = Min_Of(w.W1, w.W2) + w.R1;
  if (Box_Empty(R2)) {
    if (w1_typed || Entered(R2)) {
      w.R2 = R2_Std;
      Box_Show(R2, w.R2);
    }
  } else if (Entered(W1) || Entered(W2) || Entered(F1) || Entered(F2) || Entered(R1)) {
    if (w.R1 > 0) w.R2 = R2_Std;
    if (w.R1 == 0) w.R2 = Min_Of(w.W1, w.W2);
    Box_Show(R2, w.R2);
  } else if (Entered(R2)) {
    // A divided or reinforced elbow keeps the outer radius its divisions were laid out for.
    if (Bunkatu_Su[0] > 1 || Yoko_Hokyo[0] == -1) {
      if (Box_Value(R2) != w.R2) {
        Check_MsgBox("R2変更できません！\r分割or横補強ﾎﾞﾀﾝを なし にして下さい！", kError, "お知らせ");
        Box_Show(R2, w.R2);
      }
    } else {
      w.R2 = Box_Value(R2);
    }
  } else {
    w.R2 = Box_Value(R2);
  }
}

// An outer radius whose arc cuts into the inner arc (or past the inner corner), where the sides of the duct
// cross in the bend. The box takes the largest whole radius that clears.
void Outer_Radius_Clears_Inner() {
  auto& w = Erubo_Work;
  if (w.R2 <= 0 || w.W1 <= 0 || w.W2 <= 0 || w.R2 > Min_Of(w.F1 + w.W1, w.F2 + w.W2)) return;
  const double most = Outer_Radius_Clearing_Inner(Max_Of(w.R1, 0), w.W1, w.W2);
  if (w.R2 > most) Limit_Refuse(R2, w.R2, most, Bound::At_Most);
}

// The corners against the division and the reinforcement.
void Corner_Rules() {
  auto& w = Erubo_Work;
  if (w.R1 == 0 && Bunkatu_Su[0] > 1) {
    Check_MsgBox("内角時,分割出来ません！", kError);
    Division_To_First();
  }
  if (w.R2 == 0 && Bunkatu_Su[0] > 1 && Yoko_Hokyo[0] == -1) {
    Check_MsgBox("外角時,分割と横補強同時に出来ません！\rどちらかを修正して下さい！", kError);
    Input_Error = 1;
  }
  if (w.R2 == 0 && Bunkatu_Su[0] > 2) {
    Check_MsgBox("外角時,２分割までしか出来ません！\r２分割以下にして下さい！", kError);
    Input_Error = 1;
  }
  if (Bunkatu_Su[0] > 1 && w.R2 != 0 && w.R2 != R2_Std) {
    Check_MsgBox("外Ｒ指定時分割出来ません！\r分割1 無 にして下さい！", kError, "お知らせ");
    Input_Error = 1;
    // The divisions are laid out on the standard outer radius, the one radius besides the outer corner a
    // divided elbow takes: a radius typed is answered with it, so that the Enter confirming it is taken
    // (the radius held since would be refused again).
    if (Entered(R2)) {
      w.R2 = R2_Std;
      Box_Show(R2, w.R2);
      Refuse(R2);
    }
  }
}

// What keeps the item from being developed or converted; the last condition that holds names it.
void Notes_For_Dispatcher() {
  const auto& w = Erubo_Work;
  const int16_t pieces = Bunkatu_Su[0];
  if (w.R2 == 0 && pieces > 1 && w.W1 != w.W2) {
    Tenkai_NG = -1;
    Tenkai_NG_Text = "外角分割 の時 \r  W1<>W2";
  }
  if (End_Joint_Is(Stored_Close) && (Tenchi_Values[0] > 0 || w.H1 != w.H2)) {
    Tenkai_NG = -1;
    Tenkai_NG_Text = "ｸﾞﾙ巻き の時 \r  H1<>H2 or\r  天地ﾌﾚ有り";
  }
  // The inner arc (π taken as 3.14) must give each piece 100 of straight.
  if (w.R1 > 0 && w.R2 > 0 && pieces > 1 && w.R1 * 2 * 3.14 / 4 < 100.0 * pieces) {
    Tenkai_NG = -1;
    Tenkai_NG_Text = "内Ｒの直がとれません";
  }

  if (pieces > 3 && !(Tenchi_Top[0] == 0 && Tenchi_Bottom[0] == 0 && w.W1 == w.W2 && w.H1 == w.H2)) {
    MRX_NG = -1;
    MRX_Reason = "４分割数以上時\r変形又は直付エルボ";
  }
  if (pieces > 3) {
    const std::string_view word = Bunkatu_Kouhou[0] == 1 ? Stored_TFD : Bunkatu_Kouhou[0] == 2 ? Stored_FG : "";
    if (Setu_Name(0) != word || Setu_Name(1) != word) {
      MRX_NG = -1;
      MRX_Reason = "４分割数以上時\r接続工法の種類が同一じゃない";
    }
  }
  if (End_Joint_Is(Stored_Close) && w.R2 == 0) {
    MRX_NG = -1;
    MRX_Reason = "外角・ｸﾞﾙ巻き";
  }
  if (w.R2 == 0 && (End_Joint_Is(Stored_Don_TFD) || End_Joint_Is(Stored_Don_FG))) {
    MRX_NG = -1;
    MRX_Reason = "外角・ﾄﾞﾝ付き";
  }
}

}  // namespace

void NumSet_Erubo() {
  auto& w = Erubo_Work;
  if (First_Pass == vb::Text_True) Set_Work_Defaults(kDefaults);
  // The flange allowances of ends 1 and 2, to the nearest whole number (halves to even). F1 runs along
  // the leg of end 2 and so needs end 2's allowance, F2 end 1's.
  const double m1 = std::nearbyint(FG_Siro[2].FG_W) + 15;
  const double m2 = std::nearbyint(FG_Siro[1].FG_W) + 15;
  const bool w1_typed = Entered(W1) && Box_Value(W1) > 0;

  Widths_And_Heights(w1_typed);
  Leg_Straight(F1, W1, w.F1, w.W1, m1, w1_typed);
  Straight_Minimum(F1, w.F1, m1);
  Leg_Straight(F2, W2, w.F2, w.W2, m2, w1_typed);
  Straight_Minimum(F2, w.F2, m2);
  Radii(w1_typed);

  if (Silent_Check == 0) {
    Bend_Radius_Limits(w.R1, w.R2, w.F1, w.F2, w.W1, w.W2);
    Outer_Radius_Clears_Inner();
    Corner_Rules();
  }

  // The division angles are the figure's to work out; the standard outer radius is kept in R2_Max.
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .F1 = w.F1, .F2 = w.F2, .R1 = w.R1,
                           .R2 = w.R2, .Sita1 = 0, .Sita2 = 0, .UP = w.UP, .R2_Max = R2_Std});
  if (Silent_Check != 0) return;

  const int16_t n = Bunkatu_Su[0];
  Guide_Vanes_Clash(n == 2 || n == 4 || n == 6);
  if (w.R2 == 0 && w.R1 > 0 && (Tenchi_Values[0] > 0 || w.H1 != w.H2)) {
    Check_MsgBox("外角の時は落ち付できません H2ｻｲｽﾞを変更して下さい", vb::vbOKOnly, "");
    w.H2 = w.H1;
    Box_Show(H2, w.H2);
    Refuse(H2);
  }
  Notes_For_Dispatcher();
}

void Register_Elbow_Checks() {
  Register_Check("NumSet_Erubo", NumSet_Erubo);
  Register_Check("NumSet_EruTeper", NumSet_EruTeper);
  Register_Check("NumSet_SirentE", NumSet_SirentE);
  Register_Check("NumSet_KhenEru", NumSet_KhenEru);
}

}  // namespace mrx6
