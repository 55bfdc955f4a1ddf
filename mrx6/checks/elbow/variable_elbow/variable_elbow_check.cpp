#include "mrx6/checks/elbow/variable_elbow/variable_elbow_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_controls.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/check_options.h"
#include "mrx6/checks/elbow/work.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/elbow/variable_elbow/parts.h"
#include "mrx6/common/elbow_calc.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

using namespace Sym;

namespace {

constexpr int kError = vb::vbOKOnly + vb::vbExclamation;

// The five variants. The boxes that reset a radius: the angle box counts only while it holds a value
// above 0, S3 of 高さ only while the S2 box does.
constexpr Khen_Variant kVariants[] = {
    {"可変ｴﾙﾎﾞ_半径", true, L2,
     {{{Sita1, Sita1}, {L2}, {L1}}},
     {{{Sita1, Sita1}, {L2}, {L1}, {W2}, {W1}, {R1}}},
     true, false, Khen_Radius_First, Khen_Radius_Second},
    {"可変ｴﾙﾎﾞ_内", true, C2,
     {{{Sita1, Sita1}, {C2}, {C1}}},
     {{{Sita1, Sita1}, {C2}, {C1}, {W2}, {W1}, {R1}}},
     true, false, Khen_Inner_First, Khen_Inner_Second},
    {"可変ｴﾙﾎﾞ_芯", true, C4,
     {{{Sita1, Sita1}, {C4}, {C3}, {W2}, {W1}}},
     {{{Sita1, Sita1}, {C4}, {C3}, {W2}, {W1}, {R1}}},
     false, false, Khen_Centre_First, Khen_Centre_Second},
    // 高さ's widths move the bend (S2 and S3 are proposed again after them), so its inner radius starts
    // again from its default after them as after the heights: it was left at a radius past the new
    // bend's largest, refused when typed back.
    {"可変ｴﾙﾎﾞ_高さ", false, S2,
     {{{S1}, {S2}, {S3, S2}, {W1}, {W2}}},
     {{{W1}, {W2}, {S1}, {S2}, {R1}, {S3, S2}}},
     false, true, Khen_Height_First, Khen_Height_Second},
    {"可変ｴﾙﾎﾞ_対角", false, S2, {}, {}, false, false, Khen_Diagonal_First, nullptr},
};

const Khen_Variant* Find_Variant(const std::string& shape) {
  for (const Khen_Variant& variant : kVariants) {
    if (shape == variant.shape) return &variant;
  }
  return nullptr;
}

bool Resets(const Radius_Reset& reset) {
  if (reset.sym < 0 || !Entered(reset.sym)) return false;
  return reset.only_while_above_0 < 0 || Box_Value(reset.only_while_above_0) > 0;
}

template <std::size_t N>
bool Any_Resets(const std::array<Radius_Reset, N>& list) {
  for (const Radius_Reset& reset : list) {
    if (Resets(reset)) return true;
  }
  return false;
}

// What a new item starts from.
void First_Pass_Defaults(Khen_Run& run) {
  auto& w = Erubo_Work;
  w.W1 = w.W2 = 400;
  w.H1 = w.H2 = 200;
  w.F1 = w.F2 = 0;
  if (Print_Mode == vb::Text_True) {
    // The printed item's own corners and straights.
    if (Print_Sizes[R1] == 0) {
      w.R1 = 0;
      w.R2 = 600;
    }
    if (Print_Sizes[R2] == 0) {
      w.R2 = 0;
      w.R1 = 300;
    }
    if (Print_Sizes[F1] > 0) w.F1 = 200;
    if (Print_Sizes[F2] > 0) w.F2 = 200;
  }
  w.L1 = w.L2 = 300;
  w.Sita1 = 45;
  Khen_Legs();
  run.R1_Max = w.R1;
  run.R2_Max = w.R2;
}

// W1 or H1, at least 30 (any value on a silent run).
void Least_30(int sym, double& value) {
  if (!Box_Empty(sym)) {
    const double typed = Box_Value(sym);
    if (typed >= 30 || Silent_Check != 0) {
      value = typed;
    } else {
      Check_MsgBox("30以上を入力して下さい", vb::vbOKOnly);
      Box_Show(sym, value);
      Refuse(sym);
    }
  } else if (Entered(H1)) {
    Box_Show(sym, value);
  }
}

// W2 or H2 follows the size of end 1 while its box holds 0.
void Follow_End1(int sym, int lead, double& value, double lead_value) {
  const double typed = Box_Value(sym);
  if (typed > 0) {
    value = typed;
  } else if (typed == 0 && Box_Value(lead) > 0) {
    value = lead_value;
    Box_Show(sym, lead_value);
  }
}

// A straight extension, 0 while the inner side is straight (R1 = 1, 内直).
void Straight_Part(int sym, double& f) {
  const double r1 = Erubo_Work.R1;
  if (!Box_Empty(sym)) {
    if (r1 != 1) {
      f = Box_Value(sym);
    } else if (Box_Value(sym) > 0) {
      Check_MsgBox("内直の時は入力できません", vb::vbOKOnly);
      f = 0;
      Box_Show(sym, 0);
      Refuse(sym);
    }
  }
  if (Entered(sym) && f == 0) Box_Show(sym, 0);
  if (r1 == 1) {
    f = 0;
    Box_Show(sym, 0);
  }
}

// The angle box. An angle of 0 or of 90 and more has no bend and would divide by zero in the
// leg formulas, so it is refused on every run; a silent run (a stored or imported item) computes with
// the previous angle, without a box, and marks the item as not registrable until it is corrected.
void Angle_Box() {
  auto& w = Erubo_Work;
  if (Box_Empty(Sita1)) {
    if (Entered(Sita1)) Box_Show(Sita1, w.Sita1);
    return;
  }
  const double typed = Box_Value(Sita1);
  if (Bend_Angle_Valid(typed)) {
    w.Sita1 = typed;
    return;
  }
  Check_MsgBox(typed >= 90 ? "90度未満を入力して下さい。" : "0値です。", vb::vbOKOnly);
  // A stored angle stays in its box, so that the next pass the user makes tells why.
  if (Silent_Check == 0) Box_Show(Sita1, w.Sita1);
  Refuse(Sita1);
}

// An entered radius above its largest value.
bool Radius_Limit(int sym, double& r, double r_max, const char* name) {
  if (!Entered(sym) || r <= r_max) return false;
  Check_MsgBox(std::string(name) + " 入力エラー " + " ～ " + Num_Text(r_max), kError);
  r = r_max;
  Box_Show(sym, r);
  Refuse(sym);
  return true;
}

// The wall parts of one half of a divided bend from width wa to width wb about the inner radius r, as
// KahenErubo_Calc lays them: the inner parts the radius's tangents, the outer parts those the leg formula
// gives beside inner legs of r. The calc takes the outer part at the far end as a square root and so
// loses its sign: beside a far end much wider than the near one (the mean width of a bend of unlike
// widths) that part runs backwards, and the half, let through at its length, was developed with an outer
// radius below its inner one and its plates did not close.
void Half_Bend_Parts(double wa, double wb, double r, double half, double& a1, double& a2, double& b1, double& b2) {
  double calc_b1 = 0, calc_b2 = 0;
  KahenErubo_Calc(wa, wb, r, half, a1, a2, calc_b1, calc_b2);
  b1 = calc_b1 > 0 ? Leg_Length(r + wa, r + wb, half) : 0;
  b2 = calc_b1 > 0 ? Leg_Length(r + wb, r + wa, half) : 0;
}

// A divided item is developed as two half bends; each piece needs its wall parts longer than
// the joint of its end.
void Division_Check(const Khen_Run& run) {
  auto& w = Erubo_Work;
  if (Bunkatu_Su[0] <= 1) return;
  const double wm = (w.W1 + w.W2) / 2;
  const double half = w.Sita1 / 2;
  const double r = w.R1 > 1 ? w.R1 : run.R1_Max;
  double a1 = 0, a2 = 0, b1 = 0, b2 = 0;
  double a3 = 0, a4 = 0, b3 = 0, b4 = 0;
  Half_Bend_Parts(w.W1, wm, r, half, a1, a2, b1, b2);
  Half_Bend_Parts(wm, w.W2, r, half, a3, a4, b3, b4);
  // Each half lays the straight of the joint at each of its ends on its parts there: end 1's or end 2's
  // unless a straight at least as long is typed, and at the division always the division joint's (no
  // straight is typed there). Held to end 1's and end 2's joints alone, a half bend whose parts at the
  // division were shorter than that straight was let through and its piece not developed.
  const auto laid = [](double typed, int end) {
    const double joint = End_Joint_Straight(end);
    return typed > 0 && typed >= joint ? 0.0 : joint;
  };
  const double m1 = Max_Of(run.Joint_Len1 + 10, laid(w.F1, 1));
  const double m2 = Max_Of(run.Joint_Len2 + 10, laid(w.F2, 2));
  const double m3 = End_Joint_Straight(3);
  const double d1 = Max_Of(m1, m3), d2 = Max_Of(m2, m3);
  // A piece widening faster than its half bend turns has its outer corner past its far end: the outer leg
  // there is negative (the legs above give only its length), and the piece's plates cannot close.
  const auto corner_within = [&](double near, double far) { return (near + r) / Cos_Deg(half) >= far + r; };
  const bool fits = corner_within(w.W1, wm) && corner_within(wm, w.W2) && a1 >= m1 && a2 >= d1 && b1 >= m1 &&
                    b2 >= d1 && a3 >= d2 && a4 >= m2 && b3 >= d2 && b4 >= m2;
  if (fits) return;
  Check_MsgBox("このｻｲｽﾞでは分割展開できません！", vb::vbOKOnly, "");
  Bunkatu_Su[0] = 1;
  Division_To_First();
}

// One side of an angle elbow's dropping top or bottom plate as the development lays it: each leg less its
// end's joint, unless a straight at least as long as the joint is entered, whose rest is then added; the
// corner rounded by the radius, whose tangents the shorter leg bounds.
double Drop_Side(double leg1, double leg2, double radius, double joint1, double joint2, double angle) {
  const auto& w = Erubo_Work;
  double add1 = 0, add2 = 0;
  const auto net = [](double leg, double straight, double joint, double& add) {
    if (straight > 0 && straight >= joint) {
      add = straight - joint;
      return leg;
    }
    return leg - joint;
  };
  const double l1 = net(leg1, w.F1, joint1, add1), l2 = net(leg2, w.F2, joint2, add2);
  const double tangent = std::min({l1, l2, Mul_Tan(radius, angle / 2)});
  return l1 - tangent + add1 + Arc_Len(Div_Tan(tangent, angle / 2), angle) + l2 - tangent + add2;
}

// 可変ｴﾙﾎﾞ_内 of two heights, or whose end 2 is set higher or lower than end 1, makes its top or bottom plate drop, and the development divides that plate
// along its sides only up to their longest runs: sides past them could be entered and then not developed.
// The inner edge typed (C2 when neither is) is lowered by what the longer side runs over. An inner
// chamfer leaves the inner side undivided; a divided elbow's pieces are shorter and are not held here.
double Drop_Plate_Over(const Khen_Run& run) {
  const auto& w = Erubo_Work;
  const double j1 = run.Joint_Len1, j2 = run.Joint_Len2;
  double over = Drop_Side(w.C5, w.C6, w.R2, j1, j2, w.Sita1) - Drop_Plate_Outer_Max;
  if (w.R1 > 1) over = std::max(over, Drop_Side(w.C1, w.C2, w.R1, j1, j2, w.Sita1) - Drop_Plate_Inner_Max);
  return over;
}

// 可変ｴﾙﾎﾞ_芯 whose plate drops holds its centre lines likewise: at a bend of a few degrees they may be typed so
// long that the dropping plate's sides pass those runs (C3 12325, C4 9751 at 4°: an inner side of 22439),
// registered without its development. The centre line typed (C3 when neither is, C4 following C3 typed as
// its box makes it) is refused with the longest whole one that keeps the sides, and set to it.
// Edges brought down within the dropping plate's runs, `box` refused at `most`. The radii were fitted to
// the edges before: they follow the edges brought down, as edges typed afresh reset them, so that a radius
// its box shows is one its range takes when typed back.
void Edges_Brought_Down(const Khen_Run& run, double most, int box) {
  auto& w = Erubo_Work;
  Khen_Run after = run;
  after.R1_Max = Khen_Radius_Max(w.C1, w.C2);
  after.R2_Max = Khen_Radius_Max(w.C5, w.C6);
  const bool whole = run.variant->whole_radius;
  if (w.R1 > after.R1_Max) {
    w.R1 = whole ? Whole(after.R1_Max) : after.R1_Max;
    Box_Show(R1, w.R1);
  }
  if (w.R2 > after.R2_Max) {
    Khen_R2_Default(after);
    Box_Show(R2, whole ? Whole(w.R2) : w.R2);
  }
  Check_MsgBox(Num_Text(most) + "以下入力して下さい。", vb::vbOKOnly);
  Khen_Show({L1, L2, C1, C2, C3, C4, C5, C6});
  Refuse(box);
}

void Drop_Plate_Centre_Lines(const Khen_Run& run) {
  auto& w = Erubo_Work;
  if (Drop_Plate_Over(run) <= 0) return;
  const int box = Entered(C4) ? C4 : C3;
  const double c3 = w.C3, c4 = w.C4;
  // C4 follows a C3 typed; beside another box typed C4 stays unless C3 alone cannot keep the sides.
  const double follow = box == C3 && Entered(C3) ? c4 - c3 : (box == C3 ? -1 : 0);
  const auto set = [&](double v) {
    if (box == C4) {
      w.C4 = v;
    } else {
      w.C3 = v;
      if (follow >= 0) w.C4 = v + follow;
    }
    const double c = Cos_Deg(w.Sita1);
    const double t = Tan_Deg(w.Sita1);
    w.L1 = (w.C3 + w.C4 / c) / t - w.W1 / 2;
    w.L2 = (w.C4 + w.C3 / c) / t - w.W2 / 2;
    Khen_Legs(C3);
  };
  const auto fits = [&](double v) {
    set(v);
    const bool legs = w.C1 > 20 && w.C2 > 20 && w.C5 > 20 && w.C6 > 20;
    return legs && Drop_Plate_Over(run) <= 0;
  };
  double most = 0;
  for (double v = std::floor(box == C4 ? c4 : c3) - 1; v > 0; --v) {
    if (fits(v)) {
      most = v;
      break;
    }
  }
  // Where the other leg alone is past them, both centre lines come down together, one apart as they were.
  if (most == 0 && box == C3 && follow < 0) {
    const double apart = c4 - c3;
    for (double v = std::floor(c3) - 1; v > 0 && v + apart > 0; --v) {
      w.C4 = v + apart;
      if (fits(v)) {
        most = v;
        break;
      }
    }
  }
  if (most == 0) {
    w.C3 = c3, w.C4 = c4;
    set(box == C4 ? c4 : c3);
    return;
  }
  set(most);
  Edges_Brought_Down(run, most, box);
}

void Drop_Plate_Sides(const Khen_Run& run) {
  auto& w = Erubo_Work;
  if (Input_Error != 0 || Bunkatu_Su[0] > 1) return;
  if (Shape_Name != "可変ｴﾙﾎﾞ_内" && Shape_Name != "可変ｴﾙﾎﾞ_芯") return;
  if (!Khen_Plate_Rises() || w.R1 < 1 || w.R2 <= 0 || w.Sita1 <= 0 || w.Sita1 >= 90) return;
  if (Shape_Name == "可変ｴﾙﾎﾞ_芯") {
    Drop_Plate_Centre_Lines(run);
    return;
  }
  if (Drop_Plate_Over(run) <= 0) return;
  const int box = Entered(C1) ? C1 : C2;
  const double c1 = w.C1, c2 = w.C2;
  // C2 follows a C1 typed: both come down together, else the C1 box alone was lowered by what the sides
  // ran over (below 0 beside a C2 as long as the C1 typed, and refused again when typed back).
  const bool follows = box == C1 && Entered(C1) && c2 == c1;
  const auto set = [&](double v) {
    (box == C1 ? w.C1 : w.C2) = v;
    if (follows) w.C2 = v;
    const double c = Cos_Deg(w.Sita1);
    const double t = Tan_Deg(w.Sita1);
    w.L1 = (w.C1 + w.C2 / c) / t;
    w.L2 = (w.C2 + w.C1 / c) / t;
    Khen_Legs(C1);
  };
  // The longest whole edge that keeps the sides within their runs and every edge as its own tests do.
  const auto fits = [&](double v) {
    set(v);
    return w.C1 >= run.Joint_Len1 && w.C2 >= run.Joint_Len2 && w.C5 > 20 && w.C6 > 20 && w.C5 >= run.Joint_Len1 &&
           w.C6 >= run.Joint_Len2 && Drop_Plate_Over(run) <= 0;
  };
  // The sides grow with the edge: the longest whole edge within the runs is found by halving, and from it
  // down the first that keeps every edge.
  double within = 0, past = std::floor(box == C1 ? c1 : c2);
  while (past - within > 1) {
    const double mid = std::floor((within + past) / 2);
    set(mid);
    (Drop_Plate_Over(run) <= 0 ? within : past) = mid;
  }
  double most = 0;
  for (double v = within; v > 0; --v) {
    if (fits(v)) {
      most = v;
      break;
    }
  }
  if (most == 0) {
    w.C1 = c1, w.C2 = c2;
    set(box == C1 ? c1 : c2);
    return;
  }
  set(most);
  Edges_Brought_Down(run, most, box);
}

// Horizontal reinforcement only on an undivided, round-cornered elbow of one width.
void Reinforcement_Check(const Khen_Run& run) {
  auto& w = Erubo_Work;
  if (Bunkatu_Su[0] >= 2) {
    Yoko_Reinforcement_Off(false);
    return;
  }
  if (Bunkatu_Su[0] != 1) return;
  // Choosing なし clears Yoko_Hokyo (and may run a pass), so at most one of these acts.
  const auto drop = [](bool refused) {
    if (refused && Yoko_Hokyo[0] == -1) Yoko_Reinforcement_Off(true);
  };
  drop(w.R1 <= 1);
  drop(w.R2 != run.R2_Max);
  drop(w.W1 != w.W2);
}

// The conditions under which the item cannot be developed or converted. H2 put back to H1 takes the focus
// only where no size of this pass was refused: a refused box keeps it, or the user, taken to H2, left the
// refused size in its box (an L1 past its range on a sharp inner corner, the L2 box emptied, and the
// angle then refused when typed back against that L1).
void Notes_For_Dispatcher() {
  auto& w = Erubo_Work;
  const double tenchi = Tenchi_Values[0];
  const bool heights_differ = tenchi > 0 || w.H1 != w.H2;
  const auto to_h1 = [&](const char* why) {
    Tenkai_NG_Text = why;
    Box_Show(H2, w.H1);
    if (Input_Error == 0) Next_Size_Index = Box_Index(H2);
    Tenkai_NG = -1;
  };
  if (w.R1 == 0 && heights_differ) to_h1("内角の時 \r H1とH2ｻｲｽﾞ違いはできません");
  if (w.R2 == 0 && heights_differ) to_h1("外角の時 \rH1とH2ｻｲｽﾞ違いはできません");
  if (w.R2 == 0) {
    MRX_Reason = "外角 の時 ";
    MRX_NG = -1;
  }
}

}  // namespace

