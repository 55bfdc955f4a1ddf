// The input checks of the beam wraps with radiused offsets (ﾊﾘﾏｷ_R) and with inner corners (ﾊﾘﾏｷ_内角), on
// the frame of beam_wrap/check_frame.h. A wrap runs from end 1 over side 1 (L1) into the middle section (H3,
// L2) and over side 2 (L3) to end 2; on each side the F face moves by F1 or F2 and the opposite face by
// D1 = F1 + H1 - H3 or D2 = F2 + H2 - H3. Each check ends by handing its sizes to the shape's figure.
#include <cmath>
#include <initializer_list>
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/checks/beam_wrap/check_frame.h"
#include "mrx6/checks/beam_wrap/wrap_checks.h"
#include "mrx6/common/bend_geometry.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/forms/controls.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace beam_wrap {

using namespace Sym;

constexpr const char* kFifty = "50以上入力して下さい。";

bool Silent() { return Silent_Check != 0; }

// "Show M": the wraps' messages are all titled "入力ｴﾗｰ" with the OK button alone, and quiet in a silent
// pass.
void Show(const std::string& message) { Check_MsgBox(message, vb::vbOKOnly, "入力ｴﾗｰ"); }

// Whether a box of the shape that stands before (or after) the symbol's box was just entered.
bool Before(int sym) { return Size_Index < Box_Index(sym); }
bool After(int sym) { return Size_Index > Box_Index(sym); }

// ---- The sizes both wraps read alike.

// W1 and H1: at least 50 unless the pass is silent; an empty W1 box shows W1 again when entered. The
// wrap keeps one width, so W2 and W3 follow W1.
void Width_And_First_Height(NumSet_M& s) {
  Accept_Or_Silent(W1, s.W1, 50, kFifty, Frame_No_Icon);
  if (!Filled(W1) && Entered(W1)) Box_Show(W1, s.W1);
  s.W2 = s.W3 = s.W1;
  Face_Below_Middle(H1, s.H1, F1, s.F1, 50);
  Accept_Or_Silent(H1, s.H1, 50, kFifty, Frame_No_Icon);
}

// H2: at least 50; an empty box takes H1, shown with H1 when the box was just entered.
void Second_Height(NumSet_M& s) {
  if (Filled(H2)) {
    Face_Below_Middle(H2, s.H2, F2, s.F2, 50);
    Accept_Or_Silent(H2, s.H2, 50, kFifty, Frame_No_Icon);
  } else {
    s.H2 = s.H1;
    if (Entered(H2)) {
      Box_Show(H1, s.H1);
      Box_Show(H2, s.H2);
    }
  }
}

// A filled H3 box: at least 50, and below both offset faces (F1 + H1 and F2 + H2), else refused with the
// lower face less 10.
void Middle_Height(NumSet_M& s) {
  const double v = Box_Value(H3);
  if (v < 50 && !Silent()) {
    Frame_Refuse(H3, s.H3, kFifty, Frame_No_Icon);
  } else if (!Silent() && !(v < s.F1 + s.H1 && v < s.F2 + s.H2)) {
    const double most = Min_Of(s.F1 + s.H1, s.F2 + s.H2) - 10;
    Frame_Refuse(H3, s.H3, Num_Text(most) + "以下の入力をして下さい。", Frame_No_Icon);
  } else {
    s.H3 = v;
  }
}

// A negative offset is never kept: the check sets it to 100 in every pass. Its message is the checks'
// own box, which stays quiet in a silent pass like every other.
void Negative_Offset(int sym, double& f, const char* message) {
  Show(message);
  Box(sym).Text = "100";
  f = 100;
  Refuse(sym);
}

// An offset of 0 where the end is not higher than the middle section leaves the side without a step:
// the box just entered (the offset, the end height or H3) is refused.
void Level_Side(int f_sym, int h_sym, double& f, const char* message) {
  if (Entered(f_sym)) {
    Show(message);
    Box(f_sym).Text = "100";
    f = 100;
    Refuse(f_sym);
  } else if (Entered(h_sym)) {
    Show(message);
    Box_Clear(h_sym);
    Refuse(h_sym);
  } else if (Entered(H3)) {
    Show(message);
    Box_Clear(H3);
    Refuse(H3);
  }
}

// The radius and bend angle of each of the two equal arcs of an S-curve that moves a face `offset` over
// `run`, with the face's height h. A face that does not move, or a radius cut so far down that the
// arcsine has no angle, has no bend: radius and angle 0.
void S_Curve_Radius(double run, double offset, double h, double& R, double& ang) {
  R = 0;
  ang = 0;
  if (offset == 0) return;
  try {
    const double r = vb::Int(Div_Checked(run * run + offset * offset - 2 * h * offset, 4 * offset));
    ang = Asin_DegR(h, r, run);
    R = r;
  } catch (const MathError&) {
    R = 0;
    ang = 0;
  }
}

// ---- The radiused wrap.

// The side angle the offsets call for: an S-bend while both offsets fit in the run; right-angle corners
// where an offset does not fit but leaves room for both flanges. (Such a side was left an S where its
// radii of the last pass were 0 and its run passed the middle height; an S whose offsets do not fit has
// no radius, and the side could not be laid at all.)
void Auto_Side_Angle(double F, double D, double run, double fg, double H3, double& sita) {
  if (F > 0) {
    sita = (F < run && D < run) || 2 * fg + H3 >= F ? 0 : 90;
  } else if (F == 0) {
    sita = 0;
  }
}

// A side angle box of the radiused wrap: only 90 or 0; 90 only where the offset passes the middle
// height.
void Side_Angle_Box(int sym, double& sita, double F, double H3, double fg, int fill_key, const char* message) {
  if (!Filled(sym)) {
    if (Entered(fill_key)) Box_Show(sym, sita);
    return;
  }
  if (Before(sym)) Box_Show(sym, sita);
  if (Entered(sym)) {
    if (Box_Value(sym) != 90) {
      sita = 0;
      Box_Show(sym, sita);
    } else if (F > H3) {
      sita = 90;
    } else if (2 * fg + H3 >= F && !Silent()) {
      Show(message);
      sita = 0;
      Box_Show(sym, sita);
      Refuse(sym);
    }
  }
  if (After(sym)) sita = Box_Value(sym);
}

// The right-angle split of a side's run: the riser takes the lower of the end and middle heights, the
// straights share the rest with the end straight at least the flange margin. A riser that fills the run
// leaves the end straight at the flange margin and the rest (if any) to the inner straight.
void Right_Angle_Split(double m, double run, double fg, double& c_end, double& c_inner, double& mid) {
  if (m < run) {
    c_end = c_inner = (run - m) / 2;
    mid = m;
    if (c_end < fg) {
      c_end = fg;
      c_inner = run - c_end - mid;
    }
  } else {
    c_end = fg;
    mid = m;
    c_inner = run - c_end - mid;
  }
  if (c_inner < 0) {
    c_inner = 0;
    mid = run - c_end;
  }
}

