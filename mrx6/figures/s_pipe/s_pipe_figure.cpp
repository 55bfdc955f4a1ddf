#include "mrx6/figures/s_pipe/s_pipe_figure.h"

#include <array>
#include <string>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/elbow/common.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/s_pipe/drawing.h"
#include "mrx6/figures/s_pipe/2div_figure.h"
#include "mrx6/figures/s_pipe/split3_figure.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "mrx6/sketch/tenchi_offsets.h"
#include "platform/text/vb_string.h"

namespace mrx6 {
namespace spipe_figure {

// The size block's slot of each argument but the flag, in argument order.
constexpr std::array<int16_t, 23> SPipe_Slots = {0,  1,  2,  3,  12, 13, 28, 29, 9,  8,  16, 41,
                                                 17, 42, 18, 43, 19, 44, 31, 32, 33, 34, 40};

// The 右 sketch is the mirror of the 左 one about the middle of end 1: x becomes F1 + W1 - x, an arc of
// bend 1 runs from 180 - its sweep to 180 and one of bend 2 from 360 - its sweep to 359.9.
struct Mirror {
  bool right = false;
  double width = 0;
  double X(double x) const { return right ? width - x : x; }
};

void Draw_Pieces(const std::vector<SPipe_Piece>& pieces, const Mirror& m, bool flag_hides) {
  for (const SPipe_Piece& p : pieces) {
    if (p.hidden_by_flag && flag_hides) continue;
    if (!p.arc) {
      Pic_Line(m.X(p.a.x), p.a.y, m.X(p.b.x), p.b.y, p.pen);
    } else if (!m.right) {
      Pic_Circle(p.c.x, p.c.y, p.r, p.drawn_start, p.drawn_end, 1, p.pen);
    } else if (p.bend == 1) {
      Pic_Circle(m.X(p.c.x), p.c.y, p.r, 180 - p.sweep, 180, 1, p.pen);
    } else {
      Pic_Circle(m.X(p.c.x), p.c.y, p.r, 360 - p.sweep, 359.9, 1, p.pen);
    }
  }
}

// Whether the shape-not-constructible flag leaves the bends out: the arcs of the radiused shapes, and
// the corner lines of S管_両角 in 右; S管_内角 is drawn whole.
bool Flag_Hides(SPipe_Kind kind, double Err, bool right) {
  if (Err == 0) return false;
  if (kind == SPipe_Kind::Square) return right;
  return kind != SPipe_Kind::Inner;
}

// The side text of an end's accessory by the slope direction: 2 puts end 1 on the right, 6 on the left,
// and end 2 on the other side.
std::string Side_Text(int16_t end) {
  if (Koubai_Muki == 2) return end == 1 ? "右" : "左";
  if (Koubai_Muki == 6) return end == 1 ? "左" : "右";
  return "";
}

}  // namespace spipe_figure

namespace {
constexpr Size_Order<SPipe_Sizes, 24> SPipe_Order = {&SPipe_Sizes::W1, &SPipe_Sizes::H1, &SPipe_Sizes::W2,
    &SPipe_Sizes::H2, &SPipe_Sizes::L1, &SPipe_Sizes::L2, &SPipe_Sizes::S1, &SPipe_Sizes::S2, &SPipe_Sizes::F2,
    &SPipe_Sizes::F1, &SPipe_Sizes::R1, &SPipe_Sizes::SitaR1, &SPipe_Sizes::R2, &SPipe_Sizes::SitaR2,
    &SPipe_Sizes::R3, &SPipe_Sizes::SitaR3, &SPipe_Sizes::R4, &SPipe_Sizes::SitaR4, &SPipe_Sizes::C1,
    &SPipe_Sizes::C2, &SPipe_Sizes::C3, &SPipe_Sizes::C4, &SPipe_Sizes::Err, &SPipe_Sizes::X};
}  // namespace

SPipe_Sizes SPipe_Sizes::From(std::span<const double> args) { return Sizes_From(SPipe_Order, args); }
std::array<double, 24> SPipe_Sizes::As_Args() const { return Sizes_As_Args(*this, SPipe_Order); }

namespace {

// One run of the figure: the shape it is, the bends worked out and the side the pipe is drawn on.
struct SPipe_Run {
  bool known = false;
  SPipe_Kind kind{};
  SPipe_Geometry g;
  bool right = false;
  Figure_Worked item;  // the sizes the item keeps, with the corner heights
};

// What the figure works out before it draws anything: the options the sizes allow, the sizes the item
// keeps with the corner heights, the 天地 frames the sizes show and their default, and the values the completion and
// the job-spec check read. The frames stand on the sketch's scale and origin, which are set here for the
// drawing too.
SPipe_Run SPipe_Work_Out(SPipe_Sizes& s) {
  SPipe_Run run;
  const std::optional<SPipe_Kind> found = SPipe_Kind_Of(Shape_Name);
  if (!found) return run;
  run.known = true;
  const SPipe_Kind kind = run.kind = *found;
  const bool printed = Print_Mode == vb::Text_True;

  Bunkatu_Enable = 0;
  YokoHo_Enable = kind == SPipe_Kind::R || kind == SPipe_Kind::R_Straight ? -1 : 0;

  // The bend geometry the check leaves open. The joint allowances come from the item's own joints and
  // steel sizes, so a stored item is evaluated with its flanges, not with those the entry form shows.
  int16_t JA = 0, JB = 0;
  if (kind == SPipe_Kind::R_Straight) {
    // A printed sheet names its item's joints in the print texts; the entry form's are not that item's.
    const auto joint = [printed](std::size_t k) {
      if (printed) return Print_Setu_Texts[k][0];
      return k < Setu_Names.size() ? Setu_Names[k] : std::string();
    };
    JA = SPipe_Joint_Allowance(joint(0), Setu_Steel_Sizes[0]);
    JB = SPipe_Joint_Allowance(joint(1), Setu_Steel_Sizes[1]);
  }
  SPipe_Geometry& g = run.g;
  g.kind = kind;
  try {
    g = SPipe_Compute(s, kind, JA, JB);
  } catch (const MathError&) {
    // Sizes that leave no bend draw no outline; the run still stores and publishes what it has.
    g = SPipe_Geometry{};
    g.kind = kind;
  }
  run.item = Sizes_Worked(spipe_figure::SPipe_Slots, {s.W1, s.H1, s.W2, s.H2, s.L1, s.L2, s.S1, s.S2, s.F2, s.F1, s.R1,
                                                      s.SitaR1, s.R2, s.SitaR2, s.R3, s.SitaR3, s.R4, s.SitaR4, s.C1,
                                                      s.C2, s.C3, s.C4, s.X});

  Scale_BaseSize = Scale_Base_Of({s.F1 + s.W1, s.L1});
  if (Print_Mode == vb::Text_False) {
    Figure_Origin_X = Figure_Base_X + 300;
    Figure_Origin_Y = Figure_Base_Y - 400;
  } else if (printed) {
    Figure_Origin(0);
  }
  for (std::size_t k = 0; k < 4; ++k) run.item.Set(static_cast<int16_t>(Sym::R5 + k), g.corner_heights[k]);

  const bool right = run.right = Muki_LR == "右";
  Tenchi_Clear();
  // The frames belong to the entry form: a printed sheet leaves them where the entry form has them.
  if (!printed) SPipe_Tenchi_Frames(s, kind, right);
  if (s.H1 != s.H2) Tenchi_Default(1);
  Tenchi_Read();
  Tenchi_Offset(1, 2, s.H1, s.H2);

  Figure_Outputs out = Elbow_Largest_Sizes(s.W1, s.H1, s.W2, s.H2, s.X);
  // A square-cornered pipe with an end raised or lowered is too short for the seam's minimum.
  if (kind == SPipe_Kind::Square && (Tenchi_Top[0] != 0 || Tenchi_Bottom[0] != 0) && (s.C1 > 0 || s.C3 > 0)) {
    out.Haze_Len = 0;
    out.Haze_Kind = 2;
  }
  Publish_Figure_Outputs(out);
  if (kind == SPipe_Kind::R) SPipe_Length_And_Joints(s, right);
  return run;
}

}  // namespace

Figure_Worked SPipe_Figure_Sizes(SPipe_Sizes& s) { return SPipe_Work_Out(s).item; }

Figure_Worked Byouga_SKan(SPipe_Sizes& s) {
  SPipe_Run run = SPipe_Work_Out(s);
  if (!run.known) return {};
  const SPipe_Kind kind = run.kind;
  const SPipe_Geometry& g = run.g;
  const bool right = run.right;
  const bool printed = Print_Mode == vb::Text_True;
  Figure_Start(Scale_BaseSize);
  SPipe_Dimensions(s, g, right);
  SPipe_Print_End_Texts(s, right);

  const spipe_figure::Mirror m{right, s.F1 + s.W1};
  const bool hides = spipe_figure::Flag_Hides(kind, s.Err, right);
  spipe_figure::Draw_Pieces(g.wall_A, m, hides);
  spipe_figure::Draw_Pieces(g.wall_B, m, hides);
  spipe_figure::Draw_Pieces(g.bend_lines, m, hides);
  if (right) {
    Setuzoku_Call(s.W1, 0, 180, s.W1, 1);
    Setuzoku_Call(s.F2, s.L1, 0, s.W2, 2);
  } else {
    Setuzoku_Call(s.F1 + s.W1, 0, 180, s.W1, 1);
    Setuzoku_Call(0, s.L1, 0, s.W2, 2);
  }

  if (kind == SPipe_Kind::R) SPipe_Division_And_Reinforcement(s, right);

  Elbow_Accessory_Rows rows;
  rows.rise = s.X;
  rows.side1 = spipe_figure::Side_Text(1);
  rows.side2 = spipe_figure::Side_Text(2);
  rows.flag = 0;
  rows.reinforcements = Elbow_Reinforcement_Rows::Yoko;
  Elbow_Accessories(s.W1, s.H1, s.W2, s.H2, rows);

  if (!printed) Byouga_SKan_Side(s.H1, s.H2, s.L1, s.S1, s.S2, s.C1, s.C2, s.C3, s.C4);

  const double base =
      (Tenchi_Values[0] / 2 + Min_Of(s.F1, s.F2) / 2 + s.L1) * (s.W1 + s.H1 + s.W2 + s.H2) / 1000000;
  Elbow_Show_Area(static_cast<float>(base), s.W1, s.H1, s.W2, s.H2);
  return std::move(run.item);
}

void Byouga_SKan_Side(double H1, double H2, double L1, double /*S1*/, double /*S2*/, double C1, double C2, double C3,
                      double C4) {
  Figure_Origin_X = Input_F->Pic1.Width * 0.7;
  Figure_Origin_Y = Figure_Base_Y - 400;
  // End 1 spans a to b across, end 2 c to d; the top offset moves the lower of the two.
  const double T = Tenchi_Top[0];
  const double a = T >= 0 ? T : 0, b = a + H1;
  const double c = T >= 0 ? 0 : -T, d = c + H2;
  double P = 0, Q = 0;
  if (Shape_Name != "S管_両角") {
    Pic_Line(a, 0, c, L1, 2);
    Pic_Line(b, 0, d, L1, 2);
  } else if (Muki_LR == "右" || Muki_LR == "左") {
    P = Muki_LR == "右" ? C1 : C2;
    Q = Muki_LR == "右" ? C4 : C3;
    Pic_Line(a, 0, a, P, 2);
    Pic_Line(b, 0, b, P, 2);
    Pic_Line(c, L1 - Q, c, L1, 2);
    Pic_Line(d, L1 - Q, d, L1, 2);
    Pic_Line(a, P, c, L1 - Q, 2);
    Pic_Line(b, P, d, L1 - Q, 2);
    Pic_Line(a, P, b, P, 1);
    Pic_Line(c, L1 - Q, d, L1 - Q, 1);
  }
  Pic_TenchiLabel(1, a - 20, P, c - 20, L1 - Q);
  Pic_SetuNum(1, a + H1 / 2, 0, 270, 80);
  Pic_SetuNum(2, c + H2 / 2, L1, 90, 80);
  Setuzoku_Call(b, 0, 180, H1, 1);
  Setuzoku_Call(c, L1, 0, H2, 2);
}

void Register_SPipe_Figures() {
  constexpr Routed_Shape Shapes[] = {"S管_R", "S管_R_中直", "S管_内角", "S管_両角", "S管_ﾀｲｺ"};
  // The sizes by name, in the order of SPipe_Order: the bends' angles are the item's arc angles; the
  // flag and the height addition are the figure's own.
  static constexpr int16_t Names[] = {
      Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::L1, Sym::L2, Sym::S1, Sym::S2, Sym::F2, Sym::F1,
      Sym::R1, Size_Slot::SitaR1, Sym::R2, Size_Slot::SitaR2, Sym::R3, Size_Slot::SitaR3,
      Sym::R4, Size_Slot::SitaR4, Sym::C1, Sym::C2, Sym::C3, Sym::C4, Handed::Error, Handed::Rise};
  static_assert(std::size(Names) == SPipe_Order.size());
  for (Routed_Shape shape : Shapes) {
    Register_Figure(shape, Names, [](Figure_Args a) {
      SPipe_Sizes s = SPipe_Sizes::From(a);
      return Byouga_SKan(s);
    });
    Register_Figure_Sizes(shape, [](Figure_Args a) {
      SPipe_Sizes s = SPipe_Sizes::From(a);
      return SPipe_Figure_Sizes(s);
    });
  }
  Register_SKan2_Figure();
  Register_SKan_3Bun_Figure();
}

}  // namespace mrx6
