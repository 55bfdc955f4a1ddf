// The input check of the divided beam wrap (ﾊﾘﾏｷ_分割): a first S drops the duct from end 1 to the middle
// run under the beam, a second S raises it to end 2, and each S is made as two pieces joined in the
// middle of its slanted leg. The check sets the bend angle, radii and the four straights of each S, either
// from the split-S calculation or, when the offset is at least the free length (or 90 is typed), as a
// right-angled S whose leg is two equal straights.
//
// Straights of an S are counted from the item's end towards the middle run: 1 at the end, 2 after the
// end bend, 3 before the middle bend, 4 at the middle run. The inner lengths are kept between passes:
// first S in C1, C2, C3, C4; second S straight 1 in C7, 2 in C8, 3 in C6, 4 in C5 (the boxes C1, C4, C5
// and C7 show straights 1 and 4).
#include <cmath>
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/beam_wrap/wrap_checks.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

Split_S Split_S_Calc(double He, double Hm, double W, double F, double L) {
  Split_S r;
  double g[12] = {};
  try {
    SKan_2Bunkatu_Calc(He, Hm, W, F, L, r.R, r.angle, g[0], g[1], g[2], g[3], g[4], g[5], g[6], g[7], g[8], g[9],
                       g[10], g[11]);
  } catch (const MathError&) {
    // The offset less the middle height and the leg width cancel out: no radius, as any S without one.
    return Split_S{};
  }
  // The calculation gives the straight at the end, the one after the end bend, the one at the middle run
  // and the one before the middle bend, each inner, centre and outer.
  constexpr int straight_of_group[4] = {1, 2, 4, 3};
  for (int k = 0; k < 4; ++k) {
    const int n = straight_of_group[k];
    r.inner[n] = g[3 * k];
    r.centre[n] = g[3 * k + 1];
    r.outer[n] = g[3 * k + 2];
  }
  return r;
}

double Hari_Bun_Length_Default(double H, double F) {
  const double f = H < 500 ? 1.3 : H <= 900 ? 1.1 : 0.7;
  const double length = f * Max_Of(H, F);
  return length < 350 ? 350 : length;
}

int16_t Hari_Bun_Joint_Allowance(const std::string& joint, const std::string& steel) {
  if (joint == Stored_FG || joint == Stored_In_FG || joint == Stored_Com_FG || joint == Stored_Don_FG)
    return vb::CInt(vb::Val(vb::Right(steel, 2)));  // the flange size ends the steel size ("3*25")
  if (joint == Stored_TFD) return 20;
  if (joint == Stored_TFD_FG || joint == Stored_Don_TFD) return 38;
  return 0;
}

