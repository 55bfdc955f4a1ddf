// The round branches on a straight main pipe: the tee, the wye, the take-off collar (pinky), the cross, the
// reducing tee, and the tee and reducing tee whose branch turns square to the main pipe through a bend (TY,
// RTY). The span a branch covers along the main pipe and the main pipe lengths either side of it decide
// where the hole is cut, so every length after a diameter is re-defaulted when that diameter is entered
// again: a length that did not follow a changed diameter would put the hole in the wrong place.
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/round/frame.h"
#include "mrx6/checks/round/round_checks.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

// Settles the sizes of the round branches through tables of rows, one table per shape, and passes
// the result to the figure. A row proposes, tests and re-defaults one size, and its closing hook
// derives what the next rows need, such as the span the branch opening takes along the main pipe:
// a 150 branch at 45° covers 150 / sin 45°, rounded to 212. Row order is therefore part of the
// calculation. The sizes live in the shared Maru_Value and the working values in variables at file
// level, so a hook must have run before a later row reads its result.
double Branch_Span(double w, double sita) { return Round_Off(Div_Sin(w, sita), 0); }

// The depth to which a branch of diameter w2 dips over the round side of a pipe w1: W1 250 and W2
// 150 give 125 - sqrt(125² - 75²) = 25. The floor of 0 keeps the root defined when w2 is larger
// than w1, and the depth is then the whole radius.
double Saddle_Depth(double w1, double w2) {
  const double r = w1 / 2;
  const double w = w2 / 2;
  return r - Sqrt_Checked(Max_Of(r * r - w * w, 0));
}

