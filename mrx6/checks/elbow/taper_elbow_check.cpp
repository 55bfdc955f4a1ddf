#include "mrx6/checks/elbow/taper_elbow_check.h"

#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_controls.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/check_options.h"
#include "mrx6/checks/elbow/work.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using namespace Sym;

constexpr int kTaperError = vb::vbOKOnly + vb::vbExclamation;

enum class Taper { Inner, Outer, Both };

// The three tapers the entry form offers and the sizes a new one starts from. The bare ﾃｰﾊﾟｰｴﾙﾎﾞ has no
// row: it starts only the widths, heights and straight parts and keeps the rest.
struct Taper_Variant {
  const char* shape;
  Taper taper;
  double r1, r2;  // 外: R1 is 0 for an MRX job
  double s;       // S1 and S2
  double c;       // C1 and C2
};
constexpr Taper_Variant kVariants[] = {
    {"内ﾃｰﾊﾟｰｴﾙﾎﾞ", Taper::Inner, 0, 500, 0, 0},
    {"外ﾃｰﾊﾟｰｴﾙﾎﾞ", Taper::Outer, 200, 0, 0, 100},
    {"両ﾃｰﾊﾟｰｴﾙﾎﾞ", Taper::Both, 0, 0, 0, 100},
};

constexpr Work_Default kCommonDefaults[] = {
    {W1, 300}, {W2, 300}, {H1, 200}, {H2, 200}, {F1, 150}, {F2, 150},
};

// The straight part of the inner wall before the inner taper must end short of the other leg's straight
// part by 50; the outer taper and the inner straight part on one leg must fit along the other leg's
// straight part and width.
constexpr Fit_Rule kInnerWallLimits[] = {
    {{S1, No_Sym}, {F2, No_Sym}, 50, true, {S1, F2}},
    {{S2, No_Sym}, {F1, No_Sym}, 50, true, {S2, F1}},
};
constexpr Fit_Rule kOuterWallLimits[] = {
    {{C1, S1}, {F2, W2}, 0, false, {C1, S1}},
    {{C2, S2}, {F1, W1}, 0, false, {C2, S2}},
};

const Taper_Variant* Find_Variant(const std::string& shape) {
  for (const Taper_Variant& variant : kVariants) {
    if (shape == variant.shape) return &variant;
  }
  return nullptr;
}

void Plain_Box(const std::string& text) { Check_MsgBox(text, vb::vbOKOnly, ""); }

void First_Pass_Defaults(const Taper_Variant* variant) {
  auto& w = Erubo_Work;
  Set_Work_Defaults(kCommonDefaults);
  if (variant != nullptr) {
    w.R1 = variant->taper == Taper::Outer && MRX_Flag != 0 ? 0 : variant->r1;
    w.R2 = variant->r2;
    w.S1 = w.S2 = variant->s;
    w.C1 = w.C2 = variant->c;
  }
  w.R2_Entered = 0;
}

// The straight part before the inner taper; it cannot be taken while the two ends differ in height.
void Taper_Straight(int sym, double& s, bool silent) {
  const auto& w = Erubo_Work;
  if ((!Box_Empty(W1) && Entered(W1)) || Entered(W2)) {
    s = 0;
    Box_Show(sym, 0);
  } else if (Entered(sym) && w.H1 != w.H2) {
    if (Box_Value(sym) != 0 && !silent) {
      Plain_Box("落ち付の時は直とれません。");
      s = 0;
      Box_Show(sym, 0);
    }
  } else {
    s = Box_Value(sym);
  }
}

// A drop typed into H2 while the inner wall has straight parts: the straights go, as they are refused
// when typed on a drop. Their boxes are hidden on a drop and the top/bottom settings shown only without
// them, so a straight kept here would leave a drop no setting describes and plates that do not close.
void Drop_Takes_The_Straights(bool silent) {
  auto& w = Erubo_Work;
  if (silent || !Entered(H2) || w.H1 == w.H2 || (w.S1 == 0 && w.S2 == 0)) return;
  Plain_Box("落ち付の時は直とれません。");
  w.S1 = w.S2 = 0;
  Box_Show(S1, 0);
  Box_Show(S2, 0);
}

// A leg's straight part F beside the straight of the joint at the far end of its leg (F1 runs along the
// leg of end 2, F2 along that of end 1): a shorter F would start the bend inside the joint's straight, and
// neither the top and bottom plates nor the side plates could be laid; one as long leaves the inner
// corner no room for its radius. At least 1 past that straight, raised to it and refused, as the plain
// elbow raises its straight parts to the flange.
void Straight_Beside_Joint(int sym, double& f, int end) {
  const double need = Outer_Straight_Need(end);
  if (f < need && Silent_Check == 0) {
    Check_MsgBox(std::string(Size_Symbol_Name(sym)) + "を" + Num_Text(need) + "以上の入力をして下さい", vb::vbOKOnly,
                 "");
    f = need;
    Box_Show(sym, f);
    Refuse(sym);
  }
}