// A side length typed that leaves its side at right angles (the side angle the offsets call for over its
// run) must leave each straight whose box is filled 100 of the run, as that box's own rule holds it: the
// right-angle split would propose straights the boxes refuse as they stand. A shorter length is refused
// with the least that leaves them room (or lets the offsets fit an S), and the box shows the kept length.
struct Square_Side {
  int l_sym, s_sym, end_sym, inner_sym;
  const char* name;
  double S, prev_sita, F, D, h, H3, fg, sita;
};
void Square_Side_Room(const Square_Side& x, double& L) {
  if (Silent() || !Entered(x.l_sym) || !Filled(x.l_sym) || !(Box_Value(x.l_sym) > 0)) return;
  if (!Filled(x.end_sym) && !Filled(x.inner_sym)) return;
  // The end straight of a side at right angles is dropped; a side turned so in this pass keeps it.
  const double S = x.prev_sita == 90 ? 0 : Filled(x.s_sym) ? Box_Value(x.s_sym) : x.S;
  const auto room = [&](double l) {
    const double run = l - S;
    double sita = x.sita;
    Auto_Side_Angle(x.F, x.D, run, x.fg, x.H3, sita);
    if (sita != 90) return true;
    double c_end = 0, c_inner = 0, mid = 0;
    Right_Angle_Split(Min_Of(x.h, x.H3), run, x.fg, c_end, c_inner, mid);
    return (!Filled(x.end_sym) || run - c_end >= 100) && (!Filled(x.inner_sym) || run - c_inner >= 100);
  };
  const double v = Box_Value(x.l_sym);
  if (room(v)) return;
  // The room grows with the run, and past both offsets the side is an S.
  double least = std::floor(v) + 1;
  while (!room(least) && least < v + 100000) ++least;
  Frame_Refuse(x.l_sym, L, std::string(x.name) + "は" + Num_Text(least) + "以上で入力して下さい", Frame_No_Icon);
}

// What a straight of a right-angle side must leave of the run, by its own box.
constexpr double kStraightLeaves = 100;

// A straight box of a right-angle side: refused when it leaves less than 100 of the run.
void Straight_Room(int sym, double& c, double run, const char* message) {
  if (run - Box_Value(sym) < kStraightLeaves && !Silent()) Frame_Refuse(sym, c, message, Frame_No_Icon);
}

// The straight that follows the one typed at right angles (C2 after C1, C4 after C3) takes what the riser
// leaves of the run, but no more than its own box takes: a short straight typed beside a low riser left
// the other less than 100 of the run (C3 19 beside a riser of 77 on 188 gave C4 92), which was then
// refused as it stood. Held there, it leaves the riser the rest of the run, as a straight typed into it
// would.
void Following_Straight(double run, double typed, double& following, double& mid) {
  if (!(following > run - kStraightLeaves) || run - kStraightLeaves < 0) return;
  following = run - kStraightLeaves;
  mid = run - typed - following;
}

// A straight typed into its box at right angles that the other straight's box does not follow (C2 after
// C1, C4 after C3) must leave the riser its place in the run with the other straight: past that the
// plate's riser would be laid below 0 long and the plate would not close. A longer one is refused with the
// most and the box shows the kept straight, or the most where the sizes typed since leave the kept one past
// it.
void Riser_Room(int sym, double& c, double run, double other, const char* name) {
  if (!Entered(sym) || Silent()) return;
  const double most = run - other;
  if (Box_Value(sym) <= most) return;
  if (c > most && most >= 0) c = most;
  Frame_Refuse(sym, c, std::string(name) + "は" + Num_Text(most) + "以下で入力して下さい", Frame_No_Icon);
}

// The end straight must hold the flange: set to the margin, the inner straight takes the rest, and the
// box is marked as the box just entered as well.
void Flange_Room(int end_sym, int inner_sym, double& c_end, double& c_inner, double run, double mid, double fg,
                 const char* message) {
  if (c_end < fg && !Silent()) {
    Show(message);
    c_end = fg;
    c_inner = run - c_end - mid;
    if (c_inner < 0) c_inner = 0;
    Box_Show(end_sym, c_end);
    Box_Show(inner_sym, c_inner);
    Next_Size_Index = Box_Index(end_sym);
    Size_Index = Box_Index(end_sym);
    Input_Error = 1;
  }
}

// The radius limit of an S-bend face: the radius of each of the two equal arcs that move it `offset`
// over `run`.
double S_Curve_Limit(double run, double offset) {
  double R = 0, angle = 0, length = 0;
  Arc_FromWH(run, offset, R, angle, length);
  return R / 2;
}

// The limit of a corner radius at right angles: the straight or half the offset beyond the middle
// height, whichever is smaller, and none below 50.
double Corner_Limit(double c, double half) {
  const double m = Min_Of(c, half);
  return m >= 50 ? m : 0;
}

// The automatic radii and angles of one side: `ra`, `anga` of the F face (offset F, height h) and `rb`,
// `angb` of the opposite face (offset D, the middle height H3).
void Side_Radii(double F, double D, double h, double H3, double run, double half, double fg, double sita,
                double rmax_a, double rmax_b, double& ra, double& anga, double& rb, double& angb,
                bool misfit_right_angled) {
  if (F > 0 && sita == 90) {
    if (half >= fg) {
      ra = rmax_a;
      rb = rmax_b;
    } else {
      ra = rb = 0;
    }
    anga = angb = 90;
    return;
  }
  if (F == 0) {
    ra = 0;
    anga = 0;
    if (h != H3) {
      S_Curve_Radius(run, D, H3, rb, angb);
      if (rb < 50) rb = angb = 0;
    }
    return;
  }
  if (F < 0) return;
  if (F >= run || D >= run) {
    ra = anga = rb = angb = 0;
    if (misfit_right_angled) {
      anga = angb = 90;
      return;
    }
  } else {
    S_Curve_Radius(run, F, h, ra, anga);
    S_Curve_Radius(run, D, H3, rb, angb);
  }
  if (ra < 50 || rb < 50) ra = anga = rb = angb = 0;
  if (anga == 90) ra = anga = 0;
  if (angb == 90) rb = angb = 0;
}

// One radius box of the radiused wrap, with its side run, its face offset, its limit and its angle.
struct Radius_Box {
  int sym;
  int length_sym;   // the L box of its side
  bool own_fill;    // an empty box is also filled when it is the box just entered
  double& r;
  double& angle;
  double run, offset, limit;
  const char* name;  // "R1は" ...
};

