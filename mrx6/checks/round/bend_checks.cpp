// The round bends: the segmented elbow (five seam layouts, one check), the reducing elbow, and the S pipes
// that offset a round duct through two equal segmented bends. The piece count, the radius and the inner
// piece lengths settled here are what the gore development cuts: a piece shorter along its inner side
// than a seam can hold cannot be made, so the checks refuse such pieces before the figure is drawn.
#include <cmath>
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/round/frame.h"
#include "mrx6/checks/round/round_checks.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace round_bend_checks {
namespace {

using namespace Sym;
Maru_Values& M = Maru_Value;

bool Reducing_Elbow() { return Shape_Name == "丸異径ｴﾙﾎﾞ"; }

// ---- Default formulas of the elbows ------------------------------------------------------------------

double R1_By_W1_Segmented() { return M.W1 > 150 ? M.W1 / 2 : 75; }
double R1_By_W1_Reducing() {
  if (M.W1 < 100) return 100 - M.W1 / 2;
  if (M.W1 < 200) return M.W1 / 2 + 10;
  return M.W1 / 2;
}
double R1_By_W1() { return Reducing_Elbow() ? R1_By_W1_Reducing() : R1_By_W1_Segmented(); }
double R2_By_W1() { return M.W1 < 150 ? 1.5 * M.W1 : M.W1; }
double W2_By_W1() { return M.W1 > 125 ? M.W1 - 50 : M.W1 - 25; }
double C1_By_Sita_Segmented() {
  if (M.Sita1 < 12) return 2;
  if (M.Sita1 < 18) return 3;
  return 4;
}
double C1_By_Sita_Reducing() {
  if (M.Sita1 < 90) return 3;
  if (M.W1 <= 400) return 4;
  if (M.W1 <= 600) return 5;
  return 6;
}
double C1_By_Sita() { return Reducing_Elbow() ? C1_By_Sita_Reducing() : C1_By_Sita_Segmented(); }

double Centre_Limit() { return M.W1 / 2 + 30; }
double Of_W1() { return M.W1; }

// ---- The radius, by the shop's input method ------------------------------------------------------------

void Radius_Rule() {
  if (MaruInput_Pattern == 1) {
    if (Box_Empty(R1)) {
      M.R1 = R1_By_W1();
      if (Box_Value(W1) > 0) Box_Show(R1, M.R1);
    } else if (!Reducing_Elbow() && Entered(W1)) {
      // A new diameter brings its own radius, whatever the box held.
      Maru_Set_Show(R1, R1_By_W1_Segmented());
    } else {
      const double v = Box_Value(R1);
      const bool tested = Reducing_Elbow() || Entered(R1);
      if (!tested || v >= 50 || Maru_Silent()) {
        M.R1 = v;
      } else {
        Maru_Refuse(R1, "50以上を入力して下さい！", R1_By_W1());
      }
    }
    M.R2 = M.W1 / 2 + M.R1;
  } else if (MaruInput_Pattern == 2) {
    if (Box_Empty(R2)) {
      M.R2 = R2_By_W1();
      if (Box_Value(W1) > 0) Box_Show(R2, M.R2);
    } else {
      const double v = Box_Value(R2);
      if (v >= Centre_Limit() || Maru_Silent()) {
        M.R2 = v;
      } else {
        Maru_Refuse(R2, vb::CStr(Centre_Limit()) + "以上を入力して下さい！", R2_By_W1());
      }
    }
    M.R1 = M.R2 - M.W1 / 2;
  }
  // Any other method reads no radius box: both radii keep their values.
}

// ---- The piece count -----------------------------------------------------------------------------------

// Whether the count is one the check's own rule allows: 2 to 7 pieces on the segmented elbow; 4 to 7 at a
// right angle or more, and exactly 3 below it, on the reducing elbow.
bool Count_Allowed(double c) {
  if (!Reducing_Elbow()) return c >= 2 && c <= 7;
  return M.Sita1 >= 90 ? c >= 4 && c <= 7 : c == 3;
}

void Count_Typed(double v) {
  if (!Reducing_Elbow()) {
    if (v >= 2 && v <= 7) {
      M.C1 = v;
    } else if (Maru_Silent()) {
      M.C1 = v;
    } else {
      Maru_Refuse(C1, "2～7の範囲で入力してください！", C1_By_Sita_Segmented());
    }
    return;
  }
  // The reducing elbow's refusals are made also while stored items are re-read (quietly then).
  if (M.Sita1 >= 90) {
    if (v < 4) {
      Maru_Refuse(C1, "4～7の範囲で入力してください！", C1_By_Sita_Reducing());
    } else if (v > 7) {
      Maru_Refuse(C1, "7以下で入力してください！", C1_By_Sita_Reducing());
    } else {
      M.C1 = v;
    }
  } else if (v != 3) {
    Maru_Refuse(C1, "90度を下回る時は3ﾋﾟｰｽのみです。！", 3);
  } else {
    M.C1 = 3;
  }
}

void Piece_Count_Rule() {
  if (Box_Empty(C1)) {
    M.C1 = C1_By_Sita();
    if (Box_Value(Sita1) > 0) Box_Show(C1, M.C1);
  } else {
    const double v = std::floor(Box_Value(C1));
    if (Entered(R1) || Entered(Sita1)) {
      M.C1 = C1_By_Sita();
    } else if (Entered(C1)) {
      Count_Typed(v);
    } else {
      M.C1 = v;
    }
    Box_Show(C1, M.C1);
  }
  // A count taken untested (another box entered, or a stored item re-read) never reaches the pieces
  // outside the rule: one piece divides by zero, none turns the angles over, eight overrun the figure.
  if (!Count_Allowed(M.C1)) Maru_Set_Show(C1, C1_By_Sita());
}

// ---- The pieces along the inner side, and the length rule ----------------------------------------------

void Piece_Geometry() {
  if (M.C1 != 2) {
    M.Piece_Sita = M.Sita1 / (M.C1 - 1);
    M.Half_Sita = M.Piece_Sita / 2;
  } else {
    M.Piece_Sita = M.Sita1 / 2;
    M.Half_Sita = M.Sita1 / 2;
  }
  const double t = Mul_Tan(M.R1, M.Half_Sita);
  M.Inner_Len1 = M.S1 + t;
  M.Inner_Len2 = M.S2 + t;
  M.Inner_LenMid = 2 * t;
  M.Len_Error = 0;
}

// Shown only when the user has just entered a box the pieces follow from (the angle, the count or a
// straight); a new diameter or radius alone does not bring it up.
void Length_Rule() {
  if (Maru_Silent() || !(Entered(Sita1) || Entered(C1) || Entered(S1) || Entered(S2))) return;
  if (M.Inner_LenMid < 10) {
    Maru_Refuse(C1, "ピース数かR1を修正して下さい！", C1_By_Sita());
    // The radius returns to the reducing elbow's default in both checks; the other radius is derived at
    // once, so that the stored radii keep R2 = R1 + W1/2, and the box of the current method shows it.
    // A narrow pipe's default may still leave the middle piece short over the count the angle proposes
    // (W1 124, θ 15: R1 72 over 3 pieces gives 9.4), and the count would be refused again when typed
    // back: the radius then goes to the least whole radius that gives the middle piece its 10.
    M.R1 = R1_By_W1_Reducing();
    Piece_Geometry();
    if (M.Inner_LenMid < 10) {
      M.R1 = std::ceil(Div_Tan(5, M.Half_Sita));
      Piece_Geometry();
    }
    M.Len_Error = 1;
    M.R2 = M.R1 + M.W1 / 2;
    if (MaruInput_Pattern == 1) Box_Show(R1, M.R1);
    if (MaruInput_Pattern == 2) Box_Show(R2, M.R2);
  } else if (M.Inner_Len1 < 10 && M.Inner_Len2 < 10) {
    M.Len_Error = 2;
    Maru_Refuse(S1, "S1・S2 を修正して下さい！", 60);
    Maru_Set_Show(S2, 60);
  } else if (M.Inner_Len1 < 10) {
    M.Len_Error = 3;
    Maru_Refuse(S1, "S1 を修正して下さい！", 60);
  } else if (M.Inner_Len2 < 10) {
    M.Len_Error = 4;
    Maru_Refuse(S2, "S2 を修正して下さい！", 60);
  }
}

void After_Count() {
  Piece_Geometry();
  Length_Rule();
}

// W2 of the reducing elbow: below W1, within 100 of it, and at least 50.
void Ikei_W2_Typed(const Maru_Row&, double v) {
  if (Maru_Silent()) {
    M.W2 = v;
  } else if (v > M.W1 - 1) {
    Maru_Refuse(W2, vb::CStr(M.W1 - 1) + "以下を入力して下さい！", W2_By_W1());
  } else if (v < M.W1 - 100) {
    Maru_Refuse(W2, vb::CStr(M.W1 - 100) + "以上を入力して下さい！", W2_By_W1());
  } else if (v < 50) {
    Maru_Refuse(W2, "50以上を入力して下さい！", 50);
  } else {
    M.W2 = v;
  }
}

constexpr Maru_Row Straight_Row(int sym, Maru_When show) {
  return {.sym = sym, .first = Default(60), .empty = Keep_Show(show),
          .tests = {{{[](double v) { return v >= 0; }, Says("ﾏｲﾅｽ値の入力できません！"), 60}}}};
}

const Maru_Row kErubo[] = {
    {.sym = W1, .first = Default(200), .empty = Keep_Show(If_Entered(S1)),
     .tests = {{{[](double v) { return v >= 50; }, Says("50以上を入力して下さい！"), 250}}}},
    {.sym = R1, .first = Default(100), .own = Radius_Rule},
    Straight_Row(S1, If_Above_0(W1)),
    Straight_Row(S2, If_Above_0(S1)),
    {.sym = Sita1, .first = Default(90), .empty = Keep_Show(If_Above_0(W1)),
     .tests = {{{[](double v) { return v >= 10; }, Says("10度を下回る入力は、できません！"), 90},
                {[](double v) { return v <= 180; }, Says("180度を上回る入力は、できません！"), 90}}}},
    {.sym = C1, .first = Default(4), .own = Piece_Count_Rule, .then = After_Count},
};

const Maru_Row kIkeiErubo[] = {
    {.sym = W1, .first = Default(200), .empty = Keep_Show(If_Entered(S1)),
     .tests = {{{[](double v) { return v >= 75; }, Says("75以上を入力して下さい！"), 250}}}},
    {.sym = W2, .first = Default(100), .empty = Set_Show(W2_By_W1, If_Above_0(W1)), .typed = Ikei_W2_Typed},
    {.sym = R1, .first = Default(100), .own = Radius_Rule},
    Straight_Row(S1, If_Above_0(W2)),
    Straight_Row(S2, If_Above_0(S1)),
    {.sym = Sita1, .first = Default(90), .empty = Keep_Show(If_Above_0(W2)),
     .tests = {{{[](double v) { return v >= 18; }, Says("18度を下回る入力は、できません！"), 90},
                {[](double v) { return v <= 100; }, Says("100度を上回る入力は、できません！"), 90}}}},
    {.sym = C1, .first = Default(4), .own = Piece_Count_Rule, .then = After_Count},
};

// ---- S pipes -------------------------------------------------------------------------------------------

// The length proposed, and the standard run a refusal brings, never short of the offset F1 the length's
// own test holds it to: a longer offset typed afterwards left a standard run its test refused.
double L1_Default() { return Max_Of(M.W1 > 150 ? 2 * M.W1 : 300, M.F1); }
// The equal end legs with which the two bends meet with no middle straight: a quarter of the diagonal over
// the cosine of its angle, (L1² + F1²) / (4 L1).
double Leg_Run() { return Div_Cos(std::sqrt(M.L1 * M.L1 + M.F1 * M.F1) / 4, Atn_Deg(M.F1, M.L1)); }
double Leg_Default = 0;
double The_Leg_Default() { return Leg_Default; }
double Of_F1() { return M.F1; }
double Of_L1() { return M.L1; }
double Of_L2() { return M.L2; }
double F2_By_Diameters() { return (M.W1 - M.W2) / 2; }
// A refused W2 of the reducing S pipe; below a W1 of 100 an empty box takes W1 itself (a pipe of one
// diameter), never a W2 that some other round shape left behind.
double S_W2_By_W1() { return M.W1 >= 100 ? M.W1 - 50 : M.W1; }

void Legs_Default() {
  Leg_Default = Leg_Run();
  M.L2 = M.L3 = Leg_Default;
}

void Middle_Leg() {
  M.L4 = M.L1 - M.L2 - M.L3;
  M.Sita1 = M.L2 + M.L3 == M.L1 ? 90 : Atn_Deg(M.F1, M.L4);
}

// The bends need a centre-line radius at least 5 above half the diameter. A run too short for that is
// replaced by the standard run with equal legs, once, also when a stored item is re-read.
bool S_Bends_Form() { return Div_Tan(Min_Of(M.L2, M.L3), M.Sita1 / 2) - M.W1 / 2 >= 5; }

void S_Length_Rule() {
  if (S_Bends_Form()) return;
  // A length typed beside legs an earlier run left (the standard run's, say) is taken with the equal legs
  // it proposes itself where those form: otherwise the length, its own value, was refused when typed back.
  if (Entered(L1) && !Maru_Silent()) {
    const double l2 = M.L2, l3 = M.L3, l4 = M.L4, sita = M.Sita1;
    M.L2 = M.L3 = Leg_Run();
    Middle_Leg();
    if (S_Bends_Form()) {
      Box_Show(L2, M.L2);
      Box_Show(L3, M.L3);
      return;
    }
    M.L2 = l2, M.L3 = l3, M.L4 = l4, M.Sita1 = sita;
  }
  Check_MsgBox("L寸法が短すぎます。L1・L2・L3を修正して下さい！", vb::vbOKOnly, "");
  M.L1 = L1_Default();
  M.L2 = M.L3 = Leg_Run();
  M.L4 = M.L1 - 2 * M.L2;
  M.Sita1 = Atn_Deg(M.F1, M.L4);
  Box_Show(L1, M.L1);
  Box_Show(L2, M.L2);
  Box_Show(L3, M.L3);
  Next_Size_Index = Box_Index(L1);
}

void S_Count_Rule() {
  if (Box_Empty(C1)) {
    M.C1 = 3;
    if (Entered(L1)) Box_Show(C1, 3);
    return;
  }
  const double v = std::floor(Box_Value(C1));
  if (!Entered(C1) || Maru_Silent()) {
    M.C1 = v;
    return;
  }
  const bool reducing = Shape_Name == "丸異径S管";
  const bool allowed = v == 3 || v == 5 || (v == 7 && !reducing);
  if (!allowed) {
    Maru_Refuse(C1, reducing ? "3・5 しかありません！" : "3・5・7 しかありません！", 3);
  } else if (M.Sita1 == 90 && v > 3) {
    Maru_Refuse(C1, "90°の時は、3ﾋﾟ-ｽだけです", 3);
  } else {
    Maru_Set_Show(C1, v);
  }
}

constexpr Maru_Test At_Least_50 = {[](double v) { return v >= 50; }, Says("50以上を入力して下さい！"), 200};

const Maru_Row kS_Head[] = {
    {.sym = W1, .first = Default(200), .empty = Keep_Show(If_Entered(F1)), .tests = {{At_Least_50}}},
};
const Maru_Row kIkeiS_Head[] = {
    {.sym = W1, .first = Default(200), .empty = Keep_Show(If_Entered(W2)), .tests = {{At_Least_50}}},
    {.sym = W2, .empty = Set_Show(S_W2_By_W1, If_Entered(W2)),
     .tests = {{{[](double v) { return v >= 20; }, Says("20以上を入力して下さい！"), S_W2_By_W1},
                {[](double v) { return v <= M.W1; }, Says(Of_W1, " 以下を入力して下さい！"), S_W2_By_W1}}}},
};
constexpr Maru_Test Leg_At_Least_30 = {[](double v) { return v >= 30; }, Says(30, "以上を入力して下さい！"),
                                       The_Leg_Default};
const Maru_Row kS_Legs[] = {
    // The length is held to the offset at least: an offset typed past a length in its box is refused
    // with that length and kept as it was.
    {.sym = F1, .first = Default(200), .empty = Keep_Show(If_Entered(F1)),
     .tests = {{{[](double v) { return v >= 10; }, Says("10以上を入力して下さい！"), 200},
                {[](double v) { return !Entered(F1) || Box_Empty(L1) || v <= M.L1; },
                 Says(Of_L1, "以下を入力して下さい！"), Of_F1}}}},
    {.sym = L1, .empty = Set_Show(L1_Default, If_Not_Empty(W1)),
     .tests = {{{[](double v) { return v >= M.F1; }, Says(Of_F1, "以上を入力して下さい！"), L1_Default}}},
     .only_if_entered = true, .then = Legs_Default},
    {.sym = L2, .empty = Set_Show(The_Leg_Default, If_Not_Empty(L1)), .tests = {{Leg_At_Least_30}},
     .only_if_entered = true},
    // The second leg follows the first when the first was just entered.
    {.sym = L3, .empty = Set_Show(The_Leg_Default, If_Not_Empty(L1)), .redefault_by = {L2, -1},
     .redefault = Of_L2, .tests = {{Leg_At_Least_30}}, .only_if_entered = true, .then = Middle_Leg},
};
// F2 of the reducing S pipe is taken as typed; a new W1 works it out anew from the two diameters.
const Maru_Row kIkeiS_F2[] = {
    {.sym = F2, .empty = Set_Show(F2_By_Diameters, If_Entered(F1)), .redefault_by = {W1, -1},
     .redefault = F2_By_Diameters},
};
constexpr Maru_Test Not_Negative = {[](double v) { return v >= 0; }, Says("ﾏｲﾅｽ値の入力はできません！"), 60};
const Maru_Row kS_Tail[] = {
    {.sym = S1, .empty = Set_Show(60, If_Not_Empty(L1)), .tests = {{Not_Negative}}, .only_if_entered = true},
    {.sym = S2, .empty = Set_Show(60, If_Not_Empty(L1)), .tests = {{Not_Negative}}, .only_if_entered = true},
    {.sym = C1, .own = S_Count_Rule},
};

}  // namespace
}  // namespace round_bend_checks

