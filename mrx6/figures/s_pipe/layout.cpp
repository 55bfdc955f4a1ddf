// Where the S-pipe sketch puts its dimension lines and entry boxes. The offsets are picture units, so
// the lines keep their distance from the pipe whatever the scale; the layout of 右 is not a strict
// mirror of 左 and is written out beside it.
#include <string>
#include <vector>

#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/s_pipe/drawing.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace spipe_layout {

constexpr int16_t No_Sign = 99;

bool Printing() { return Print_Mode == vb::Text_True; }

// One dimension line: the offset and text distance on the entry form and on a printed sheet.
struct Dim {
  int symbol;
  int16_t mode, sign;
  Figure_Point a, b;
  double side, offset, text, print_offset, print_text;
};
void Draw(const Dim& d) {
  const bool printed = Printing();
  Pic_DimPairFix(Size_Box(d.symbol), d.mode, d.a.x, d.a.y, d.b.x, d.b.y, d.sign, d.side,
                 printed ? d.print_offset : d.offset, printed ? d.print_text : d.text);
}
// A straight or corner line of `size`: drawn with zero length at its first point when the size is 0,
// so its entry box still shows; not at all when the size is negative.
void Draw_Straight(Dim d, double size) {
  if (size < 0) return;
  if (size == 0) d.b = d.a;
  Draw(d);
}

// The L1 line's offset on the entry form and on a printed sheet, by kind.
struct L1_Offsets {
  double entry, printed;
};
L1_Offsets L1_Offset(SPipe_Kind kind) {
  switch (kind) {
    case SPipe_Kind::R:
    case SPipe_Kind::Drum:
      return {300, 300};
    case SPipe_Kind::R_Straight:
      return {600, 300};
    case SPipe_Kind::Inner:
      return {900, 450};
    case SPipe_Kind::Square:
      return {1200, 600};
  }
  return {300, 300};
}

// The printed text distance of the short straights of S管_内角 and of the corner straights: nearer on
// the left-hand side.
double Corner_Print_Text(double side) { return side == 0 ? 80 : 20; }

void Corner_Straights(const SPipe_Sizes& s, SPipe_Kind kind, bool right) {
  const double F1 = s.F1, W1 = s.W1, W2 = s.W2, F2 = s.F2, L1 = s.L1;
  struct Row {
    int symbol;
    double size;
    Figure_Point left_a, left_b;
    double left_side;
    Figure_Point right_a, right_b;
    double right_side;
  };
  std::vector<Row> rows;
  if (kind == SPipe_Kind::Inner) {
    rows = {{Sym::S1, s.S1, {F1, -20}, {F1, s.S1}, 180, {W1, -20}, {W1, s.S1}, 0},
            {Sym::S2, s.S2, {W2, L1 + 20}, {W2, L1 - s.S2}, 0, {F2, L1 + 20}, {F2, L1 - s.S2}, 180}};
  } else {
    rows = {{Sym::C1, s.C1, {F1, -20}, {F1, s.C1}, 180, {W1, -20}, {W1, s.C1}, 0},
            {Sym::C2, s.C2, {F1 + W1, -20}, {F1 + W1, s.C2}, 0, {0, -20}, {0, s.C2}, 180},
            {Sym::C3, s.C3, {W2, L1 + 20}, {W2, L1 - s.C3}, 0, {F2, L1 + 20}, {F2, L1 - s.C3}, 180},
            {Sym::C4, s.C4, {0, L1 + 20}, {0, L1 - s.C4}, 180, {F2 + W2, L1 + 20}, {F2 + W2, L1 - s.C4}, 0}};
  }
  for (const Row& r : rows) {
    const double side = right ? r.right_side : r.left_side;
    const Dim d{r.symbol, 0,   No_Sign, right ? r.right_a : r.left_a, right ? r.right_b : r.left_b, side,
                210,      100, 120,     Corner_Print_Text(side)};
    Draw_Straight(d, r.size);
  }
}

}  // namespace spipe_layout

