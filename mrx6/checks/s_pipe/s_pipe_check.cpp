#include "mrx6/checks/s_pipe/s_pipe_check.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/beam_wrap/wrap_checks.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

using namespace Sym;

namespace s_pipe {

double E1() { return Max_Of(FT_Work.S1, FT_Work.a1); }
double E2() { return Max_Of(FT_Work.S2, FT_Work.a2); }
double Fmax() { return Max_Of(FT_Work.F1, FT_Work.F2); }

// SBend_R gives 0 for an offset of 0 or less, which a silent run's lifted limits can let through.
double SBendR(double x, double f, double w) { return SBend_R(x, f, w); }

double Within_500_1500(double length) {
  if (length < 500) return 500;
  if (length > 1500) return 1500;
  return length;
}

double Ldef(double k) {
  const FT_Num_Set_Values& w = FT_Work;
  return Within_500_1500(k * Max_Of(Max_Of(w.W1, w.W2), w.F1));
}

Length_Box Default_Length(double k) {
  FT_Num_Set_Values& w = FT_Work;
  if (Box_Empty(L1)) {
    w.L1 = Ldef(k);
    Empty_Show(L1, w.L1, Entered(L1));
    return Length_Box::Set;
  }
  if (Entered_Any({W1, W2, F1})) {
    w.L1 = Ldef(k);
    Box_Show(L1, w.L1);
    return Length_Box::Set;
  }
  return Entered(L1) ? Length_Box::Own_Entry : Length_Box::Typed;
}

bool Own_Straight(int sym, double& straight, double& v) {
  if (Box_Empty(sym)) {
    if (Entered(sym) && straight == 0) Box_Show(sym, 0);
    return false;
  }
  v = Box_Value(sym);
  if (!Entered(sym)) {
    straight = v;
    return false;
  }
  return true;
}

namespace {

// W2: at least 50 (lifted), and narrower than F1 + W1 so that F2 stays positive (not lifted). An empty
// box takes W1.
void Second_Width(FT_Num_Set_Values& w) {
  if (Box_Empty(W2)) {
    w.W2 = w.W1;
    Empty_Show(W2, w.W2, Entered(H1));
    return;
  }
  const double v = Box_Value(W2);
  if (!Lifted(v >= 50)) {
    Later_Refuse(W2, w.W2, "50以上入力して下さい。", Title, Later_No_Icon);
  } else if (!Unmarked(v < w.F1 + w.W1)) {
    w.W2 = w.F1 + w.W1 - 10;
    Later_Refuse(W2, w.W2, Num_Text(w.W2) + "以下を入力して下さい。", Title, Later_No_Icon);
  } else {
    w.W2 = v;
  }
}

// H2: a drop (H2 other than the H1 box) needs both radii of the last run, or no straight at either end;
// S管_ﾀｲｺ takes no drop with a straight at all. Both drop tests apply in silent runs. An empty box takes
// H1.
void Second_Height(FT_Num_Set_Values& w) {
  if (Box_Empty(H2)) {
    w.H2 = w.H1;
    Empty_Show(H2, w.H2, Entered(H1));
    return;
  }
  double v = Box_Value(H2);
  const double h1 = Box_Value(H1);
  if (Shape_Name == "S管_ﾀｲｺ" && !Unmarked(v == h1 || (w.S1 <= 0 && w.S2 <= 0))) {
    w.H2 = h1;
    Later_Refuse(H2, w.H2, "直付の時は落ち付できません", Title, Later_No_Icon);
    v = Box_Value(H2);
  }
  if (!Lifted(v >= 50)) {
    Later_Refuse(H2, w.H2, "50以上入力して下さい。", Title, Later_No_Icon);
  } else if (Unmarked(v == h1 || (w.R1 != 0 && w.R3 != 0) || (w.S1 <= 0 && w.S2 <= 0))) {
    w.H2 = v;
  } else {
    w.H2 = h1;
    Later_Refuse(H2, w.H2, "内直で直付の時は落ち付できません", Title, Later_No_Icon);
  }
}

// What an end of S管_R takes off the run its bends are laid over: the end's straight, or the straight the
// end's joint takes where that is longer, as the joint takes a shorter straight in (a straight below 0
// counts as none).
double R_End(double straight, int end) { return Max_Of(Max_Of(straight, 0), End_Joint_Straight(end)); }

// Whether both sides' inner radii come out above 0 over the run: side B's first arc turns F1 across W1,
// side A's last F2 across W2. A radius below 0 is an arc bent the wrong way, whose plates do not close;
// one of exactly 0 is no arc at all, and the development cannot lay the S on it.
bool R_Sides_Form(double run, const FT_Num_Set_Values& w) {
  return SBendR(run, w.F1, w.W1) > 0 && SBendR(run, w.F2, w.W2) > 0;
}

// Whether the run between the ends passes every test an end straight is given: a run of F1 at least, the
// larger offset turned across W1 without overlapping arcs, and both sides' radii above 0.
bool R_Run_Forms(double run, const FT_Num_Set_Values& w) {
  return run >= w.F1 && SBendR(run, Fmax(), w.W1) >= 0 && R_Sides_Form(run, w);
}

// The least whole length L1 whose run between the ends' takings e1, e2 passes every test of the length:
// a run of F1 at least, and radii above 0, which a side of width `width` over the offset f has past the
// run √(2·width·f − f²) (the kind's own test takes the larger offset across W1): the next whole length
// beyond it, also where it is whole itself.
double Least_R_Length(const FT_Num_Set_Values& w, double e1, double e2) {
  const auto from = [](double f, double width) { return f > 0 ? std::sqrt(Max_Of(2 * width * f - f * f, 0)) : 0; };
  const double radii = Max_Of(from(Fmax(), w.W1), Max_Of(from(w.F1, w.W1), from(w.F2, w.W2)));
  return Max_Of(std::ceil(e1 + e2 + w.F1), std::floor(e1 + e2 + radii) + 1);
}

// An end straight of S管_R (S1 or S2), tested only when typed into its own box: the rest of the length
// must still take both arcs (Run ≥ F1 and radii of 0 or more). A refusal sets it to 0.
void R_Straight(int sym, double& straight, const char* name) {
  FT_Num_Set_Values& w = FT_Work;
  double v = 0;
  if (!Own_Straight(sym, straight, v)) return;
  const double e1 = R_End(sym == S1 ? v : w.S1, 1);
  const double e2 = R_End(sym == S2 ? v : w.S2, 2);
  const double run = w.L1 - e1 - e2;
  if (Unmarked(R_Run_Forms(run, w))) {
    straight = v;
    return;
  }
  std::string message = std::string(name) + "が長すぎます！";
  if (run >= w.F1) message += std::string(name) + "かL1を修正して下さい";
  straight = 0;
  Later_Refuse(sym, 0, message, Title, Later_No_Icon);
}

}  // namespace

}  // namespace s_pipe

