/*
 * Draws the outline of a straight run and, once the entry is confirmed, cuts it into pieces. Sizes
 * come from the print array or the form's boxes and pass through Width_From_W1 and then
 * Length_From_F1 into D, from which Byouga_Blk_Choku draws. D outlives a drawing, so a width or
 * length that is not reread keeps its earlier value. Divide_And_Number takes the piece count and
 * short lengths from the block division's globals and places joints, numbers and labels from left
 * to right.
 */
#include "mrx6/figures/block/block_straight_figure.h"

#include <algorithm>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/block/block_division.h"
#include "mrx6/figures/block/block_elbow_figure.h"
#include "mrx6/figures/block/block_s_figure.h"
#include "mrx6/figures/division_marks.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/sketch/block_sketch.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// A wide duct is drawn 600 wide; the drawn length is at most seven times that.
constexpr double Reference_Width = 600;
constexpr double Longest_Drawn = 4200;
constexpr float Straight_Base_Size = 3000;

// What the sketch keeps from one drawing to the next.
struct Straight_Drawing {
  double width = 600, length = 3000, factor = 0, f1 = 0;
};
Straight_Drawing D;

int16_t Box_Of(int symbol) { return Size_Map[static_cast<std::size_t>(symbol)]; }
const vb::TextBox& Straight_Box(int symbol) { return Input_Blk_K_F->Size[Box_Of(symbol)]; }

// W1 of 800 gives width 600 and factor 600 / 800 = 0.75; W1 of 500 keeps width 500 and factor 1.
// An empty or zero W1 takes the second branch, so there is no division by zero.
void Width_From_W1() {
  if (Blk_W1 >= Reference_Width) {
    D.width = Reference_Width;
    D.factor = Reference_Width / Blk_W1;
  } else {
    D.width = Blk_W1;
    D.factor = 1;
  }
}
// Uses D.factor, so a new W1 must go through Width_From_W1 first.
void Length_From_F1() { D.length = std::min(D.factor * D.f1, Longest_Drawn); }

void Divide_And_Number() {
  Input_Blk_K_F_Form& f = *Input_Blk_K_F;
  const double w = D.width;
  double cursor = 0, y = 0;
  Blk_Seg_Length[0] = static_cast<float>(D.f1);
  Blk_Divide_Run(0, Blk_Seg_Length[0]);
  Blk_Straight_Split();
  // The drawn pieces must fill the drawn run, so a shortened run needs its own scale: W1 800 and
  // F1 10000 give 0.75 · 10000 = 7500, over 4200, hence 4200 / 10000 = 0.42, and an 1820 piece is
  // drawn about 764 long.
  const double scale = D.factor * D.f1 <= Longest_Drawn || D.f1 <= 0 ? D.factor : Longest_Drawn / D.f1;
  Blk_Drawn_L[0] = static_cast<float>(scale * Blk_ChokuSize);
  Blk_Drawn_L[1] = static_cast<float>(scale * Blk_Short_L[0]);
  Blk_Drawn_L[2] = static_cast<float>(scale * Blk_Short_L[1]);
  // A rest under a millimetre is no piece of its own.
  const bool first_short = Blk_Short_L[0] >= 1, second_short = Blk_Short_L[1] >= 1;
  int16_t marked = Blk_Seg_Count[0];
  // Marks stand at joints between pieces. Without a short piece the last standard piece ends where
  // the run ends, so it gets no mark and is numbered in the else branch below.
  if (!first_short && marked > 0) --marked;
  for (int16_t i = 0; i < marked; ++i) {
    Bunkatu_Mark_Erubo(cursor + Blk_Drawn_L[0], 0, 0, 90, w, Bunkatu_Kouhou[0]);
    double at = cursor + Blk_Drawn_L[0] / 2;
    Blk_Number_Place(at, y, "下", Blk_Number_Count);
    cursor += Blk_Drawn_L[0];
  }
  if (first_short) {
    double at = cursor + Blk_Drawn_L[1] / 2;
    Blk_Number_Place(at, y, "下", Blk_Number_Count);
    if (second_short) Bunkatu_Mark_Erubo(cursor + Blk_Drawn_L[1], 0, 0, 90, w, Bunkatu_Kouhou[0]);
    cursor += Blk_Drawn_L[1];
    f.F_Tankan[0].Visible = true;
    f.LB_Tan_L[0].Caption = vb::CStr(Blk_Short_L[0]);
    // Read after Blk_Number_Place has counted this piece: two standard pieces and one rest show 3.
    f.LB_TanNbr[1].Caption = vb::CStr(Blk_Number_Count);
  } else if (Blk_Seg_Count[0] > 0) {
    double at = cursor + Blk_Drawn_L[0] / 2;
    Blk_Number_Place(at, y, "下", Blk_Number_Count);
  }
  if (second_short) {
    double at = cursor + Blk_Drawn_L[2] / 2;
    Blk_Number_Place(at, y, "下", Blk_Number_Count);
    f.F_Tankan[2].Visible = true;
    f.LB_Tan_L[2].Caption = vb::CStr(Blk_Short_L[1]);
    f.LB_TanNbr[2].Caption = vb::CStr(Blk_Number_Count);
  }
  Blk_Piece_Make();
}

}  // namespace

