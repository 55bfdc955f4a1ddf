#include "mrx6/checks/elbow/silencer_elbow_check.h"

#include <cmath>
#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/check_controls.h"
#include "mrx6/checks/check_legs.h"
#include "mrx6/checks/check_options.h"
#include "mrx6/checks/elbow/work.h"
#include "mrx6/checks/pass_state.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

using namespace Sym;

constexpr int kSilencerError = vb::vbOKOnly + vb::vbExclamation;

constexpr Work_Default kSilencerDefaults[] = {
    {W1, 400}, {W2, 400}, {F1, 400}, {L1, 50}, {L2, 50}, {H1, 200}, {H2, 200}, {F2, 300}, {C2, 200}, {C1, 100},
};

// The two lined legs, each seen from the straight part F that runs along it: the unlined straight L at
// the far end of that leg, and the taper wall C that must stay inside what F leaves after L and the lining.
struct Lined_Leg {
  int f;
  int l;
  int c;
};
constexpr Lined_Leg kLinedLegs[] = {
    {F1, L2, C2},
    {F2, L1, C1},
};

void Notice(const std::string& text) { Check_MsgBox(text, kSilencerError, "お知らせ"); }

// Half of the W box when the working W is at least 400, else 200: the lined leg's default straight part.
double Lined_Half_Width(double w, int w_sym) { return w >= 400 ? Box_Value(w_sym) / 2 : 200; }

// A corrected size of the lining rules: told, set, shown and refused.
void Lining_Refuse(const std::string& text, int sym, double value) {
  Notice(text);
  Erubo_Value(sym) = value;
  Box_Show(sym, value);
  Refuse(sym);
}

// The straight part F and the unlined straight L of one leg: F must pass L by the lining and 50, and L
// is at least 30. Only the box just entered is corrected, and only while the pass has no error yet. A
// straight part that passes L by less leaves the lining no room, and the leg's plates do not close: it is
// refused as one that does not pass L at all, with the same correction.
void Lined_Pair(const Lined_Leg& leg, double t) {
  const double& f = Erubo_Value(leg.f);
  const double& l = Erubo_Value(leg.l);
  const std::string pair_text =
      std::string(Size_Symbol_Name(leg.f)) + "か" + std::string(Size_Symbol_Name(leg.l)) + "の入力値を変更して下さい ";
  if (Entered(leg.f) && Input_Error == 0 && f < t + l + 50) Lining_Refuse(pair_text, leg.f, t + l + 50);
  if (!Entered(leg.l)) return;
  if (Input_Error == 0 && l > f - t - 50) Lining_Refuse(pair_text, leg.l, f - t - 50);
  if (Input_Error == 0 && l < 30) Lining_Refuse("30以上の入力して下さい ", leg.l, 30);
}

// The taper wall C of a leg stays 20 short of the end of the lining.
void Taper_Wall(const Lined_Leg& leg, double t) {
  if (!Entered(leg.c) || Input_Error != 0) return;
  const double limit = Erubo_Value(leg.f) - Erubo_Value(leg.l) - t - 20;
  if (Erubo_Value(leg.c) <= limit) return;
  Check_MsgBox(Num_Text(limit) + "を超えない値にして下さい ", kSilencerError);
  Erubo_Value(leg.c) = limit;
  Box_Show(leg.c, limit);
  Refuse(leg.c);
}

}  // namespace

int Angle_Size_Of(std::string_view steel_size) {
  // The last two characters; a text that does not end in a number gives 0, which asks nothing.
  const std::string tail = vb::Right(steel_size, 2);
  return vb::IsNumeric(tail) ? vb::CInt(vb::Val(tail)) : 0;
}