namespace round_branch_checks {
namespace {

using namespace Sym;
// The tests in the rows are plain function pointers and cannot capture anything, so they reach the
// current sizes through this reference.
Maru_Values& M = Maru_Value;

// ---- What the branches share -------------------------------------------------------------------------

double Of_W1() { return M.W1; }
double Of_L1() { return M.L1; }
double Of_C1() { return M.C1; }
// Puts a branch axis on the middle of the main pipe. It serves both as the proposed offset and as
// the value after a refusal, and it lies within the offset limits whenever the branch is no wider
// than W1.
double Half_W1() { return M.W1 / 2; }
// The limit shown beside the strict test v < W1, where the branch or the reduced pipe must be
// smaller than the main pipe.
double W1_Less_1() { return M.W1 - 1; }
double W1_Less_3() { return M.W1 - 3; }
// The diameter that follows a refusal. At the least main pipe of 75 it gives 50, which still
// passes the rows that ask for a diameter of at least 50.
double W1_Less_25() { return M.W1 - 25; }

// These four amounts are the limits printed in the offset messages. The tests below work out the
// same expressions themselves, so a change to one must be made in the other.
double Half_W2() { return M.W2 / 2; }
double W1_Less_Half_W2() { return M.W1 - M.W2 / 2; }
double Half_W3() { return M.W3 / 2; }
double W1_Less_Half_W3() { return M.W1 - M.W3 / 2; }

// Position of a branch axis across the main pipe, measured from its side: the whole branch within W1.
constexpr Maru_Test Offset_Low(bool (*ok)(double), Maru_Amount limit) {
  return {ok, Says(limit, "以上を入力して下さい！"), Half_W1};
}
constexpr Maru_Test Offset_High(bool (*ok)(double), Maru_Amount limit) {
  return {ok, Says(limit, "以下を入力して下さい！"), Half_W1};
}
// With W1 250 and W2 150 the two W2 tests allow an axis from 75 to 175. When W2 equals W1 only the
// middle is left.
constexpr Maru_Test Offset_W2_Low = Offset_Low([](double v) { return v >= M.W2 / 2; }, Half_W2);
constexpr Maru_Test Offset_W2_High = Offset_High([](double v) { return v <= M.W1 - M.W2 / 2; }, W1_Less_Half_W2);
constexpr Maru_Test Offset_W3_Low = Offset_Low([](double v) { return v >= M.W3 / 2; }, Half_W3);
constexpr Maru_Test Offset_W3_High = Offset_High([](double v) { return v <= M.W1 - M.W3 / 2; }, W1_Less_Half_W3);

constexpr Maru_Test Main_At_Least_75 = {[](double v) { return v >= 75; }, Says("75以上を入力して下さい！"), 250};
// The value after a refusal is a parameter because the rows differ: some return to a fixed 110,
// the cross to the length that centres its opening.
constexpr Maru_Test Length_At_Least_10(Maru_Amount after) {
  return {[](double v) { return v >= 10; }, Says("10 以上を入力して下さい！"), after};
}
constexpr Maru_Test Branch_At_Least_20 = {[](double v) { return v >= 20; }, Says("20 以上を入力して下さい！"), 110};
// The lower end keeps the sine in Branch_Span well away from 0: at 15° the opening is already
// nearly four times as long as the branch diameter.
constexpr Maru_Test Angle_15_To_90(double after) {
  return {[](double v) { return v >= 15 && v <= 90; }, Says("15°～　90°の範囲で入力して下さい！"), after};
}
constexpr Maru_Test Not_Negative = {[](double v) { return v >= 0; }, Says("ﾏｲﾅｽ値の入力できません！"), 110};

// The reducing part of a reducing tee: twice the fall in diameter, at least 100 by default; a refused
// length takes twice the fall as it is.
double Reducer_Fall() { return 2 * (M.W1 - M.W2); }
// W1 350 and W2 200 give 300; W1 250 and W2 225 would give 50 and are raised to 100.
double Reducer_Len() {
  const double fall = Reducer_Fall();
  return fall < 100 ? 100 : fall;
}
constexpr Maru_Test Reducer_At_Least_50 = {[](double v) { return v >= 50; }, Says("50以上を入力して下さい！"),
                                           Reducer_Fall};

// ---- 丸T管 --------------------------------------------------------------------------------------------

void T_Main_Run() { M.L3 = M.L1 + M.W2 + M.L2; }

// W1 and W2 come first because the later rows are tested or proposed from them, and L2 comes after
// L1 because it copies it. T_Main_Run hangs on L2, where its three parts are settled: W2 200
// between two lengths of 110 gives L3 = 420.
const Maru_Row kTKan[] = {
    {.sym = W1, .first = Default(250), .empty = Keep_Show(If_Entered(W2)),
     .tests = {{{[](double v) { return v >= 50; }, Says("50以上を入力して下さい！"), 250}}}},
    {.sym = W2, .empty = Set_Show(Maru_Rule::W1_Up_To_100_Then_Less_50, If_Above_0(W1)),
     .tests = {{{[](double v) { return v >= 20; }, Says("20以上を入力して下さい！"), W1_Less_25},
                {[](double v) { return v <= M.W1; }, Says(Of_W1, "以下を入力して下さい！"), Of_W1}}}},
    {.sym = L1, .empty = Set_Show(110, If_Entered(W2)), .redefault_by = {W1, W2}, .redefault = 110,
     .tests = {{Length_At_Least_10(110)}}, .only_if_entered = true},
    {.sym = L2, .empty = Set_Show(Of_L1, If_Entered(W2)), .redefault_by = {W1, W2, L1}, .redefault = Of_L1,
     .tests = {{Length_At_Least_10(110)}}, .only_if_entered = true, .then = T_Main_Run},
    {.sym = F1, .empty = Set_Show(110, If_Entered(L1)), .redefault_by = {W1, W2, L1, L2}, .redefault = 110,
     .tests = {{Branch_At_Least_20}}, .only_if_entered = true},
    {.sym = F2, .empty = Set_Show(Half_W1, If_Entered(L2)), .redefault_by = {W1, W2, L1, L2}, .redefault = Half_W1,
     .tests = {{Offset_W2_Low, Offset_W2_High}}, .only_if_entered = true},
};

// ---- 丸Y管 --------------------------------------------------------------------------------------------

double Span = 0;  // the branch's span along the main pipe in this run
// Hangs on the W2 row, which stands after the angle, so both inputs are current. Span is also used
// by the reducing tee, so a table must set it before its length rows read it.
void Span_Of_W2() { Span = Branch_Span(M.W2, M.Sita1); }
// The shortest main pipe that still leaves 10 on both sides of the opening.
double Span_Plus_20() { return Span + 20; }
// Leaves 150 on both sides once Y_L2_Default centres the opening: span 212 gives L1 512 and L2
// (512 - 212) / 2 = 150.
double Span_Plus_300() { return Span + 300; }
double Y_L2_Default() { return (M.L1 - Span) / 2; }
// The most a length before the opening may be: 10 of main pipe left after it.
double Span_Room_Limit() { return M.L1 - Span - 10; }
// L4 is the opening and L3 what remains after it, so that L2 + L4 + L3 = L1. The remainder is at
// least 10 because the test on L2 has held it there before this runs.
void Y_Main_Run() {
  M.L4 = Span;
  M.L3 = M.L1 - Span - M.L2;
}

// The angle stands first because the span set by the W2 row depends on it. L1 is then proposed
// from the span and L2 from both, so moving a length above the W2 row would make it work with the
// span of an earlier run.
const Maru_Row kYKan[] = {
    {.sym = Sita1, .first = Default(45), .empty = Keep_Show(If_Entered(W1)),
     .tests = {{{[](double v) { return v >= 15 && v <= 89; }, Says("15°～　89°の範囲で入力して下さい！"), 45}}}},
    {.sym = W1, .first = Default(250), .empty = Keep_Show(If_Entered(W2)), .tests = {{Main_At_Least_75}}},
    {.sym = W2, .empty = Set_Show(Maru_Rule::W1_Up_To_100_Then_Less_50, If_Above_0(W1)),
     .tests = {{{[](double v) { return v >= 50; }, Says("50以上を入力して下さい！"), W1_Less_25},
                {[](double v) { return v <= M.W1; }, Says(Of_W1, "以下を入力して下さい！"), Of_W1}}},
     .then = Span_Of_W2},
    {.sym = L1, .empty = Set_Show(Span_Plus_300, If_Entered(W2)), .redefault_by = {W2, Sita1},
     .redefault = Span_Plus_300,
     .tests = {{{[](double v) { return v >= Span + 20; }, Says(Span_Plus_20, "以上を入力して下さい！"), Span_Plus_20}}},
     .only_if_entered = true},
    // The opening must leave 10 of main pipe after it, also on a stored item re-read without the user.
    {.sym = L2, .empty = Set_Show(Y_L2_Default, If_Entered(W2)), .redefault_by = {Sita1, W2, L1},
     .redefault = Y_L2_Default,
     .tests = {{Length_At_Least_10(110),
                {[](double v) { return M.L1 - Span - v >= 10; }, Says(Span_Room_Limit, "以下にして下さい！"), 110, true}}},
     .only_if_entered = true, .then = Y_Main_Run},
    {.sym = F1, .empty = Set_Show(110, If_Entered(L1)), .redefault_by = {W1, W2, L1, L2}, .redefault = 110,
     .tests = {{Branch_At_Least_20}}, .only_if_entered = true},
    {.sym = F2, .empty = Set_Show(Half_W1, If_Entered(L2)), .redefault_by = {W1, W2, L1, L2}, .redefault = Half_W1,
     .tests = {{Offset_W2_Low, Offset_W2_High}}, .only_if_entered = true},
};

// ---- 丸ﾋﾟﾝｷｰ ------------------------------------------------------------------------------------------

double Saddle = 0;  // the collar's saddle depth in this run
void Saddle_Of_W1_W2() { Saddle = Saddle_Depth(M.W1, M.W2); }
// What is left of W1 below the saddle, less 5: W1 250 with a saddle of 25 allows a C3 of up to
// 220.
double Saddle_Depth_Limit() { return M.W1 - Saddle - 5; }

// A 0 entered in one of the main pipe lengths makes a collar without main pipe: all three go to 0.
void Pinky_Zero(const Maru_Row& row, double v) {
  // The usual tests go first, so what follows sees the value they stored.
  Maru_Tests(row, v);
  // Goes on only for a 0 that was really stored and was not part of a quiet re-read.
  if (v != 0 || Maru_Of(row.sym) != 0 || Maru_Silent()) return;
  M.C1 = M.C2 = M.C3 = 0;
  // Rows already passed are not visited again in this run, so their boxes are rewritten here. The
  // rows still to come follow through their re-defaults: C2 copies the new C1, and C3 takes 0 from
  // C3_By_C1.
  if (row.sym != C1) Box_Show(C1, 0);
  if (row.sym == C3) Box_Show(C2, 0);
}
// A collar without main pipe keeps its depth at 0; a negative C1 (taken untested) leaves it alone.
double C3_By_C1() {
  if (M.C1 > 0) return 50;
  if (M.C1 == 0) return 0;
  return M.C3;
}
// Hangs on C3, the last row that can still turn the three lengths to 0. A 150 branch at 90° with
// 70 on both sides gives L1 = 70 + 150 + 70 = 290, while a C1 of 0 gives an L1 of 0 and not the
// bare span.
void Pinky_Main_Run() {
  M.C4 = Span;
  if (M.C1 > 0) M.L1 = M.C1 + Span + M.C2;
  if (M.C1 == 0) M.L1 = 0;
}
// The collar has no row for F2, so its axis is put on the middle of the main pipe here for the
// figure.
void Pinky_F2() { M.F2 = M.W1 / 2; }

// Lets 0 through because Pinky_Zero gives it a meaning of its own; a length between 0 and 10 is
// refused.
constexpr Maru_Test Length_10_Or_0(double after) {
  return {[](double v) { return v >= 10 || v == 0; }, Says("10 以上を入力して下さい！"), after};
}

// The saddle depth is worked out on the C2 row because the upper limit of C3, the next row, needs
// it. The lengths run C1, C2, C3 so that a 0 entered in one can pass on to those after it.
const Maru_Row kPinky[] = {
    {.sym = Sita1, .first = Default(90), .empty = Keep_Show(If_Entered(W1)), .tests = {{Angle_15_To_90(45)}}},
    {.sym = W1, .first = Default(250), .empty = Keep_Show(If_Entered(W2)), .tests = {{Main_At_Least_75}}},
    {.sym = W2, .empty = Set_Show(Maru_Rule::W1_Less_50_Above_125, If_Above_0(W1)),
     .tests = {{{[](double v) { return v >= 20; }, Says("20以上を入力して下さい！"), W1_Less_25},
                {[](double v) { return v <= M.W1 - 3; }, Says(W1_Less_3, "以下を入力して下さい！"), W1_Less_3}}},
     .then = Span_Of_W2},
    {.sym = C1, .empty = Set_Show(70, If_Entered(W2)), .redefault_by = {Sita1, W2}, .redefault = 70,
     .tests = {{Length_10_Or_0(10)}}, .only_if_entered = true, .typed = Pinky_Zero},
    {.sym = C2, .empty = Set_Show(Of_C1, If_Entered(W2)), .redefault_by = {Sita1, W2, C1}, .redefault = Of_C1,
     .tests = {{Length_10_Or_0(10)}}, .only_if_entered = true, .typed = Pinky_Zero, .then = Saddle_Of_W1_W2},
    {.sym = C3, .empty = Set_Show(50, If_Entered(W2)), .redefault_by = {Sita1, W2, C1, C2}, .redefault = C3_By_C1,
     .tests = {{Length_10_Or_0(50),
                // The limit as its message shows it: typed as shown, it is taken.
                {[](double v) { return v <= Text_Round(Saddle_Depth_Limit()); },
                 Says(Saddle_Depth_Limit, "以下を入力して下さい！"), 50}}},
     .only_if_entered = true, .typed = Pinky_Zero, .then = Pinky_Main_Run},
    {.sym = F1, .empty = Set_Show(110, If_Entered(W2)), .redefault_by = {W1, W2}, .redefault = 110,
     .tests = {{Branch_At_Least_20}}, .only_if_entered = true, .then = Pinky_F2},
};

// ---- 丸ｸﾛｽ管 ------------------------------------------------------------------------------------------

double Upper_Span = 0, Lower_Span = 0, Cross_Span = 0;
// Runs on the W3 row, when both angles and both branch diameters are known. The longer opening
// governs the main length: 150 at 90° above and 150 at 45° below give spans 150 and 212, so
// Cross_Span is 212.
void Cross_Spans() {
  Upper_Span = Branch_Span(M.W2, M.Sita1);
  Lower_Span = Branch_Span(M.W3, M.Sita2);
  Cross_Span = Max_Of(Upper_Span, Lower_Span);
}
double Cross_Plus_20() { return Cross_Span + 20; }
// Leaves 110 on both sides of the longer opening; the shorter one gets more. With spans 150 and
// 212, L1 is 432, and the centred openings start at 141 above and 110 below.
double Cross_Plus_220() { return Cross_Span + 220; }
double Upper_Default() { return (M.L1 - Upper_Span) / 2; }
double Lower_Default() { return (M.L1 - Lower_Span) / 2; }
// The latest start of an opening that leaves 10 of main pipe after it: L1 432 gives 272 for a span
// of 150 and 210 for a span of 212.
double Upper_Limit() { return M.L1 - Upper_Span - 10; }
double Lower_Limit() { return M.L1 - Lower_Span - 10; }
// The test on W3 solved for the diameter, for use in its message. With W1 250 and W2 150 it is 330
// and W1 is the tighter limit; with W2 250 it is 230 and takes over. For a W2 up to W1 it is never
// below W1 - 20, so the refusal value W1 - 25 passes it.
double Lower_Room() { return 2 * (M.W1 - M.W2 / 2 - 10); }
// Splits the main pipe on the upper side into C1, the opening C4 and the rest C3. Lower_Rest does
// the same with C2, C6 and C5, so both sides add up to the same L1.
void Upper_Rest() {
  M.C4 = Upper_Span;
  M.C3 = M.L1 - Upper_Span - M.C1;
}
void Lower_Rest() {
  M.C6 = Lower_Span;
  M.C5 = M.L1 - Lower_Span - M.C2;
}

constexpr Maru_Test Cross_Branch_20 = {[](double v) { return v >= 20; }, Says("20以上を入力して下さい！"), W1_Less_25};
constexpr Maru_Test Cross_Branch_Max = {[](double v) { return v <= M.W1; }, Says(Of_W1, "以下を入力して下さい！"),
                                        W1_Less_25};

// Both angles and all three diameters precede the lengths because L1 must cover the longer of the
// two openings. The start of each opening is re-defaulted by the sizes of either branch, since a
// change in one can alter L1 and with it the centring of the other.
const Maru_Row kCross[] = {
    {.sym = Sita1, .first = Default(90), .empty = Keep_Show(If_Entered(Sita2)), .tests = {{Angle_15_To_90(45)}}},
    {.sym = Sita2, .first = Default(90), .empty = Keep_Show(If_Not_Empty(Sita1)), .tests = {{Angle_15_To_90(90)}}},
    {.sym = W1, .first = Default(250), .empty = Keep_Show(If_Entered(W2)), .tests = {{Main_At_Least_75}}},
    {.sym = W2, .first = Default(150), .empty = Set_Show(Maru_Rule::W1_Less_50_Above_125, If_Above_0(W1)),
     .tests = {{Cross_Branch_20, Cross_Branch_Max}}},
    // The two branches face each other across the main pipe: the lower one must pass the upper one's offset.
    {.sym = W3, .empty = Set_Show(Maru_Rule::W1_Less_50_Above_125, If_Above_0(W1)),
     .tests = {{Cross_Branch_20, Cross_Branch_Max,
                {[](double v) { return v / 2 <= M.W1 - M.W2 / 2 - 10; }, Says(Lower_Room, "以下を入力して下さい！"),
                 W1_Less_25}}},
     .then = Cross_Spans},
    {.sym = L1, .empty = Set_Show(Cross_Plus_220, If_Entered(W3)), .redefault_by = {W2, Sita1, W3, Sita2},
     .redefault = Cross_Plus_220,
     .tests = {{{[](double v) { return v >= Cross_Span + 20; }, Says(Cross_Plus_20, "以上を入力して下さい！"),
                 Cross_Plus_20}}},
     .only_if_entered = true},
    {.sym = C1, .empty = Set_Show(Upper_Default, If_Entered(L1)), .redefault_by = {Sita1, W2, L1, Sita2, W3},
     .redefault = Upper_Default,
     .tests = {{Length_At_Least_10(Upper_Default),
                {[](double v) { return M.L1 - Upper_Span - v >= 10; }, Says(Upper_Limit, "以下にして下さい！"), 110,
                 true}}},
     .only_if_entered = true, .then = Upper_Rest},
    {.sym = C2, .empty = Set_Show(Lower_Default, If_Entered(L1)), .redefault_by = {Sita1, W2, L1, Sita2, W3},
     .redefault = Lower_Default,
     .tests = {{Length_At_Least_10(Lower_Default),
                {[](double v) { return M.L1 - Lower_Span - v >= 10; }, Says(Lower_Limit, "以下にして下さい！"), 110,
                 true}}},
     .only_if_entered = true, .then = Lower_Rest},
    {.sym = F1, .empty = Set_Show(110, If_Entered(L1)), .tests = {{Branch_At_Least_20}}, .only_if_entered = true},
    {.sym = F3, .empty = Set_Show(Half_W1, If_Entered(C1)), .redefault_by = {W1, W2, L1}, .redefault = Half_W1,
     .tests = {{Offset_W2_Low, Offset_W2_High}}, .only_if_entered = true},
    {.sym = F2, .empty = Set_Show(110, If_Entered(L1)), .tests = {{Branch_At_Least_20}}, .only_if_entered = true},
    {.sym = F4, .empty = Set_Show(Half_W1, If_Entered(C2)), .redefault_by = {W1, W2, W3, L1}, .redefault = Half_W1,
     .tests = {{Offset_W3_Low, Offset_W3_High}}, .only_if_entered = true},
};

// ---- 丸RT管 -------------------------------------------------------------------------------------------

void Span_Of_W3() { Span = Branch_Span(M.W3, M.Sita1); }
// Covers the proposed C1 of 110 before the opening and 50 after it: a 150 branch at 90° gives L1
// 310.
double Span_Plus_160() { return Span + 160; }
// The result stays below W1, as the strict test on W2 demands, and is at least 50 from the least
// W1 of 75 upwards: 75 gives 50, 100 gives 75, 250 gives 200.
double RT_W2_By_W1() { return M.W1 > 100 ? M.W1 - 50 : M.W1 - 25; }
// C3 is the opening and C2 the main pipe after it, before the reducing part begins. It hangs on
// C1, whose test has left at least 10 for C2.
void RT_Branch_Rest() {
  M.C3 = Span;
  M.C2 = M.L1 - Span - M.C1;
}
void RT_Sides() {
  M.S1 = M.W1 - M.F1;
  M.S2 = M.W1 - M.F2;
}

// Here W2 is the reduced end of the main pipe and W3 the branch, so the span is taken from W3 and
// the reducing part L2 from W1 and W2.
const Maru_Row kRTKan[] = {
    {.sym = Sita1, .first = Default(90), .empty = Keep_Show(If_Entered(W1)), .tests = {{Angle_15_To_90(45)}}},
    {.sym = W1, .first = Default(250), .empty = Keep_Show(If_Entered(W2)), .tests = {{Main_At_Least_75}}},
    {.sym = W2, .empty = Set_Show(RT_W2_By_W1, If_Above_0(W1)),
     .tests = {{{[](double v) { return v >= 50; }, Says("50以上を入力して下さい！"), W1_Less_25},
                {[](double v) { return v < M.W1; }, Says(W1_Less_1, "以下を入力して下さい！"), W1_Less_25}}}},
    {.sym = W3, .empty = Set_Show(Maru_Rule::W1_Less_50_Above_125, If_Above_0(W1)),
     .tests = {{Cross_Branch_20, Cross_Branch_Max}}, .then = Span_Of_W3},
    // A refused length takes the default run, not the bare limit the message names.
    {.sym = L1, .empty = Set_Show(Span_Plus_160, If_Entered(W3)), .redefault_by = {W2, Sita1, W3},
     .redefault = Span_Plus_160,
     .tests = {{{[](double v) { return v >= Span + 20; }, Says(Span_Plus_20, "以上を入力して下さい！"), Span_Plus_160}}},
     .only_if_entered = true},
    {.sym = L2, .empty = Set_Show(Reducer_Len, If_Entered(W2)), .redefault_by = {W1, W2}, .redefault = Reducer_Len,
     .tests = {{Reducer_At_Least_50}}, .only_if_entered = true},
    {.sym = L3, .empty = Set_Show(110, If_Entered(W2)), .tests = {{Not_Negative}}},
    {.sym = C1, .empty = Set_Show(110, If_Entered(L1)), .redefault_by = {Sita1, W2, L1}, .redefault = 110,
     .tests = {{Length_At_Least_10(110),
                {[](double v) { return M.L1 - Span - v >= 10; }, Says(Span_Room_Limit, "以下にして下さい！"), 110, true}}},
     .only_if_entered = true, .then = RT_Branch_Rest},
    {.sym = F1, .empty = Set_Show(110, If_Entered(L1)), .redefault_by = {W1, W2, L1}, .redefault = 110,
     .tests = {{Branch_At_Least_20}}, .only_if_entered = true},
    {.sym = F2, .empty = Set_Show(Half_W1, If_Entered(C1)), .redefault_by = {W1, W2, W3, L1}, .redefault = Half_W1,
     .tests = {{Offset_W3_Low, Offset_W3_High}}, .only_if_entered = true},
    {.sym = F3, .empty = Set_Show(Half_W1, If_Entered(W2)), .redefault_by = {W1}, .redefault = Half_W1},
    {.sym = F4, .empty = Set_Show(Half_W1, If_Entered(W2)), .redefault_by = {W1}, .redefault = Half_W1,
     .then = RT_Sides},
};

// ---- 丸TY管, 丸RTY管 ----------------------------------------------------------------------------------

// The branch leaves the main pipe at Sita1, runs straight and turns through 90° − Sita1 in a bend of radius
// R1, so that its outlet stands square to the main axis. The working values below place the opening, the
// corner point of the bend's tangents and the outlet, and bound what can be bent.
struct TY_Work {
  // Lengths along the branch, apart from the radius Bend_Base. Bend_Tan and Bend_TanMin are the
  // tangent lengths of a bend, from its start to the corner point, for the base radius and for the
  // least radius of 30.
  double Lead_Len, Bend_Base, Bend_Tan, Bend_TanMin, Branch_Clear, Corner_Reach;
  // Proposals and limits for the rows. The hooks fill them in stages, each before the row that
  // reads it: F1 and F2 after the branch diameter, L1 after F2, F3 when the main pipe is settled,
  // R1 after F3.
  double F1_Def, F1_Min, F2_Def, F2_Min, L1_Def, L1_Min, F3_Def, F3_Min, R1_Max, R1_Def;
};
TY_Work TY{};
bool Reducing_TY = false;  // 丸RTY管: the branch is W3, the main pipe runs on reduced after L1

double TY_Branch_W() { return Reducing_TY ? M.W3 : M.W2; }
// Half the angle of the turn. A bend of radius R uses R times the tangent of this on both sides of
// its corner point; at 45° the half angle is 22.5° and a radius of 250 uses 103.55.
double TY_Bend_Half() { return (90 - M.Sita1) / 2; }
double TY_Bend_Base_Of() { return TY_Branch_W() >= 150 ? TY_Branch_W() : 150; }
// Distance along the branch axis, from the main axis to where the full width of the branch has
// left the main pipe: to the pipe's side, and then on for the slanted edge. W1 350 and a branch of
// 250 at 45° give 247.49 + 125 = 372.49.
double TY_Branch_Clear_Of() { return Div_Sin(M.W1 / 2, M.Sita1) + Div_Tan(TY_Branch_W() / 2, M.Sita1); }

void TY_Branch_Work() {
  const double half_angle = TY_Bend_Half();
  TY.Lead_Len = M.W1 <= 350 ? 200 : M.W1 <= 500 ? 250 : 300;
  // The opening along the main pipe. It is left unrounded, unlike Branch_Span, because further
  // positions are worked out from it.
  M.C2 = Div_Sin(TY_Branch_W(), M.Sita1);
  TY.Bend_Base = TY_Bend_Base_Of();
  TY.Bend_Tan = Mul_Tan(TY.Bend_Base, half_angle);
  TY.Bend_TanMin = Mul_Tan(30, half_angle);
  TY.Branch_Clear = TY_Branch_Clear_Of();
  // From the main axis to the bend's corner point: clear of the main pipe, 100 of straight branch,
  // then the bend's tangent length.
  TY.Corner_Reach = TY.Branch_Clear + 100 + TY.Bend_Tan;
  const double w1_half = M.W1 / 2;
  // How far the branch axis moves along the main pipe between its axis and its side. F1 is
  // measured to the crossing on the main axis, so this shift separates it from the middle of the
  // opening.
  const double centre_to_side = Div_Tan(w1_half, M.Sita1);
  // Chosen so that Lead_Len of main pipe stays before the opening, as F1_Min keeps 50. W1 350 and
  // a branch of 250 at 45° give 176.78 + 200 - 175 = 201.78, so 202; rounding up keeps the length
  // from falling short.
  TY.F1_Def = Round_Up((M.C2 / 2 + TY.Lead_Len) - centre_to_side, 0);
  TY.F2_Def = Round_Up(Mul_Cos(TY.Corner_Reach, M.Sita1), 0);
  TY.F1_Min = Round_Up((M.C2 / 2 + 50) - centre_to_side, 0);
  // Reserves 20 of straight branch and the tangent length of a bend of 30, measured along the main
  // axis, so that the R1 row still has a radius it can accept.
  TY.F2_Min = Round_Up(Mul_Cos(TY.Branch_Clear + 20 + TY.Bend_TanMin, M.Sita1), 0);
}
void TY_Opening() {
  const double w1_half = M.W1 / 2;
  // Main pipe before the opening: in the example above, 175 + 202 - 176.78 = 200.22.
  M.C1 = Div_Tan(w1_half, M.Sita1) + M.F1 - M.C2 / 2;
  // The tee repeats C1 after the opening and so sits in the middle, giving 754 in the same
  // example. The reducing form takes 100 there because the reducing part follows L1.
  TY.L1_Def = Round_Up(M.C1 + M.C2 + (Reducing_TY ? 100 : M.C1), 1);
  TY.L1_Min = Round_Up(M.C1 + M.C2 + 20, 1);
}
void TY_Main_Rest() {
  M.C3 = M.L1 - M.C1 - M.C2;
  // Height of the corner point above the main axis, then the base bend's tangent length and 60 of
  // straight outlet: F2 408 at 45° gives 408 + 103.55 + 60, so 572. The minimum drops the 60 and
  // uses the bend of 30, giving 421.
  TY.F3_Def = Round_Up(Mul_Tan(M.F2, M.Sita1) + TY.Bend_Tan + 60, 0);
  TY.F3_Min = Round_Up(Mul_Tan(M.F2, M.Sita1) + TY.Bend_TanMin, 0);
}
void TY_Bend_Limits() {
  // The outlet leg, from the corner point to the end of the branch.
  M.F4 = M.F3 - Mul_Tan(M.F2, M.Sita1);
  TY.Branch_Clear = TY_Branch_Clear_Of();
  // The straight available before the corner point, once the branch is clear of the main pipe.
  const double straight = Div_Cos(M.F2, M.Sita1) - TY.Branch_Clear;
  // The tangent length must fit into the shorter of the two legs. With F2 408 and F3 572 at 45°
  // they are 204.51 and 164, so R1_Max is 164 / tan 22.5°, rounded down to 395; rounding up would
  // let the bend overrun the leg.
  TY.R1_Max = Round_Down(Div_Tan(Min_Of(M.F4, straight), TY_Bend_Half()), 0);
  TY.Bend_Base = TY_Bend_Base_Of();
  // Proposes the base radius only where it fits. At the least F3 of 421 the outlet leg is 13,
  // R1_Max is 31, and 31 is proposed instead of 250.
  TY.R1_Def = TY.Bend_Base > TY.R1_Max ? TY.R1_Max : TY.Bend_Base;
}

// The row tables are constant while these limits change during a run, so the rows hold functions
// that read the current value when it is needed.
double TY_F1_Def() { return TY.F1_Def; }
double TY_F1_Min() { return TY.F1_Min; }
double TY_F2_Def() { return TY.F2_Def; }
double TY_F2_Min() { return TY.F2_Min; }
double TY_L1_Def() { return TY.L1_Def; }
double TY_L1_Min() { return TY.L1_Min; }
double TY_F3_Def() { return TY.F3_Def; }
double TY_F3_Min() { return TY.F3_Min; }
double TY_R1_Max() { return TY.R1_Max; }
double TY_R1_Def() { return TY.R1_Def; }

// The branch diameter: within W1, at least 50; an empty box takes it by W1.
double TY_Branch_By_W1() {
  if (M.W1 < 100) return M.W1;
  if (M.W1 <= 125) return 100;
  return M.W1 - 100;
}
double RTY_W2_By_W1() {
  // Gives 75 for W1 100, 200 for 250 and 250 for 350, so the reduced pipe comes out smaller than
  // the main pipe.
  if (M.W1 <= 100) return M.W1 - 25;
  if (M.W1 <= 250) return M.W1 - 50;
  return M.W1 - 100;
}

// The range leaves a turn of 25° to 60°. It also keeps the half angle above 0, by whose tangent
// TY_Bend_Limits divides.
constexpr Maru_Row TY_Angle = {
    .sym = Sita1, .first = Default(45), .empty = Keep_Show(If_Entered(W1)),
    .tests = {{{[](double v) { return v >= 30 && v <= 65; }, Says("角度は､30°～　65°の範囲で入力して下さい！"), 45}}}};
constexpr Maru_Row TY_Main = {.sym = W1, .first = Default(350), .empty = Keep_Show(If_Entered(W2)),
                              .tests = {{{[](double v) { return v >= 75; }, Says("W1は75以上を入力して下さい！"), 250}}}};
// The branch is W2 on the tee and W3 on the reducing tee, so the row takes the size and its
// message texts as parameters. TY_Branch_Work hangs here because W1, the angle and the branch
// diameter are all known at this point.
constexpr Maru_Row TY_Branch(int sym, const char* at_least, const char* head, Maru_When show) {
  return {.sym = sym, .first = Default(250), .empty = Set_Show(TY_Branch_By_W1, show),
          .tests = {{{[](double v) { return v >= 50; }, Says(at_least), W1_Less_25},
                     {[](double v) { return v <= M.W1; }, Says(head, Of_W1, "以下を入力して下さい！"), Of_W1}}},
          .then = TY_Branch_Work};
}
constexpr Maru_Row TY_Crossing(int branch) {
  return {.sym = F1, .empty = Set_Show(TY_F1_Def, If_Above_0(branch)), .redefault_by = {Sita1, W1, branch},
          .redefault = TY_F1_Def,
          .tests = {{{[](double v) { return v >= TY.F1_Min; }, Says("F1は､", TY_F1_Min, "以上を入力して下さい！"),
                      TY_F1_Def}}}};
}
// TY_Opening needs the settled F1 and must come before the L1 row, which reads its limits; the end
// of this row meets both conditions.
constexpr Maru_Row TY_Corner(int branch) {
  return {.sym = F2, .empty = Set_Show(TY_F2_Def, If_Above_0(branch)), .redefault_by = {Sita1, W1, branch},
          .redefault = TY_F2_Def,
          .tests = {{{[](double v) { return v >= TY.F2_Min; }, Says("F2は､", TY_F2_Min, "以上を入力して下さい！"),
                      TY_F2_Def}}},
          .then = TY_Opening};
}
// On the reducing tee the hook is left out here and TY_Main_Rest runs from the L3 row instead,
// still ahead of the outlet row that needs its F3 limits.
constexpr Maru_Row TY_Length(int branch, bool reducing) {
  return {.sym = L1, .empty = Set_Show(TY_L1_Def, If_Above_0(F2)), .redefault_by = {Sita1, W1, branch},
          .redefault = TY_L1_Def,
          .tests = {{{[](double v) { return v >= TY.L1_Min; }, Says("L1は､", TY_L1_Min, "以上を入力して下さい！"),
                      TY_L1_Def}}},
          .then = reducing ? nullptr : TY_Main_Rest};
}
constexpr Maru_Row TY_Outlet(int branch) {
  return {.sym = F3, .empty = Set_Show(TY_F3_Def, If_Above_0(F2)), .redefault_by = {Sita1, W1, branch, F2},
          .redefault = TY_F3_Def,
          .tests = {{{[](double v) { return v >= TY.F3_Min; }, Says("F3は､", TY_F3_Min, "以上を入力して下さい！"),
                      TY_F3_Def}}},
          .then = TY_Bend_Limits};
}
// F2 and F3 re-default the radius because they set the legs the bend must fit into. A refusal
// brings TY_R1_Def, which does not exceed R1_Max.
constexpr Maru_Row TY_Bend(int branch) {
  return {.sym = R1, .empty = Set_Show(TY_R1_Def, If_Above_0(F3)), .redefault_by = {Sita1, W1, branch, F2, F3},
          .redefault = TY_R1_Def,
          .tests = {{{[](double v) { return v >= 30; }, Says("R1は､", 30, "以上を入力して下さい！"), TY_R1_Def},
                     {[](double v) { return v <= TY.R1_Max; }, Says("R1は､", TY_R1_Max, "以下を入力して下さい！"),
                      TY_R1_Def}}}};
}

// The rows form a chain: angle and diameters give the limits of F1 and F2, these give L1, then F3,
// and last the largest R1. A row moved ahead of the one whose hook feeds it would be tested
// against limits left by an earlier run.
const Maru_Row kTYKan[] = {
    TY_Angle,
    TY_Main,
    TY_Branch(W2, "W2は50以上を入力して下さい！", "W2は､", If_Above_0(W1)),
    TY_Crossing(W2),
    TY_Corner(W2),
    TY_Length(W2, false),
    TY_Outlet(W2),
    TY_Bend(W2),
};

// W2 is the reduced main pipe and W3 the branch. W3 is held to W1 and not to W2, since its opening
// lies in L1, ahead of the reducing part.
const Maru_Row kRTYKan[] = {
    TY_Angle,
    TY_Main,
    {.sym = W2, .first = Default(250), .empty = Set_Show(RTY_W2_By_W1, If_Above_0(W1)),
     .tests = {{{[](double v) { return v >= 50; }, Says("50以上を入力して下さい！"), W1_Less_25},
                {[](double v) { return v < M.W1; }, Says(W1_Less_1, "以下を入力して下さい！"), W1_Less_25}}}},
    TY_Branch(W3, "W3は50以上を入力して下さい！", "W3は､", If_Above_0(W2)),
    TY_Crossing(W3),
    TY_Corner(W3),
    TY_Length(W3, true),
    {.sym = L2, .empty = Set_Show(Reducer_Len, If_Entered(W2)), .redefault_by = {W1, W2}, .redefault = Reducer_Len,
     .tests = {{Reducer_At_Least_50}}, .only_if_entered = true},
    {.sym = L3, .empty = Set_Show(110, If_Entered(W2)), .tests = {{Not_Negative}}, .then = TY_Main_Rest},
    TY_Outlet(W3),
    TY_Bend(W3),
};

}  // namespace
}  // namespace round_branch_checks

