// The hoods, the wire net and the canvas joint of the secondary-material form. The box hoods show a
// plan and a front view; the gable hood adds its top face, hip lines and slopes, completes the part sizes
// from the whole ones for the box just confirmed and checks that the parts fit. The net shows its frame
// and holes by joint method and its reinforcement bars; the canvas its split lines and the joint symbols
// of its two ends. Net and canvas hand their largest side to the 仕様 presets (plate thickness by size).
#include <algorithm>
#include <array>

#include "mrx6/checks/maru_figure_call.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/stored_names.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/round_fittings/round_fittings.h"
#include "mrx6/figures/round_fittings/sketch_plan.h"
#include "mrx6/figures/round_fittings/steel_sketch.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/forms/controls.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace round_fittings_hood_net_sketches {
namespace {

using P = Sketch_Point;
Maru_Sketch_State& N = Maru_Sketch;

// One completion of the gable hood: when the trigger box was just confirmed, the whole size less the
// trigger's part and the other part (-1: none), halved where the rest is shared by two parts, goes into
// the result boxes.
struct Completion {
  int trigger, whole, other;
  std::array<int, 2> results;
  bool halved;
};
constexpr Completion Gable_Completions[] = {
    {Sym::C2, Sym::L1, -1, {Sym::C1, Sym::C3}, true},
    {Sym::C1, Sym::L1, Sym::C2, {Sym::C3, -1}, false},
    {Sym::C3, Sym::L1, Sym::C2, {Sym::C1, -1}, false},
    {Sym::C5, Sym::W1, -1, {Sym::C4, Sym::C6}, true},
    {Sym::C4, Sym::W1, Sym::C5, {Sym::C6, -1}, false},
    {Sym::C6, Sym::W1, Sym::C5, {Sym::C4, -1}, false},
    {Sym::S1, Sym::H1, -1, {Sym::S2, -1}, false},
    {Sym::S2, Sym::H1, -1, {Sym::S1, -1}, false},
};

constexpr Steel_Check Gable_Checks[] = {
    {Sym::L1, Sym::L1, {Sym::C1, Sym::C2, Sym::C3}, "C1+C2+C3がL1を超えています！"},
    {Sym::W1, Sym::W1, {Sym::C4, Sym::C5, Sym::C6}, "C4+C5+C6がW1を超えています！"},
    {Sym::H1, Sym::H1, {Sym::S1, Sym::S2, -1}, "S1+S2がH1を超えています！"},
};

void Complete_Gable() {
  if (!Steel_Checking()) return;
  for (const Completion& rule : Gable_Completions) {
    const vb::TextBox* trigger = Steel_Form_Box(rule.trigger);
    if (trigger == nullptr || trigger->Text.get().empty() || trigger != MF_Entered_Box()) continue;
    double rest = Steel_Box_Value(rule.whole) - Steel_Box_Value(rule.trigger);
    if (rule.other >= 0) rest -= Steel_Box_Value(rule.other);
    if (rule.halved) rest /= 2;
    for (int slot : rule.results)
      if (vb::TextBox* box = slot >= 0 ? Steel_Form_Box(slot) : nullptr) box->Text = vb::CStr(rest);
  }
}

// The flange stubs at the open bottom of a hood's front view.
void Flange_Stubs(double L, double Y0) {
  Steel_Line(P{0, Y0}, P{50, Y0}, Pen_Body);
  Steel_Line(P{50, Y0}, P{50, Y0 + 50}, Pen_Body);
  Steel_Line(P{L - 50, Y0}, P{L, Y0}, Pen_Body);
  Steel_Line(P{L - 50, Y0}, P{L - 50, Y0 + 50}, Pen_Body);
}

void Gable_Hood() {
  if (Sketch_First_Pass()) {
    N.W1 = 500, N.H1 = 500, N.L1 = 1000, N.C1 = 350, N.C2 = 300, N.C4 = 150, N.C5 = 200, N.C6 = 150, N.S2 = 300;
  }
  Complete_Gable();
  const double W = N.W1, L = N.L1, H = N.H1, C1 = N.C1, C2 = N.C2, C4 = N.C4, C5 = N.C5, C6 = N.C6, S2 = N.S2;
  const double Y0 = W + 500;
  Steel_Dim(Sym::W1, P{0, 0}, P{0, W}, 180, 100);
  Steel_Dim(Sym::L1, P{0, 0}, P{L, 0}, 270, 100);
  Steel_Dim(Sym::C1, P{0, W}, P{C1, W}, 90, 100);
  // The top face's width stands a row above the chain beside it: three labels and boxes side by side
  // are wider than the plan at its size on screen.
  Steel_Dim(Sym::C2, P{C1, W}, P{C1 + C2, W}, 90, Steel_Clear_Of_Boxes(100, SizeBox_Dims[1], 100));
  Steel_Dim(Sym::C3, P{C1 + C2, W}, P{L, W}, 90, 100);
  Steel_Dim(Sym::C4, P{L, W}, P{L, W - C4}, 0, 100);
  Steel_Dim(Sym::C5, P{L, W - C4}, P{L, W - C4 - C5}, 0, 100);
  Steel_Dim(Sym::C6, P{L, 0}, P{L, C6}, 0, 100);
  Steel_Dim(Sym::H1, P{0, Y0}, P{0, Y0 + H}, 180, 100);
  Steel_Dim(Sym::S1, P{L, Y0 + H}, P{L, Y0 + S2}, 0, 100);
  Steel_Dim(Sym::S2, P{L, Y0}, P{L, Y0 + S2}, 0, 100);
  Steel_Rect(P{0, 0}, P{L, W}, Pen_Body);
  // The top face and the hips from the plan's corners to its corners.
  const P t1{C1, C6}, t2{C1 + C2, C6}, t3{C1 + C2, C6 + C5}, t4{C1, C6 + C5};
  Steel_Line(t1, t4, Pen_Body);
  Steel_Line(t2, t3, Pen_Body);
  Steel_Line(t1, t2, Pen_Body);
  Steel_Line(t4, t3, Pen_Body);
  Steel_Line(P{0, 0}, t1, Pen_Body);
  Steel_Line(P{0, W}, t4, Pen_Body);
  Steel_Line(P{L, 0}, t2, Pen_Body);
  Steel_Line(P{L, W}, t3, Pen_Body);
  // The front view: straight sides S2 high, the slopes up to the top face.
  Steel_Line(P{0, Y0}, P{0, Y0 + S2}, Pen_Body);
  Steel_Line(P{L, Y0}, P{L, Y0 + S2}, Pen_Body);
  Steel_Line(P{C1, Y0 + H}, P{C1 + C2, Y0 + H}, Pen_Body);
  Steel_Line(P{0, Y0 + S2}, P{C1, Y0 + H}, Pen_Body);
  Steel_Line(P{L, Y0 + S2}, P{C1 + C2, Y0 + H}, Pen_Body);
  Flange_Stubs(L, Y0);
  Steel_Checks(Gable_Checks, false);
}

// The largest of 0 and the W1 and H1 boxes' values, as the entry form holds them.
double Largest_Side() { return std::max({0.0, Steel_Box_Value(Sym::W1), Steel_Box_Value(Sym::H1)}); }

}  // namespace
}  // namespace round_fittings_hood_net_sketches

