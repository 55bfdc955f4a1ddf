// The BL boxes (whole and divided) and the flat plates.
#include <string>

#include "mrx6/checks/check_boxes.h"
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

// The piece count the divided box's last pass worked with. NumSet_BLBox_Bun compares it with
// Bunkatu_Su[0] to tell a changed division, which needs its pieces worked out afresh, from a pass
// that only changed a size.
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
  // W1 500 beside F1 100 gives W2 300 and leaves F1 at 100; W1 200 takes the half, so W2 is 100
  // and F1 comes out at 50. F1 has to be worked out after W2, since the half changes it.
  s.W2 = s.W1 > 220 ? s.W1 - 2 * s.F1 : s.W1 / 2;
  s.F1 = (s.W1 - s.W2) / 2;
  Box_Show(W2, s.W2);
  Box_Show(F1, s.F1);
}

void Lengths_From_L1(Sumi_Size_Rec& s) {
  // The rims are kept at every length, with no narrow case as the widths have: L1 1800 beside F2
  // 100 gives L2 1600, and F2 comes back as 100.
  s.L2 = s.L1 - 2 * s.F2;
  s.F2 = (s.L1 - s.L2) / 2;
  Box_Show(L2, s.L2);
  Box_Show(F2, s.F2);
}

void Rim(int rim, double& f, double whole, double inner) {
  // Centres the opening: 400 around 240 gives a rim of 80. A rim typed off centre earlier is
  // overwritten.
  f = (whole - inner) / 2;
  Box_Show(rim, f);
}

// The BL6 ranges after drawing: the first one broken warns and sends the focus to its box.
void BL6_Ranges(const Sumi_Size_Rec& s) {
  if (s.W2 < 20 || s.W2 > s.W1 + 20) {
    // The message names W1 - 40 as the top of the range, while the test lets W2 reach W1 + 20.
    Range_Message("W2", 20, s.W1 - 40);
    Next_Size_Index = Box_Index(W2);
  } else if (s.L2 < 20 || s.L2 > s.L1 + 20) {
    Range_Message("L2", 20, s.L1);
    Next_Size_Index = Box_Index(L2);
  } else if (s.H2 < 20) {
    Msg_Value1 = 20;
    Msg_Show(56);
    Next_Size_Index = Box_Index(H2);
  } else if (s.F1 < 0 || s.F1 > s.W1 - s.W2) {
    // The rim's limit is all the room beside the opening, at which the opposite rim is 0: W1 400
    // and W2 200 let F1 reach 200. W2 and L2 are tested earlier in the chain because these limits
    // are worked out from them.
    Range_Message("F1", 0, s.W1 - s.W2);
    Next_Size_Index = Box_Index(F1);
  } else if (s.F2 < 0 || s.F2 > s.L1 - s.L2) {
    Range_Message("F2", 0, s.L1 - s.L2);
    Next_Size_Index = Box_Index(F2);
  }
}

}  // namespace