void NumSet_SKan_R() {
  using namespace s_pipe;
  FT_Num_Set_Values& w = FT_Work;
  const double fmax = Fmax();
  const double e1 = R_End(w.S1, 1), e2 = R_End(w.S2, 2);

  const Length_Box length = Default_Length(1.3);
  if (length == Length_Box::Own_Entry) {
    const double v = Box_Value(L1);
    const double run = v - e1 - e2;
    const double r = SBendR(run, fmax, w.W1);
    // A proposal is never shorter than the least length that forms with the straights held.
    const double least = Least_R_Length(w, e1, e2);
    if (r >= 0 && run >= w.F1) {
      w.L1 = v;
    } else if (r >= 0) {
      w.L1 = Max_Of(Ldef(1.3), least);
      Later_Refuse(L1, w.L1, "L寸短すぎます！L寸長くするか、F1を小さくして下さい", Title, Later_No_Icon);
    } else {
      // The arcs would overlap: the proposal leaves the offset out.
      w.L1 = Max_Of(Within_500_1500(1.3 * Max_Of(w.W1, w.W2)), least);
      Later_Refuse(L1, w.L1, "L寸短すぎます！L寸長くするか、中直・内角で入力するかして下さい", Title,
                   Later_No_Icon);
    }
  } else if (length == Length_Box::Typed) {
    w.L1 = Box_Value(L1);
  } else if (!R_Run_Forms(w.L1 - e1 - e2, w)) {
    // A width or the offset typed after the straights proposes the length again; the proposal keeps the
    // straights as they were taken, as a proposal of the length's own box does.
    w.L1 = Least_R_Length(w, e1, e2);
    if (!Box_Empty(L1)) Box_Show(L1, w.L1);
  }

  R_Straight(S1, w.S1, "S1");
  R_Straight(S2, w.S2, "S2");

  // The joints are mostly chosen after the sizes, and a joint's straight longer than its end's shortens
  // the run the bends are laid over: a length, typed or held, that leaves a side's inner radius below 0
  // there is refused on whichever run finds it, the box taking the least length that forms.
  const double e1_now = R_End(w.S1, 1), e2_now = R_End(w.S2, 2);
  if (!Unmarked(R_Sides_Form(w.L1 - e1_now - e2_now, w))) {
    w.L1 = Least_R_Length(w, e1_now, e2_now);
    Later_Refuse(L1, w.L1, "L1は" + Num_Text(w.L1) + "以上を入力して下さい", Title, Later_No_Icon);
  }

  w.L2 = w.L1 - w.S1 - w.S2;
  w.R1 = SBendR(w.L2, w.F1, w.W1);
  Derive_Or_Keep(w.A1, [&] { return Asin_DegR(w.W1, w.R1, w.L2); });
  w.R3 = SBendR(w.L2, w.F2, w.W2);
  Derive_Or_Keep(w.A3, [&] { return Asin_DegR(w.W2, w.R3, w.L2); });
  // The outer radii as the shop computes them; in exact arithmetic R2 = R3 + W2 and R4 = R1 + W1.
  Derive_Or_Keep(w.R2, [&] { return Div_Sin(w.L2 - w.R3 * Sin_Deg(w.A3), w.A3); });
  w.A2 = w.A3;
  Derive_Or_Keep(w.R4, [&] { return Div_Sin(w.L2 - w.R1 * Sin_Deg(w.A1), w.A1); });
  w.A4 = w.A1;
}

