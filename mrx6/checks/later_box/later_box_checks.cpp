#include "mrx6/checks/later_box/later_box_checks.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/later_shapes/frame.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

using namespace Sym;

namespace {

constexpr const char* At_Least_Words = "以上を入力して下さい！";
constexpr const char* At_Most_Words = "以下を入力して下さい！";
constexpr const char* Square_Offset = "H側にフレがある時は角形状は入力できません！";

// The limit the last broken rule stated, for the refusal to put back where the kept value breaks it too.
std::optional<double> Stated_Limit;

std::string At_Least(double bound) {
  Stated_Limit = bound;
  return Num_Text(bound) + At_Least_Words;
}
std::string At_Most(double bound) {
  Stated_Limit = bound;
  return Num_Text(bound) + At_Most_Words;
}

bool First() { return First_Pass == "True"; }

// A refusal under the program's own title; the box shows `shown` and gets the focus.
void Tell(int sym, double shown, const std::string& message) { Later_Refuse(sym, shown, message, "", Later_No_Icon); }

// The rules of a box: the message of the first rule the typed value breaks, or empty when it keeps them.
using Box_Rules = std::function<std::string(double)>;

// The refill of a box that is never refilled.
constexpr int No_Refill = -1;

// The reading of one box. An empty box keeps the value (the caller has set any default it has) and shows
// it when the box it follows, `refill`, was just entered. A typed value is tested by `rules` unless the
// run is silent; a broken rule is told, the value falls back to `fallback` and the box shows it. The
// value taken is returned through `value`; whether the box held text is returned.
bool Read(int sym, double& value, int refill, const Box_Rules& rules, double fallback) {
  if (Box_Empty(sym)) {
    Empty_Show(sym, value, refill != No_Refill && Entered(refill));
    return false;
  }
  const double v = Box_Value(sym);
  Stated_Limit.reset();
  const std::string broken = Later_Silent() ? std::string() : rules(v);
  if (broken.empty()) {
    value = v;
  } else {
    // The fallback, unless the sizes typed since have moved a limit past it: then the limit the refusal
    // stated, where the rules take it, so that Enter on what the box shows is taken.
    const std::optional<double> stated = Stated_Limit;
    value = fallback;
    if (!rules(fallback).empty() && stated && rules(*stated).empty()) value = *stated;
    Tell(sym, value, broken);
  }
  return true;
}
// A box whose refusal keeps the value as it was.
bool Read(int sym, double& value, int refill, const Box_Rules& rules) { return Read(sym, value, refill, rules, value); }

Box_Rules Least(double bound) {
  return [bound](double v) { return v >= bound ? std::string() : At_Least(bound); };
}
Box_Rules Any() {
  return [](double) { return std::string(); };
}

// The short pipe of the separated BL box, as long as the box less 50, 100 or 200 by the box's length.
double Bunri_L2_Default(double L1) { return L1 <= 150 ? L1 - 50 : L1 <= 300 ? L1 - 100 : L1 - 200; }

// One of the separated BL box's option numbers: a given value for an empty box, a typed value within
// its rule rewritten as the whole number it is taken as.
void Bunri_Option(int sym, double& value, double empty_value, int refill, const Box_Rules& rules,
                  double (*whole)(double)) {
  if (Box_Empty(sym)) value = empty_value;
  if (Read(sym, value, refill, rules, empty_value)) {
    value = whole(value);
    if (!Later_Silent()) Box_Show(sym, value);
  }
}

}  // namespace