void Byouga_Blk_Choku() {
  // The first pass restores the default outline but carries factor and f1 over.
  if (First_Pass == "True") D = Straight_Drawing{600, 3000, D.factor, D.f1};
  if (Print_Mode == "True") {
    Blk_W1 = Print_Size[0];
    Blk_H1 = Print_Size[1];
    D.f1 = Print_Size[8];
    D.width = 600;
    D.length = 3000;
    // Makes the division at the end run for a printed sheet too.
    Blk_Entry_Done = -1;
    Width_From_W1();
    Length_From_F1();
  } else {
    const vb::TextBox& w1 = Straight_Box(Sym::W1);
    // W1 is reread only while its own box is the current one; otherwise the earlier width and
    // factor stand.
    if (!w1.Text.get().empty() && Size_Index == Box_Of(Sym::W1)) {
      Blk_W1 = vb::Val(w1.Text.get());
      Width_From_W1();
    }
    Blk_H1 = vb::Val(Straight_Box(Sym::H1).Text.get());
    const vb::TextBox& f1 = Straight_Box(Sym::F1);
    if (!f1.Text.get().empty()) {
      D.f1 = vb::Val(f1.Text.get());
      Length_From_F1();
    }
  }
  Scale_BaseSize = Straight_Base_Size;
  const double w = D.width, l = D.length;
  Pic_DimLine(Box_Of(Sym::W1), 1, 0, 0, 0, w, 0, 180, 100);
  Pic_DimLine(Box_Of(Sym::F1), 0, -20, w, l + 20, w, 99, 90, 100);
  Pic_Line(0, 0, l, 0, 2);
  Pic_Line(0, w, l, w, 2);
  Setuzoku_Call_Blk(0, 0, 90, w, 1);
  Setuzoku_Call_Blk(l, w, 270, w, 2);
  MaxSize_List = {};
  // Only the cross-section counts here, not the length F1.
  MaxSize_List[0] = std::max(Blk_W1, Blk_H1);
  if (Blk_Entry_Done == -1) Divide_And_Number();
}

void Register_Block_Figures() {
  Register_Blk_Figure("角ﾌﾞﾛｯｸ_直管", Byouga_Blk_Choku);
  Register_Blk_Figure("角ﾌﾞﾛｯｸ_S管", Byouga_Blk_SKan);
  Register_Blk_Figure("角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ1", Byouga_Blk_Erubo1);
  Register_Blk_Figure("角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ2", Byouga_Blk_Erubo2);
  Register_Blk_Figure("角ﾌﾞﾛｯｸ_ｴﾙﾎﾞ3", Byouga_Blk_Erubo3);
}

// Unlike the first pass, this also clears factor and f1.
void Reset_Block_Straight_State() { D = {}; }

}  // namespace mrx6
