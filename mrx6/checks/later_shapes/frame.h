// The frame that the checks of the later shapes (the S pipes and the shapes that came after them) stand
// on: the working values they share, and the one way they read a box, test a value, refuse it and derive
// what follows from it.
//
// The working values live from one run to the next and from one of these shapes to the next: a value a
// check reads without giving it a default is whatever the last run of any of these checks left. They are
// their own set, apart from the elbow checks' and the other families' held sizes.
//
// A refusal shows its message, rewrites the box with the kept (or corrected) value and sends the focus
// there; the last refusal of a run wins the focus. It raises no error flag: every run of these checks
// ends with its figure, drawn from the last good or corrected values.
#pragma once
#include <string>
#include <string_view>

#include "mrx6/common/numeric.h"

namespace mrx6 {

// The working values, in mm (angles in degrees).
struct FT_Num_Set_Values {
  double W1 = 0, W2 = 0, W3 = 0, W4 = 0;
  double H1 = 0, H2 = 0, H3 = 0;
  double F1 = 0, F2 = 0, F3 = 0, F4 = 0;
  double L1 = 0, L2 = 0, L3 = 0, L4 = 0;
  double R1 = 0, R2 = 0, R3 = 0, R4 = 0, R5 = 0;
  double S1 = 0, S2 = 0;
  double C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0, C6 = 0;
  double Sita = 0, UP = 0;
  // The bend angles belonging to R1-R4.
  double A1 = 0, A2 = 0, A3 = 0, A4 = 0;
  // A lining or plate thickness.
  double t = 0;
  // The limits the checks keep from one run to the next: the largest radii, the inner and outer radius
  // limits and the two length limits.
  double R1max = 0, R2max = 0, R3max = 0, R4max = 0;
  double R_Inner_Limit = 0, R_Outer_Limit = 0;
  double RL1 = 0, RL2 = 0;
  // The first joint dimension of connection ends 1 and 2, copied at the start of every run.
  double a1 = 0, a2 = 0;
};
extern FT_Num_Set_Values FT_Work;
void Reset_FT_Work_State();

// Whether the run re-evaluates a stored item without a word.
bool Later_Silent();

// The three kinds of test. Each returns whether the value passes.
// A lifted test passes whatever the value while the run is silent.
bool Lifted(bool holds);
// A test kept in silent runs: it still keeps the value out there, without its message.
bool Kept(bool holds);
// An unmarked test applies in silent runs too; its message is quiet there as every check message is,
// and its correction stays.
bool Unmarked(bool holds);

// The message icons of the later shapes' refusals.
inline constexpr int Later_No_Icon = 0;
inline constexpr int Later_Exclaim = 48;

// A refused or corrected value: the message (one OK button, the title and icon given; an empty title
// shows the program's own), the box shows `shown` and the focus goes there. In a silent run the message
// stays quiet and the rest still happens.
void Later_Refuse(int sym, double shown, const std::string& message, std::string_view title, int icon);
// A message that corrects without moving the focus.
void Later_Tell(const std::string& message, std::string_view title, int icon);
// A size at least `least` (lifted): a lower value is refused with "<least>以上入力して下さい。" under
// `title`. An empty box keeps the value and shows it when its trigger was just entered.
void Later_At_Least(int sym, double& value, double least, bool trigger, std::string_view title);
// A refusal under the program's own title and without an icon, as most of the later shapes' are.
void Later_Refuse_Plain(int sym, double shown, const std::string& message);
// A size at least `least` (lifted) whose lower value is refused with `message` under the program's own
// title; an empty box as for Later_At_Least.
void Later_Least(int sym, double& value, double least, const std::string& message, bool trigger);
// An empty box keeps its working value; it shows it only when the box that triggers it was just entered.
void Empty_Show(int sym, double value, bool trigger);

// The second end's width and height as the sloped elbows read them: a typed box gives its value; an
// empty W2 box takes W1 when a positive W1 or W2 itself was just entered, and shows it; an empty H2 box
// takes H1 and shows it when H1 was entered.
void Later_Second_End(FT_Num_Set_Values& w);

// A derived size computed by `derive`: a step without a value (a division by zero, an arcsine of a
// ratio beyond 1, which a silent run's lifted limits let through) leaves the size as it was.
template <class Derive>
void Derive_Or_Keep(double& size, Derive derive) {
  try {
    size = derive();
  } catch (const MathError&) {
  }
}
// The same for a step that works out several sizes and writes them only once all have a value.
template <class Step>
void Step_Or_Keep(Step step) {
  try {
    step();
  } catch (const MathError&) {
  }
}

}  // namespace mrx6