void NumSet_MaruErubo() {
  using namespace round_bend_checks;
  Maru_Run(kErubo);
  Call_Figure(Shape_Name, {.W1 = M.W1, .R1 = M.R1, .R2 = M.R2, .S1 = M.S1, .S2 = M.S2, .C1 = M.C1, .Sita1 = M.Sita1});
}

void NumSet_MaruIkeiErubo() {
  using namespace round_bend_checks;
  Maru_Run(kIkeiErubo);
  Call_Figure("丸異径ｴﾙﾎﾞ", {.W1 = M.W1, .W2 = M.W2, .R1 = M.R1, .R2 = M.R2, .S1 = M.S1, .S2 = M.S2, .C1 = M.C1,
                          .Sita1 = M.Sita1});
}

void NumSet_MaruSKan() {
  using namespace round_bend_checks;
  Maru_Run(kS_Head);
  Maru_Run(kS_Legs);
  S_Length_Rule();
  Maru_Run(kS_Tail);
  Call_Figure(Shape_Name, {.W1 = M.W1, .F1 = M.F1, .L1 = M.L1, .L2 = M.L2, .L3 = M.L3, .L4 = M.L4, .S1 = M.S1,
                           .S2 = M.S2, .C1 = M.C1, .Sita1 = M.Sita1});
}

void NumSet_MaruIkeiSKan() {
  using namespace round_bend_checks;
  Maru_Run(kIkeiS_Head);
  Maru_Run(kS_Legs);
  Maru_Run(kIkeiS_F2);
  S_Length_Rule();
  Maru_Run(kS_Tail);
  Call_Figure("丸異径S管", {.W1 = M.W1, .W2 = M.W2, .F1 = M.F1, .F2 = M.F2, .L1 = M.L1, .L2 = M.L2, .L3 = M.L3, .L4 = M.L4,
                        .S1 = M.S1, .S2 = M.S2, .C1 = M.C1, .Sita1 = M.Sita1});
}

}  // namespace mrx6