double Tan_Deg(double angle) { return std::tan(angle * PI / 180); }

bool Khen_Plate_Rises() {
  const auto& w = Erubo_Work;
  return w.H1 != w.H2 || Tenchi_Top[0] != 0 || Tenchi_Bottom[0] != 0;
}

double Whole(double x) { return std::floor(x); }

bool Bend_Angle_Valid(double angle) { return angle != 0 && angle < 90; }

double Leg_Length(double own, double other, double angle) {
  return (other / Cos_Deg(angle) - own) / Tan_Deg(angle);
}

void Khen_Show(std::initializer_list<int> syms) {
  for (int sym : syms) Box_Show(sym, Erubo_Value(sym));
}

void Khen_Legs(int given) {
  auto& w = Erubo_Work;
  if (given != C1) {
    w.C1 = Leg_Length(w.L1, w.L2, w.Sita1);
    w.C2 = Leg_Length(w.L2, w.L1, w.Sita1);
  }
  if (given != C3) {
    w.C3 = Leg_Length(w.W1 / 2 + w.L1, w.W2 / 2 + w.L2, w.Sita1);
    w.C4 = Leg_Length(w.W2 / 2 + w.L2, w.W1 / 2 + w.L1, w.Sita1);
  }
  w.C5 = Leg_Length(w.L1 + w.W1, w.L2 + w.W2, w.Sita1);
  w.C6 = Leg_Length(w.L2 + w.W2, w.L1 + w.W1, w.Sita1);
}

