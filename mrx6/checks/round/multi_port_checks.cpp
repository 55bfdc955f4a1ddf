// The shop-made round fittings with several ports: the reducer (R), the tapering main pipe with one or two
// branch ports (WRTYB), the breeches piece (WRE) and the main pipe with two shoe outlets (WOT). A port wider
// than the main pipe can carry at its seat, or two seams that do not carry the same allowance, cannot be
// developed or assembled, so those limits are held on every run.
#include <cmath>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/round/frame.h"
#include "mrx6/checks/round/round_checks.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace round_multi_port_checks {
namespace {

using namespace Sym;
Maru_Values& M = Maru_Value;

double Of_W1() { return M.W1; }
double Half_W1() { return M.W1 / 2; }
double W1_Less_1() { return M.W1 - 1; }
double W1_Less_25() { return M.W1 - 25; }
double W1_Less_50() { return M.W1 - 50; }

// ---- What the reducer and the tapering main pipe share -------------------------------------------------

constexpr Maru_Row Main_Diameter(double first) {
  return {.sym = W1, .first = Default(first), .empty = Keep_Show(If_Entered(W2)),
          .tests = {{{[](double v) { return v >= 50; }, Says("50以上を入力して下さい！"), first}}}};
}
constexpr Maru_Row End_Length(int sym, int shown_after) {
  return {.sym = sym, .first = Default(110), .empty = Keep_Show(If_Entered(shown_after)),
          .tests = {{{[](double v) { return v >= 0; }, Says("ﾏｲﾅｽ値の入力できません！"), 110}}}};
}
// The main pipe is cut from one sheet or from two. Anything else up to 2 is taken as typed: the
// development reads every value but 2 as one sheet.
constexpr Maru_Row Plate_Layout(int sym, int shown_after, void (*then)() = nullptr) {
  return {.sym = sym, .empty = Set_Show(1, If_Entered(shown_after)),
          .tests = {{{[](double v) { return v != 0; }, Says("1か2しか入力できません！"), 1},
                     {[](double v) { return v <= 2; }, Says("2を超える入力はできません！"), 2}}},
          .then = then};
}

// ---- 丸R管 ----------------------------------------------------------------------------------------------

double R_W2_By_W1() { return M.W1 > 100 ? M.W1 - 50 : M.W1 - 25; }
// The cone's length: twice the fall in diameter, at least 100 by default; a refused length takes twice
// the fall as it is.
double R_Fall_Len() { return 2 * (M.W1 - M.W2); }
double R_Default_Len() {
  const double fall = R_Fall_Len();
  return fall < 100 ? 100 : fall;
}
void R_Sides() {
  M.F3 = M.W1 - M.F1;
  M.F4 = M.W1 - M.F2;
  M.R1 = M.W1 / 2;
  M.R2 = M.W2 / 2;
}

const Maru_Row kRKan[] = {
    Main_Diameter(250),
    {.sym = W2, .empty = Set_Show(R_W2_By_W1, If_Above_0(W1)),
     .tests = {{{[](double v) { return v >= 20; }, Says("20以上を入力して下さい！"), W1_Less_25},
                {[](double v) { return v < M.W1; }, Says(W1_Less_1, "以下を入力して下さい！"), W1_Less_25}}}},
    // A steep cone (a fall of more than 50) needs the longer minimum.
    {.sym = L1, .empty = Set_Show(R_Default_Len, If_Entered(W2)), .redefault_by = {W1, W2},
     .redefault = R_Default_Len,
     .tests = {{{[](double v) { return M.W1 - M.W2 > 50 || v >= 50; }, Says("50以上を入力して下さい！"), R_Fall_Len},
                {[](double v) { return M.W1 - M.W2 <= 50 || v >= 70; }, Says("70以上を入力して下さい！"), R_Fall_Len}}},
     .only_if_entered = true},
    End_Length(S1, W2),
    End_Length(S2, W2),
    {.sym = F1, .empty = Set_Show(Half_W1, If_Entered(W2)), .redefault_by = {W1}, .redefault = Half_W1},
    {.sym = F2, .empty = Set_Show(Half_W1, If_Entered(W2)), .redefault_by = {W1}, .redefault = Half_W1},
    Plate_Layout(C1, F1, R_Sides),
};

// ---- 丸WRTYB管 -----------------------------------------------------------------------------------------

double WRTYB_W2_Default() {
  if (M.W1 <= 150) return M.W1 - 25;
  if (M.W1 <= 250) return 150;
  if (M.W1 <= 350) return 200;
  if (M.W1 <= 450) return 250;
  return M.W1 - 200;
}
double Port_Default() {
  if (M.W2 <= 75) return M.W2;
  if (M.W2 <= 150) return M.W2 - 25;
  if (M.W2 <= 350) return 150;
  return 200;
}
double L1_Base() {
  if (M.W1 <= 250) return 350;
  if (M.W1 <= 350) return 450;
  return 550;
}

double Rounded_Span = 0;  // the larger port span, to the nearest hundred, in this run
double Set_L1 = 0;        // the main pipe length this run sets before its box is read
double Span_Plus_20() { return Rounded_Span + 20; }
double Of_Set_L1() { return Set_L1; }

void WRTYB_Length() {
  Rounded_Span = Round_Off(Max_Of(Branch_Span(M.W3, M.Sita1), Branch_Span(M.W4, M.Sita2)), 2);
  Set_L1 = Max_Of(L1_Base(), Rounded_Span);
  M.L1 = Set_L1;
}
// How far a port reaches along the slant of the main pipe: its diameter seen across the angle it makes
// with the slanting wall.
double Port_Reach(double w, double sita) { return Div_Cos(w, 90 - sita - M.Aux_Angle); }
void WRTYB_Taper() {
  M.Aux_Angle = Atn_Deg((M.W1 - M.W2) / 2, M.L1);
  M.L2 = Div_Cos(M.L1, M.Aux_Angle);
  M.C3 = Port_Reach(M.W3, M.Sita1);
  M.C5 = Port_Reach(M.W4, M.Sita2);
}
double C1_Centred() { return Round_Off((M.L1 - M.C3) / 2, 0); }
double C2_Centred() { return Round_Off((M.L1 - M.C5) / 2, 0); }
// The most a port distance may be: 10 of slant left after the port, the length the rest C4 (C6) is
// measured on, so that the limit told is the limit applied.
double C1_Room_Limit() { return M.L2 - M.C3 - 10; }
double C2_Room_Limit() { return M.L2 - M.C5 - 10; }
void C4_Rest() { M.C4 = M.L2 - M.C3 - M.C1; }
void C6_Rest() { M.C6 = M.L2 - M.C5 - M.C2; }

// The main pipe's diameter at the port's edge nearer the narrow end, rounded down.
double Main_Dia(double rest) { return Round_Down(2 * Mul_Sin(rest, M.Aux_Angle) + M.W2, 0); }
// A port stays this far below the main pipe's diameter at its seat; the sketch's station heights stay
// real within it.
constexpr double kPortMargin = 15;

void Port_Limit(int port, double limit, double& reach, double sita, int distance, double& rest) {
  if (!(Box_Value(port) > limit)) return;
  // The proposed port follows the branch W2, which may itself be past the seat: then the limit is put in
  // the box, which the next run takes, where it is a port at all (20 or more).
  double after = limit >= 20 ? Min_Of(Port_Default(), limit) : Port_Default();
  // The seat's limit moves with the port put back, centred as it is below: a port is put back only where
  // its own seat takes it (narrowed in whole millimetres to the seat it leaves), and none (0) where no
  // port of 20 or more has a seat.
  const auto seat_limit = [&](double w) {
    const double r = Port_Reach(w, sita);
    return Main_Dia(M.L2 - r - Round_Off((M.L1 - r) / 2, 0)) - kPortMargin;
  };
  for (int k = 0; k < 50 && after >= 20 && after > seat_limit(after); ++k) after = std::floor(seat_limit(after));
  if (after < 20) after = 0;
  Maru_Refuse(port, vb::CStr(limit) + "以下を入力して下さい！", after);
  reach = Port_Reach(Maru_Of(port), sita);
  const double centred = Round_Off((M.L1 - reach) / 2, 0);
  Maru_Set_Show(distance, centred);
  rest = M.L2 - reach - centred;
}
// The port limits are held on every run, silent or not: a port wider than its seat cannot be cut.
void WRTYB_Ports() {
  C6_Rest();
  const double limit3 = Main_Dia(M.C4) - kPortMargin;
  const double limit4 = Main_Dia(M.C6) - kPortMargin;
  Port_Limit(W3, limit3, M.C3, M.Sita1, C1, M.C4);
  Port_Limit(W4, limit4, M.C5, M.Sita2, C2, M.C6);
  C6_Rest();
}
void WRTYB_F3() { M.F3 = M.W1 / 2; }
void WRTYB_F4() { M.F4 = M.W1 / 2; }

// A port of 0 is left out, and so is its angle.
void Port_Diameter(const Maru_Row& row, double v) {
  Maru_Tests(row, v);
  if (v == 0) (row.sym == W3 ? M.Sita1 : M.Sita2) = 0;
}
// The angle of a port follows its diameter box: no port, no angle; a port without an angle stands at 45.
void Port_Angle(const Maru_Row& row, double v) {
  const double w = Box_Value(row.sym == Sita1 ? W3 : W4);
  if (w > 0 && v > 0) {
    Maru_Tests(row, v);
  } else if (w == 0 && v > 0) {
    Maru_Set_Show(row.sym, 0);
  } else if (w > 0 && v == 0) {
    Maru_Set_Show(row.sym, 45);
  }
}

constexpr Maru_Test Port_20_Or_0 = {[](double v) { return v == 0 || v >= 20; }, Says("20以上を入力して下さい！"),
                                    Port_Default};
constexpr Maru_Test Angle_15_To_90 = {[](double v) { return v >= 15 && v <= 90; },
                                      Says("15°～　90°の範囲で入力して下さい！"), 45};
constexpr Maru_Test Distance_10_Or_0(Maru_Amount centred) {
  return {[](double v) { return v == 0 || v >= 10; }, Says("10 以上を入力して下さい！"), centred};
}
constexpr Maru_Test Leg_At_Least_20 = {[](double v) { return v >= 20; }, Says("20 以上を入力して下さい！"), 150};

const Maru_Row kWRTYB[] = {
    Main_Diameter(350),
    {.sym = W2, .empty = Set_Show(WRTYB_W2_Default, If_Not_Empty(W1)),
     .tests = {{{[](double v) { return v >= 20; }, Says("20以上を入力して下さい！"), WRTYB_W2_Default},
                {[](double v) { return v < M.W1; }, Says(W1_Less_1, "以下を入力して下さい！"), WRTYB_W2_Default}}}},
    {.sym = W3, .empty = Set_Show(Port_Default, If_Entered(W4)), .tests = {{Port_20_Or_0}}, .typed = Port_Diameter},
    {.sym = W4, .empty = Set_Show(Port_Default, If_Entered(Sita1)), .tests = {{Port_20_Or_0}},
     .typed = Port_Diameter},
    {.sym = Sita1, .first = Default(45), .empty = Keep_Show(If_Not_Empty(W3)), .tests = {{Angle_15_To_90}},
     .typed = Port_Angle},
    {.sym = Sita2, .first = Default(45), .empty = Keep_Show(If_Not_Empty(W4)), .tests = {{Angle_15_To_90}},
     .typed = Port_Angle, .then = WRTYB_Length},
    {.sym = L1, .empty = Keep_Show(If_Entered(Sita2)),
     .tests = {{{[](double v) { return v >= Rounded_Span + 20; }, Says(Span_Plus_20, "以上を入力して下さい！"),
                 Of_Set_L1}}},
     .then = WRTYB_Taper},
    End_Length(S1, L1),
    End_Length(S2, L1),
    // The port must leave 10 of slant after it, also on a stored item re-read without the user.
    {.sym = C1, .empty = Set_Show(C1_Centred, If_Entered(L1)), .redefault_by = {Sita1, W3}, .redefault = C1_Centred,
     .tests = {{Distance_10_Or_0(C1_Centred),
                {[](double v) { return M.L2 - M.C3 - v >= 10; }, Says(C1_Room_Limit, "以下にして下さい！"), C1_Centred,
                 true}}},
     .only_if_entered = true, .then = C4_Rest},
    {.sym = C2, .empty = Set_Show(C2_Centred, If_Entered(L1)), .redefault_by = {Sita2, W4}, .redefault = C2_Centred,
     .tests = {{Distance_10_Or_0(C2_Centred),
                {[](double v) { return M.L2 - M.C5 - v >= 10; }, Says(C2_Room_Limit, "以下にして下さい！"), C2_Centred,
                 true}}},
     .only_if_entered = true, .then = WRTYB_Ports},
    {.sym = F1, .empty = Set_Show(150, If_Entered(L1)), .redefault_by = {L1}, .redefault = 150,
     .tests = {{Leg_At_Least_20}}, .only_if_entered = true, .then = WRTYB_F3},
    {.sym = F2, .empty = Set_Show(150, If_Entered(L1)), .redefault_by = {L1}, .redefault = 150,
     .tests = {{Leg_At_Least_20}}, .only_if_entered = true, .then = WRTYB_F4},
    Plate_Layout(R1, W3),
};

// ---- 丸WRE管 -------------------------------------------------------------------------------------------

double F1_Min = 0, F23_Min = 0;  // the shortest legs in this run
double Of_F1_Min() { return F1_Min; }
double Of_F23_Min() { return F23_Min; }
double F1_Refused() { return F1_Min + 200; }
double F23_Refused() { return F23_Min + 200; }

// The legs' lengths by the main diameter.
void WRE_Legs() {
  struct Leg {
    double up_to, main, branch;  // branch 0: as long as the main diameter
  };
  static constexpr Leg kLegs[] = {{150, 150, 200}, {200, 200, 250}, {250, 300, 350},
                                  {350, 350, 450}, {500, 400, 500}, {900, 500, 0}};
  double main = 700, branch = 0;
  for (const Leg& leg : kLegs) {
    if (M.W1 <= leg.up_to) {
      main = leg.main;
      branch = leg.branch;
      break;
    }
  }
  M.F1 = main;
  M.F2 = M.F3 = branch != 0 ? branch : M.W1;
}
// The cut between the branches meets the main pipe's edge (W1 / 2)·tan(θ / 2) below the crotch; each leg
// keeps a straight part beyond it.
void WRE_Crotch() {
  M.Aux_Angle = (180 - M.Sita1) / 2;
  const double drop = Div_Tan(M.W1 / 2, M.Aux_Angle);
  F1_Min = 30 + drop;
  F23_Min = 50 + drop;
  M.C1 = Div_Sin(M.W1 / 2, M.Sita1);
  WRE_Legs();
}

// A seam allowance runs every test; each one failed says so and leaves no allowance.
void Seam(const Maru_Row& row, double v) {
  bool failed = false;
  for (const Maru_Test& test : row.tests) {
    if (test.accepted == nullptr || test.accepted(v) || Maru_Silent()) continue;
    Maru_Refuse(row.sym, test.message.Text(), 0);
    failed = true;
  }
  if (!failed) Maru_Of(row.sym) = v;
}
constexpr Maru_Test Seam_Not_Negative = {[](double v) { return v >= 0; }, Says("0以上を入力して下さい！"), 0.0};
constexpr Maru_Test Seam_At_Most_50 = {[](double v) { return v <= 50; }, Says("50以下を入力して下さい！"), 0.0};
constexpr Maru_Row Seam_Row(int sym, Maru_Test pair = {}) {
  return {.sym = sym, .empty = Set_Show(0.0, If_Entered(W3)), .tests = {{Seam_Not_Negative, Seam_At_Most_50, pair}},
          .typed = Seam};
}
constexpr Maru_Row Branch_Diameter(int sym) {
  return {.sym = sym, .empty = Set_Show(Maru_Rule::W1_Less_50_Above_125, If_Above_0(W1)),
          .tests = {{{[](double v) { return v >= 20; }, Says("20以上を入力して下さい！"), W1_Less_25},
                     {[](double v) { return v <= M.W1; }, Says(Of_W1, "以下を入力して下さい！"), W1_Less_25}}}};
}

const Maru_Row kWRE[] = {
    {.sym = W1, .first = Default(350), .empty = Keep_Show(If_Entered(W2)),
     .tests = {{{[](double v) { return v >= 30; }, Says("30以上を入力して下さい！"), 350}}}},
    Branch_Diameter(W2),
    Branch_Diameter(W3),
    {.sym = Sita1, .first = Default(45), .empty = Keep_Show(If_Entered(W3)),
     .tests = {{{[](double v) { return v >= 15 && v <= 79; }, Says("15°～　79°の範囲で入力して下さい！"), 45}}},
     .then = WRE_Crotch},
    // The legs' least lengths as their messages show them: typed as shown, they are taken.
    {.sym = F1, .empty = Keep_Show(If_Entered(W3)),
     .tests = {{{[](double v) { return v >= Text_Round(F1_Min); }, Says(Of_F1_Min, "以上を入力して下さい！"), F1_Refused}}}},
    {.sym = F2, .empty = Keep_Show(If_Entered(W3)),
     .tests = {{{[](double v) { return v >= Text_Round(F23_Min); }, Says(Of_F23_Min, "以上を入力して下さい！"), F23_Refused}}}},
    {.sym = F3, .empty = Keep_Show(If_Entered(W3)),
     .tests = {{{[](double v) { return v >= Text_Round(F23_Min); }, Says(Of_F23_Min, "以上を入力して下さい！"), F23_Refused}}}},
    Seam_Row(C2),
    Seam_Row(C3),
    Seam_Row(C4),
    Seam_Row(C5),
    // Seams C and E, and D and F, are closed together: they carry the same allowance, or one carries none.
    Seam_Row(C6, {[](double v) { return !(v > 0 && M.C4 > 0 && v != M.C4); },
                  Says("C4とC6は同じサイズを入力して下さい！"), 0.0}),
    Seam_Row(C7, {[](double v) { return !(v > 0 && M.C5 > 0 && v != M.C5); },
                  Says("C5とC7は同じサイズを入力して下さい！"), 0.0}),
};

// ---- 丸WOT ---------------------------------------------------------------------------------------------

double Port_Span = 0;  // the longer of the two ports' runs along the main pipe in this run
double Span_Plus_20_WOT() { return Port_Span + 20; }
double Span_Plus_100() { return Port_Span + 100; }
double W3_Fit_Max() { return 2 * (M.W1 - M.W2 / 2 - 20); }

void WOT_Spans() { Port_Span = Max_Of(M.C1 + M.W2 + M.C2, M.C4 + M.W3 + M.C5); }
void WOT_Rests() {
  M.C3 = M.L1 - M.C1 - M.W2 - M.C2;
  M.C6 = M.L1 - M.C4 - M.W3 - M.C5;
}

// A port whose width is 0 is switched off: what its boxes hold goes to 0, without a word.
void Port_Switched(const Maru_Row& row, double v) {
  const bool port1 = row.sym == F1 || row.sym == S1 || row.sym == C1 || row.sym == C2;
  if (Box_Value(port1 ? W2 : W3) == 0) {
    Maru_Set_Show(row.sym, 0);
    return;
  }
  Maru_Tests(row, v);
}
constexpr Maru_Row Port_Row(int sym, int port_switch, double first, Maru_Test test) {
  return {.sym = sym, .first = Default(first), .empty = Keep_Show(If_Above_0(port_switch)), .tests = {{test}},
          .typed = Port_Switched};
}
constexpr Maru_Test At_Least_50(double after) {
  return {[](double v) { return v >= 50; }, Says("50以上を入力して下さい！"), after};
}
constexpr Maru_Test Before_Port = {[](double v) { return v >= 20; }, Says("20以上を入力して下さい！"), 100};
constexpr Maru_Test After_Port = {[](double v) { return v >= 10; }, Says("10以上を入力して下さい！"), 50};
constexpr Maru_Test Shoe_Height = {[](double v) { return v == 0 || v >= 50; }, Says("50以上を入力して下さい！"), 150};
constexpr Maru_Test Width_20_Or_0 = {[](double v) { return v == 0 || v >= 20; }, Says("20以上を入力して下さい！"),
                                     W1_Less_25};
constexpr Maru_Test Width_Within_W1 = {[](double v) { return v <= M.W1; }, Says(Of_W1, "以下を入力して下さい！"),
                                       W1_Less_50};

const Maru_Row kWOT[] = {
    {.sym = W1, .first = Default(300), .empty = Keep_Show(If_Entered(W2)),
     .tests = {{{[](double v) { return v >= 50; }, Says("50以上を入力して下さい！"), 250}}}},
    {.sym = W2, .empty = Set_Show(Maru_Rule::W1_Less_50_Above_125, If_Above_0(W1)),
     .tests = {{Width_20_Or_0, Width_Within_W1}}},
    // The two ports stand side by side across the main pipe: the second must pass the first.
    {.sym = W3, .empty = Set_Show(Maru_Rule::W1_Less_50_Above_125, If_Above_0(W1)),
     .tests = {{Width_20_Or_0, Width_Within_W1,
                {[](double v) { return v == 0 || v / 2 <= M.W1 - M.W2 / 2 - 20; },
                 Says(W3_Fit_Max, "以下を入力して下さい！"), W1_Less_50}}}},
    Port_Row(F1, W2, 150, At_Least_50(150)),
    Port_Row(F2, W3, 150, At_Least_50(150)),
    Port_Row(S1, W2, 110, Shoe_Height),
    Port_Row(S2, W3, 110, Shoe_Height),
    Port_Row(C1, W2, 125, Before_Port),
    Port_Row(C2, W2, 100, After_Port),
    Port_Row(C4, W3, 150, Before_Port),
    {.sym = C5, .first = Default(100), .empty = Keep_Show(If_Above_0(W3)), .tests = {{After_Port}},
     .typed = Port_Switched, .then = WOT_Spans},
    {.sym = L1, .empty = Set_Show(Span_Plus_100, If_Above_0(C1)),
     .tests = {{{[](double v) { return v >= Port_Span + 20; }, Says(Span_Plus_20_WOT, "以上を入力して下さい！"),
                 Span_Plus_100}}},
     .then = WOT_Rests},
};

}  // namespace
}  // namespace round_multi_port_checks

