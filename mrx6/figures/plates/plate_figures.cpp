/*
 * Draws flat plates in outline with their dimension boxes and shows their sheet area: a plain
 * rectangle, a rectangle with four flanges, a disc, and a rectangle with its corners cut or
 * rounded. A drawing first runs its sizes function, which records the largest sides, then sets the
 * scale and the origin, and only then draws in the plate's own units from a lower left corner at
 * 0, 0. The sizes functions are also registered on their own, so the dispatcher can run them
 * without a sketch. The corner plates share one drawing and one area routine, which tell them
 * apart by the global Shape_Name.
 */
#include "mrx6/figures/plates/plate_figures.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "mrx6/checks/shape_dispatch.h"
#include "mrx6/common/check_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/entry_frame_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/report_state.h"
#include "mrx6/figures/figure_outputs.h"
#include "mrx6/figures/figure_steps.h"
#include "mrx6/figures/sheet_area.h"
#include "mrx6/forms/input_f.h"
#include "mrx6/sketch/entry_reset.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_origin.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/figure_scale.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/text/vb_string.h"

namespace mrx6 {

namespace {

constexpr int16_t No_Sign = 99;

// A plate's dimension line: one box, its distances in picture units.
void Dim(int symbol, double x1, double y1, double x2, double y2, double a, double d, double t) {
  Pic_DimPairFix(Size_Box(symbol), 0, x1, y1, x2, y2, No_Sign, a, d, t);
}

// Closes a rectangle from two opposite corners; callers use pen 2 for an outline and pen 6 for
// fold lines.
void Box_Edges(double x1, double y1, double x2, double y2, int16_t pen) {
  Pic_Line(x1, y1, x2, y1, pen);
  Pic_Line(x2, y1, x2, y2, pen);
  Pic_Line(x2, y2, x1, y2, pen);
  Pic_Line(x1, y2, x1, y1, pen);
}

// All three entries are written, so nothing from an earlier figure stays in the list.
void Largest_Side(double W, double H) { MaxSize_List = {std::max(W, H), 0, 0}; }

}  // namespace

void Heishiban_Sizes(double W, double H) {
  Largest_Side(W, H);
}

void Byouga_Heishiban(double& W, double& H) {
  Heishiban_Sizes(W, H);
  Figure_Start(Scale_Base_Of({W, H}));
  Figure_Origin(0);
  Box_Edges(0, 0, W, H, 2);
  Dim(Sym::W1, 0, H, W, H, 90, 200, -100);
  Dim(Sym::H1, 0, 0, 0, H, 180, 200, 100);
  // Millimetres to square metres: 1000 by 500 gives 0.5.
  Show_Figure_Area(W * H / 1000000);
}

// Only W and H decide the largest side, as on the plain plate; the flange widths do not enter.
void Heishiban_Tomo_Sizes(double W, double H, double C1, double C2) {
  Largest_Side(W, H);
}

void Byouga_Heishiban_Tomo(double& W, double& H, double& C1, double& C2) {
  Heishiban_Tomo_Sizes(W, H, C1, C2);
  Figure_Start(Scale_Base_Of({W, H}));
  Figure_Origin(0);
  // A flange is f deep: C2 from the blank's edge to the outer fold, then C1 to the plate. With C1
  // = 30, C2 = 10 and W = 400, f is 40, the plate runs from x = 40 to 440 and the blank ends at
  // 480.
  const double f = C1 + C2;
  const double right = 2 * f + W, top = 2 * f + H;
  // The outer edges of the four flanges.
  Pic_Line(0, f, 0, f + H, 2);
  Pic_Line(right, f, right, f + H, 2);
  Pic_Line(f, top, f + W, top, 2);
  Pic_Line(f, 0, f + W, 0, 2);
  if (Tomo_Heishiban_Kind == 0) {
    // Each flange runs on to within C2 of the blank's corner, where a C2 x C2 notch is cut.
    const double in = f + W + C1, up = f + H + C1;
    // Four lines per corner: two run the flange edges on, two are the notch's inner sides. In the
    // example above `in` is 470, which is the blank's right edge less C2.
    Pic_Line(0, C2, 0, f, 2);
    Pic_Line(C2, 0, f, 0, 2);
    Pic_Line(C2, 0, C2, C2, 2);
    Pic_Line(0, C2, C2, C2, 2);
    Pic_Line(0, f + H, 0, up, 2);
    Pic_Line(C2, top, f, top, 2);
    Pic_Line(C2, top, C2, up, 2);
    Pic_Line(0, up, C2, up, 2);
    Pic_Line(f + W, 0, in, 0, 2);
    Pic_Line(right, C2, right, f, 2);
    Pic_Line(in, 0, in, C2, 2);
    Pic_Line(in, C2, right, C2, 2);
    Pic_Line(right, f + H, right, up, 2);
    Pic_Line(f + W, top, in, top, 2);
    Pic_Line(in, up, in, top, 2);
    Pic_Line(in, up, right, up, 2);
  } else if (Tomo_Heishiban_Kind == 1) {
    // One slanted line per corner joins the ends of neighbouring flange edges. Any other kind
    // draws no corner lines.
    Pic_Line(0, f, f, 0, 2);
    Pic_Line(0, f + H, f, top, 2);
    Pic_Line(f + W, 0, right, f, 2);
    Pic_Line(f + W, top, right, f + H, 2);
  }
  // The outer folds, then the inner folds along the plate's edges.
  Box_Edges(C2, C2, f + W + C1, f + H + C1, 6);
  Box_Edges(f, f, f + W, f + H, 6);
  Dim(Sym::W1, f, top, f + W, top, 90, 200, -100);
  Dim(Sym::H1, 0, f, 0, f + H, 180, 200, 200);
  // The area is the plate's alone: the flanges are not counted.
  Show_Figure_Area(W * H / 1000000);
}

// The diameter travels in slot R1 and is handed back in the result under the same slot.
Figure_Worked Kiriita_Maru_Sizes(double D) {
  MaxSize_List = {D, 0, 0};
  return Figure_Worked{}.Set(Sym::R1, D);
}

Figure_Worked Byouga_Kiriita_Maru(double& D) {
  Figure_Worked item = Kiriita_Maru_Sizes(D);
  Figure_Start(Scale_Base_Of({D}));
  Figure_Origin(0);
  // Centred at half the diameter both ways, so the disc touches both axes and its dimension line
  // can run from 0 to D.
  Pic_FullCircle(D / 2, D / 2, D / 2, 2);
  Dim(Sym::R1, 0, D, D, D, 90, 200, -100);
  Show_Figure_Area((D / 2) * (D / 2) * PI / 1000000);
  return item;
}

void Kiriita_Kakukaku_Sizes(const Figure_Item& s) {
  const double extents[] = {s[Sym::W1], s[Sym::H1]};
  MaxSize_FromList(extents, 2);
}

// Passes the area on in up to three parts, the full rectangle, the corners taken off and any
// rounding given back. While Figure_Ready is 0 nothing is shown.
void Kiriita_Kakukaku_Heibei(const Figure_Item& s) {
  if (Figure_Ready == 0) return;
  const double W1 = s[Sym::W1], H1 = s[Sym::H1];
  double first = 0, second = 0, third = 0;
  if (Shape_Name == "切板_角R") {
    const double C1 = s[Sym::C1], C2 = s[Sym::C2], C3 = s[Sym::C3], C4 = s[Sym::C4];
    const double squares = C2 * C2 + C1 * C1 + C3 * C3 + C4 * C4;
    first = H1 * W1 / 1000000;
    second = -squares / 1000000;
    // Each corner loses its square and regains a quarter circle. For 1000 by 500 with four radii
    // of 100 the parts are 0.5, -0.04 and about 0.0314, together 0.4914.
    third = squares * PI / 4 / 1000000;
  } else {
    const double C1 = s[Sym::C1], C2 = s[Sym::C2], C3 = s[Sym::C3], C4 = s[Sym::C4], C5 = s[Sym::C5], C6 = s[Sym::C6], C7 = s[Sym::C7], R8 = s[Sym::R8];
    first = H1 * W1 / 1000000;
    const double corners = C4 * C3 + C2 * C1 + C5 * C6 + R8 * C7;
    // A notch removes the whole corner rectangle, a slanted cut half of it: four corners of 100 by
    // 50 take off 0.02 or 0.01.
    second = -(Shape_Name == "切板_角角" ? corners : corners / 2) / 1000000;
  }
  Show_Sheet_Area(first, second, third);
}

void Byouga_Kiriita_Kakukaku(const Figure_Item& s) {
  Kiriita_Kakukaku_Sizes(s);
  const double W = s[Sym::W1], H = s[Sym::H1];
  const double C1 = s[Sym::C1], C2 = s[Sym::C2], C3 = s[Sym::C3], C4 = s[Sym::C4], C5 = s[Sym::C5], C6 = s[Sym::C6], C7 = s[Sym::C7], C8 = s[Sym::R8];
  const double extents[] = {W, H};
  ScaleBase_FromList(extents, 2);
  // In either mode the sketch is added to what the picture already holds.
  if (Kaikou_Mode != vb::Text_True && Print_Mode != vb::Text_True) Pic_Clear();
  Figure_Origin(0);
  const bool rounded = Shape_Name == "切板_角R";
  const bool printed = Print_Mode == vb::Text_True;

  // X and Y are the drawn size. The rounded plate must keep them equal to W and H, because its
  // arcs are centred from W and H while its edges use X and Y.
  double X = W, Y = H;
  if (!rounded) {
    // Small plates are drawn at a minimum size so that their corners can be read; the boxes keep W, H.
    const double scale = Figure_Scale();
    if (scale <= 2) {
      // A 400 by 100 plate is drawn as 600 by 150; the corner cuts keep their entered size.
      X = std::max(W, 600.0), Y = std::max(H, 150.0);
    } else if (scale <= 7) {
      X = std::max(W, 300.0), Y = std::max(H, 200.0);
    }
  }
  if (rounded) {
    // Radii run anticlockwise from the lower left, C1 to C4, and each edge stops one radius short
    // of the corner so that it meets the arc.
    Pic_Line(0, C1, 0, Y - C4, 2);
    Pic_Line(C4, Y, X - C3, Y, 2);
    Pic_Line(X, Y - C3, X, C2, 2);
    Pic_Line(X - C2, 0, C1, 0, 2);
    Pic_Circle(C1, C1, C1, 180, 270, 1, 2);
    Pic_Circle(C4, H - C4, C4, 90, 180, 1, 2);
    Pic_Circle(W - C2, C2, C2, 270, 360, 1, 2);
    Pic_Circle(W - C3, H - C3, C3, 0, 90, 1, 2);
    Dim(Sym::W1, 0, H, W, H, 90, 800, -100);
    Dim(Sym::H1, 0, 0, 0, H, 180, 400, 200);
    Dim(Sym::C1, 0, 0, C1, 0, 270, 200, -150);
    Dim(Sym::C2, W - C2, 0, W, 0, 270, 200, -150);
    Dim(Sym::C3, W - C3, H, W, H, 90, 200, -200);
    Dim(Sym::C4, 0, H, C4, H, 90, 200, -200);
  } else {
    // Corner sizes come in pairs, anticlockwise from the lower left: C2 along and C1 up, C3 along
    // and C4 up, C6 along and C5 up, C7 along and C8 up.
    Pic_Line(0, C1, 0, Y - C8, 2);
    Pic_Line(C7, Y, X - C6, Y, 2);
    Pic_Line(X, Y - C5, X, C4, 2);
    Pic_Line(X - C3, 0, C2, 0, 2);
    if (Shape_Name == "切板_角角") {
      Pic_Line(C2, 0, C2, C1, 2);
      Pic_Line(0, C1, C2, C1, 2);
      Pic_Line(C7, Y - C8, C7, Y, 2);
      Pic_Line(0, Y - C8, C7, Y - C8, 2);
      Pic_Line(X - C3, 0, X - C3, C4, 2);
      Pic_Line(X - C3, C4, X, C4, 2);
      Pic_Line(X - C6, Y - C5, X - C6, Y, 2);
      Pic_Line(X - C6, Y - C5, X, Y - C5, 2);
    } else {
      Pic_Line(C2, 0, 0, C1, 2);
      Pic_Line(0, Y - C8, C7, Y, 2);
      Pic_Line(X - C3, 0, X, C4, 2);
      Pic_Line(X - C6, Y, X, Y - C5, 2);
    }
    Dim(Sym::W1, 0, Y, X, Y, 90, 800, -100);
    // H1 stands farther out than C1 and C8, whose lines share the left side at 200.
    Dim(Sym::H1, 0, 0, 0, Y, 180, printed ? 900 : 1400, 200);
    Dim(Sym::C1, 0, 0, 0, C1, 180, 200, 200);
    Dim(Sym::C2, 0, 0, C2, 0, 270, 200, -150);
    Dim(Sym::C3, X - C3, 0, X, 0, 270, 200, -150);
    Dim(Sym::C4, X, 0, X, C4, 0, 200, 200);
    Dim(Sym::C5, X, Y - C5, X, Y, 0, 200, 200);
    Dim(Sym::C6, X - C6, Y, X, Y, 90, 200, -200);
    Dim(Sym::C7, 0, Y, C7, Y, 90, 200, -200);
    Dim(Sym::R8, 0, Y - C8, 0, Y, 180, 200, 200);
    // The tenth box holds the eighth corner size.
    Input_F->LabelN[Size_Map[static_cast<std::size_t>(Sym::R8)]].Caption = "C8";
  }
  // The area is taken from the entered sizes, so enlarging X and Y does not change it.
  Kiriita_Kakukaku_Heibei(s);
}

void Register_Plate_Figures() {
  for (Routed_Shape shape : {Routed_Shape("閉止板FG"), Routed_Shape("切板_角")})
    Register_Kept_Figure(shape, {Sym::W1, Sym::H1}, [](Figure_Args a) {
      Byouga_Heishiban(a[0], a[1]);
    });
  // The slot order fixes the argument order: a[2] is C1 and a[3] is C2.
  Register_Kept_Figure("閉止板共板", {Sym::W1, Sym::H1, Sym::C1, Sym::C2}, [](Figure_Args a) {
    Byouga_Heishiban_Tomo(a[0], a[1], a[2], a[3]);
  });
  Register_Figure("切板_丸", {Sym::R1}, [](Figure_Args a) {
    return Byouga_Kiriita_Maru(a[0]);
  });
  for (Routed_Shape shape : {Routed_Shape("閉止板FG"), Routed_Shape("切板_角")})
    Register_Figure_Sizes(shape, [](Figure_Args a) { Heishiban_Sizes(a[0], a[1]); });
  Register_Figure_Sizes("閉止板共板", [](Figure_Args a) { Heishiban_Tomo_Sizes(a[0], a[1], a[2], a[3]); });
  Register_Figure_Sizes("切板_丸", [](Figure_Args a) { return Kiriita_Maru_Sizes(a[0]); });
  // The corner plates read from the item the sizes their check hands by name, which the dispatcher stores
  // there; a printed sheet hands none and reads the copied size block.
  static constexpr int16_t Corner_Plate_Sizes[] = {Sym::W1, Sym::H1, Sym::R8, Sym::C1, Sym::C2,
                                                   Sym::C3, Sym::C4, Sym::C5, Sym::C6, Sym::C7};
  // One routine serves the three names, so Shape_Name must already hold the shape being drawn;
  // 切板_角直 is what remains after the tests for the other two and gets slanted corners.
  for (Routed_Shape shape : {Routed_Shape("切板_角角"), Routed_Shape("切板_角直"), Routed_Shape("切板_角R")}) {
    Register_Kept_Figure(shape, Corner_Plate_Sizes, 0,
                         [](Figure_Args, const Figure_Item& item) { Byouga_Kiriita_Kakukaku(item); });
    Register_Figure_Sizes(shape, [](Figure_Args, const Figure_Item& item) { Kiriita_Kakukaku_Sizes(item); });
  }
}

}  // namespace mrx6
