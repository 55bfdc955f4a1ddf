// Faces of the variant short pipe (変形短管) on the opening sketch.
//
// Its plates are drawn as outlines of single lines with their connected ends left open, their openings
// measured from the drawing origin, and their neighbours written as centred texts on screen only.
#include <algorithm>
#include <cmath>
#include <string>

#include "mrx6/checks/pass_state.h"
#include "mrx6/common/development_state.h"
#include "mrx6/common/entry_figure_state.h"
#include "mrx6/common/figure_state.h"
#include "mrx6/common/numeric.h"
#include "mrx6/common/opening_state.h"
#include "mrx6/common/ui_language.h"
#include "mrx6/development/set5/opening_faces.h"
#include "mrx6/sketch/opening_faces.h"
#include "mrx6/common/opening_face_state.h"
#include "mrx6/sketch/end_symbols.h"
#include "mrx6/sketch/figure_dimlines.h"
#include "mrx6/sketch/figure_primitives.h"
#include "mrx6/sketch/size_slots.h"
#include "platform/geometry/point2.h"
#include "platform/text/vb_number.h"

namespace mrx6 {

namespace deformed_duct_faces {

constexpr int16_t Pen = 2;

using vb::Point2;
// The two-point outline of the entry form, not the development's face outline of the same name.
constexpr void (&Line)(vb::Point2, vb::Point2) = Kaikou_Outline;
constexpr auto& Label = Kaikou_Screen_Label;
constexpr auto& Dim = Kaikou_Symbol_Dim;

void HenkeiTankan(const Opening_Face& shown) {
  const int16_t face = shown.face;
  if (face < 0 || face > 3) return;
  const Kaikou_Size_Rec& k = shown.sizes;
  const double W1 = k.W1, H1 = k.H1, L1 = k.L1, W2 = k.W2, F1 = k.F1;
  const double C1 = k.C1, C2 = k.C2, C3 = k.C3, C4 = k.C4, R1 = k.R1, R2 = k.R[2];
  // The stretches of the offset wall without the 20 of joint allowance at the ends; a transition takes
  // the allowance when its end has no straight stretch.
  double A1 = C1 > 0 ? C1 - 20 : 0;
  const double B2 = C2 > 0 && C1 == 0 ? C2 - 20 : C2;
  const double B3 = C3 > 0 && C4 == 0 ? C3 - 20 : C3;
  double A4 = C4 > 0 ? C4 - 20 : 0;
  // A rounded step takes its radius out of the straight stretch beside it, never more than the stretch.
  double r1 = 0, e1 = 0, r2 = 0, e2 = 0;
  if (R1 > 0) {
    if (R1 > A1) {
      r1 = A1, A1 = 0;
    } else {
      r1 = R1, A1 -= R1;
    }
    e1 = r1 < F1 ? F1 - r1 : 0;
  }
  if (R2 > 0) {
    if (R2 > A4) {
      r2 = A4, A4 = 0;
    } else {
      r2 = R2, A4 -= R2;
    }
    e2 = r2 < F1 ? F1 - r2 : 0;
  }
  const bool printing = Kaikou_Printing();
  const std::string l1_text = vb::CStr(L1);
  if (face == 0) {
    Scale_BaseSize = static_cast<float>(Max_Of(W1 + F1, L1));
    Point2 P[11];
    P[1] = {0, 20}, P[2] = {0, L1 - 20}, P[3] = {W1, L1 - 20}, P[4] = {W1, P[3].y - A4};
    if (R2 > 0) {
      P[5] = {P[4].x + r2, P[4].y - r2}, P[6] = {P[5].x + e2, P[5].y};
    } else {
      P[5] = P[6] = {P[4].x + F1, P[4].y - B3};
    }
    P[7] = {P[6].x, P[6].y - W2};
    if (R1 > 0) {
      P[8] = {P[7].x - e1, P[7].y}, P[9] = {P[8].x - r1, P[8].y - r1};
    } else {
      P[8] = P[7], P[9] = {P[8].x - F1, P[8].y - B2};
    }
    P[10] = {P[9].x, P[9].y - A1};
    Line(P[1], P[2]);
    Line(P[3], P[4]);
    if (R2 > 0) {
      Pic_Circle(P[4].x + r2, P[4].y, r2, 180, 270, 1, Pen);
      Line(P[5], P[6]);
    } else {
      Line(P[4], P[6]);
    }
    Line(P[6], P[7]);
    if (R1 > 0) {
      Line(P[7], P[8]);
      Pic_Circle(P[9].x + r1, P[9].y, r1, 90, 180, 1, Pen);
    } else {
      Line(P[7], P[9]);
    }
    Line(P[9], P[10]);
    Setuzoku_Call(P[10].x, P[10].y, 180, W1, 1);
    Setuzoku_Call(P[2].x, P[2].y, 0, W1, 2);
    if (!printing) {
      Dim(Sym::W1, P[1], P[10], 270, 100, W1);
      Dim(Sym::F1, P[10], {P[7].x, P[10].y}, 270, 150, F1);
      Pic_DimTextFix(0, 0, 0, L1, 180, 600, 260, l1_text);
      // The C and W2 lines stand side by side on the offset side, alternating so their boxes stay apart.
      Dim(Sym::C1, {P[7].x, 0}, {P[7].x, P[9].y}, 0, 50, C1);
      Dim(Sym::C2, P[7], {P[7].x, C1 == 0 ? P[9].y - 20 : P[9].y}, 0, 350, C2);
      Dim(Sym::W2, {P[6].x, P[7].y}, P[6], 0, 50, W2);
      Dim(Sym::C3, P[6], {P[6].x, C4 == 0 ? P[4].y + 20 : P[4].y}, 0, 350, C3);
      Dim(Sym::C4, {P[6].x, P[4].y}, {P[6].x, P[3].y + 20}, 0, 50, C4);
      Label(40, L1 / 4, "←3面");
      Label(P[4].x - 90, L1 / 1.1, "4面→");
    } else {
      Dim(Sym::W1, P[2], P[3], 90, 80, W1);
      Dim(Sym::F1, P[3], {P[6].x, P[3].y}, 90, 130, F1);
      Pic_DimTextFix(0, 0, 0, L1, 180, 600, 260, l1_text);
    }
    Kaikou_Men_W = W1 + F1;
    Kaikou_Men_H = L1;
  } else if (face == 1) {
    Scale_BaseSize = static_cast<float>(Max_Of(W1 + F1, L1));
    Point2 P[11];
    P[1] = {F1, 20}, P[2] = {F1, P[1].y + A1};
    if (R1 > 0) {
      P[3] = {P[2].x - r1, P[2].y + r1}, P[4] = {P[3].x - e1, P[3].y};
    } else {
      P[3] = P[4] = {P[2].x - F1, P[2].y + B2};
    }
    P[5] = {P[4].x, P[4].y + W2};
    if (R2 > 0) {
      P[6] = {P[5].x + e2, P[5].y}, P[7] = {P[6].x + r2, P[6].y + r2};
    } else {
      P[6] = P[7] = {P[5].x + F1, P[5].y + B3};
    }
    P[8] = {P[7].x, P[7].y + A4}, P[9] = {P[8].x + W1, P[8].y}, P[10] = {P[9].x, P[9].y - (L1 - 20 - 20)};
    Line(P[1], P[2]);
    if (R1 > 0) {
      Pic_Circle(P[2].x - r1, P[2].y, r1, 0, 90, 1, Pen);
      Line(P[3], P[4]);
    } else {
      Line(P[2], P[4]);
    }
    Line(P[4], P[5]);
    if (R2 > 0) {
      Line(P[5], P[6]);
      // 359, not 360: an arc ending at a whole turn would be taken for a whole circle.
      Pic_Circle(P[6].x, P[6].y + r2, r2, 270, 359, 1, Pen);
    } else {
      Line(P[5], P[7]);
    }
    Line(P[7], P[8]);
    Line(P[9], P[10]);
    Setuzoku_Call(P[10].x, P[10].y, 180, W1, 1);
    Setuzoku_Call(P[8].x, P[8].y, 0, W1, 2);
    if (!printing) {
      Dim(Sym::W1, P[1], P[10], 270, 100, W1);
      Dim(Sym::F1, P[1], {P[4].x, P[1].y}, 270, 150, F1);
      Pic_DimTextFix(P[10].x, 0, P[10].x, L1, 0, 600, 260, l1_text);
      Dim(Sym::C1, {P[1].x, 0}, P[2], 180, 50, C1);
      Dim(Sym::C2, {P[4].x, C1 == 0 ? P[2].y - 20 : P[2].y}, P[4], 180, 100, C2);
      Dim(Sym::W2, P[4], P[5], 180, 100, W2);
      Dim(Sym::C3, P[5], {P[5].x, C4 == 0 ? P[7].y + 20 : P[7].y}, 180, 100, C3);
      Dim(Sym::C4, P[7], {P[8].x, P[8].y + 20}, 180, 50, C4);
      Label(P[1].x + 40, L1 / 4, "←4面");
      Label(P[10].x - 90, L1 / 1.1, "3面→");
    } else {
      Dim(Sym::W1, P[8], P[9], 90, 80, W1);
      Dim(Sym::F1, P[8], {P[5].x, P[8].y}, 90, 130, F1);
      Pic_DimTextFix(P[4].x, 0, P[4].x, L1, 180, 600, 260, l1_text);
    }
    Kaikou_Men_W = W1 + F1;
    Kaikou_Men_H = L1;
  } else {
    // Face 3 is the flat side wall, face 4 the offset plate; both scaled by the item's length.
    Scale_BaseSize = static_cast<float>(Max_Of(H1, L1));
    const bool wall = face == 2;
    const double bottom = wall ? 20 : 0, top = wall ? L1 - 20 : W2, len = wall ? L1 : W2;
    const Point2 P1{0, bottom}, P2{0, top}, P3{H1, top}, P4{H1, bottom};
    Line(P1, P2);
    Line(P3, P4);
    if (wall) {
      Setuzoku_Call(P4.x, P4.y, 180, H1, 1);
      Setuzoku_Call(P2.x, P2.y, 0, H1, 2);
    } else {
      Line(P2, P3);
      Line(P4, P1);
    }
    const std::string text = vb::CStr(len);
    if (!printing) {
      Dim(Sym::H1, P1, P4, 270, 100, H1);
      Pic_DimTextFix(P4.x, 0, P4.x, len, 0, 800, 260, text);
      Label(-100, len / 2, wall ? "2面→" : "1面→");
      Label(H1 + 40, len / 2, wall ? "←1面" : "←2面");
    } else {
      Dim(Sym::H1, P2, P3, 90, 100, H1);
      Pic_DimTextFix(P1.x, 0, P2.x, len, 180, 300, 260, text);
    }
    Kaikou_Men_W = H1;
    Kaikou_Men_H = len;
  }
}

}  // namespace deformed_duct_faces

void Kaikou_Men_HenkeiTankan(const Opening_Face& shown) { deformed_duct_faces::HenkeiTankan(shown); }

}  // namespace mrx6
