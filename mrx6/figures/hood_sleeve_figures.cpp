#include "mrx6/figures/hood_sleeve_figures.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/division_marks.h"
#include "mrx6/figures/figure_sizes.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// The front view stands this far above the plan.
constexpr double Front_Gap = 500;

void Dim(int symbol, double x1, double y1, double x2, double y2, double a) {
  Pic_DimLine(Size_Box(symbol), 0, x1, y1, x2, y2, 0, a, 100);
}

// A hood's start: the plan and the front view govern the scale together.
void Hood_Start(double W, double H, double L) {
  Figure_Start(Scale_Base_Of({W + H + Front_Gap, L}));
  Figure_Origin(0);
}

// The open lower edge of the front view: a lip of 50 inwards at each wall, an upstand of 50 at its end.
void Hood_Lips(double F, double L) {
  Pic_Line(0, F, 50, F, 2);
  Pic_Line(L - 50, F, L, F, 2);
  Pic_Line(50, F, 50, F + 50, 2);
  Pic_Line(L - 50, F, L - 50, F + 50, 2);
}

// The largest of the hood's sizes picks its plate thickness.
void Hood_Largest(double W, double H, double L) { MaxSize_List = {std::max({W, H, L}), 0, 0}; }

// The four walls with 100 for the lip and upstand, and the top; a hood takes no coefficient.
void Hood_Area(double W, double H, double L) {
  Show_Figure_Area((2 * (W + L) * (H + 100) + W * L) / 1000000, No_Area_Coefficient);
}

void Sleeve(double W, double H, double L, const double* collar) {
  Figure_Start(Scale_Base_Of({W, L}));
  Figure_Origin(0);
  Pic_DimLine(Size_Box(Sym::W1), 1, 0, 0, 0, W, 1, 180, 100);
  Pic_DimLine(Size_Box(Sym::L1), 0, 0, 0, L, 0, 0, 270, 150);
  // The collar's line lies between the duct and the L1 line.
  if (collar) Pic_DimLine(Size_Box(Sym::C1), 0, L - *collar, 0, L, 0, 0, 270, 25);
  Pic_Line(0, 0, L, 0, 2);
  Pic_Line(0, W, L, W, 2);
  Pic_SetuNum(1, 0, W, 90, 100);
  Pic_SetuNum(2, L, W, 90, 100);
  if (Print_Mode == vb::Text_True) {
    Print_End_Code(1, 0, W, 90, 50);
    Print_End_Code(2, L, W, 90, 50);
  }
  if (collar) Bunkatu_Mark_R(L - *collar, 0, 0, 90, W);
  Setuzoku_Call(0, 0, 90, W, 1);
  Setuzoku_Call(L, W, 270, W, 2);
  // The collar is not counted.
  Show_Figure_Area((W + H) * 2 * L / 1000000, Area_End_Faces{W, H, W, H});
}

}  // namespace

void Hood_Hako_Sizes(double W, double H, double L) { Hood_Largest(W, H, L); }

void Byouga_Hood_Hako(double& W, double& H, double& L) {
  Hood_Hako_Sizes(W, H, L);
  Hood_Start(W, H, L);
  const double F = W + Front_Gap;
  Dim(Sym::W1, 0, 0, 0, W, 180);
  Dim(Sym::L1, 0, 0, L, 0, 270);
  Pic_Line(0, 0, L, 0, 2);
  Pic_Line(L, 0, L, W, 2);
  Pic_Line(L, W, 0, W, 2);
  Pic_Line(0, W, 0, 0, 2);
  Dim(Sym::H1, 0, F, 0, F + H, 180);
  Pic_Line(0, F, 0, F + H, 2);
  Pic_Line(L, F, L, F + H, 2);
  Pic_Line(0, F + H, L, F + H, 2);
  Hood_Lips(F, L);
  Hood_Area(W, H, L);
}

namespace {
constexpr Size_Order<Hood_Yama_Sizes, 11> Hood_Yama_Order = {&Hood_Yama_Sizes::W, &Hood_Yama_Sizes::H,
    &Hood_Yama_Sizes::L, &Hood_Yama_Sizes::C1, &Hood_Yama_Sizes::C2, &Hood_Yama_Sizes::C3, &Hood_Yama_Sizes::C4,
    &Hood_Yama_Sizes::C5, &Hood_Yama_Sizes::C6, &Hood_Yama_Sizes::S1, &Hood_Yama_Sizes::S2};
}  // namespace

Hood_Yama_Sizes Hood_Yama_Sizes::From(std::span<const double> args) { return Sizes_From(Hood_Yama_Order, args); }
std::array<double, 11> Hood_Yama_Sizes::As_Args() const { return Sizes_As_Args(*this, Hood_Yama_Order); }

void Hood_Yama_Figure_Sizes(const Hood_Yama_Sizes& s) { Hood_Largest(s.W, s.H, s.L); }