namespace {

using namespace Sym;

constexpr int kOK = Frame_No_Icon;
constexpr int kWarn = Frame_Exclaim;

double RO3(double x) { return Round_Off(x, -3); }
double RD3(double x) { return Round_Down(x, -3); }

// One S of the item as the check works on it: which boxes and sizes are its own.
struct S_Part {
  int L_box, angle_box, end_box, mid_box;  // end_box/mid_box: the boxes of straights 1 and 4
  double& L;
  double& F;
  double& angle;
  double& R_end;
  double& R_mid;
  double& Rmax_end;
  double& Rmax_mid;
  double* inner[5];  // inner straights 1 to 4 (element 0 unused)
  double He;         // the end's height
  double Lfree;      // La or Lb
  double& W;         // Wa or Wb
  int J;             // joint allowance of the end
  const char* no_shape;
  const char* no_right_angle;
  const char* right_angle_needs;  // the text before the least offset a typed 90 needs
  const char* end_too_long;
  const char* mid_too_long;
  const char* end_too_short;  // the text before the least end straight
  int end_no, division_no;    // the item's end (1 or 2) and the division joint (3 or 4) the end bend lies between
  const double* S;            // the straight before the S at the end (S1 or S2)
};

Split_S Calc(const S_Part& p) { return Split_S_Calc(p.He, Check_Sizes.H3, p.W, p.F, p.Lfree); }

double Least_Offset(const S_Part& p) { return 2.0 * p.J + Check_Sizes.H3 + 40; }

// The free length is used up by the default rule of the S. The free length follows the length, so that
// what is worked out from it after the refusal is the S of the length the box now shows.
void Length_From_Default(S_Part& p) {
  NumSet_M& s = Check_Sizes;
  const double before = p.L;
  p.L = p.L_box == L1 ? Hari_Bun_Length_Default(s.H1, s.F1) : Hari_Bun_Length_Default(s.H2, s.F2);
  p.Lfree += p.L - before;
  s.L = s.L1 + s.L2 + s.L3;
  Box_Show(p.L_box, p.L);
  Refuse(p.L_box);
}

// The angle of an S before its box is read: 90 when the offset is at least the free length and leaves
// room for the end's joint, else the calculated one.
void Angle_Before_Box(S_Part& p) {
  if (p.angle != 90) {
    if (p.F >= p.Lfree) {
      if (Least_Offset(p) > p.F) {
        Check_MsgBox(p.no_shape, vb::vbOKOnly + kOK, "入力ｴﾗｰ");
        Length_From_Default(p);
      } else {
        p.angle = 90;
      }
    } else {
      p.angle = Calc(p).angle;
    }
  } else if (Least_Offset(p) > p.F) {
    Check_MsgBox(p.no_right_angle, vb::vbOKOnly + kOK, "入力ｴﾗｰ");
    Length_From_Default(p);
    p.angle = Calc(p).angle;
  }
}

// The angle box of an S: a typed angle other than 90 gives way to the calculated one.
void Angle_Box(S_Part& p, std::initializer_list<int> show_keys, int empty_key) {
  if (!Filled(p.angle_box)) {
    if (Entered(empty_key)) Box_Show(p.angle_box, p.angle);
    return;
  }
  if (Entered(p.angle_box)) {
    const double v = Box_Value(p.angle_box);
    if (v < 90) {
      p.angle = Calc(p).angle;
      Box_Show(p.angle_box, p.angle);
    } else if (v > 90) {
      if (Silent_Check == 0) {
        Check_MsgBox("90度以外の角度指定はできません。", vb::vbOKOnly + kWarn, "入力ｴﾗｰ");
        p.angle = Calc(p).angle;
        Box_Show(p.angle_box, p.angle);
        Input_Error = 1;
      }
    } else if (Least_Offset(p) > p.F) {
      Check_MsgBox(p.right_angle_needs + Num_Text(Least_Offset(p)) + "以上で入力して下さい", vb::vbOKOnly + kOK,
                   "入力ｴﾗｰ");
      p.angle = Calc(p).angle;
      Box_Show(p.angle_box, p.angle);
      Refuse(p.angle_box);
    } else {
      p.angle = 90;
    }
  } else if (Entered_Any(show_keys)) {
    Box_Show(p.angle_box, p.angle);
  } else {
    p.angle = Box_Value(p.angle_box);
  }
}

// The geometry of an S: two equal straights each way at 90 (not on a first pass), else the calculation
// rounded as the boxes show it. Returns the centre and outer lengths it found. At 90 the first S takes
// each bend's radius from its own pair of straights, the second S both from the end pair.
void Geometry(S_Part& p, bool own_pairs, double centre[5], double outer[5]) {
  const NumSet_M& s = Check_Sizes;
  if (p.angle == 90 && First_Pass != "True") {
    *p.inner[1] = *p.inner[4] = (p.Lfree - p.W) / 2;
    *p.inner[2] = *p.inner[3] = (p.F - s.H3) / 2;
    p.R_end = Min_Of(*p.inner[1], *p.inner[2]);
    p.R_mid = own_pairs ? Min_Of(*p.inner[3], *p.inner[4]) : p.R_end;
    return;
  }
  const Split_S c = Calc(p);
  p.angle = RO3(c.angle);
  p.R_end = RD3(c.R);
  p.R_mid = p.R_end;
  for (int n = 1; n <= 4; ++n) {
    *p.inner[n] = RD3(c.inner[n]);
    centre[n] = RD3(c.centre[n]);
    outer[n] = RD3(c.outer[n]);
  }
}

double Rmax_Of(double a, double b, double angle, bool round) {
  const double r = Div_Tan(Min_Of(a, b), angle / 2);
  return round ? RO3(r) : RD3(r);
}

// The joint's straight at the item's end that the straight before the S does not hold: the end elbow
// takes it off its legs, the outer as well as the inner (one shorter than the joint's gives it what it has).
double End_Joint_Off_Legs(const S_Part& p) {
  const double joint = End_Joint_Straight(p.end_no), S = p.angle != 90 ? *p.S : 0;
  return S >= joint ? 0 : joint - S;
}

// The end bend is laid by the end elbow, which takes each joint's straight off the leg beside it: the
// division joint's off straight 2, the end's off straight 1 where the straight before the S does not hold
// it (one shorter than the joint's gives the joint what it has, see the end elbow's legs). Its largest
// radius is the one whose tangent fits on what the joints leave of both legs: a larger one the elbow shrank
// to the legs, and the plate was not the radius shown (R1 50 laid as 1 beside C1 51 at ﾊｾﾞ抜き's 50), or,
// shrunk to a sliver under its seam's allowance, it did not close.
void Rmax_End(S_Part& p, bool round) {
  const double leg1 = *p.inner[1] - End_Joint_Off_Legs(p), leg2 = *p.inner[2] - End_Joint_Straight(p.division_no);
  p.Rmax_end = Max_Of(Rmax_Of(leg1, leg2, p.angle, round), 0);
}
void Rmax_Mid(S_Part& p, bool round) { p.Rmax_mid = Rmax_Of(*p.inner[3], *p.inner[4], p.angle, round); }

// The least width of a right-angled S's leg, the division joint's: what its two straights along leave
// of the free length. A straight typed that leaves less (or its partner below what it holds) is refused
// with the most it may be: a leg below 0 wide laid the U piece with a height below 0.
constexpr double kLeast_Leg = 80;
// The leg a straight typed leaves its partner beside: the S's own width, but no less than the least leg
// the partner's box holds it to. Beside the width of narrow ends (H2 78, H3 75: 76.5) the partner was set
// to a length its own box refused (C5 101 left C7 463.5, past the 460 that leaves a leg of 80).
double Leg_Laid(double width) { return Max_Of(width, kLeast_Leg); }
// The straight a refused box of a right-angled S puts back beside its partner as its box holds it: the
// one the S works out where that leaves the leg the least its box holds it to, else what the partner
// leaves with the S's own width for the leg, as the partner typed sets it (and an end straight the joint's
// and 1 more). The S's own split of its free length put back beside a partner typed long (C7 612.5 beside
// C5 1175 on a free length of 1517): the two straights passed the free length, the next pass read both
// back, and the U piece was laid with a leg of -270.5 and its outer radius below 0.
double Straight_Held(const S_Part& p, double worked_out, int partner_box, double least) {
  if (!Filled(partner_box)) return worked_out;
  const double partner = Box_Value(partner_box);
  if (worked_out <= p.Lfree - partner - kLeast_Leg) return worked_out;
  return Max_Of(p.Lfree - partner - Leg_Laid(p.W), least);
}
std::string Too_Long(const char* sym, double most) {
  return std::string(sym) + "が大きすぎます。" + sym + "は" + Num_Text(most) + "以下で入力して下さい。";
}

// A right-angled S has no straight at its end (End_Straight_Length drops it on the next pass): an S the
// offset turns right-angled in this run gives its end straight back to its free length at once, or its
// straights would be worked out on a free length short by it, below the joint's or 0, and the next Enter
// would take them from their boxes.
void No_End_Straight_At_Right_Angle(S_Part& p, int sym, double& S) {
  if (p.angle != 90 || S == 0) return;
  p.Lfree += S;
  S = 0;
  Box(sym).Text = "0";
}

// A right-angled S worked out again for the length its refusal put back shows the straights of that
// length: the boxes of straights 1 and 4 are read back as they stand on every pass but the one that
// types into them, and kept the refused length's (C5 and C7 28.25 beside end 2's ﾒｯﾂ of 30, chosen after
// the sizes) below the joint's straight.
void Straights_Shown(const S_Part& p) {
  if (p.angle != 90) return;
  for (const int sym : {p.end_box, p.mid_box})
    if (Filled(sym)) Box_Show(sym, sym == p.end_box ? *p.inner[1] : *p.inner[4]);
}

// A straight 1 read back from its box below the end's joint straight, which a joint chosen after it
// brings about (C7 28 beside a ﾒｯﾂ of 30): raised to the joint's straight with the refusal its box gives
// a typed one, or the end elbow's leg came out below 0 and its port was cut past 90°. The end elbow takes
// the joint's straight off its legs, and at a right-angled end bend its leg at the end is what the
// straight has beyond the joint's: it needs 1 more, whatever the corner. Beside a corner without arc
// (radius 1) a leg of 0 gave its diagonal no length, beside a sharp corner (radius 0) it left the inner
// plate open by both its corner allowances (C1 0 beside 切放, C7 50 beside ﾊｾﾞ抜き's 50), and beside an
// arc (C1 50 and R1 50 beside ﾊｾﾞ抜き's 50) it left the arc no tangent and the elbow undeveloped.
double End_Straight_Least(const S_Part& p) { return p.J + 1; }

// The least straight 1 an S has a shape with: the joint's allowance, and at a right angle, where its box
// holds it to the joint's straight and 1 more, that: a right-angled S whose straights took the whole
// free length (L1 200 beside a leg of 200: straight 1 of 0 beside a joint of none) was let through, and
// its box then refused the 0 it showed.
double End_Straight_Held(const S_Part& p) { return p.angle == 90 ? Max_Of(p.J, End_Straight_Least(p)) : p.J; }

void End_Straight_Holds_Joint(const S_Part& p, double& c) {
  const double least = End_Straight_Least(p);
  if (Silent_Check != 0 || !(c < least)) return;
  Frame_Replace(p.end_box, c, least, p.end_too_short + Num_Text(least) + "以上で入力して下さい。", kWarn);
}

// The box of straight 1 of the first S at 90 degrees: a typed straight that leaves 80 for the leg sets straight 4 too.
void End_Straight_Box(S_Part& p, std::initializer_list<int> show_keys) {
  double& c = *p.inner[1];
  if (p.angle != 90) {
    Box_Show(p.end_box, c);
    return;
  }
  if (!Filled(p.end_box)) {
    if (Entered(p.angle_box)) Box_Show(p.end_box, c);
    return;
  }
  if (Entered_Any(show_keys)) {
    Box_Show(p.end_box, c);
  } else if (Entered(p.end_box)) {
    const double v = Box_Value(p.end_box);
      c = Straight_Held(p, c, p.mid_box, End_Straight_Least(p));
    // A straight of exactly the free length less 80 is taken, as the box shows it. The end straight
    // carries the end's joint: a shorter one leaves the end piece open.
    if (v > p.Lfree - 80) {
      Frame_Refuse(p.end_box, c, p.end_too_long, kWarn);
    } else if (v < End_Straight_Least(p)) {
      Frame_Refuse(p.end_box, c, p.end_too_short + Num_Text(End_Straight_Least(p)) + "以上で入力して下さい。", kWarn);
    } else if (v > Text_Round(p.Lfree - p.W)) {
      Frame_Refuse(p.end_box, c, Too_Long("C1", p.Lfree - p.W), kWarn);  // straight 4 would fall below 0
    } else {
      c = v;
      *p.inner[4] = p.Lfree - c - Leg_Laid(p.W);
    }
  } else {
    c = Box_Value(p.end_box);
    End_Straight_Holds_Joint(p, c);
  }
  p.R_end = Min_Of(*p.inner[1], *p.inner[2]);
  Rmax_End(p, true);
}

// The box of straight 4 of the first S at 90 degrees; the leg between the bends is what straights 1 and 4 leave.
void Mid_Straight_Box(S_Part& p, std::initializer_list<int> show_keys) {
  double& c = *p.inner[4];
  if (p.angle != 90) {
    Box_Show(p.mid_box, c);
    return;
  }
  if (!Filled(p.mid_box)) {
    if (Entered(p.angle_box)) Box_Show(p.mid_box, c);
    return;
  }
  const double v = Box_Value(p.mid_box);
  if (Entered(p.mid_box)) c = Straight_Held(p, c, p.end_box, 0);
  if (Entered_Any(show_keys)) {
    Box_Show(p.mid_box, c);
  } else if (Entered(p.mid_box) && v > p.Lfree - 80) {
    Frame_Refuse(p.mid_box, c, p.mid_too_long, kWarn);
  } else if (Entered(p.mid_box) && v > Text_Round(p.Lfree - *p.inner[1] - kLeast_Leg)) {
    // Weighed as the box shows the most, which the refusal puts back: the most worked out in binary
    // (225.79999999999995) refused the 225.8 it put back.
    Frame_Refuse(p.mid_box, c, Too_Long("C4", p.Lfree - *p.inner[1] - kLeast_Leg), kWarn);
  } else {
    c = v;
  }
  p.R_mid = Min_Of(*p.inner[3], *p.inner[4]);
  Rmax_Mid(p, true);
  p.W = p.Lfree - *p.inner[1] - *p.inner[4];
}

// The radius a bend is proposed with: the one its S is worked out with, but a radius box takes no radius
// below 50 but 0 (a sharp corner) and 1 (the bend's inner straight), so a bend whose radius comes out
// below 50 is proposed as 1, which the box keeps where such a radius is typed. A proposal the box refuses
// would stand in it unrefused and the piece would not complete.
double Radius_Proposal(double R) { return R > 0 && R < 50 && R != 1 ? 1 : R; }

// The radius a box is given, held to what the box takes as a typed one: the radius worked out for a bend
// can pass the whole part of its largest (R3 and R4 67 beside a largest of 66 on L1 493, H1 350, H2 and
// H3 404, L2 606, S1 67), and stood in the box unrefused until it was typed back.
double Radius_Given(double R, double Rmax, double spare) {
  const double largest = vb::Int(Rmax) + spare;
  if (R > 1 && largest < 50) return 1;
  if (R >= 50 && vb::Int(R) > largest) return Max_Of(vb::Int(Rmax), 50);
  return Radius_Proposal(R);
}

// A radius box: 0 (a sharp corner), 1 (the largest radius) or at least 50, and at most the bend's
// largest (with 1 to spare at the middle bend of the first S).
void Radius_Box(int sym, double& R, double Rmax, double spare, std::initializer_list<int> show_keys,
                std::initializer_list<int> empty_keys) {
  if (!Filled(sym)) {
    R = Radius_Given(R, Rmax, spare);
    if (Entered_Any(empty_keys)) Box_Show(sym, R);
    return;
  }
  if (Entered(sym)) {
    const bool silent = Silent_Check != 0;
    double v = Box_Value(sym);
    const double largest = vb::Int(Rmax) + spare;
    if (!silent && largest < 50 && v != 0 && v != 1) {
      // A bend too short for a radius of 50 takes only a sharp corner or its largest radius: the two
      // messages below would refuse every number and then offer one they refuse themselves.
      Frame_Replace(sym, R, 1, "Rは0か1を入力して下さい", kOK);
      v = 1;
    }
    if (!(v >= 50 || v == 0 || v == 1 || silent)) {
      // The radius put back is one the box takes: the S's own radius can be below 50 (49.276 worked out
      // for R2), and put back as it stood it was refused by the same message when confirmed.
      R = Radius_Given(R, Rmax, spare);
      Frame_Refuse(sym, R, "Rは50以上を入力して下さい", kOK);
      v = Box_Value(sym);
    }
    if (!silent && vb::Int(v) > largest) {
      // With 1 to spare a largest radius of 49 still takes 50, the least a typed radius may be.
      const double most = Max_Of(vb::Int(Rmax), 50);
      Frame_Replace(sym, R, most, "Rは" + Num_Text(most) + "以下で入力して下さい", kOK);
    }
    R = Box_Value(sym);
  } else if (Entered_Any(show_keys)) {
    R = Radius_Given(R, Rmax, spare);
    Box_Show(sym, R);
  } else {
    R = Box_Value(sym);
    // A size typed elsewhere can bring the bend's largest below the radius standing in the box (C1 turning
    // side 1 to a right angle): the radius follows it down, or the box would keep a value it refuses
    // when typed back.
    if (Silent_Check == 0) {
      const double held = Radius_Given(R, Rmax, spare);
      if (held != R) {
        R = held;
        Box_Show(sym, R);
      }
    }
  }
}

// The first S's radii worked out again by a refusal that comes after their boxes were read (a middle
// height or a length put back), held as their boxes hold them: a radius the S works out beyond its
// bend's largest stood unheld (R1 59.115 beside a largest of 21 left by 差込W's 20 off the leg), the next
// pass brought it down to 1 and hid S1, and a size typed there was refused in a box no longer shown.
void First_Radii_Shown() {
  NumSet_M& s = Check_Sizes;
  s.R1 = Radius_Given(s.R1, s.R1max, 0);
  s.R2 = Radius_Given(s.R2, s.R2max, 1);
  for (const int sym : {Sym::R1, Sym::R2})
    if (Filled(sym)) Box_Show(sym, sym == Sym::R1 ? s.R1 : s.R2);
}

// A split S whose end is taller than its middle run narrows along its straight 1, and its outer straight
// there can fall short of the end's joint straight while the inner one holds it (outer 29.78 beside
// ﾊｾﾞ抜き's 50, inner 125.17): the end elbow's outer leg came out below 0, its outer radius with it, and the
// plate did not close. It runs past the joint's straight.
bool Outer_End_Straight_Short(const S_Part& p, const double outer[5]) {
  if (p.angle == 90 || !(p.angle > 0)) return false;
  const double off = End_Joint_Off_Legs(p);
  return off > 0 && !(outer[1] > off);
}

// A right-angled S lays straights each way of the leg's own widths: its offset leaves room for the right
// angle above the middle run, its end straight holds the joint's and 1 more, and the second S's straight
// 2 the joint's.
bool Right_Angle_Shaped_At(const S_Part& p, double F, double L, double Hm) {
  const bool first = p.end_no == 1;
  const double W = (p.He + Hm) / 2;
  if (2.0 * p.J + Hm + 40 > F) return false;
  return !((L - W) / 2 < p.J + 1) && (first || !((F - Hm) / 2 < p.J));
}

// Whether an S of offset F forms a shape on the free length L beside a middle run Hm high, as its own
// refusal weighs it: room for a
// right angle and straights each way that hold the joint, or a split S whose end straights hold the end's
// joint allowance (the second S's straight 2 as well) and whose outer straight 1 runs past the joint's
// straight.
bool Shaped_At(const S_Part& p, double F, double L, double Hm) {
  const bool first = p.end_no == 1;
  const double W = (p.He + Hm) / 2;
  if (F >= L) return Right_Angle_Shaped_At(p, F, L, Hm);
  const Split_S c = Split_S_Calc(p.He, Hm, W, F, L);
  if (!(c.R > 0 && c.angle > 0)) return false;
  if (RD3(c.inner[1]) < p.J || (!first && RD3(c.inner[2]) < p.J)) return false;
  const double joint = End_Joint_Straight(p.end_no), off = *p.S >= joint ? 0 : joint - *p.S;
  return !(off > 0 && !(RD3(c.outer[1]) > off));
}

// The whole value nearest `from` within [least, most] that `fits`, or 0.
template <typename Fits>
double Nearest_Fitting(double from, double least, double most, Fits fits) {
  from = Min_Of(Max_Of(std::round(from), least), most);
  for (double d = 0; from - d >= least || from + d <= most; ++d)
    for (const double v : {from - d, from + d})
      if (v >= least && v <= most && fits(v)) return v;
  return 0;
}

// An S that forms no shape on the length of its default rule either is refused on its offset, or, where
// no offset forms one on that length (an end below a tall middle run, whose leg is wider than the length),
// on its length: the box is given the nearest offset (above the middle run's top by the end's height, at
// least 20, as the offset box takes it) or else the nearest length with which the S forms a shape, which
// the next Enter takes. The offset it stood at, or a typed one its box refused and put back as it was, was
// refused again by the same message when confirmed.
// The pass goes on with the size given (a later refusal, the middle run's, is worked out on it), and the
// S is worked out again for it by the caller.
bool Offset_Refused(S_Part& p, int F_box) {
  NumSet_M& s = Check_Sizes;
  const double F = Nearest_Fitting(p.F, Max_Of(20, std::floor(s.H3 - p.He) + 1), 99999,
                                   [&](double f) { return Shaped_At(p, f, p.Lfree, s.H3); });
  if (F > 0) {
    p.F = F;
    s.F3 = s.F1 + s.H1 - s.H3;
    s.F4 = s.F2 + s.H2 - s.H3;
    Box_Show(F_box, F);
    Refuse(F_box);
    return true;
  }
  const double S = p.angle != 90 ? *p.S : 0;
  const double L = Nearest_Fitting(p.L, std::floor(S) + 1, 99999, [&](double l) { return Shaped_At(p, p.F, l - S, s.H3); });
  if (!(L > 0)) {
    Refuse(F_box);
    return false;
  }
  p.Lfree += L - p.L;
  p.L = L;
  s.L = s.L1 + s.L2 + s.L3;
  Box_Show(p.L_box, L);
  Refuse(p.L_box);
  return true;
}

// An end bend laid without arc (radius 1) takes its chamfer from the end to the division joint: the S has
// no straight before it (End_Straight_Length drops it on the next pass). A bend whose radius box comes to
// 1 in this pass, its legs beyond the joints' straights too short for a radius of 50, gives its end
// straight back to the free length at once and the S is worked out again: registered as it stood, the
// chamfer was laid across the legs alone and the end piece's plate stopped short by the straight past the
// joint's (S1 270 beside 共板's 18: open by 252). The radius weighed is the one the box takes in this
// pass: the S's own where a size among the box's show keys was typed, which the box then shows. The
// radius standing in the box (a sharp corner typed, R1 0) kept S1 25 typed after it beside the 1 the box
// then showed, and the item registered as it stood had its end piece open by 4.99 mm.
void No_End_Straight_Beside_A_Chamfer(S_Part& p, int R_sym, double spare, std::initializer_list<int> show_keys,
                                      int S_sym, double& S, bool first, double centre[5], double outer[5]) {
  if (p.angle == 90 || !(S > 0)) return;
  const double candidate = Filled(R_sym) && !Entered_Any(show_keys) ? Box_Value(R_sym) : p.R_end;
  if (Radius_Given(candidate, p.Rmax_end, spare) != 1) return;
  p.Lfree += S;
  S = 0;
  Box(S_sym).Text = "0";
  Geometry(p, first, centre, outer);
  Rmax_End(p, first);
  Rmax_Mid(p, first);
  if (Filled(p.angle_box)) Box_Show(p.angle_box, p.angle);
}

// The centre and outer lengths of a right-angled S: each straight plus half, and all, of the width
// across it.
void Right_Angle_Lengths(const S_Part& p, double He, double centre[5], double outer[5]) {
  const double across[5] = {0, p.W, He, Check_Sizes.H3, p.W};
  for (int n = 1; n <= 4; ++n) {
    centre[n] = *p.inner[n] + across[n] / 2;
    outer[n] = *p.inner[n] + across[n];
  }
}

// A plain height or width box below 50.
constexpr const char* kFifty = "50以上入力して下さい。";

void Offset_Box(int sym, double& F) {
  if (Filled(sym)) {
    const double v = Box_Value(sym);
    if (v >= 20) {
      F = v;
    } else if (Silent_Check == 0) {
      Frame_Refuse(sym, F, "20以上を入力して下さい。", kOK);
    }
  } else if (Entered(sym)) {
    Box_Show(sym, F);
  }
}

// L1 or L3: a positive length is taken, a length of 0 or less ignored, an empty box follows the rule.
void Length_Box(int sym, double& L, double by_rule, int show_key) {
  if (Filled(sym)) {
    if (Box_Value(sym) > 0) L = Box_Value(sym);
  } else {
    L = by_rule;
    if (Entered(show_key)) Box_Show(sym, L);
  }
}

// S1 or S2: no straight at the end when the S is at 90 or its end bend is the largest radius.
void End_Straight_Length(int sym, double& S, double angle, double R_end) {
  if (Filled(sym)) S = Box_Value(sym);
  if (Entered(sym) && S == 0) Box(sym).Text = "0";
  if (angle == 90 || R_end == 1) {
    S = 0;
    Box(sym).Text = "0";
  }
}

// Whether an S over the free length has a shape at the middle height the item has: its offset past the
// free length with room for a right angle, or its end straights (1, and 2 of the second S) at least the
// end's joint allowance, as the S's own refusal ("形状成立しません！") weighs them.
bool S_Shaped(double He, double F, double Lfree, int J, bool first) {
  const double H3 = Check_Sizes.H3;
  if (F >= Lfree) return 2.0 * J + H3 + 40 <= F;
  const Split_S c = Split_S_Calc(He, H3, (He + H3) / 2, F, Lfree);
  // A calculation that finds no bend (its angle 0) leaves no S at all, whatever joint its end takes.
  if (!(c.R > 0 && c.angle > 0)) return false;
  return first ? !(RD3(c.inner[1]) < J) : !(RD3(c.inner[2]) < J || RD3(c.inner[1]) < J);
}

// An end straight typed into S1 (S2) takes its length from the S's free length. One that leaves the S no
// shape, its offset past the free length without room for a right angle or its end straight short of the
// end's joint allowance, is put back at once, so that the pass works the S out on the kept straight: the
// S's refusal would fall on its length, whose own value would be refused as it stands. An S at right
// angles, or whose end bend is its inner straight, drops the straight anyway. The refusal itself, with the
// longest straight that leaves the S a shape, waits for the end of the pass (End_Straight_Refused): the
// kept straight can still turn the end bend into a corner without arc in this pass, which drops the
// straight and hides its box, and a refusal said there left the cursor in a box the user cannot see.
struct End_Straight_Refusal {
  bool pending = false;
  std::string message;
};

End_Straight_Refusal End_Straight_Room(int sym, double& S, double L, double He, double F, double angle,
                                       double R_end, int J, bool first) {
  End_Straight_Refusal r;
  if (Silent_Check != 0 || !Entered(sym) || !Filled(sym) || angle == 90 || R_end == 1) return r;
  const auto shaped = [&](double straight) { return S_Shaped(He, F, L - straight, J, first); };
  const double v = Box_Value(sym);
  if (shaped(v) || !shaped(0)) return r;
  double most = std::floor(v);
  while (most > 0 && !shaped(most)) --most;
  Box_Show(sym, S);
  r.pending = true;
  r.message = Too_Long(first ? "S1" : "S2", most);
  return r;
}

// The refusal of an end straight said against the S the pass ends in: where that S still has a straight
// at its end, the box shows the straight it keeps; where its end bend has turned right-angled or into a
// corner without arc, the straight is gone with its box and nothing is refused.
void End_Straight_Refused(const End_Straight_Refusal& r, int sym, const double& S, double angle, double R_end) {
  if (!r.pending || angle == 90 || R_end == 1) return;
  Frame_Refuse(sym, S, r.message, kWarn);
}

// The middle U piece and the end elbows are cut at the division joints in the middle of each S's leg,
// and each takes the joint's straight there (ends 3 and 4) as the U pipe's legs take their ends'. The
// outer straights on either side of a division joint (2 and 3, worked out by the split calculation)
// must leave it and 1 mm beyond, or the piece's outer side is laid as long as the joint's straight while
// its inner side keeps its own length and the plate does not close. A leg that tapers from a tall end to
// a low middle run (or back) on a flat S leaves them short or below 0. The middle height decides the
// taper: `Fitting_Middle_Heights` finds the heights with which both S's hold, `spare` millimetres more.
// The inner straights there (2 and 3) carry the joint's straight as well: a flat S whose arcs take its
// whole leg leaves them a fraction of a millimetre, the piece's inner leg below 0 beside the joint, and
// the corner between them (a chamfer where the radius box holds 1) was cut backwards.
struct Middle_Fit {
  bool holds = false;
  double lo = 0, hi = 0, nearest = 0;
};

bool S_Holds(double He, double Hm, double F, double Lfree, bool right_angle, int end, double spare) {
  if (right_angle) return true;  // straights each way of the leg's own widths
  const Split_S c = Split_S_Calc(He, Hm, (He + Hm) / 2, F, Lfree);
  if (!(c.R > 0 && c.angle > 0)) return false;
  const double outer = Outer_Straight_Need(end) + spare, inner = Outer_Straight_Need(end);
  return RD3(c.outer[2]) >= outer && RD3(c.outer[3]) >= outer && RD3(c.inner[2]) >= inner &&
         RD3(c.inner[3]) >= inner;
}

bool Middle_Holds(double h, bool a_right, bool b_right, double La, double Lb, double spare) {
  const NumSet_M& s = Check_Sizes;
  return S_Holds(s.H1, h, s.F1, La, a_right, 3, spare) && S_Holds(s.H2, h, s.F2, Lb, b_right, 4, spare);
}

// The whole middle heights from 50 to 10 below the lower end's top nearest to the one the item has with
// which both S's hold, and the run of such heights around it.
Middle_Fit Fitting_Middle_Heights(bool a_right, bool b_right, double La, double Lb, const S_Part& a, const S_Part& b) {
  const NumSet_M& s = Check_Sizes;
  Middle_Fit f;
  const double least = 50, most = std::floor(Min_Of(s.F1 + s.H1, s.F2 + s.H2) - 10);
  const double from = Min_Of(Max_Of(std::round(s.H3), least), most);
  // A height the outer straights hold at is one at which each split S keeps its shape too: beside one
  // without, the next Enter refused the S and put back a length worked out for it, and the height the
  // message had given was refused with another range.
  // A right-angled S keeps its right angle only below the height its offset leaves room for (F1 283
  // beside joints of 20 holds none above 203): a height offered above it turned the S back to a split
  // one on the next Enter, whose length was refused and put back to its default, and that was refused
  // in turn.
  const auto shaped = [&](const S_Part& p, bool right, double F, double L, double h) {
    return right ? Right_Angle_Shaped_At(p, F, L, h) : Shaped_At(p, F, L, h);
  };
  const auto holds = [&](double h) {
    return Middle_Holds(h, a_right, b_right, La, Lb, 1) && shaped(a, a_right, s.F1, La, h) &&
           shaped(b, b_right, s.F2, Lb, h);
  };
  for (double d = 0; from - d >= least || from + d <= most; ++d) {
    for (const double h : {from + d, from - d}) {
      if (h < least || h > most || !holds(h)) continue;
      f.holds = true, f.nearest = f.lo = f.hi = h;
      break;
    }
    if (f.holds) break;
  }
  if (!f.holds) return f;
  while (f.lo - 1 >= least && holds(f.lo - 1)) --f.lo;
  while (f.hi + 1 <= most && holds(f.hi + 1)) ++f.hi;
  return f;
}

// Where no middle height holds both (a tall end 1 beside a low end 2 asks for a taller middle on one S
// and a lower one on the other), the failing S is made steeper: the longest whole length of its end box,
// below the one it has, with which its outer straights hold at the middle height it has and the S keeps
// its shape (a length the outer straights ask can leave the end straight short of the joint's, and the
// length would be refused when typed back). 0 when none does.
double Fitting_Length(double He, double F, double L, double S, int end, int J, bool first) {
  const NumSet_M& s = Check_Sizes;
  for (double l = std::ceil(L) - 1; l - S > 0; --l)
    if (S_Holds(He, s.H3, F, l - S, false, end, 1) && S_Shaped(He, F, l - S, J, first)) return l;
  return 0;
}

}  // namespace

