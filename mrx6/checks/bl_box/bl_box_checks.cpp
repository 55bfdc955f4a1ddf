// The BL boxes, whole and divided.
#include "mrx6/checks/bl_box/bl_box_checks.h"

#include <string>

#include "mrx6/checks/check_boxes.h"
#include "mrx6/checks/fitting_checks.h"
#include "mrx6/checks/satellite_checks.h"
#include "mrx6/checks/satellite_frame.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_satellites.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/msg_catalogue.h"
#include "mrx6/common/numeric.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

int16_t BL6Bun_PrevCount = 0;

namespace {

using namespace Sym;

void Read(int sym, double& field) { Sumi_Size_Read(Box_Index(sym), field); }
void Read0(int sym, double& field) { Sumi_Size_Read0(Box_Index(sym), field); }

// A range message (58) naming the symbol and the range.
void Range_Message(const char* word, double low, double high) {
  Msg_Text1 = word;
  Msg_Value1 = low;
  Msg_Value2 = high;
  Msg_Show(58);
}

// The widths of a six-face BL box from W1: the opening keeps its rims, or takes half a narrow box.
void Widths_From_W1(Sumi_Size_Rec& s) {
  s.W2 = s.W1 > 220 ? s.W1 - 2 * s.F1 : s.W1 / 2;
  s.F1 = (s.W1 - s.W2) / 2;
  Box_Show(W2, s.W2);
  Box_Show(F1, s.F1);
}

void Lengths_From_L1(Sumi_Size_Rec& s) {
  s.L2 = s.L1 - 2 * s.F2;
  s.F2 = (s.L1 - s.L2) / 2;
  Box_Show(L2, s.L2);
  Box_Show(F2, s.F2);
}

void Rim(int rim, double& f, double whole, double inner) {
  f = (whole - inner) / 2;
  Box_Show(rim, f);
}

// The BL6 ranges after drawing: the first one broken warns and sends the focus to its box.
void BL6_Ranges(const Sumi_Size_Rec& s) {
  if (s.W2 < 20 || s.W2 > s.W1) {
    Range_Message("W2", 20, s.W1);
    Next_Size_Index = Box_Index(W2);
  } else if (s.L2 < 20 || s.L2 > s.L1) {
    Range_Message("L2", 20, s.L1);
    Next_Size_Index = Box_Index(L2);
  } else if (s.H2 < 20) {
    Msg_Value1 = 20;
    Msg_Show(56);
    Next_Size_Index = Box_Index(H2);
  } else if (s.F1 < 0 || s.F1 > s.W1 - s.W2) {
    Range_Message("F1", 0, s.W1 - s.W2);
    Next_Size_Index = Box_Index(F1);
  } else if (s.F2 < 0 || s.F2 > s.L1 - s.L2) {
    Range_Message("F2", 0, s.L1 - s.L2);
    Next_Size_Index = Box_Index(F2);
  }
}

// The six-face box's rims stay at 0 or above: an opening wider or longer than the box, or a rim past what
// the opening leaves of it, gives plates whose outline cannot close. Such a size is refused before it is
// drawn, with the range message of its box, which states the range the box takes (an opening from 20 to
// the box, a rim from 0 to the room beside the opening); the box takes the size it held where that is
// still within the range, else the nearer bound, so that the next Enter takes a size that develops. A box
// narrower or shorter than 20 leaves no opening: its size stays and the focus goes to W1 or L1, the size
// that closed the range. Whether it refused.
bool Rims_Held(Sumi_Size_Rec& s, const Sumi_Size_Rec& held) {
  // The opening and its rim put back within the range: the rim re-centred on the opening put back.
  const auto opening = [&](int sym, double& field, double whole, double was, int whole_sym, int rim,
                           double& rim_field) {
    Range_Message(sym == W2 ? "W2" : "L2", 20, whole);
    field = whole < 20 ? was : Held_Within(was, 20, whole);
    Box_Show(sym, field);
    Rim(rim, rim_field, whole, field);
    Next_Size_Index = Box_Index(whole < 20 ? whole_sym : sym);
  };
  if (Entered(W2) && s.W2 > s.W1) {
    opening(W2, s.W2, s.W1, held.W2, W1, F1, s.F1);
  } else if (Entered(L2) && s.L2 > s.L1) {
    opening(L2, s.L2, s.L1, held.L2, L1, F2, s.F2);
  } else if (Entered(F1) && s.F1 > s.W1 - s.W2) {
    Range_Message("F1", 0, s.W1 - s.W2);
    s.F1 = Held_Within(held.F1, 0, s.W1 - s.W2);
    Box_Show(F1, s.F1);
    Next_Size_Index = Box_Index(F1);
  } else if (Entered(F2) && s.F2 > s.L1 - s.L2) {
    Range_Message("F2", 0, s.L1 - s.L2);
    s.F2 = Held_Within(held.F2, 0, s.L1 - s.L2);
    Box_Show(F2, s.F2);
    Next_Size_Index = Box_Index(F2);
  } else {
    return false;
  }
  return true;
}

}  // namespace

