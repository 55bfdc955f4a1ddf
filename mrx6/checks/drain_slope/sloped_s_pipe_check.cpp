// The sloped S pipe (勾配_S管_R): two bends of radii R1 and R3 between the ends W1 × H1 and W2 × H2,
// offset by F1 over the run L1, with the straights S1 and S2 taken off the run and the rise UP.
#include <cmath>
#include <optional>
#include <string>

#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/drain_slope/drain_slope_checks.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

using namespace Sym;

namespace sloped_s_pipe_check {

constexpr const char* kTitle = "入力ｴﾗｰ";

// An end straight: never negative, in silent runs too; an empty box is 0.
void Straight(int sym, double& straight) {
  if (Box_Empty(sym)) {
    straight = 0;
    Empty_Show(sym, 0, Entered(L1));
    return;
  }
  const double v = Box_Value(sym);
  if (Unmarked(v >= 0)) {
    straight = v;
  } else {
    straight = 0;
    Later_Refuse(sym, 0, "0以下の入力できません！", kTitle, Later_No_Icon);
  }
}

// The largest inner radius of two equal arcs that take a duct of width w across f over the run: an
// offset of 0 or less needs no bend and has none.
double Limit(double f, double run, double w) {
  if (f <= 0) return 0;
  return (f * f + run * run - 2 * w * f) / (4 * f);
}

// The radius proposed from that limit: the full width, half of it, or 10 inside the limit; none when the
// limit leaves no room for a bend.
double Automatic(double limit, double w) {
  if (limit <= 40) return 0;
  if (limit >= w) return w;
  if (limit > w / 2) return w / 2;
  return limit - 10;
}

// The boxes whose entry proposes both radii again.
constexpr std::initializer_list<int> kProposing = {W1, H1, W2, F1, L1, S1, S2};

// A bend radius box. `loss_lifted` says whether the section-loss test passes in silent runs.
void Radius(int sym, double& radius, double limit, bool loss_lifted) {
  if (Box_Empty(sym)) {
    Empty_Show(sym, radius, Box_Value(L1) > 0);
  } else if (Entered_Any(kProposing)) {
    Box_Show(sym, radius);
  } else if (Entered(sym)) {
    const double v = Box_Value(sym);
    const bool sound = limit > 20 || v <= 20;
    if (!(loss_lifted ? Lifted(sound) : Unmarked(sound))) {
      radius = 0;
      Later_Refuse(sym, radius, "断面欠損が大きくなります！", kTitle, Later_Exclaim);
    } else if (!Lifted(v >= 0)) {
      radius = 0;
      Later_Refuse(sym, radius, "ﾏｲﾅｽ値入力できません", kTitle, Later_No_Icon);
    } else {
      radius = v;
    }
  } else {
    radius = Box_Value(sym);
  }
}

// Without a bend there is no room for a straight: both straights go, in silent runs too.
void No_Bend_No_Straights(FT_Num_Set_Values& w, double radius, const char* message) {
  if (radius != 0 || (w.S1 <= 0 && w.S2 <= 0)) return;
  Later_Tell(message, kTitle, Later_Exclaim);
  w.S1 = 0;
  w.S2 = 0;
  Box_Show(S1, 0);
  Box_Show(S2, 0);
  w.L2 = w.L1;
}

// The outer radius of a bend: the run itself when the duct is wider than the run, else the inner radius
// plus the width; with no bend, the run less both joints or the width.
void Outer(double inner, double width, double run, double joints, double& outer) {
  if (inner > 0) {
    outer = width > run ? vb::Int(run) : inner + width;
  } else if (inner == 0) {
    outer = width >= run ? run - joints : width;
  }
}

// The radii of both bends and their outer radii from the offsets, the run and the radius boxes, in
// silent runs too: the limits give the proposals, a radius box typed gives its own, and a bend of 0
// leaves no room for the straights.
void Bends(FT_Num_Set_Values& w) {
  w.F2 = w.F1 + w.W1 - w.W2;
  w.L2 = w.L1 - w.S1 - w.S2;
  const double p1 = Limit(w.F1, w.L2, w.W1);
  const double p3 = Limit(w.F2, w.L2, w.W2);
  w.R1 = Automatic(p1, w.W1);
  w.R3 = Automatic(p3, w.W2);

  const double run = w.L2;
  Radius(R1, w.R1, p1, true);
  No_Bend_No_Straights(w, w.R1, "R1=0の時、S1=0・S2=0 になります。！");
  Radius(R3, w.R3, p3, false);
  No_Bend_No_Straights(w, w.R3, "R3=0の時、S1=0・S2=0 になります。！");
  // The straights dropped beside a bend of 0 give the run back. Radii proposed over the shorter run were
  // left standing, while the next plan size typed proposes them again over the whole run: a wall bending
  // with the first need not with the second, and that size typed back as it stood was refused.
  if (w.L2 != run && Entered_Any(kProposing)) {
    w.R1 = Automatic(Limit(w.F1, w.L2, w.W1), w.W1);
    w.R3 = Automatic(Limit(w.F2, w.L2, w.W2), w.W2);
    Radius(R1, w.R1, Limit(w.F1, w.L2, w.W1), true);
    Radius(R3, w.R3, Limit(w.F2, w.L2, w.W2), false);
  }

  const double joints = w.a1 + w.a2;
  Outer(w.R1, w.W1, w.L2, joints, w.R2);
  Outer(w.R3, w.W2, w.L2, joints, w.R4);
}

// The sizes of the plan, each with its box: what a typed size can leave without a bend.
struct Plan_Box {
  int sym;
  const char* name;
};
constexpr Plan_Box Plan_Boxes[] = {{W1, "W1"}, {W2, "W2"}, {F1, "F1"}, {L1, "L1"},
                                   {S1, "S1"}, {S2, "S2"}, {R1, "R1"}, {R3, "R3"}};

double& Field(FT_Num_Set_Values& w, int sym) {
  switch (sym) {
    case W1: return w.W1;
    case W2: return w.W2;
    case F1: return w.F1;
    case L1: return w.L1;
    case S1: return w.S1;
    case S2: return w.S2;
    case R1: return w.R1;
    default: return w.R3;
  }
}
double Field(const FT_Num_Set_Values& w, int sym) { return Field(const_cast<FT_Num_Set_Values&>(w), sym); }

const char* Plan_Name(int sym) {
  for (const Plan_Box& b : Plan_Boxes)
    if (b.sym == sym) return b.name;
  return "";
}

// What Bends gives for a trial value of the box `sym`, without a word and without touching a box: the
// radii the run would take with that value entered (a typed radius as it stands, otherwise the proposals
// where the run proposes them) and, with the length box empty, the length the widths propose.
FT_Num_Set_Values Trial(const FT_Num_Set_Values& read, int sym, double v) {
  FT_Num_Set_Values w = read;
  Field(w, sym) = v;
  if (Box_Empty(L1) && (sym == W1 || sym == W2 || sym == F1))
    w.L1 = Min_Of(Max_Of(1.3 * Max_Of(w.W1, w.W2), 500), 1500);
  w.F2 = w.F1 + w.W1 - w.W2;
  w.L2 = w.L1 - w.S1 - w.S2;
  const double p1 = Limit(w.F1, w.L2, w.W1);
  const double p3 = Limit(w.F2, w.L2, w.W2);
  const bool proposed = sym != R1 && sym != R3;
  // A radius typed as Radius takes it: none where the limit leaves no section for it, none below 0.
  const auto radius = [&](int box, double limit, double width, double& r) {
    if (sym == box) r = (limit > 20 || v <= 20) && v >= 0 ? v : 0;
    else if (Box_Empty(box) || proposed) r = Automatic(limit, width);
    else r = Box_Value(box);
  };
  radius(R1, p1, w.W1, w.R1);
  radius(R3, p3, w.W2, w.R3);
  if ((w.R1 == 0 || w.R3 == 0) && (w.S1 > 0 || w.S2 > 0)) {
    w.S1 = w.S2 = 0, w.L2 = w.L1;
    if (proposed) {
      radius(R1, Limit(w.F1, w.L2, w.W1), w.W1, w.R1);
      radius(R3, Limit(w.F2, w.L2, w.W2), w.W2, w.R3);
    }
  }
  const double joints = w.a1 + w.a2;
  Outer(w.R1, w.W1, w.L2, joints, w.R2);
  Outer(w.R3, w.W2, w.L2, joints, w.R4);
  return w;
}

// Whether both walls bend as the development lays them out: each wall solved over the run its joints
// leave and built from its arcs and tangent as the development builds it, turning by more than 0° and
// less than 90° at each arc and ending where the other end's wall starts. A wall the offset drives past
// 90° would run back on itself, a wall no arc reaches across its offset has no shape at all, a wall
// without offset (W2 = W1 + F1) has arcs that do not turn, and a wall whose arcs miss its end leaves the
// plates between the walls with an end they cannot be cut to.
bool Walls_Bend(const FT_Num_Set_Values& w) {
  // The straights the ends' joints take as the development lays them, once the joints are chosen; before
  // that the flange margins.
  const double T1 = End_Joint_Straight(1), T2 = End_Joint_Straight(2);
  const double E1 = w.S1 > 0 && w.S1 >= T1 ? w.S1 - T1 : 0;
  const double E2 = w.S2 > 0 && w.S2 >= T2 ? w.S2 - T2 : 0;
  const double Lm = w.L1 - E1 - E2 - T1 - T2;
  const double deg = std::acos(-1.0) / 180;
  // Forward only: an arc turned by a negative angle leaves its start backwards, away from the other end,
  // and its wall comes back past it.
  const auto turns = [](double angle) { return angle > 1e-9 && angle < 90; };
  // One wall about its pivot arc `pivot` (0: none) and the arc `other` turning back, across `offset`;
  // `rho` is the radius its table draws that other arc on. Its end across and along from its start.
  struct End {
    bool ok = false;
    double x = 0, y = 0;
  };
  const auto wall = [&](double pivot, double other, double rise, double offset, double rho) {
    End e;
    if (offset == 0) return e;
    double flag = 0, a_pivot = 0, a_other = 0, pcx = 0, pcy = 0, t = 0, tx = 0, ty = 0, ocx = 0, ocy = 0;
    try {
      if (pivot > 0) {
        SBend_Calc2R(0, 0, Lm, pivot, other, rise, a_pivot, pcx, pcy, t, tx, ty, ocx, ocy, flag);
        if (flag != -1) {
          a_other = Atn_Deg(ocy, other - ocx);
        } else {
          flag = 0;
          SBend_Calc(offset, Lm, pivot, a_pivot, rho, ocx, ocy, pcx, pcy, flag);
          // The arc turning back takes the radius the two arcs leave it; one of none or less would bend
          // the wall the other way.
          if (flag == -1 || !(rho > 0)) return e;
          a_other = a_pivot;
          t = tx = ty = 0;
        }
        if (!turns(a_pivot)) return e;
      } else {
        // Without its pivot arc the wall is one arc and its tangent; where the joints' straights take the
        // whole run the arc is left no radius, and the development would lay a corner of no length that
        // its plates cannot be cut round.
        if (!(rho > 0)) return e;
        SBend_CalcTangent(0, offset, Lm, rho, a_other, t, ocx, ocy, flag);
        if (flag == -1) return e;
        tx = offset - ocx, ty = Lm - ocy;
      }
    } catch (const MathError&) {
      return e;
    }
    if (!turns(a_other)) return e;
    // The other arc on its table radius, the tangent when it has a length, the pivot arc's own chord.
    e.x = rho - rho * std::cos(a_other * deg) + (t > 0 ? tx : 0) + (pivot > 0 ? pcx : 0);
    e.y = rho * std::sin(a_other * deg) + (t > 0 ? ty : 0) + (pivot > 0 ? pcy : 0);
    e.ok = std::isfinite(e.x) && std::isfinite(e.y);
    return e;
  };
  const double rhoA = w.R3 == 0 && w.W1 >= Lm ? Lm - T1 - T2 : w.R2;
  const double rhoB = w.R1 == 0 && w.W2 >= Lm ? Lm - T1 - T2 : w.R4;
  const End A = wall(w.R3, w.R1 + w.W1, w.R2 - (w.F2 - w.R3), w.F2, rhoA);
  const End B = wall(w.R1, w.W2 + w.R3, w.R1 + w.W1 - (w.F2 - w.R3), w.F1, rhoB);
  constexpr double kMiss = 1;  // mm
  return A.ok && B.ok && std::fabs(A.x - w.F2) <= kMiss && std::fabs(A.y - Lm) <= kMiss &&
         std::fabs(B.x - w.F1) <= kMiss && std::fabs(B.y - Lm) <= kMiss;
}

// The nearest whole value of the box `sym` from the typed `v` towards the one it held, `held`, with
// which both walls bend and which the box keeps, within the box's own least; none when no such value
// lies that way.
std::optional<double> Nearest_Bending(const FT_Num_Set_Values& read, int sym, double v, double held) {
  double least = 0;
  if (sym == W1 || sym == W2) least = 50;
  if (sym == F1) least = 10;
  const double step = held > v ? 1 : -1;
  const double start = step > 0 ? std::ceil(v) : std::floor(v);
  for (int k = 0; k < 100000; ++k) {
    const double x = start + step * k;
    if (x < least) return std::nullopt;
    if (x == v) continue;
    // A straight that a bend of 0 would take back is no size the box can hold.
    const FT_Num_Set_Values t = Trial(read, sym, x);
    if (Field(t, sym) == x && Walls_Bend(t)) return x;
  }
  return std::nullopt;
}

}  // namespace sloped_s_pipe_check

