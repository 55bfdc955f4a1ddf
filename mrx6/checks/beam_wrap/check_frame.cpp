/*
 * Reads size boxes for the shape checks, takes or refuses their numbers, and keeps the accepted
 * sizes in one shared set, Check_Sizes. Refusals here end in Frame_Refuse, which writes the kept
 * size back, so that size must be settled before the call. Wrap_Lengths derives defaults from
 * heights and offsets already in the set, so those must be read first.
 */
#include "mrx6/checks/beam_wrap/check_frame.h"

#include <cmath>
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/beam_wrap/wrap_checks.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

NumSet_M Check_Sizes;

void Reset_Check_Sizes_State() { Check_Sizes = NumSet_M{}; }

bool Filled(int sym) { return !Box_Empty(sym); }

bool Entered_Any(std::initializer_list<int> syms) {
  for (int sym : syms)
    if (Entered(sym)) return true;
  return false;
}

void Frame_Refuse(int sym, const double& kept, std::string_view message, int icon) {
  Check_MsgBox(message, vb::vbOKOnly + icon, "入力ｴﾗｰ");
  Box_Show(sym, kept);
  Refuse(sym);
}

void Frame_Replace(int sym, double& value, double replacement, std::string_view message, int icon) {
  // Assigned first because the same size is then passed on as the kept value that the box shows.
  value = replacement;
  Frame_Refuse(sym, value, message, icon);
}

void Accept_Or_Silent(int sym, double& value, double least, std::string_view message, int icon) {
  if (!Filled(sym)) return;
  const double v = Box_Value(sym);
  if (v >= least || Silent_Check != 0) {
    value = v;
  } else {
    Frame_Refuse(sym, value, message, icon);
  }
}

bool Face_Below_Middle(int sym, const double& kept, int other_sym, double other, double own_least) {
  if (Silent_Check != 0 || !Entered(sym) || !Filled(sym) || !Filled(Sym::H3) || !Filled(other_sym)) return false;
  // A level end (offset 0) and a value its own box refuses have their own messages.
  const double v = Box_Value(sym);
  if (!(other > 0) || !(v > 0) || v < own_least) return false;
  if (v + other > Check_Sizes.H3) return false;
  // Touching H3 is refused too, hence the 1 added: with H3 200 and other 150 the least is 51,
  // since 50 + 150 only equals H3.
  const double least = std::floor(Check_Sizes.H3 - other) + 1;
  Frame_Refuse(sym, kept, Num_Text(least) + "以上の入力をして下さい。", Frame_No_Icon);
  return true;
}

namespace {

void Wrap_Length(int sym, double& length, double fallback) {
  if (Filled(sym)) {
    if (Box_Value(sym) > 0) length = Box_Value(sym);
  } else {
    length = fallback;
    if (Entered(sym)) Box_Show(sym, length);
  }
}

}  // namespace

void Wrap_Lengths(NumSet_M& s) {
  // With H1 200 the factor is 1.3, so F1 400 gives 520, while F1 200 gives 260, which is raised to
  // 350.
  Wrap_Length(Sym::L1, s.L1, Hari_Bun_Length_Default(s.H1, s.F1));
  Wrap_Length(Sym::L2, s.L2, 300);
  Wrap_Length(Sym::L3, s.L3, Hari_Bun_Length_Default(s.H2, s.F2));
  s.L = s.L1 + s.L2 + s.L3;
}

}  // namespace mrx6