void Byouga_Maru_Hood() {
  using namespace round_fittings_hood_net_sketches;
  Steel_Origin(1000, 0);
  if (MF_Hood_Name == "ﾌｰﾄﾞ山形") {
    Gable_Hood();
    return;
  }
  if (Sketch_First_Pass()) N.W1 = 500, N.H1 = 500, N.L1 = 1000;
  const double W = N.W1, L = N.L1, H = N.H1, Y0 = W + 500;
  Steel_Dim(Sym::W1, P{0, 0}, P{0, W}, 180, 100);
  Steel_Dim(Sym::L1, P{0, 0}, P{L, 0}, 270, 100);
  Steel_Dim(Sym::H1, P{0, Y0}, P{0, Y0 + H}, 180, 100);
  Steel_Rect(P{0, 0}, P{L, W}, Pen_Body);
  Steel_Line(P{0, Y0}, P{0, Y0 + H}, Pen_Body);
  Steel_Line(P{L, Y0}, P{L, Y0 + H}, Pen_Body);
  Steel_Line(P{0, Y0 + H}, P{L, Y0 + H}, Pen_Body);
  Flange_Stubs(L, Y0);
}

void Byouga_Maru_Kanaami() {
  using namespace round_fittings_hood_net_sketches;
  if (Sketch_First_Pass()) N.W1 = 800, N.H1 = 600;
  Steel_Origin(2000, -1000);
  const double W = N.W1, H = N.H1;
  Steel_Dim(Sym::W1, P{0, H}, P{W, H}, 90, 100);
  Steel_Dim(Sym::H1, P{W, 0}, P{W, H}, 0, 100);
  const P outer_low{-50, -50}, outer_high{W + 50, H + 50};
  if (Ami_Kouhou == Stored_Kind_TFD) {
    // The 共板 flange: the sides run out to the frame, one hole in each corner.
    Steel_Line(P{-50, 0}, P{W + 50, 0}, Pen_Body);
    Steel_Line(P{-50, H}, P{W + 50, H}, Pen_Body);
    Steel_Line(P{0, -50}, P{0, H + 50}, Pen_Body);
    Steel_Line(P{W, -50}, P{W, H + 50}, Pen_Body);
    Steel_Rect(outer_low, outer_high, Pen_Body);
    for (const P corner : {P{-25, -25}, P{-25, H + 25}, P{W + 25, -25}, P{W + 25, H + 25}}) Steel_Hole(corner, Pen_Thin);
  } else if (Ami_Kouhou == Stored_Kind_FG) {
    // The angle frame with its holes: 12 along each W side, 7 along each H side, two more at the right.
    Steel_Rect(P{0, 0}, P{W, H}, Pen_Body);
    Steel_Rect(outer_low, outer_high, Pen_Body);
    for (int k = 0; k <= 11; ++k) {
      Steel_Hole(P{-25.0 + 77 * k, -25}, Pen_Thin);
      Steel_Hole(P{-25.0 + 77 * k, H + 25}, Pen_Thin);
    }
    for (int k = 0; k <= 6; ++k) {
      Steel_Hole(P{W + 25, 52.0 + 82 * k}, Pen_Thin);
      Steel_Hole(P{-25, 52.0 + 82 * k}, Pen_Thin);
    }
    Steel_Hole(P{W + 25, -25}, Pen_Thin);
    Steel_Hole(P{W + 25, H + 25}, Pen_Thin);
  }
  Byouga_Maru_Box(0, 0, W, H, 0, 0, 0, 7, 1);
  // The reinforcement bars, solid red 50 wide.
  const auto bar = [](P p, P q) { Byouga_Maru_Box(p.x, p.y, q.x, q.y, 0, 0, 1, 0, 1); };
  if (Ami_Hokyo == "縦-1" || Ami_Hokyo == "十字") bar(P{W / 2 - 25, 0}, P{W / 2 + 25, H});
  if (Ami_Hokyo == "縦-2") {
    bar(P{W / 3 - 25, 0}, P{W / 3 + 25, H});
    bar(P{2 * W / 3 - 25, 0}, P{2 * W / 3 + 25, H});
  }
  if (Ami_Hokyo == "十字") bar(P{0, H / 2 - 25}, P{W, H / 2 + 25});
  // A printed sheet leaves the presets' largest sides as they are.
  if (!Sketch_Printing()) {
    Leg_MaxSize.fill(0);
    Leg_MaxSize[0] = Largest_Side();
  }
}