double Khen_Radius_Max(double a, double b, bool snap) {
  const double r = Text_Round(Min_Of(a, b) / Tan_Deg(Erubo_Work.Sita1 / 2));
  return snap ? Round_Snap(r) : r;
}

void Khen_R1_Rule(const Khen_Run& run) {
  auto& w = Erubo_Work;
  const Khen_Variant& variant = *run.variant;
  const double fallback = variant.whole_radius ? Whole(run.R1_Max) : run.R1_Max;
  if (Box_Empty(R1)) {
    w.R1 = fallback;
    if (Entered(variant.pair2)) Box_Show(R1, w.R1);
    return;
  }
  if (Entered(R1)) {
    const double typed = Box_Value(R1);
    if (typed != 1 || (w.F1 <= 0 && w.F2 <= 0)) {
      w.R1 = typed;
    } else {
      Check_MsgBox("F1・F2が0を超えてる時は内直の入力できません", vb::vbOKOnly);
      w.R1 = run.R1_Max;
      Box_Show(R1, w.R1);
      Refuse(R1);
    }
  } else if (Any_Resets(variant.r1_resets)) {
    w.R1 = fallback;
    Box_Show(R1, w.R1);
  } else if (variant.radius_from_box) {
    w.R1 = Box_Value(R1);
  }
}