// An outer taper leg: between 20 and its limit, taken unchecked while silent.
void Outer_Taper(int sym, double& c, double limit, bool silent) {
  const double v = Box_Value(sym);
  if (v <= 0) return;
  if (v > limit && !silent) {
    Plain_Box(Num_Text(limit) + "以下の入力をして下さい。");
    c = limit;
  } else if (v < 20 && !silent) {
    Plain_Box("20以上の入力をして下さい。");
    c = 20;
  } else {
    c = v;
    return;
  }
  Box_Show(sym, c);
  Refuse(sym);
}

// H2 of the inner taper: it follows H1 when end 1 is entered; a drop is refused on a square outer corner.
void Inner_Taper_H2() {
  auto& w = Erubo_Work;
  if (Box_Empty(H2)) {
    if (Entered(H1)) {
      w.H2 = w.H1;
      Box_Show(H2, w.H2);
    }
  } else if (Entered(W1) || Entered(H1)) {
    w.H2 = w.H1;
    Box_Show(H2, w.H2);
  } else if (Entered(H2) && w.R2 == 0 && Box_Value(H2) != w.H1) {
    // Quiet on silent runs (Check_MsgBox); the correction stands either way.
    Plain_Box("外角の時は、落ち付の入力できません。");
    w.H2 = w.H1;
    Box_Show(H2, w.H2);
    Next_Size_Index = Box_Index(H2);
  } else {
    w.H2 = Box_Value(H2);
  }
}

// A divided double taper needs a 45-degree inner taper: the shorter straight part is lengthened.
void Double_Taper_At_45() {
  auto& w = Erubo_Work;
  Plain_Box("45°しか分割できません！\r(F1-S2) = (F2-S1) にして下さい。");
  if (w.F2 - w.S1 > w.F1 - w.S2) {
    w.S1 = w.F2 - w.F1 + w.S2;
    Box_Show(S1, w.S1);
    Next_Size_Index = Box_Index(S1);
  } else {
    w.S2 = w.F1 - w.F2 + w.S1;
    Box_Show(S2, w.S2);
    Next_Size_Index = Box_Index(S2);
  }
}

// The inner radius of the outer taper follows the straight parts unless typed (an MRX job keeps its own).
void Outer_Taper_R1() {
  auto& w = Erubo_Work;
  if ((Entered(W1) || Entered(W2) || Entered(F1) || Entered(F2)) && MRX_Flag == 0) w.R1 = Min_Of(w.F1, w.F2);
  if (Entered(R1)) w.R1 = Box_Value(R1);
  if (!Box_Empty(W1)) Box_Show(R1, w.R1);
}

// The outer radius of the inner taper follows the legs until the user types one; a divided or reinforced
// item keeps it.
void Inner_Taper_R2(bool silent) {
  auto& w = Erubo_Work;
  if (Entered(W1) || Entered(W2) || Entered(F1) || Entered(F2) || Entered(S1) || Entered(S2)) w.R2_Entered = 0;
  if (w.R2 != 0 && w.R2_Entered == 0) w.R2 = Min_Of(w.F1 + w.W1 - w.S2, w.F2 + w.W2 - w.S1);
  if (Entered(R2) && Bunkatu_Su[0] <= 1 && Yoko_Hokyo[0] != -1) {
    const double v = Box_Value(R2);
    if (v > 0) {
      w.R2 = v;
      w.R2_Entered = 1;
    } else if (v == 0 && w.H1 != w.H2) {
      if (!silent) {
        Check_MsgBox("落ち付の時は外角できません。", kTaperError, "お知らせ");
        Box_Show(R2, w.R2);
        Next_Size_Index = Box_Index(R2);
      }
    } else if (v == 0 && !silent) {
      w.R2 = 0;
      w.R2_Entered = 1;
    }
  }
  if (!Box_Empty(W1)) Box_Show(R2, w.R2);
}