void Byouga_Hood_Yama(const Hood_Yama_Sizes& s) {
  Hood_Yama_Figure_Sizes(s);
  Hood_Start(s.W, s.H, s.L);
  const double F = s.W + Front_Gap;
  Dim(Sym::W1, 0, 0, 0, s.W, 180);
  Dim(Sym::L1, 0, 0, s.L, 0, 270);
  Dim(Sym::C1, 0, s.W, s.C1, s.W, 90);
  Dim(Sym::C2, s.C1, s.W, s.C1 + s.C2, s.W, 90);
  Dim(Sym::C3, s.C1 + s.C2, s.W, s.L, s.W, 90);
  Dim(Sym::C4, s.L, s.W, s.L, s.W - s.C4, 0);
  Dim(Sym::C5, s.L, s.W - s.C4, s.L, s.W - s.C4 - s.C5, 0);
  Dim(Sym::C6, s.L, 0, s.L, s.C6, 0);
  Pic_Line(0, 0, s.L, 0, 2);
  Pic_Line(s.L, 0, s.L, s.W, 2);
  Pic_Line(s.L, s.W, 0, s.W, 2);
  Pic_Line(0, s.W, 0, 0, 2);
  const double x1 = s.C1, x2 = s.C1 + s.C2, y1 = s.C6, y2 = s.C6 + s.C5;
  Pic_Line(x1, y1, x2, y1, 2);
  Pic_Line(x2, y1, x2, y2, 2);
  Pic_Line(x2, y2, x1, y2, 2);
  Pic_Line(x1, y2, x1, y1, 2);
  Pic_Line(0, 0, x1, y1, 2);
  Pic_Line(0, s.W, x1, y2, 2);
  Pic_Line(s.L, 0, x2, y1, 2);
  Pic_Line(s.L, s.W, x2, y2, 2);
  Dim(Sym::H1, 0, F, 0, F + s.H, 180);
  // The sloped part runs from the top down to the top of the skirt, whatever its box holds.
  Dim(Sym::S1, s.L, F + s.H, s.L, F + s.S2, 0);
  Dim(Sym::S2, s.L, F, s.L, F + s.S2, 0);
  Pic_Line(0, F, 0, F + s.S2, 2);
  Pic_Line(s.L, F, s.L, F + s.S2, 2);
  Pic_Line(x1, F + s.H, x2, F + s.H, 2);
  Pic_Line(0, F + s.S2, x1, F + s.H, 2);
  Pic_Line(s.L, F + s.S2, x2, F + s.H, 2);
  Hood_Lips(F, s.L);
  Hood_Area(s.W, s.H, s.L);
}

void Byouga_Sleeb(double& W, double& H, double& L) {
  Sleeve(W, H, L, nullptr);
}

void Byouga_Sleeb_Tsuba(double& W, double& H, double& L, double& C1) {
  Sleeve(W, H, L, &C1);
}

void Register_Hood_Figures() {
  Register_Kept_Figure("ﾌｰﾄﾞ箱形", {Sym::W1, Sym::H1, Sym::L1}, [](Figure_Args a) {
    Byouga_Hood_Hako(a[0], a[1], a[2]);
  });
  Register_Kept_Figure("ﾌｰﾄﾞ山形", {Sym::W1, Sym::H1, Sym::L1, Sym::C1, Sym::C2, Sym::C3, Sym::C4, Sym::C5, Sym::C6, Sym::S1, Sym::S2}, [](Figure_Args a) {
    Byouga_Hood_Yama(Hood_Yama_Sizes::From(a));
  });
  Register_Figure_Sizes("ﾌｰﾄﾞ箱形", [](Figure_Args a) { Hood_Hako_Sizes(a[0], a[1], a[2]); });
  Register_Figure_Sizes("ﾌｰﾄﾞ山形", [](Figure_Args a) { Hood_Yama_Figure_Sizes(Hood_Yama_Sizes::From(a)); });
}

void Register_Sleeve_Figures() {
  Register_Kept_Figure("ｽﾘｰﾌﾞ_ﾂﾊﾞ無", {Sym::W1, Sym::H1, Sym::L1}, [](Figure_Args a) {
    Byouga_Sleeb(a[0], a[1], a[2]);
  });
  Register_Kept_Figure("ｽﾘｰﾌﾞ_ﾂﾊﾞ付", {Sym::W1, Sym::H1, Sym::L1, Sym::C1}, [](Figure_Args a) {
    Byouga_Sleeb_Tsuba(a[0], a[1], a[2], a[3]);
  });
  // A sleeve works nothing out beyond the sizes its item keeps; a stored item's load still stores those.
  Register_Figure_Sizes("ｽﾘｰﾌﾞ_ﾂﾊﾞ無", [](Figure_Args) {});
  Register_Figure_Sizes("ｽﾘｰﾌﾞ_ﾂﾊﾞ付", [](Figure_Args) {});
}

}  // namespace mrx6