void Khen_R2_Default(const Khen_Run& run) {
  auto& w = Erubo_Work;
  if (w.R1 > 1) {
    w.R2 = w.R1 + w.W1 > run.R2_Max ? run.R2_Max : w.R1 + w.W1;
  } else if (w.R1 == 0) {
    const double narrow = Min_Of(w.W1, w.W2);
    w.R2 = narrow > run.R2_Max ? run.R2_Max : narrow;
  } else if (w.R1 == 1) {
    w.R2 = run.R2_Max;
  }
}

void Khen_R2_Rule(const Khen_Run& run) {
  auto& w = Erubo_Work;
  const Khen_Variant& variant = *run.variant;
  const auto shown = [&variant](double r) { return variant.whole_radius ? Whole(r) : r; };
  if (Box_Empty(R2)) {
    Khen_R2_Default(run);
    if (Entered(R1)) Box_Show(R2, shown(w.R2));
    return;
  }
  if (Entered(R2)) {
    if (Yoko_Hokyo[0] == -1 && Box_Value(R2) != w.R2) {
      Check_MsgBox("R2変更できません！\r横補強ﾎﾞﾀﾝを なし にして下さい！", kError, "お知らせ");
      Box_Show(R2, shown(w.R2));
    }
    if (Print_Mode != vb::Text_True) w.R2 = Box_Value(R2);
  } else if (Any_Resets(variant.r2_resets)) {
    Khen_R2_Default(run);
    Box_Show(R2, shown(w.R2));
  } else if (variant.radius_from_box) {
    w.R2 = Box_Value(R2);
  }
}