// What keeps the item from being converted for MRX; the last condition that holds names it.
void Notes_For_Dispatcher(Taper taper) {
  const auto& w = Erubo_Work;
  if (taper == Taper::Both) {
    MRX_NG = -1;
    MRX_Reason = "両ﾃｰﾊﾟｰ の時 ";
  }
  if (taper == Taper::Outer && Box_Value(R1) > 0) {
    MRX_NG = -1;
    MRX_Reason = "R1>0 の時 ";
  }
  if (taper == Taper::Inner) {
    const bool don = Setu_Name(0) == Stored_Don_TFD || Setu_Name(0) == Stored_Don_FG ||
                     Setu_Name(1) == Stored_Don_TFD || Setu_Name(1) == Stored_Don_FG;
    if (Box_Value(R2) == 0 && don) {
      MRX_NG = -1;
      MRX_Reason = "内ﾃｰﾊﾟｰ外角時 \rﾄﾞﾝ付け共板、ﾄﾞﾝ付けFG";
    }
    if ((w.S1 >= 1 && w.S1 <= 39) || (w.S2 >= 1 && w.S2 <= 39)) {
      MRX_NG = -1;
      MRX_Reason = "直部分が　1 ～ 39  の時 ";
    }
  }
}

}  // namespace

void NumSet_EruTeper() {
  auto& w = Erubo_Work;
  const Taper_Variant* variant = Find_Variant(Shape_Name);
  const bool inner = variant != nullptr && variant->taper == Taper::Inner;
  const bool outer = variant != nullptr && variant->taper == Taper::Outer;
  const bool both = variant != nullptr && variant->taper == Taper::Both;
  const bool silent = Silent_Check != 0;

  if (First_Pass == vb::Text_True) First_Pass_Defaults(variant);
  const bool w1_typed = Entered(W1) && Box_Value(W1) > 0;

  End_Sizes(w.W1, w.H1, w.W2, w1_typed);
  if (inner) {
    Inner_Taper_H2();
  } else {
    w.H2 = w.H1;
  }
  Leg_Straight(F1, W1, w.F1, w.W1, 40, w1_typed);
  Straight_Beside_Joint(F1, w.F1, 2);
  Leg_Straight(F2, W2, w.F2, w.W2, 40, w1_typed);
  Straight_Beside_Joint(F2, w.F2, 1);
  Taper_Straight(S2, w.S2, silent);
  Taper_Straight(S1, w.S1, silent);
  if (inner) Drop_Takes_The_Straights(silent);

  Outer_Taper(C1, w.C1, w.F2 + w.W2 - 50, silent);
  if (Box_Empty(C1) && Entered(C1) && !silent) Box_Show(C1, w.C1);
  if (Box_Value(C2) > 0) {
    Outer_Taper(C2, w.C2, w.F1 + w.W1 - 50, silent);
  } else if (Box_Value(C2) == 0 && Box_Value(C1) > 0) {
    w.C2 = w.C1;
    Box_Show(C2, w.C2);
  }

  if (both && Bunkatu_Su[0] > 1 && w.F1 - w.S2 != w.F2 - w.S1 && !silent) Double_Taper_At_45();
  if (outer) Outer_Taper_R1();
  if (inner) Inner_Taper_R2(silent);

  if (!silent) {
    Bend_Radius_Limits(w.R1, w.R2, w.F1, w.F2, w.W1, w.W2);
    Fit_Rules(kInnerWallLimits, Erubo_Value);
    if (outer || both) Fit_Rules(kOuterWallLimits, Erubo_Value);
    // The two pieces are split on the bisector and each takes half of one outer taper: an outer taper
    // whose legs differ crosses the bisector off its middle, and neither piece's plates close. (The outer
    // taper elbow divides only with an inner radius.)
    if (Bunkatu_Su[0] > 1 && w.C1 != w.C2 && ((outer && w.R1 > 0) || both)) {
      Check_MsgBox("C1とC2のｻｲｽﾞ違いの時\r分割できません！", kTaperError);
      Bunkatu_Su[0] = 1;
      Division_To_First();
    }
  }

  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .F1 = w.F1, .F2 = w.F2, .R1 = w.R1,
                           .R2 = w.R2, .S1 = w.S1, .S2 = w.S2, .C1 = w.C1, .C2 = w.C2});
  if (silent) return;
  // Sizes typed after "+" that the division no longer fits (a double taper of two widths) take it back to
  // 無: the list would store the division with sizes whose two pieces cannot close.
  if (Bunkatu_Su[0] > 1 && Bunkatu_Enable != -1) {
    Bunkatu_Su[0] = 1;
    Division_To_First();
  }

  const int16_t n = Bunkatu_Su[0];
  Guide_Vanes_Clash(n == 2 || n == 4 || n == 6);
  if (variant != nullptr) Notes_For_Dispatcher(variant->taper);
}

}  // namespace mrx6
