/*
 * Computes and draws the tapered elbows, whose inner wall, outer wall or both are cut straight
 * across the bend. EruTeper_Compute turns the sizes into two five-point walls and the lengths
 * derived from them, without touching the sketch. EruTeper_Work_Out applies that result to the
 * shared state (enables, offsets, scale, origin, published outputs), and both entry points go
 * through it: EruTeper_Figure_Sizes stops there, while Byouga_EruTeper goes on to the plan and, on
 * the entry form, the side view. Shape_Name, Muki_LR and Print_Mode must be set beforehand, as
 * they choose the walls, the mirroring and the target. The side view comes after the plan because
 * it moves the figure origin.
 */
#include "mrx6/checks/pass_state.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/elbow/taper_elbow_figure.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/division_marks.h"
#include "mrx6/figures/elbow/common.h"
#include "mrx6/figures/elbow/side_view.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/dialogs/msgbox.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace {

using Pt = EruTeper_Point;

// The wall that is not tapered becomes a radius when its R is above 0 and a square corner
// otherwise: 外ﾃｰﾊﾟｰｴﾙﾎﾞ with R1 = 0 gives a Kaku inner and a Taper outer wall. A name outside
// these three leaves both arguments as they came in, and EruTeper_Compute takes an inner None as
// unknown.
void Wall_Kinds(std::string_view shape, const EruTeper_Sizes& s, Wall_Kind& inner, Wall_Kind& outer) {
  if (shape == "内ﾃｰﾊﾟｰｴﾙﾎﾞ") {
    inner = Wall_Kind::Taper;
    outer = s.R2 > 0 ? Wall_Kind::R : Wall_Kind::Kaku;
  } else if (shape == "外ﾃｰﾊﾟｰｴﾙﾎﾞ") {
    inner = s.R1 > 0 ? Wall_Kind::R : Wall_Kind::Kaku;
    outer = Wall_Kind::Taper;
  } else if (shape == "両ﾃｰﾊﾟｰｴﾙﾎﾞ") {
    inner = outer = Wall_Kind::Taper;
  }
}

}  // namespace

