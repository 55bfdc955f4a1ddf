/*
 * Draws the five-face and six-face BL boxes and registers the drawing and size steps for them and
 * for the divided box. On the entry form the sizes are worked out first, then the front view is
 * drawn, then the side view with its origin moved to the right, and last the area is shown. A
 * printed sheet takes the schematic functions instead, chosen when no sizes are handed over. The
 * views share global state (shape name, print mode, figure origin, part count), so the shape name
 * must be set before a sketch runs.
 */
#include "mrx6/figures/bl_box/bl_box_figure.h"

#include <array>
#include <cstdint>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/report_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

// The slots of W1, L1, H1, W2, L2, H2, F1, F2, C1 and R1, in the order the check hands them over.
constexpr std::array<int16_t, 10> BL_Box_Slots = {0, 12, 1, 2, 13, 3, 8, 9, 31, 16};

// An exact match: the divided shape's longer name gives false, and its handler below does not ask.
bool Six_Face() { return Shape_Name == "BL6面ﾎﾞｯｸｽ"; }

}  // namespace

void BL_Front_Outline(const BL_Front& f, bool ticks) {
  const double body = f.y0 + f.h2, top = body + f.h1;
  Pic_Line(0, body, 0, top, 2);
  Pic_Line(f.W1, body, f.W1, top, 2);
  Pic_Line(0, top, f.W1, top, 2);
  // W1 1000, F1 200 and W2 300 put the neck between x 500 and 800, so the bottom plate is drawn in
  // two pieces, 0 to 500 and 800 to 1000.
  if (f.six) {
    // The neck's lower end stays open: it is the collar the duct slides onto.
    const double left = f.W1 - f.F1 - f.W2, right = f.W1 - f.F1;
    Pic_Line(left, f.y0, left, body, 2);
    Pic_Line(right, f.y0, right, body, 2);
    if (ticks) {
      Pic_Line(left, f.y0, left + 20, f.y0 + 40, 2);
      Pic_Line(right, f.y0, right - 20, f.y0 + 40, 2);
    }
    Pic_Line(0, body, left, body, 2);
    Pic_Line(right, body, f.W1, body, 2);
  } else if (ticks) {
    // Without a neck h2 is 0, so y0 is the body's own open edge and the ticks start at its two
    // lower corners.
    Pic_Line(0, f.y0, 20, f.y0 + 40, 2);
    Pic_Line(f.W1, f.y0, f.W1 - 20, f.y0 + 40, 2);
  }
}

void BL_Front_Dims(const BL_Front& f, double h2_off, double w2_off) {
  const double body = f.y0 + f.h2, top = body + f.h1;
  Pic_DimLine(Size_Box(Sym::W1), 0, 0, top, f.W1, top, 0, 90, 100);
  Pic_DimLine(Size_Box(Sym::H1), 0, 0, body, 0, top, 0, 180, 50);
  if (!f.six) return;
  Pic_DimLine(Size_Box(Sym::F1), 0, f.W1 - f.F1, f.y0, f.W1, f.y0, 0, 270, 0);
  Pic_DimLine(Size_Box(Sym::H2), 0, 0, f.y0, 0, body, 0, 180, h2_off);
  if (w2_off >= 0)
    Pic_DimLine(Size_Box(Sym::W2), 0, f.W1 - f.F1 - f.W2, f.y0, f.W1 - f.F1, f.y0, 0, 270, w2_off);
}

// Drawn whether or not R1 has a value, so the entry box stays on the picture for a box that has no
// seam yet; a zero width drops the ticks and seam lines alone.
void BL_Fold_Seam_Box() {
  Pic_TextAbs(100, 1500, UI_Language == "英語" ? "Fold seam" : "折りシロ");
  Pic_SizeBoxAbs(Size_Box(Sym::R1), 100, 1300);
}

// Sizes in millimetres give square metres: 1000 × 1000 × 500 with five faces is 2 + 1 = 3.00; with
// six faces and a neck of 300 × 300 × 100 it is 4 + 0.12 = 4.12. The five-face result stays in
// double, while the six-face parts are rounded to float before they are added.
double BL_Box_Area(bool six, double W1, double L1, double H1, double W2, double L2, double H2) {
  if (!six) return (2 * (W1 + L1) * H1 + W1 * L1) / 1000000;
  const float neck = static_cast<float>(2 * (W2 + L2) * H2 / 1000000);
  const float body = static_cast<float>((2 * (W1 + L1) * H1 + 2 * W1 * L1) / 1000000);
  return neck + body;
}

