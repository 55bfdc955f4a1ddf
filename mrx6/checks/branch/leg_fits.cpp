#include "mrx6/checks/branch/leg_fits.h"

#include <cmath>
#include <initializer_list>
#include <span>
#include <string>

#include "mrx6/checks/branch/check_frame.h"
#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

using namespace Sym;

struct Shape_Roles {
  const char* shape;
  Fit_Roles roles;
};
// main width, split 1, split 2, width 2, width 3, offset A, offset B, reference 1, reference 2, branch
// length, leg B start, end straight, radius boxes 1 and 2, elbow radii of the centre fit, elbow radii of the
// inner fit, angle box of the inner fit.
constexpr Shape_Roles kRoles[] = {
    {"２又_KR-S", {W1, S1, S2, W2, W3, F1, F2, C1, C2, L1, C3, C4, R5, R6, R1, R2, R1, R2, Sita1}},
    {"２又_R-S", {W1, S1, S2, W2, W3, F3, F4, F1, F2, L1, C1, C2, R5, R6, R1, R2, R1, R2, W1}},
    {"２又_S-S", {W1, S1, S2, W2, W3, F3, F4, C1, C2, L2, C3, C4, R7, R8, W1, W1, R1, No_Role, W1}},
};

// Whether one of the roles' boxes was just entered; a role the shape lacks never was.
bool Entered_Role(std::initializer_list<int> roles) {
  for (int role : roles)
    if (role != No_Role && Entered(role)) return true;
  return false;
}

const char* const kNoRoom = "Rがとれません\rL1・C3・C4のいずれかを修正して下さい";
const char* const kLengthUp = "L1値を大きくして入力して下さい";

// The radius of the two equal arcs of an S bend over the run that carries the side by the offset (its
// magnitude), less the width beside it, cut to a whole number.
double SBend_Radius(double run, double offset, double side) {
  return vb::Int((run * run + offset * offset - 2 * offset * side) / (4 * offset));
}

// The straight end a side needs for the straight run of its S bend (centre offset).
double End_Straight_For(double straight) {
  if (straight < 3500) return 0;
  return straight <= 4500 ? 100 : 150;
}

// The straight run beside the arc of a side bent over `run` by `offset`.
double Straight_Of(double run, double offset, double radius) {
  double straight = 0, angle = 0, total = 0;
  Bend_Straight(run, std::fabs(offset), radius, straight, angle, total);
  return straight;
}

}  // namespace

double End_Straight_Ladder(double straight) {
  if (straight < 3500) return 0;
  if (straight <= 4500) return 150;
  if (straight <= 5500) return 200;
  if (straight <= 6500) return 300;
  return 350;
}

int16_t Branch_Angle(double a, double b) {
  const double m = Min_Of(a, b);
  const double d = std::fabs(a - b);
  double t = 500;
  if (m <= 150) {
    t = 100;
  } else if (m <= 300) {
    t = 150;
  } else if (m <= 500) {
    t = 300;
  } else if (m <= 850) {
    t = 400;
  }
  return d > t ? 60 : 45;
}

void Install_Leg_Fits() {
  // The checks hand their 27 values (28 for the turned leg) as one list; the fit reads 1-14 and writes 15 on
  // into it.
  using Fit27 = void (*)(double, double, double, double, double, double, double, double, double, double, double, double,
                         double, double, double&, double&, double&, double&, double&, double&, double&, double&,
                         double&, double&, double&, double&, double&);
  auto list = [](Fit27 fit) {
    return [fit](std::span<double> v) {
      if (v.size() < 27) return;
      fit(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14], v[15], v[16],
          v[17], v[18], v[19], v[20], v[21], v[22], v[23], v[24], v[25], v[26]);
    };
  };
  Mata_SKan_Shin = list(Fit_2Mata_Shin);
  Mata_SKan_Soto = list(Fit_2Mata_Soto);
  Mata_SKan_Uchi = list(Fit_2Mata_Uchi);
  Mata_SKan_Shin_Tate = [](std::span<double> v) {
    if (v.size() < 28) return;
    Fit_2Mata_ShinTate(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11], v[12], v[13], v[14],
                       v[15], v[16], v[17], v[18], v[19], v[20], v[21], v[22], v[23], v[24], v[25], v[26], v[27]);
  };
}