EruTeper_Geometry EruTeper_Compute(std::string_view shape, const EruTeper_Sizes& s, bool entry_form) {
  EruTeper_Geometry g;
  Wall_Kinds(shape, s, g.inner, g.outer);
  g.known = g.inner != Wall_Kind::None;
  if (shape == "外ﾃｰﾊﾟｰｴﾙﾎﾞ") g.Bunkatu_Enable = s.W1 == s.W2 && s.R1 > 0 ? -1 : 0;
  else if (shape == "両ﾃｰﾊﾟｰｴﾙﾎﾞ") g.Bunkatu_Enable = s.W1 == s.W2 ? -1 : 0;
  // The heights H1 and H2 count towards the scale only on the entry form, because only there is
  // the side view drawn next to the plan.
  g.Scale_Base = Scale_Base_Of({s.W1 + s.F1, s.F2 + s.W2, entry_form ? s.H1 : 0.0, entry_form ? s.H2 : 0.0});

  const double c = Cos_Deg(45), sn = Sin_Deg(45);
  const double Wf = s.W1 + s.F1, top = s.F2 + s.W2;
  // Both walls share one layout: 0 at end 1, 1 where the bend starts, 2 its middle, 3 where it
  // finishes, 4 at end 2. The dimensions, the division mark and the guide line index the points by
  // these places, whatever the wall's kind.
  auto& P = g.P;
  auto& Q = g.Q;
  switch (g.inner) {
    case Wall_Kind::R:
      // The middle point lies at 45 degrees on the arc about (F1 - R1, F2 - R1). F1 = 400, F2 =
      // 300 and R1 = 100 give (400, 200), about (370.7, 270.7) and (300, 300) for points 1 to 3.
      P = {Pt{s.F1, 0}, Pt{s.F1, s.F2 - s.R1}, Pt{s.F1 - s.R1 + s.R1 * c, s.F2 - s.R1 + s.R1 * sn},
           Pt{s.F1 - s.R1, s.F2}, Pt{0, s.F2}};
      break;
    case Wall_Kind::Kaku:
      // A square corner repeats the corner in points 1 to 3, so code that reads the bend's middle
      // still finds a usable point.
      P = {Pt{s.F1, 0}, Pt{s.F1, s.F2}, Pt{s.F1, s.F2}, Pt{s.F1, s.F2}, Pt{0, s.F2}};
      break;
    case Wall_Kind::Taper:
      P = {Pt{s.F1, 0}, Pt{s.F1, s.S1}, Mid({s.F1, s.S1}, {s.S2, s.F2}), Pt{s.S2, s.F2}, Pt{0, s.F2}};
      break;
    case Wall_Kind::None:
      break;
  }
  switch (g.outer) {
    case Wall_Kind::R:
      Q = {Pt{Wf, 0}, Pt{Wf, top - s.R2}, Pt{Wf - s.R2 + s.R2 * c, top - s.R2 + s.R2 * sn}, Pt{Wf - s.R2, top},
           Pt{0, top}};
      break;
    case Wall_Kind::Kaku:
      Q = {Pt{Wf, 0}, Pt{Wf, top}, Pt{Wf, top}, Pt{Wf, top}, Pt{0, top}};
      break;
    case Wall_Kind::Taper:
      // C1 is cut from the corner along leg 1 and C2 across it. With F1 = W1 = W2 = 400, F2 = 300,
      // C1 = 100 and C2 = 150 the cut runs from (800, 600) to (650, 700), with its middle at (725,
      // 650).
      Q = {Pt{Wf, 0}, Pt{Wf, top - s.C1}, Mid({Wf, top - s.C1}, {Wf - s.C2, top}), Pt{Wf - s.C2, top}, Pt{0, top}};
      break;
    case Wall_Kind::None:
      break;
  }

  double haze = 0;
  if (g.inner == Wall_Kind::Kaku) {
    g.Haze_Set = true, haze = s.F2 + s.F1;
  } else if (g.inner == Wall_Kind::Taper && !(s.S1 > 0) && !(s.S2 > 0)) {
    // Only a taper with neither straight above 0 gets an inner length, so S1 = S2 = 0 with F1 =
    // 400 and F2 = 300 gives 500. For other tapers Haze_Set is not raised here, and it decides
    // whether EruTeper_Work_Out publishes the length.
    g.Haze_Set = true, haze = std::hypot(s.F2 - s.S1, s.F1 - s.S2) + s.S1 + s.S2;
  } else if (g.inner == Wall_Kind::R) {
    g.Haze_Set = true, haze = PI * s.R1 / 2;
  }
  if (g.Haze_Set) g.Haze_Len = vb::CLng(haze);
  g.Outer_Length = PI * s.R2 / 2 + (top - s.R2) + (Wf - s.R2);
  // This length is for the form's label and follows the outer wall. A tapered one with a 700 by
  // 800 corner, C1 = 100 and C2 = 150 gives 180.3 + 600 + 650 = 1430.3.
  if (shape == "内ﾃｰﾊﾟｰｴﾙﾎﾞ")
    g.Label_Length = s.R2 > 0 ? Arc_Len(s.R2, 90) + (Wf - s.R2) + (top - s.R2) : Wf + top;
  else if (g.known)
    g.Label_Length = std::hypot(s.C1, s.C2) + (top - s.C1) + (Wf - s.C2);

  // Distance from the uncut outer corner to the middle of the cut, which the joint does not cover:
  // 70.7 for C1 = C2 = 100.
  const double cut = std::hypot(s.C1 / 2, s.C2 / 2);
  if (g.inner == Wall_Kind::R && g.outer == Wall_Kind::Taper) {
    g.Has_Division = true;
    // Measures from the inner bend's centre to the outer corner, then takes off the radius and the
    // cut: R1 = 200, W1 = W2 = 400 and C1 = C2 = 100 give 848.5 - 200 - 70.7 = 577.8.
    g.Div_Length = std::hypot(s.R1 + s.W1, s.R1 + s.W2) - s.R1 - cut;
  } else if (g.inner == Wall_Kind::Taper && g.outer == Wall_Kind::Taper) {
    g.Has_Division = true;
    // The reference point is (S2, S1); the second term is its distance to the middle of the inner
    // taper. F1 = F2 = 300, S1 = S2 = 50, W1 = W2 = 400 and C1 = C2 = 100 give 919.2 - 176.8 -
    // 70.7 = 671.8 when summed unrounded.
    g.Div_Length = std::hypot(top - s.S1, Wf - s.S2) - std::hypot((s.F2 - s.S1) / 2, (s.F1 - s.S2) / 2) - cut;
  }
  return g;
}