void BL_Largest_Size(double W1, double H1) {
  // Cleared first so that no size of an earlier figure survives; if neither size is above 0, the
  // list stays at zero.
  MaxSize_List = {0, 0, 0};
  for (double size : {W1, H1})
    if (size > MaxSize_List[0]) MaxSize_List[0] = size;
}

Figure_Worked BL_Box_Sizes(double W1, double L1, double H1, double W2, double L2, double H2, double F1, double F2,
                           double C1, double R1) {
  BL_Largest_Size(W1, H1);
  // Values and slots are paired by position, so this list must keep the order of BL_Box_Slots.
  return Sizes_Worked(BL_Box_Slots, {W1, L1, H1, W2, L2, H2, F1, F2, C1, R1});
}

Figure_Worked Byouga_BLBox(double& W1, double& L1, double& H1, double& W2, double& L2, double& H2, double& F1, double& F2,
                  double& C1, double& R1) {
  Figure_Worked worked = BL_Box_Sizes(W1, L1, H1, W2, L2, H2, F1, F2, C1, R1);
  Figure_Start(500);
  Figure_Origin(0);
  const bool six = Six_Face();
  const BL_Front front{W1, W2, F1, 0, H2, H1, six};
  BL_Front_Dims(front, 100, 150);
  BL_Fold_Seam_Box();
  BL_Front_Outline(front, R1 > 0);
  // Comes after the front view because it moves the shared origin.
  if (Print_Mode != vb::Text_True) Byouga_BLBox_Side(L1, L2, H1, H2, F1, F2, C1, R1);
  // The area uses the true lengths, since the side view shortens its local copies and not the
  // arguments.
  Show_Figure_Area(BL_Box_Area(six, W1, L1, H1, W2, L2, H2));
  return worked;
}

void Byouga_BLBox_Side(double& L1, double& L2_whole, double& H1, double& H2, double&, double& F2_whole, double& C1,
                       double& R1) {
  const bool six = Six_Face();
  if (Print_Mode == vb::Text_False) {
    Figure_Origin_X = Figure_Base_X + 2800;
    Figure_Origin_Y = Figure_Base_Y;
  } else {
    Figure_Origin(0);
  }
  // A long box is drawn 1500 long, its neck with it; the boxes keep the true values.
  const double k = L1 > 1500 ? 1500 / L1 : 1;
  // L1 3000 gives k 0.5, so a neck 2400 long starting 300 in is drawn from 150 to 1350. Heights
  // are not shortened.
  const double D = L1 * k, L2 = L2_whole * k, F2 = F2_whole * k;
  const double top = H1 + H2;
  if (Print_Mode == vb::Text_False) {
    // No height lines in this branch: the front view beside it already carries H1 and H2.
    Pic_DimLine(Size_Box(Sym::L1), 0, 0, top, D, top, 0, 90, 300);
    if (six) {
      Pic_DimLine(Size_Box(Sym::F2), 0, 0, 0, F2, 0, 0, 270, 100);
      Pic_DimLine(Size_Box(Sym::L2), 0, F2, 0, F2 + L2, 0, 0, 270, 100);
    } else {
      Pic_DimLine(Size_Box(Sym::C1), 0, 0, 0, 0, C1, 0, 180, 100);
    }
  } else {
    if (six) Pic_DimLineMode(Size_Box(Sym::F2), 0, 0, 0, F2, 0, 0, 270, 100, 0);
    Pic_DimLineMode(Size_Box(Sym::L1), Size_Box(Sym::W1), 0, top, D, top, 0, 90, 100, 1);
    if (six) Pic_DimLineMode(Size_Box(Sym::L2), Size_Box(Sym::W2), F2, 0, F2 + L2, 0, 0, 270, 100, 1);
    Pic_DimLineMode(Size_Box(Sym::H1), 0, D, H2, D, top, 0, 0, 100, 0);
    if (six) {
      Pic_DimLineMode(Size_Box(Sym::H2), 0, D, 0, D, H2, 0, 0, 100, 0);
    } else {
      Pic_DimLine(Size_Box(Sym::C1), 0, 0, 0, 0, C1, 0, 180, 100);
    }
  }
  Pic_Line(0, H2, 0, top, 2);
  Pic_Line(D, H2, D, top, 2);
  Pic_Line(0, H2, D, H2, 2);
  Pic_Line(0, top, D, top, 2);
  if (six) {
    Pic_Line(F2, 0, F2, H2, 2);
    Pic_Line(F2 + L2, 0, F2 + L2, H2, 2);
    Pic_Line(F2, 0, F2 + L2, 0, 2);
    // The seam line lies 40 above the open edge, level with the upper ends of the front view's
    // ticks.
    if (R1 > 0) Pic_Line(F2, 40, F2 + L2, 40, 6);
  } else {
    if (R1 > 0) Pic_Line(0, H2 + 40, D, H2 + 40, 6);
    if (C1 > 0) Pic_Line(0, C1, D, C1, 6);
  }
  // The division lines split the neck (the six-face box) or the whole length into equal parts.
  const int n = BL_Bunkatu[0];
  // A count of 0 must not reach the division below; a count of 1 passes but draws no line.
  if (n > 0) {
    // A five-face box with L1 3000 in 3 parts has a step of 500 and lines at 500 and 1000. In a
    // six-face box the parts are counted from the neck's front end, and the lines run on up
    // through the body.
    const double start = six ? F2 : 0, step = (six ? L2 : D) / n, height = six ? top : H1;
    for (int i = 1; i < n; ++i) Pic_Line(start + i * step, 0, start + i * step, height, 2);
  }
}