void Khen_Range_Message(std::string_view label, double lo, double hi) {
  Check_MsgBox(std::string(label) + Num_Text(lo) + " ～ " + Num_Text(hi) + "の範囲で入力するか、\r角度を入力するか修正して下さい！",
               vb::vbOKOnly, "");
}

bool Khen_Outer_Width_Test(int sym, std::string_view label, bool empty_w2, double need1, double need2) {
  auto& w = Erubo_Work;
  if (w.C5 > need1 && w.C6 > need2) return false;
  const double c = Cos_Deg(w.Sita1);
  const double t = Tan_Deg(w.Sita1);
  // The width at which the outer leg of the other end reaches its least, and the one at which its own does.
  const bool end1 = sym == W1;
  const double own_l = end1 ? w.L1 : w.L2;
  const double other = end1 ? w.L2 + w.W2 : w.L1 + w.W1;
  const double own_need = end1 ? need1 : need2;
  const double other_need = end1 ? need2 : need1;
  const double lo = std::max(Whole((other + other_need * t) * c - own_l + 1), Khen_Width_Least);
  const double hi = Whole(other / c - own_need * t - own_l);
  Khen_Range_Message(label, lo, hi);
  if (empty_w2) {
    Box_Clear(W2);
  } else {
    (end1 ? w.W1 : w.W2) = lo;
    Box_Show(sym, lo);
  }
  Refuse(sym);
  return true;
}