namespace {

// The size block's slot of each parameter, in parameter order.
constexpr std::array<int16_t, 12> EruTeper_Slots = {0, 1, 2, 3, 8, 9, 16, 17, 31, 32, 28, 29};

void Draw_Dimensions(const EruTeper_Sizes& s, const EruTeper_Geometry& g, const Elbow_Side& m) {
  const auto& P = g.P;
  const auto& Q = g.Q;
  auto dim = [&](int symbol, int16_t mode, Pt a, Pt b, int16_t sign, double angle, double offset) {
    Pic_DimLine(Size_Box(symbol), mode, m.X(a.x), a.y, m.X(b.x), b.y, sign, m.A(angle), offset);
  };
  const bool inner_taper_shape = Shape_Name == "内ﾃｰﾊﾟｰｴﾙﾎﾞ";
  dim(Sym::W2, inner_taper_shape ? 1 : 0, P[4], Q[4], 0, 180, 100);
  dim(Sym::W1, 1, P[0], Q[0], 1, 270, 100);
  dim(Sym::F2, 0, {P[4].x, -20}, P[4], 0, 180, 100);
  dim(Sym::F1, 0, {-20, 0}, P[0], 0, 270, 100);
  if (g.inner == Wall_Kind::R || g.inner == Wall_Kind::Kaku) {
    Pic_SizeBox(Size_Box(Sym::R1), m.X(P[2].x), P[2].y, m.right ? "下右" : "下左");
  } else if (g.inner == Wall_Kind::Taper && s.H1 == s.H2) {
    // A straight of 0 keeps its dimension with both ends at -20, while S2 = 50 spans -20 to 50.
    // Negative values get none. Frame_Clear_And_Folds later tests end 2's frame against the S2
    // label, so the dimensions have to come first.
    if (s.S2 >= 0) dim(Sym::S2, 0, {P[4].x - 20, Q[4].y}, {s.S2 > 0 ? P[3].x : P[3].x - 20, Q[4].y}, 0, 90, 50);
    if (s.S1 >= 0) dim(Sym::S1, 0, {Q[0].x, -20}, {Q[0].x, s.S1 > 0 ? P[1].y : P[1].y - 20}, 0, 0, 50);
  }
  if (g.outer == Wall_Kind::R || g.outer == Wall_Kind::Kaku) {
    Pic_SizeBox(Size_Box(Sym::R2), m.X(Q[2].x), Q[2].y, m.right ? "上左" : "上右");
  } else if (g.outer == Wall_Kind::Taper) {
    dim(Sym::C2, 0, Q[3], {Q[1].x, Q[4].y}, 0, 90, 50);
    dim(Sym::C1, 0, Q[1], {Q[0].x, Q[3].y}, 0, 0, 50);
  }
}

void Draw_Wall(const std::array<Pt, 5>& w, Wall_Kind kind, double cx, double cy, double r, const Elbow_Side& m) {
  // A square corner needs no extra stroke, since points 1 and 3 coincide and the two straights
  // meet there. The centre and radius matter only for an R wall.
  m.Line(w[0].x, w[0].y, w[1].x, w[1].y, 2);
  m.Line(w[3].x, w[3].y, w[4].x, w[4].y, 2);
  if (kind == Wall_Kind::R) m.Bend_Arc(cx, cy, r, 2);
  else if (kind == Wall_Kind::Taper) m.Line(w[1].x, w[1].y, w[3].x, w[3].y, 2);
}

void Draw_Outline_And_Ends(const EruTeper_Sizes& s, const EruTeper_Geometry& g, const Elbow_Side& m) {
  const auto& P = g.P;
  const auto& Q = g.Q;
  Draw_Wall(P, g.inner, s.F1 - s.R1, s.F2 - s.R1, s.R1, m);
  Draw_Wall(Q, g.outer, s.W1 + s.F1 - s.R2, s.F2 + s.W2 - s.R2, s.R2, m);
  if (!m.right) {
    Setuzoku_Call(Q[0].x, Q[0].y, 180, s.W1, 1);
    Setuzoku_Call(P[4].x, P[4].y, 90, s.W2, 2);
  } else {
    // End 1's symbol keeps its 180 degree direction on both hands, so it must start from the
    // right-hand corner, which mirroring changes from Q[0] to P[0]. End 2 changes its corner and
    // its direction together.
    Setuzoku_Call(m.X(P[0].x), P[0].y, 180, s.W1, 1);
    Setuzoku_Call(m.X(Q[4].x), Q[4].y, 270, s.W2, 2);
  }
  if (Print_Mode != vb::Text_True) return;
  const Pt end2 = s.S1 > 0 ? Pt{Q[4].x, Q[4].y + 100} : Q[4];
  const Pt end1 = s.S2 > 0 ? Pt{Q[0].x + 100, Q[0].y} : Q[0];
  Print_End_Code(2, m.X(end2.x), end2.y, 90, 50);
  if (!m.right) {
    Print_End_Code(1, end1.x, end1.y, 0, 50);
    Print_Text(Print_Tenchi_Texts[1], (Q[0].x - P[0].x) / 2, 0, 90, 50);
  } else {
    Print_End_Code(1, m.X(end1.x), end1.y, 180, 100);
    Print_Text(Print_Tenchi_Texts[1], m.X(P[0].x) / 2, 0, 90, 50);
  }
}

// End 2's frame, raised beside the end, reaches into the S2 size's label above the end's far corner
// when the end is short on the sketch: it stands clear of the label by the smaller move, aside or down
// (aside only while it stays on the sketch).
void Frame_Clear_Of_Label(vb::Control& frame, const vb::Control& label, bool right) {
  if (!label.Visible) return;
  const double fl = frame.Left, ft = frame.Top, fw = frame.Width, fh = frame.Height;
  const double ll = label.Left, lt = label.Top, lw = label.Width, lh = label.Height;
  // The comparisons are strict, so boxes that merely touch count as clear, and a moved frame ends
  // up exactly against the label.
  if (!(fl < ll + lw && ll < fl + fw && ft < lt + lh && lt < ft + fh)) return;
  const double down = lt + lh - ft;
  const double aside = right ? ll + lw - fl : fl + fw - ll;
  const bool on_sketch = right || fl - aside >= 0;
  // On 左, a frame reaching 30 past the label's left edge and starting 20 above its bottom moves
  // down by 20. Equal distances also go down.
  if (on_sketch && aside < down) {
    frame.Left = right ? fl + aside : fl - aside;
  } else {
    frame.Top = ft + down;
  }
}

// Needs a rounded outer wall as well; with a square outer corner the inner taper gets neither
// frames nor folds.
bool Tapers_Inside(const EruTeper_Sizes& s) { return Shape_Name == "内ﾃｰﾊﾟｰｴﾙﾎﾞ" && s.R2 > 0; }

// Only the inner taper without straights has 天地 frames; they stand on the sketch's scale and origin.
void Tenchi_Frames(const EruTeper_Sizes& s, const Elbow_Side& m) {
  Tenchi_Clear();
  if (Print_Mode != vb::Text_False) return;
  if (Tapers_Inside(s) && s.S1 == 0 && s.S2 == 0) {
    if (!m.right) {
      Pic_TenchiFrame(2, 50, s.F2, 50, s.F2 + s.W2, 180, 100, "上");
      Pic_TenchiFrame(1, s.F1, 0, s.W1 + s.F1, 0, 270, 100, "右");
    } else {
      Pic_TenchiFrame(2, s.W1 + s.F1, s.F2 + s.W2, s.W1 + s.F1, s.F2 + s.W2, 0, 10, "右");
      Pic_TenchiFrame(1, 0, 0, s.W1, 0, 270, 100, "左");
    }
  } else {
    Tenchi_Hide();
  }
}

// End 2's frame moved off the S2 label the dimensions placed, and the folds of the inner taper.
void Frame_Clear_And_Folds(const EruTeper_Sizes& s, const Elbow_Side& m) {
  const bool inner_taper = Tapers_Inside(s);
  if (Print_Mode == vb::Text_False && inner_taper && s.S1 == 0 && s.S2 == 0)
    Frame_Clear_Of_Label(Input_F->F_Tenchi[1], Input_F->LabelN[Size_Box(Sym::S2)], m.right);
  if (!inner_taper) return;
  const double t = Tenchi_Top[0], b = Tenchi_Bottom[0];
  // The fold from end 1's inner edge to end 2's outer edge, and from end 2's inner to end 1's outer edge.
  auto rising = [&](int16_t pen) { Pic_Line(m.X(s.F1), 0, m.X(0), s.F2 + s.W2, pen); };
  auto falling = [&](int16_t pen) { Pic_Line(m.X(0), s.F2, m.X(s.W1 + s.F1), 0, pen); };
  // Each offset draws one fold by its sign, the top in pen 1 and the bottom in pen 26, and a zero
  // draws none. Offsets of opposite sign therefore put both pens on the same fold line.
  if (t > 0) rising(1);
  if (t < 0) falling(1);
  if (b > 0) falling(26);
  if (b < 0) rising(26);
}

void Division(const EruTeper_Sizes& s, const EruTeper_Geometry& g, const Elbow_Side& m) {
  const int16_t n = Bunkatu_Su[0];
  if (n <= 1 || !g.Has_Division) return;
  Bunkatu_Mark_Erubo(m.X(g.P[2].x), g.P[2].y, 0, m.A(45), g.Div_Length, Bunkatu_Kouhou[0]);
  const bool numbered = Shape_Name == "両ﾃｰﾊﾟｰｴﾙﾎﾞ" || (Shape_Name == "外ﾃｰﾊﾟｰｴﾙﾎﾞ" && s.R1 > 0);
  if (numbered && n == 2) {
    // The numbers sit 50 inside each end at half its width: F1 = W1 = 400 puts the first at (600,
    // 50) before mirroring.
    Pic_NumLabel(m.X(s.F1 + s.W1 / 2), 50, 1);
    Pic_NumLabel(m.X(50), s.F2 + s.W2 / 2, 2);
  }
}

}  // namespace