const Fit_Roles* Fit_Roles_Of(std::string_view shape_name) {
  for (const Shape_Roles& row : kRoles)
    if (shape_name == row.shape) return &row.roles;
  return nullptr;
}

void Fit_2Mata_Shin(double W1, double /*W2*/, double W3, double /*S1*/, double S2, double Offset_A, double Offset_B,
                    double Reference1, double Reference2, double Radius, double Angle, double Offset_Reach, double Rise,
                    double Leg1_Run, double& Branch_Length, double& Leg_B_Start, double& End_Straight, double& Run_A,
                    double& Run_B, double& Result1, double& Result2, double& Result3, double& Result4, double& Angle_A1,
                    double& Angle_A2, double& Angle_B1, double& Angle_B2) {
  const Fit_Roles* found = Fit_Roles_Of(Shape_Name);
  if (found == nullptr) return;
  const Fit_Roles& r = *found;
  const bool s_s = Shape_Name == "２又_S-S";
  double& Radius_A = Result1;
  double& Straight_A = Result2;
  double& Radius_B = Result3;
  double& Straight_B = Result4;
  double total = 0;

  // The branch length the rise and the two straight lengths of the elbow leg ask for.
  const double beyond = Reference1 > Reference2 ? Rise + (Reference1 - Reference2) + 50 : Rise + 150;
  const double D = s_s ? Rise + 100 : beyond;
  switch (Branch_Case_By(r.branch_length, {r.width3, r.reference1, r.reference2})) {
    case Box_Case::Empty:
      Branch_Length = D;
      if (Entered(r.width3)) Box_Show(r.branch_length, Branch_Length);
      break;
    case Box_Case::Derive:
      Branch_Length = D;
      Box_Show(r.branch_length, Branch_Length);
      break;
    case Box_Case::Own: {
      const double typed = Box_Value(r.branch_length);
      const double least = vb::Int(Offset_Reach) + 5;
      if (typed <= Leg1_Run && Silent_Check == 0) {
        Branch_Error_Box(kLengthUp);
        Branch_Fallback(r.branch_length, Branch_Length, Offset_Reach + 50);
      } else if (typed < least && Silent_Check == 0) {
        Branch_Error_Box(Num_Text(least) + "以上を入力して下さい");
        Branch_Fallback(r.branch_length, Branch_Length, least);
      } else {
        Branch_Length = typed;
      }
      break;
    }
    case Box_Case::Read:
      Branch_Length = Box_Value(r.branch_length);
      break;
  }

  const double start = s_s ? Reference1 : vb::Int(Leg1_Run);
  switch (Branch_Case_By(r.leg_b_start, {r.main_width, r.split1, r.split2, r.width3, r.offset_a, r.offset_b,
                                         r.branch_length, r.reference1})) {
    case Box_Case::Empty:
      Leg_B_Start = start;
      if (Entered(r.branch_length)) Box_Show(r.leg_b_start, Leg_B_Start);
      break;
    case Box_Case::Derive:
      Leg_B_Start = start;
      Box_Show(r.leg_b_start, Leg_B_Start);
      break;
    default:
      Leg_B_Start = Box_Value(r.leg_b_start);
      break;
  }

  Run_A = Branch_Length - Leg1_Run;
  Run_B = Branch_Length - Leg_B_Start;
  Radius_A = Radius_B = Radius;

  // The straight end each side's straight run asks for; side B's decides when it asks for more.
  double end_default = End_Straight;
  if (Offset_A != 0) {
    Bend_Straight(Run_A, std::fabs(Offset_A), Radius_A, Straight_A, Angle_A2, total);
    end_default = End_Straight_For(Straight_A);
  }
  if (Offset_B != 0) {
    Bend_Straight(Run_B, std::fabs(Offset_B), Radius_B, Straight_B, Angle_B2, total);
    if (Straight_B >= 3500) end_default = End_Straight_For(Straight_B);
  } else {
    end_default = 0;
  }
  const bool end_source = Entered_Role(
      {r.main_width, r.split1, r.split2, r.width3, r.offset_a, r.offset_b, r.branch_length, r.leg_b_start});
  if (Filled(r.end_straight)) {
    if (!end_source) {
      End_Straight = Box_Value(r.end_straight);
    } else {
      End_Straight = end_default;
      Box_Show(r.end_straight, End_Straight);
    }
  } else {
    End_Straight = end_default;
    if (Entered(r.branch_length)) Box_Show(r.end_straight, End_Straight);
  }
  Run_A = Branch_Length - Leg1_Run - End_Straight;
  Run_B = Branch_Length - Leg_B_Start - End_Straight;

  // Room for the bends, tested whenever a length of this leg was entered; both sides may refuse.
  if (Entered_Role({r.branch_length, r.leg_b_start, r.end_straight})) {
    auto no_room = [&] {
      Branch_Error_Box(kNoRoom);
      Branch_Length = beyond;
      Leg_B_Start = vb::Int(Leg1_Run);
      End_Straight = 100;
      Box_Show(r.branch_length, Branch_Length);
      Box_Show(r.leg_b_start, Leg_B_Start);
      Box_Show(r.end_straight, End_Straight);
      Refuse(r.branch_length);
    };
    if (Offset_B != 0 && Straight_Of(Run_B, Offset_B, Radius_B) <= 50) no_room();
    if (Offset_A != 0 && Straight_Of(Run_A, Offset_A, Radius_A) <= 50) no_room();
  }
  Run_B = Branch_Length - Leg_B_Start - End_Straight;
  Run_A = Branch_Length - Leg1_Run - End_Straight;
  Radius_A = Radius;

  if (Offset_A != 0) {
    Bend_Straight(Run_A, std::fabs(Offset_A), Radius_A, Straight_A, Angle_A2, total);
    Angle_A1 = Angle_A2;
  } else {
    Radius_A = Straight_A = Angle_A1 = Angle_A2 = 0;
  }

  // Side B's radius: its own S-bend radius over side A's run, within the elbow's radius.
  const double b = std::fabs(Offset_B);
  const double R = Offset_B != 0 ? SBend_Radius(Run_A, b, S2) : 0;
  const bool radius_source =
      Entered_Role({r.elbow1_shin, r.split1, r.split2, r.width2, r.reference1, r.reference2, r.elbow2_shin, r.width3,
                    r.branch_length, r.leg_b_start, r.end_straight, r.offset_a, r.offset_b});
  if (Filled(r.radius_box1)) {
    if (!radius_source) {
      Radius_B = Box_Value(r.radius_box1);
      if (Entered(r.radius_box1) && Radius_B < 5) {
        Branch_Error_Box("5以上を入力して下さい");
        Radius_B = Radius;
        Box_Show(r.radius_box1, Radius_B);
        Next_Size_Index = Box_Index(r.radius_box1);
      }
    } else if (Offset_B > 0) {
      if (Offset_A != 0) {
        Radius_B = R > 0 && R < Radius ? vb::Int(R) : vb::Int(Radius);
      } else {
        Radius_B = vb::Int(Min_Of(R, Radius));
      }
      Box_Show(r.radius_box1, Radius_B);
    } else {
      Radius_B = 0;
    }
  } else {
    if (Offset_B != 0 && Offset_A != 0) {
      Radius_B = vb::Int(Radius_A);
    } else if (Offset_B != 0) {
      Radius_B = R < Radius ? R : vb::Int(Radius);
    } else {
      Radius_B = 0;
    }
    if (Entered(r.branch_length)) Box_Show(r.radius_box1, Radius_B);
  }

  if (Offset_B > 0) {
    Bend_Straight(Run_B, b, Radius_B, Straight_B, Angle_B2, total);
    Angle_B1 = Angle_B2;
  } else {
    Radius_B = Straight_B = Angle_B1 = Angle_B2 = 0;
  }
  if (Filled(r.radius_box2) || Entered(r.branch_length)) Box_Show(r.radius_box2, Straight_B);

  // The flange of end 2 may reach into leg 2 where leg 1 turns sharply: a warning to the person at the form
  // only, which changes nothing.
  if (Silent_Check != 0 || CADLink_Running != 0) return;
  if (!Entered_Role({r.width3, r.reference1, r.reference2, r.width2, r.offset_a, r.offset_b})) return;
  const double r1_max = Leg_RinMax[1];
  const double d = Mul_Cos(r1_max + W3 + 30, Angle) - r1_max;
  const double t = vb::Int(1000 * Mul_Tan(r1_max, Angle / 2)) / 1000;
  const double e = t < Reference2 ? Mul_Cos(Reference2 - t, Angle) : 0;
  if (d - e > W1 - Offset_A) {
    Check_MsgBox(
        "接続口があたる可能性があります。\rC2・W2・角度・S1・W3・F1の"
        "いずれかを修正して下さい",
        vb::vbOKOnly + vb::vbExclamation, "FGあたり判定");
  }
}