void NumSet_SirentE() {
  auto& w = Erubo_Work;
  const bool tapered = Shape_Name == "消音ｴﾙﾎﾞ_内ﾃｰﾊﾟｰ";
  if (First_Pass == vb::Text_True) {
    Set_Work_Defaults(kSilencerDefaults);
    w.R = 325;
  }
  const double t = Uchibari_Atsu;

  Take_Or_Show(W1, w.W1, Entered(H1));
  Take_Or_Show(H1, w.H1, Entered(H1));
  if (!Box_Empty(W2)) {
    w.W2 = Box_Value(W2);
  } else if (Entered(H1) && !Box_Empty(W1)) {
    w.W2 = w.W1;
    Box_Show(W2, w.W2);
  }
  w.H2 = w.H1;
  if (!Box_Empty(F1)) {
    if (Entered(W1) || Entered(H1)) {
      w.F1 = Lined_Half_Width(w.W1, W1);
      Box_Show(F1, w.F1);
    } else {
      w.F1 = Box_Value(F1);
    }
  } else if (Entered(W2) && Box_Value(W1) > 0) {
    w.F1 = Lined_Half_Width(w.W1, W1);
    Box_Show(F1, w.F1);
    w.C2 = 0;
    Box_Show(C2, 0);
  }
  if (!Box_Empty(F2)) {
    if (Entered(W1) || Entered(H1) || Entered(W2) || Entered(F1)) {
      w.F2 = Lined_Half_Width(w.W2, W2);
      Box_Show(F2, w.F2);
    } else {
      w.F2 = Box_Value(F2);
    }
  } else if (Entered(W2)) {
    w.F2 = Lined_Half_Width(w.W2, W2);
    Box_Show(F2, w.F2);
    w.C1 = 0;
    Box_Show(C1, 0);
  }
  Take_Or_Show(L1, w.L1, Entered(F1));
  if (!Box_Empty(L2)) {
    w.L2 = Box_Value(L2);
  } else if (Entered(F1)) {
    w.L2 = w.L1;
    Box_Show(L2, w.L2);
  }
  if (tapered) {
    Take_Or_Show(C1, w.C1, Entered(F1));
    Take_Or_Show(C2, w.C2, Entered(F1));
  }

  // The inner radius starts where the shorter lined wall ends.
  if (Shape_Name == "消音ｴﾙﾎﾞ内Ｒ") {
    w.R = (w.F2 - w.L1) >= (w.F1 - w.L2) ? w.F1 - w.L2 - t : w.F2 - w.L1 - t;
    if (!Box_Empty(W1)) Box_Show(R1, w.R);
  } else {
    w.R = 0;
  }

  if (Bunkatu_Su[0] > 1) {
    if (Box_Value(C3) >= 50) {
      w.C3 = Box_Value(C3);
    } else {
      w.C3 = FG_Siro[3].Kouhou == Stored_FG ? 80 : 50;
      Box_Show(C3, w.C3);
    }
    w.C4 = w.C3;
    Box_Show(C4, w.C4);
  } else if (Bunkatu_Su[0] == 1) {
    w.C3 = w.C4 = 0;
    Box_Show(C3, 0);
    Box_Show(C4, 0);
  }

  if (Silent_Check == 0) {
    if (Size_Entered == -1 && !Box_Empty(L1)) {
      int angle = 0;
      for (int end = 1; end <= Setu_Count && end <= 4; ++end) angle = Angle_Size_Of(End_Steel_Size(end));
      // The unlined straight at each end holds the angle flange.
      for (int l : {L1, L2}) {
        if (Erubo_Value(l) >= angle) continue;
        Check_MsgBox("ｱﾝｸﾞﾙｻｲｽﾞがとれません！\r" + std::string(Size_Symbol_Name(l)) + "  " + Num_Text(angle) + " ～ ", kSilencerError);
        Refuse(l);
      }
    }
    for (const Lined_Leg& leg : kLinedLegs) Lined_Pair(leg, t);
    for (const Lined_Leg& leg : kLinedLegs) Taper_Wall(leg, t);
    if (Bunkatu_Su[0] > 1 && Yoko_Hokyo[0] == -1) {
      Check_MsgBox("分割と横補強同時に出来ません！\rどちらかを修正して下さい！", kSilencerError);
      Input_Error = 1;
    }
    Guide_Vanes_Clash(Bunkatu_Su[0] == 2);
  }

  // The lining's thickness is kept in S1.
  Call_Figure(Shape_Name, {.W1 = w.W1, .H1 = w.H1, .W2 = w.W2, .H2 = w.H2, .F1 = w.F1, .F2 = w.F2, .L1 = w.L1,
                           .L2 = w.L2, .R1 = w.R, .S1 = t, .C1 = w.C1, .C2 = w.C2, .C3 = w.C3,
                           .C4 = w.C4});
  if (Silent_Check != 0) return;

  if (Bunkatu_Su[0] > 1 && w.W1 != w.W2) {
    Check_MsgBox("W1とW2のｻｲｽﾞ違いの時\r分割できません！", kSilencerError);
    Bunkatu_Su[0] = 1;
    Division_To_First();
  }
  if (tapered && Bunkatu_Su[0] > 1 && (w.F2 - w.C1 - w.L1 - t) != (w.F1 - w.C2 - w.L2 - t)) {
    Check_MsgBox("ﾃｰﾊﾟｰ角度\r45度しか分割できません！", kSilencerError);
    Bunkatu_Su[0] = 1;
    Division_To_First();
  }
}

}  // namespace mrx6
