// 丸Oﾋﾟﾝｷｰ, an oval outlet on a round main duct, and 丸Oｶﾗｰ, a collar from a round end to an oval end.
// Every box is tested on every run, none is re-defaulted, and an empty box shows its field once a named
// earlier box reads above 0, so that entering the first boxes fills the ones that follow.
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/round/frame.h"
#include "mrx6/checks/round/round_checks.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace round_oval_check {
namespace {

using namespace Sym;
Maru_Values& M = Maru_Value;

constexpr const char* kAtLeast50 = "50以上を入力して下さい！";
constexpr const char* kAtLeast20 = "20以上を入力して下さい！";
constexpr const char* kAtLeast5 = "5以上を入力して下さい！";

bool At_Least_50(double v) { return v >= 50; }
bool At_Least_20(double v) { return v >= 20; }
bool At_Least_5(double v) { return v >= 5; }

double Of_W1() { return M.W1; }
double W1_Less_25() { return M.W1 - 25; }
double W1_Less_50() { return M.W1 - 50; }

// Without an outlet width there is no straight part above the outlet: S1 is 0, without a word.
void Pinky_Straight_Typed(const Maru_Row& row, double v) {
  if (Box_Value(W2) == 0) return Maru_Set_Show(S1, 0);
  Maru_Tests(row, v);
}

const Maru_Row kOPinky[] = {
    {.sym = W1, .first = Default(250), .empty = Keep_Show(If_Entered(W2)), .tests = {{{At_Least_50, Says(kAtLeast50), 250}}}},
    {.sym = W2, .empty = Set_Show(Maru_Rule::W1_Less_50_Above_125, If_Above_0(W1)),
     .tests = {{{At_Least_20, Says(kAtLeast20), W1_Less_25},
                {[](double v) { return v <= M.W1; }, Says(Of_W1, "以下を入力して下さい！"), W1_Less_50}}}},
    {.sym = F1, .first = Default(150), .empty = Keep_Show(If_Above_0(W2)), .tests = {{{At_Least_50, Says(kAtLeast50), 150}}}},
    {.sym = S1, .first = Default(110), .empty = Keep_Show(If_Above_0(W2)),
     .tests = {{{[](double v) { return v == 0 || v >= 50; }, Says(kAtLeast50), 150}}}, .typed = Pinky_Straight_Typed},
    {.sym = C1, .first = Default(100), .empty = Keep_Show(If_Above_0(W2)), .tests = {{{At_Least_20, Says(kAtLeast20), 100}}}},
    {.sym = C2, .first = Default(100), .empty = Keep_Show(If_Above_0(W2)),
     .tests = {{{[](double v) { return v >= 10; }, Says("10以上を入力して下さい！"), 50}}}},
    {.sym = C3, .first = Default(100), .empty = Keep_Show(If_Above_0(W2)), .tests = {{{At_Least_20, Says(kAtLeast20), 100}}}},
    {.sym = C4, .first = Default(50), .empty = Keep_Show(If_Above_0(C3)), .tests = {{{At_Least_20, Says(kAtLeast20), 50}}}},
};

// The two sizes of the oval end, in the first and the second view.
void Oval_Sizes() {
  M.L1 = M.C1 + M.W1 + M.C2 + M.C3;
  M.L2 = M.C4 + M.W1 + M.C5;
}

const Maru_Row kOCollar[] = {
    {.sym = W1, .first = Default(250), .empty = Keep_Show(If_Entered(C1)), .tests = {{{At_Least_50, Says(kAtLeast50), 250}}}},
    {.sym = C1, .first = Default(100), .empty = Keep_Show(If_Above_0(W1)), .tests = {{{At_Least_20, Says(kAtLeast20), 100}}}},
    {.sym = F1, .first = Default(150), .empty = Keep_Show(If_Above_0(W1)), .tests = {{{At_Least_50, Says(kAtLeast50), 150}}}},
    {.sym = S1, .first = Default(110), .empty = Keep_Show(If_Above_0(C1)),
     .tests = {{{[](double v) { return v == 0 || v >= 20; }, Says(kAtLeast20), 110}}}},
    {.sym = C2, .first = Default(50), .empty = Keep_Show(If_Above_0(C1)), .tests = {{{At_Least_5, Says(kAtLeast5), 50}}}},
    {.sym = C3, .first = Default(50), .empty = Keep_Show(If_Above_0(C1)), .tests = {{{At_Least_5, Says(kAtLeast5), 50}}}},
    {.sym = C4, .first = Default(50), .empty = Keep_Show(If_Above_0(C2)), .tests = {{{At_Least_5, Says(kAtLeast5), 50}}}},
    {.sym = C5, .first = Default(50), .empty = Keep_Show(If_Above_0(C2)), .tests = {{{At_Least_5, Says(kAtLeast5), 50}}},
     .then = Oval_Sizes},
};

}  // namespace
}  // namespace round_oval_check

void NumSet_MaruOPinky() {
  using namespace round_oval_check;
  Maru_Run(kOPinky);
  Call_Figure("丸Oﾋﾟﾝｷｰ", {.W1 = M.W1, .W2 = M.W2, .F1 = M.F1, .S1 = M.S1, .C1 = M.C1, .C2 = M.C2, .C3 = M.C3,
                          .C4 = M.C4});
}

void NumSet_MaruOCollar() {
  using namespace round_oval_check;
  Maru_Run(kOCollar);
  Call_Figure("丸Oｶﾗｰ", {.W1 = M.W1, .F1 = M.F1, .L1 = M.L1, .L2 = M.L2, .S1 = M.S1, .C1 = M.C1, .C2 = M.C2, .C3 = M.C3,
                        .C4 = M.C4, .C5 = M.C5});
}

}  // namespace mrx6
