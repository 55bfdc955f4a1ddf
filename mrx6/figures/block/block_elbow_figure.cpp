/*
 * Draws the three elbow blocks with one routine that branches on the kind. Sizes start from the
 * kind's defaults on a first pass, are then taken from the stored print values or from the form's
 * boxes, and land in the shared Blk_ values and in leg lengths kept here between calls. The scale
 * base is set from them before anything is drawn. Once the entry is marked done, the straight runs
 * are divided before the marks and numbers, which are placed from the resulting counts and rests.
 * On the form, the entered box is checked last, after the drawing.
 */
#include "mrx6/figures/block/block_elbow_figure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/block/block_division.h"
#include "mrx6/figures/division_marks.h"
#include "mrx6/forms/input_blk_k_f.h"
#include "mrx6/shell/spec_apply.h"
#include "mrx6/sketch/block_sketch.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace {

// The value minus one is the row in Kind_Defaults, so the two must keep the same order.
enum class Elbow_Kind { L = 1, Z = 2, U = 3 };

// The leg lengths of the elbow block; W1, H1 and R1 are the block values.
double Elb_F1 = 0, Elb_F2 = 0, Elb_F3 = 0;

// Size_Map turns a size symbol into the index of its box on the form. The index changes with the
// shape, so boxes are compared with Size_Index through this lookup and not by fixed numbers.
int16_t Elb_Box_Of(int symbol) { return Size_Map[static_cast<std::size_t>(symbol)]; }
vb::TextBox& Elb_Box(int symbol) { return Input_Blk_K_F->Size[Elb_Box_Of(symbol)]; }
// A blank box reads as 0 here, so code that gives a blank its own meaning has to ask Elb_Empty
// first.
double Elb_Value(int symbol) { return vb::Val(Elb_Box(symbol).Text.get()); }
bool Elb_Empty(int symbol) { return Elb_Box(symbol).Text.get().empty(); }

// Leg lengths for the first drawing of a kind. The L has no third run, so its F3 stays 0.
struct Defaults {
  double F1, F2, F3;
};
constexpr Defaults Kind_Defaults[] = {{1500, 1500, 0}, {2400, 300, 300}, {2400, 300, 300}};

// Moves the boxes into the block values. W1 and R1 change only when their own box was the one
// entered; H1 and the legs are read on each call. A blank leg keeps its earlier value for F1 and
// F2 of the L and for F1 of the U; the other blank legs are worked out from R1 and W1, so those
// two must be settled first.
void Read_Sizes(Elbow_Kind kind) {
  if (Size_Index == Elb_Box_Of(Sym::W1) && !Elb_Empty(Sym::W1)) {
    Blk_W1 = Elb_Value(Sym::W1);
    // A new width replaces the radius, even one typed earlier: W1 1000 with R_Min 300 gives 500,
    // and the R1 box is rewritten to match.
    Blk_R1 = std::max(Blk_W1 / 2, R_Min);
    Elb_Box(Sym::R1).Text = vb::CStr(Blk_R1);
  }
  if (Size_Index == Elb_Box_Of(Sym::R1)) Blk_R1 = Elb_Value(Sym::R1);
  Blk_H1 = Elb_Value(Sym::H1);
  const double W1 = Blk_W1, R1 = Blk_R1;
  // A blank F1 of the Z gets room for both elbows plus 500 of straight: R1 300 and W1 600 give 600
  // + 600 + 500 = 1700.
  if (!Elb_Empty(Sym::F1))
    Elb_F1 = Elb_Value(Sym::F1);
  else if (kind == Elbow_Kind::Z)
    Elb_F1 = 2 * R1 + W1 + 500;
  if (!Elb_Empty(Sym::F2))
    Elb_F2 = Elb_Value(Sym::F2);
  else if (kind != Elbow_Kind::L)
    Elb_F2 = R1;
  // The L leaves Elb_F3 as it was, so nothing may rely on it for that kind.
  if (kind != Elbow_Kind::L) Elb_F3 = Elb_Empty(Sym::F3) ? R1 : Elb_Value(Sym::F3);
}