void NumSet_MaruTKan() {
  using namespace round_branch_checks;
  Maru_Run(kTKan);
  // L3 has no box in this table; it is the sum T_Main_Run has just derived, so the figure may be
  // called only after the rows have run.
  Call_Figure("丸T管", {.W1 = M.W1, .W2 = M.W2, .F1 = M.F1, .F2 = M.F2, .L1 = M.L1, .L2 = M.L2, .L3 = M.L3});
}

void NumSet_MaruYKan() {
  using namespace round_branch_checks;
  Maru_Run(kYKan);
  // L3 and L4 come from Y_Main_Run: the main pipe after the opening and the opening itself.
  Call_Figure("丸Y管", {.W1 = M.W1, .W2 = M.W2, .F1 = M.F1, .F2 = M.F2, .L1 = M.L1, .L2 = M.L2, .L3 = M.L3, .L4 = M.L4,
                      .Sita1 = M.Sita1});
}

void NumSet_MaruPinky() {
  using namespace round_branch_checks;
  Maru_Run(kPinky);
  Call_Figure("丸ﾋﾟﾝｷｰ", {.W1 = M.W1, .W2 = M.W2, .F1 = M.F1, .F2 = M.F2, .L1 = M.L1, .C1 = M.C1, .C2 = M.C2, .C3 = M.C3,
                         .C4 = M.C4, .Sita1 = M.Sita1});
}

