#include "mrx6/checks/pass_state.h"
#include "mrx6/figures/elbow/elbow_figure.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mrx6/common/check_state.h"
#include "mrx6/common/elbow_calc.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_option_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/entry_values_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/division_marks.h"
#include "mrx6/figures/elbow/common.h"
#include "mrx6/figures/elbow/side_view.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/shell/job_header.h"
#include "mrx6/shell/division_defaults.h"
#include "mrx6/shell/spec_refresh.h"
#include "mrx6/sketch/accessory_list.h"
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

double Erubo_Len(const Erubo_Sizes& s, double theta) { return Erubo_Overrun(s.W2, s.W1, s.R1, theta); }

int16_t Erubo_Failed_Piece(const Erubo_Sizes& s, int16_t pieces, double a1, double a2,
                           const std::vector<double>& lengths) {
  const int16_t n = pieces;
  const double t = n > 2 ? (90 - a1 - a2) / (n - 2) : 0;
  const double R = s.R1;
  auto lambda = [&](int16_t j) { return lengths.at(static_cast<std::size_t>(j - 1)); };
  for (int16_t k = 1; k <= n; ++k) {
    double start, end, alpha;
    if (k == 1) {
      start = R + s.W1, end = lambda(1) + R, alpha = a1;
    } else if (k < n) {
      start = lambda(k - 1) + R, end = lambda(k) + R, alpha = t;
    } else {
      start = lambda(n - 1) + R, end = R + s.W2, alpha = a2;
    }
    const double f = Div_Cos(start, alpha) - end;
    const double U = Mul_Tan(start, alpha) - Div_Cos(f, 90 - alpha);
    const double V = Div_Tan(f, alpha);
    if (U <= 40 || V <= 40) return k;
  }
  return 0;
}

Erubo_Geometry Erubo_Compute(const Erubo_Sizes& s, int16_t pieces, double a1, double a2, bool entry_form) {
  Erubo_Geometry g;
  const bool radii = s.R1 > 0 && s.R2 > 0;
  if (radii) {
    g.TateHo_Enable = -1;
    g.Bunkatu_Enable = g.YokoHo_Enable = s.R2 == s.R2_Std ? -1 : 0;
  } else {
    g.YokoHo_Enable = s.R2 == 0 ? -1 : 0;
  }
  g.Scale_Base = Scale_Base_Of({s.W1 + s.F1, s.F2 + s.W2, entry_form ? s.H1 : 0.0, entry_form ? s.H2 : 0.0});
  g.Ci_x = s.F1 - s.R1;
  g.Ci_y = s.F2 - s.R1;
  g.Co_x = s.W1 + s.F1 - s.R2;
  g.Co_y = s.F2 + s.W2 - s.R2;
  const Figure_Outputs largest = Elbow_Largest_Sizes(s.W1, s.H1, s.W2, s.H2, s.UP);
  g.Max_Size = largest.Max_Size;
  g.Leg_Max[0] = largest.Leg_Max[0];
  g.Leg_Max[1] = largest.Leg_Max[1];
  if (s.R1 != 0) {
    g.Haze_Set = true;
    // A whole number, wide enough for any elbow: a long inner wall is never cut short.
    g.Haze_Len = vb::CLng(PI * s.R1 / 2 + (s.F1 - s.R1) + (s.F2 - s.R1));
  }
  g.Outer_Length = PI * s.R2 / 2 + (s.F2 + s.W2 - s.R2) + (s.W1 + s.F1 - s.R2);

  g.Pieces = pieces;
  if (pieces <= 1) return g;
  if (radii) {
    g.DivA1 = a1;
    g.DivA2 = a2;
    g.Div_Step = pieces > 2 ? (90 - a1 - a2) / (pieces - 2) : 0;
    for (int16_t i = 1; i < pieces; ++i) {
      const double theta = a1 + (i - 1) * g.Div_Step;
      g.Div_Angles.push_back(theta);
      g.Div_Lengths.push_back(Erubo_Len(s, theta));
    }
    g.Failed_Piece = Erubo_Failed_Piece(s, pieces, a1, a2, g.Div_Lengths);
  } else if (s.R1 > 0 && s.R2 == 0 && s.W1 == s.W2) {
    // One cut on the diagonal, stopping 30 short of the outer corner. The cut of a square outer corner
    // is always feasible once the check has accepted it, so no piece test applies here.
    g.DivA1 = g.DivA2 = 45;
    const double start_y = g.Ci_y + Mul_Sin(s.R1, 45);
    g.Div_Angles.push_back(45);
    g.Div_Lengths.push_back((s.F2 + s.W2 - start_y) / Sin_Deg(45) - 30);
  }
  return g;
}