// The box just entered against the least leg its elbows need.
void Check_Entered(Elbow_Kind kind) {
  const double W1 = Blk_W1, R1 = Blk_R1;
  struct Rule {
    int symbol;
    double value, least;
    const char* text;
  };
  // The least F1 is where the straight between the elbows shrinks to zero. In the Z the first
  // elbow ends at x = W1 + R1 and the second begins at F1 - R1, hence 2·R1 + W1; in the U the
  // second begins at F1 + W1 - R1, hence 2·R1. The L has a single elbow to clear.
  const double f1_least = kind == Elbow_Kind::L ? R1 : kind == Elbow_Kind::Z ? 2 * R1 + W1 : 2 * R1;
  const Rule rules[] = {{Sym::F1, Elb_F1, f1_least, "F1入力エラー！"},
                        {Sym::F2, Elb_F2, R1, "F2入力エラー！"},
                        {Sym::F3, Elb_F3, R1, "F3入力エラー！"}};
  for (const Rule& r : rules) {
    if (kind == Elbow_Kind::L && r.symbol == Sym::F3) continue;
    // A leg exactly at its least passes, and a short leg in a box other than the entered one is
    // not reported.
    if (Size_Index != Elb_Box_Of(r.symbol) || r.value >= r.least) continue;
    vb::MsgBox(std::string(r.text) + vb::CStr(r.least) + " 以上", vb::vbExclamation + vb::vbOKOnly, "お知らせ");
    // Only the box text is corrected. The leg variable keeps the entered value until Read_Sizes
    // runs again.
    Elb_Box(r.symbol).Text = vb::CStr(r.least);
    Next_Size_Index = Elb_Box_Of(r.symbol);
    Size_Check_Error = -1;
  }
}

void Mark(double x, double y, double angle) { Bunkatu_Mark_Erubo(x, y, 0, angle, Blk_W1, Bunkatu_Kouhou[0]); }
// Placing a number also advances Blk_Number_Count, so the order of these calls is the numbering
// itself.
void Number(double x, double y, const char* position) { Blk_Number_Place(x, y, position, Blk_Number_Count); }

// Run k's short piece: its frame (run 0 in frame 1, run 1 in frame 0, run 2 in frame 2) with its length.
void Short_Frame(int16_t k) {
  static constexpr int16_t frame_of_run[] = {1, 0, 2};
  const int16_t fr = frame_of_run[k];
  Input_Blk_K_F->F_Tankan[fr].Visible = true;
  Input_Blk_K_F->LB_Tan_L[fr].Caption = vb::CStr(Blk_Short_L[static_cast<std::size_t>(k)]);
}
// Shows the current count, so it must come straight after the Number call for the same short
// piece. The label is indexed by run, unlike the frame in Short_Frame.
void Short_Number(int16_t k) { Input_Blk_K_F->LB_TanNbr[k].Caption = vb::CStr(Blk_Number_Count); }