void NumSet_BL6Box_Bunri() {
  FT_Num_Set_Values& w = FT_Work;
  if (First()) {
    w.W1 = 300, w.H1 = 500, w.W2 = 100, w.H2 = 200, w.L1 = 1200, w.C1 = 70, w.R4 = 0;
    w.R1 = ItaToriBL_Kaesi[1];
  }
  // The short pipe stands on the face with 10 of the face either side (F1's rule below), so it is 20
  // narrower than the box; of the two widths the one typed last past that is refused. W2 is read after
  // W1: W1 goes by what W2's box will give.
  const double w2_coming = Box_Empty(W2) ? w.W2 : Box_Value(W2);
  Read(W1, w.W1, H1, [&](double v) {
    if (v < 30) return At_Least(30);
    if (Entered(W1) && v < w2_coming + 20) return At_Least(w2_coming + 20);
    return std::string();
  });
  Read(H1, w.H1, W2, Least(30));
  Read(W2, w.W2, H1, [&](double v) {
    if (v < 20) return At_Least(20);
    if (v > w.W1 - 20) return At_Most(w.W1 - 20);
    return std::string();
  });
  // The short pipe stands in the middle of the width unless its offset is typed.
  const double f1_centred = Round_Off((w.W1 - w.W2) / 2, 0);
  if (Box_Empty(F1)) w.F1 = f1_centred;
  Read(F1, w.F1, W2, [&](double v) {
    if (v < 10) return At_Least(10);
    if (v > w.W1 - w.W2 - 10) return At_Most(w.W1 - w.W2 - 10);
    return std::string();
  }, f1_centred);
  Read(H2, w.H2, W2, Least(30));
  Read(L1, w.L1, L2, Least(100));
  const double l2_default = Bunri_L2_Default(w.L1);
  w.L2 = l2_default;
  Read(L2, w.L2, L1, [&](double v) { return v <= w.L1 - 20 ? std::string() : At_Most(w.L1 - 20); }, l2_default);
  const double f2_default = Round_Off((w.L1 - w.L2) / 2, 0);
  w.F2 = f2_default;
  Read(F2, w.F2, L2, [&](double v) {
    if (v > w.L1 - w.L2 - 10) return At_Most(w.L1 - w.L2 - 10);
    if (v < 10) return At_Least(10);
    return std::string();
  }, f2_default);
  const Box_Rules under_h2 = [&](double v) {
    if (v < 0) return At_Least(0);
    if (v > w.H2 - 10) return At_Most(w.H2 - 10);
    return std::string();
  };
  Read(C1, w.C1, F2, under_h2);
  Read(R1, w.R1, C1, under_h2);
  Bunri_Option(R2, w.R2, 3, C1, [](double v) { return v >= 1 && v <= 3 ? std::string() : "1･2･3しか入力出来ません！"; },
               vb::Int);
  Bunri_Option(R3, w.R3, 2, C1, [](double v) {
    return v == 1 || v == 2 || v == 4 ? std::string() : "1･2･4しか入力出来ません！";
  }, vb::Int);
  // The opening correction keeps its whole millimetres towards zero: −9.5 is −9, inside the ±10 it is
  // allowed, where rounding down would give −10, the value the rule refuses.
  Bunri_Option(R4, w.R4, 0, R3, [](double v) {
    return std::fabs(v) < 10 ? std::string() : "開口補正値は、+-10未満を入力して下さい！";
  }, vb::Fix);
  w.F3 = w.W1 - w.W2 - w.F1;
  w.F4 = w.L1 - w.L2 - w.F2;
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .F1 = w.F1, .F2 = w.F2, .F3 = w.F3,
                           .F4 = w.F4, .L1 = w.L1, .L2 = w.L2, .R1 = w.R1, .R2 = w.R2, .R3 = w.R3, .R4 = w.R4,
                           .C1 = w.C1});
}

namespace {

// The second section of the louvre chamber narrower than the first by 20, 50, 100 or 150.
double Garari_W2_Default(double W1) {
  return W1 <= 100 ? W1 - 20 : W1 <= 200 ? W1 - 50 : W1 <= 300 ? W1 - 100 : W1 - 150;
}

// A chamber without a transition is square in form; the second section may then not be offset in
// height. This holds in silent runs too.
void Square_Form_Rule(FT_Num_Set_Values& w, bool offset) {
  if (w.S1 + w.S2 == w.L1 && offset) {
    w.S2 = 0;
    Tell(S2, w.S2, Square_Offset);
  }
}

}  // namespace

