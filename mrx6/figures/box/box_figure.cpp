#include "mrx6/figures/box/box_figure.h"

#include <array>
#include <cstdint>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// The slots of W1, H1, L1, C1, R1, S1 and S2.
constexpr std::array<int16_t, 7> Box_Slots = {0, 1, 12, 31, 16, 28, 29};

bool Open_Box() { return Shape_Name == "5面ﾎﾞｯｸｽ"; }

}  // namespace

void Box_Plan(double W1, double L1) {
  Pic_DimLine(Size_Box(Sym::W1), 0, 0, L1, W1, L1, 0, 90, 100);
  if (Print_Mode != vb::Text_True) {
    Pic_DimLine(Size_Box(Sym::L1), 0, 0, 0, 0, L1, 0, 180, 100);
  } else {
    Pic_DimLineMode(Size_Box(Sym::L1), Size_Box(Sym::H1), 0, 0, 0, L1, 0, 180, 100, 1);
  }
  Pic_Line(0, 0, 0, L1, 2);
  Pic_Line(W1, 0, W1, L1, 2);
  Pic_Line(0, 0, W1, 0, 2);
  Pic_Line(0, L1, W1, L1, 2);
}

double Box_Area(bool open, double W1, double H1, double L1) {
  // The plates are counted whole: an opening is not deducted.
  const double top_faces = open ? 1 : 2;
  return (top_faces * W1 * L1 + 2 * (W1 + L1) * H1) / 1000000;
}

Figure_Worked Box_Sizes(double W1, double H1, double L1, double C1, double R1, double S1, double S2) {
  // The open box's height is not one of its sides: its largest size is the top face's.
  MaxSize_List = {0, 0, 0};
  for (double size : {W1, Open_Box() ? 0.0 : H1, L1})
    if (size > MaxSize_List[0]) MaxSize_List[0] = size;
  return Sizes_Worked(Box_Slots, {W1, H1, L1, C1, R1, S1, S2});
}

Figure_Worked Byouga_Box(double& W1, double& H1, double& L1, double& C1, double& R1, double& S1, double& S2) {
  Figure_Worked worked = Box_Sizes(W1, H1, L1, C1, R1, S1, S2);
  Figure_Start(Scale_Base_Of({W1, L1}));
  Figure_Origin(0);
  const bool printed = Print_Mode == vb::Text_True;
  const bool open = Open_Box();

  Box_Plan(W1, L1);
  if (open) {
    Pic_TextAbs(100, 1500, UI_Language == "英語" ? "Top Openingφ" : "天板開口φ");
    Pic_SizeBoxAbs(Size_Box(Sym::R1), 100, 1300);
    if (R1 > 0) {
      Pic_DimLine(Size_Box(Sym::S1), 0, 0, 0, S1, 0, 0, 270, 100);
      Pic_DimLine(Size_Box(Sym::S2), 0, W1, 0, W1, S2, 0, 0, 100);
    }
  }
  if (open && R1 > 0) Pic_FullCircle(S1, S2, R1 / 2, 2);

  if (!printed) Byouga_Box_Side(W1, H1, L1, C1);

  Show_Figure_Area(Box_Area(open, W1, H1, L1));
  return worked;
}

void Byouga_Box_Side(double&, double& H1, double& L1, double& C1) {
  const bool open = Open_Box();
  if (Print_Mode == vb::Text_False) {
    Figure_Origin_X = Input_F->Pic1.Width * 0.6;
    Figure_Origin_Y = Figure_Base_Y;
    Pic_DimLine(Size_Box(Sym::H1), 0, 0, L1, H1, L1, 0, 90, 100);
    if (open) Pic_DimLine(Size_Box(Sym::C1), 0, H1 - C1, 0, H1, 0, 0, 270, 100);
    Pic_Line(0, 0, 0, L1, 2);
    Pic_Line(0, L1, H1, L1, 2);
    Pic_Line(0, 0, H1, 0, 2);
    if (!open) {
      Pic_Line(H1, 0, H1, L1, 2);
    } else {
      // The tick marks the face opposite the open one; the open face is thin, the depth dashed.
      Pic_Line(0, L1 / 2, -50, L1 / 2, 2);
      Pic_Line(H1, 0, H1, L1, 1);
      if (C1 > 0) Pic_Line(H1 - C1, 0, H1 - C1, L1, 6);
    }
  } else if (Print_Mode == vb::Text_True) {
    Figure_Origin(0);
    Pic_DimLineMode(Size_Box(Sym::L1), Size_Box(Sym::W1), 0, H1, L1, H1, 0, 90, 100, 1);
    Pic_DimLine(Size_Box(Sym::H1), 0, 0, 0, 0, H1, 0, 180, 50);
    if (open) Pic_DimLine(Size_Box(Sym::C1), 0, L1, 0, L1, C1, 0, 0, 50);
    Pic_Line(0, 0, 0, H1, 2);
    Pic_Line(L1, 0, L1, H1, 2);
    Pic_Line(0, H1, L1, H1, 2);
    if (!open) {
      Pic_Line(0, 0, L1, 0, 2);
    } else {
      Pic_Line(L1 / 2, H1, L1 / 2, H1 + 50, 2);
      Pic_Line(0, 0, L1, 0, 1);
      if (C1 > 0) Pic_Line(0, C1, L1, C1, 6);
    }
  }
}

void Register_Box_Figures() {
  Register_Figure("6面ﾎﾞｯｸｽ", Box_Slots, [](Figure_Args a) {
    return Byouga_Box(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
  });
  // The printed sheet of the open box is its side view alone, handed W1, H1, L1 and C1: the figure reads
  // those four at least, the entry form's check hands all seven.
  Register_Figure("5面ﾎﾞｯｸｽ", Box_Slots, 4, [](Figure_Args a) {
    if (a.size() >= Box_Slots.size()) return Byouga_Box(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
    Byouga_Box_Side(a[0], a[1], a[2], a[3]);
    return Figure_Worked{};
  });
  // The side view alone works out nothing.
  for (Routed_Shape shape : {Routed_Shape("6面ﾎﾞｯｸｽ"), Routed_Shape("5面ﾎﾞｯｸｽ")})
    Register_Figure_Sizes(shape, [](Figure_Args a) {
      return a.size() >= Box_Slots.size() ? Box_Sizes(a[0], a[1], a[2], a[3], a[4], a[5], a[6]) : Figure_Worked{};
    });
}

}  // namespace mrx6