void NumSet_MaruCross() {
  using namespace round_branch_checks;
  Maru_Run(kCross);
  // C3 to C6 are derived by the two rest hooks and go to the figure beside the entered C1 and C2.
  Call_Figure("丸ｸﾛｽ管", {.W1 = M.W1, .W2 = M.W2, .W3 = M.W3, .F1 = M.F1, .F2 = M.F2, .F3 = M.F3, .F4 = M.F4, .L1 = M.L1,
                        .C1 = M.C1, .C2 = M.C2, .C3 = M.C3, .C4 = M.C4, .C5 = M.C5, .C6 = M.C6, .Sita1 = M.Sita1,
                        .Sita2 = M.Sita2});
}

void NumSet_MaruRTKan() {
  using namespace round_branch_checks;
  Maru_Run(kRTKan);
  Call_Figure("丸RT管", {.W1 = M.W1, .W2 = M.W2, .W3 = M.W3, .F1 = M.F1, .F2 = M.F2, .F3 = M.F3, .F4 = M.F4, .L1 = M.L1,
                       .L2 = M.L2, .L3 = M.L3, .S1 = M.S1, .S2 = M.S2, .C1 = M.C1, .C2 = M.C2, .C3 = M.C3,
                       .Sita1 = M.Sita1});
}