void Byouga_Blk_Erubo(Elbow_Kind kind) {
  const bool printing = Print_Mode == "True";
  if (First_Pass == "True") {
    // On the form Read_Sizes runs after this, so filled boxes win over the defaults.
    const Defaults& d = Kind_Defaults[static_cast<int>(kind) - 1];
    Blk_W1 = 600;
    Blk_H1 = 500;
    Elb_F1 = d.F1;
    Elb_F2 = d.F2;
    Elb_F3 = d.F3;
    Blk_R1 = 300;
  }
  if (printing) {
    Blk_W1 = Print_Size[0];
    Blk_H1 = Print_Size[1];
    Elb_F1 = Print_Size[8];
    Elb_F2 = Print_Size[9];
    if (kind != Elbow_Kind::L) Elb_F3 = Print_Size[10];
    Blk_R1 = Print_Size[16];
    // A report has no confirming step; setting the flag here makes the division below run.
    Blk_Entry_Done = -1;
  } else {
    Read_Sizes(kind);
  }
  const double W1 = Blk_W1, R1 = Blk_R1, R2 = R1 + W1, F1 = Elb_F1, F2 = Elb_F2, F3 = Elb_F3;
  // The U's legs are level at the top, so the shorter one starts higher. At most one of a1 and a2
  // is above zero, and c is the longer leg: F2 1000 and F3 600 give a1 0, a2 400, c 1000.
  const double a1 = kind == Elbow_Kind::U && F3 > F2 ? F3 - F2 : 0;
  const double a2 = kind == Elbow_Kind::U && F2 >= F3 ? F2 - F3 : 0;
  const double c = a1 + F2;

  // Overall width e1 and height e2. F1 counts one leg width less than the full width for the L and
  // Z, but is the clear gap between the legs of the U, which therefore adds W1 twice.
  float e1 = 0, e2 = 0;
  switch (kind) {
    case Elbow_Kind::L: e1 = static_cast<float>(F1 + W1), e2 = static_cast<float>(F2 + W1); break;
    case Elbow_Kind::Z: e1 = static_cast<float>(F1 + W1), e2 = static_cast<float>(F2 + F3 + W1); break;
    case Elbow_Kind::U: e1 = static_cast<float>(F1 + 2 * W1), e2 = static_cast<float>(c + W1); break;
  }
  // The 0 in the list turns negative extents into 0, which the return below catches before
  // anything is drawn, divided or checked.
  Scale_BaseSize = std::max({0.0f, e1, e2});
  if (kind == Elbow_Kind::U) Blk_Scale_Axis = e1 > e2 ? "縮尺_横" : "縮尺_縦";
  // Sizes with no extent give no scale: nothing to draw.
  if (Scale_BaseSize <= 0) return;

  Pic_DimLine(Elb_Box_Of(Sym::W1), 1, 0, 0, W1, 0, 0, 270, 100);
  Pic_DimLine(Elb_Box_Of(Sym::F1), 0, W1, 0, F1 + W1, 0, 99, 270, 100);
  if (kind == Elbow_Kind::U) {
    Pic_DimLine(Elb_Box_Of(Sym::F2), 0, 0, a1 - 20, 0, a1 + F2, 99, 180, 100);
    Pic_DimLine(Elb_Box_Of(Sym::F3), 0, F1 + 2 * W1, a2 - 20, F1 + 2 * W1, a2 + F3, 99, 0, 100);
  } else {
    Pic_DimLine(Elb_Box_Of(Sym::F2), 0, F1 + W1, -20, F1 + W1, F2, 99, 0, 100);
    if (kind == Elbow_Kind::Z) Pic_DimLine(Elb_Box_Of(Sym::F3), 0, F1 + W1, F2 + W1, F1 + W1, F2 + W1 + F3 + 20, 99, 0, 100);
  }
  // Height of the first elbow's centre. The R1 box sits at the middle of the inner arc, 45° round
  // from that centre.
  const double y1 = kind == Elbow_Kind::U ? c - R1 : F2 - R1;
  Pic_SizeBox(Elb_Box_Of(Sym::R1), W1 + R1 - R1 * Cos_Deg(45), y1 + R1 * Sin_Deg(45), "下右");
  if (kind == Elbow_Kind::Z) Pic_TextCenter(F1 - 200, F2 + W1 + F3 - 100, "R1");
  if (kind == Elbow_Kind::U) Pic_TextCenter(F1 + W1 - 200, a2 + 100, "R1");

  // Inner and outer arc share one centre, which keeps the width W1 through the bend. Angles are in
  // degrees with y upward, so 90 to 180 is the upper left quarter.
  const auto elbow = [&](double cx, double cy, double from, double to) {
    Pic_Circle(cx, cy, R1, from, to, 1, 2);
    Pic_Circle(cx, cy, R2, from, to, 1, 2);
  };
  switch (kind) {
    case Elbow_Kind::L:
      Pic_Line(0, 0, 0, F2 - R1, 2);
      Pic_Line(W1, 0, W1, F2 - R1, 2);
      elbow(W1 + R1, F2 - R1, 90, 180);
      Pic_Line(W1 + R1, F2, F1 + W1, F2, 2);
      Pic_Line(W1 + R1, F2 + W1, F1 + W1, F2 + W1, 2);
      Setuzoku_Call_Blk(W1, 0, 180, W1, 1);
      Setuzoku_Call_Blk(F1 + W1, F2 + W1, 270, W1, 2);
      break;
    case Elbow_Kind::Z:
      Pic_Line(0, 0, 0, F2 - R1, 2);
      Pic_Line(W1, 0, W1, F2 - R1, 2);
      elbow(W1 + R1, F2 - R1, 90, 180);
      Pic_Line(W1 + R1, F2, F1 - R1, F2, 2);
      Pic_Line(W1 + R1, F2 + W1, F1 - R1, F2 + W1, 2);
      // The second elbow turns the other way, so its centre lies above the middle leg and not
      // below it.
      elbow(F1 - R1, F2 + W1 + R1, 270, 360);
      Pic_Line(F1, F2 + W1 + R1, F1, F2 + W1 + F3, 2);
      Pic_Line(F1 + W1, F2 + W1 + R1, F1 + W1, F2 + W1 + F3, 2);
      Setuzoku_Call_Blk(W1, 0, 180, W1, 1);
      Setuzoku_Call_Blk(F1, F2 + W1 + F3, 0, W1, 2);
      break;
    case Elbow_Kind::U:
      Pic_Line(0, a1, 0, c - R1, 2);
      Pic_Line(W1, a1, W1, c - R1, 2);
      elbow(W1 + R1, c - R1, 90, 180);
      Pic_Line(W1 + R1, c, F1 + W1 - R1, c, 2);
      Pic_Line(W1 + R1, c + W1, F1 + W1 - R1, c + W1, 2);
      elbow(F1 + W1 - R1, c - R1, 0, 90);
      Pic_Line(F1 + W1, a2, F1 + W1, c - R1, 2);
      Pic_Line(F1 + 2 * W1, a2, F1 + 2 * W1, c - R1, 2);
      Setuzoku_Call_Blk(W1, a1, 180, W1, 1);
      Setuzoku_Call_Blk(F1 + 2 * W1, a2, 180, W1, 2);
      break;
  }
  // Only the cross-section counts here; the leg lengths do not enter.
  MaxSize_List = {};
  MaxSize_List[0] = std::max({0.0, W1, Blk_H1});

  if (Blk_Entry_Done == -1) {
    const double Ls = Blk_ChokuSize;
    // The runs are the straight parts between elbows, without the arcs. A U with F1 2400 and R1
    // 300 has a middle run of 2400 - 600 = 1800.
    const float run1 = static_cast<float>(kind == Elbow_Kind::L ? F1 - R1 : kind == Elbow_Kind::Z ? F1 - W1 - 2 * R1 : F1 - 2 * R1);
    Blk_Seg_Length = {static_cast<float>(F2 - R1), run1, kind == Elbow_Kind::L ? 0.0f : static_cast<float>(F3 - R1)};
    const int16_t runs = kind == Elbow_Kind::L ? 2 : 3;
    for (int16_t k = 0; k < runs; ++k) Blk_Divide_Run(k, Blk_Seg_Length[static_cast<std::size_t>(k)]);
    const int16_t N0 = Blk_Seg_Count[0], N1 = Blk_Seg_Count[1], N2 = Blk_Seg_Count[2];
    const double T0 = Blk_Short_L[0], T1 = Blk_Short_L[1], T2 = Blk_Short_L[2];
    // The L divides two runs, so slot 2 may hold a value from an earlier block; the test on runs
    // keeps it out.
    const bool S0 = Blk_Is_Short(Blk_Short_L[0]), S1 = Blk_Is_Short(Blk_Short_L[1]), S2 = runs == 3 && Blk_Is_Short(Blk_Short_L[2]);

    // Marks: the standard pieces at the free end of an outer leg, the short piece next to its elbow; in
    // the middle leg the standard pieces after elbow 1 (a mark at its end first), the short one before 2.
    switch (kind) {
      case Elbow_Kind::L:
        // With a rest too small for its own piece, the last of these marks is where the elbow
        // piece begins: a run of 3700 in steps of 1820 is marked at 1820 and 3640, and not at
        // 3700.
        for (int j = 1; j <= N0; ++j) Mark(0, j * Ls, 0);
        if (S0) Mark(0, F2 - R1, 0), Short_Frame(0);
        for (int j = 1; j <= N1; ++j) Mark(F1 + W1 - j * Ls, F2, 90);
        if (S1) Mark(W1 + R1, F2, 90), Short_Frame(1);
        break;
      case Elbow_Kind::Z:
        for (int j = 1; j <= N0; ++j) Mark(0, j * Ls, 0);
        if (S0) Mark(0, F2 - R1, 0), Short_Frame(0);
        for (int j = 0; j <= N1; ++j) Mark(W1 + R1 + j * Ls, F2, 90);
        if (S1) Mark(F1 - R1, F2, 90), Short_Frame(1);
        for (int j = 1; j <= N2; ++j) Mark(F1, F2 + W1 + F3 - j * Ls, 0);
        if (S2) Mark(F1, F2 + W1 + R1, 0), Short_Frame(2);
        break;
      case Elbow_Kind::U:
        for (int j = 1; j <= N0; ++j) Mark(0, a1 + j * Ls, 0);
        if (S0) Mark(0, c - R1, 0), Short_Frame(0);
        for (int j = 1; j <= N2; ++j) Mark(F1 + W1, a2 + j * Ls, 0);
        if (S2) Mark(F1 + W1, c - R1, 0), Short_Frame(2);
        for (int j = 0; j <= N1; ++j) Mark(W1 + R1 + j * Ls, c, 90);
        if (S1) Mark(F1 + W1 - R1, c, 90), Short_Frame(1);
        break;
    }
    // Numbers in the order of the piece list; a rest moves the later numbers also when it lies inside
    // the elbow piece.
    switch (kind) {
      case Elbow_Kind::L:
        for (int j = 1; j <= N0; ++j) Number(0, (j - 0.5) * Ls, "左");
        if (S0) Number(0, N0 * Ls + T0 / 2, "左"), Short_Number(0);
        // The elbow's number stands half the outer radius past the end of the run. T0 is added
        // whether the rest is a piece of its own or part of the elbow.
        Number(0, N0 * Ls + T0 + R2 / 2, "左");
        if (S1) Number(W1 + R1 + T1 / 2, F2 + W1, "上"), Short_Number(1);
        for (int j = 1; j <= N1; ++j) Number(W1 + R1 + T1 + (j - 0.5) * Ls, F2 + W1, "上");
        break;
      case Elbow_Kind::Z:
        for (int j = 1; j <= N0; ++j) Number(0, (j - 0.5) * Ls, "左");
        if (S0) Number(0, N0 * Ls + T0 / 2, "左"), Short_Number(0);
        Number(0, N0 * Ls + T0 + R2 / 2, "左");
        for (int j = 1; j <= N1; ++j) Number(W1 + R1 + (j - 0.5) * Ls, F2 + W1, "上");
        if (S1) Number(W1 + R1 + N1 * Ls + T1 / 2, F2 + W1, "上"), Short_Number(1);
        Number(W1 + R1 + N1 * Ls + T1 + R2 / 2, F2, "下");
        if (S2) Number(F1, F2 + W1 + R1 + T2 / 2, "左"), Short_Number(2);
        for (int j = 1; j <= N2; ++j) Number(F1, F2 + W1 + R1 + T2 + (j - 0.5) * Ls, "左");
        break;
      case Elbow_Kind::U:
        for (int j = 1; j <= N0; ++j) Number(W1, a1 + (j - 0.5) * Ls, "右");
        if (S0) Number(W1, N0 == 0 ? a1 : a1 + N0 * Ls + T0 / 2, "右"), Short_Number(0);
        Number(0, a1 + N0 * Ls + T0 + R2 / 2, "左");
        for (int j = 1; j <= N1; ++j) Number(W1 + R1 + (j - 0.5) * Ls, c + W1, "上");
        if (S1) Number(W1 + R1 + N1 * Ls + T1 / 2, c + W1, "上"), Short_Number(1);
        Number(W1 + R1 + N1 * Ls + T1 + R2 / 2, c + W1, "上");
        // The right leg is numbered from its elbow down to the free end, so y falls. With c 4000,
        // R1 300, T2 60 and a step of 1820, the standard pieces are numbered at 2730 and then 910.
        if (S2) Number(F1 + W1, c - R1 - T2 / 2, "左"), Short_Number(2);
        for (int j = 1; j <= N2; ++j) Number(F1 + W1, c - R1 - T2 - (j - 0.5) * Ls, "左");
        break;
    }
    Blk_Piece_Make();
  }
  // Runs after the drawing, so the sketch already shows the entered value when the message
  // appears.
  if (!printing) Check_Entered(kind);
}

}  // namespace

void Byouga_Blk_Erubo1() { Byouga_Blk_Erubo(Elbow_Kind::L); }
void Byouga_Blk_Erubo2() { Byouga_Blk_Erubo(Elbow_Kind::Z); }
void Byouga_Blk_Erubo3() { Byouga_Blk_Erubo(Elbow_Kind::U); }

// Clears only the leg lengths held here; the shared Blk_ values are left alone.
void Reset_Block_Elbow_State() {
  Elb_F1 = 0;
  Elb_F2 = 0;
  Elb_F3 = 0;
}

}  // namespace mrx6