std::vector<Erubo_Yoko> Erubo_Yoko_Plan(const Erubo_Sizes& s, int16_t pieces, double spacing,
                                        double outer_length) {
  std::vector<Erubo_Yoko> plan;
  const double per_piece = outer_length / pieces;
  if (!(spacing > 0) || !(per_piece > spacing)) return plan;
  const int32_t m = vb::CLng(vb::Int(per_piece / spacing));
  const double step = (90.0 / pieces) / (m + 1);
  double theta = 90;
  for (int16_t piece = 0; piece < pieces; ++piece) {
    for (int j = 0; j < m; ++j) {
      theta -= step;
      const double len = Erubo_Len(s, theta);
      if (len <= 0) return plan;
      plan.push_back({theta, len, Lerp_Ratio(s.H2, s.H1, 90, theta)});
    }
    theta -= step;
  }
  return plan;
}

double Erubo_Base_Area(const Erubo_Sizes& s, double tenchi_value) {
  return Elbow_Base_Area(s.W1, s.H1, s.W2, s.H2, s.F1, s.F2, s.R2, tenchi_value);
}

namespace {

constexpr const char* CR = "\r";

// The size block's slot of each parameter, in parameter order (the division angles go in by their own
// step).
constexpr std::array<int16_t, 10> Erubo_Slots = {0, 1, 2, 3, 8, 9, 16, 17, 40, 50};

using Side = Elbow_Side;

void Draw_Dimensions(const Erubo_Sizes& s, const Side& side, double Bunkatu_Pieces) {
  const double Wf = s.W1 + s.F1, F2 = s.F2, top = s.F2 + s.W2;
  if (!side.right) {
    Pic_DimLine(Size_Box(Sym::W2), 1, 0, F2, 0, top, 0, 180, 100);
    Pic_DimLine(Size_Box(Sym::W1), 1, s.F1, 0, Wf, 0, 1, 270, 100);
    Pic_DimLine(Size_Box(Sym::F2), 0, 0, -20, 0, F2, 0, 180, 100);
    Pic_DimLine(Size_Box(Sym::F1), 0, -20, 0, s.F1, 0, 0, 270, 100);
  } else {
    Pic_DimLine(Size_Box(Sym::W2), 1, Wf, F2, Wf, top, 0, 0, 100);
    Pic_DimLine(Size_Box(Sym::W1), 1, 0, 0, s.W1, 0, 1, 270, 100);
    Pic_DimLine(Size_Box(Sym::F2), 0, Wf, -20, Wf, F2, 0, 0, 100);
    Pic_DimLine(Size_Box(Sym::F1), 0, s.W1, 0, Wf + 20, 0, 0, 270, 100);
  }
  const double c45 = Cos_Deg(45), s45 = Sin_Deg(45);
  const double ci_x = s.F1 - s.R1, ci_y = s.F2 - s.R1, co_x = Wf - s.R2, co_y = top - s.R2;
  const bool divided = Bunkatu_Pieces > 1;
  if (!side.right) {
    Pic_SizeBox(Size_Box(Sym::R1), ci_x + s.R1 * c45, ci_y + s.R1 * s45, "下左");
    Pic_SizeBox(Size_Box(Sym::R2), co_x + s.R2 * c45 + (divided ? 200 : 0), co_y + s.R2 * s45 + (divided ? 200 : 0),
                "上右");
  } else {
    Pic_SizeBox(Size_Box(Sym::R1), s.W1 + s.R1 - s.R1 * c45, ci_y + s.R1 * s45, "下右");
    Pic_SizeBox(Size_Box(Sym::R2), s.R2 - s.R2 * c45 - (divided ? 350 : 0), co_y + s.R2 * s45 + (divided ? 200 : 0),
                "上左");
  }
}

void Show_Tenchi_Frames(const Erubo_Sizes& s, const Side& side) {
  Tenchi_Clear();
  if (Print_Mode == vb::Text_True) return;
  if (s.R1 > 0 && s.R2 == 0) {
    Tenchi_Hide();
  } else if (!side.right) {
    Pic_TenchiFrame(2, 0, s.F2, 0, s.F2 + s.W2, 180, 100, "上");
    Pic_TenchiFrame(1, s.F1, 0, s.W1 + s.F1, 0, 270, 100, "右");
  } else {
    const double Wf = s.W1 + s.F1;
    Pic_TenchiFrame(2, Wf, s.F2 + s.W2, Wf, s.F2 + s.W2, 0, 50, "上右");
    Pic_TenchiFrame(1, 0, 0, s.W1, 0, 270, 100, "左");
  }
}

// The lines that show a change of height from end 1 to end 2, in the pens of the offset's direction:
// `pens` holds the pens of L1, L2 (and L3) for T > 0; T < 0 swaps the two pens, a bottom offset takes
// the bottom pens.
void Draw_Transition(const Erubo_Sizes& s, const Side& side) {
  const double T = Tenchi_Top[0], B = Tenchi_Bottom[0];
  if (T == 0 && B == 0) return;
  // The pens of the "first" and "second" kind: top 1 / 5, bottom 25 / 26.
  const bool top = T != 0;
  const bool positive = top ? T > 0 : B > 0;
  const int16_t p_first = top ? 1 : 25, p_second = top ? 5 : 26;
  // pen(k): the pen of a line that takes the first kind when the offset is positive.
  auto pen = [&](bool first_when_positive) {
    return first_when_positive == positive ? p_first : p_second;
  };
  auto line = [&](double x1, double y1, double x2, double y2, int16_t p) { side.Line(x1, y1, x2, y2, p); };
  const double Wf = s.W1 + s.F1, top_y = s.F2 + s.W2;
  if (s.R1 > 0 && s.R2 > 0) {
    const double Lout = (Wf - s.R2) + Arc_Len(s.R2, 90) + (top_y - s.R2);
    const double theta = Arc_Deg(Lout / 2 - (top_y - s.R2), s.R2);
    double px = Wf - s.R2 + Mul_Cos(s.R2, theta), py = top_y - s.R2 + Mul_Sin(s.R2, theta);
    // On the 右 side the mirrored x is what is compared with F1.
    if (py < s.F2 || side.X(px) < s.F1) {
      const double m1 = s.R2 - s.W1, m2 = s.R2 - s.W2, Yo = top_y - s.R2;
      if (s.W1 >= s.W2) {
        px = s.F1 + s.W1 / 2;
        py = std::sqrt(s.R2 * s.R2 - (s.W1 / 2 + m1) * (s.W1 / 2 + m1)) + Yo;
      } else {
        px = Wf - s.R2 + std::sqrt(s.R2 * s.R2 - (s.W2 / 2 + m2) * (s.W2 / 2 + m2));
        py = s.F2 + s.W2 / 2;
      }
    }
    line(s.F1, 0, px, py, pen(true));
    line(0, s.F2, px, py, pen(false));
  } else if (s.R1 == 0 && s.R2 > 0) {
    line(s.F1, s.F2, Wf, 0, pen(false));
    line(s.F1, s.F2, 0, top_y, pen(true));
  } else if (s.R1 == 0 && s.R2 == 0) {
    line(s.F1, s.F2, Wf, 0, pen(false));
    line(s.F1, s.F2, 0, top_y, pen(true));
    line(s.F1, s.F2, Wf, top_y, pen(false));
  }
}

void Draw_Outline(const Erubo_Sizes& s, const Erubo_Geometry& g, const Side& side) {
  const double Wf = s.W1 + s.F1, top_y = s.F2 + s.W2;
  side.Bend_Arc(g.Ci_x, g.Ci_y, s.R1, 2);
  side.Bend_Arc(g.Co_x, g.Co_y, s.R2, 2);
  side.Line(0, s.F2, s.F1 - s.R1, s.F2, 2);
  side.Line(0, top_y, Wf - s.R2, top_y, 2);
  side.Line(s.F1, 0, s.F1, s.F2 - s.R1, 2);
  side.Line(Wf, 0, Wf, top_y - s.R2, 2);
}

void Draw_Guide_Vane(const Erubo_Sizes& s, const Erubo_Geometry& g, const Side& side) {
  if (Guide_Ari != -1) return;
  const double c45 = Cos_Deg(45), s45 = Sin_Deg(45);
  const double ax = g.Ci_x + s.R1 * c45, ay = g.Ci_y + s.R1 * s45;
  double bx = s.W1 + s.F1, by = s.F2 + s.W2;
  if (s.R2 != 0) {
    const double len = Erubo_Len(s, 45);
    bx = ax + len * c45;
    by = ay + len * s45;
  }
  Bunkatu_Mark_Edge(side.X(ax), ay, side.X(bx), by);
}

void Draw_Ends(const Erubo_Sizes& s, const Side& side) {
  const double Wf = s.W1 + s.F1, top_y = s.F2 + s.W2;
  if (!side.right) {
    Setuzoku_Call(Wf, 0, 180, s.W1, 1);
    Setuzoku_Call(0, s.F2, 90, s.W2, 2);
  } else {
    Setuzoku_Call(s.W1, 0, 180, s.W1, 1);
    Setuzoku_Call(Wf, top_y, 270, s.W2, 2);
  }
  if (Print_Mode != vb::Text_True) return;
  if (!side.right) {
    Print_End_Code(2, 0, top_y, 90, 50);
    Print_End_Code(1, Wf, 0, 0, 50);
    Print_Text(Print_Tenchi_Texts[0], s.F1, 0, 90, 50);
  } else {
    Print_End_Code(2, Wf, top_y, 90, 50);
    Print_End_Code(1, 0, 0, 180, 100);
    Print_Text(Print_Tenchi_Texts[0], s.W1 / 3, 0, 90, 50);
  }
}

// The division angles of this run: printed from the parameters, reloaded from the item's sizes, reset to
// an equal split on a completing run, otherwise kept from the entry form.
void Division_Angles(Erubo_Sizes& s, int16_t n, const Figure_Item& entered, Figure_Worked& item) {
  Input_F_Form& f = *Input_F;
  if (Print_Mode == vb::Text_True) {
    Div_Angle_List = {s.DivA1, s.DivA2};
    return;
  }
  if (Silent_Check != 0) {
    s.DivA1 = entered[Sym::Sita1];
    s.DivA2 = entered[Sym::Sita2];
    // A stored or imported angle outside the bend (not above 0, or first and last leaving nothing for
    // the middle pieces) would divide by the cosine of 90°: such an item is split evenly instead.
    const bool usable = s.DivA1 > 0 && s.DivA2 > 0 && (n == 2 ? s.DivA1 + s.DivA2 == 90 : s.DivA1 + s.DivA2 < 90);
    if (!usable) {
      s.DivA1 = 90.0 / n;
      s.DivA2 = 90 - (n - 1) * s.DivA1;
      item.Set(Sym::Sita1, s.DivA1).Set(Sym::Sita2, s.DivA2);
    }
    f.TB_BunSita[0].Text = vb::CStr(s.DivA1);
    f.TB_BunSita[1].Text = vb::CStr(s.DivA2);
    return;
  }
  if (Size_Entered == -1) {
    s.DivA1 = 90.0 / n;
    s.DivA2 = 90 - (n - 1) * s.DivA1;
    Div_Angle_List = {s.DivA1, s.DivA2};
    f.TB_BunSita[0].Text = vb::CStr(s.DivA1);
    f.TB_BunSita[1].Text = vb::CStr(s.DivA2);
  } else {
    s.DivA1 = Div_Angle_List[0];
    s.DivA2 = Div_Angle_List[1];
  }
  item.Set(Sym::Sita1, s.DivA1).Set(Sym::Sita2, s.DivA2);
}

void Draw_Division(const Erubo_Sizes& s, const Erubo_Geometry& g, const Side& side) {
  const int16_t n = g.Pieces;
  if (n <= 1 || g.Div_Lengths.empty()) return;
  const int16_t kind = Bunkatu_Kouhou[0];
  for (std::size_t i = 0; i < g.Div_Lengths.size(); ++i)
    Bunkatu_Mark_Erubo(side.X(g.Ci_x), g.Ci_y, s.R1, side.A(g.Div_Angles[i]), g.Div_Lengths[i], kind);
  if (Print_Mode == vb::Text_True) {
    if (s.R2 > 0) {
      Pic_TextXY(std::string("元角度") + CR + vb::CStr(vb::Int(g.DivA1 * 10) / 10), 0, 0);
      Pic_TextXY(std::string("先角度") + CR + vb::CStr(vb::Int(g.DivA2 * 10) / 10), 0, 400);
    } else {
      Pic_TextXY(std::string("分割角度") + CR + "45", 0, 0);
    }
  }
  if (n >= 2 && n <= 5) {
    Pic_NumLabel(side.X(s.F1 + s.W1 / 2), 100, 1);
    Pic_NumLabel(side.X(100), s.F2 + s.W2 / 2, n);
    for (int16_t k = 2; k <= n - 1; ++k) {
      const double phi = g.DivA1 + (k - 1.5) * g.Div_Step;
      const double rho = s.R1 + g.Div_Lengths.at(static_cast<std::size_t>(k - 1)) / 2;
      Pic_NumLabel(side.X(g.Ci_x + Mul_Cos(rho, phi)), g.Ci_y + Mul_Sin(rho, phi), k);
    }
  }
  if (g.Failed_Piece != 0 && Print_Mode == vb::Text_False && Silent_Check == 0) {
    vb::MsgBox("この分割数では形状成立しません\r分割をなくすか、分割数を少なくして下さい。",
               vb::vbOKOnly);
    Input_F->CB_Bunkatu.ListIndex = 0;
  }
}

void Place_Reinforcements(const Erubo_Sizes& s, const Erubo_Geometry& g, const Side& side) {
  const int16_t n = g.Pieces;
  if (Yoko_Hokyo_Wanted()) {
    if (s.R1 > 0 && s.R2 > 0) {
      Hokyo_RefLen = g.Outer_Length / n;
      const std::vector<Erubo_Yoko> plan = Erubo_Yoko_Plan(s, n, Yoko_Hokyo[1], g.Outer_Length);
      for (const Erubo_Yoko& y : plan) Bunkatu_Mark_R(side.X(g.Ci_x), g.Ci_y, s.R1, side.A(y.Angle), y.Length);
      // Only whole sets of m per piece count; a set cut short by an angle without a solution counts none.
      const double per_piece = Hokyo_RefLen;
      const int m = Yoko_Hokyo[1] > 0 && per_piece > Yoko_Hokyo[1]
                        ? vb::CLng(vb::Int(per_piece / Yoko_Hokyo[1]))
                        : 0;
      if (m > 0 && static_cast<int>(plan.size()) == m * n) {
        YokoHo_Bara_Check(s.W2, s.W1, s.H2, s.H1);
        Yoko_Hokyo_Su = static_cast<int16_t>(plan.size());
        Yoko_Hokyo_List.clear();
        for (const Erubo_Yoko& y : plan) Yoko_Hokyo_List.push_back(Yoko_Hokyo_Entry(Yoko_Hokyo_Kind, y.Length, y.Height));
      }
    } else if (s.R2 == 0) {
      double length;
      if (s.W1 >= s.W2) {
        length = s.W2 + s.F2;
        Bunkatu_Mark_R(side.X(s.F1 + s.W1 / 2), 0, 0, 90, length);
      } else {
        length = s.W1 + s.F1;
        Bunkatu_Mark_R(0, s.F2 + s.W2 / 2, 0, 0, length);
      }
      Elbow_One_Yoko(length, s.H1);
    }
  }
  if (!Tate_Hokyo_Wanted()) return;
  const int16_t c = TateHo_Num_Of(0);
  if (c > 0) {
    const bool radii = s.R1 > 0 && s.R2 > 0;
    const double a = s.W1 / 2 + s.R1, b = s.W2 / 2 + s.R1;
    const double q = a > b ? b / a : a < b ? -b / a : 1;
    double total = 0;
    for (int16_t i = 1; i <= c; ++i) {
      const double f = static_cast<double>(i) / (c + 1);
      const double y = s.F2 + f * s.W2, x = s.F1 + f * s.W1;
      if (radii) {
        side.Line(0, y, s.F1 - s.R1, y, 16);
        side.Line(x, 0, x, s.F2 - s.R1, 16);
        Pic_Circle(side.X(g.Ci_x), g.Ci_y, f * s.W1 + s.R1, side.A(side.right ? 90 : 0),
                   side.A(side.right ? 0 : 90), q, 16);
      } else {
        side.Line(0, y, x, y, 16);
        side.Line(x, 0, x, y, 16);
      }
      total += (f * std::max(s.W1, s.W2) + s.R1) * PI * 0.5 + (s.F2 + s.F1 - 2 * s.R1);
    }
    Tate_Hokyo_Su = c;
    Tate_Hokyo_Len[0] = total;
  }
  const int16_t c2 = TateHo_Num_Of(1);
  if (c2 > 0) {
    Tate_Hokyo_Su2 = c2;
    Tate_Hokyo_Len2 = c2 * ((s.W1 + s.F1 - s.R2) + (s.F2 + s.W2 - s.R2) + PI * s.R2 / 2);
  }
}

// The side text of an end's accessory entry by the slope direction: the end the slope falls to.
std::string Koubai_Side(bool end1) {
  if (Koubai_Muki == 1 || Koubai_Muki == 3) return end1 ? "左" : "右";
  if (Koubai_Muki == 5 || Koubai_Muki == 7) return end1 ? "右" : "左";
  return "";
}

void Fill_Accessories(const Erubo_Sizes& s) {
  const int16_t flag = s.W1 != s.W2 || s.H1 != s.H2 || s.R2 == 0 ? -1 : 0;
  Elbow_Accessories(s.W1, s.H1, s.W2, s.H2,
                    {s.UP, Koubai_Side(true), Koubai_Side(false), flag, Elbow_Reinforcement_Rows::Yoko_And_Tate});
}

}  // namespace