void NumSet_BLBox() {
  Sumi_Size_Rec& s = Sumi_Size;
  const bool six = Shape_Name == "BL6面ﾎﾞｯｸｽ";
  const Sumi_Size_Rec was = s;
  if (First_Pass == vb::Text_True) {
    s.W1 = 400, s.H1 = 500, s.L1 = 1500;
    if (six) {
      s.W2 = 200, s.H2 = 100, s.L2 = 1300, s.F1 = 100, s.F2 = 100;
      s.R1 = ItaToriBL_Kaesi[1];
    } else {
      s.W2 = s.H2 = s.L2 = s.F1 = s.F2 = s.C1 = 0;
      s.R1 = ItaToriBL_Kaesi[0];
    }
  } else if (Entered(W1)) {
    Read(W1, s.W1);
    if (six) Widths_From_W1(s);
  } else if (Entered(H1)) {
    Read(H1, s.H1);
  } else if (Entered(L1)) {
    Read(L1, s.L1);
    if (six) Lengths_From_L1(s);
  } else if (Entered(S1)) {
    Read(S1, s.S1);
  } else if (Entered(W2)) {
    Read(W2, s.W2);
    if (six) Rim(F1, s.F1, s.W1, s.W2);
  } else if (Entered(H2)) {
    Read(H2, s.H2);
  } else if (Entered(L2)) {
    Read(L2, s.L2);
    if (six) Rim(F2, s.F2, s.L1, s.L2);
  } else if (Entered(F1)) {
    Read0(F1, s.F1);
  } else if (Entered(F2)) {
    Read0(F2, s.F2);
  } else if (Entered(C1)) {
    Read0(C1, s.C1);
  } else if (Entered(R1)) {
    Read0(R1, s.R1);
  }
  const bool held = six && Silent_Check == 0 && First_Pass != vb::Text_True && Rims_Held(s, was);
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .F1 = s.F1, .F2 = s.F2, .L1 = s.L1,
                           .L2 = s.L2, .R1 = s.R1, .C1 = s.C1});
  if (Silent_Check != 0 || held) return;
  if (six) {
    BL6_Ranges(s);
  } else if (s.C1 > s.H1 - 10) {
    Msg_Value1 = s.H1 - 10;
    Msg_Show(57);
    Next_Size_Index = Box_Index(C1);
  }
}