void Radius_Box_Pass(const Radius_Box& x) {
  if (Filled(x.length_sym) && !Filled(x.sym) && (Entered(x.length_sym) || (x.own_fill && Entered(x.sym)))) {
    Box_Show(x.sym, x.r);
  }
  if (!Filled(x.sym)) return;
  if (Entered(x.sym)) {
    const double v = Box_Value(x.sym);
    if (v < 50 && v != 0 && !Silent()) Frame_Refuse(x.sym, x.r, "Rは" + Num_Text(50) + "以上か0で入力して下さい", Frame_No_Icon);
    // The limit as its message shows it: a radius typed as shown is taken.
    if (Box_Value(x.sym) > Text_Round(x.limit) && !Silent()) {
      if (x.limit == 0) {
        Show("内R取れません！0にします。");
      } else if (x.limit > 0) {
        Show(std::string(x.name) + Num_Text(x.limit) + "以下で入力して下さい");
      }
      Box_Show(x.sym, x.r);
      Refuse(x.sym);
    }
    x.r = Box_Value(x.sym);
    if (x.run > x.offset) {
      if (x.r > 0) Bend_Angle(x.r, x.run, x.offset, x.angle);
    } else {
      x.angle = 90;
    }
  } else if (Before(x.sym)) {
    Box_Show(x.sym, x.r);
  } else if (After(x.sym)) {
    x.r = Box_Value(x.sym);
    // A radius whose corner has lost room since it was typed (a joint chosen afterwards whose straight
    // takes part or all of the end straight) is brought to the largest the corner now holds, with the
    // message a radius typed there gets: the plates lay the bend on what the straight leaves, and a box,
    // an item and a report that kept the old radius showed one the plate does not have.
    if (x.r > Text_Round(x.limit) && x.limit >= 0) {
      if (!Silent()) {
        Show(x.limit == 0 ? std::string("内R取れません！0にします。")
                          : std::string(x.name) + Num_Text(x.limit) + "以下で入力して下さい");
      }
      x.r = x.limit;
      Box_Show(x.sym, x.r);
      if (!Silent()) Refuse(x.sym);
    }
    Bend_Angle(x.r, x.run, x.offset, x.angle);
  }
}

// ---- The inner-corner wrap.

// A side angle box of the inner-corner wrap: 90 or else 0. Leaving 90 puts the straight back to 50; at
// 90 the straight runs to the riser (the side length less the lower of the end and middle heights) when
// `riser_key` was just entered.
void Corner_Angle_Box(int sym, double& sita, int c_sym, double& c, double L, double h, double H3, int riser_key,
                      int empty_key) {
  if (!Filled(sym)) {
    sita = 0;
    if (Entered(empty_key)) Box_Show(sym, sita);
    return;
  }
  if (Box_Value(sym) != 90) {
    sita = 0;
    Box_Show(sym, sita);
    if (Entered(sym)) {
      c = 50;
      Box_Show(c_sym, c);
    }
  } else {
    sita = 90;
    if (Entered(riser_key)) {
      if (h < L) c = L - Min_Of(h, H3);
      Box_Show(c_sym, c);
    }
  }
}

// The straight an inner-corner side's length resets when it is typed (the straight box's keys): 50 on a
// side with an offset, 0 on a level one, kept on a negative offset; at right angles it runs to the riser
// instead where the end is lower than the side is long.
double Reset_Straight(double L, double F, bool square, double h, double H3, double c) {
  if (F > 0) return square && h < L ? L - Min_Of(h, H3) : 50;
  return F == 0 ? 0 : c;
}

// A side length typed into its box: the straight it resets must leave 100 of the side (the straight box's
// own rule, which would refuse it as it stands, and which leaves an S-side's corners the 50 their radii
// need). A shorter length is refused with its least and the box shows the kept length; a straight that
// runs to the riser leaves the riser's height whatever the length, and is held by its own box.
void Side_Length_Room(int l_sym, double& L, int c_sym, int sita_sym, double F, double h, double H3, double c) {
  if (Silent() || !Entered(l_sym) || !Filled(l_sym) || !Filled(c_sym) || !(Box_Value(l_sym) > 0)) return;
  const double v = Box_Value(l_sym);
  const bool square = Filled(sita_sym) && Box_Value(sita_sym) == 90;
  if (square && h < v && F > 0) return;
  const double least = Reset_Straight(v, F, square, h, H3, c) + 100;
  if (v < least) Frame_Refuse(l_sym, L, std::string(l_sym == L1 ? "L1" : "L3") + "は" + Num_Text(least) + "以上で入力して下さい", Frame_No_Icon);
}

// The straight of an inner-corner side: 50 on a side with an offset, 0 on a level one.
void Default_Straight(int c_sym, double& c, double F) {
  if (F > 0) {
    c = 50;
  } else if (F == 0) {
    c = 0;
    Box_Show(c_sym, c);
  }
}

// A straight box of an inner-corner side: it must leave 100 of the side; it follows the side's keys.
void Corner_Straight_Box(int c_sym, double& c, double L, double F, double sita, double h, double H3,
                         std::initializer_list<int> keys, int l_sym, const char* message) {
  if (!Filled(c_sym)) {
    if (Entered(l_sym)) {
      if (F >= L && L > h) c = L - h;
      Box_Show(c_sym, c);
    }
    return;
  }
  if (L - Box_Value(c_sym) < 100 && !Silent()) Frame_Refuse(c_sym, c, message, Frame_No_Icon);
  if (!Entered(c_sym) && Entered_Any(keys)) {
    c = Reset_Straight(L, F, sita == 90, h, H3, c);
    if (F >= 0) Box_Show(c_sym, c);
  } else {
    c = Box_Value(c_sym);
  }
}

// The automatic radius of an inner corner at an S-side (θ 0): the height while the run passes it, nine
// tenths of the run for a tall end (`tall`), else the run; a short run of a tall-and-low pair keeps its
// radius.
void Corner_Radius_Level(double h, double run, double& r, bool tall, bool keep_when_short) {
  if (run > h) {
    r = h;
  } else if (tall) {
    r = vb::Int(run * 0.9);
  } else if (!keep_when_short) {
    r = run;
  }
}

// A radius box of the inner-corner wrap: no larger than the whole part of its limit, at least 50 (which
// the limit then replaces), and at least 50 on an S-side.
void Corner_Radius_Tests(int sym, double& r, double rmax, double sita, const char* fifty_message) {
  if (Box_Value(sym) > rmax && !Silent()) {
    // The bound replaces the radius too: on a pass of another box the radius standing from an earlier
    // pass would otherwise be shown back over it and registered past what its side takes.
    Show("Rは" + Num_Text(vb::Int(rmax)) + "以下で入力して下さい");
    r = vb::Int(rmax);
    Box_Show(sym, r);
    Refuse(sym);
  }
  if (Box_Value(sym) < 50 && !Silent()) {
    Show(std::string(fifty_message) + "\r外角にしたい時は、両角で入力して下さい！");
    r = vb::Int(rmax);
    Box_Show(sym, r);
    Refuse(sym);
  }
  if (sita == 0 && !Silent() && Box_Value(sym) < 50) {
    Show("50以上を入力して下さい");
    Box_Show(sym, r);
    Refuse(sym);
  }
  if (Entered(sym)) {
    r = Box_Value(sym);
  } else {
    Box_Show(sym, r);
  }
}