void NumSet_SKan() {
  FT_Num_Set_Values& w = FT_Work;
  w.a1 = FG_Siro[1].FG_W;
  w.a2 = FG_Siro[2].FG_W;
  if (First_Pass == "True" && Box_Empty(W1)) {
    w.W1 = 300, w.W2 = 300, w.H1 = 250, w.H2 = 250, w.F1 = 200, w.F2 = 200;
    w.S1 = 0, w.S2 = 0, w.L1 = 600;
  }

  Later_At_Least(W1, w.W1, 50, Entered(H1), s_pipe::Title);
  Later_At_Least(H1, w.H1, 50, Entered(H1), s_pipe::Title);
  Later_At_Least(F1, w.F1, 10, Entered(F1), s_pipe::Title);
  s_pipe::Second_Width(w);
  s_pipe::Second_Height(w);
  w.F2 = w.F1 + w.W1 - w.W2;

  if (Shape_Name == "S管_R") {
    NumSet_SKan_R();
  } else if (Shape_Name == "S管_R_中直") {
    NumSet_SKan_ChuChoku();
  } else if (Shape_Name == "S管_内角") {
    NumSet_SKan_Uchikaku();
  } else if (Shape_Name == "S管_両角") {
    NumSet_SKan_Ryoukaku();
  } else if (Shape_Name == "S管_ﾀｲｺ") {
    NumSet_SKan_Taiko();
  }

  // The figure's flag (a S管_内角 straight too short to draw) and its height addition start at 0.
  const int16_t flag = 0;
  const double extra = 0;
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .F1 = w.F1, .F2 = w.F2, .L1 = w.L1,
                           .L2 = w.L2, .R1 = w.R1, .R2 = w.R2, .R3 = w.R3, .R4 = w.R4, .S1 = w.S1, .S2 = w.S2,
                           .C1 = w.C1, .C2 = w.C2, .C3 = w.C3, .C4 = w.C4, .SitaR1 = w.A1, .SitaR2 = w.A2,
                           .SitaR3 = w.A3, .SitaR4 = w.A4, .Error = static_cast<double>(flag), .Rise = extra});
}

void Register_S_Pipe_Checks() {
  Register_Check("NumSet_SKan", NumSet_SKan);
  Register_Check("NumSet_SKan_2Bun", NumSet_SKan_2Bun);
  Register_Check("NumSet_SKan_3Bun", NumSet_SKan_3Bun);
}

}  // namespace mrx6