namespace {

// The value last drawn comes back into the symbol's box and its remembered size; the focus stays there.
void Put_Back(const Figure_Item& item, int sym, double& field) {
  field = item[sym];
  Box_Show(sym, field);
  Next_Size_Index = Box_Index(sym);
}

// A size refused past its range goes back to the one last drawn where that is within the range, else to
// the nearer bound; a range left with no size (a box narrower than 20 leaves no opening) keeps the one
// drawn and sends the focus to `closer`, the size that closed it.
void Put_Within(const Figure_Item& item, int sym, double& field, double least, double most, int closer) {
  field = least > most ? item[sym] : Held_Within(item[sym], least, most);
  Box_Show(sym, field);
  Next_Size_Index = Box_Index(least > most ? closer : sym);
}

// The least length of a middle piece of the divided box.
constexpr double kLeastMiddle = 100;

// The lengths a new division lays out from L1.
struct Laid_Length {
  int sym;
  double Sumi_Size_Rec::*field;
};
constexpr Laid_Length kLaidLengths[] = {{L1, &Sumi_Size_Rec::L1}, {L2, &Sumi_Size_Rec::L2},
                                        {F2, &Sumi_Size_Rec::F2}, {C1, &Sumi_Size_Rec::C1},
                                        {C2, &Sumi_Size_Rec::C2}};

// The length, its rims and the pieces go back to the values last drawn; the focus stays on `sym`.
void Division_Put_Back(const Figure_Item& item, int sym) {
  Sumi_Size_Rec& s = Sumi_Size;
  for (const Laid_Length& l : kLaidLengths) Put_Back(item, l.sym, s.*l.field);
  s.C3 = item[C3];  // the middle pieces have no box
  s.F4 = s.L1 - s.L2 - s.F2;
  Next_Size_Index = Box_Index(sym);
}

// An end piece reaches 50 past the rim at its end (C1 past F2, C2 past F4). A rim typed wider after the
// pieces left them short, each then refused when typed back: such a piece is laid again as the division
// lays it, and with two pieces the other takes the rest. Where the middle pieces then come out short,
// the rim typed goes back with the pieces it had.
void Pieces_Follow_Rims(const Figure_Item& item, int16_t n, int typed) {
  Sumi_Size_Rec& s = Sumi_Size;
  const double share = vb::Int(s.L1 / n);
  bool moved = false;
  // One end piece short of its rim is laid again; with two pieces the other takes the rest.
  const auto lay = [&](double& piece, double rim, auto piece_box, double& other, auto other_box) {
    if (piece >= rim + 50) return;
    piece = Max_Of(rim + 50, share);
    Box_Show(piece_box, piece);
    if (n == 2) {
      other = s.L1 - piece;
      Box_Show(other_box, other);
    }
    moved = true;
  };
  const bool first_short = s.C1 < s.F2 + 50, second_short = s.C2 < s.F4 + 50;
  lay(s.C1, s.F2, C1, s.C2, C2);
  lay(s.C2, s.F4, C2, s.C1, C1);
  if (!moved) return;
  s.C3 = BL6Bun_Middle(s.L1, s.C1, s.C2, n);
  // Laid at L1 / n, a piece may leave the middle ones short where its least leaves them room: the rim
  // typed back as it stood re-centres F2, and the end piece laid at a share then put the rim back
  // (L1 1500, three pieces, C1 140 and C2 906 beside F2 60: L2 1300 typed back centres F2 at 100 and C1
  // laid at 500 left the middle 94, where its least 150 leaves 444). The pieces moved take their least.
  if (n >= 3 && s.C3 < kLeastMiddle) {
    if (first_short) s.C1 = s.F2 + 50, Box_Show(C1, s.C1);
    if (second_short) s.C2 = s.F4 + 50, Box_Show(C2, s.C2);
    s.C3 = BL6Bun_Middle(s.L1, s.C1, s.C2, n);
  }
  if (n >= 3 && s.C3 < kLeastMiddle) {
    Msg_Show(59);
    Division_Put_Back(item, typed);
  }
}

}  // namespace