void Fit_2Mata_Soto(double /*W1*/, double /*W2*/, double W3, double /*S1*/, double S2, double Offset_A, double Offset_B,
                    double /*Reference1*/, double /*Reference2*/, double /*Radius*/, double /*Angle*/,
                    double /*Offset_Reach*/, double Rise, double /*Leg1_Run*/, double& Branch_Length,
                    double& Leg_B_Start, double& End_Straight, double& Run_A, double& Run_B, double& Result1,
                    double& Result2, double& Result3, double& Result4, double& Angle_A1, double& Angle_A2,
                    double& Angle_B1, double& Angle_B2) {
  const Fit_Roles* found = Fit_Roles_Of(Shape_Name);
  if (found == nullptr) return;
  const Fit_Roles& r = *found;
  double& Straight_A = Result1;
  double& Radius_A = Result2;
  double& Radius_B = Result3;
  double& Straight_B = Result4;
  double total = 0;

  if (Filled(r.branch_length)) {
    Branch_Length = Box_Value(r.branch_length);
  } else {
    Branch_Length = Rise + 100;
    if (Entered(r.width3)) Box_Show(r.branch_length, Branch_Length);
  }
  // Both sides bend over the whole length: no straight start, no straight end unless typed.
  auto zero_unless_typed = [&](int box, double& value, std::initializer_list<int> sources) {
    if (Filled(box)) {
      if (Entered_Role(sources)) {
        value = 0;
        Box_Show(box, value);
      } else {
        value = Box_Value(box);
      }
    } else {
      value = 0;
      if (Entered(r.branch_length)) Box_Show(box, value);
    }
  };
  zero_unless_typed(r.leg_b_start, Leg_B_Start, {r.width3, r.offset_a, r.offset_b, r.main_width, r.split1, r.split2});
  zero_unless_typed(
      r.end_straight, End_Straight,
      {r.main_width, r.width2, r.width3, r.offset_a, r.branch_length, r.reference1, r.reference2, r.leg_b_start});
  const double run = Branch_Length - Leg_B_Start - End_Straight;
  Run_A = Run_B = run;

  if (Entered_Role({r.branch_length, r.leg_b_start, r.end_straight}) &&
      Straight_Of(run, Offset_A, SBend_R(run, Offset_A, W3)) <= 50) {
    Branch_Error_Box(kNoRoom);
    Branch_Length = Rise + 150;
    End_Straight = 0;
    Box_Show(r.branch_length, Branch_Length);
    Box_Show(r.leg_b_start, Leg_B_Start);
    Box_Show(r.end_straight, End_Straight);
    Refuse(r.branch_length);
  }

  // A radius of 20 or less is no bend a shop can roll: 100 instead.
  auto rollable = [](double radius) { return radius <= 20 ? 100.0 : radius; };
  Radius_A = rollable(vb::Int(SBend_R(run, Offset_A, W3)));
  Bend_Straight(run, Offset_A, Radius_A, Straight_A, Angle_A2, total);
  Angle_A1 = Angle_A2;
  Radius_B = rollable(vb::Int(SBend_R(run, Offset_B, S2)));
  Bend_Straight(run, Offset_B, Radius_B, Straight_B, Angle_B2, total);
  Angle_B1 = Angle_B2;

  if (Filled(r.radius_box1)) {
    if (Entered_Role({r.branch_length, r.leg_b_start, r.end_straight, r.width3, r.offset_a, r.offset_b, r.split2})) {
      Box_Show(r.radius_box1, Radius_B);
    } else {
      if (Entered(r.radius_box1) && Box_Value(r.radius_box1) < 50) {
        Branch_Error_Box("Rは、50以上入力して下さい");
        Branch_Fallback(r.radius_box1, Radius_B, SBend_R(run, Offset_B, S2));
      } else {
        Radius_B = Box_Value(r.radius_box1);
      }
      Bend_Straight(run, Offset_B, Radius_B, Straight_B, Angle_B2, total);
      Angle_B1 = Angle_B2;
    }
  } else if (Entered(r.branch_length)) {
    Box_Show(r.radius_box1, Radius_B);
  }
  if (Filled(r.radius_box2) || Entered(r.branch_length)) Box_Show(r.radius_box2, Straight_B);
}

