// BL6面ﾎﾞｯｸｽ分割 and the printed schematics of the BL boxes. Both read the size block: the divided box's
// check and the single-item print redraw have filled it before the call.
#include <cstdint>
#include <string>

#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/entry_shape_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/bl_box/bl_box_figure.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_number.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// Two heights scaled to a fixed total, so that a printed schematic shows only their ratio.
void Scale_Heights(const Figure_Item& item, double total, double& h1, double& h2) {
  const double sum = item[Sym::H1] + item[Sym::H2];
  h1 = sum > 0 ? item[Sym::H1] * total / sum : 0;
  h2 = sum > 0 ? item[Sym::H2] * total / sum : 0;
}

// The divided box is made in pieces along its length and takes no reinforcement.
void Split_Enables() {
  YokoHo_Enable = 0;
  TateHo_Enable = 0;
  Bunkatu_Enable = -1;
}

}  // namespace

void BL6Box_Bunkatu_Sizes(const Figure_Item& item) {
  BL_Largest_Size(item[Sym::W1], item[Sym::H1]);
  if (Print_Mode != vb::Text_True) Split_Enables();
}

void Byouga_BL6Box_Bunkatu(const Figure_Item& item) {
  BL6Box_Bunkatu_Sizes(item);
  // The opening form never draws this box, so only a printed sheet keeps the picture.
  if (Print_Mode != vb::Text_True) Pic_Clear();
  Scale_BaseSize = 500;
  Figure_Origin(0);
  const double W1 = item[Sym::W1], H1 = item[Sym::H1], W2 = item[Sym::W2], H2 = item[Sym::H2], F1 = item[Sym::F1],
               R1 = item[Sym::R1];
  const BL_Front front{W1, W2, F1, 0, H2, H1, true};
  BL_Front_Dims(front, 100, 150);
  BL_Fold_Seam_Box();
  BL_Front_Outline(front, R1 > 0);
  if (Print_Mode != vb::Text_True) Byouga_BL6Box_Side(item);
  Show_Figure_Area(BL_Box_Area(true, W1, item[Sym::L1], H1, W2, item[Sym::L2], H2));
}