namespace {
// This order has to match EruTeper_Slots and the slot names given at registration, because sizes
// travel between them by position. Swapping two members would store a size in another one's slot.
constexpr Size_Order<EruTeper_Sizes, 12> EruTeper_Order = {&EruTeper_Sizes::W1, &EruTeper_Sizes::H1,
    &EruTeper_Sizes::W2, &EruTeper_Sizes::H2, &EruTeper_Sizes::F1, &EruTeper_Sizes::F2, &EruTeper_Sizes::R1,
    &EruTeper_Sizes::R2, &EruTeper_Sizes::C1, &EruTeper_Sizes::C2, &EruTeper_Sizes::S1, &EruTeper_Sizes::S2};
}  // namespace

EruTeper_Sizes EruTeper_Sizes::From(std::span<const double> args) { return Sizes_From(EruTeper_Order, args); }
std::array<double, 12> EruTeper_Sizes::As_Args() const { return Sizes_As_Args(*this, EruTeper_Order); }

namespace {

// What the figure works out before it draws anything: the enables, the sizes it leaves in the item (into
// `item`), the 天地 frames the
// sizes show and the values the completion and the job-spec check read. The frames stand on the
// sketch's scale and origin, which are set here for the drawing too.
EruTeper_Geometry EruTeper_Work_Out(const EruTeper_Sizes& s, Figure_Worked& item) {
  const bool printed = Print_Mode == vb::Text_True;
  const EruTeper_Geometry g = EruTeper_Compute(Shape_Name, s, !printed);
  YokoHo_Enable = TateHo_Enable = 0;
  // An unknown shape leaves the division enable as it was, whereas both reinforcement enables are
  // cleared for it too.
  if (g.known) Bunkatu_Enable = g.Bunkatu_Enable;
  item = Sizes_Worked(EruTeper_Slots, s.As_Args());

  // The offsets must be settled at this point, because the folds and the side view read Tenchi_Top
  // and Tenchi_Bottom later without working them out again.
  if (s.H1 != s.H2) Tenchi_Default(1);
  if (!printed) Tenchi_Read();
  Tenchi_Offset(1, 1, s.H2, s.H1);
  Scale_BaseSize = g.Scale_Base;
  Elbow_Origin(400);
  Tenchi_Frames(s, Elbow_Side{Muki_LR == "右", s.W1 + s.F1});

  Figure_Outputs out = Elbow_Largest_Sizes(s.W1, s.H1, s.W2, s.H2);
  if (g.Haze_Set) out.Inner_Length(g.Haze_Len);
  out.Outer_Length = g.Outer_Length;
  Publish_Figure_Outputs(out);
  // A square inner corner cannot be divided, so the user is told and the count drops to one piece.
  // A silent check or a printed sheet skips both the message and the reset; Has_Division still
  // keeps the joint lengths and the mark away.
  if (!printed && Silent_Check == 0 && Shape_Name == "外ﾃｰﾊﾟｰｴﾙﾎﾞ" && s.R1 == 0 && Bunkatu_Su[0] > 1) {
    vb::MsgBox("内角の時は分割できません！\r両直で入力して下さい", vb::vbExclamation, "入力ｴﾗｰ");
    Bunkatu_Su[0] = 1;
    Input_F->CB_Bunkatu.ListIndex = 0;
  }
  // One joint fewer than the pieces is passed on: two pieces give one joint of Div_Length.
  if (Bunkatu_Su[0] > 1 && g.Has_Division)
    Elbow_Division_Lengths({g.Div_Length}, static_cast<int16_t>(Bunkatu_Su[0] - 1), true, s.H1, s.H2);
  return g;
}

}  // namespace

