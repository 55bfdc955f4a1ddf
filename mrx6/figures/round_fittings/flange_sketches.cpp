// The flange sketches: the square duct flange with or without bolt holes, the 共板 flange with its four
// corner holes and the round flange ring. Each draws at its own fixed proportions (800 × 600, the ring
// 400 inside a 500 bolt circle); the typed sizes stand in the boxes only.
#include <string>

#include "mrx6/common/entry_figure_state.h"
#include "mrx6/figures/round_fittings/round_fittings.h"
#include "mrx6/figures/round_fittings/sketch_plan.h"
#include "mrx6/figures/round_fittings/steel_sketch.h"
#include "mrx6/forms/inputmf_f.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/forms/controls.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace round_fittings_flange_sketches {
namespace {

using P = Sketch_Point;
Maru_Sketch_State& N = Maru_Sketch;

// The square flanges' first-pass proportions and their origin on the entry form.
void Flange_Opening() {
  if (Sketch_First_Pass()) N.W1 = 800, N.H1 = 600;
  Steel_Origin(2000, -1000);
}

// The pitch typed on the entry form, as a whole number with halves to the even neighbour; a printed
// sheet keeps the stored item's pitch. A value beyond what the pitch can hold keeps the last pitch.
void Take_Hole_Pitch() {
  if (Sketch_Printing()) return;
  const double typed = vb::Val(InputMF_F->TB_Ana_Pich.Text.get());
  if (typed >= -32768.5 && typed <= 32767.5) FG_HolePitch = vb::CInt(typed);
}

// The holes of one pair of opposite sides: one in the middle for "ｾﾝﾀｰ", two `pitch` apart about the
// middle for "芯振分", none otherwise. `at` gives the point at a distance along the side, for side 0 and
// for the side opposite.
template <typename At>
void Side_Holes(const std::string& place, double length, double pitch, At at) {
  if (place == "ｾﾝﾀｰ") {
    for (int side = 0; side < 2; ++side) Steel_Hole(at(side, length / 2), Pen_Body);
  } else if (place == "芯振分") {
    for (int side = 0; side < 2; ++side) {
      Steel_Hole(at(side, (length - pitch) / 2), Pen_Body);
      Steel_Hole(at(side, (length + pitch) / 2), Pen_Body);
    }
  }
}

}  // namespace
}  // namespace round_fittings_flange_sketches

void Byouga_Maru_KakuFG() {
  using namespace round_fittings_flange_sketches;
  Flange_Opening();
  const double W = N.W1, H = N.H1;
  Steel_Dim(Sym::W1, P{0, H}, P{W, H}, 90, 150);
  Steel_Dim(Sym::H1, P{W, 0}, P{W, H}, 0, 150);
  Steel_Rect(P{0, 0}, P{W, H}, Pen_Thick);
  Steel_Rect(P{-50, -50}, P{W + 50, H + 50}, Pen_Body);
  Steel_Line(P{-100, H / 2}, P{W + 100, H / 2}, Pen_Centre);
  Steel_Line(P{W / 2, -100}, P{W / 2, H + 100}, Pen_Centre);
  Take_Hole_Pitch();
  if (MF_FG_Name != "FG_穴有") return;
  // The holes stand in the middle of the 50 wide flange band, 25 outside the duct.
  const double p = FG_HolePitch;
  Side_Holes(FG_HolePosW, W, p, [H](int side, double x) { return P{x, side == 0 ? -25 : H + 25}; });
  Side_Holes(FG_HolePosH, H, p, [W](int side, double y) { return P{side == 0 ? -25 : W + 25, y}; });
}

void Byouga_Maru_KyoitaFG() {
  using namespace round_fittings_flange_sketches;
  Flange_Opening();
  const double W = N.W1, H = N.H1;
  Steel_Dim(Sym::W1, P{0, H}, P{W, H}, 90, 100);
  Steel_Dim(Sym::H1, P{W, 0}, P{W, H}, 0, 100);
  // The duct sides run out to the flange's edge, as the 共板 corners show them.
  Steel_Line(P{-50, 0}, P{W + 50, 0}, Pen_Body);
  Steel_Line(P{-50, H}, P{W + 50, H}, Pen_Body);
  Steel_Line(P{0, -50}, P{0, H + 50}, Pen_Body);
  Steel_Line(P{W, -50}, P{W, H + 50}, Pen_Body);
  Steel_Rect(P{-50, -50}, P{W + 50, H + 50}, Pen_Body);
  for (const P corner : {P{-25, -25}, P{-25, H + 25}, P{W + 25, -25}, P{W + 25, H + 25}}) Steel_Hole(corner, Pen_Thin);
}

void Byouga_Maru_AimaruFG() {
  using namespace round_fittings_flange_sketches;
  if (Sketch_First_Pass()) N.W1 = 400, N.W2 = 500;
  Steel_Origin(2000, -1000);
  const double W1 = N.W1, W2 = N.W2;
  Steel_Dim(Sym::W1, P{(W2 - W1) / 2, W2}, P{(W2 - W1) / 2 + W1, W2}, 90, 100);
  Steel_Dim(Sym::W2, P{(W2 - W1) / 4, 0}, P{W2 - (W2 - W1) / 4, 0}, 270, 100);
  Pic_FullCircle(W2 / 2, W2 / 2, W2 / 2, Pen_Body);
  Pic_FullCircle(W2 / 2, W2 / 2, W1 / 2, Pen_Thick);
  // The entry form names the two sizes with its own labels; a sheet prints the names beside the values.
  if (Sketch_Printing()) {
    Print_Text("内径", W1 / 2, W2, 90, 300);
    Print_Text("ﾎﾞﾙﾄ穴径", 100, 0, 270, 300);
  }
}

}  // namespace mrx6