void Byouga_BL6Box_Side(const Figure_Item& item) {
  Split_Enables();
  const bool entry = Print_Mode == vb::Text_False;
  if (entry) {
    Figure_Origin_X = Figure_Base_X + 2800;
    Figure_Origin_Y = Figure_Base_Y;
  } else {
    Figure_Origin(0);
  }
  const double L1 = item[Sym::L1];
  const double k = L1 > 1500 ? 1500 / L1 : 1;
  const double D = L1 * k, L2 = item[Sym::L2] * k, F2 = item[Sym::F2] * k;
  const double C1 = item[Sym::C1] * k, C2 = item[Sym::C2] * k, C3 = item[Sym::C3] * k;
  double H1 = item[Sym::H1], H2 = item[Sym::H2];
  if (!entry) Scale_Heights(item, 800, H1, H2);
  const double T = H1 + H2;
  const int n = Bunkatu_Su[0];

  if (entry) {
    Pic_DimLine(Size_Box(Sym::L1), 0, 0, T, D, T, 0, 90, 300);
    Pic_DimLine(Size_Box(Sym::C1), 0, 0, T, C1, T, 0, 90, 100);
    Pic_DimLine(Size_Box(Sym::C2), 0, D - C2, T, D, T, 0, 90, 100);
    Pic_DimLine(Size_Box(Sym::F2), 0, 0, 0, F2, 0, 0, 270, 100);
    Pic_DimLine(Size_Box(Sym::L2), 0, F2, 0, F2 + L2, 0, 0, 270, 100);
    // The middle pieces have no box of their own: their length stands over each of them.
    if (Figure_Ready == -1)
      for (int v = 0; v <= n - 3; ++v) Pic_TextCenter(v * C3 + C3 / 2 + C1, T + 200, vb::CStr(item[Sym::C3]));
  } else {
    Pic_DimLineMode(Size_Box(Sym::F2), 0, 0, 0, F2, 0, 0, 270, 100, 0);
    Pic_DimLineMode(Size_Box(Sym::L1), 0, 0, T, D, T, 0, 90, 100, 0);
    Pic_DimLineMode(Size_Box(Sym::L2), 0, F2, 0, F2 + L2, 0, 0, 270, 100, 0);
    Pic_DimLineMode(Size_Box(Sym::H1), 0, D, H2, D, T, 0, 0, 100, 0);
    Pic_DimLineMode(Size_Box(Sym::H2), 0, D, 0, D, H2, 0, 0, 100, 0);
    if (n > 1) {
      // Neighbouring texts stand at alternate heights once four or more would crowd one line.
      for (int i = 1; i <= n; ++i) {
        const double y = n < 4 ? 500 : (i % 2 == 1 ? 600 : 400);
        if (i == 1) {
          Pic_TextCenter(C1 / 2, y, vb::CStr(item[Sym::C1]));
        } else if (i == n) {
          Pic_TextCenter((n - 2) * C3 + C2 / 2 + C1, y, vb::CStr(item[Sym::C2]));
        } else {
          Pic_TextCenter((i - 2) * C3 + C3 / 2 + C1, y, vb::CStr(item[Sym::C3]));
        }
      }
    }
  }

  Pic_Line(0, H2, 0, T, 2);
  Pic_Line(D, H2, D, T, 2);
  Pic_Line(0, H2, D, H2, 2);
  Pic_Line(0, T, D, T, 2);
  Pic_Line(F2, 0, F2, H2, 2);
  Pic_Line(F2 + L2, 0, F2 + L2, H2, 2);
  Pic_Line(F2, 0, F2 + L2, 0, 2);
  if (item[Sym::R1] > 0) Pic_Line(F2, 40, F2 + L2, 40, 6);

  if (n > 1) {
    Pic_Line(C1, 0, C1, T, 6);
    for (int i = 1; i <= n - 2; ++i) Pic_Line(i * C3 + C1, 0, i * C3 + C1, T, 6);
  }
  if (entry) {
    double s = 0;
    for (int i = 1; i <= n; ++i) {
      const double p = i == 1 ? C1 : i == n ? C2 : C3;
      Pic_NumLabel(s + p / 2, H2 + H1 / 2, static_cast<int16_t>(i));
      s += p;
    }
  }
}

void Byouga_BL6Box_Print(const Figure_Item& item) {
  double H1 = 0, H2 = 0;
  Scale_Heights(item, 600, H1, H2);
  const BL_Front front{item[Sym::W1], item[Sym::W2], item[Sym::F1], 1400, H2, H1, true};
  BL_Front_Dims(front, 50, 200);
  BL_Front_Outline(front, item[Sym::R1] > 0);
}

void Byouga_BL5Box_Print(const Figure_Item& item) {
  Figure_Origin(0);
  Pic_Line(0, 0, 0, 800, 2);
  Pic_Line(1500, 0, 1500, 800, 2);
  Pic_Line(0, 0, 1500, 0, 2);
  Pic_Line(0, 800, 1500, 800, 2);
  if (item[Sym::R1] > 0) Pic_Line(0, 40, 1500, 40, 6);
  Pic_DimLineMode(Size_Box(Sym::L1), 0, 0, 800, 1500, 800, 0, 90, 100, 0);
  Pic_DimLineMode(Size_Box(Sym::H1), 0, 1500, 0, 1500, 800, 0, 0, 100, 0);
}

void Byouga_BL5Box_Print_Side(const Figure_Item& item) {
  const BL_Front front{item[Sym::W1], 0, 0, 1400, 0, 600, false};
  BL_Front_Dims(front, 0, -1);
  BL_Front_Outline(front, item[Sym::R1] > 0);
}

}  // namespace mrx6