void NumSet_KhenEru() {
  const Khen_Variant* variant = Find_Variant(Shape_Name);
  if (variant == nullptr) return;
  auto& w = Erubo_Work;
  Khen_Run run;
  run.variant = variant;
  if (First_Pass == vb::Text_True) First_Pass_Defaults(run);
  // The joint lengths of ends 1 and 2, to the nearest whole number (halves to even): the flange margin of
  // each end's joint method, which the entry form keeps in FG_Siro as it does for every other check.
  run.Joint_Len1 = vb::CInt(FG_Siro[1].FG_W);
  run.Joint_Len2 = vb::CInt(FG_Siro[2].FG_W);

  run.W1_Before = w.W1;
  run.W2_Before = w.W2;
  Least_30(W1, w.W1);
  Least_30(H1, w.H1);
  Follow_End1(W2, W1, w.W2, w.W1);
  Follow_End1(H2, H1, w.H2, w.H1);
  Straight_Part(F1, w.F1);
  Straight_Part(F2, w.F2);
  run.Angle_Before = w.Sita1;
  if (variant->angle_box) Angle_Box();

  variant->first(run);

  if (w.R1 < 0) {
    w.R1 = 0;
    Box_Show(R1, 0);
  }
  if (w.R2 < 0) {
    w.R2 = 0;
    Box_Show(R2, 0);
  }
  if (run.R1_Max < 0) run.R1_Max = 0;
  if (run.R2_Max < 0) run.R2_Max = 0;

  if (Silent_Check == 0) {
    if (w.R1 > 1) R_Min_Check(Size_Map[R1], w.R1);
    R_Min_Check(Size_Map[R2], w.R2);
    if (variant->second != nullptr) variant->second(run);
    if (!Radius_Limit(R1, w.R1, run.R1_Max, "R1")) Radius_Limit(R2, w.R2, run.R2_Max, "R2");
    Division_Check(run);
    Drop_Plate_Sides(run);
    Reinforcement_Check(run);
  }

  // The fourth straight, S4, is kept in L4.
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .F1 = w.F1, .F2 = w.F2, .L1 = w.L1,
                           .L2 = w.L2, .L4 = w.S4, .R1 = w.R1, .R2 = w.R2, .S1 = w.S1, .S2 = w.S2, .S3 = w.S3,
                           .C1 = w.C1, .C2 = w.C2, .C3 = w.C3, .C4 = w.C4, .C5 = w.C5, .C6 = w.C6, .Sita1 = w.Sita1,
                           .R1_Max = run.R1_Max, .R2_Max = run.R2_Max});
  if (Silent_Check != 0) return;
  Notes_For_Dispatcher();
}

}  // namespace mrx6