void Byouga_Maru_Canvas() {
  using namespace round_fittings_hood_net_sketches;
  if (Sketch_First_Pass()) N.W1 = 800, N.L1 = 400;
  Steel_Origin(2000, -1000);
  const double W = N.W1, L = N.L1;
  Steel_Dim_Pair(Sym::W1, P{0, 0}, P{0, W}, 180, 200);
  Steel_Dim(Sym::L1, P{0, W}, P{L, W}, 90, 100);
  Byouga_Maru_Box(0, 0, L, W, 0, 0, 0, 7, 1);
  if (Kyan_Spec == "WP1") Steel_Line(P{L / 2, 0}, P{L / 2, W}, Pen_Thin);
  if (Kyan_Spec == "WP2") {
    Steel_Line(P{L / 3, 0}, P{L / 3, W}, Pen_Thin);
    Steel_Line(P{2 * L / 3, 0}, P{2 * L / 3, W}, Pen_Thin);
  }
  Setuzoku_Call(0, 0, 90, W, 1);
  Setuzoku_Call(L, W, 270, W, 2);
  if (!Sketch_Printing()) {
    MaxSize_List.fill(0);
    MaxSize_List[0] = Largest_Side();
    Leg_MaxSize.fill(0);
    Leg_MaxSize[0] = MaxSize_List[0];
  } else {
    // The joint codes of the stored item's two ends, under the ends.
    Print_End_Code(1, 0, 0, 270, 50);
    Print_End_Code(2, L, 0, 270, 50);
  }
}

}  // namespace mrx6
