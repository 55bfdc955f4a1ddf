// The sketches of the five- and six-face boxes with one round opening (box_opening/box_opening_figure.h).
#include <array>
#include <cstdint>

#include "mrx6/checks/fitting_checks.h"
#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/box_opening/box_opening_figure.h"
#include "mrx6/figures/box_opening/opening_face.h"
#include "mrx6/figures/box/box_figure.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// The slots of the sizes in the order the checks hand them over.
constexpr std::array<int16_t, 7> Box_Opening_Slots = {0, 1, 12, 31, 8, 9, 16};                 // W1 H1 L1 C1 F1 F2 R1

}  // namespace

Figure_Worked Byouga_Box_Kaikou(double& W1, double& H1, double& L1, double& C1, double& F1, double& F2, double& R1) {
  const Figure_Worked worked = Sizes_Worked(Box_Opening_Slots, {W1, H1, L1, C1, F1, F2, R1});
  Figure_Start(Scale_Base_Of({W1, L1}));
  Figure_Origin(0);
  const bool open = Shape_Name == "5面ﾎﾞｯｸｽ_開口";
  Box_Plan(W1, L1);
  if (open) {
    // The open box's plan marks its centre.
    Pic_FullCircle(W1 / 2, L1 / 2, 10, 2);
  } else if (!Opening_Sheet_Printed()) {
    // The closed box's top plate: the dashed inset rectangle with its diagonals.
    Pic_Line(100, 100, 100, L1 - 100, 6);
    Pic_Line(W1 - 100, 100, W1 - 100, L1 - 100, 6);
    Pic_Line(100, 100, W1 - 100, 100, 6);
    Pic_Line(100, L1 - 100, W1 - 100, L1 - 100, 6);
    Pic_Line(100, 100, W1 - 100, L1 - 100, 6);
    Pic_Line(100, L1 - 100, W1 - 100, 100, 6);
  }
  MaxSize_List = {0, 0, 0};
  for (double size : {W1, H1, L1})
    if (size > MaxSize_List[0]) MaxSize_List[0] = size;
  if (!Opening_Sheet_Printed()) Byouga_Box_Kaikou_Side(W1, H1, L1, C1, F1, F2, R1);
  Show_Figure_Area(Box_Area(open, W1, H1, L1));
  return worked;
}

void Byouga_Box_Kaikou_Side(double&, double& H1, double& L1, double& C1, double& F1, double& F2, double& R1) {
  const bool open = Shape_Name == "5面ﾎﾞｯｸｽ_開口";
  if (Print_Mode == vb::Text_False) {
    Figure_Origin_X = Input_F->Pic1.Width * 0.6;
    Figure_Origin_Y = Figure_Base_Y;
  } else {
    Figure_Origin(0);
  }
  Pic_Line(0, 0, 0, H1, 2);
  Pic_Line(L1, 0, L1, H1, 2);
  Pic_Line(0, H1, L1, H1, 2);
  Pic_FullCircle(F1, F2, R1 / 2, 2);
  if (!open) {
    Pic_Line(0, 0, L1, 0, 2);
  } else {
    Pic_Line(L1 / 2, H1, L1 / 2, H1 + 50, 2);
    Pic_Line(0, 0, L1, 0, 1);
    if (C1 > 0) Pic_Line(0, C1, L1, C1, 6);
  }
  double d = 400;
  if (!Opening_Sheet_Printed()) {
    Pic_SizeBox(Size_Box(Sym::R1), F1, F2, "中");
    // The height's line keeps clear of the boxes on the face, which spread as the face grows.
    d = L1 < 1000 ? 400 : L1 < 2000 ? 1000 : 1300;
  } else {
    Pic_DimLineMode(Size_Box(Sym::L1), Size_Box(Sym::W1), 0, H1, L1, H1, 0, 90, 100, 1);
    Pic_SizeBox(Size_Box(Sym::R1), F1 + R1 / 2, F2, "中");
  }
  Pic_DimLine(Size_Box(Sym::H1), 0, 0, 0, 0, H1, 0, 180, d);
  Pic_DimLine(Size_Box(Sym::F1), 0, 0, 0, F1, 0, 0, 270, 100);
  Pic_DimLine(Size_Box(Sym::F2), 0, 0, 0, 0, F2, 0, 180, 50);
  if (open) Pic_DimLine(Size_Box(Sym::C1), 0, L1, 0, L1, C1, 0, 0, 50);

  Kaikou_NG = Keeps_Margins(F1, F2, R1, R1, L1, H1, 10) ? 0 : -1;
  if (!Opening_Sheet_Printed()) Record_Opening(3, L1, H1, F1, F2, R1);
}

void Register_Box_Opening_Figures() {
  // A printed sheet shows the opening face alone, drawn from the redraw's representative sizes.
  for (Routed_Shape shape : {Routed_Shape("6面ﾎﾞｯｸｽ_開口"), Routed_Shape("5面ﾎﾞｯｸｽ_開口")}) {
    Register_Figure(shape, Box_Opening_Slots, [](Figure_Args a) {
      if (Opening_Sheet_Printed()) {
        Byouga_Box_Kaikou_Side(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
        return Figure_Worked{};
      }
      return Byouga_Box_Kaikou(a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
    });
  }
}

}  // namespace mrx6
