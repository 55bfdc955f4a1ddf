/*
 * Applies the shared leg and bend rules to working sizes passed by reference. Sizes are first
 * taken from the boxes or defaulted, then tested against limits, and a refused size is normally
 * corrected in place, so the order of the tests matters. Which box was just entered decides
 * whether a default is filled in and which size a broken fit rule corrects.
 */
#include "mrx6/checks/check_legs.h"

#include <algorithm>
#include <cmath>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_controls.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"

namespace mrx6 {

namespace {

constexpr int kError = vb::vbOKOnly + vb::vbExclamation;

// Leaving out one symbol gives the rest of a side, from which that symbol's own limit is worked
// out.
double Sum(const std::array<int, 2>& syms, Work_Ref value, int except = No_Sym) {
  double sum = 0;
  for (int sym : syms) {
    if (sym != No_Sym && sym != except) sum += value(sym);
  }
  return sum;
}

bool Holds(const std::array<int, 2>& syms, int sym) { return std::find(syms.begin(), syms.end(), sym) != syms.end(); }

}  // namespace

// A width of 400 gives 200; 200 gives 150, not 100.
double Half_Width(double w) { return Max_Of(w / 2, 150); }

double End_Joint_Straight(int end) {
  // The leading 0 lets the end number, counted from 1, serve as the index.
  const double straights[] = {0, TyokuSun_W1, TyokuSun_W2, TyokuSun_W3, TyokuSun_W4};
  if (end < 1 || end > 4) return 0;
  return Max_Of(straights[end], FG_Siro[static_cast<std::size_t>(end)].FG_W);
}

double Joint_Straight_Need(int end, double margin) {
  const double joint = End_Joint_Straight(end);
  // The margin counts only beside a joint that takes some straight: 30 with margin 1 needs 31, but
  // 0 needs 0.
  return joint > 0 ? joint + margin : 0;
}

void End_Sizes(double& w1, double& h1, double& w2, bool w1_typed) {
  Take_Or_Show(Sym::W1, w1, Entered(Sym::H1));
  Take_Or_Show(Sym::H1, h1, Entered(Sym::H1));
  if (!Box_Empty(Sym::W2)) {
    w2 = Box_Value(Sym::W2);
  } else if (w1_typed || Entered(Sym::W2)) {
    w2 = w1;
    Box_Show(Sym::W2, w2);
  }
}

void Leg_Straight(int f_sym, int w_sym, double& f, double w, double least, bool w1_typed) {
  if (Box_Empty(f_sym)) {
    if (w1_typed || Entered(f_sym)) {
      f = Half_Width(w);
      Box_Show(f_sym, f);
    }
  } else if (Entered(w_sym)) {
    // A newly entered width replaces even a straight typed earlier.
    f = Half_Width(Box_Value(w_sym));
    Box_Show(f_sym, f);
  } else if (Entered(f_sym)) {
    Typed_At_Least(f_sym, f, least);
  } else {
    f = Box_Value(f_sym);
  }
}

void R_Min_Check(const int16_t& box, const double& value) {
  if (box == Size_Index && value != 0 && value < R_Min) {
    Check_MsgBox("Ｒ値" + Num_Text(value) + "です！", kError, "Ｒ最低値");
  }
}

// The bound is the larger root of g² - 2(w_a + w_b)g + w_a² + w_b² = 0. For inner 100 and widths
// 200 and 400 it gives 100 + 600 + 400 = 1100.
double Outer_Radius_Clearing_Inner(double inner, double w_a, double w_b) {
  return std::floor(inner + w_a + w_b + std::sqrt(2 * w_a * w_b));
}

Leg_Corner_Limits Leg_Corner_Radius_Limits(double c_a, double c_b, double w_a, double w_b, double angle) {
  const auto cut3 = [](double x) { return Round_Down(x, -3); };
  const double c = Min_Of(c_a, c_b);
  Leg_Corner_Limits l;
  // The right angle is handled apart because the general formula divides by the cosine, which
  // vanishes there. Straights 100 and 150 beside widths 300 and 200 give inner 100, sides 400 and
  // 350, and outer 200 + 100 = 300.
  if (angle == 90) {
    l.inner_max = c;
    l.side_a = c_a + w_a;
    l.side_b = c_b + w_b;
    l.outer_max = Min_Of(w_b, w_a) + c;
    return l;
  }
  l.inner_max = cut3(Div_Tan(c, angle / 2));
  // For equal widths w this reduces to (inner_max + w) · tan(angle / 2), so with equal straights
  // outer_max comes to about inner_max + w.
  const double a = cut3(Mul_Tan(Div_Cos(l.inner_max + w_a, angle) - (l.inner_max + w_b), 90 - angle));
  const double b = cut3(Mul_Tan(Div_Cos(l.inner_max + w_b, angle) - (l.inner_max + w_a), 90 - angle));
  // The inner radius was fitted to the shorter straight, so the longer leg's surplus is added to
  // its own side.
  if (c_a > c_b) {
    l.side_a = (c_a - c_b) + a;
    l.side_b = b;
  } else {
    l.side_a = a;
    l.side_b = (c_b - c_a) + b;
  }
  l.outer_max = cut3(Div_Tan(Min_Of(l.side_a, l.side_b), angle / 2));
  return l;
}

void Bend_Radius_Limits(double& r1, double r2, double f1, double f2, double w1, double w2) {
  R_Min_Check(Size_Map[Sym::R1], r1);
  R_Min_Check(Size_Map[Sym::R2], r2);
  if (r1 > f1 || r1 > f2) Limit_Refuse(Sym::R1, r1, Min_Of(f1, f2), Bound::At_Most);
  // Legs of 150 + 400 and 200 + 300 cap R2 at 500. When R1 is refused too, the focus ends on R2,
  // since the later Refuse overwrites it.
  if (r2 > f1 + w1 || r2 > f2 + w2) {
    Check_MsgBox("R2入力エラー " + Num_Text(Min_Of(f1 + w1, f2 + w2)) + " 以下", kError);
    Refuse(Sym::R2);
  }
}

void Guide_Vanes_Clash(bool clash) {
  if (!clash || Guide_Ari != -1) return;
  Check_MsgBox("分割と重なる為\rｶﾞｲﾄﾞﾍﾞﾝ入力出来ません！", kError);
  Guide_Vanes_Off();
}

// With parts 200 and 150, a single room of 300 and gap 10, the 200 may be at most 300 - 150 - 10 =
// 140, or the room must be at least 350 + 10 = 360.
double Fit_Limit(const Fit_Rule& rule, int fix, Work_Ref value) {
  if (Holds(rule.part, fix)) return Sum(rule.room, value) - Sum(rule.part, value, fix) - rule.gap;
  return Sum(rule.part, value) - Sum(rule.room, value, fix) + rule.gap;
}

void Fit_Rules(std::span<const Fit_Rule> rules, Work_Ref value) {
  for (const Fit_Rule& rule : rules) {
    const double parts = Sum(rule.part, value);
    const double room = Sum(rule.room, value);
    // Parts equal to the room break a touching rule but satisfy the other kind.
    if (rule.touching ? parts < room : parts <= room) continue;
    for (int fix : rule.fixes) {
      // A broken rule changes nothing unless one of its fix boxes was the one just entered.
      if (fix == No_Sym || !Entered(fix)) continue;
      const bool part = Holds(rule.part, fix);
      double limit = Fit_Limit(rule, fix, value);
      // A room too short for the gap gives a part a most below 0, a straight no box can show: none of it
      // (0) is the most, where the rest of the parts leave room for that.
      if (part && limit < 0) {
        // A lone part in a room of 5 with gap 10 gets limit -5, raised to 0 because a rest of 0
        // still fits.
        const double rest = Sum(rule.part, value, fix);
        if (rule.touching ? rest < room : rest <= room) limit = 0;
      }
      Limit_Refuse(fix, value(fix), limit, part ? Bound::At_Most : Bound::At_Least);
      break;
    }
  }
}

}  // namespace mrx6