void Fit_2Mata_Uchi(double /*W1*/, double /*W2*/, double W3, double /*S1*/, double /*S2*/, double Offset_A,
                    double Offset_B, double /*Reference1*/, double /*Reference2*/, double Radius, double /*Angle*/,
                    double /*Offset_Reach*/, double Rise, double Leg1_Run, double& Branch_Length, double& Leg_B_Start,
                    double& End_Straight, double& Run_A, double& Run_B, double& Result1, double& Result2,
                    double& Result3, double& Result4, double& Angle_A1, double& Angle_A2, double& Angle_B1,
                    double& Angle_B2) {
  const Fit_Roles* found = Fit_Roles_Of(Shape_Name);
  if (found == nullptr) return;
  const Fit_Roles& r = *found;
  double& Radius_A = Result1;
  double& Straight_A = Result2;
  double& Straight_B = Result3;
  double& Radius_B = Result4;
  double total = 0;

  if (Filled(r.branch_length)) {
    Branch_Length = Box_Value(r.branch_length);
    // Side A leaves beside the elbow leg: the branch must reach past the elbow's own run.
    if (Silent_Check == 0 && Branch_Length <= Leg1_Run) {
      Branch_Error_Box(kLengthUp);
      Branch_Fallback(r.branch_length, Branch_Length, Rise + 100);
    }
  } else {
    Branch_Length = Rise + 100;
    if (Entered(r.width3)) Box_Show(r.branch_length, Branch_Length);
  }

  // Side B starts where the elbow leg's run ends, and nowhere else.
  if (Offset_B != 0) {
    if (Filled(r.leg_b_start)) {
      if (Entered(r.leg_b_start)) {
        if (Box_Value(r.leg_b_start) != Leg1_Run) {
          Branch_Error_Box("C3値を入力できません");
          Branch_Fallback(r.leg_b_start, Leg_B_Start, Leg1_Run);
        }
      } else if (Entered_Role({r.elbow1_uchi, r.split1, r.split2, r.width2, r.elbow2_uchi, r.width3, r.offset_a,
                               r.offset_b, r.branch_length})) {
        Leg_B_Start = Leg1_Run;
        Box_Show(r.leg_b_start, Leg_B_Start);
      } else {
        Leg_B_Start = Box_Value(r.leg_b_start);
      }
    } else {
      Leg_B_Start = Leg1_Run;
      if (Entered(r.branch_length)) Box_Show(r.leg_b_start, Leg_B_Start);
    }
  }

  if (Filled(r.end_straight)) {
    if (Entered_Role({r.main_width, r.width2, r.width3, r.offset_a, r.branch_length, r.reference1, r.reference2,
                      r.leg_b_start})) {
      End_Straight = 0;
      Box_Show(r.end_straight, End_Straight);
    } else {
      End_Straight = Box_Value(r.end_straight);
    }
  } else {
    End_Straight = 0;
    if (Entered(r.branch_length)) Box_Show(r.end_straight, End_Straight);
  }
  Run_B = Branch_Length - Leg_B_Start - End_Straight;
  Run_A = Branch_Length - Leg1_Run - End_Straight;

  const double b = std::fabs(Offset_B);
  if (Entered_Role({r.branch_length, r.leg_b_start, r.end_straight}) && b != 0) {
    Radius_B = SBend_Radius(Run_B, b, W3);
    Bend_Straight(Run_B, b, Radius_B, Straight_B, Angle_B2, total);
    if (Straight_B <= 50) {
      Branch_Error_Box(kNoRoom);
      Branch_Length = Rise + 200;
      Leg_B_Start = vb::Int(Leg1_Run);
      End_Straight = 50;
      Box_Show(r.branch_length, Branch_Length);
      Box_Show(r.leg_b_start, Leg_B_Start);
      Box_Show(r.end_straight, End_Straight);
      Refuse(r.branch_length);
    }
  }

  Run_A = Branch_Length - Leg1_Run - End_Straight;
  Radius_A = Radius;
  Bend_Straight(Run_A, std::fabs(Offset_A), Radius, Straight_A, Angle_A2, total);
  Angle_A1 = Angle_A2;

  const double R = b != 0 ? SBend_Radius(Run_B, b, W3) : 0;
  if (Filled(r.radius_box2)) {
    if (Entered_Role({r.elbow1_uchi, r.angle_uchi, r.split1, r.split2, r.main_width, r.width2, r.elbow2_uchi, r.width3,
                      r.branch_length, r.leg_b_start, r.end_straight, r.offset_a, r.offset_b})) {
      Radius_B = R;
      Box_Show(r.radius_box2, Radius_B);
    } else {
      Radius_B = Box_Value(r.radius_box2);
    }
  } else {
    Radius_B = R;
    if (Entered(r.branch_length)) Box_Show(r.radius_box2, Radius_B);
  }
  Bend_Straight(Run_B, b, Radius_B, Straight_B, Angle_B2, total);
  Angle_B1 = Angle_B2;

  // The first radius box shows side B's straight run, which follows from the rest: it cannot be typed.
  if (Filled(r.radius_box1)) {
    if (Entered(r.radius_box1) && vb::Int(Box_Value(r.radius_box1)) != vb::Int(Straight_B)) {
      Branch_Error_Box("R5は入力できません");
      Box_Show(r.radius_box1, Straight_B);
      Refuse(r.radius_box1);
    } else {
      Box_Show(r.radius_box1, Straight_B);
    }
  } else if (Entered(r.branch_length)) {
    Box_Show(r.radius_box1, Straight_B);
  }
}