void Register_BL_Box_Figures() {
  // The checks hand over the ten sizes by name; a printed sheet hands none and draws the schematic views
  // of the copied size block.
  for (Routed_Shape shape : {Routed_Shape("BL5面ﾎﾞｯｸｽ"), Routed_Shape("BL6面ﾎﾞｯｸｽ")}) {
    Register_Figure(shape, BL_Box_Slots, 0, [](Figure_Args a, const Figure_Item& item) {
      // Guards the ten indexed reads. With fewer sizes outside print mode nothing is drawn and an
      // empty result is returned.
      if (a.size() >= BL_Box_Slots.size()) {
        return Byouga_BLBox(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
      } else if (Print_Mode == vb::Text_True && Six_Face()) {
        Byouga_BL6Box_Side(item);
        Byouga_BL6Box_Print(item);
      } else if (Print_Mode == vb::Text_True) {
        Byouga_BL5Box_Print(item);
        Byouga_BL5Box_Print_Side(item);
      }
      return Figure_Worked{};
    });
  }
  // A printed sheet's schematic works out nothing.
  for (Routed_Shape shape : {Routed_Shape("BL5面ﾎﾞｯｸｽ"), Routed_Shape("BL6面ﾎﾞｯｸｽ")})
    Register_Figure_Sizes(shape, [](Figure_Args a) {
      // The same count test as in the drawing step, so both agree on when there are sizes to work
      // with.
      return a.size() >= BL_Box_Slots.size() ? BL_Box_Sizes(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9])
                                             : Figure_Worked{};
    });
  // The divided box reads from the item the sizes its check hands by name, which the dispatcher stores
  // there; a printed sheet hands none and reads the copied size block.
  static constexpr int16_t Divided_Sizes[] = {Sym::W1, Sym::H1, Sym::W2, Sym::H2, Sym::F1, Sym::F2,
                                              Sym::L1, Sym::L2, Sym::R1, Sym::C1, Sym::C2, Sym::C3};
  Register_Kept_Figure("BL6面ﾎﾞｯｸｽ分割", Divided_Sizes, 0, [](Figure_Args, const Figure_Item& item) {
    // Print mode alone decides here, and the printed branch uses the same two schematics as the
    // undivided six-face box.
    if (Print_Mode == vb::Text_True) {
      Byouga_BL6Box_Side(item);
      Byouga_BL6Box_Print(item);
    } else {
      Byouga_BL6Box_Bunkatu(item);
    }
  });
  // These sizes are read from the item too, so there is no argument count to test.
  Register_Figure_Sizes("BL6面ﾎﾞｯｸｽ分割", [](Figure_Args, const Figure_Item& item) { BL6Box_Bunkatu_Sizes(item); });
}

}  // namespace mrx6