namespace {
constexpr Size_Order<Erubo_Sizes, 12> Erubo_Order = {&Erubo_Sizes::W1, &Erubo_Sizes::H1, &Erubo_Sizes::W2,
    &Erubo_Sizes::H2, &Erubo_Sizes::F1, &Erubo_Sizes::F2, &Erubo_Sizes::R1, &Erubo_Sizes::R2, &Erubo_Sizes::UP,
    &Erubo_Sizes::DivA1, &Erubo_Sizes::DivA2, &Erubo_Sizes::R2_Std};
}  // namespace

Erubo_Sizes Erubo_Sizes::From(std::span<const double> args) { return Sizes_From(Erubo_Order, args); }
std::array<double, 12> Erubo_Sizes::As_Args() const { return Sizes_As_Args(*this, Erubo_Order); }

namespace {

// One run of the figure: the sizes with the division angles of the run, what they work out to, and the
// side the elbow is drawn on.
struct Erubo_Run {
  Erubo_Sizes s;
  int16_t n = 1;
  Erubo_Geometry g;
  bool known_side = false;
  Side side{false, 0};
  Figure_Worked item;  // the division angles the item keeps
};

// What the figure works out before it draws anything: the division angles, the options the sizes allow,
// the size block, the 天地 frames the sizes show and the values the completion and the job-spec check
// read. The frames stand on the sketch's scale and origin, which are set here for the drawing too.
Erubo_Run Erubo_Work_Out(const Erubo_Sizes& sizes, const Figure_Item& entered) {
  // The division angles are worked into a copy; the caller's sizes stay as they came.
  Erubo_Run run{sizes, 1, {}, false, {false, 0}, {}};
  Erubo_Sizes& s = run.s;
  const bool printed = Print_Mode == vb::Text_True;
  run.n = std::max<int16_t>(Bunkatu_Su[0], 1);
  const int16_t n = run.n;
  const bool radii = s.R1 > 0 && s.R2 > 0;
  if (n > 1 && radii) Division_Angles(s, n, entered, run.item);
  // Undivided, the item has no division angles: one chosen for a division the completion undid is none of
  // its sizes (the second outlives the completing clear of the block).
  else run.item.Set(Sym::Sita1, 0).Set(Sym::Sita2, 0);

  run.g = Erubo_Compute(s, n, s.DivA1, s.DivA2, !printed);
  const Erubo_Geometry& g = run.g;
  // The options the sizes allow.
  Bunkatu_Enable = g.Bunkatu_Enable;
  YokoHo_Enable = g.YokoHo_Enable;
  TateHo_Enable = g.TateHo_Enable;
  // The sizes for registration, reports and development.
  run.item.Add(Sizes_Worked(Erubo_Slots, {s.W1, s.H1, s.W2, s.H2, s.F1, s.F2, s.R1, s.R2, s.UP, s.R2_Std}));

  // Offsets, scale and origin.
  if (!printed) Tenchi_Read();
  Tenchi_Offset(1, 1, s.H2, s.H1);
  Scale_BaseSize = g.Scale_Base;
  run.known_side = Muki_LR == "左" || Muki_LR == "右";
  run.side = Side{Muki_LR == "右", s.W1 + s.F1};
  Elbow_Origin(600);
  if (run.known_side) {
    Show_Tenchi_Frames(s, run.side);
  } else {
    Tenchi_Clear();
  }
  if (s.H2 != s.H1) {
    Tenchi_Default(1);
    // Ends of two heights cannot stand at offsets of 0 and 0: where the default replaced なし, the offsets
    // follow the setting the form now shows, or the side plates are drawn upright over the difference.
    if (run.known_side) {
      if (!printed) Tenchi_Read();
      Tenchi_Offset(1, 1, s.H2, s.H1);
    }
  }

  // The values other parts read.
  Figure_Outputs out = Elbow_Largest_Sizes(s.W1, s.H1, s.W2, s.H2, s.UP);
  if (g.Haze_Set) out.Inner_Length(g.Haze_Len);
  out.Outer_Length = g.Outer_Length;
  Publish_Figure_Outputs(out);
  if (run.known_side) {
    if (n > 1 && !g.Div_Lengths.empty())
      Elbow_Division_Lengths(g.Div_Lengths, static_cast<int16_t>(g.Div_Lengths.size()), s.R2 == 0, s.H1, s.H2);
    Publish_Tate_Hokyo_Sizes(std::max(s.W1, s.W2), std::max(s.H1, s.H2));
  }
  return run;
}

}  // namespace