void Fit_2Mata_ShinTate(double /*W1*/, double /*W2*/, double /*W3*/, double /*S1*/, double S2, double Offset_A,
                        double Offset_B, double Reference1, double /*Reference2*/, double /*Radius*/, double /*Angle*/,
                        double Offset_Reach, double Rise, double Leg1_Run, double& L1, double& C1, double& C2,
                        double& Run_B, double& Run_A, double& C5, double& Radius_A, double& Straight_A,
                        double& Radius_B, double& Straight_B, double& Angle_A1, double& Angle_A2, double& Angle_B1,
                        double& Angle_B2) {
  double total = 0;
  const double a = std::fabs(Offset_A);
  const double X = a > 200 ? a : 200;
  const double default_l1 = a > 0 ? Rise + X + 100 : Rise + 250;

  switch (Branch_Case_By(Sym::L1, {Sym::W3, Sym::F1, Sym::F2})) {
    case Box_Case::Empty:
      L1 = default_l1;
      if (Entered(Sym::W3)) Box_Show(Sym::L1, L1);
      break;
    case Box_Case::Derive:
      L1 = default_l1;
      Box_Show(Sym::L1, L1);
      break;
    case Box_Case::Own:
      if (Silent_Check == 0 && Box_Value(Sym::L1) < Leg1_Run + X) {
        Branch_Error_Box(kLengthUp);
        Branch_Fallback(Sym::L1, L1, default_l1);
      } else {
        L1 = Box_Value(Sym::L1);
      }
      break;
    case Box_Case::Read:
      L1 = Box_Value(Sym::L1);
      break;
  }

  switch (Branch_Case_By(Sym::C1, {Sym::S1, Sym::W2, Sym::F1, Sym::F2})) {
    case Box_Case::Empty:
      C1 = Offset_B != 0 ? Reference1 / 2 : 0;
      if (Entered(Sym::L1)) Box_Show(Sym::C1, C1);
      break;
    case Box_Case::Derive:
      C1 = Reference1 / 2;
      Box_Show(Sym::C1, C1);
      break;
    case Box_Case::Own:
      if (Box_Value(Sym::C1) > L1 - C5) {
        Branch_Error_Box("値を小さくして入力して下さい");
        Branch_Fallback(Sym::C1, C1, C1);
      } else {
        C1 = Box_Value(Sym::C1);
      }
      break;
    case Box_Case::Read:
      C1 = Box_Value(Sym::C1);
      break;
  }

  Run_A = L1 - Leg1_Run;
  Run_B = L1 - C1;
  // Each side's S bend over its run; a long straight run leaves a straight end to the joint.
  if (a > 0) {
    Radius_A = Max_Of(SBend_Radius(Run_A, a, S2), 50);
    Bend_Straight(Run_A, a, Radius_A, Straight_A, Angle_A2, total);
    C5 = End_Straight_Ladder(Straight_A);
    Run_A = L1 - Leg1_Run - C5;
  } else {
    Radius_A = Straight_A = Angle_A1 = Angle_A2 = C5 = 0;
    Run_A = L1 - Leg1_Run;
  }
  if (Offset_B > 0) {
    Radius_B = SBend_Radius(Run_B, Offset_B, S2);
    Bend_Straight(Run_B, Offset_B, Radius_B, Straight_B, Angle_B2, total);
    C2 = End_Straight_Ladder(Straight_B);
    Run_B = L1 - C1 - C2;
  } else {
    Radius_B = Straight_B = Angle_B1 = Angle_B2 = C2 = C1 = 0;
    Run_B = L1;
  }

  if (Filled(Sym::C2)) {
    const double typed = Box_Value(Sym::C2);
    if (typed > L1 - Offset_Reach && Silent_Check == 0) {
      Branch_Error_Box("C2値が大きすぎます。");
      Branch_Fallback(Sym::C2, C2, 0);
    } else if (Offset_B != 0) {
      C2 = typed;
    } else {
      C2 = 0;
      Box_Show(Sym::C2, C2);
    }
  } else if (Entered(Sym::L1)) {
    Box_Show(Sym::C2, C2);
  }

  if (Filled(Sym::C5)) {
    if (Offset_A == 0) {
      C5 = 0;
      Box_Show(Sym::C5, C5);
    } else if (Box_Value(Sym::C5) > L1 - X - Leg1_Run) {
      Branch_Error_Box("C5値が大きすぎます。");
      Branch_Fallback(Sym::C5, C5, 0);
    } else {
      C5 = Box_Value(Sym::C5);
    }
  } else if (Entered(Sym::L1)) {
    Box_Show(Sym::C5, C5);
  }
  Run_B = L1 - C1 - C2;
  Run_A = L1 - Leg1_Run - C5;

  // A radius box: derived from its side's run unless typed; a typed radius below 50 is refused.
  const std::initializer_list<int> sources = {Sym::W1, Sym::S1, Sym::S2, Sym::W2, Sym::F1,
                                              Sym::F2, Sym::L1, Sym::C1, Sym::C2, Sym::C5};
  auto radius_box = [&](int box, double& radius, bool bent, double derived) {
    if (!bent) {
      radius = 0;
      Box_Show(box, radius);
      return;
    }
    if (Filled(box)) {
      if (Entered_Role(sources)) {
        radius = derived;
        Box_Show(box, radius);
      } else if (Entered(box) && Box_Value(box) < 50 && Silent_Check == 0) {
        Branch_Error_Box("R値が小さすぎます。");
        Branch_Fallback(box, radius, derived);
      } else {
        radius = Box_Value(box);
      }
    } else {
      radius = derived;
      if (Entered(Sym::L1)) Box_Show(box, radius);
    }
  };
  radius_box(Sym::R3, Radius_A, a > 0, a > 0 ? Max_Of(SBend_Radius(Run_A, a, S2), 50) : 0);
  if (a > 0) {
    Bend_Straight(Run_A, a, Radius_A, Straight_A, Angle_A2, total);
    Angle_A1 = Angle_A2;
  } else {
    Straight_A = Angle_A1 = Angle_A2 = 0;
  }
  radius_box(Sym::R5, Radius_B, Offset_B != 0, Offset_B != 0 ? SBend_Radius(Run_B, Offset_B, S2) : 0);
  if (Offset_B != 0) {
    Bend_Straight(Run_B, Offset_B, Radius_B, Straight_B, Angle_B2, total);
    Angle_B1 = Angle_B2;
  } else {
    Straight_B = Angle_B1 = Angle_B2 = 0;
  }
}

}  // namespace mrx6