// The second radius box of an inner-corner side (R2, R3): only on a side with an offset; a level side
// has no such corner.
void Corner_Radius_Box(int sym, double& r, double rmax, double sita, double F, int l_sym) {
  if (F > 0) {
    if (Filled(l_sym) && !Filled(sym)) {
      Box_Show(sym, r);
    } else if (Filled(sym)) {
      Corner_Radius_Tests(sym, r, rmax, sita, "Rは50以上で入力して下さい");
    }
  } else if (F == 0) {
    r = 0;
    Box_Show(sym, r);
  }
}

}  // namespace beam_wrap

namespace beam_wrap {

// A side of the inner-corner wrap standing at right angles turns its corners on radii held to D (F + H −
// H3) and to F, and its radius boxes take none below 50: with either below 50 they refuse whatever they
// hold. The angle, offset or height typed that leaves it so is refused, with the bound that keeps 50 (the
// middle height the lower of the right-angled sides' F + H − 50), the angle going back to 0; the box keeps
// the size it held. Side 2's R4 box tests nothing while D2 is not above 0, and neither does this.
struct Square_Corner_Side {
  int sita_sym, f_sym, h_sym;
  double *F, *H, *D;
  double F0, H0;
  bool d_always;  // the end radius box tests D at 0 and below too
};

bool Square_Corner_Short(const Square_Corner_Side& x) {
  if (!(Filled(x.sita_sym) && Box_Value(x.sita_sym) == 90)) return false;
  const bool d_short = *x.D < 50 && (x.d_always || *x.D > 0);
  return d_short || (*x.F > 0 && *x.F < 50);
}

void Square_Corner_Room(NumSet_M& s, std::initializer_list<Square_Corner_Side> sides, double H3_before) {
  if (Silent()) return;
  for (const Square_Corner_Side& x : sides) {
    if (!Square_Corner_Short(x)) continue;
    if (Entered(x.sita_sym)) {
      Show("Rは,50以上で入力して下さい\r外角にしたい時は、両角で入力して下さい！");
      Box_Show(x.sita_sym, 0);
      Refuse(x.sita_sym);
    } else if (Entered(x.f_sym)) {
      const double least = Max_Of(s.H3 - *x.H + 50, 50);
      *x.F = x.F0;
      Frame_Refuse(x.f_sym, *x.F, Num_Text(least) + "以上の入力をして下さい。", Frame_No_Icon);
    } else if (Entered(x.h_sym)) {
      *x.H = x.H0;
      Frame_Refuse(x.h_sym, *x.H, Num_Text(s.H3 - *x.F + 50) + "以上の入力をして下さい。", Frame_No_Icon);
    } else if (Entered(H3)) {
      double most = Min_Of(s.F1 + s.H1, s.F2 + s.H2) - 10;
      for (const Square_Corner_Side& y : sides)
        if (Filled(y.sita_sym) && Box_Value(y.sita_sym) == 90) most = Min_Of(most, *y.F + *y.H - 50);
      s.H3 = H3_before;
      Frame_Refuse(H3, s.H3, Num_Text(most) + "以下の入力をして下さい。", Frame_No_Icon);
    } else {
      continue;
    }
    s.D1 = s.F1 + s.H1 - s.H3;
    s.D2 = s.F2 + s.H2 - s.H3;
    return;
  }
}

// The sizes of one pass of the radiused wrap, its radii read: all but the refusal of a side left without
// radii and the figure.
void Hari_R_Sizes(NumSet_M& s) {
  if (First_Pass == "True") {
    s.W1 = s.W2 = s.W3 = 500;
    s.H1 = s.H2 = s.H3 = 200;
    s.F1 = s.F2 = 150;
    s.D1 = s.D2 = 150;
    s.L1 = 350, s.L2 = 250, s.L3 = 350, s.L = 950;
    s.S1 = s.S2 = 0;
    S_Curve_Radius(s.L1, s.F1, s.H1, s.R1, s.Ang1);
    S_Curve_Radius(s.L1, s.D1, s.H3, s.R2, s.Ang2);
    S_Curve_Radius(s.L3, s.D2, s.H3, s.R3, s.Ang3);
    S_Curve_Radius(s.L3, s.F2, s.H2, s.R4, s.Ang4);
  }

  Width_And_First_Height(s);
  Second_Height(s);
  if (Filled(H3)) {
    Middle_Height(s);
  } else {
    s.H3 = s.H2;
    // The middle section stays below the raised face of side 1.
    if (!(s.F1 + s.H1 > s.H3)) s.H3 = s.F1 + s.H1 - 100;
    if (Entered(H2) && Box_Value(H2) > 0) Box_Show(H3, s.H3);
  }

  Face_Below_Middle(F1, s.F1, H1, s.H1, 0);
  if (Filled(F1)) {
    s.F1 = Box_Value(F1);
    if (s.F1 < 0) Negative_Offset(F1, s.F1, "F1はﾏｲﾅｽ値入力できません！");
  }
  if (!Silent() && s.F1 == 0 && !(s.H1 > s.H3)) Level_Side(F1, H1, s.F1, "H1かH3のｻｲｽﾞを変更して下さい");
  if (!Filled(F1)) {
    if (!(s.F1 + s.H1 > s.H3)) s.F1 = s.H3 - s.H1 + 100;
    if (Entered(F1)) Box_Show(F1, s.F1);
  }
  Face_Below_Middle(F2, s.F2, H2, s.H2, 0);
  if (Filled(F2)) {
    s.F2 = Box_Value(F2);
    if (s.F2 < 0 && !Silent()) Negative_Offset(F2, s.F2, "F2はﾏｲﾅｽ値入力できません！");
  } else if (Filled(F1)) {
    s.F2 = s.F1;
    Box_Show(F2, s.F2);
  } else {
    s.F2 = s.F2 + s.H2 > s.H3 ? s.F1 : s.H3 - s.H2 + 100;
    if (Entered(F1)) Box_Show(F2, s.F2);
  }
  if (!Silent() && s.F2 == 0 && !(s.H2 > s.H3)) Level_Side(F2, H2, s.F2, "H2かH3のｻｲｽﾞを変更して下さい");
  s.D1 = s.F1 + s.H1 - s.H3;
  s.D2 = s.F2 + s.H2 - s.H3;

  const double FG1 = vb::CInt(FG_Siro[1].FG_W);
  const double FG2 = vb::CInt(FG_Siro[2].FG_W);
  Square_Side_Room({L1, S1, C1, C2, "L1", s.S1, s.Sita1, s.F1, s.D1, s.H1, s.H3, FG1, s.Sita1}, s.L1);
  Square_Side_Room({L3, S2, C4, C3, "L3", s.S2, s.Sita2, s.F2, s.D2, s.H2, s.H3, FG2, s.Sita2}, s.L3);
  Wrap_Lengths(s);

  // The end straights: none on a side with right-angle corners (the angle of the last pass).
  if (Filled(S1)) s.S1 = Box_Value(S1);
  if (Entered(S1) && s.S1 == 0) Box(S1).Text = "0";
  if (s.Sita1 == 90) {
    s.S1 = 0;
    Box_Show(S1, s.S1);
  }
  if (Filled(S2)) s.S2 = Box_Value(S2);
  if (Entered(S2) && s.S2 == 0) Box(S2).Text = "0";
  if (s.Sita2 == 90) {
    s.S2 = 0;
    Box_Show(S2, s.S2);
  }

  const double Run1 = s.L1 - s.S1, Run2 = s.L3 - s.S2;
  Auto_Side_Angle(s.F1, s.D1, Run1, FG1, s.H3, s.Sita1);
  Auto_Side_Angle(s.F2, s.D2, Run2, FG2, s.H3, s.Sita2);

  // Side 1.
  Side_Angle_Box(Sita1, s.Sita1, s.F1, s.H3, FG1, L1, "90度できません！　90度にするにはF1を修正して下さい");
  double Mid1 = 0;
  if (s.Sita1 != 90) {
    s.C1 = s.C2 = 0;
  } else {
    Right_Angle_Split(Min_Of(s.H1, s.H3), Run1, FG1, s.C1, s.C2, Mid1);
  }
  if (s.Sita1 != 90) {
    if (Entered(W1)) Box_Show(C1, s.C1);
  } else if (Filled(C1)) {
    Straight_Room(C1, s.C1, Run1, "C1の値が大きすぎます。");
    if (Entered(C1)) {
      s.C1 = Box_Value(C1);
      Mid1 = Min_Of(s.H1, s.H3);
      s.C2 = Run1 - Mid1 - s.C1;
      if (s.C2 < 0) {
        s.C2 = 0;
        Mid1 = Run1 - s.C1;
      }
      Following_Straight(Run1, s.C1, s.C2, Mid1);
      Box_Show(C2, s.C2);
    } else if (Before(C1)) {
      Box_Show(C1, s.C1);
      s.C2 = Run1 - Mid1 - s.C1;
      Box_Show(C2, s.C2);
    } else {
      s.C1 = Box_Value(C1);
    }
    Flange_Room(C1, C2, s.C1, s.C2, Run1, Mid1, FG1, "ﾌﾗﾝｼﾞ用の直寸法が取れません！　C1・C2を修正して下さい。");
  } else if (Entered(Sita1)) {
    Box_Show(C1, s.C1);
  }
  if (s.Sita1 != 90) {
    s.C2 = 0;
    Box_Show(C2, s.C2);
  } else if (Filled(C2)) {
    Straight_Room(C2, s.C2, Run1, "C2の値が大きすぎます。");
    Riser_Room(C2, s.C2, Run1, s.C1, "C2");
    if (Entered(C2) || After(C2)) {
      s.C2 = Box_Value(C2);
    } else {
      Box_Show(C2, s.C2);
    }
  } else if (Entered(Sita1)) {
    Box_Show(C2, s.C2);
  }

  // Side 2.
  Side_Angle_Box(Sita2, s.Sita2, s.F2, s.H3, FG2, L3, "90度できません！　90度にするにはF2を修正して下さい");
  double Mid2 = 0;
  if (s.Sita2 != 90) {
    s.C3 = 0;
  } else {
    Right_Angle_Split(Min_Of(s.H2, s.H3), Run2, FG2, s.C4, s.C3, Mid2);
  }
  if (s.Sita2 != 90) {
    s.C3 = 0;
    Box_Show(C3, s.C3);
  } else if (Filled(C3)) {
    Straight_Room(C3, s.C3, Run2, "C3の値が大きすぎます。");
    if (Entered(C3)) {
      s.C3 = Box_Value(C3);
      Mid2 = Min_Of(s.H2, s.H3);
      s.C4 = Run2 - Mid2 - s.C3;
      if (s.C4 < FG2) {
        s.C4 = FG2;
        Mid2 = Run2 - s.C3 - s.C4;
      }
      Following_Straight(Run2, s.C3, s.C4, Mid2);
      Box_Show(C4, s.C4);
    } else if (Before(C3)) {
      Box_Show(C3, s.C3);
      s.C4 = Run2 - Mid2 - s.C3;
      Box_Show(C4, s.C4);
    } else {
      s.C3 = Box_Value(C3);
    }
  } else if (Entered(Sita2)) {
    Box_Show(C3, s.C3);
  }
  if (s.Sita2 != 90) {
    if (Entered(W1)) {
      s.C4 = 0;
      Box_Show(C4, s.C4);
    }
  } else if (Filled(C4)) {
    Straight_Room(C4, s.C4, Run2, "C4の値が大きすぎます。");
    Riser_Room(C4, s.C4, Run2, s.C3, "C4");
    if (Entered(C4) || Before(C4)) {
      if (Entered(C4)) {
        s.C4 = Box_Value(C4);
      } else {
        Box_Show(C4, s.C4);
      }
      Mid2 = Run2 - s.C3 - s.C4;
    } else {
      s.C4 = Box_Value(C4);
    }
    Flange_Room(C4, C3, s.C4, s.C3, Run2, Mid2, FG2, "ﾌﾗﾝｼﾞ用の直寸法が取れません！　C3・C4を修正して下さい。");
  } else if (Entered(Sita2)) {
    Box_Show(C4, s.C4);
  }

  // Radius limits: an S-bend face by its arc, a right-angle corner by its straight and half the offset.
  const double Half1 = s.F1 > 0 && s.Sita1 == 90 ? (s.F1 - s.H3) / 2 : 0;
  const double Half2 = s.F2 > 0 && s.Sita2 == 90 ? (s.F2 - s.H3) / 2 : 0;
  if (s.Sita1 != 90) {
    if (s.F1 >= Run1 || s.D1 >= Run1) {
      s.Rmax1 = s.Rmax2 = 0;
    } else {
      if (s.F1 > 0) s.Rmax1 = S_Curve_Limit(Run1, s.F1);
      s.Rmax2 = S_Curve_Limit(Run1, s.D1);
    }
  } else {
    // The end bend turns on what its joint's straight leaves of the end straight (nothing of C1 50 beside
    // a ﾊｾﾞ抜き's 50), and the plates lay it on no more: a radius let through up to C1 was shown and stored
    // larger than the bend laid, and where nothing was left the plate missed its start.
    s.Rmax1 = Corner_Limit(s.C1 - FG1, Half1);
    s.Rmax2 = Corner_Limit(s.C2, Half1);
  }
  if (s.Sita2 != 90) {
    if (s.F2 >= Run2 || s.D2 >= Run2) {
      s.Rmax3 = s.Rmax4 = 0;
    } else {
      s.Rmax3 = S_Curve_Limit(Run2, s.D2);
      if (s.F2 > 0) s.Rmax4 = S_Curve_Limit(Run2, s.F2);
    }
  } else {
    s.Rmax3 = Corner_Limit(s.C3, Half2);
    s.Rmax4 = Corner_Limit(s.C4 - FG2, Half2);
  }

  if (s.L1 > 0) {
    Side_Radii(s.F1, s.D1, s.H1, s.H3, Run1, Half1, FG1, s.Sita1, s.Rmax1, s.Rmax2, s.R1, s.Ang1, s.R2, s.Ang2,
               false);
  }
  if (s.L3 > 0) {
    Side_Radii(s.F2, s.D2, s.H2, s.H3, Run2, Half2, FG2, s.Sita2, s.Rmax4, s.Rmax3, s.R4, s.Ang4, s.R3, s.Ang3,
               true);
  }

  const Radius_Box boxes[] = {
      {R1, L1, true, s.R1, s.Ang1, Run1, s.F1, s.Rmax1, "R1は"},
      {R2, L1, false, s.R2, s.Ang2, Run1, s.D1, s.Rmax2, "R2は"},
      {R4, L3, false, s.R4, s.Ang4, Run2, s.F2, s.Rmax4, "R4は"},
      {R3, L3, false, s.R3, s.Ang3, Run2, s.D2, s.Rmax3, "R3は"},
  };
  for (const Radius_Box& box : boxes) Radius_Box_Pass(box);
  for (double* r : {&s.R1, &s.R2, &s.R3, &s.R4})
    if (!(*r > 0)) *r = 0;
}

// The sides a radiused wrap's sizes leave without a layout: a side that rises or falls with sharp bends at
// both its ends stands at 90° or cannot be laid out (an S side whose radii came out below 50, and so 0, or
// were typed 0); and side 2, which runs between the two end bends R1 and R4: sharp at both ends, it takes
// an edge of its own beyond each offset end whose straight passes the joint, and is laid as one, two or
// three edges; two edges join only across one side at 90° and one not, so both sides alike with one such
// end have no layout.
// A sharp bend of an S side (radius 0) is laid as an arc on the other face of the wrap and a straight from
// it to the sharp corner across the side's offset. The arc is the figure's: the face's height while shorter
// than the side's run (L less the end straight), else the smaller of the heights and the run, nine tenths
// of it for a face of 350 or more (the bottom face by the middle height alone). The development lays it over
// the run that the end's joint allowance also leaves, the arc cut to that run where it reaches the length
// (side 1's top face) or that run (the other faces), and finds no straight where the sharp corner lies inside the
// arc's circle: the side then has no layout.
double Sharp_Bend_Arc(double h_face, double H3, double run, bool top) {
  if (top) {
    if (h_face < run) return h_face;
    const double m = Min_Of(Min_Of(h_face, H3), run);
    return h_face >= 350 ? vb::Int(0.9 * m) : m;
  }
  if (H3 < run) return H3;
  return H3 >= 350 ? vb::Int(0.9 * run) : run;
}
bool Sharp_Bend_Unlaid(double L, double S, double joint, double h_face, double H3, double across, bool top,
                       bool cut_at_length) {
  const double run = L - S;
  const double laid = L - (S > 0 && S >= joint ? S : joint);
  double R = Sharp_Bend_Arc(h_face, H3, run, top);
  if (R >= (cut_at_length ? L : laid)) R = laid;
  const double d = R - across;
  return R * R > laid * laid + d * d;
}

struct Sides_Unlaid {
  bool side1 = false, side2 = false, side2_edges = false;
  bool Any() const { return side1 || side2 || side2_edges; }
};

Sides_Unlaid Unlaid_Sides(const NumSet_M& s) {
  const auto sharp_s_side = [](double F, double D, double sita, double ra, double rb) {
    return (F > 0 || D > 0) && sita != 90 && ra == 0 && rb == 0;
  };
  const auto own_edge = [](double F, double r, double straight, bool square, double corner, double joint) {
    const auto beyond = [joint](double x) { return x > 0 && x > joint; };
    return F > 0 && r == 0 && (beyond(straight) || (square && beyond(corner)));
  };
  // One sharp bend of a side not at 90°: the middle bend (R2, R3) turns the opposite face by D beside the
  // end's face, the end bend (R1, R4) the F face beside the middle's.
  const auto sharp_unlaid = [](double L, double S, double joint, double h, double H3, double F, double D,
                               double sita, double r_end, double r_mid, bool side1) {
    if (sita == 90) return false;
    return (r_mid == 0 && D > 0 && Sharp_Bend_Unlaid(L, S, joint, h, H3, D, true, side1)) ||
           (r_end == 0 && F > 0 && Sharp_Bend_Unlaid(L, S, joint, h, H3, F, false, false));
  };
  const bool sq1 = s.Sita1 == 90, sq2 = s.Sita2 == 90;
  Sides_Unlaid u;
  u.side1 = Filled(L1) && (sharp_s_side(s.F1, s.D1, s.Sita1, s.R1, s.R2) ||
                           sharp_unlaid(s.L1, s.S1, TyokuSun_W1, s.H1, s.H3, s.F1, s.D1, s.Sita1, s.R1, s.R2, true));
  u.side2 = Filled(L3) && (sharp_s_side(s.F2, s.D2, s.Sita2, s.R3, s.R4) ||
                           sharp_unlaid(s.L3, s.S2, TyokuSun_W2, s.H2, s.H3, s.F2, s.D2, s.Sita2, s.R4, s.R3, false));
  u.side2_edges = Filled(L3) && s.R1 == 0 && s.R4 == 0 && sq1 == sq2 &&
                  own_edge(s.F1, s.R1, s.S1, sq1, s.C1, TyokuSun_W1) != own_edge(s.F2, s.R4, s.S2, sq2, s.C4, TyokuSun_W2);
  return u;
}

// The boxes of the radiused wrap whose sizes decide a side's radii and layout, with their captions and the
// sizes they keep.
struct Side_Size {
  int sym;
  const char* name;
  double NumSet_M::*kept;
};
constexpr Side_Size kSide_Sizes[] = {
    {L1, "L1", &NumSet_M::L1}, {L3, "L3", &NumSet_M::L3},
    {H1, "H1", &NumSet_M::H1}, {H2, "H2", &NumSet_M::H2},       {H3, "H3", &NumSet_M::H3},
    {F1, "F1", &NumSet_M::F1}, {F2, "F2", &NumSet_M::F2},       {S1, "S1", &NumSet_M::S1},
    {S2, "S2", &NumSet_M::S2}, {Sita1, "θ", &NumSet_M::Sita1}, {Sita2, "θ", &NumSet_M::Sita2},
    {C1, "C1", &NumSet_M::C1}, {C2, "C2", &NumSet_M::C2},       {C3, "C3", &NumSet_M::C3},
    {C4, "C4", &NumSet_M::C4}, {R1, "R1", &NumSet_M::R1},       {R2, "R2", &NumSet_M::R2},
    {R3, "R3", &NumSet_M::R3}, {R4, "R4", &NumSet_M::R4},
};

}  // namespace beam_wrap