void NumSet_Hari_Bun() {
  NumSet_M& s = Check_Sizes;
  if (First_Pass == "True") {
    s.W1 = 500, s.H1 = 200, s.H2 = 200, s.H3 = 200;
    s.L1 = 500, s.L2 = 250, s.L3 = 500, s.L = 1250;
    s.F1 = 200, s.F2 = 400, s.F3 = 200, s.F4 = 400;
    s.S1 = 0, s.S2 = 0, s.Sita1 = 0, s.Sita2 = 0;
  }
  const bool silent = Silent_Check != 0;
  const NumSet_M kept = s;  // the sizes the item had before this pass

  Accept_Or_Silent(W1, s.W1, 50, kFifty, kOK);
  if (!Filled(W1) && Entered(W1)) Box_Show(W1, s.W1);
  Face_Below_Middle(H1, s.H1, F1, s.F1, 50);
  Accept_Or_Silent(H1, s.H1, 50, kFifty, kOK);
  if (Filled(H2)) {
    Face_Below_Middle(H2, s.H2, F2, s.F2, 50);
    Accept_Or_Silent(H2, s.H2, 50, kFifty, kOK);
  } else {
    s.H2 = s.H1;
    if (Entered(H2)) {
      Box_Show(H1, s.H1);
      Box_Show(H2, s.H2);
    }
  }
  if (Filled(H3)) {
    // The middle run must stay below both ends' tops, with the offsets of the last pass.
    const double v = Box_Value(H3);
    if (v < 50 && !silent) {
      Frame_Refuse(H3, s.H3, kFifty, kOK);
    } else if (!(v < s.F1 + s.H1 && v < s.F2 + s.H2) && !silent) {
      Frame_Refuse(H3, s.H3, Num_Text(Min_Of(s.F1 + s.H1, s.F2 + s.H2) - 10) + "以下の入力をして下さい。", kOK);
    } else {
      s.H3 = v;
    }
  } else {
    s.H3 = s.H2;
    if (Entered(H2) && Box_Value(H2) > 0) Box_Show(H3, s.H3);
  }
  Face_Below_Middle(F1, s.F1, H1, s.H1, 20);
  Offset_Box(F1, s.F1);
  Face_Below_Middle(F2, s.F2, H2, s.H2, 20);
  Offset_Box(F2, s.F2);
  s.F3 = s.F1 + s.H1 - s.H3;
  s.F4 = s.F2 + s.H2 - s.H3;

  Length_Box(L1, s.L1, Hari_Bun_Length_Default(s.H1, s.F1), F2);
  if (Filled(L2)) {
    if (Box_Value(L2) > 0) s.L2 = Box_Value(L2);
  } else {
    s.L2 = 300;
    if (Entered(L1)) Box_Show(L2, s.L2);
  }
  Length_Box(L3, s.L3, Hari_Bun_Length_Default(s.H2, s.F2), L2);
  s.L = s.L2 + s.L1 + s.L3;

  const std::string& joint1 = Setu_Names.size() > 0 ? Setu_Names[0] : std::string();
  const std::string& joint2 = Setu_Names.size() > 1 ? Setu_Names[1] : std::string();
  // The end straight carries the joint's own straight as well as its allowance: a 内曲げ, ﾐﾐ付共板 or
  // other joint the allowance knows nothing of still takes its straight out of straight 1, and an end
  // straight shorter than it left the end elbow's leg below 0 (its port cut past 90°) or its side plate
  // short by it.
  const auto joint_need = [](const std::string& joint, const std::string& steel, int end) {
    return static_cast<int16_t>(
        Max_Of(Hari_Bun_Joint_Allowance(joint, steel), std::ceil(End_Joint_Straight(end) - 1e-9)));
  };
  const int16_t Ja = joint_need(joint1, std::string(Input_F->CB_Kuti[1].Text), 1);
  const int16_t Jb = joint_need(joint2, std::string(Input_F->CB_Kuti[4].Text), 2);
  const End_Straight_Refusal S1_refused = End_Straight_Room(S1, s.S1, s.L1, s.H1, s.F1, s.Sita1, s.R1, Ja, true);
  const End_Straight_Refusal S2_refused = End_Straight_Room(S2, s.S2, s.L3, s.H2, s.F2, s.Sita2, s.R4, Jb, false);
  End_Straight_Length(S1, s.S1, s.Sita1, s.R1);
  End_Straight_Length(S2, s.S2, s.Sita2, s.R4);

  double Wa = (s.H1 + s.H3) / 2, Wb = (s.H2 + s.H3) / 2;
  const double La = s.L1 - s.S1, Lb = s.L3 - s.S2;

  S_Part a{L1, Sita1, C1, C4, s.L1, s.F1, s.Sita1, s.R1, s.R2, s.R1max, s.R2max,
           {nullptr, &s.C1, &s.C2, &s.C3, &s.C4}, s.H1, La, Wa, Ja,
           "形状成立しません！　L1かF1を修正して下さい", "90度で分割できません！　90度にするにはF1を大きくして下さい。",
           "90度で分割できません！　F1を", "C1が大きすぎます。C1を修正して下さい。",
           "C4が大きすぎます。C4を修正して下さい。", "C1が小さすぎます。C1を", 1, 3, &s.S1};
  S_Part b{L3, Sita2, C7, C5, s.L3, s.F2, s.Sita2, s.R4, s.R3, s.R4max, s.R3max,
           {nullptr, &s.C7, &s.C8, &s.C6, &s.C5}, s.H2, Lb, Wb, Jb,
           "形状成立しません！　L3かF2を修正して下さい", "90度で分割できません！　90度にするにはF2を大きくして下さい。",
           "90度で分割できません！　F2を", "C7が大きすぎます。C7を修正して下さい。",
           "C5が大きすぎます。C5を修正して下さい。", "C7が小さすぎます。C7を", 2, 4, &s.S2};
  Angle_Before_Box(a);
  Angle_Before_Box(b);
  No_End_Straight_At_Right_Angle(a, S1, s.S1);
  No_End_Straight_At_Right_Angle(b, S2, s.S2);

  // The first S.
  Angle_Box(a, {H1, H2, H3, F1, F2, L1, L2, L3, S1, S2}, L1);
  double ca[5] = {}, oa[5] = {}, cb[5] = {}, ob[5] = {};
  Geometry(a, true, ca, oa);
  Rmax_End(a, true);
  Rmax_Mid(a, true);
  const std::initializer_list<int> r_first_keys = {H1, H2, H3, L1, L2, L3, S1, Sita1, S2, F1, F2, C1, C4};
  No_End_Straight_Beside_A_Chamfer(a, R1, 0, r_first_keys, S1, s.S1, true, ca, oa);
  // A straight below the joint's allowance (below 0 where the leg is wider than the free length) is
  // refused with the length of the default rule, and the S is worked out again for it: the straights and
  // radii of the refused length would stay in their boxes, and the next Enter would take them.
  // An S the split calculation finds no bend for (angle 0: its straights and radius 0) has no shape
  // either: let through beside a joint without allowance, its pieces were laid as straight runs and did
  // not meet.
  if (!silent && (s.C1 < End_Straight_Held(a) || !(s.Sita1 > 0) || Outer_End_Straight_Short(a, oa))) {
    Check_MsgBox(a.no_shape, vb::vbOKOnly + kOK, "入力ｴﾗｰ");
    Length_From_Default(a);
    Geometry(a, true, ca, oa);
    Rmax_End(a, true);
    Rmax_Mid(a, true);
    Straights_Shown(a);
    // Where the default length forms no S either (F1 41 beside H1 510: L1 561), the length put back was
    // refused by the next Enter: the offset is what leaves no shape, and the focus goes to it.
    if ((s.C1 < End_Straight_Held(a) || !(s.Sita1 > 0) || Outer_End_Straight_Short(a, oa)) && Offset_Refused(a, F1)) {
      Geometry(a, true, ca, oa);
      Rmax_End(a, true);
      Rmax_Mid(a, true);
      Straights_Shown(a);
    }
  }
  const std::initializer_list<int> first_keys = {H1, H2, H3, L1, L2, L3, F1, F2, S1, S2, Sita1};
  End_Straight_Box(a, first_keys);
  Mid_Straight_Box(a, {H1, H2, H3, L1, L2, L3, F1, F2, S1, S2, Sita1, C1});
  // The end bend has no millimetre to spare past its largest: the end elbow lays no more than its legs hold.
  Radius_Box(R1, s.R1, s.R1max, 0, r_first_keys, {L1, R1});
  Radius_Box(R2, s.R2, s.R2max, 1, r_first_keys, {L1, R2});

  // The second S.
  Angle_Box(b, {H1, H2, H3, F1, F2, L1, L2, L3, S1, S2, Sita1, C1, C4, R1, R2}, L3);
  Geometry(b, false, cb, ob);
  Rmax_End(b, false);
  Rmax_Mid(b, false);
  const std::initializer_list<int> r4_keys = {H1, H2, H3, L1, L2, L3, S1, Sita1, S2, F1, F2, R1, R2, Sita2, C5, C7, R3};
  No_End_Straight_Beside_A_Chamfer(b, R4, 0, r4_keys, S2, s.S2, false, cb, ob);
  // The end straight holds the end's joint as the first S's does: a right-angled S whose free length is
  // shorter than its leg leaves it below 0, and its end piece does not close.
  if (!silent && (s.C8 < Jb || s.C7 < End_Straight_Held(b) || !(s.Sita2 > 0) || Outer_End_Straight_Short(b, ob))) {
    Check_MsgBox(b.no_shape, vb::vbOKOnly + kOK, "入力ｴﾗｰ");
    Length_From_Default(b);
    Geometry(b, false, cb, ob);
    Rmax_End(b, false);
    Rmax_Mid(b, false);
    Straights_Shown(b);
    if ((s.C8 < Jb || s.C7 < End_Straight_Held(b) || !(s.Sita2 > 0) || Outer_End_Straight_Short(b, ob)) && Offset_Refused(b, F2)) {
      Geometry(b, false, cb, ob);
      Rmax_End(b, false);
      Rmax_Mid(b, false);
      Straights_Shown(b);
    }
  }
  // The U piece and the end elbows at the division joints: a middle height whose taper leaves an outer
  // straight there short of the joint's is refused, and the box takes the nearest height that holds, so
  // that both S's are worked out again for it and the next Enter takes it.
  if (!silent && !Middle_Holds(s.H3, s.Sita1 == 90, s.Sita2 == 90, a.Lfree, b.Lfree, 0)) {
    const Middle_Fit fit = Fitting_Middle_Heights(s.Sita1 == 90, s.Sita2 == 90, a.Lfree, b.Lfree, a, b);
    if (fit.holds) {
      s.H3 = fit.nearest;
      s.F3 = s.F1 + s.H1 - s.H3;
      s.F4 = s.F2 + s.H2 - s.H3;
      Wa = (s.H1 + s.H3) / 2, Wb = (s.H2 + s.H3) / 2;
      Frame_Refuse(H3, s.H3,
                   "分割継手の外側の直線が取れません。H3は" + Num_Text(fit.lo) + "～" + Num_Text(fit.hi) +
                       "で入力して下さい。",
                   kOK);
      // A right-angled S is laid from its straight boxes, which the next Enter in H3 works out again.
      if (s.Sita1 != 90) {
        Geometry(a, true, ca, oa);
        Rmax_End(a, true);
        Rmax_Mid(a, true);
        if (Filled(Sita1)) Box_Show(Sita1, s.Sita1);
        First_Radii_Shown();
      }
      if (s.Sita2 != 90) {
        Geometry(b, false, cb, ob);
        Rmax_End(b, false);
        Rmax_Mid(b, false);
        if (Filled(Sita2)) Box_Show(Sita2, s.Sita2);
      }
    } else {
      // Where no shorter length holds either, the size just typed goes back to the one the item had,
      // with both S's worked out again for it: a length that left the outer straights but not the S's
      // shape was written into the box and refused when typed back.
      const auto put_back_typed = [&]() {
        const struct {
          int sym;
          const char* name;
          double NumSet_M::*size;
        } typed[] = {{H1, "H1", &NumSet_M::H1}, {H2, "H2", &NumSet_M::H2}, {H3, "H3", &NumSet_M::H3},
                     {F1, "F1", &NumSet_M::F1}, {F2, "F2", &NumSet_M::F2}, {L1, "L1", &NumSet_M::L1},
                     {L3, "L3", &NumSet_M::L3}};
        for (const auto& t : typed) {
          // A size typed back as the item had it changed nothing: the sizes typed before it left the S so.
          if (!Entered(t.sym) || s.*t.size == kept.*t.size) continue;
          s.*t.size = kept.*t.size;
          if (!Filled(H2)) s.H2 = s.H1;
          if (!Filled(H3)) s.H3 = s.H2;
          s.F3 = s.F1 + s.H1 - s.H3;
          s.F4 = s.F2 + s.H2 - s.H3;
          s.L = s.L1 + s.L2 + s.L3;
          s.Sita1 = kept.Sita1, s.Sita2 = kept.Sita2;
          a.He = s.H1, b.He = s.H2;
          a.Lfree = s.L1 - s.S1, b.Lfree = s.L3 - s.S2;
          Wa = (s.H1 + s.H3) / 2, Wb = (s.H2 + s.H3) / 2;
          Frame_Refuse(t.sym, s.*t.size,
                       std::string("分割継手の外側の直線が取れません。") + t.name + "を修正して下さい。", kOK);
          for (S_Part* q : {&a, &b}) {
            Geometry(*q, q == &a, q == &a ? ca : cb, q == &a ? oa : ob);
            Rmax_End(*q, q == &a);
            Rmax_Mid(*q, q == &a);
            if (Filled(q->angle_box)) Box_Show(q->angle_box, q->angle);
          }
          First_Radii_Shown();
          return true;
        }
        return false;
      };
      for (S_Part* p : {&a, &b}) {
        const bool first = p == &a;
        const int end = first ? 3 : 4;
        const double S = first ? s.S1 : s.S2;
        if (p->angle == 90 || S_Holds(p->He, s.H3, p->F, p->Lfree, false, end, 0)) continue;
        const double l = Fitting_Length(p->He, p->F, p->L, S, end, p->J, first);
        if (l <= 0) {
          if (put_back_typed()) break;
          // Nothing typed to put back (a joint chosen after the sizes asks a longer straight at the
          // division than the S leaves there) and no steeper S holds: the item is refused until a size is
          // changed. Let through, it was registered with an end piece whose outer leg at the division
          // stopped short of the joint's straight, and the piece's plate did not close.
          Frame_Refuse(p->L_box, p->L,
                       std::string("分割継手の外側の直線が取れません。") + (first ? "L1かF1" : "L3かF2") +
                           "を修正して下さい。",
                       kOK);
          break;
        }
        p->Lfree += l - p->L;
        p->L = l;
        s.L = s.L1 + s.L2 + s.L3;
        Frame_Refuse(p->L_box, p->L,
                     std::string("分割継手の外側の直線が取れません。") + (first ? "L1" : "L3") + "は" +
                         Num_Text(l) + "以下で入力して下さい。",
                     kOK);
        Geometry(*p, first, first ? ca : cb, first ? oa : ob);
        Rmax_End(*p, first);
        Rmax_Mid(*p, first);
        if (first) {
          First_Radii_Shown();
        }
      }
    }
  }
  const std::initializer_list<int> c5_keys = {H1, H2, H3, L1, L2, L3, F1, F2, S1, S2, Sita1, C1, C4, R1, R2, Sita2};
  // Straight 4 (C5) comes before straight 1 (C7) in the second S's entry order.
  {
    double& c = s.C5;
    if (s.Sita2 != 90) {
      Box_Show(C5, c);
    } else if (!Filled(C5)) {
      if (Entered(Sita2)) Box_Show(C5, c);
    } else {
      if (Entered_Any(c5_keys)) {
        Box_Show(C5, c);
      } else if (Entered(C5)) {
        const double v = Box_Value(C5);
        const double leg = Leg_Laid(Wb), most = b.Lfree - leg - End_Straight_Least(b);
        c = Straight_Held(b, c, C7, 0);
        // Straight 1 holds the joint's straight and 1 more (End_Straight_Least): a C5 that left it
        // exactly the joint's had its end bend laid without arc and C7 raised by 1 on the next pass.
        if (v <= b.Lfree - 80 && v > Text_Round(most)) {
          Frame_Refuse(C5, c, Too_Long("C5", most), kWarn);  // straight 1 would not hold the joint
        } else if (v <= b.Lfree - 80) {
          c = v;
          s.C7 = b.Lfree - c - leg;
        } else {
          Frame_Refuse(C5, c, b.mid_too_long, kWarn);
        }
      } else {
        c = Box_Value(C5);
      }
      s.R3 = Min_Of(s.C5, s.C6);
      Rmax_Mid(b, true);
    }
  }
  {
    double& c = s.C7;
    if (s.Sita2 != 90) {
      Box_Show(C7, c);
    } else if (!Filled(C7)) {
      if (Entered(Sita2)) Box_Show(C7, c);
    } else {
      const double v = Box_Value(C7);
      if (Entered(C7)) c = Straight_Held(b, c, C5, End_Straight_Least(b));
      if (Entered_Any({H1, H2, H3, L1, L2, L3, F1, F2, S1, S2, Sita1, C1, C4, R1, R2, Sita2, C5})) {
        Box_Show(C7, c);
      } else if (Entered(C7) && v > b.Lfree - 80) {
        Frame_Refuse(C7, c, b.end_too_long, kWarn);
      } else if (Entered(C7) && v > Text_Round(b.Lfree - s.C5 - kLeast_Leg)) {
        Frame_Refuse(C7, c, Too_Long("C7", b.Lfree - s.C5 - kLeast_Leg), kWarn);
      } else if (Entered(C7) && v < End_Straight_Least(b)) {
        // The end straight carries the joint of end 2: a shorter one leaves the end piece open.
        Frame_Refuse(C7, c, b.end_too_short + Num_Text(End_Straight_Least(b)) + "以上で入力して下さい。", kWarn);
      } else {
        c = v;
        if (!Entered(C7)) End_Straight_Holds_Joint(b, c);
      }
      s.R4 = Min_Of(s.C7, s.C8);
      Rmax_End(b, true);
      Wb = b.Lfree - s.C5 - s.C7;
    }
  }
  const std::initializer_list<int> r3_keys = {H1, H2, H3, L1, L2, L3, S1, Sita1, S2, F1, F2, R1, R2, Sita2, C5, C7};
  Radius_Box(R3, s.R3, s.R3max, 0, r3_keys, {L3, R3});
  // The U piece's inner corners at the middle run, R2 and R3, take a sharp corner (0) and a corner without
  // arc (1) only as a pair: the side plate along them has no layout for one of each, and the item was
  // registered undeveloped. R3 follows R2's kind; typed, it is refused with it.
  if ((s.R2 == 0 && s.R3 == 1) || (s.R2 == 1 && s.R3 == 0)) {
    const double kind = s.R2;
    if (Entered(R3) && !silent) {
      Frame_Replace(R3, s.R3, kind,
                    "R2が" + Num_Text(kind) + "のときR3は" + Num_Text(1 - kind) + "にできません。", kOK);
    } else {
      s.R3 = kind;
      if (Filled(R3)) Box_Show(R3, s.R3);
    }
  }
  Radius_Box(R4, s.R4, s.R4max, 0, r4_keys, {L3, R4});

  if (s.Sita1 == 90) Right_Angle_Lengths(a, s.H1, ca, oa);
  if (s.Sita2 == 90) Right_Angle_Lengths(b, s.H2, cb, ob);
  for (double* R : {&s.R1, &s.R2, &s.R3, &s.R4})
    if (!(*R > 0)) *R = 0;
  End_Straight_Refused(S1_refused, S1, s.S1, s.Sita1, s.R1);
  End_Straight_Refused(S2_refused, S2, s.S2, s.Sita2, s.R4);

  // The item keeps the whole length in L4, C8 in S3, the halves' widths in W3 and W4, the first pair's
  // largest radii in R1_Max and R2_Max and the halves' arc angles as its arc angles (the second half's
  // from its fourth bend back).
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .H2 = s.H2, .W3 = Wa, .H3 = s.H3, .W4 = Wb, .F1 = s.F1,
                           .F2 = s.F2, .F3 = s.F3, .F4 = s.F4, .L1 = s.L1, .L2 = s.L2, .L3 = s.L3, .L4 = s.L,
                           .R1 = s.R1, .R2 = s.R2, .R3 = s.R3, .R4 = s.R4, .S1 = s.S1, .S2 = s.S2, .S3 = s.C8,
                           .C1 = s.C1, .C2 = s.C2, .C3 = s.C3, .C4 = s.C4, .C5 = s.C5, .C6 = s.C6, .C7 = s.C7,
                           .Sita1 = s.Sita1, .Sita2 = s.Sita2, .SitaR1 = oa[1], .SitaR2 = oa[2], .SitaR3 = oa[3],
                           .SitaR4 = oa[4], .SitaR5 = ob[4], .SitaR6 = ob[3], .SitaR7 = ob[1], .SitaR8 = ob[2],
                           .R1_Max = s.R1max, .R2_Max = s.R2max, .R3_Max = s.R3max, .R4_Max = s.R4max,
                           .Lfree_A = a.Lfree, .Lfree_B = b.Lfree, .Ca1 = ca[1], .Ca2 = ca[2], .Ca3 = ca[3],
                           .Ca4 = ca[4], .Cb1 = cb[1], .Cb2 = cb[2], .Cb3 = cb[3], .Cb4 = cb[4]});
}

}  // namespace mrx6
