// 丸短管, a round short pipe with one end cut at an angle θ from the axis (90 is a square end), and
// 丸両角度短管, with both ends cut, each angle from the square end (0 is a square end).
#include <cmath>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/round/frame.h"
#include "mrx6/checks/round/round_checks.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace round_short_pipe_check {
namespace {

using namespace Sym;
Maru_Values& M = Maru_Value;

constexpr const char* kAtLeast20 = "20以上を入力して下さい！";
constexpr const char* kNotch5 = "5 以上を入力してください !!";

// The long side of the angled end: the short side plus the run of the cut across the diameter, in
// whole millimetres.
void Tankan_Long_Side() { M.L2 = M.Sita1 == 90 ? M.L1 : M.L1 + std::floor(Div_Tan(M.W1, M.Sita1)); }

// The notch allowance goes with the notch width as typed in its box: no notch, no allowance; a notch
// just typed brings the usual 15; otherwise the allowance box is read, and tested when it was entered.
void Tankan_Notch_Allowance() {
  const double c = Box_Value(C1);
  if (c == 0) {
    M.C2 = 0;
    if (Entered(C1)) Box_Show(C2, 0);
  } else if (Entered(C1)) {
    Maru_Set_Show(C2, 15);
  } else if (Entered(C2)) {
    const double v = Box_Value(C2);
    if (v >= 5) {
      M.C2 = v;
    } else {
      Maru_Refuse(C2, kNotch5, 15);
    }
  } else {
    M.C2 = Box_Value(C2);
  }
}

void Tankan_First_Pass() { M.L2 = 150; }

const Maru_Row kTankan[] = {
    {.sym = W1, .first = Default(200), .empty = Keep_Show(If_Entered(L1)),
     .tests = {{{[](double v) { return v >= 20; }, Says(kAtLeast20), 250}}}},
    {.sym = L1, .first = Default(150), .empty = Keep_Show(If_Not_Empty(W1)),
     .tests = {{{[](double v) { return v >= 20; }, Says(kAtLeast20), 300}}}, .only_if_entered = true},
    {.sym = Sita1, .first = Default(90), .empty = Keep_Show(If_Not_Empty(W1)),
     .tests = {{{[](double v) { return 15 <= v && v <= 90; }, Says("15°～ 90°内で入力して下さい！"), 90}}},
     .only_if_entered = true, .then = Tankan_Long_Side},
    {.sym = C1, .empty = Set_Show(0.0, If_Entered(L1)),
     .tests = {{{[](double v) { return v == 0 || v >= 5; }, Says(kNotch5), 0.0, true}}}},
    {.sym = C2, .own = Tankan_Notch_Allowance},
};

// What each angled end adds to the long side; a square end adds nothing.
void Ryo_Long_Side() {
  M.L2 = Mul_Tan(M.W1, M.Sita1);
  M.L3 = Mul_Tan(M.W1, M.Sita2);
  M.L4 = M.L2 + M.L1 + M.L3;
}

bool Angle_In_70(double v) { return 0 <= v && v <= 70; }
bool Seam_In_60(double v) { return 0 <= v && v <= 60; }
constexpr const char* kAngle70 = "70°以内で入力して下さい！";
constexpr const char* kSeam60 = "1～60以内で入力して下さい！";

const Maru_Row kRyoKakudo[] = {
    {.sym = W1, .first = Default(200), .empty = Keep_Show(If_Entered(L1)),
     .tests = {{{[](double v) { return v >= 20; }, Says(kAtLeast20), 250}}}},
    {.sym = L1, .first = Default(150), .empty = Keep_Show(If_Not_Empty(W1)),
     .tests = {{{[](double v) { return v >= 20; }, Says(kAtLeast20), 300}}}, .only_if_entered = true},
    {.sym = Sita1, .first = Default(12.5), .empty = Keep_Show(If_Not_Empty(W1)),
     .tests = {{{Angle_In_70, Says(kAngle70), 12.5}}}, .only_if_entered = true},
    {.sym = Sita2, .first = Default(12.5), .empty = Keep_Show(If_Not_Empty(W1)),
     .tests = {{{Angle_In_70, Says(kAngle70), 12.5}}}, .only_if_entered = true, .then = Ryo_Long_Side},
    {.sym = C1, .empty = Set_Show(0.0, If_Not_Empty(L1)), .tests = {{{Seam_In_60, Says(kSeam60), 0.0}}},
     .only_if_entered = true},
    {.sym = C2, .empty = Set_Show(0.0, If_Not_Empty(L1)), .tests = {{{Seam_In_60, Says(kSeam60), 0.0}}},
     .only_if_entered = true},
    {.sym = C3, .empty = Set_Show(1, If_Not_Empty(C1)),
     .tests = {{{[](double v) { return v == 1 || v == 2; }, Says("1か2を入力して下さい！"), 1}}},
     .only_if_entered = true},
};

}  // namespace
}  // namespace round_short_pipe_check

void NumSet_MaruTankan() {
  using namespace round_short_pipe_check;
  Maru_Run(kTankan, Tankan_First_Pass);
  Call_Figure("丸短管", {.W1 = M.W1, .L1 = M.L1, .L2 = M.L2, .C1 = M.C1, .C2 = M.C2, .Sita1 = M.Sita1});
}

void NumSet_MaruRyoKakudoTankan() {
  using namespace round_short_pipe_check;
  Maru_Run(kRyoKakudo);
  Call_Figure("丸両角度短管", {.W1 = M.W1, .L1 = M.L1, .L2 = M.L2, .L3 = M.L3, .L4 = M.L4, .C1 = M.C1, .C2 = M.C2, .C3 = M.C3,
                         .Sita1 = M.Sita1, .Sita2 = M.Sita2});
}

}  // namespace mrx6