void NumSet_Garari_Box() {
  FT_Num_Set_Values& w = FT_Work;
  if (First()) w.W1 = 800, w.H1 = 1000, w.L1 = 500, w.S1 = 100, w.S2 = 0;
  // Divided sides are split by one line along the length, which must cut both ends with 10 of each either
  // side: the ends must overlap by 20 in height. End 2's top lies F3 below end 1's, so F3 is held within
  // 20 − H2 … H1 − 20 (the centred F3 always is). The division is read in its turn below, but the heights
  // come first: the box it holds decides, so that of H1, H2 and a typed F3 the one typed last is refused.
  const bool divided = !Box_Empty(C1) && Box_Value(C1) == 1;
  const bool f3_typed = divided && !Box_Empty(F3);
  const double f3_typed_value = f3_typed ? Box_Value(F3) : 0;
  Read(W1, w.W1, H1, Least(30));
  Read(H1, w.H1, W2, [&](double v) {
    if (v < 30) return At_Least(30);
    if (!f3_typed || !Entered(H1)) return std::string();
    // An empty H2 box follows H1, so then H1 bears the bound of end 2 too.
    const double least = std::max(f3_typed_value + 20, Box_Empty(H2) ? 20 - f3_typed_value : 0.0);
    return v < least ? At_Least(least) : std::string();
  });
  const double w2_default = Garari_W2_Default(w.W1);
  w.W2 = w2_default;
  w.H2 = w.H1;
  Read(W2, w.W2, H1, Least(30), w2_default);
  Read(H2, w.H2, W2, [&](double v) {
    if (v < 30) return At_Least(30);
    if (f3_typed && Entered(H2) && v < 20 - f3_typed_value) return At_Least(20 - f3_typed_value);
    return std::string();
  }, w.H1);
  w.F1 = w.W1 - w.W2;
  Read(F1, w.F1, W2, Any());
  w.F2 = w.F1 + w.W2 - w.W1;
  // S1 is held to L1 − 10 and S2 to L1 − S1: a length typed below S1 + 10 would leave S2 no size and
  // refuse S1 as it is.
  Read(L1, w.L1, W2, [&](double v) {
    if (v < 50) return At_Least(50);
    if (Entered(L1) && v < w.S1 + 10) return At_Least(w.S1 + 10);
    return std::string();
  });
  Read(S1, w.S1, L1, [&](double v) {
    if (v > w.L1 - 10) return At_Most(w.L1 - 10);
    if (v < 0) return At_Least(0);
    return std::string();
  });
  Read(S2, w.S2, L1, [&](double v) {
    if (v > w.L1 - w.S1) return At_Most(w.L1 - w.S1);
    if (v < 0) return At_Least(0);
    return std::string();
  });
  Square_Form_Rule(w, w.H1 != w.H2);
  w.L2 = w.L1 - w.S1 - w.S2;
  w.F3 = (w.H1 - w.H2) / 2;
  Read(F3, w.F3, W2, [&](double v) {
    if (!divided) return std::string();
    if (v > w.H1 - 20) return At_Most(w.H1 - 20);
    if (v < 20 - w.H2) return At_Least(20 - w.H2);
    return std::string();
  });
  w.F4 = w.F3 + w.H2 - w.H1;
  Square_Form_Rule(w, w.F3 != 0 || w.F4 != 0);
  // The transition follows S2 when the rule has just cleared it, so the sketch of this run has it.
  w.L2 = w.L1 - w.S1 - w.S2;
  // The plate division is 0 or 1 whatever the run, silent or not.
  w.C1 = 0;
  if (!Box_Empty(C1)) {
    const double v = Box_Value(C1);
    if (v == 0 || v == 1) {
      w.C1 = v;
    } else {
      Tell(C1, w.C1, "0か1しか入力できません！");
    }
  } else {
    Empty_Show(C1, w.C1, Entered(L1));
  }
  const double low = Min_Of(w.H1, w.H2);
  // The division runs along the length at depth C2 below the top of the lower end; it must cut the other
  // end too, leaving 10 of it either side, or one piece of the split side has no end there and the plate
  // does not close. The other end's top lies `drop` below the lower end's. The ends' rule above keeps the
  // bounds in order; only a silent run, which skips it, may bring them crossed.
  const double drop = w.H1 >= w.H2 ? -w.F3 : w.F3;
  const double c2_least = std::max(10.0, 10 + drop);
  const double c2_most = std::min(low - 10, Max_Of(w.H1, w.H2) - 10 + drop);
  if (w.C1 != 1) {
    w.C2 = 0;
    Box_Show(C2, 0);
  } else {
    w.C2 = std::clamp(low / 2, std::min(c2_least, c2_most), c2_most);
    if (Entered(C1)) Box_Show(C2, w.C2);
  }
  const double c2_default = w.C2;
  Read(C2, w.C2, L1, [&](double v) {
    if (!(w.C1 > 0)) return std::string();
    if (v > c2_most) return At_Most(c2_most);
    if (v < c2_least) return At_Least(c2_least);
    return std::string();
  }, c2_default);
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .F1 = w.F1, .F2 = w.F2, .F3 = w.F3,
                           .F4 = w.F4, .L1 = w.L1, .L2 = w.L2, .S1 = w.S1, .S2 = w.S2, .C1 = w.C1, .C2 = w.C2});
}

void NumSet_UtiTomoMen() {
  FT_Num_Set_Values& w = FT_Work;
  // The duct must take both ends' flanges and 10 between them, and leave a body between the joints' own
  // straights, which the development lays at both ends (the next whole millimetre past the two): ﾒｯﾂ and
  // ﾐﾐ付共板 (straights 30 and 18) left L1 37 no body, and the item registered undeveloped.
  double least = vb::CInt(FG_Siro[1].FG_W) + vb::CInt(FG_Siro[2].FG_W) + 10;
  const double straights = End_Joint_Straight(1) + End_Joint_Straight(2);
  if (straights > 0 && straights < 32767) least = Max_Of(least, std::floor(straights) + 1);
  if (First()) {
    w.W1 = w.W2 = 250, w.H1 = w.H2 = 200;
    // A new item starts at its shortest length, not at whatever length another shape left behind.
    w.L1 = least;
  }
  // Empty boxes keep their values and are never refilled here.
  Read(W1, w.W1, No_Refill, Least(30));
  Read(H1, w.H1, No_Refill, Least(30));
  w.W2 = w.W1;
  w.H2 = w.H1;
  Read(L1, w.L1, No_Refill, Least(least), least);
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .L1 = w.L1});
}

void Register_Later_Box_Checks() {
  Register_Check("NumSet_BL6Box_Bunri", NumSet_BL6Box_Bunri);
  Register_Check("NumSet_Garari_Box", NumSet_Garari_Box);
  Register_Check("NumSet_UtiTomoMen", NumSet_UtiTomoMen);
}

}  // namespace mrx6