// One pass of the whole box: the first pass lays the starting sizes, a later one reads the one box
// entered and moves the sizes that depend on it. The figure is drawn before the ranges are tested,
// so a size out of range is drawn and then warned about.
void NumSet_BLBox() {
  Sumi_Size_Rec& s = Sumi_Size;
  const bool six = Shape_Name == "BL6面ﾎﾞｯｸｽ";
  if (First_Pass == vb::Text_True) {
    s.W1 = 400, s.H1 = 500, s.L1 = 1500;
    if (six) {
      s.W2 = 200, s.H2 = 100, s.L2 = 1300, s.F1 = 100, s.F2 = 100;
      s.R1 = ItaToriBL_Kaesi[1];
    } else {
      // The figure call below hands over these sizes for both shapes, so they are zeroed here;
      // Sumi_Size is shared, and values left by another shape would otherwise go along.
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
  Call_Figure(Shape_Name, {s.W1, s.L1, s.H1, s.W2, s.L2, s.H2, s.F1, s.F2, s.C1, s.R1});
  // A silent pass still draws, but shows no range message and leaves the focus alone.
  if (Silent_Check != 0) return;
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
void Put_Back(int sym, double& field) {
  // The field refers into Sumi_Size, so the refused value just read is overwritten, and the rims,
  // the pieces and the figure further down work from the restored one.
  field = Input_Size[static_cast<std::size_t>(sym)];
  Box_Show(sym, field);
  Next_Size_Index = Box_Index(sym);
}

}  // namespace

// One pass of the divided box. Unlike the whole box it tests a size as it is read, before drawing.
// After that come the opposite rims, then the pieces, then the figure, each step using what the
// one before it settled.
void NumSet_BLBox_Bun() {
  Sumi_Size_Rec& s = Sumi_Size;
  const int16_t n = Bunkatu_Su[0];
  bool piece_entered = false;
  if (First_Pass == vb::Text_True) {
    s.W1 = 300, s.H1 = 500, s.W2 = 100, s.H2 = 100, s.F1 = 100, s.F2 = 100, s.L1 = 1500, s.L2 = 1300;
    s.C1 = s.C2 = s.C3 = 500;
    s.R1 = ItaToriBL_Kaesi[1];
    // Three matches the pieces of 500 laid over L1 1500. With any other count chosen, the
    // comparison below differs and BL6Bun_C_Calc runs in this same pass.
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
  } else if (Entered(S1)) {
    Read(S1, s.S1);
  } else if (Entered(W2)) {
    Read(W2, s.W2);
    if (s.W2 < 20 || s.W2 > s.W1 + 20) {
      Range_Message("W2", 20, s.W1 - 40);
      Put_Back(W2, s.W2);
    } else {
      // Only an accepted opening re-centres the rim; after a refusal F1 still belongs to the W2
      // put back.
      Rim(F1, s.F1, s.W1, s.W2);
    }
  } else if (Entered(H2)) {
    Read(H2, s.H2);
    if (s.H2 < 20) {
      Check_MsgBox("入力エラー " + Num_Text(20) + " ～ ", vb::vbOKOnly + vb::vbExclamation, "入力ｴﾗｰ");
      Put_Back(H2, s.H2);
    }
  } else if (Entered(L2)) {
    Read(L2, s.L2);
    if (s.L2 < 20 || s.L2 > s.L1 + 20) {
      Range_Message("L2", 20, s.L1);
      Put_Back(L2, s.L2);
    } else {
      Rim(F2, s.F2, s.L1, s.L2);
    }
  } else if (Entered(F1)) {
    Read0(F1, s.F1);
    if (s.F1 < 0 || s.F1 > s.W1 - s.W2) {
      Range_Message("F1", 0, s.W1 - s.W2);
      Put_Back(F1, s.F1);
    }
  } else if (Entered(F2)) {
    Read0(F2, s.F2);
    if (s.F2 < 0 || s.F2 > s.L1 - s.L2) {
      Range_Message("F2", 0, s.L1 - s.L2);
      Put_Back(F2, s.F2);
    }
  } else if (Entered(C1)) {
    Read(C1, s.C1);
    piece_entered = true;
    if (s.C1 < 50 || s.C1 <= s.F2 + 50) {
      Range_Message("C1", s.F2 + 50, s.L1 - s.L2);
      Put_Back(C1, s.C1);
    } else if (n == 2) {
      // Two pieces have no middle one, so the other end takes the rest: L1 1500 with C1 600 gives
      // C2 900.
      s.C2 = s.L1 - s.C1;
      Box_Show(C2, s.C2);
    }
  } else if (Entered(C2)) {
    Read(C2, s.C2);
    piece_entered = true;
    // The rim at C2's end is what L1 leaves after the opening and F2: 1500 - 1300 - 100 is 100,
    // which makes this 150.
    const double least = s.L1 - s.L2 - s.F2 + 50;
    if (s.C2 < 50 || s.C2 <= least) {
      Range_Message("C2", least, s.L1 - s.L2);
      Put_Back(C2, s.C2);
    } else if (n == 2) {
      s.C1 = s.L1 - s.C2;
      Box_Show(C1, s.C1);
    }
  } else if (Entered(R1)) {
    Read0(R1, s.R1);
  }
  // The opposite rims take what is left, so an opening off centre still adds up: W1 300, W2 100
  // and F1 60 give F3 140. Worked out after the whole chain, they follow whichever size changed.
  s.F3 = s.W1 - s.W2 - s.F1;
  s.F4 = s.L1 - s.L2 - s.F2;
  // A changed count comes before a typed piece, as the end pieces were laid for another division.
  if (n != BL6Bun_PrevCount) {
    BL6Bun_C_Calc();
  } else if (piece_entered) {
    s.C3 = BL6Bun_Middle(s.L1, s.C1, s.C2, n);
    // With two pieces there is no middle one to test. With three, L1 1500, C1 500 and C2 906 leave
    // 94, which warns.
    if (n >= 3 && s.C3 < 100) Msg_Show(59);
  }
  // Stored only after the comparison above; set earlier, a changed count would never be noticed.
  BL6Bun_PrevCount = n;
  // Has to come before the figure call, which is given no sizes of its own.
  Sumi_Size_Set();
  Call_Figure(Shape_Name, {});
}

namespace {

// The corners of 切板_角角 keep a gap of 10 between neighbours; 切板_角直 and 切板_角R none.
double Corner_Gap() { return Shape_Name == "切板_角角" ? 10 : 0; }

// Chooses how corners pair up: a round corner is one value, C1 to C4, touching two sides, while
// the other plates use two values a corner, C1 to C7 and R8, each lying along one side.
bool Round_Corners() { return Shape_Name == "切板_角R"; }

// The largest value the corner `sym` may take with the other corners of its sides as they stand.
double Corner_Bound(int sym) {
  const Sumi_Size_Rec& s = Sumi_Size;
  const double k = Corner_Gap();
  const bool r = Round_Corners();
  switch (sym) {
    case C1:
      // While C2's box is empty, Read_Corner copies C1 to the other corners, so two equal corners
      // must fit the shorter side: 600 by 400 allows 200, or 190 with the gap of 10.
      if (Box_Empty(C2)) return Min_Of(s.W1, s.H1) / 2 - k;
      return (r ? Min_Of(s.W1 - s.C2, s.H1 - s.C4) : s.H1 - s.R8) - k;
    // Round, C2 shares W1 with C1 and H1 with C3, and the tighter side decides. Otherwise it
    // shares only W1 with C3: W1 600 and C3 20 allow 580, or 570 with the gap.
    case C2: return (r ? Min_Of(s.W1 - s.C1, s.H1 - s.C3) : s.W1 - s.C3) - k;
    case C3: return (r ? Min_Of(s.W1 - s.C4, s.H1 - s.C2) : s.W1 - s.C2) - k;
    case C4: return (r ? Min_Of(s.W1 - s.C3, s.H1 - s.C1) : s.H1 - s.C5) - k;
    case C5: return s.H1 - s.C4 - k;
    case C6: return s.W1 - s.C7 - k;
    case C7: return s.W1 - s.C6 - k;
    default: return s.H1 - s.C1 - k;  // R8
  }
}

double& Corner_Field(int sym) {
  Sumi_Size_Rec& s = Sumi_Size;
  switch (sym) {
    case C1: return s.C1;
    case C2: return s.C2;
    case C3: return s.C3;
    case C4: return s.C4;
    case C5: return s.C5;
    case C6: return s.C6;
    case C7: return s.C7;
    default: return s.R8;
  }
}

void Read_Corner(int sym) {
  double& x = Corner_Field(sym);
  // 切板_丸 starts with W1 at 0, and a bound worked out from its sides would mean nothing, so its C1
  // is read without one.
  if (sym == C1 && Shape_Name == "切板_丸") {
    Read(C1, x);
    return;
  }
  const double bound = Corner_Bound(sym);
  // A value equal to the bound is accepted. A larger one leaves before the read and the fill, so
  // it is not copied to the other corners.
  if (Box_Value(sym) > bound) {
    Sumi_Size_Error(Box_Index(sym), bound, 2);
    return;
  }
  Read0(sym, x);
  // The first corner entered fills the rest.
  if (sym == C1 && Box_Empty(C2)) {
    // Round corners stop at C4, the others run on to R8. The loop breaks after writing, so the
    // last corner is filled too.
    const int last = Round_Corners() ? C4 : R8;
    for (int c : {C2, C3, C4, C5, C6, C7, R8}) {
      Corner_Field(c) = x;
      Box_Show(c, x);
      if (c == last) break;
    }
  }
}

}  // namespace

// One pass of the flat plates, which share this check and differ by shape name in their starting
// sizes and in what the figure is given. 切板_丸 is drawn from R1 alone.
void NumSet_KiriIta() {
  Sumi_Size_Rec& s = Sumi_Size;
  const std::string& shape = Shape_Name;
  if (First_Pass == vb::Text_True) {
    if (shape == "閉止板共板") {
      s.W1 = 600, s.H1 = 600, s.C1 = 20, s.C2 = 20, s.R1 = 0;
    } else if (shape == "閉止板FG" || shape == "切板_角") {
      s.W1 = 600, s.H1 = 600, s.C1 = 0, s.C2 = 0, s.R1 = 0;
    } else if (shape == "切板_丸") {
      s.W1 = 0, s.L1 = 0, s.C1 = 0, s.C2 = 0, s.R1 = 600;
    } else if (shape == "切板_角角" || shape == "切板_角直") {
      s.W1 = 600, s.H1 = 600;
      s.C1 = s.C2 = s.C3 = s.C4 = s.C5 = s.C6 = s.C7 = s.R8 = 20;
    } else if (shape == "切板_角R") {
      s.W1 = 600, s.H1 = 600;
      s.C1 = s.C2 = s.C3 = s.C4 = 20;
    }
  } else if (Entered(W1)) {
    Read(W1, s.W1);
  } else if (Entered(H1)) {
    Read(H1, s.H1);
  } else if (Entered(R1)) {
    Read(R1, s.R1);
  } else {
    // Stops at the first corner entered, so a pass reads one corner, though C1 may fill the
    // others.
    for (int c : {C1, C2, C3, C4, C5, C6, C7, R8}) {
      if (Entered(c)) {
        Read_Corner(c);
        break;
      }
    }
  }
  if (shape == "閉止板共板") {
    Call_Figure(shape, {s.W1, s.H1, s.C1, s.C2});
  } else if (shape == "閉止板FG" || shape == "切板_角") {
    Call_Figure(shape, {s.W1, s.H1});
  } else if (shape == "切板_丸") {
    Call_Figure(shape, {s.R1});
  } else {
    // The corner plates have more sizes than the short lists above carry, so they are set through
    // Sumi_Size_Set before a call with an empty list.
    Sumi_Size_Set();
    Call_Figure(shape, {});
  }
}

// With 0 stored, the next divided pass that is not a first pass finds its count changed and works
// the pieces out again.
void Reset_Satellite_Checks_State() { BL6Bun_PrevCount = 0; }

}  // namespace mrx6