void NumSet_MaruRKan() {
  using namespace round_multi_port_checks;
  Maru_Run(kRKan);
  Call_Figure("丸R管", {.W1 = M.W1, .W2 = M.W2, .F1 = M.F1, .F2 = M.F2, .F3 = M.F3, .F4 = M.F4, .L1 = M.L1, .R1 = M.R1,
                      .R2 = M.R2, .S1 = M.S1, .S2 = M.S2, .C1 = M.C1});
}

void NumSet_MaruWRTYB() {
  using namespace round_multi_port_checks;
  Maru_Run(kWRTYB);
  // The taper angle is kept in SitaR1.
  Call_Figure("丸WRTYB管", {.W1 = M.W1, .W2 = M.W2, .W3 = M.W3, .W4 = M.W4, .F1 = M.F1, .F2 = M.F2, .F3 = M.F3,
                            .F4 = M.F4, .L1 = M.L1, .L2 = M.L2, .R1 = M.R1, .S1 = M.S1, .S2 = M.S2, .C1 = M.C1,
                            .C2 = M.C2, .C3 = M.C3, .C4 = M.C4, .C5 = M.C5, .C6 = M.C6, .Sita1 = M.Sita1,
                            .Sita2 = M.Sita2, .SitaR1 = M.Aux_Angle});
}

void NumSet_MaruWRE() {
  using namespace round_multi_port_checks;
  Maru_Run(kWRE);
  // The cut angle is kept in SitaR1.
  Call_Figure("丸WRE管", {.W1 = M.W1, .W2 = M.W2, .W3 = M.W3, .F1 = M.F1, .F2 = M.F2, .F3 = M.F3, .C1 = M.C1,
                          .C2 = M.C2, .C3 = M.C3, .C4 = M.C4, .C5 = M.C5, .C6 = M.C6, .C7 = M.C7, .Sita1 = M.Sita1,
                          .SitaR1 = M.Aux_Angle});
}

void NumSet_MaruWOT() {
  using namespace round_multi_port_checks;
  Maru_Run(kWOT);
  Call_Figure("丸WOT", {.W1 = M.W1, .W2 = M.W2, .W3 = M.W3, .F1 = M.F1, .F2 = M.F2, .L1 = M.L1, .S1 = M.S1, .S2 = M.S2,
                       .C1 = M.C1, .C2 = M.C2, .C3 = M.C3, .C4 = M.C4, .C5 = M.C5, .C6 = M.C6});
}

}  // namespace mrx6