void NumSet_Hari_R() {
  using namespace beam_wrap;
  NumSet_M& s = Check_Sizes;
  const NumSet_M kept = s;
  Hari_R_Sizes(s);

  // A side left without a layout is refused with the side's length to change, instead of being left to a
  // development that cannot take it. Where a size typed (a length, a height, an offset, a straight, an
  // angle, a radius) takes the layout from a side that had one, that size is refused and goes back to the
  // one it had, the pass worked out again on it: the side's length, taken with the side as it was, would
  // be refused as it stands. (A length typed turns a side set at 90° back to the angle its offsets call
  // for, an S without radii where they do not fit its run.)
  if (!Silent()) {
    Sides_Unlaid unlaid = Unlaid_Sides(s);
    const Side_Size* typed = nullptr;
    for (const Side_Size& k : kSide_Sizes)
      if (Entered(k.sym) && Filled(k.sym)) typed = &k;
    const bool own_refusal = Input_Error != 0 && typed != nullptr && Next_Size_Index == Box_Index(typed->sym);
    if (unlaid.Any() && typed != nullptr && !own_refusal && First_Pass != "True") {
      const Sides_Unlaid before = Unlaid_Sides(kept);
      const bool side1 = unlaid.side1 && !before.side1, side2 = unlaid.side2 && !before.side2;
      const bool edges = unlaid.side2_edges && !before.side2_edges;
      if (side1 || side2 || edges) {
        s = kept;
        Box_Show(typed->sym, kept.*(typed->kept));
        Hari_R_Sizes(s);
        const std::string fix = std::string(typed->name) + "を修正して下さい";
        if (side1) Show("1側のRが取れません！" + (typed->sym == L1 ? std::string("L1・F1を修正して下さい") : fix));
        if (side2) Show("2側のRが取れません！" + (typed->sym == L3 ? std::string("L3・F2を修正して下さい") : fix));
        if (edges && !side1 && !side2)
          Show(Tenkai_Msg_Text(s.Sita1 == 90 ? Tenkai_Msg::Hari_Side2_Sharp_90 : Tenkai_Msg::Hari_Side2_Sharp_Not90,
                               {Shape_Name}));
        Refuse(typed->sym);
        unlaid = Unlaid_Sides(s);
      }
    }
    if (unlaid.side1) {
      Show("1側のRが取れません！L1・F1を修正して下さい");
      Refuse(L1);
    }
    if (unlaid.side2) {
      Show("2側のRが取れません！L3・F2を修正して下さい");
      Refuse(L3);
    }
    if (unlaid.side2_edges) {
      Show(Tenkai_Msg_Text(s.Sita1 == 90 ? Tenkai_Msg::Hari_Side2_Sharp_90 : Tenkai_Msg::Hari_Side2_Sharp_Not90,
                           {Shape_Name}));
      Refuse(L3);
    }
  }

  // The item keeps the whole length in L4, the legs' offsets in F3 and F4 and the bends' angles as its
  // arc angles.
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .W3 = s.W3, .H3 = s.H3, .F1 = s.F1,
                           .F2 = s.F2, .F3 = s.D1, .F4 = s.D2, .L1 = s.L1, .L2 = s.L2, .L3 = s.L3, .L4 = s.L,
                           .R1 = s.R1, .R2 = s.R2, .R3 = s.R3, .R4 = s.R4, .S1 = s.S1, .S2 = s.S2, .C1 = s.C1,
                           .C2 = s.C2, .C3 = s.C3, .C4 = s.C4, .Sita1 = s.Sita1, .Sita2 = s.Sita2,
                           .SitaR1 = s.Ang1, .SitaR2 = s.Ang2, .SitaR3 = s.Ang3, .SitaR4 = s.Ang4,
                           .Error = static_cast<double>(Input_Error)});
}