Figure_Worked EruTeper_Figure_Sizes(const EruTeper_Sizes& s) {
  // Nothing is drawn, but the shared state changes just as in a full drawing, and the division
  // message can appear here too.
  Figure_Worked item;
  EruTeper_Work_Out(s, item);
  return item;
}

Figure_Worked Byouga_EruTeper(const EruTeper_Sizes& s) {
  const bool printed = Print_Mode == vb::Text_True;
  Figure_Worked item;
  const EruTeper_Geometry g = EruTeper_Work_Out(s, item);
  // Drawing starts only after the work-out has fixed the scale and origin that the plan's
  // coordinates depend on.
  Figure_Start(g.Scale_Base);
  const Elbow_Side m{Muki_LR == "右", s.W1 + s.F1};

  Draw_Dimensions(s, g, m);
  Draw_Outline_And_Ends(s, g, m);
  Frame_Clear_And_Folds(s, m);

  // The guide joins the middles of the two bends, which are the corners themselves on square
  // walls.
  if (Guide_Ari == -1) Bunkatu_Mark_Edge(m.X(g.P[2].x), g.P[2].y, m.X(g.Q[2].x), g.Q[2].y);
  Division(s, g, m);
  Elbow_Accessories(s.W1, s.H1, s.W2, s.H2);
  if (!printed) {
    // Has to follow all plan drawing, since it leaves the figure origin at the side view. The two
    // calls after it only show values.
    Byouga_EruTeper_Side(s);
    Elbow_Show_Area(Elbow_Base_Area(s.W1, s.H1, s.W2, s.H2, s.F1, s.F2, s.R2, 0), s.W1, s.H1, s.W2, s.H2);
    Elbow_Show_Outer_Length(g.Label_Length);
  }
  return item;
}

