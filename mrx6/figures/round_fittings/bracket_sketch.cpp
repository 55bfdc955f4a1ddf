// The brackets that carry ducts from a wall: triangular (ﾌﾞﾗｹｯﾄ1, with a strut ﾌﾞﾗｹｯﾄ2, with the brace
// set in from the left ﾌﾞﾗｹｯﾄ4), trapezoid (ﾌﾞﾗｹｯﾄ3) and L-shaped (L型), drawn from members 50 wide at
// fixed proportions. The hole distances along the bottom member and up the post are checked against
// the bracket's own width and height as typed.
#include <algorithm>
#include <cmath>
#include <string>

#include "mrx6/checks/maru_figure_call.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/figures/round_fittings/round_fittings.h"
#include "mrx6/figures/round_fittings/sketch_plan.h"
#include "mrx6/figures/round_fittings/steel_sketch.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/forms/controls.h"

namespace mrx6 {

namespace round_fittings_bracket_sketch {
namespace {

using P = Sketch_Point;
Maru_Sketch_State& N = Maru_Sketch;

// Where the brace of ﾌﾞﾗｹｯﾄ4 leaves the bottom member.
constexpr double Brace4_X = 700;

constexpr Steel_Check Bracket_Checks[] = {
    {Sym::W1, Sym::W1, {Sym::W2, Sym::W3, -1}, "W2+W3がW1を超えています！"},
    {Sym::H1, Sym::H1, {Sym::H2, Sym::H3, -1}, "H2+H3がH1を超えています！"},
};
// ﾌﾞﾗｹｯﾄ3 alone has a top piece and a left end piece to keep within the bracket.
constexpr Steel_Check Bracket3_Checks[] = {
    {Sym::L1, Sym::W1, {Sym::L1, -1, -1}, "L1がW1を超えています！"},
    {Sym::L2, Sym::H1, {Sym::L2, -1, -1}, "L2がH1を超えています！"},
};

// A short stroke across an edge for a hole seen edge-on.
void Hole_Stroke(P p, P q) { Byouga_Maru_Line(p.x, p.y, q.x, q.y, 0, 0, 6); }

double Deg(double radians) { return radians * 180 / PI; }
double Tan_Of(double degrees) { return std::tan(degrees * PI / 180); }

}  // namespace
}  // namespace round_fittings_bracket_sketch

void Byouga_Maru_Bracket() {
  using namespace round_fittings_bracket_sketch;
  if (Sketch_First_Pass()) {
    N.W1 = 1200, N.H1 = 900, N.W2 = 300, N.W3 = 600, N.H2 = 300, N.H3 = 300, N.L1 = 150, N.L2 = 150;
  }
  Steel_Origin(1000, -1000);
  const std::string& kind = MF_FG_Name;
  const bool b3 = kind == "ﾌﾞﾗｹｯﾄ3", b4 = kind == "ﾌﾞﾗｹｯﾄ4";
  const double W = N.W1, H = N.H1, W2 = N.W2, W3 = N.W3, H2 = N.H2, H3 = N.H3, L1 = N.L1, L2 = N.L2;
  const double R = b4 ? W + 200 : W;
  const double theta = b3 ? Deg(std::atan((H - L2) / (W - L1)))
                       : b4 ? Deg(std::atan((H - 50) / (W - L1)))
                            : Deg(std::atan((H - 50) / (W - 50)));
  const double t = Tan_Of(theta);
  // The brace's width along the bottom member.
  const double d = 50 / Sin_Deg(theta);

  // The boxes of the short dimensions beside the post and under the bottom member keep their size on
  // screen: H1's line stands past H2's and H3's labels and boxes (at the nominal sizes H1's middle is H3's,
  // and its label stood under H3's box). ﾌﾞﾗｹｯﾄ4's W2 and W3 are too short for their boxes side by side:
  // W2 stands a row below W3, and W1 below W2.
  const vb::TextBox* h3 = Steel_Form_Box(Sym::H3);
  const double group = std::max(SizeBox_Dims[0], h3 != nullptr ? h3->Width.get() : 0.0) + SizeBox_Dims[2];
  const double w2_offset = b4 ? Steel_Clear_Of_Boxes(100, SizeBox_Dims[1], 100) : 100;
  const double w1_offset = b4 ? Steel_Clear_Of_Boxes(w2_offset, SizeBox_Dims[1], 300) : 300;
  Steel_Dim(Sym::W1, P{0, 0}, P{R, 0}, 270, w1_offset);
  Steel_Dim(Sym::H1, P{R, 0}, P{R, H}, 0, Steel_Clear_Of_Boxes(100, group, 350));
  Steel_Dim(Sym::H2, P{R, 0}, P{R, H2}, 0, 100);
  Steel_Dim(Sym::H3, P{R, H2}, P{R, H2 + H3}, 0, 100);
  if (!b4) {
    Steel_Dim(Sym::W2, P{R - W2, 0}, P{R, 0}, 270, 100);
    Steel_Dim(Sym::W3, P{R - W2 - W3, 0}, P{R - W2, 0}, 270, 100);
  }
  if (b3) {
    Steel_Dim(Sym::L2, P{0, 0}, P{0, L2}, 180, 100);
    Steel_Dim(Sym::L1, P{R - L1, H}, P{R, H}, 90, 100);
  }
  if (b4) {
    Steel_Dim(Sym::W2, P{R - W2 / 2, 0}, P{R, 0}, 270, w2_offset);
    Steel_Dim(Sym::W3, P{R - (W3 + W2) / 2, 0}, P{R - W2 / 2, 0}, 270, 100);
    Steel_Dim(Sym::L1, P{Brace4_X, H}, P{R, H}, 90, 100);
  }

  if (b3) {
    Steel_Line(P{0, 0}, P{W, 0}, Pen_Thick);
    Steel_Line(P{0, 0}, P{0, L2}, Pen_Thick);
    Steel_Line(P{W, 0}, P{W, H}, Pen_Thick);
    Steel_Line(P{W, H}, P{W - L1, H}, Pen_Thick);
    Steel_Line(P{0, L2}, P{W - L1, H}, Pen_Thick);
    Steel_Line(P{50, 50}, P{W - 50, 50}, Pen_Body);
    Steel_Line(P{50, 50}, P{50, L2 - 50 * t}, Pen_Body);
    Steel_Line(P{W - 50, 50}, P{W - 50, H - 50}, Pen_Body);
    Steel_Line(P{W - L1 + 50 * t, H - 50}, P{W - 50, H - 50}, Pen_Body);
    Steel_Line(P{50, L2 - 50 * t}, P{W - L1 + 50 * t, H - 50}, Pen_Body);
  } else if (kind == "L型") {
    Steel_Line(P{0, 0}, P{W, 0}, Pen_Thick);
    Steel_Line(P{W, 0}, P{W, H}, Pen_Thick);
    Steel_Line(P{0, 0}, P{0, 50}, Pen_Body);
    Steel_Line(P{W, H}, P{W - 50, H}, Pen_Body);
    Steel_Line(P{0, 50}, P{W - 50, 50}, Pen_Body);
    Steel_Line(P{W - 50, 50}, P{W - 50, H}, Pen_Body);
  } else {
    // ﾌﾞﾗｹｯﾄ1, 2 and 4: the brace from the bottom member (its left end, or x 700 for ﾌﾞﾗｹｯﾄ4) to the
    // post's top; its inner edge meets the post where the brace's width ends.
    const double x0 = b4 ? Brace4_X : 0;
    const double post_meet = b4 ? H - d * Tan_Of(90 - theta) : H - 50 / Cos_Deg(theta);
    Steel_Line(P{0, 0}, P{R, 0}, Pen_Thick);
    Steel_Line(P{0, 0}, P{0, 50}, Pen_Thick);
    Steel_Line(P{R, 0}, P{R, H}, Pen_Thick);
    Steel_Line(P{R, H}, P{R - 50, H}, Pen_Thick);
    Steel_Line(P{x0, 50}, P{R - 50, H}, Pen_Thick);
    Steel_Line(P{b4 ? 0 : d, 50}, P{R - 50, 50}, Pen_Body);
    Steel_Line(P{R - 50, 50}, P{R - 50, post_meet}, Pen_Body);
    Steel_Line(P{x0 + d, 50}, P{R - 50, post_meet}, Pen_Body);
  }

  // The W-side holes: on the bottom face ("縦", seen edge-on) or on the upright face ("横"); the post's
  // holes are always seen edge-on.
  const double x1 = b4 ? R - W2 / 2 : R - W2;
  const double x2 = b4 ? R - (W3 + W2) / 2 : R - W2 - W3;
  for (const double x : {x1, x2}) {
    if (FG_HolePlace == "縦") Hole_Stroke(P{x - 5, 0}, P{x + 5, 0});
    if (FG_HolePlace == "横") Steel_Hole(P{x - 5, 25}, Pen_Body);
  }
  for (const double y : {H2, H2 + H3}) Hole_Stroke(P{R, y - 5}, P{R, y + 5});

  if (kind == "ﾌﾞﾗｹｯﾄ2") {
    // The strut at two thirds of the width, both its edges ending on the brace's inner edge.
    const double X = 2 * W / 3;
    Steel_Line(P{X, 50}, P{X, (X - d) * t + 50}, Pen_Body);
    Steel_Line(P{X - 50, 50}, P{X - 50, (X - d - 50) * t + 50}, Pen_Body);
  }

  Steel_Checks(Bracket_Checks, true);
  if (b3) Steel_Checks(Bracket3_Checks, true);
}

}  // namespace mrx6