void SPipe_Dimensions(const SPipe_Sizes& s, const SPipe_Geometry& g, bool right) {
  using namespace spipe_layout;
  const double F1 = s.F1, W1 = s.W1, W2 = s.W2, F2 = s.F2, L1 = s.L1;
  const SPipe_Kind kind = g.kind;
  const bool inner = kind == SPipe_Kind::Inner, square = kind == SPipe_Kind::Square;

  // W1 x H1 below end 1, W2 x H2 above end 2 (S管_内角 has no H2 box), F1 below, L1 on the left.
  Draw({Sym::W1, 1, 0, right ? Figure_Point{0, 0} : Figure_Point{F1, 0},
        right ? Figure_Point{W1, 0} : Figure_Point{F1 + W1, 0}, 270, 450, -100, 450, -100});
  Draw({Sym::W2, static_cast<int16_t>(inner ? 0 : 1), static_cast<int16_t>(inner ? No_Sign : 1),
        right ? Figure_Point{F2, L1} : Figure_Point{0, L1}, right ? Figure_Point{F2 + W2, L1} : Figure_Point{W2, L1},
        90, 300, -100, 300, inner || square ? -50.0 : 0.0});
  const double f1_text = right && square ? 260 : 300;
  Draw({Sym::F1, 0, No_Sign, right ? Figure_Point{W1, 0} : Figure_Point{0, 0},
        right ? Figure_Point{F1 + W1, 0} : Figure_Point{F1, 0}, 270, 450, f1_text, 450, f1_text});
  const L1_Offsets l1 = L1_Offset(kind);
  Draw({Sym::L1, 0, No_Sign, {0, -20}, {0, L1 + 20}, 180, l1.entry, 100, l1.printed, 85});

  if (kind == SPipe_Kind::R || kind == SPipe_Kind::Drum || kind == SPipe_Kind::R_Straight) {
    const double offset = kind == SPipe_Kind::R_Straight ? 900 : 600;
    Draw_Straight({Sym::S1, 0, No_Sign, {0, -20}, {0, s.S1}, 180, offset, 100, 450, 50}, s.S1);
    Draw_Straight({Sym::S2, 0, No_Sign, {0, L1 + 20}, {0, L1 - s.S2}, 180, offset, 100, 450, 50}, s.S2);
  } else {
    Corner_Straights(s, kind, right);
  }

  // Boxes beside the pipe for the radii the sketch asks for.
  if (kind == SPipe_Kind::R_Straight) {
    if (right) {
      Pic_SizeBox(Size_Box(Sym::R1), W1 + 60, s.S1 + 60, "右");
      Pic_SizeBox(Size_Box(Sym::R3), F2 - 90, L1 - s.S2, "左");
    } else {
      Pic_SizeBox(Size_Box(Sym::R1), F1 - 90, s.S1 + 60, "左");
      Pic_SizeBox(Size_Box(Sym::R3), W2 + 90, L1 - s.S2, "右");
    }
  } else if (inner) {
    if (right) {
      Pic_SizeBox(Size_Box(Sym::R2), -200, g.hB1 + 50, "左");
      Pic_SizeBox(Size_Box(Sym::R4), F2 + W2 + 20, L1 - g.hA2, "右");
    } else {
      Pic_SizeBox(Size_Box(Sym::R2), F1 + W1 + 20, g.hB1, "右");
      Pic_SizeBox(Size_Box(Sym::R4), -200, L1 - g.hA2, "左");
    }
  }

  // The radii of S管_R as texts, once L1 has been entered.
  if (kind == SPipe_Kind::R && !Printing() && !Input_F->Size[Size_Box(Sym::L1)].Text.get().empty()) {
    const std::string r1 = vb::Str(vb::Int(s.R1)) + "R", r3 = vb::Str(vb::Int(s.R3)) + "R";
    const double y1 = s.S1 + Mul_Sin(s.R1, s.SitaR1 / 2), y3 = L1 - s.S2 - Mul_Sin(s.R3, s.SitaR3 / 2);
    if (right) {
      Pic_TextCenter(W1 + 90, y1, r1);
      Pic_TextCenter(F2 - s.R3 + Mul_Cos(s.R3, s.SitaR3) - 90, y3, r3);
    } else {
      Pic_TextCenter(30, y1, r1);
      Pic_TextCenter(W2 + 150, y3, r3);
    }
  }
}

void SPipe_Tenchi_Frames(const SPipe_Sizes& s, SPipe_Kind kind, bool right) {
  const bool no_straights = s.S1 == 0 && s.S2 == 0;
  bool shown = false;
  switch (kind) {
    case SPipe_Kind::R:
    case SPipe_Kind::Square:
      shown = true;
      break;
    case SPipe_Kind::R_Straight:
      shown = (s.R1 > 0 && s.R3 > 0) || no_straights;
      break;
    case SPipe_Kind::Drum:
      shown = no_straights;
      break;
    case SPipe_Kind::Inner:
      shown = false;
      break;
  }
  if (!shown) {
    Input_F->F_Tenchi[0].Visible = false;
    Input_F->F_Tenchi[1].Visible = false;
    return;
  }
  if (right) {
    Pic_TenchiFrame(1, 0, 0, s.W1, 0, 270, 130, "左");
    Pic_TenchiFrame(2, s.F2, s.L1, s.F2 + s.W2, s.L1, 90, 100, "左");
  } else {
    Pic_TenchiFrame(1, s.F1, 0, s.F1 + s.W1, 0, 270, 130, "右");
    Pic_TenchiFrame(2, 0, s.L1, s.W2, s.L1, 90, 100, "左");
  }
}

void SPipe_Print_End_Texts(const SPipe_Sizes& s, bool right) {
  using namespace spipe_layout;
  if (!Printing()) return;
  Print_End_Code(1, s.F1 + s.W1 + 100, -150, 0, -100);
  Print_End_Code(2, (right ? s.F2 + s.W2 : s.F1 + s.W1) + 100, s.L1 + 150, 0, -100);
  Print_Text(Print_Tenchi_Texts[0], right ? s.W2 / 2.5 : s.F1 + s.W2 / 2.5, 0, 90, 0);
}

}  // namespace mrx6