void NumSet_Hari_Uchikaku() {
  using namespace beam_wrap;
  NumSet_M& s = Check_Sizes;
  const NumSet_M before = s;
  if (First_Pass == "True") {
    s.W1 = s.W2 = s.W3 = 500;
    s.H1 = s.H2 = s.H3 = 200;
    s.F1 = 200, s.F2 = 150;
    s.D1 = 200, s.D2 = 150;
    s.L1 = 350, s.L2 = 250, s.L3 = 350, s.L = 950;
    s.C1 = s.C2 = 50;
    s.R1 = s.R2 = s.R3 = s.R4 = 200;
  }

  Width_And_First_Height(s);
  Second_Height(s);
  if (Filled(H3)) {
    Middle_Height(s);
  } else {
    s.H3 = s.H2;
    if (Entered(H2) && Box_Value(H2) > 0) Box_Show(H3, s.H3);
  }

  Face_Below_Middle(F1, s.F1, H1, s.H1, 0);
  if (Filled(F1)) {
    s.F1 = Box_Value(F1);
    if (s.F1 < 0) Negative_Offset(F1, s.F1, "F1はﾏｲﾅｽ値入力できません！");
  }
  if (!Silent() && s.F1 == 0 && !(s.H1 > s.H3)) Level_Side(F1, H1, s.F1, "H1かH3のｻｲｽﾞを変更して下さい");
  if (!Filled(F1) && Entered(F1)) Box_Show(F1, s.F1);
  Face_Below_Middle(F2, s.F2, H2, s.H2, 0);
  if (Filled(F2)) {
    s.F2 = Box_Value(F2);
    if (s.F2 < 0) Negative_Offset(F2, s.F2, "F2はﾏｲﾅｽ値入力できません！");
  } else if (Box_Value(F1) > 0) {
    s.F2 = s.F1;
    Box_Show(F2, s.F2);
  }
  if (!Silent() && s.F2 == 0 && !(s.H2 > s.H3)) Level_Side(F2, H2, s.F2, "H2かH3のｻｲｽﾞを変更して下さい");
  s.D1 = s.F1 + s.H1 - s.H3;
  s.D2 = s.F2 + s.H2 - s.H3;
  Square_Corner_Room(s,
                     {{Sita1, F1, H1, &s.F1, &s.H1, &s.D1, before.F1, before.H1, true},
                      {Sita2, F2, H2, &s.F2, &s.H2, &s.D2, before.F2, before.H2, false}},
                     before.H3);

  Side_Length_Room(L1, s.L1, C1, Sita1, s.F1, s.H1, s.H3, s.C1);
  Side_Length_Room(L3, s.L3, C2, Sita2, s.F2, s.H2, s.H3, s.C2);
  Wrap_Lengths(s);

  Corner_Angle_Box(Sita1, s.Sita1, C1, s.C1, s.L1, s.H1, s.H3, L1, F1);
  Corner_Angle_Box(Sita2, s.Sita2, C2, s.C2, s.L3, s.H2, s.H3, Sita2, F2);
  Default_Straight(C1, s.C1, s.F1);
  Default_Straight(C2, s.C2, s.F2);
  Corner_Straight_Box(C1, s.C1, s.L1, s.F1, s.Sita1, s.H1, s.H3, {F1, L1, L2, L3}, L1, "C1の値が大きすぎます。");
  Corner_Straight_Box(C2, s.C2, s.L3, s.F2, s.Sita2, s.H2, s.H3, {L3, Sita2, F2}, L3, "C2値が大きすぎます。");

  // A drop of side 1 whose bend turns a whole right angle with no straight beyond the joint's left before
  // it stands on the joint of end 1: that end's edge would meet the drop square and cannot be cut. At
  // right angles C1 is held past the joint's straight; on a sloped side R2 stays short of the whole run.
  const double joint1 = End_Joint_Straight(1);
  if (!Silent() && s.F1 > 0 && s.Sita1 == 90 && Filled(C1) && s.C1 <= joint1) {
    s.C1 = vb::Int(joint1) + 1;
    Show("C1は" + Num_Text(s.C1) + "以上で入力して下さい");
    Box_Show(C1, s.C1);
    Refuse(C1);
  }
  const bool on_joint1 = s.F1 > 0 && s.C1 <= joint1;
  // The corners use the side less its straight, and less the joint's straight where that is the longer
  // (the development lays a straight shorter than the joint's as long as it); on an S-side a radius stays
  // within the run. At right angles it stays within the middle height and the offset it turns across, and
  // within the run too: its quarter arc rises by the whole radius before the side crosses over, so a
  // radius past the run would lay that line of the plate past the middle part's corner while the other
  // line stops at it.
  const double Run1 = s.L1 - Max_Of(s.C1, joint1), Run2 = s.L3 - Max_Of(s.C2, End_Joint_Straight(2));
  double Rmax1 = 0, Rmax2 = 0, Rmax3 = 0, Rmax4 = 0;
  if (s.Sita1 == 0) {
    Rmax1 = Rmax2 = Run1;
    if (on_joint1) Rmax2 = Run1 - 1;
  } else if (s.Sita1 == 90) {
    Rmax1 = Min_Of(Min_Of(s.H3, s.D1), Run1);
    Rmax2 = Min_Of(Min_Of(s.H3, s.F1), Run1);
  }
  if (s.Sita2 == 0) {
    Rmax3 = Rmax4 = Run2;
  } else if (s.Sita2 == 90) {
    Rmax4 = Min_Of(Min_Of(s.H3, s.D2), Run2);
    Rmax3 = Min_Of(Min_Of(s.H3, s.F2), Run2);
  }

  if (Entered_Any({L1, H1, H3, C1, F1, Sita1})) {
    if (s.Sita1 == 90) {
      s.R1 = Min_Of(s.H1, Run1);
      s.R2 = Min_Of(s.H3, Run1);
      if (s.R1 > s.D1) s.R1 = s.D1;
      if (s.R2 > s.F1) s.R2 = s.F1;
    } else if (s.Sita1 == 0) {
      Corner_Radius_Level(s.H1, Run1, s.R1, s.H1 >= 350, false);
      Corner_Radius_Level(s.H3, Run1, s.R2, s.H3 >= 350, false);
      if (s.R2 > Rmax2) s.R2 = Rmax2;
    }
  }
  if (Entered_Any({L3, H2, H3, C2, F2, H1, Sita2})) {
    if (s.Sita2 == 90) {
      s.R4 = Min_Of(s.H2, Run2);
      s.R3 = Min_Of(s.H3, Run2);
      if (s.R4 > s.D2) s.R4 = s.D2;
      if (s.R3 > s.F2) s.R3 = s.F2;
    } else if (s.Sita2 == 0) {
      // A tall second end next to a low first end keeps its radius on a short run.
      Corner_Radius_Level(s.H2, Run2, s.R4, s.H2 >= 350 && s.H1 >= 350, s.H2 >= 350);
      Corner_Radius_Level(s.H3, Run2, s.R3, s.H3 >= 350, false);
    }
  }

  if (Filled(R1)) {
    Corner_Radius_Tests(R1, s.R1, Rmax1, s.Sita1, "Rは,50以上で入力して下さい");
  } else if (Entered(L1)) {
    Box_Show(R1, s.R1);
  }
  Corner_Radius_Box(R2, s.R2, Rmax2, s.Sita1, s.F1, L1);
  Corner_Radius_Box(R3, s.R3, Rmax3, s.Sita2, s.F2, L3);
  if (Filled(L3) && !Filled(R4)) {
    Box_Show(R4, s.R4);
  } else if (Rmax4 > 0 && Filled(R4)) {
    Corner_Radius_Tests(R4, s.R4, Rmax4, s.Sita2, "Rは50以上で入力して下さい");
  }
  for (double* r : {&s.R1, &s.R2, &s.R3, &s.R4})
    if (!(*r > 0)) *r = 0;

  // The item keeps the whole length in L4 and the legs' offsets in F3 and F4.
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .W3 = s.W3, .H3 = s.H3, .F1 = s.F1,
                           .F2 = s.F2, .F3 = s.D1, .F4 = s.D2, .L1 = s.L1, .L2 = s.L2, .L3 = s.L3, .L4 = s.L,
                           .R1 = s.R1, .R2 = s.R2, .R3 = s.R3, .R4 = s.R4, .C1 = s.C1, .C2 = s.C2,
                           .Sita1 = s.Sita1, .Sita2 = s.Sita2, .Error = static_cast<double>(Input_Error)});

  // An inner-corner wrap cannot be converted for the older cutting system.
  MRX_Reason = "内角 の時 ";
  MRX_NG = -1;
}

void Register_Beam_Wrap_Checks() {
  Register_Check("NumSet_Hari_R", NumSet_Hari_R);
  Register_Check("NumSet_Hari_Uchikaku", NumSet_Hari_Uchikaku);
  Register_Check("NumSet_Hari_Ryoukaku", NumSet_Hari_Ryoukaku);
  Register_Check("NumSet_Hari_Bun", NumSet_Hari_Bun);
}

}  // namespace mrx6