void Byouga_EruTeper_Side(const EruTeper_Sizes& s) {
  const bool left = Muki_LR != "右";
  Figure_Origin_X = Input_F->Pic1.Width * 2 / 3;
  Figure_Origin_Y = Figure_Base_Y - (left ? 520 : 400);
  const double t = Tenchi_Top[0], b = Tenchi_Bottom[0];
  // The lower of the two low sides is placed at 0, so neither height is negative: t = -50 gives u
  // = 50 and v = 0, t = 50 gives u = 0 and v = 50. With t = 50, H1 = 200 and H2 = 300, d is 200 -
  // 350 = -150.
  const double u = t < 0 ? -t : 0, v = t < 0 ? 0 : t;
  const double D = s.F2 + s.W2, d = (u + s.H1) - (v + s.H2);
  Draw_End2_Face(v, v + s.H2, s.F2, s.W2, left, t, b);
  // Aspect of the low side's arc over the full leg: D = 700 with t = 50 gives -14. An offset of 0
  // yields 0, which no arc uses.
  const double A = t > 0 ? (D > t ? -D / t : D / t) : t < 0 ? (D > 0 ? -D / std::fabs(t) : D / std::fabs(t)) : 0;
  const double B = d != 0 ? (D > std::fabs(d) ? -D / std::fabs(d) : std::fabs(d) / D) : 0;
  auto edge1 = [&](int16_t pen) { Pic_Line(u, 0, v, s.F2, pen); };
  auto edge2 = [&](int16_t pen) { Pic_Line(u + s.H1, 0, v + s.H2, s.F2, pen); };
  auto s1_line = [&] {
    if (s.S1 > 0) Pic_Line(u, s.S1, u + s.H1, s.S1, left ? 6 : 1);
  };
  if (Shape_Name == "外ﾃｰﾊﾟｰｴﾙﾎﾞ" || Shape_Name == "両ﾃｰﾊﾟｰｴﾙﾎﾞ") {
    edge1(2);
    edge2(2);
    s1_line();
    // Marks where the outer taper starts, C1 short of the far side: F2 = 300, W2 = 400 and C1 =
    // 100 put it at 600. These two shapes keep straight edges whatever the offsets.
    Pic_Line(0, s.F2 + s.W2 - s.C1, s.H1, s.F2 + s.W2 - s.C1, left ? 1 : 6);
  } else if (Shape_Name == "内ﾃｰﾊﾟｰｴﾙﾎﾞ") {
    if (t == 0) {
      edge1(2);
      s1_line();
    } else if (t > 0) {
      edge1(left ? 6 : 2);
      // Rises from end 1's low side at 0 to height v at the far side of end 2. It is drawn on both
      // hands, while the falling arc below appears only on 左.
      Pic_Circle(v, 0, v, 90, 180, A, 2);
    } else {
      edge1(2);
      if (left) Pic_Circle(0, 0, u, 0, 90, A, 2);
    }
    if (b == 0) {
      edge2(2);
    } else if (b > 0) {
      edge2(2);
      // The radius is the gap between the two high sides, taken the other way round for a negative
      // b, so the sign of b has to agree with the heights for it to stay positive.
      if (left) Pic_Circle(v + s.H2, 0, (v + s.H2) - (u + s.H1), 90, 180, B, 2);
    } else {
      edge2(left ? 6 : 2);
      Pic_Circle(v + s.H2, 0, (u + s.H1) - (v + s.H2), 0, 90, B, 2);
    }
  }
  // A negative offset moves the label to end 2's low side, where it spans only the face from F2 to
  // F2 + W2 instead of the full leg.
  if (t >= 0) Pic_TenchiLabel(1, u, 0, u, s.F2 + s.W2);
  else Pic_TenchiLabel(1, v, s.F2, v, s.F2 + s.W2);
  Pic_SetuNum(2, v + s.H2 / 2, s.F2 + s.W2, 90, 50);
  Pic_SetuNum(1, u + s.H1 / 2, 0, 270, 80);
  Setuzoku_Call(u + s.H1, 0, 180, s.H1, 1);
}

}  // namespace mrx6
