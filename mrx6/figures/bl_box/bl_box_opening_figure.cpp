// The sketches of the BL boxes with one round opening (box_opening/box_opening_figure.h).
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
#include "mrx6/figures/bl_box/bl_box_figure.h"
#include "mrx6/figures/box_opening/box_opening_figure.h"
#include "mrx6/figures/box_opening/opening_face.h"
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
constexpr std::array<int16_t, 11> BL_Opening_Slots = {0, 12, 1, 2, 13, 3, 8, 9, 28, 29, 16};  // W1 L1 H1 W2 L2 H2 F1 F2 S1 S2 R1

}  // namespace

Figure_Worked Byouga_BLBox_Kaikou(double& W1, double& L1, double& H1, double& W2, double& L2, double& H2, double& F1,
                         double& F2, double& S1, double& S2, double& R1) {
  const Figure_Worked worked = Sizes_Worked(BL_Opening_Slots, {W1, L1, H1, W2, L2, H2, F1, F2, S1, S2, R1});
  Figure_Start(500);
  Figure_Origin(0);
  const bool six = Shape_Name == "BL6面ﾎﾞｯｸｽ_開口";
  const BL_Front front{W1, W2, F1, 0, H2, H1, six};
  // R1 is the opening here, not the fold seam: no seam box, and the seam is always drawn.
  BL_Front_Dims(front, 100, -1);
  if (six) Pic_DimLineMode(Size_Box(Sym::W2), Size_Box(Sym::L2), W1 - F1 - W2, 0, W1 - F1, 0, 1, 270, 150, 1);
  BL_Front_Outline(front, true);
  BL_Largest_Size(W1, H1);
  if (!Opening_Sheet_Printed()) Byouga_BLBox_Kaikou_Side(L1, L2, H1, H2, F1, F2, S1, S2, R1);
  Show_Figure_Area(BL_Box_Area(six, W1, L1, H1, W2, L2, H2));
  return worked;
}

void Byouga_BLBox_Kaikou_Side(double& L1, double& L2, double& H1, double& H2, double&, double& F2, double& S1,
                              double& S2, double& R1) {
  const bool six = Shape_Name == "BL6面ﾎﾞｯｸｽ_開口";
  if (Print_Mode == vb::Text_False) {
    Figure_Origin_X = Figure_Base_X + 2800;
    Figure_Origin_Y = Figure_Base_Y;
  } else {
    Figure_Origin(0);
  }
  // The face is always drawn 1500 long: positions along it are compressed, heights are not.
  const auto along = [&](double x) { return L1 > 0 ? x * 1500 / L1 : 0.0; };
  const double L2c = along(L2), F2c = along(F2), S1c = along(S1), R1c = along(R1);
  const double top = H1 + H2;
  Pic_Line(0, H2, 0, top, 2);
  Pic_Line(1500, H2, 1500, top, 2);
  Pic_Line(0, H2, 1500, H2, 2);
  Pic_Line(0, top, 1500, top, 2);
  Pic_FullCircle(S1c, H2 + S2, R1c / 2, 2);
  if (six) {
    Pic_Line(F2c, 0, F2c, H2, 2);
    Pic_Line(F2c + L2c, 0, F2c + L2c, H2, 2);
    Pic_Line(F2c, 0, F2c + L2c, 0, 2);
    Pic_Line(F2c, 40, F2c + L2c, 40, 6);
  } else {
    Pic_Line(0, H2 + 40, 1500, H2 + 40, 6);
  }
  if (Print_Mode == vb::Text_False) {
    Pic_DimLine(Size_Box(Sym::L1), 0, 0, top, 1500, top, 0, 90, 300);
    Pic_DimLine(Size_Box(Sym::S1), 0, 0, top, S1c, top, 0, 90, 50);
    Pic_DimLine(Size_Box(Sym::S2), 0, 1500, H2, 1500, H2 + S2, 0, 0, 50);
    if (six) Pic_DimLine(Size_Box(Sym::F2), 0, 0, 0, F2c, 0, 0, 270, 100);
    Pic_SizeBox(Size_Box(Sym::R1), S1c, H2 + S2, "中");
  } else {
    Pic_DimLineMode(Size_Box(Sym::L1), Size_Box(Sym::W1), 0, top, 1500, top, 0, 90, 200, 1);
    Pic_DimLineMode(Size_Box(Sym::H1), 0, 1500, H2, 1500, top, 0, 0, 100, 0);
    Pic_DimLineMode(Size_Box(Sym::S1), 0, 0, top, S1c, top, 0, 90, 50, 0);
    Pic_DimLineMode(Size_Box(Sym::S2), 0, 0, H2, 0, H2 + S2, 0, 180, 50, 0);
    if (six) {
      Pic_DimLineMode(Size_Box(Sym::F2), 0, 0, 0, F2c, 0, 0, 270, 100, 0);
      Pic_DimLineMode(Size_Box(Sym::L2), Size_Box(Sym::W2), F2c, 0, F2c + L2c, 0, 0, 270, 100, 1);
      Pic_DimLineMode(Size_Box(Sym::H2), 0, 1500, 0, 1500, H2, 0, 0, 100, 0);
    }
    Pic_SizeBox(Size_Box(Sym::R1), S1c + R1c / 2, H2 + S2, "中");
  }

  // Along the length the margin of 10 is taken in drawn units of the compressed face.
  const double margin = L1 > 0 ? 1500 * 10 / L1 : 0;
  Kaikou_NG = Keeps_Margins(S1c, S2, R1c, R1, 1500, H1, margin) ? 0 : -1;
  // The box is made in parts split at the division lines: a split through the opening, or within 10
  // drawn units of it, cannot be made.
  const int n = BL_Bunkatu[0];
  if (n > 0) {
    const double start = six ? F2c : 0, step = (six ? L2c : 1500) / n, height = six ? top : H1;
    for (int i = 1; i < n; ++i) {
      const double x = start + i * step;
      Pic_Line(x, 0, x, height, 2);
      if (x >= S1c - R1c / 2 - 10 && x <= S1c + R1c / 2 + 10) Kaikou_NG = -1;
    }
  }
  if (!Opening_Sheet_Printed()) Record_Opening(1, L1, H1, S1, S2, R1);
}

void Register_BL_Box_Opening_Figures() {
  Register_Figure("BL5面ﾎﾞｯｸｽ_開口", BL_Opening_Slots, [](Figure_Args a) {
    return Byouga_BLBox_Kaikou(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10]);
  });
  // The printed sheet of the six-face box is its opening face alone, handed L1 L2 H1 H2 F1 F2 S1 S2 R1;
  // the entry form's check hands all eleven sizes.
  Register_Figure("BL6面ﾎﾞｯｸｽ_開口", BL_Opening_Slots, 9, [](Figure_Args a) {
    if (a.size() >= BL_Opening_Slots.size())
      return Byouga_BLBox_Kaikou(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9], a[10]);
    Byouga_BLBox_Kaikou_Side(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    return Figure_Worked{};
  });
}

}  // namespace mrx6