Figure_Worked Erubo_Figure_Sizes(const Erubo_Sizes& sizes, const Figure_Item& item) {
  return Erubo_Work_Out(sizes, item).item;
}

Figure_Worked Byouga_Erubo(const Erubo_Sizes& sizes, const Figure_Item& item) {
  Erubo_Run run = Erubo_Work_Out(sizes, item);
  const Erubo_Sizes& s = run.s;
  const Erubo_Geometry& g = run.g;
  const int16_t n = run.n;
  const Side& side = run.side;
  const bool printed = Print_Mode == vb::Text_True;
  Figure_Start(g.Scale_Base);
  if (run.known_side) {
    Draw_Dimensions(s, side, n);
    Draw_Outline(s, g, side);
    if (n == 1) Draw_Transition(s, side);
    Draw_Guide_Vane(s, g, side);
    Draw_Ends(s, side);
    Draw_Division(s, g, side);
    Place_Reinforcements(s, g, side);
  }
  Fill_Accessories(s);
  if (!printed) {
    float angle1 = 0, angle2 = 0;
    Byouga_Erubo_Side(s, angle1, angle2);
    Elbow_Show_Area(Erubo_Base_Area(s, Tenchi_Values[0]), s.W1, s.H1, s.W2, s.H2);
    Elbow_Show_Outer_Length(g.Outer_Length);
  }
  return std::move(run.item);
}

}  // namespace mrx6