void NumSet_BLBox_Bun(Item_Size& sizes) {
  const Figure_Item item(sizes);
  Sumi_Size_Rec& s = Sumi_Size;
  const int16_t n = Bunkatu_Su[0];
  bool piece_entered = false;
  bool rims_moved = false;
  if (First_Pass == vb::Text_True) {
    s.W1 = 300, s.H1 = 500, s.W2 = 100, s.H2 = 100, s.F1 = 100, s.F2 = 100, s.L1 = 1500, s.L2 = 1300;
    s.C1 = s.C2 = s.C3 = 500;
    s.R1 = ItaToriBL_Kaesi[1];
    BL6Bun_PrevCount = 3;
  } else if (Entered(W1)) {
    Read(W1, s.W1);
    Widths_From_W1(s);
  } else if (Entered(H1)) {
    Read(H1, s.H1);
  } else if (Entered(L1)) {
    Read(L1, s.L1);
    Lengths_From_L1(s);
    BL6Bun_C_Calc();
    if (n >= 3 && s.C3 < kLeastMiddle) {
      // Divided again, the middle pieces came out short, and each end piece was then refused when typed
      // back: the length goes back with the pieces it had.
      Msg_Show(59);
      Division_Put_Back(item, L1);
    }
  } else if (Entered(S1)) {
    Read(S1, s.S1);
  } else if (Entered(W2)) {
    Read(W2, s.W2);
    // An opening wider than the box leaves its rims below 0, and the pieces' outlines open.
    if (s.W2 < 20 || s.W2 > s.W1) {
      Range_Message("W2", 20, s.W1);
      Put_Within(item, W2, s.W2, 20, s.W1, W1);
    }
    Rim(F1, s.F1, s.W1, s.W2);
  } else if (Entered(H2)) {
    Read(H2, s.H2);
    if (s.H2 < 20) {
      Check_MsgBox("入力エラー " + Num_Text(20) + " ～ ", vb::vbOKOnly + vb::vbExclamation, "入力ｴﾗｰ");
      Put_Back(item, H2, s.H2);
    }
  } else if (Entered(L2)) {
    Read(L2, s.L2);
    if (s.L2 < 20 || s.L2 > s.L1) {
      Range_Message("L2", 20, s.L1);
      Put_Within(item, L2, s.L2, 20, s.L1, L1);
    } else {
      Rim(F2, s.F2, s.L1, s.L2);
      rims_moved = true;
    }
  } else if (Entered(F1)) {
    Read0(F1, s.F1);
    if (s.F1 < 0 || s.F1 > s.W1 - s.W2) {
      Range_Message("F1", 0, s.W1 - s.W2);
      Put_Within(item, F1, s.F1, 0, s.W1 - s.W2, W2);
    }
  } else if (Entered(F2)) {
    Read0(F2, s.F2);
    if (s.F2 < 0 || s.F2 > s.L1 - s.L2) {
      Range_Message("F2", 0, s.L1 - s.L2);
      Put_Within(item, F2, s.F2, 0, s.L1 - s.L2, L2);
    } else {
      rims_moved = true;
    }
  } else if (Entered(C1) || Entered(C2)) {
    // An end piece reaches 50 past the rim at its end, and leaves the rest of the length its least: the
    // other end piece's where there are two, the middle pieces' least each where there are more.
    const bool first = Entered(C1);
    double& piece = first ? s.C1 : s.C2;
    double& other = first ? s.C2 : s.C1;
    Read(first ? C1 : C2, piece);
    piece_entered = true;
    const double rim = first ? s.F2 : s.L1 - s.L2 - s.F2, other_rim = first ? s.L1 - s.L2 - s.F2 : s.F2;
    const double least = Max_Of(50, rim + 50);
    const double most = n == 2 ? s.L1 - Max_Of(50, other_rim + 50) : s.L1 - other - (n - 2) * kLeastMiddle;
    if (piece < least || piece > most) {
      Range_Message(first ? "C1" : "C2", least, most);
      Put_Within(item, first ? C1 : C2, piece, least, most, L1);
    }
    if (n == 2) {
      other = s.L1 - piece;
      Box_Show(first ? C2 : C1, other);
    }
  } else if (Entered(R1)) {
    Read0(R1, s.R1);
  }
  s.F3 = s.W1 - s.W2 - s.F1;
  s.F4 = s.L1 - s.L2 - s.F2;
  if (rims_moved && n == BL6Bun_PrevCount) Pieces_Follow_Rims(item, n, Entered(L2) ? L2 : F2);
  if (n != BL6Bun_PrevCount) {
    BL6Bun_C_Calc();
  } else if (piece_entered) {
    s.C3 = BL6Bun_Middle(s.L1, s.C1, s.C2, n);
    if (n >= 3 && s.C3 < kLeastMiddle) {
      // A piece that leaves the middle ones short is put back, as a piece out of its range is: kept, the
      // other end piece was refused when typed back beside it.
      Msg_Show(59);
      Put_Back(item, Entered(C1) ? C1 : C2, Entered(C1) ? s.C1 : s.C2);
      s.C3 = BL6Bun_Middle(s.L1, s.C1, s.C2, n);
    }
  }
  BL6Bun_PrevCount = n;
  Sumi_Size_Set(sizes);
  Call_Figure(Shape_Name, {.W1 = s.W1, .H1 = s.H1, .W2 = s.W2, .H2 = s.H2, .F1 = s.F1, .F2 = s.F2, .L1 = s.L1,
                           .L2 = s.L2, .R1 = s.R1, .C1 = s.C1, .C2 = s.C2, .C3 = s.C3});
}

void Register_BL_Box_Checks() {
  Register_Check("NumSet_BLBox", NumSet_BLBox);
  Register_Check("NumSet_BLBox_Bun", NumSet_BLBox_Bun);
  Register_Check("NumSet_BLBox_Kaikou", NumSet_BLBox_Kaikou);
}

}  // namespace mrx6
