/*
 * Runs one pass over the size boxes of a rectangular elbow and leaves the sizes in the shared
 * Erubo_Work. They are settled in dependency order, widths and heights, then the straights F1 and
 * F2, then R1, then R2, because the later defaults are worked out from the earlier sizes. The box
 * just entered decides whether a filled box is read or overwritten with a new default. Range tests
 * with messages follow, then the figure, then the tests that raise Tenkai_NG or MRX_NG. A silent
 * pass skips both groups of tests but still calls the figure.
 */
#include "mrx6/checks/elbow_check.h"

#include <cmath>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_options.h"
#include "mrx6/checks/elbow_work.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr int kError = vb::vbOKOnly + vb::vbExclamation;

// Half a width, at least 150: the default straight part of a leg.
double Half_Width(double w) { return Max_Of(w / 2, 150); }

// A straight part typed into its own box, and the minimum that holds after its row.
void Straight_Typed(int sym, double& f, double m) {
  // A value below the minimum is not taken: f keeps its held size, which goes back into the box.
  // In a silent pass f is also kept, but without a message and with the box left as it is.
  if (Box_Value(sym) >= m) {
    f = Box_Value(sym);
    Box_Show(sym, f);
  } else if (Silent_Check == 0) {
    Check_MsgBox(Num_Text(m) + "以上の入力をして下さい", vb::vbOKOnly, "");
    Box_Show(sym, f);
    Refuse(sym);
  }
}
void Straight_Minimum(int sym, const char* name, double& f, double m) {
  // Catches what Straight_Typed does not see, such as a derived default or a held size that became
  // too short when the flange allowance grew. Here f is raised to the minimum, not kept.
  if (f < m && Silent_Check == 0) {
    Check_MsgBox(std::string(name) + "を" + Num_Text(m) + "以上の入力をして下さい", vb::vbOKOnly, "");
    f = m;
    Box_Show(sym, f);
    Refuse(sym);
  }
}

bool End_Joint_Is(const std::string& word) {
  const std::string end1(Input_F->CB_Kuti[0].Text);
  const std::string end2(Input_F->CB_Kuti[3].Text);
  return end1 == word || end2 == word;
}

}  // namespace

// Any k outside the list, negative ones included, gives a reference to one static empty string, so
// the result can be held by reference.
const std::string& Setu_Name(int k) {
  static const std::string none;
  return k >= 0 && static_cast<std::size_t>(k) < Setu_Names.size() ? Setu_Names[static_cast<std::size_t>(k)] : none;
}

void R_Min_Check(const int16_t& box, const double& value) {
  if (box == Size_Index && value != 0 && value < R_Min) {
    Check_MsgBox("Ｒ値" + Num_Text(value) + "です！", kError, "Ｒ最低値");
  }
}

