// 丸FG: a flange ring for a round duct, given by its inner and outer diameter, its bolt circle, a
// division of the ring into segments and its bolt holes.
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/round/frame.h"
#include "mrx6/checks/round/round_checks.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace round_flange_check {
namespace {

using namespace Sym;
Maru_Values& M = Maru_Value;

constexpr const char* kNegative = "ﾏｲﾅｽ値入力できません！";

double Outer_Default() {
  if (M.W1 > 0) return M.W1 + 50;
  if (M.W1 == 0) return 300;
  return M.W2;  // a negative inner diameter leaves the outer one as it was
}
double Outer_Least() { return M.W1 + 10; }
double Outer_After() { return M.W1 + 50; }
double Bolt_Circle() { return (M.W1 + M.W2) / 2; }
double Of_W1() { return M.W1; }
double Of_W2() { return M.W2; }
double Hole_Count_W1() { return MaruFG_HoleCount(M.W1); }
double Hole_Limit() { return (M.W2 - M.W1) / 2; }

// Choosing a division clears the bolt holes: a divided ring takes none.
void Division_Clears_Holes() {
  if (M.C1 > 0 && Entered(C1)) {
    Maru_Set_Show(C2, 0);
    Maru_Set_Show(C3, 0);
  }
}

void Hole_Count_Typed(const Maru_Row&, double v) {
  const bool silent = Maru_Silent();
  if (v < 0 && !silent) return Maru_Refuse(C2, kNegative, Hole_Count_W1());
  // A divided ring takes no holes: the count typed with a division is put back to 0 with the user there
  // or not, as the sketch and the cut would otherwise place holes on the joints.
  if (M.C1 > 0 && Entered(C2) && v > 0) return Maru_Refuse(C2, "分割時は、ﾎﾞﾙﾄ穴つけれません！", 0);
  if (v > 150 && !silent) return Maru_Refuse(C2, "150を超えて入力できません！", Hole_Count_W1());
  if (M.C1 == 0) {
    M.C2 = v;  // a count is taken as typed, not rounded
  } else {
    Maru_Set_Show(C2, 0);
  }
}

void Hole_Diameter_Typed(const Maru_Row&, double v) {
  const bool silent = Maru_Silent();
  // A negative hole diameter takes the usual 9 as the other refusals of this box do.
  // The usual 9 is put back where the ring has room for it; a narrower ring gets the most it has room
  // for, which the next Enter takes.
  const double after = 9 <= Hole_Limit() ? 9 : Hole_Limit();
  if (v < 0 && !silent) return Maru_Refuse(C3, kNegative, after);
  if (v > Hole_Limit() && !silent) return Maru_Refuse(C3, vb::CStr(Hole_Limit()) + "以下にして下さい！", after);
  // Holes without a diameter cannot be cut: corrected also when a stored item is re-read.
  if (v == 0 && M.C2 > 0) return Maru_Refuse(C3, "1以上をして下さい！", after);
  if (M.C2 > 0) {
    M.C3 = v;
  } else if (M.C2 == 0) {
    Maru_Set_Show(C3, 0);
  }
}

const Maru_Row kFG[] = {
    {.sym = W1, .first = Default(300), .empty = Keep_Show(If_Entered(W2)),
     .tests = {{{[](double v) { return v >= 10 || v == 0; }, Says("10以上を入力して下さい！"), 300}}}},
    {.sym = W2, .empty = Set_Show(Outer_Default, If_Entered(W2)),
     .tests = {{{[](double v) { return v >= M.W1 + 10; }, Says(Outer_Least, "以上で入力して下さい！"), Outer_After}}}},
    // The bolt circle is centred anew whenever a diameter is entered; a circle outside the ring is
    // refused also on a re-read item, as no hole could be placed on it.
    {.sym = W3, .empty = Set_Show(Bolt_Circle, If_Entered(W2)), .redefault_by = {W1, W2}, .redefault = Bolt_Circle,
     .tests = {{{[](double v) { return v <= M.W2; }, Says(Of_W2, "以下で入力して下さい！"), Bolt_Circle},
                {[](double v) { return v >= M.W1; }, Says(Of_W1, "以上で入力して下さい！"), Bolt_Circle, true}}},
     .only_if_entered = true},
    {.sym = C1, .empty = Set_Show(0.0, If_Entered(W3)),
     .tests = {{{[](double v) { return v == 0 || v == 2 || v == 4; }, Says("0・2・4 しか入力できません！"), 0.0}}},
     .then = Division_Clears_Holes},
    {.sym = C2, .empty = Set_Show(Hole_Count_W1, If_Entered(C1)), .typed = Hole_Count_Typed},
    {.sym = C3, .empty = Set_Show(9, If_Entered(C2)), .typed = Hole_Diameter_Typed},
};

}  // namespace
}  // namespace round_flange_check

int MaruFG_HoleCount(double d) {
  using namespace round_flange_check;
  struct Band {
    double up_to;
    int count;
  };
  static constexpr Band kBands[] = {{75, 4}, {125, 6}, {225, 8}, {350, 12}, {525, 16}, {750, 20}, {1000, 24}, {1500, 28}};
  for (const Band& band : kBands)
    if (d <= band.up_to) return band.count;
  return 30;
}

void NumSet_MaruFG() {
  using namespace round_flange_check;
  Maru_Run(kFG);
  Call_Figure("丸FG", {.W1 = M.W1, .W2 = M.W2, .W3 = M.W3, .C1 = M.C1, .C2 = M.C2, .C3 = M.C3});
}

}  // namespace mrx6