void NumSet_MaruTYKan() {
  using namespace round_branch_checks;
  // Must be set before the rows run, because it picks the branch diameter and the proposed L1.
  // Both TY checks share it, and the value from the last check would otherwise remain.
  Reducing_TY = false;
  Maru_Run(kTYKan);
  Call_Figure("丸TY管", {.W1 = M.W1, .W2 = M.W2, .F1 = M.F1, .F2 = M.F2, .F3 = M.F3, .F4 = M.F4, .L1 = M.L1, .R1 = M.R1,
                       .C1 = M.C1, .C2 = M.C2, .C3 = M.C3, .Sita1 = M.Sita1});
}

void NumSet_MaruRTYKan() {
  using namespace round_branch_checks;
  // Makes the shared hooks take W3 as the branch and propose 100 of main pipe after the opening.
  Reducing_TY = true;
  Maru_Run(kRTYKan);
  Call_Figure("丸RTY管", {.W1 = M.W1, .W2 = M.W2, .W3 = M.W3, .F1 = M.F1, .F2 = M.F2, .F3 = M.F3, .F4 = M.F4, .L1 = M.L1,
                        .L2 = M.L2, .L3 = M.L3, .R1 = M.R1, .C1 = M.C1, .C2 = M.C2, .C3 = M.C3, .Sita1 = M.Sita1});
}

}  // namespace mrx6