void NumSet_Erubo() {
  auto& w = Erubo_Work;
  using namespace Sym;
  if (First_Pass == vb::Text_True) {
    w.W1 = 350, w.H1 = 200, w.W2 = 350, w.H2 = 200;
    w.F1 = 175, w.F2 = 175, w.R1 = 175, w.R2 = 525, w.UP = 0;
  }
  // The flange allowances of ends 1 and 2, to the nearest whole number (halves to even).
  const double fg1 = std::nearbyint(FG_Siro[1].FG_W);
  // With an FG_W of 32.5 at end 2, fg2 is 32 and F1 must be at least 47.
  const double fg2 = std::nearbyint(FG_Siro[2].FG_W);
  const double m1 = fg2 + 15;  // F1 runs along the leg of end 2
  const double m2 = fg1 + 15;
  const bool w1_typed = Entered(W1) && Box_Value(W1) > 0;

  if (Box_Empty(W1)) {
    if (Entered(H1)) Box_Show(W1, w.W1);
  } else {
    w.W1 = Box_Value(W1);
  }
  if (Box_Empty(H1)) {
    if (Entered(H1)) Box_Show(H1, w.H1);
  } else {
    w.H1 = Box_Value(H1);
  }
  if (Box_Empty(W2)) {
    if (w1_typed || Entered(W2)) {
      w.W2 = w.W1;
      Box_Show(W2, w.W2);
    }
  } else {
    w.W2 = Box_Value(W2);
  }
  if (Box_Empty(H2)) {
    if (Entered(H1)) {
      w.H2 = w.H1;
      Box_Show(H2, w.H2);
    }
  } else if (Entered(W1) || Entered(H1)) {
    // Entering W1 or H1 overwrites a filled H2 with H1, so a differing H2 has to be entered after
    // both of them.
    w.H2 = w.H1;
    Box_Show(H2, w.H2);
  } else {
    w.H2 = Box_Value(H2);
  }

  if (Box_Empty(F1)) {
    if (w1_typed || Entered(F1)) {
      w.F1 = Half_Width(w.W1);
      Box_Show(F1, w.F1);
    }
  } else if (Entered(W1)) {
    // A new W1 replaces even a typed F1: 350 gives 175, while 200 gives 150 because of the floor
    // in Half_Width.
    w.F1 = Half_Width(Box_Value(W1));
    Box_Show(F1, w.F1);
  } else if (Entered(F1)) {
    Straight_Typed(F1, w.F1, m1);
  } else {
    w.F1 = Box_Value(F1);
  }
  Straight_Minimum(F1, "F1", w.F1, m1);

  if (Box_Empty(F2)) {
    if (w1_typed || Entered(F2)) {
      w.F2 = Half_Width(w.W2);
      Box_Show(F2, w.F2);
    }
  } else if (Entered(W2)) {
    w.F2 = Half_Width(Box_Value(W2));
    Box_Show(F2, w.F2);
  } else if (Entered(F2)) {
    Straight_Typed(F2, w.F2, m2);
  } else {
    w.F2 = Box_Value(F2);
  }
  Straight_Minimum(F2, "F2", w.F2, m2);

  // The shorter straight is also the largest R1 the range test below accepts, so a default R1
  // passes it.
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

  // The outer radius that shares its centre with R1: widths of 350 and an R1 of 175 give 525. It
  // is kept apart from w.R2 because the division test and the figure need the standard value even
  // when another R2 was typed.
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
    // While the elbow is divided or has the side reinforcement, R2 stays as held; retyping the
    // same number passes without a message.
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

  if (Silent_Check == 0) {
    R_Min_Check(Size_Map[R1], w.R1);
    R_Min_Check(Size_Map[R2], w.R2);
    if (w.R1 > w.F1 || w.R1 > w.F2) {
      const double limit = Min_Of(w.F1, w.F2);
      Check_MsgBox("R1入力エラー " + Num_Text(limit) + " 以下", kError);
      w.R1 = limit;
      Box_Show(R1, w.R1);
      Refuse(R1);
    }
    // With F1 at 175 and W1 at 350 the limit is 525, exactly the default R2, so the defaults just
    // pass. Unlike R1 above, an R2 past the limit is refused but not replaced.
    if (w.R2 > w.F1 + w.W1 || w.R2 > w.F2 + w.W2) {
      Check_MsgBox("R2入力エラー " + Num_Text(Min_Of(w.F1 + w.W1, w.F2 + w.W2)) + " 以下", kError);
      Refuse(R2);
    }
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
    // Division needs the standard outer radius or a square outer corner, where R2 is 0.
    if (Bunkatu_Su[0] > 1 && w.R2 != 0 && w.R2 != R2_Std) {
      Check_MsgBox("外Ｒ指定時分割出来ません！\r分割1 無 にして下さい！", kError, "お知らせ");
      Input_Error = 1;
    }
  }

  // The sizes go by position, so their order must match the figure's parameters. The call stands
  // before the silent return so that re-evaluated items get their figure too.
  Call_Figure(Shape_Name, {w.W1, w.H1, w.W2, w.H2, w.F1, w.F2, w.R1, w.R2, w.UP, 0, 0, R2_Std});
  if (Silent_Check != 0) return;

  const int16_t n = Bunkatu_Su[0];
  // An even number of pieces puts a division where the guide vane would stand, so the vane option
  // is switched back to none.
  if ((n == 2 || n == 4 || n == 6) && Guide_Vane == -1) {
    Check_MsgBox("分割と重なる為\rｶﾞｲﾄﾞﾍﾞﾝ入力出来ません！", kError);
    Input_F->OB_Guide_Nasi.Value = true;
  }
  if (w.R2 == 0 && w.R1 > 0 && (Tenchi_Values[0] > 0 || w.H1 != w.H2)) {
    Check_MsgBox("外角の時は落ち付できません H2ｻｲｽﾞを変更して下さい", vb::vbOKOnly, "");
    w.H2 = w.H1;
    Box_Show(H2, w.H2);
    Refuse(H2);
  }

  const int16_t pieces = Bunkatu_Su[0];
  if (w.R2 == 0 && pieces > 1 && w.W1 != w.W2) {
    // The flags are only raised here, never cleared, and when several rules apply the text of the
    // last one remains.
    Tenkai_NG = -1;
    Tenkai_NG_Text = "外角分割 の時 \r  W1<>W2";
  }
  if (End_Joint_Is(Word_Close) && (Tenchi_Values[0] > 0 || w.H1 != w.H2)) {
    Tenkai_NG = -1;
    Tenkai_NG_Text = "ｸﾞﾙ巻き の時 \r  H1<>H2 or\r  天地ﾌﾚ有り";
  }
  // The inner quarter arc must give each piece at least 100. An R1 of 175 has an arc of 274.75,
  // enough for 2 pieces (200) but not for 3 (300).
  if (w.R1 > 0 && w.R2 > 0 && pieces > 1 && w.R1 * 2 * 3.14 / 4 < 100.0 * pieces) {
    Tenkai_NG = -1;
    Tenkai_NG_Text = "内Ｒの直がとれません";
  }

  if (pieces > 3 &&
      !(Tenchi_Top[0] == 0 && Tenchi_Bottom[0] == 0 && w.W1 == w.W2 && w.H1 == w.H2)) {
    MRX_NG = -1;
    MRX_Reason = "４分割数以上時\r変形又は直付エルボ";
  }
  if (pieces > 3) {
    // With a division method other than 1 or 2 the word is the empty text, so both ends must then
    // have no joint text.
    const std::string& word = Bunkatu_Kouhou[0] == 1 ? Word_TFD : Bunkatu_Kouhou[0] == 2 ? Word_FG : Setu_Name(-1);
    if (Setu_Name(0) != word || Setu_Name(1) != word) {
      MRX_NG = -1;
      MRX_Reason = "４分割数以上時\r接続工法の種類が同一じゃない";
    }
  }
  if (End_Joint_Is(Word_Close) && w.R2 == 0) {
    MRX_NG = -1;
    MRX_Reason = "外角・ｸﾞﾙ巻き";
  }
  if (w.R2 == 0 && (End_Joint_Is(Word_Don_TFD) || End_Joint_Is(Word_Don_FG))) {
    MRX_NG = -1;
    MRX_Reason = "外角・ﾄﾞﾝ付き";
  }
}

}  // namespace mrx6