void NumSet_KoubaiSKan() {
  using namespace sloped_s_pipe_check;
  FT_Num_Set_Values& w = FT_Work;
  drain_slope::Whole_Joint_Bases();
  if (First_Pass == "True") {
    w.W1 = 300, w.H1 = 200, w.W2 = 300, w.H2 = 200, w.F1 = 200, w.F2 = 200;
    w.L1 = 600, w.L2 = 600, w.S1 = 0, w.S2 = 0, w.UP = 30;
  }

  const FT_Num_Set_Values before = w;
  Later_At_Least(W1, w.W1, 50, Entered(H1), kTitle);
  Later_At_Least(H1, w.H1, 50, Entered(H1), kTitle);
  if (Box_Empty(W2)) w.W2 = w.W1;
  Later_At_Least(W2, w.W2, 50, Entered(H1), kTitle);
  if (Box_Empty(H2)) w.H2 = w.H1;
  Later_At_Least(H2, w.H2, 50, Entered(H1), kTitle);
  Later_At_Least(F1, w.F1, 10, Entered(F1), kTitle);

  if (!Box_Empty(L1)) {
    w.L1 = Box_Value(L1);
  } else if (Entered_Any({W1, W2, F1})) {
    w.L1 = Min_Of(Max_Of(1.3 * Max_Of(w.W1, w.W2), 500), 1500);
  } else if (Entered(L1)) {
    Box_Show(L1, w.L1);
  }
  Straight(S1, w.S1);
  Straight(S2, w.S2);

  // The sizes as read, a radius as typed into its box.
  FT_Num_Set_Values read = w;
  if (Entered(R1)) read.R1 = Box_Value(R1);
  if (Entered(R3)) read.R3 = Box_Value(R3);
  Bends(w);
  // A size typed that leaves a wall no forward bend over the run is refused with the nearest one that
  // does, which the box then holds: the development would cut an end at more than a right angle.
  if (!Later_Silent() && !Walls_Bend(w)) {
    for (const Plan_Box& b : Plan_Boxes) {
      if (!Entered(b.sym)) continue;
      const double typed = Field(read, b.sym);
      std::optional<double> nearest = Nearest_Bending(read, b.sym, typed, Field(before, b.sym));
      // None that way (the size held is the one typed: the completion's run reads the box the focus is
      // in, beside the joints the completion brought in) is answered with the nearest either way, which
      // the box then holds: kept, the item was completed with walls that bend back and registered
      // undeveloped (L1 349 beside F1 370: 「接続口の角度 114.7° はカットできません」).
      if (!nearest) {
        const std::optional<double> up = Nearest_Bending(read, b.sym, typed, typed + 1);
        const std::optional<double> down = Nearest_Bending(read, b.sym, typed, typed - 1);
        if (up || down) nearest = !down || (up && *up - typed <= typed - *down) ? up : down;
      }
      const double v = nearest ? *nearest : Field(before, b.sym);
      const std::string bound = nearest ? std::string(b.name) + "は、" + Num_Text(v) +
                                              (v > Field(read, b.sym) ? "以上" : "以下") + "の入力をして下さい！"
                                        : "L1を長くするか、F1を小さくして下さい！";
      Later_Refuse(b.sym, v, "曲げが取れません！" + bound, kTitle, Later_No_Icon);
      // The straights a bend of 0 took off for the refused size come back with the size it is put back
      // to: left at 0, the size that stood beside them was refused when typed back.
      for (const int straight : {S1, S2}) {
        if (straight == b.sym || Field(read, straight) <= 0 || Field(w, straight) != 0) continue;
        Field(w, straight) = Field(read, straight);
        Box_Show(straight, Field(w, straight));
      }
      Field(w, b.sym) = v;
      if (Box_Empty(L1) && (b.sym == W1 || b.sym == W2 || b.sym == F1)) w.L1 = Trial(read, b.sym, v).L1;
      Bends(w);
      break;
    }
  }
  // The joints are mostly chosen after the sizes, and a joint base longer than the one the sizes were
  // tested with shortens the run the walls are laid over: sizes held that bent forward may then bend a
  // wall backwards. A run that enters no plan size (a joint chosen, H1, H2 or UP typed) refuses the held
  // size nearest to one that bends, the length first as the joints took the run from it, with the same
  // message, the box then holding that size.
  if (!Later_Silent() && !Entered_Any({W1, W2, F1, L1, S1, S2, R1, R3}) && !Walls_Bend(w)) {
    for (const int sym : {L1, R3, R1, S1, S2, F1, W2, W1}) {
      if (Box_Empty(sym)) continue;
      const double held = Field(read, sym);
      const std::optional<double> up = Nearest_Bending(read, sym, held, held + 1);
      const std::optional<double> down = Nearest_Bending(read, sym, held, held - 1);
      if (!up && !down) continue;
      const double v = !down || (up && *up - held <= held - *down) ? *up : *down;
      Later_Refuse(sym, v,
                   std::string("曲げが取れません！") + Plan_Name(sym) + "は、" + Num_Text(v) +
                       (v > held ? "以上" : "以下") + "の入力をして下さい！",
                   kTitle, Later_No_Icon);
      // The sizes are then those the Enter it asks for leaves (a length or a width proposes the radii
      // again), so that a run before that Enter, as the next joint's, finds the walls bending.
      w = Trial(read, sym, v);
      for (const int other : {R1, R3, S1, S2})
        if (other != sym && Field(w, other) != Field(read, other)) Box_Show(other, Field(w, other));
      break;
    }
  }

  if (Box_Empty(UP)) {
    if (Entered(H1)) {
      w.UP = 30;
      Box_Show(UP, w.UP);
    }
  } else {
    const double v = Box_Value(UP);
    if (Unmarked(std::abs(v) >= 5)) {
      w.UP = v;
    } else {
      w.UP = 30;
      Later_Refuse(UP, w.UP, "UPは、 5以上の入力をして下さい！", "", Later_No_Icon);
    }
  }

  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .F1 = w.F1, .F2 = w.F2, .L1 = w.L1,
                           .L2 = w.L2, .R1 = w.R1, .R2 = w.R2, .R3 = w.R3, .R4 = w.R4, .S1 = w.S1, .S2 = w.S2,
                           .UP = w.UP});
}

}  // namespace mrx6
