// 丸H管: two round pipes W1 and W2 joined by a third, W3, with an optional branch W4 on W3. Only W1 has a
// default; every other empty box follows from the boxes before it, so a new item follows from W1
// alone. Every box is tested on every run, whatever box was entered, and a 0 in W2 or W4 leaves that
// part of the pipe out.
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/round/frame.h"
#include "mrx6/checks/round/round_checks.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace round_h_pipe_check {
namespace {

using namespace Sym;
Maru_Values& M = Maru_Value;

// The joining pipe fits the narrower of the two pipes it joins; worked out on every run, never stored.
double W3_Limit = 0;
void Set_W3_Limit() { W3_Limit = M.W2 > 0 ? Min_Of(M.W1, M.W2) : M.W1; }
double The_W3_Limit() { return W3_Limit; }

std::string Named(const char* head, double number, const char* tail) { return head + vb::CStr(number) + tail; }

// A diameter of at least 20 up to a limit: a small one is refused only with the user there, one above the
// limit also when a stored item is re-read (it would not fit the pipe it joins).
void Up_To_Limit(int sym, double v, double limit, const char* small_message, const char* limit_head) {
  if (v < 20 && !Maru_Silent()) {
    Maru_Refuse(sym, small_message, limit);
  } else if (v <= limit) {
    Maru_Of(sym) = v;
  } else {
    Maru_Refuse(sym, Named(limit_head, limit, "以下を入力して下さい！"), limit);
  }
}

void W3_Typed(const Maru_Row&, double v) { Up_To_Limit(W3, v, W3_Limit, "W3 - 20以上を入力して下さい！", "W3 - "); }

void W4_Typed(const Maru_Row&, double v) {
  if (v == 0) {
    M.W4 = 0;
    return;
  }
  Up_To_Limit(W4, v, M.W3, "W4 - 20以上を入力して下さい！", "W4 - ");
}

// A length of at least 20; a 0 typed takes the box's own default without a word.
void At_Least_20_Or_Default(int sym, double v, double fallback, const char* message) {
  if (v == 0) {
    Maru_Set_Show(sym, fallback);
  } else if (v >= 20 || Maru_Silent()) {
    Maru_Of(sym) = v;
  } else {
    Maru_Refuse(sym, message, fallback);
  }
}

// Without pipe W2 its lengths are 0, whatever the boxes held.
void C3_Typed(const Maru_Row&, double v) {
  if (M.W2 == 0) return Maru_Set_Show(C3, 0);
  At_Least_20_Or_Default(C3, v, 150, "C3 - 20以上を入力して下さい！");
}
void C4_Typed(const Maru_Row&, double v) {
  if (M.W2 == 0) return Maru_Set_Show(C4, 0);
  At_Least_20_Or_Default(C4, v, M.C3, "C4 - 20以上を入力して下さい！");
}

void L1_Step() { M.L1 = M.C1 + M.W3 + M.C2; }
void L2_Step() { M.L2 = M.W2 != 0 ? M.C3 + M.W3 + M.C4 : 0; }

double L3_Default() { return M.W4 > 0 ? M.W4 + 300 : 500; }
// The length that carries the branch takes the branch and 20 on each side of it.
void L3_Typed(const Maru_Row&, double v) {
  if (M.W4 <= 0 || v >= M.W4 + 40 || Maru_Silent()) {
    M.L3 = v;
  } else {
    Maru_Refuse(L3, Named("L3 - ", M.W4 + 40, "以上を入力して下さい！"), M.W4 + 300);
  }
}

double C5_Centred() { return (M.L3 - M.W4) / 2; }
double C5_Default() { return M.W4 > 0 ? C5_Centred() : 0; }
// The branch stands at least 20 from each end of L3.
void C5_Typed(const Maru_Row&, double v) {
  if (M.W4 <= 0) return Maru_Set_Show(C5, 0);
  if (v != 0 && v < 20 && !Maru_Silent()) return Maru_Refuse(C5, "C5 - 20以上を入力して下さい！", C5_Centred());
  if (v == 0) return Maru_Set_Show(C5, C5_Centred());
  if (M.W4 + v + 20 <= M.L3 || Maru_Silent()) {
    M.C5 = v;
  } else {
    Maru_Refuse(C5, Named("C5 - ", M.L3 - M.W4 - 20, "以下を入力して下さい！"), C5_Centred());
  }
}
void C6_Step() { M.C6 = M.W4 > 0 ? M.L3 - M.W4 - M.C5 : 0; }

double L4_Longer() { return 100 + Max_Of(M.C2, M.C4); }
double L4_Default() { return M.W4 == 0 ? 0 : L4_Longer(); }
void L4_Typed(const Maru_Row&, double v) {
  if (M.W4 == 0) return Maru_Set_Show(L4, 0);
  At_Least_20_Or_Default(L4, v, L4_Longer(), "L4 - 20以上を入力して下さい！");
}

// The development switches: 1 develops the part, 0 leaves it out; a part that is not there is left out.
void Switch(int sym, double diameter, double v, const char* message) {
  if (diameter == 0) return Maru_Set_Show(sym, 0);
  if (v == 0 || v == 1 || Maru_Silent()) {
    Maru_Of(sym) = v;
  } else {
    Maru_Refuse(sym, message, 1);
  }
}
void S1_Typed(const Maru_Row&, double v) { Switch(S1, M.W1, v, "S1は0か1を入力して下さい！"); }
void S2_Typed(const Maru_Row&, double v) { Switch(S2, M.W2, v, "S2は0か1を入力して下さい！"); }
void S3_Typed(const Maru_Row&, double v) { Switch(S3, M.W4, v, "S3は0か1を入力して下さい！"); }

double Of_W1() { return M.W1; }
double Of_W3() { return M.W3; }
double Of_C1() { return M.C1; }
double Of_C3() { return M.C3; }

const Maru_Row kHKan[] = {
    {.sym = W1, .first = Default(250), .empty = Keep_Show(If_Entered(W2)),
     .tests = {{{[](double v) { return v >= 20; }, Says("W1 - 20以上を入力して下さい！"), 250}}}},
    {.sym = W2, .empty = Set_Show(Of_W1, If_Entered(W3)),
     .tests = {{{[](double v) { return v == 0 || v >= 20; }, Says("W2 -  20以上を入力して下さい！"), Of_W1}}},
     .then = Set_W3_Limit},
    {.sym = W3, .empty = Set_Show(The_W3_Limit, If_Entered(W2)), .typed = W3_Typed},
    {.sym = W4, .empty = Set_Show(Of_W3, If_Entered(W3)), .typed = W4_Typed},
    {.sym = C1, .empty = Set_Show(150, If_Entered(W3)),
     .tests = {{{[](double v) { return v >= 20; }, Says("C1 - 20以上を入力して下さい！"), 150}}}},
    {.sym = C2, .empty = Set_Show(Of_C1, If_Entered(C1)),
     .tests = {{{[](double v) { return v >= 20; }, Says("C2 - 20以上を入力して下さい！"), Of_C1}}}, .then = L1_Step},
    {.sym = C3, .empty = Set_Show(150, If_Entered(W3)), .typed = C3_Typed},
    {.sym = C4, .empty = Set_Show(Of_C3, If_Entered(W3)), .typed = C4_Typed, .then = L2_Step},
    {.sym = L3, .empty = Set_Show(L3_Default, If_Entered(W3)), .typed = L3_Typed},
    {.sym = C5, .empty = Set_Show(C5_Default, If_Entered(L3)), .typed = C5_Typed, .then = C6_Step},
    {.sym = L4, .empty = Set_Show(L4_Default, If_Entered(L3)), .typed = L4_Typed},
    {.sym = S1, .empty = Set_Show(1, If_Entered(W3)), .typed = S1_Typed},
    {.sym = S2, .empty = Set_Show(1, If_Entered(W3)), .typed = S2_Typed},
    {.sym = S3, .empty = Set_Show(1, If_Entered(W3)), .typed = S3_Typed},
};

}  // namespace
}  // namespace round_h_pipe_check

void NumSet_MaruHKan() {
  using namespace round_h_pipe_check;
  Maru_Run(kHKan);
  Call_Figure("丸H管", {.W1 = M.W1, .W2 = M.W2, .W3 = M.W3, .W4 = M.W4, .L1 = M.L1, .L2 = M.L2, .L3 = M.L3, .L4 = M.L4,
                      .S1 = M.S1, .S2 = M.S2, .S3 = M.S3, .C1 = M.C1, .C2 = M.C2, .C3 = M.C3, .C4 = M.C4, .C5 = M.C5,
                      .C6 = M.C6});
}

}  // namespace mrx6
